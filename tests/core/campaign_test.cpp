// The commands on the whole character: campaign level, the New Player Limits
// switch and the reset.

#include "rulesfixture.h"

#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

// One level, the pools it sets, and the points left on a fresh character.
struct CampaignCase {
    std::string name;
    Campaign level;
    // Attribute points left are the pool minus the 10 that ten zero attributes cost; skill points
    // left equal the skill pool, since no skill has a level yet.
    int attributePool, attributePointsLeft, skillPool, skillPointsLeft;
};

class CampaignPoolTest : public RulesParamTest<CampaignCase> {};

TEST_P(CampaignPoolTest, freshCharacter_pointsLeftFollowThePools)
{
    const CampaignCase& c = GetParam();
    Start(CatalogueBuilder{}.Add(0, "Acrobatics"));
    rules.SelectCampaignSetting(c.level);

    EXPECT_EQ(Rec().CampaignSetting, c.level);
    EXPECT_EQ(Rec().AttributePool, c.attributePool);
    EXPECT_EQ(AttributePoints(), c.attributePointsLeft);
    EXPECT_EQ(Shown().AttPoints, std::to_string(c.attributePointsLeft));
    EXPECT_EQ(Rec().SkillPool, c.skillPool);
    EXPECT_EQ(SkillPoints(), c.skillPointsLeft);
    EXPECT_EQ(Shown().RemainingSkillPoints, std::to_string(c.skillPointsLeft));
    // Selecting a level records no screen event.
    EXPECT_TRUE(screen.Events().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CampaignPoolTest,
                         ::testing::Values(CampaignCase{"gritty", Campaign::Gritty, 20, 10, 30, 30},
                                           CampaignCase{"adventure", Campaign::Adventure, 30, 20, 40, 40},
                                           CampaignCase{"cinematic", Campaign::Cinematic, 50, 40, 60, 60}),
                         CaseName{});

class CampaignTest : public RulesTest {
  protected:
    void SetUp() override
    {
        // Categories by index: Acrobatics and Dodge in 0, Melee in 2, Painting in 3, History and
        // Law in 6.
        Start(CatalogueBuilder{}
                  .Add(0, "Acrobatics")
                  .Add(0, "Dodge")
                  .Complex()
                  .Add(3, "Painting")
                  .Add(6, "History")
                  .Add(6, "Law")
                  .NeedsSpecialization()
                  .Add(2, "Melee"));
    }
};

TEST_F(CampaignTest, smallerPool_shiftsPointsLeftBelowZero_attributesStay)
{
    SelectCinematic();
    Paste(AGI, "5");
    // Cinematic's 40 minus the 35 that AGI 5 costs.
    ASSERT_EQ(AttributePoints(), 5);
    Raise("Acrobatics", 3);
    // Acrobatics from 0 to 3 costs 1 + 3 + 5 = 9 of 60.
    ASSERT_EQ(SkillPoints(), 51);

    // Gritty lowers both pools by 30, so the points left become 5 - 30 = -25 and 51 - 30 = 21,
    // while everything already bought stays.
    rules.SelectCampaignSetting(Campaign::Gritty);
    EXPECT_EQ(AttributePoints(), -25);
    EXPECT_EQ(Shown().AttPoints, "-25");
    EXPECT_TRUE(Shown().AttPointsRed);
    EXPECT_EQ(SkillPoints(), 21);
    EXPECT_FALSE(Shown().RemainingSkillPointsRed);
    EXPECT_EQ(Rec().AttributeValue[AGI], 5);
    EXPECT_EQ(Level("Acrobatics"), 3);

    // Adventure's pools are 10 above Gritty's, giving -15 and 31.
    rules.SelectCampaignSetting(Campaign::Adventure);
    EXPECT_EQ(AttributePoints(), -15);
    EXPECT_EQ(SkillPoints(), 31);
}

TEST_F(CampaignTest, levelAlreadyInForce_changesNoNumberButChecksBothColours)
{
    Paste(AGI, "5");
    Type("Acrobatics", "7");
    ASSERT_EQ(SkillPoints(), -9);
    ASSERT_FALSE(Shown().RemainingSkillPointsRed);

    // Selecting the level already in force moves no pool but rechecks both colours, so -9 and -15
    // now show red.
    rules.SelectCampaignSetting(Campaign::Adventure);
    EXPECT_EQ(SkillPoints(), -9);
    EXPECT_EQ(AttributePoints(), -15);
    EXPECT_TRUE(Shown().RemainingSkillPointsRed);
    EXPECT_TRUE(Shown().AttPointsRed);
    EXPECT_EQ(Rec().CampaignSetting, Campaign::Adventure);
}

TEST_F(CampaignTest, largerPool_turnsNegativePointsBack)
{
    Paste(AGI, "5");
    ASSERT_TRUE(Shown().AttPointsRed);
    SelectCinematic();
    EXPECT_EQ(AttributePoints(), 5);
    EXPECT_FALSE(Shown().AttPointsRed);
}

TEST_F(CampaignTest, poolShiftOfSaturatedPoints_staysInRange)
{
    Raise("Acrobatics");
    // 32767 specializations saturate the skill points at the 16-bit minimum.
    Specialize("Acrobatics", 32767);
    ASSERT_EQ(SkillPoints(), -32768);
    // Moving 10 further down stays clamped at -32768 instead of wrapping.
    rules.SelectCampaignSetting(Campaign::Gritty);
    EXPECT_EQ(SkillPoints(), -32768);
    EXPECT_EQ(Shown().RemainingSkillPoints, "-32768");
}

TEST_F(CampaignTest, toggleNewPlayerLimits_flipsTheSwitchAndTheSkillMaxLabels)
{
    ASSERT_TRUE(Rec().NewPlayerLimits);
    // Each toggle flips the switch and shows or hides the skill maximum labels with it.
    rules.ToggleNewPlayerLimits();
    EXPECT_FALSE(Rec().NewPlayerLimits);
    EXPECT_FALSE(Shown().SkillMaxVisible);
    rules.ToggleNewPlayerLimits();
    EXPECT_TRUE(Rec().NewPlayerLimits);
    EXPECT_TRUE(Shown().SkillMaxVisible);
}

// --- reset -------------------------------------------------------------------------

TEST_F(CampaignTest, reset_givesAFreshCharacterUnderTheSameLevelAndSwitch)
{
    SelectCinematic();
    rules.ToggleNewPlayerLimits();
    rules.SetCharacterName("Mira Vell");
    Paste(AGI, "2.7");
    Paste(BLD, "-3");
    Paste(FIT, "abc");
    RaiseAttr(WIL, 2);
    Raise("Acrobatics", 3);
    Specialize("Acrobatics", 2);
    Raise("Dodge");
    Specialize("Dodge", 1);
    Type("Dodge", "0"); // specializations stay on a level-0 skill
    ShowCategory(2);
    Raise("Melee", 2); // a damage skill outside the first category
    ShowCategory(6);
    Raise("History", 2);
    Specialize("History", 1);
    // The status bar text is kept from before the reset so that it can be compared afterwards.
    rules.SetStatus(RowOnScreen("History"));
    const std::string status = Shown().StatusBar;
    screen.Clear();

    rules.ResetCharacter();

    // The reset records a single screen event, front.
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"front"});
    for (int i = 0; i < kAttributeCount; ++i) {
        EXPECT_EQ(Rec().AttributeValue[static_cast<size_t>(i)], 0) << "attribute " << i;
        EXPECT_EQ(Shown().Att[static_cast<size_t>(i)], "0") << "attribute " << i;
    }
    // The derived values are back at the fresh all-zero figures.
    EXPECT_EQ(Derived(), (std::array<std::string, 9>{"0", "0", "25", "3", "3", "13", "25", "50", "5"}));
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            EXPECT_EQ(Rec().SkillLevel[c][r], 0);
            EXPECT_EQ(Rec().SpecializationCount[c][r], 0);
        }
    }
    EXPECT_EQ(AttributePoints(), 40);
    EXPECT_EQ(Shown().AttPoints, "40");
    EXPECT_EQ(SkillPoints(), 60);
    EXPECT_EQ(Shown().RemainingSkillPoints, "60");
    EXPECT_EQ(Rec().Name, "");
    // The first category is shown again.
    EXPECT_EQ(Rec().CurrentCategory, 0);
    EXPECT_EQ(Shown().SkillCats, 0);
    EXPECT_EQ(Row("Acrobatics").Caption, "Acrobatics");
    EXPECT_FALSE(Row("Acrobatics").Blue);
    EXPECT_EQ(Row("Acrobatics").LevelText, "0");
    EXPECT_EQ(Row("Dodge").Caption, "Dodge");
    EXPECT_TRUE(Row("Dodge").Bold);
    // Row 2 is hidden, because category 0 holds only two skills in this catalogue.
    EXPECT_FALSE(Shown().Rows[2].Visible);
    EXPECT_EQ(Shown().SkillMaxLabel2, "2");
    EXPECT_EQ(Shown().StatusBar, status);

    // Level, pools and the New Player Limits switch stay as they were before the reset.
    EXPECT_EQ(Rec().CampaignSetting, Campaign::Cinematic);
    EXPECT_EQ(Rec().AttributePool, 50);
    EXPECT_EQ(Rec().SkillPool, 60);
    EXPECT_FALSE(Rec().NewPlayerLimits);
    EXPECT_FALSE(Shown().SkillMaxVisible);
    EXPECT_FALSE(Rec().SuppressChange);

    // A fresh recalculation finds nothing to charge, so no specialization survived.
    rules.RecalcSkillPoints();
    EXPECT_EQ(SkillPoints(), 60);
}

TEST_F(CampaignTest, reset_leavesTheSkillPointColourAsTheLastCheckLeftIt)
{
    Raise("Acrobatics");
    Specialize("Acrobatics", 9); // 1 + 45 spent: -6
    LowerAttr(WIL);              // the recalculation shows it in red
    ASSERT_EQ(SkillPoints(), -6);
    ASSERT_TRUE(Shown().RemainingSkillPointsRed);

    rules.ResetCharacter(); // its own recalculation still sees the specializations
    EXPECT_EQ(SkillPoints(), 40);
    EXPECT_EQ(Shown().RemainingSkillPoints, "40");
    // The figure is rewritten as 40, but the red from the check that still saw the specializations
    // stays.
    EXPECT_TRUE(Shown().RemainingSkillPointsRed);
    // Adventure's 30 minus the 10 for ten zero attributes; the refund from WIL is gone with its
    // value.
    EXPECT_EQ(AttributePoints(), 20);
    EXPECT_FALSE(Shown().AttPointsRed);
}

TEST_F(CampaignTest, reset_ofAnUntouchedCharacterRunsNoRecalculation)
{
    Type("Acrobatics", "2");
    Specialize("Acrobatics", 10); // -14, not recoloured
    // Typing and specializing never recolour on their own, so the -14 stays plain.
    ASSERT_FALSE(Shown().RemainingSkillPointsRed);

    // With every attribute still 0, the reset runs no recalculation, and the colour stays plain.
    rules.ResetCharacter();
    EXPECT_EQ(SkillPoints(), 40);
    EXPECT_FALSE(Shown().RemainingSkillPointsRed);
}

TEST_F(CampaignTest, reset_afterPoolShiftsAndOverspending_attributePointsArePoolMinusTen)
{
    // Two fives cost 35 each, so the points left are 20 - 70 = -50.
    Paste(AGI, "5");
    Paste(BLD, "5");
    rules.SelectCampaignSetting(Campaign::Gritty);
    // Gritty took 10 more (-60), and PSY -4 gives 10 back, for -50.
    Paste(PSY, "-4");
    ASSERT_EQ(AttributePoints(), -50);

    rules.ResetCharacter();
    // The reset charges only the ten zero attributes against Gritty's pool of 20, which leaves 10.
    EXPECT_EQ(AttributePoints(), 10);
    EXPECT_EQ(Shown().AttPoints, "10");
    EXPECT_EQ(Rec().CampaignSetting, Campaign::Gritty);
}

} // namespace
} // namespace vantorel::testing
