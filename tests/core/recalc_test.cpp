// The full skill point recalculation: the level clamps under changed attributes
// and under the New Player Limits switch, the totals, Skill Max and the colour.

#include "rulesfixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

class RecalcTest : public RulesTest {
  protected:
    void SetUp() override
    {
        // Dodge is complex, so its levels cost double. Charm, in category 1, needs Acrobatics.
        // Climbing and Melee sit in category 2, which follows BLD in the tests below.
        Start(CatalogueBuilder{}
                  .Add(0, "Acrobatics")
                  .Add(0, "Dodge")
                  .Complex()
                  .Add(1, "Charm")
                  .Needs("Acrobatics")
                  .Add(2, "Climbing")
                  .Add(2, "Melee"));
    }
};

TEST_F(RecalcTest, loweringTheAttribute_clampsLevelsToTheNewCap)
{
    // AGI 2 gives a cap of 4, and Acrobatics at 4 costs 16, leaving 24.
    Paste(AGI, "2");
    Type("Acrobatics", "4");
    ASSERT_EQ(SkillPoints(), 24);

    LowerAttr(AGI);
    // AGI 1 gives a cap of 3, so the level is clamped to 3 and costs 9 instead of 16, giving 31.
    EXPECT_EQ(Level("Acrobatics"), 3);
    EXPECT_EQ(SkillPoints(), 31);
    LowerAttr(AGI);
    EXPECT_EQ(Level("Acrobatics"), 2);
    EXPECT_EQ(SkillPoints(), 36); // 16 - 4 back in all
    EXPECT_EQ(Row("Acrobatics").LevelText, "2");
    EXPECT_EQ(Shown().RemainingSkillPoints, "36");
}

TEST_F(RecalcTest, newPlayerLimits_attributeFromMinusOneToMinusTwo_doublesTheCostOfLevelOne)
{
    Paste(AGI, "-1");
    // AGI -1 gives a cap of 1. Complex level 1 costs 2, leaving 38.
    Raise("Dodge"); // cap 1, no doubling yet
    ASSERT_EQ(SkillPoints(), 38);

    // At -2 the first level costs twice as much, 4, so 36 remain while the level stays at 1.
    LowerAttr(AGI);
    EXPECT_EQ(Level("Dodge"), 1);
    EXPECT_EQ(SkillPoints(), 36);

    RaiseAttr(AGI); // the doubling stops again
    EXPECT_EQ(Level("Dodge"), 1);
    EXPECT_EQ(SkillPoints(), 38);
}

TEST_F(RecalcTest, newPlayerLimits_typedAttributeFromOneToMinusTwo_lowersToOneAtFourTimesTheCost)
{
    Paste(AGI, "1");
    // AGI 1 gives a cap of 3. Dodge at 3 costs 18, leaving 22.
    Raise("Dodge", 3); // 2 + 6 + 10
    ASSERT_EQ(SkillPoints(), 22);

    Paste(AGI, "-2");
    EXPECT_EQ(Level("Dodge"), 1);
    EXPECT_EQ(Row("Dodge").LevelText, "1");
    EXPECT_EQ(SkillPoints(), 36); // 18 replaced by 1 x 2 x 2
}

TEST_F(RecalcTest, switchingNewPlayerLimits_withAttributeMinusThree)
{
    // Switched off, AGI -3 neither caps Acrobatics nor doubles its first level, so level 3 costs 9
    // and leaves 31.
    rules.ToggleNewPlayerLimits();
    Paste(AGI, "-3");
    Raise("Acrobatics", 3); // no cap and no doubling without the switch
    ASSERT_EQ(Level("Acrobatics"), 3);
    ASSERT_EQ(SkillPoints(), 31);

    // Switching on clamps the level to the cap of 1 at AGI -3 and doubles level 1 to 2 points,
    // giving 38.
    rules.ToggleNewPlayerLimits();
    EXPECT_TRUE(Rec().NewPlayerLimits);
    EXPECT_TRUE(Shown().SkillMaxVisible);
    EXPECT_EQ(Level("Acrobatics"), 1);
    EXPECT_EQ(Row("Acrobatics").LevelText, "1");
    EXPECT_EQ(SkillPoints(), 38);

    // Switching off keeps the clamped level 1 but drops the doubling, giving 39.
    rules.ToggleNewPlayerLimits();
    EXPECT_FALSE(Rec().NewPlayerLimits);
    EXPECT_FALSE(Shown().SkillMaxVisible);
    EXPECT_EQ(Level("Acrobatics"), 1);
    EXPECT_EQ(SkillPoints(), 39);
}

TEST_F(RecalcTest, withoutNewPlayerLimits_levelsAboveTheCapFallBackAtTheNextRecalculation)
{
    rules.ToggleNewPlayerLimits();
    Raise("Acrobatics", 4);
    ASSERT_EQ(SkillPoints(), 24);

    // Even with the switch off, raising AGI to 1 triggers a recalculation that clamps Acrobatics
    // to 3, and the level now costs 9 instead of 16.
    RaiseAttr(AGI); // cap 3
    EXPECT_EQ(Level("Acrobatics"), 3);
    EXPECT_EQ(SkillPoints(), 31);
    EXPECT_EQ(AttributePoints(), 17);
}

TEST_F(RecalcTest, prerequisiteLoweredByTheClamp_leavesItsDependentsAlone)
{
    // Acrobatics 2 (4) + Charm 1 (1) leaves 35.
    Raise("Acrobatics", 2);
    ShowCategory(1);
    Raise("Charm");
    ASSERT_EQ(SkillPoints(), 35);

    // AGI -1 clamps Acrobatics to 1, below the 2 that Charm needs. Charm still keeps its level,
    // and the total becomes 1 + 1 = 2, giving 38.
    LowerAttr(AGI);
    EXPECT_EQ(Level("Acrobatics"), 1);
    EXPECT_EQ(Level("Charm"), 1);
    EXPECT_EQ(SkillPoints(), 38);
}

TEST_F(RecalcTest, specializationsOfALevelZeroSkill_stillCost)
{
    Raise("Acrobatics");
    // Level 1 (1) + two specializations (10) leave 29. Typing 0 then refunds only the level,
    // giving 30.
    Specialize("Acrobatics", 2);
    Type("Acrobatics", "0");
    ASSERT_EQ(SkillPoints(), 30);
    ASSERT_EQ(Specs("Acrobatics"), 2);

    // The WIL raise only triggers a recalculation. The two specializations still cost 10 and still
    // show on the caption.
    RaiseAttr(WIL);
    EXPECT_EQ(SkillPoints(), 30);
    EXPECT_EQ(Specs("Acrobatics"), 2);
    EXPECT_EQ(Row("Acrobatics").Caption, "[2] Acrobatics");
    EXPECT_TRUE(Row("Acrobatics").Blue);

    rules.RecalcSkillPoints(); // a second run changes nothing
    EXPECT_EQ(SkillPoints(), 30);
}

TEST_F(RecalcTest, onlyRecalculationRecoloursTheSkillPoints)
{
    Paste(AGI, "5");
    // AGI 5 gives a cap of 7, and level 7 costs 49, leaving 40 - 49 = -9. Typing alone does not
    // turn the total red.
    Type("Acrobatics", "7");
    ASSERT_EQ(SkillPoints(), -9);
    EXPECT_FALSE(Shown().RemainingSkillPointsRed);

    // A change to an attribute recalculates, and that recalculation colours the -9 red.
    LowerAttr(WIL);
    EXPECT_TRUE(Shown().RemainingSkillPointsRed);
    EXPECT_EQ(Shown().RemainingSkillPoints, "-9");

    // Typing 0 brings the total back to 40, but the colour stays red until the next recalculation.
    Type("Acrobatics", "0");
    EXPECT_EQ(SkillPoints(), 40);
    EXPECT_TRUE(Shown().RemainingSkillPointsRed);

    LowerAttr(WIL); // "+" would be refused: the attribute points are overspent
    EXPECT_FALSE(Shown().RemainingSkillPointsRed);
}

TEST_F(RecalcTest, recalculationShowsTheClampedLevelsOfTheCurrentCategoryOnly)
{
    // BLD 2 lets Climbing in category 2 reach 4 (16 points). Category 0 is on show when BLD drops.
    Paste(BLD, "2");
    ShowCategory(2);
    Raise("Climbing", 4);
    ShowCategory(0);

    // BLD 0 clamps Climbing to 2, which costs 4 and gives 36. Its box only shows the new level
    // once category 2 is shown again.
    Paste(BLD, "0");
    EXPECT_EQ(Level("Climbing"), 2);
    EXPECT_EQ(SkillPoints(), 36);
    ShowCategory(2);
    EXPECT_EQ(Row("Climbing").LevelText, "2");
}

// The AGI text pasted, whether the switch is on, and the Skill Max label expected for category 0.
struct SkillMaxCase {
    std::string name;
    std::string agility;
    bool newPlayerLimits;
    std::string shown;
};

class SkillMaxTest : public RulesParamTest<SkillMaxCase> {};

TEST_P(SkillMaxTest, followsTheAttributeOfTheCategoryOnScreen)
{
    const SkillMaxCase& c = GetParam();
    Start(CatalogueBuilder{}.Add(0, "Acrobatics"));
    if (!c.newPlayerLimits) {
        rules.ToggleNewPlayerLimits();
    }
    Paste(AGI, c.agility);
    EXPECT_EQ(Shown().SkillMaxLabel2, c.shown);
    EXPECT_EQ(Shown().SkillMaxVisible, c.newPlayerLimits);
}

// The label follows the attribute: 1 up to -1, then 2 at 0, 3 at 1, 5 at 3 and 7 at 5. "00" is
// read as 0. With the switch off the label is still worked out but hidden.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillMaxTest,
    ::testing::Values(SkillMaxCase{"minusFour", "-4", true, "1"}, SkillMaxCase{"minusTwo", "-2", true, "1"},
                      SkillMaxCase{"minusOne", "-1", true, "1"}, SkillMaxCase{"zero", "00", true, "2"},
                      SkillMaxCase{"one", "1", true, "3"}, SkillMaxCase{"three", "3", true, "5"},
                      SkillMaxCase{"five", "5", true, "7"},
                      SkillMaxCase{"switchOff_stillComputed", "3", false, "5"},
                      SkillMaxCase{"switchOff_minusThree", "-3", false, "1"}),
    CaseName{});

// --- the damage values follow levels lowered by a recalculation ------------------

TEST_F(RecalcTest, typedAttributeClampsMeleeInAnotherCategory_damageShowsTheClampedLevel)
{
    // BLD 2 allows Melee at 4. The damage value in Att[13] includes Melee's level.
    Paste(BLD, "2");
    ShowCategory(2);
    Type("Melee", "4");
    ASSERT_EQ(Shown().Att[13], "10"); // 2 + STR 1 + 4 + 3
    ShowCategory(0);

    // BLD 0 clamps Melee to 2. The damage drops from 10 to 5 even though category 2 is not on
    // show.
    Paste(BLD, "0");
    EXPECT_EQ(Level("Melee"), 2);
    EXPECT_EQ(Shown().Att[13], "5");
}

TEST_F(RecalcTest, switchClampsMeleeInAnotherCategory_damageShowsTheClampedLevel)
{
    rules.ToggleNewPlayerLimits();
    Paste(BLD, "-2");
    ShowCategory(2);
    Raise("Melee", 3);
    ASSERT_EQ(Shown().Att[13], "3"); // -2 + STR -1 + 3 + 3
    ShowCategory(0);

    // Switching on clamps Melee to the cap of 1 at BLD -2, which lowers the damage by 2, from 3 to
    // 1.
    rules.ToggleNewPlayerLimits();
    EXPECT_EQ(Level("Melee"), 1);
    EXPECT_EQ(Shown().Att[13], "1");
}

// --- a recalculation reuses what it may, and nothing more ------------------------

// Each input of a category's charge changed on its own between two
// recalculations: the second gives what a first one of the same character
// gives, levels and points and everything shown.
struct ChargeInputCase {
    // Label printed by PrintTo and used in failure messages.
    const char* name;
    // One change to the character made between the two recalculations.
    std::function<void(RulesHarness&)> change;
};

void PrintTo(const ChargeInputCase& c, std::ostream* out)
{
    *out << c.name;
}

// Combines the parameter with RulesHarness so that each change can work on the harness's rules and
// helpers.
class RecalcAfterChangeTest : public ::testing::TestWithParam<ChargeInputCase>, protected RulesHarness {
  protected:
    void SetUp() override
    {
        Start(CatalogueBuilder{}.Add(0, "Acrobatics").Add(0, "Dodge").Complex().Add(2, "Melee"));
        Paste(AGI, "1");
        Paste(BLD, "2");
        // Loaded as level and specialization count: Acrobatics 3 and 0, Dodge 2 and 1, Melee 4 and
        // 0. This covers a plain skill, a complex one, a specialized one and one in another
        // category.
        LoadSkills({{"Acrobatics", 3, 0}, {"Dodge", 2, 1}, {"Melee", 4, 0}});
    }
};

TEST_P(RecalcAfterChangeTest, givesWhatAFirstRecalculationGives)
{
    // The change is made on a character that the setup has already recalculated.
    GetParam().change(*this);
    rules.RecalcSkillPoints();
    CharacterRules first(screen, rules); // a copy: it has recalculated nothing yet
    first.RecalcSkillPoints();
    // Any stale result kept over from the earlier recalculation would make the two snapshots
    // differ.
    EXPECT_EQ(rules.Snapshot(), first.Snapshot());
}

INSTANTIATE_TEST_SUITE_P(
    EachInput, RecalcAfterChangeTest,
    ::testing::Values(
        ChargeInputCase{
            "a level stored in the category on show",
            [](RulesHarness& h) { h.rules.StoreLoadedSkill(h.Slot("Acrobatics"), 1, std::nullopt); }},
        ChargeInputCase{"a level stored in another category",
                        [](RulesHarness& h) { h.rules.StoreLoadedSkill(h.Slot("Melee"), 1, std::nullopt); }},
        ChargeInputCase{"a specialization count stored",
                        [](RulesHarness& h) { h.rules.StoreLoadedSkill(h.Slot("Dodge"), 2, int16_t{3}); }},
        ChargeInputCase{"a level above the cap stored",
                        [](RulesHarness& h) { h.rules.StoreLoadedSkill(h.Slot("Dodge"), 9, std::nullopt); }},
        ChargeInputCase{"the attribute typed low", [](RulesHarness& h) { h.Paste(AGI, "-3"); }},
        ChargeInputCase{"the limits switched off", [](RulesHarness& h) { h.rules.ToggleNewPlayerLimits(); }},
        ChargeInputCase{"a skill raised", [](RulesHarness& h) { h.Raise("Acrobatics"); }}),
    [](const ::testing::TestParamInfo<ChargeInputCase>& param) { return std::to_string(param.index); });

// --- totals stay 16-bit without wrapping -----------------------------------------

TEST_F(RulesTest, hugeLoadedLevelsAndCounts_totalSaturatesAtTheLowestValue)
{
    // Both skills are complex, so each huge level also costs double.
    Start(CatalogueBuilder{}.Add(0, "Dodge").Complex().Add(0, "Parry").Complex());
    rules.ToggleNewPlayerLimits();
    Paste(AGI, "-4"); // no clamp without the switch below -1
    // Each skill holds 32767 levels and 32767 specializations. Their cost goes far past the 16-bit
    // range, and the total must hold at -32768 instead of wrapping round.
    LoadSkills({{"Dodge", 32767, 32767}, {"Parry", 32767, 32767}});

    EXPECT_EQ(Level("Dodge"), 32767);
    EXPECT_EQ(SkillPoints(), -32768);
    EXPECT_EQ(Shown().RemainingSkillPoints, "-32768");
    EXPECT_TRUE(Shown().RemainingSkillPointsRed);
}

TEST_F(RulesTest, hugeLoadedCount_minusFromOneSaturatesAtTheHighestValue)
{
    Start(CatalogueBuilder{}.Add(0, "Acrobatics"));
    // Acrobatics 1 with 32767 specializations already pushes the total to the lowest value.
    LoadSkills({{"Acrobatics", 1, 32767}});
    ASSERT_EQ(SkillPoints(), -32768);

    // The minus from 1 takes the level to 0 and clears the specializations. The total must then
    // hold at 32767, the highest 16-bit value.
    Lower("Acrobatics");
    EXPECT_EQ(Specs("Acrobatics"), 0);
    EXPECT_EQ(Level("Acrobatics"), 0);
    EXPECT_EQ(SkillPoints(), 32767);
    EXPECT_EQ(Shown().RemainingSkillPoints, "32767");
}

} // namespace
} // namespace vantorel::testing
