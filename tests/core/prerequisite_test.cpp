// Skill prerequisites: how the four forms are read and looked up, the
// refusals of a skill whose prerequisites fall short, and the protection of
// skills that other learned skills depend on.

#include "rulesfixture.h"

#include <functional>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

// --- prerequisites -----------------------------------------------------------------

struct PrerequisiteCase {
    // Test name, made readable by CaseName for the instantiation below.
    std::string name;
    // Prerequisite text given to Target, in any of the forms listed in the cases: a single name,
    // "|" for either, "&" for both, or empty for none.
    std::string prerequisite;
    // Levels stored for Alpha, Beta and Gamma before Target is checked.
    int alpha, beta, gamma;
    // Expected result of PrerequisitesMet for Target.
    bool met;
};

class PrerequisitesMetTest : public RulesParamTest<PrerequisiteCase> {};

TEST_P(PrerequisitesMetTest, readsTheFourForms)
{
    const PrerequisiteCase& c = GetParam();
    // Needs comes right after Target is added, so the prerequisite text belongs to Target and not
    // to Alpha, Beta or Gamma.
    Start(CatalogueBuilder{}
              .Add(0, "Alpha")
              .Add(0, "Beta")
              .Add(0, "Gamma")
              .Add(0, "Target")
              .Needs(c.prerequisite));
    // Levels go in through StoreLoadedSkill, the way a load stores them, so no "+" refusal or cost
    // check can get in the way. A nullopt specialization count leaves the count as it is.
    rules.StoreLoadedSkill(Slot("Alpha"), static_cast<int16_t>(c.alpha), std::nullopt);
    rules.StoreLoadedSkill(Slot("Beta"), static_cast<int16_t>(c.beta), std::nullopt);
    rules.StoreLoadedSkill(Slot("Gamma"), static_cast<int16_t>(c.gamma), std::nullopt);

    // Only the level of each named skill decides the result, so Target's own level of 0 plays no
    // part.
    EXPECT_EQ(rules.PrerequisitesMet(Slot("Target")), c.met);
}

// A name is met at level 2 or more: "Alpha" at 1 fails and at 2 passes. Names are matched exactly,
// so blanks and a different case fail. The text is split only at its first delimiter, and "|" is
// tried before "&". For example, "Alpha|Beta|Gamma" becomes "Alpha" and "Beta|Gamma", so Gamma at
// 2 alone fails. "Alpha&Beta|Gamma" becomes "Alpha&Beta" and "Gamma", so Gamma at 2 alone passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrerequisitesMetTest,
    ::testing::Values(PrerequisiteCase{"none", "", 0, 0, 0, true},
                      PrerequisiteCase{"single_atTwo", "Alpha", 2, 0, 0, true},
                      PrerequisiteCase{"single_atOne", "Alpha", 1, 0, 0, false},
                      PrerequisiteCase{"either_firstAtTwo", "Alpha|Beta", 2, 0, 0, true},
                      PrerequisiteCase{"either_secondAtThree", "Alpha|Beta", 0, 3, 0, true},
                      PrerequisiteCase{"either_bothAtOne", "Alpha|Beta", 1, 1, 0, false},
                      PrerequisiteCase{"both_oneMissing", "Alpha&Beta", 2, 0, 0, false},
                      PrerequisiteCase{"both_atTwo", "Alpha&Beta", 2, 2, 0, true},
                      PrerequisiteCase{"blanksAroundDelimiter_namesNotFound", "Alpha | Beta", 2, 2, 0, false},
                      PrerequisiteCase{"caseDiffers_notFound", "alpha", 2, 0, 0, false},
                      PrerequisiteCase{"unknownName_notMet", "Nowhere", 0, 0, 0, false},
                      PrerequisiteCase{"either_unknownOther", "Alpha|Nowhere", 2, 0, 0, true},
                      PrerequisiteCase{"both_unknownOther", "Alpha&Nowhere", 2, 0, 0, false},
                      PrerequisiteCase{"complexMarker_notFound", "*Alpha", 2, 0, 0, false},
                      PrerequisiteCase{"doubledDelimiter_countsAsOne", "Alpha||Beta", 0, 2, 0, true},
                      PrerequisiteCase{"doubledAmpersand_countsAsOne", "Alpha&&Beta", 2, 2, 0, true},
                      // the rest after the first delimiter is looked up as one name
                      PrerequisiteCase{"threeAlternatives_onlyThirdAtTwo", "Alpha|Beta|Gamma", 0, 0, 2,
                                       false},
                      PrerequisiteCase{"threeAlternatives_firstAtTwo", "Alpha|Beta|Gamma", 2, 0, 0, true},
                      PrerequisiteCase{"threeRequired_allAtTwo", "Alpha&Beta&Gamma", 2, 2, 2, false},
                      // "|" is recognised before "&"
                      PrerequisiteCase{"bothDelimiters_splitAtBar", "Alpha&Beta|Gamma", 0, 0, 2, true}),
    CaseName{});

// Two skills share the name Alpha. Only the first one in catalogue order, in category 1, answers
// Target's prerequisite.
TEST_F(RulesTest, prerequisiteLookup_takesTheFirstSkillOfThatName)
{
    // The two Alphas land at slots {1,0} and {3,0}, which the direct SkillSlot values below rely
    // on.
    Start(CatalogueBuilder{}.Add(0, "Target").Needs("Alpha").Add(1, "Alpha").Add(3, "Alpha"));
    // Level 2 on the later Alpha, in category 3, does not meet the prerequisite.
    rules.StoreLoadedSkill(SkillSlot{3, 0}, 2, std::nullopt);
    EXPECT_FALSE(rules.PrerequisitesMet(Slot("Target")));
    rules.StoreLoadedSkill(SkillSlot{1, 0}, 2, std::nullopt);
    EXPECT_TRUE(rules.PrerequisitesMet(Slot("Target")));
}

// Twenty-six fillers take rows 0 to 25 of category 1, which puts Hidden at row 26. The lookup
// never reaches that row, so Target stays unmet even with Hidden at 2.
TEST_F(RulesTest, prerequisiteLookup_neverFindsRow26)
{
    CatalogueBuilder skills;
    skills.Add(0, "Target").Needs("Hidden");
    for (int r = 0; r < 26; ++r) {
        skills.Add(1, "Filler" + std::to_string(r));
    }
    skills.Add(1, "Hidden");
    Start(skills);
    // This guard makes sure Hidden really is at row 26; if the layout moved it, the test would
    // prove nothing.
    ASSERT_EQ(Slot("Hidden").row, 26);
    rules.StoreLoadedSkill(Slot("Hidden"), 2, std::nullopt);
    EXPECT_FALSE(rules.PrerequisitesMet(Slot("Target")));
}

class PrerequisiteRefusalTest : public RulesTest {
  protected:
    void SetUp() override
    {
        // Horse Archery needs either skill, Jousting needs both, and Lance Work needs Jousting and
        // also a specialization to pass 2. Lance Work's prerequisite is therefore never met here
        // unless Jousting is stored directly.
        Start(CatalogueBuilder{}
                  .Add(0, "Riding")
                  .Add(0, "Archery")
                  .Add(0, "Horse Archery")
                  .Needs("Riding|Archery")
                  .Add(0, "Jousting")
                  .Needs("Riding&Archery")
                  .Add(0, "Lance Work")
                  .Needs("Jousting")
                  .NeedsSpecialization());
    }
};

// Riding at 2 costs 4 and Horse Archery at 1 costs 1, so 40 - 5 = 35. Jousting needs Archery as
// well, which is still 0.
TEST_F(PrerequisiteRefusalTest, plus_eitherFormMet_bothFormWarns)
{
    Raise("Riding", 2);
    Raise("Horse Archery");
    EXPECT_EQ(Level("Horse Archery"), 1);
    ASSERT_EQ(SkillPoints(), 35);
    // The screen is cleared so that only the Jousting refusal is compared.
    screen.Clear();

    Raise("Jousting");
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"warning:" + kPrerequisiteWarning});
    EXPECT_EQ(Level("Jousting"), 0);
    EXPECT_EQ(Row("Jousting").LevelText, "0");
    EXPECT_EQ(SkillPoints(), 35);
    // The refusal must leave SuppressChange unset.
    EXPECT_FALSE(Rec().SuppressChange);
}

// Every typed text, even a zero written as "00", an empty box or letters, gets the warning and no
// beep. The box and the level stay at 0, and the 40 points stay untouched.
TEST_F(PrerequisiteRefusalTest, anyTypedValue_warnsAndShowsZero)
{
    // Each literal is copied into a std::string so that it can be joined into the trace text and
    // passed to Type.
    for (const std::string text : {"00", "", "1", "3", "-1", "abc"}) {
        SCOPED_TRACE("typed '" + text + "'");
        screen.Clear();
        Type("Jousting", text);
        EXPECT_EQ(screen.Warnings(), std::vector<std::string>{kPrerequisiteWarning});
        EXPECT_EQ(screen.Beeps(), 0);
        EXPECT_EQ(Row("Jousting").LevelText, "0");
        EXPECT_EQ(Level("Jousting"), 0);
        EXPECT_EQ(SkillPoints(), 40);
    }
}

// A loaded level bypasses the prerequisite check, so Jousting sits at 1 for 1 point (39 left).
// After that, raising it, typing 2 and even typing 0 are all refused, and the box goes back to the
// stored 1.
TEST_F(PrerequisiteRefusalTest, skillHeldWithoutItsPrerequisites_refusalShowsTheStoredLevel)
{
    LoadSkills({{"Jousting", 1}});
    ASSERT_EQ(SkillPoints(), 39);

    for (const std::string text : {"+", "2", "0"}) {
        SCOPED_TRACE(text);
        screen.Clear();
        if (text == "+") {
            Raise("Jousting");
        } else {
            Type("Jousting", text);
        }
        EXPECT_EQ(screen.Events(), std::vector<std::string>{"warning:" + kPrerequisiteWarning});
        EXPECT_EQ(Row("Jousting").LevelText, "1");
        EXPECT_EQ(Level("Jousting"), 1);
        EXPECT_EQ(SkillPoints(), 39);
    }
}

TEST_F(PrerequisiteRefusalTest, plus_prerequisiteWarningComesBeforeEveryBeep)
{
    // At its cap, at 2 without a specialization and with no points left.
    LoadSkills({{"Lance Work", 2}, {"Archery", 1, 7}});
    // The points add up as Lance Work 2 (4) + Archery 1 (1) + 7 specializations × 5 (35) = 40,
    // leaving 0.
    ASSERT_EQ(SkillPoints(), 0);
    screen.Clear();

    // The prerequisite warning must be the only event; none of the three beep reasons may add a
    // beep before or after it.
    Raise("Lance Work");
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"warning:" + kPrerequisiteWarning});
    EXPECT_EQ(Level("Lance Work"), 2);
    EXPECT_EQ(Row("Lance Work").LevelText, "2");
}

// For a typed value the order is the other way round: the beep for passing 2 without a
// specialization comes first, and the prerequisite warning follows.
TEST_F(PrerequisiteRefusalTest, typedAboveTwo_specializationBeepComesBeforePrerequisiteWarning)
{
    screen.Clear();
    Type("Lance Work", "5");
    EXPECT_EQ(screen.Events(), (std::vector<std::string>{"beep", "warning:" + kPrerequisiteWarning}));
    EXPECT_EQ(Row("Lance Work").LevelText, "0");
    EXPECT_EQ(Level("Lance Work"), 0);
    EXPECT_EQ(SkillPoints(), 40);
}

// This checks the order inside one refusal. While the warning is up, the box still holds what was
// typed; the stored level only comes back after the warning.
TEST_F(PrerequisiteRefusalTest, warningIsShownBeforeTheBoxIsReset)
{
    LoadSkills({{"Jousting", 1}});
    Type("Jousting", "3");
    std::string boxWhileWarning;
    // The hook runs while the warning is modal and records what the Jousting box holds at that
    // moment.
    screen.whileModal = [this, &boxWhileWarning] { boxWhileWarning = Row("Jousting").LevelText; };
    Type("Jousting", "2");
    EXPECT_EQ(boxWhileWarning, "2");
    EXPECT_EQ(Row("Jousting").LevelText, "1");
}

// --- skills named in other skills' prerequisites -------------------------------------

class DependentSkillTest : public RulesTest {
  protected:
    void SetUp() override
    {
        // Safecracking depends on Lockpicking, and Horse Archery depends on either Riding or
        // Archery. "Lock" is a separate skill whose name is part of "Lockpicking".
        Start(CatalogueBuilder{}
                  .Add(0, "Lock")
                  .Add(0, "Lockpicking")
                  .Add(0, "Safecracking")
                  .Needs("Lockpicking")
                  .Add(0, "Riding")
                  .Add(0, "Archery")
                  .Add(0, "Horse Archery")
                  .Needs("Riding|Archery"));
        // AGI at 2 gives a cap of 4, so the tests can raise Lockpicking to 3.
        Paste(AGI, "2");
        // The setup's events are cleared so that each test sees only its own.
        screen.Clear();
    }

    // Builds the single event expected when lowering is refused: the warning's fixed start
    // followed by the name of the dependent skill.
    std::vector<std::string> DependentWarning(const std::string& skill) const
    {
        return {"warning:" + kDependentWarningStart + skill};
    }
};

// Lockpicking 2 (4) + Safecracking 1 (1) = 5, leaving 35. Going below 2 would break Safecracking's
// prerequisite, so the minus is refused.
TEST_F(DependentSkillTest, minusAtTwo_refusedWhileALearnedSkillNeedsIt)
{
    Raise("Lockpicking", 2);
    Raise("Safecracking");
    ASSERT_EQ(SkillPoints(), 35);
    screen.Clear();

    Lower("Lockpicking");
    EXPECT_EQ(screen.Events(), DependentWarning("Safecracking"));
    EXPECT_EQ(Level("Lockpicking"), 2);
    EXPECT_EQ(Row("Lockpicking").LevelText, "2");
    EXPECT_EQ(SkillPoints(), 35);
}

// Lockpicking 3 (9) + Safecracking 1 = 10. Dropping to 2 refunds 5, giving 35, with no warning.
// The next minus would go below 2 and is refused.
TEST_F(DependentSkillTest, minusFromThree_allowedDownToTwo)
{
    Raise("Lockpicking", 3);
    Raise("Safecracking");
    screen.Clear();

    Lower("Lockpicking");
    EXPECT_TRUE(screen.Events().empty());
    EXPECT_EQ(Level("Lockpicking"), 2);
    EXPECT_EQ(SkillPoints(), 35);

    Lower("Lockpicking");
    EXPECT_EQ(screen.Events(), DependentWarning("Safecracking"));
    EXPECT_EQ(Level("Lockpicking"), 2);
}

// Any typed value under 2, including texts that are not numbers, is refused even from level 3, and
// the box shows 3 again. Typing exactly 2 is allowed and refunds 9 - 4 = 5 points.
TEST_F(DependentSkillTest, typedBelowTwo_refusedWhateverTheLevel_boxShowsStoredLevel)
{
    Raise("Lockpicking", 3);
    Raise("Safecracking");
    ASSERT_EQ(SkillPoints(), 30);

    for (const std::string text : {"1", "0", "", "-1", "abc"}) {
        SCOPED_TRACE("typed '" + text + "'");
        screen.Clear();
        Type("Lockpicking", text);
        EXPECT_EQ(screen.Events(), DependentWarning("Safecracking"));
        EXPECT_EQ(Row("Lockpicking").LevelText, "3");
        EXPECT_EQ(Level("Lockpicking"), 3);
        EXPECT_EQ(SkillPoints(), 30);
    }

    screen.Clear();
    Type("Lockpicking", "2");
    EXPECT_TRUE(screen.Events().empty());
    EXPECT_EQ(Level("Lockpicking"), 2);
    EXPECT_EQ(SkillPoints(), 35);
}

// Safecracking was never raised, so it does not protect Lockpicking, and the minus goes from 2 to
// 1 without a warning.
TEST_F(DependentSkillTest, dependentAtLevelZero_protectsNothing)
{
    Raise("Lockpicking", 2);
    screen.Clear();
    Lower("Lockpicking");
    EXPECT_TRUE(screen.Events().empty());
    EXPECT_EQ(Level("Lockpicking"), 1);
}

// Lowering Lock is refused because Safecracking's prerequisite text "Lockpicking" contains "Lock".
// The name is found inside the longer name.
TEST_F(DependentSkillTest, nameThatIsPartOfALongerName_isProtected)
{
    Raise("Lock", 2);
    Raise("Lockpicking", 2);
    Raise("Safecracking");
    screen.Clear();

    Lower("Lock");
    EXPECT_EQ(screen.Events(), DependentWarning("Safecracking"));
    EXPECT_EQ(Level("Lock"), 2);
}

// Archery at 3 alone would still meet "Riding|Archery", yet lowering Riding is refused all the
// same.
TEST_F(DependentSkillTest, oneOfTwoAlternatives_isProtectedEvenWhenTheOtherSuffices)
{
    Raise("Riding", 2);
    Raise("Archery", 3);
    Raise("Horse Archery");
    screen.Clear();

    Lower("Riding");
    EXPECT_EQ(screen.Events(), DependentWarning("Horse Archery"));
    EXPECT_EQ(Level("Riding"), 2);
}

// Loading Lockpicking 1 and Safecracking 1 costs 2, leaving 38. A typed 0 is refused, but the
// minus from 1 to 0 goes through and refunds 1, giving 39.
TEST_F(DependentSkillTest, minusAtOne_isNotProtected_typedZeroIs)
{
    LoadSkills({{"Lockpicking", 1}, {"Safecracking", 1}});
    ASSERT_EQ(SkillPoints(), 38);
    screen.Clear();

    Type("Lockpicking", "0");
    EXPECT_EQ(screen.Events(), DependentWarning("Safecracking"));
    EXPECT_EQ(Row("Lockpicking").LevelText, "1");

    screen.Clear();
    Lower("Lockpicking");
    EXPECT_TRUE(screen.Events().empty());
    EXPECT_EQ(Level("Lockpicking"), 0);
    EXPECT_EQ(SkillPoints(), 39);
}

// Safecracking has not been learned, so it is skipped. Forgery (category 1) and Burglary (category
// 3) are both learned and both depend on Lockpicking. The warning names Forgery because categories
// are searched in order.
TEST_F(RulesTest, dependentWarning_namesTheFirstDependentInCategoryOrder)
{
    Start(CatalogueBuilder{}
              .Add(0, "Lockpicking")
              .Add(0, "Safecracking")
              .Needs("Lockpicking") // not learned: does not count
              .Add(1, "Charm")
              .Add(1, "Etiquette")
              .Add(1, "Gossip")
              .Add(1, "Haggling")
              .Add(1, "Forgery")
              .Needs("Lockpicking")
              .Add(3, "Burglary")
              .Needs("Lockpicking"));
    LoadSkills({{"Lockpicking", 2}, {"Forgery", 1}, {"Burglary", 1}});
    screen.Clear();

    Lower("Lockpicking");
    EXPECT_EQ(screen.Warnings(), std::vector<std::string>{kDependentWarningStart + "Forgery"});
}

} // namespace
} // namespace vantorel::testing
