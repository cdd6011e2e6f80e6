// Skill levels: the "+" and "-" buttons, typed levels, the specializations
// "-" gives back, and the fighting skills' share in the damage values.
// Prerequisites are in prerequisite_test.cpp.

#include "rulesfixture.h"

#include <functional>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

// --- costs and limits of "+" and "-" ---------------------------------------------

struct StepCase {
    // The four entries of pointsUp and pointsDown give the points left after each press, starting
    // from 40.
    std::string name;
    bool complex;
    std::vector<int> pointsUp;   // after each "+" from 0 to 4
    std::vector<int> pointsDown; // after each "-" from 4 to 0
};

// Each "+" to level n costs 2n - 1 (1, 3, 5, 7), so level n has cost n² in all; a complex skill
// costs double (2, 6, 10, 14). Each "-" refunds the cost of the step it undoes.
class SkillStepCostTest : public RulesParamTest<StepCase> {};

TEST_P(SkillStepCostTest, plusAndMinusChargeAndRefundEachStep)
{
    const StepCase& c = GetParam();
    CatalogueBuilder skills;
    skills.Add(0, "Acrobatics");
    if (c.complex) {
        skills.Complex();
    }
    Start(skills);
    // Category 0 follows AGI, so AGI 2 gives a cap of 4 and all four raises stay inside it.
    Paste(AGI, "2"); // allows level 4
    screen.Clear();

    for (size_t k = 0; k < c.pointsUp.size(); ++k) {
        Raise("Acrobatics");
        EXPECT_EQ(SkillPoints(), c.pointsUp[k]);
        EXPECT_EQ(Shown().RemainingSkillPoints, std::to_string(c.pointsUp[k]));
        EXPECT_EQ(Level("Acrobatics"), static_cast<int>(k) + 1);
        EXPECT_EQ(Row("Acrobatics").LevelText, std::to_string(k + 1));
    }
    // Lowering from 4 ends each step at level 3 - k and gives back exactly what that step cost.
    for (size_t k = 0; k < c.pointsDown.size(); ++k) {
        Lower("Acrobatics");
        EXPECT_EQ(SkillPoints(), c.pointsDown[k]);
        EXPECT_EQ(Level("Acrobatics"), 3 - static_cast<int>(k));
        EXPECT_EQ(Row("Acrobatics").LevelText, std::to_string(3 - k));
    }
    EXPECT_TRUE(screen.Events().empty());

    // After the round trip the level is 0, so this fifth "-" is refused with a beep and changes
    // neither the level nor the points.
    Lower("Acrobatics"); // already 0
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"beep"});
    EXPECT_EQ(Level("Acrobatics"), 0);
    EXPECT_EQ(SkillPoints(), 40);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkillStepCostTest,
                         ::testing::Values(StepCase{"plain", false, {39, 36, 31, 24}, {31, 36, 39, 40}},
                                           StepCase{"complex", true, {38, 32, 22, 8}, {22, 32, 38, 40}}),
                         CaseName{});

// firstStepCost is the charge for 0 to 1 with a low attribute: double the usual 1 or 2.
struct LowAttributeCase {
    std::string name;
    bool complex;
    int firstStepCost;
};

class LowAttributeRuleTest : public RulesParamTest<LowAttributeCase> {};

TEST_P(LowAttributeRuleTest, capOfOneAndDoubleCostUnderNewPlayerLimits)
{
    const LowAttributeCase& c = GetParam();
    CatalogueBuilder skills;
    skills.Add(0, "Acrobatics");
    if (c.complex) {
        skills.Complex();
    }
    Start(skills);
    // AGI -2 would give a cap of 0; under the new-player limits it becomes 1 and each step is
    // charged double.
    Paste(AGI, "-2");
    screen.Clear();

    Raise("Acrobatics");
    EXPECT_EQ(SkillPoints(), 40 - c.firstStepCost);
    EXPECT_EQ(Level("Acrobatics"), 1);

    // Level 2 is above the cap of 1, so "+" beeps and nothing is charged.
    Raise("Acrobatics");
    EXPECT_EQ(screen.Beeps(), 1);
    EXPECT_EQ(Level("Acrobatics"), 1);

    // A typed 2 is refused the same way, and the box is set back to the stored level.
    Type("Acrobatics", "2");
    EXPECT_EQ(screen.Beeps(), 2);
    EXPECT_EQ(Row("Acrobatics").LevelText, "1");
    EXPECT_EQ(Level("Acrobatics"), 1);
    EXPECT_EQ(SkillPoints(), 40 - c.firstStepCost);

    // "-" refunds the doubled cost it was charged and does not beep.
    Lower("Acrobatics");
    EXPECT_EQ(Level("Acrobatics"), 0);
    EXPECT_EQ(SkillPoints(), 40);
    EXPECT_EQ(screen.Beeps(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, LowAttributeRuleTest,
                         ::testing::Values(LowAttributeCase{"plain", false, 2},
                                           LowAttributeCase{"complex", true, 4}),
                         CaseName{});

class SkillLimitTest : public RulesTest {
  protected:
    void SetUp() override { Start(CatalogueBuilder{}.Add(0, "Acrobatics").Add(0, "Dodge")); }
};

TEST_F(SkillLimitTest, newPlayerLimits_plusStopsAtAttributeCap_typedEntryAboveItBeeps)
{
    // Three raises cost 1 + 3 + 5 = 9, which leaves 31.
    Paste(AGI, "1"); // cap 3
    Raise("Acrobatics", 3);
    ASSERT_EQ(SkillPoints(), 31);
    screen.Clear();

    Raise("Acrobatics");
    EXPECT_EQ(screen.Beeps(), 1);
    EXPECT_EQ(Level("Acrobatics"), 3);

    // A typed level above the cap beeps, puts the stored 3 back in the box and charges nothing.
    Type("Acrobatics", "4");
    EXPECT_EQ(screen.Beeps(), 2);
    EXPECT_EQ(Row("Acrobatics").LevelText, "3");
    EXPECT_EQ(Level("Acrobatics"), 3);
    EXPECT_EQ(SkillPoints(), 31);
}

TEST_F(SkillLimitTest, withoutNewPlayerLimits_plusPassesTheCap_typedEntryStillBeeps)
{
    // The new-player limits are on after Start, so this call turns them off.
    rules.ToggleNewPlayerLimits();
    Paste(AGI, "1"); // cap 3
    screen.Clear();

    Raise("Acrobatics", 5); // 1 + 3 + 5 + 7 + 9
    EXPECT_EQ(Level("Acrobatics"), 5);
    EXPECT_EQ(SkillPoints(), 15);
    EXPECT_EQ(screen.Beeps(), 0);

    // 4 is below the current level but still above the cap of 3; typed entries stay bound by the
    // cap with the switch off, and the box goes back to 5.
    Type("Acrobatics", "4");
    EXPECT_EQ(screen.Beeps(), 1);
    EXPECT_EQ(Row("Acrobatics").LevelText, "5");
    EXPECT_EQ(Level("Acrobatics"), 5);
    EXPECT_EQ(SkillPoints(), 15);
}

TEST_F(SkillLimitTest, withoutNewPlayerLimits_negativeCapRefusesEveryTypedEntry_buttonsStillWork)
{
    rules.ToggleNewPlayerLimits();
    // Without the switch there is no floor of 1, so AGI -3 leaves a cap of -1 that even level 0
    // exceeds.
    Paste(AGI, "-3"); // cap -1
    screen.Clear();

    Raise("Acrobatics"); // not doubled without the switch
    EXPECT_EQ(Level("Acrobatics"), 1);
    EXPECT_EQ(SkillPoints(), 39);

    // A "-2" counts as 0 elsewhere, but here that 0 is still above the cap of -1, so every one of
    // these texts is refused.
    for (const std::string text : {"0", "01", "-2"}) {
        SCOPED_TRACE(text);
        screen.Clear();
        Type("Acrobatics", text);
        EXPECT_EQ(screen.Beeps(), 1);
        EXPECT_EQ(Row("Acrobatics").LevelText, "1");
        EXPECT_EQ(Level("Acrobatics"), 1);
        EXPECT_EQ(SkillPoints(), 39);
    }

    // "-" still works under a negative cap and refunds the single, undoubled cost.
    Lower("Acrobatics");
    EXPECT_EQ(Level("Acrobatics"), 0);
    EXPECT_EQ(SkillPoints(), 40);
}

TEST_F(SkillLimitTest, levelCapOfSeven_plusBeeps_typedEightBeepsWithOrWithoutSwitch)
{
    Paste(AGI, "5"); // cap 7
    // A typed 7 from 0 costs 49, so 40 points fall to -9 and the entry is still accepted.
    Type("Acrobatics", "7");
    ASSERT_EQ(SkillPoints(), -9);
    screen.Clear();

    Raise("Acrobatics");
    EXPECT_EQ(screen.Beeps(), 1);

    Type("Acrobatics", "8");
    EXPECT_EQ(screen.Beeps(), 2);
    EXPECT_EQ(Row("Acrobatics").LevelText, "7");

    // With the limits off, a typed 8 is refused again and the box and record stay at 7.
    rules.ToggleNewPlayerLimits();
    Type("Acrobatics", "8");
    EXPECT_EQ(screen.Beeps(), 3);
    EXPECT_EQ(Row("Acrobatics").LevelText, "7");
    EXPECT_EQ(Level("Acrobatics"), 7);
    EXPECT_EQ(SkillPoints(), -9);
}

TEST_F(SkillLimitTest, plusWithExactlyTheStepCostLeft_succeeds_thenBeeps)
{
    Paste(AGI, "5");
    // A typed 6 costs 36 and Dodge's first level costs 1, leaving 3, which is exactly the cost of
    // Dodge's step from 1 to 2.
    Type("Acrobatics", "6"); // 36 of 40
    Raise("Dodge");          // 1: 3 left, the cost of 1 -> 2
    ASSERT_EQ(SkillPoints(), 3);
    screen.Clear();

    Raise("Dodge");
    EXPECT_EQ(screen.Beeps(), 0);
    EXPECT_EQ(Level("Dodge"), 2);
    EXPECT_EQ(SkillPoints(), 0);

    // The step from 2 to 3 costs 5 but no points are left, so "+" beeps.
    Raise("Dodge");
    EXPECT_EQ(screen.Beeps(), 1);
    EXPECT_EQ(Level("Dodge"), 2);
    EXPECT_EQ(SkillPoints(), 0);
}

TEST_F(SkillLimitTest, typedLevelBeyondThePointsLeft_isAcceptedWithoutRecolour)
{
    Paste(AGI, "5");
    screen.Clear();
    // A typed entry is checked against the cap only, not against the points left; the negative
    // balance is shown, but the label does not turn red.
    Type("Acrobatics", "7");
    EXPECT_EQ(screen.Events(), std::vector<std::string>{});
    EXPECT_EQ(SkillPoints(), -9);
    EXPECT_EQ(Shown().RemainingSkillPoints, "-9");
    EXPECT_FALSE(Shown().RemainingSkillPointsRed);
    EXPECT_EQ(Row("Acrobatics").LevelText, "7");
}

// --- skills that need a specialization past level 2 ----------------------------------

class SpecializationRequiredTest : public RulesTest {
  protected:
    void SetUp() override
    {
        Start(CatalogueBuilder{}.Add(0, "Tracking").NeedsSpecialization());
        // Any stop at level 2 in this fixture therefore comes from the specialization rule and not
        // from the cap.
        Paste(AGI, "2"); // cap 4, so only the specialization rule stops at 2
        screen.Clear();
    }
};

TEST_F(SpecializationRequiredTest, plusAtTwoWithoutSpecialization_beeps)
{
    // Two raises cost 1 + 3; the third "+" would pass level 2 without a specialization.
    Raise("Tracking", 2);
    Raise("Tracking");
    EXPECT_EQ(screen.Beeps(), 1);
    EXPECT_EQ(Level("Tracking"), 2);
    EXPECT_EQ(SkillPoints(), 36);
}

// From a start of 0 or 1, a typed 5 is cut to 2 with a beep and charged 4 - start², so 4 from 0
// and 3 from 1. Typing "0" refunds everything so the next pass starts from 40 again.
TEST_F(SpecializationRequiredTest, typedFive_beepsShowsTwoAndChargesUpToTwo)
{
    for (int start : {0, 1}) {
        SCOPED_TRACE(start);
        Raise("Tracking", start);
        const int before = SkillPoints();
        screen.Clear();

        Type("Tracking", "5");
        EXPECT_EQ(screen.Events(), std::vector<std::string>{"beep"});
        EXPECT_EQ(Row("Tracking").LevelText, "2");
        EXPECT_EQ(Level("Tracking"), 2);
        EXPECT_EQ(SkillPoints(), before - (4 - start * start));

        Type("Tracking", "0");
        ASSERT_EQ(SkillPoints(), 40);
    }
}

TEST_F(SpecializationRequiredTest, withASpecialization_plusAndTypedEntryPassTwo)
{
    Raise("Tracking", 2);
    // One specialization costs 5, taking 36 down to 31.
    Specialize("Tracking", 1);
    ASSERT_EQ(SkillPoints(), 31);
    screen.Clear();

    // With a specialization the step to 3 costs 5 (26 left), and a typed 4 costs 16 - 9 = 7 (19
    // left).
    Raise("Tracking");
    EXPECT_EQ(Level("Tracking"), 3);
    EXPECT_EQ(SkillPoints(), 26);
    Type("Tracking", "4");
    EXPECT_EQ(Level("Tracking"), 4);
    EXPECT_EQ(SkillPoints(), 19);
    EXPECT_EQ(screen.Beeps(), 0);
}

TEST_F(SpecializationRequiredTest, loadedAboveTwoWithoutSpecialization_plusIsNotStopped)
{
    // Loading level 3 charges 9 with no specialization, so Tracking starts above 2.
    LoadSkills({{"Tracking", 3}});
    ASSERT_EQ(SkillPoints(), 31);
    screen.Clear();

    // The stop only refuses the step that leaves level 2, so "+" from 3 to 4 goes through for 7
    // points.
    Raise("Tracking");
    EXPECT_EQ(screen.Beeps(), 0);
    EXPECT_EQ(Level("Tracking"), 4);
    EXPECT_EQ(SkillPoints(), 24);
}

// --- typed levels --------------------------------------------------------------------

struct TypedLevelCase {
    // One typed entry: the text, the level stored afterwards, the box text afterwards, the points
    // left and the number of beeps.
    std::string name;
    std::string typed;
    int level;
    std::string box;
    int points;
    int beeps;
};

class TypedLevelTest : public RulesParamTest<TypedLevelCase> {};

TEST_P(TypedLevelTest, fromLevelTwoWithCapFour)
{
    const TypedLevelCase& c = GetParam();
    Start(CatalogueBuilder{}.Add(0, "Acrobatics"));
    Paste(AGI, "2");
    Raise("Acrobatics", 2);
    ASSERT_EQ(SkillPoints(), 36);
    screen.Clear();

    Type("Acrobatics", c.typed);

    EXPECT_EQ(Level("Acrobatics"), c.level);
    EXPECT_EQ(Row("Acrobatics").LevelText, c.box);
    EXPECT_EQ(SkillPoints(), c.points);
    EXPECT_EQ(Shown().RemainingSkillPoints, std::to_string(c.points));
    EXPECT_EQ(screen.Beeps(), c.beeps);
    EXPECT_TRUE(screen.Warnings().empty());
    EXPECT_FALSE(Rec().SuppressChange);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedLevelTest,
                         ::testing::Values(
                             // accepted entries stay on screen as typed
                             TypedLevelCase{"leadingZero", "03", 3, "03", 31, 0},
                             TypedLevelCase{"fractionRoundsUp", "2.6", 3, "2.6", 31, 0},
                             TypedLevelCase{"halfRoundsToEven", "2.5", 2, "2.5", 36, 0},
                             TypedLevelCase{"halfRoundsUpToEven", "3.5", 4, "3.5", 24, 0},
                             TypedLevelCase{"leadingBlank", " 3", 3, " 3", 31, 0},
                             TypedLevelCase{"one_refundsThree", "1", 1, "1", 39, 0},
                             TypedLevelCase{"four_chargesTwelve", "4", 4, "4", 24, 0},
                             TypedLevelCase{"negative_countsAsZeroAndStays", "-4", 0, "-4", 40, 0},
                             TypedLevelCase{"mostNegative_countsAsZeroAndStays", "-32768", 0, "-32768", 40,
                                            0},
                             // a text that is no number is zero and the box shows "0"
                             TypedLevelCase{"emptied_showsZero", "", 0, "0", 40, 0},
                             TypedLevelCase{"letters_showZero", "abc", 0, "0", 40, 0},
                             TypedLevelCase{"loneMinus_showsZero", "-", 0, "0", 40, 0},
                             TypedLevelCase{"beyond16Bit_showsZero", "40000", 0, "0", 40, 0},
                             // refused: above the attribute cap, the box shows the stored level
                             TypedLevelCase{"aboveCap_beeps", "5", 2, "2", 36, 1},
                             TypedLevelCase{"largestNumber_beepsWithoutOverflow", "32767", 2, "2", 36, 1}),
                         CaseName{});

// --- specializations given back by "-" --------------------------------------------------

struct RefundCase {
    // action is "-" for the button; any other text is typed into the level box. refund is what the
    // points rise by.
    std::string name;
    std::string skill;
    std::string agility; // "" keeps 0
    int level;
    int16_t count;
    std::string action; // "-" or a typed text
    int levelAfter;
    int countAfter;
    int refund;
    std::string caption;
    bool blue;
};

class SpecializationRefundTest : public RulesParamTest<RefundCase> {};

TEST_P(SpecializationRefundTest, onlyMinusFromOneToZeroGivesSpecializationsBack)
{
    const RefundCase& c = GetParam();
    // Acrobatics is plain and Dodge is complex, because Complex marks the skill added last.
    Start(CatalogueBuilder{}.Add(0, "Acrobatics").Add(0, "Dodge").Complex());
    if (!c.agility.empty()) {
        Paste(AGI, c.agility);
    }
    LoadSkills({{c.skill, static_cast<int16_t>(c.level), c.count}});
    const int before = SkillPoints();
    screen.Clear();

    if (c.action == "-") {
        Lower(c.skill);
    } else {
        Type(c.skill, c.action);
    }

    EXPECT_TRUE(screen.Events().empty());
    EXPECT_EQ(Level(c.skill), c.levelAfter);
    EXPECT_EQ(Specs(c.skill), c.countAfter);
    EXPECT_EQ(SkillPoints(), before + c.refund);
    EXPECT_EQ(Shown().RemainingSkillPoints, std::to_string(before + c.refund));
    EXPECT_EQ(Row(c.skill).Caption, c.caption);
    EXPECT_EQ(Row(c.skill).Blue, c.blue);
}

// Going from level 1 to 0 with "-" refunds 5 per specialization plus the level. Two
// specializations and one level give 10 + 1 = 11, complex Dodge with one gives 5 + 2 = 7, and the
// doubled low-attribute level gives 10 + 2 = 12. "-" from 2 and a typed 0 refund only the level.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecializationRefundTest,
    ::testing::Values(RefundCase{"minusFromOne_refundsSpecializationsThenLevel", "Acrobatics", "", 1, 2, "-",
                                 0, 0, 11, "Acrobatics", false},
                      RefundCase{"minusFromTwo_keepsSpecializations", "Acrobatics", "", 2, 2, "-", 1, 2, 3,
                                 "[2] Acrobatics", true},
                      RefundCase{"typedZeroFromOne_keepsSpecializations", "Acrobatics", "", 1, 2, "0", 0, 2,
                                 1, "[2] Acrobatics", true},
                      RefundCase{"complexMinusFromOne", "Dodge", "", 1, 1, "-", 0, 0, 7, "Dodge", false},
                      RefundCase{"lowAttributeMinusFromOne_levelRefundDoubled", "Acrobatics", "-2", 1, 2, "-",
                                 0, 0, 12, "Acrobatics", false},
                      RefundCase{"minusFromOneWithoutSpecializations", "Acrobatics", "", 1, 0, "-", 0, 0, 1,
                                 "Acrobatics", false}),
    CaseName{});

// --- the two fighting skills feed the damage values at once --------------------------

struct FightingCase {
    // act drives the harness; unarmed and armed are the texts expected in Att[13] and Att[14].
    std::string name;
    std::function<void(RulesHarness&)> act;
    std::string unarmed;
    std::string armed;
};

class FightingSkillTest : public RulesParamTest<FightingCase> {};

// With no fighting levels both values show 3. Melee adds its level to Att[13] and Hand-to-Hand to
// Att[14], straight after every accepted change.
TEST_P(FightingSkillTest, everyAcceptedLevelChangeUpdatesTheDamageValues)
{
    Start(CatalogueBuilder{}.Add(0, "Acrobatics").Add(0, "Melee").Add(0, "Hand-to-Hand"));
    GetParam().act(*this);
    EXPECT_EQ(Shown().Att[13], GetParam().unarmed);
    EXPECT_EQ(Shown().Att[14], GetParam().armed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FightingSkillTest,
    ::testing::Values(
        FightingCase{"meleePlus", [](RulesHarness& h) { h.Raise("Melee"); }, "4", "3"},
        FightingCase{"meleePlusPlusMinus",
                     [](RulesHarness& h) {
                         h.Raise("Melee", 2);
                         h.Lower("Melee");
                     },
                     "4", "3"},
        FightingCase{"meleeTyped", [](RulesHarness& h) { h.Type("Melee", "2"); }, "5", "3"},
        FightingCase{"meleeTypedBackToZero",
                     [](RulesHarness& h) {
                         h.Raise("Melee", 2);
                         h.Type("Melee", "0");
                     },
                     "3", "3"},
        FightingCase{"handToHandPlus", [](RulesHarness& h) { h.Raise("Hand-to-Hand"); }, "3", "4"},
        FightingCase{"handToHandTyped", [](RulesHarness& h) { h.Type("Hand-to-Hand", "2"); }, "3", "5"},
        FightingCase{"otherSkill_noEffect", [](RulesHarness& h) { h.Raise("Acrobatics", 2); }, "3", "3"}),
    CaseName{});

TEST_F(RulesTest, withoutSkillsNamedExactlyMeleeOrHandToHand_damageTakesLevelZero)
{
    // The names differ in case or spacing from "Melee" and "Hand-to-Hand", so these levels never
    // reach the damage values.
    Start(CatalogueBuilder{}.Add(0, "melee").Add(0, "Hand to Hand"));
    Raise("melee", 2);
    Raise("Hand to Hand", 2);
    Type("melee", "1");
    EXPECT_EQ(Shown().Att[13], "3");
    EXPECT_EQ(Shown().Att[14], "3");
    // Lowering BLD takes both values from 3 to 2, and they still carry no skill share.
    LowerAttr(BLD); // runs the derived values afresh
    EXPECT_EQ(Shown().Att[13], "2");
    EXPECT_EQ(Shown().Att[14], "2");
}

} // namespace
} // namespace vantorel::testing
