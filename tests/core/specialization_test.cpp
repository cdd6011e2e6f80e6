// Specializations: a click on a skill's name, the dialog's count and what it
// costs, and the drop to level 2 of a skill that needs a specialization.

#include "rulesfixture.h"

#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

class SpecializationTest : public RulesTest {
  protected:
    void SetUp() override
    {
        Start(CatalogueBuilder{}
                  .Add(0, "Acrobatics")
                  .Add(0, "Tracking")
                  .NeedsSpecialization()
                  .Add(0, "Stalking")
                  .Complex()
                  .NeedsSpecialization());
        Paste(AGI, "2"); // cap 4
        screen.Clear();
    }
};

TEST_F(SpecializationTest, skillWithoutALevel_warnsAndOpensNoDialog)
{
    rules.EditSpecializations(RowOnScreen("Acrobatics"));
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"warning:" + kNoLevelWarning});
    EXPECT_EQ(Specs("Acrobatics"), 0);
    EXPECT_EQ(SkillPoints(), 40);
}

TEST_F(SpecializationTest, specializationsLeftOnALevelZeroSkill_cannotBeEdited)
{
    Raise("Acrobatics");
    Specialize("Acrobatics", 2);
    Type("Acrobatics", "0");
    ASSERT_EQ(SkillPoints(), 30);
    screen.Clear();

    Specialize("Acrobatics", 0);
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"warning:" + kNoLevelWarning});
    EXPECT_EQ(Specs("Acrobatics"), 2);
    EXPECT_EQ(SkillPoints(), 30);
    EXPECT_EQ(Row("Acrobatics").Caption, "[2] Acrobatics");
    EXPECT_TRUE(Row("Acrobatics").Blue);
}

struct VisitCase {
    std::string name;
    int16_t before; // count from an earlier visit
    int16_t after;  // count the user leaves in the dialog
    int pointsAfter;
    std::string caption;
    bool blue;
};

class SpecializationVisitTest : public RulesParamTest<VisitCase> {};

TEST_P(SpecializationVisitTest, chargesFivePerSpecializationAndShowsTheCount)
{
    const VisitCase& c = GetParam();
    Start(CatalogueBuilder{}.Add(0, "Acrobatics"));
    Raise("Acrobatics"); // 39 left
    if (c.before > 0) {
        Specialize("Acrobatics", c.before);
    }
    screen.Clear();

    Specialize("Acrobatics", c.after);

    EXPECT_EQ(screen.Events(), std::vector<std::string>{"dialog:Acrobatics:" + std::to_string(c.before)});
    EXPECT_EQ(Specs("Acrobatics"), c.after);
    EXPECT_EQ(SkillPoints(), c.pointsAfter);
    EXPECT_EQ(Shown().RemainingSkillPoints, std::to_string(c.pointsAfter));
    EXPECT_EQ(Row("Acrobatics").Caption, c.caption);
    EXPECT_EQ(Row("Acrobatics").Blue, c.blue);
    EXPECT_EQ(Level("Acrobatics"), 1);
    EXPECT_FALSE(Shown().RemainingSkillPointsRed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecializationVisitTest,
    ::testing::Values(VisitCase{"addThree", 0, 3, 24, "[3] Acrobatics", true},
                      VisitCase{"closedUntouched", 2, 2, 29, "[2] Acrobatics", true},
                      VisitCase{"closedUntouchedWithNone", 0, 0, 39, "Acrobatics", false},
                      VisitCase{"removeBoth", 2, 0, 39, "Acrobatics", false},
                      VisitCase{"removeOneOfThree", 3, 2, 29, "[2] Acrobatics", true},
                      // no check against the points left
                      VisitCase{"addTen_overspends", 0, 10, -11, "[10] Acrobatics", true}),
    CaseName{});

TEST_F(SpecializationTest, recordIsUntouchedWhileTheDialogIsOpen)
{
    Raise("Acrobatics");
    Specialize("Acrobatics", 2);
    ASSERT_EQ(SkillPoints(), 29);

    int pointsWhileOpen = 0;
    int countWhileOpen = 0;
    screen.whileModal = [&] {
        pointsWhileOpen = SkillPoints();
        countWhileOpen = Specs("Acrobatics");
    };
    Specialize("Acrobatics", 5);
    EXPECT_EQ(pointsWhileOpen, 29);
    EXPECT_EQ(countWhileOpen, 2);
    EXPECT_EQ(SkillPoints(), 14);
}

TEST_F(SpecializationTest, removingTheLastOfARequiredSkillAtFour_dropsItToTwo)
{
    Raise("Tracking", 2);
    Specialize("Tracking", 1);
    Raise("Tracking", 2); // 1 + 3 + 5 + 7 and 5
    ASSERT_EQ(Level("Tracking"), 4);
    ASSERT_EQ(SkillPoints(), 19);
    screen.Clear();

    Specialize("Tracking", 0);
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"dialog:Tracking:1"});
    EXPECT_EQ(Specs("Tracking"), 0);
    EXPECT_EQ(Level("Tracking"), 2);
    EXPECT_EQ(Row("Tracking").LevelText, "2");
    EXPECT_EQ(Row("Tracking").Caption, "Tracking");
    EXPECT_FALSE(Row("Tracking").Blue);
    EXPECT_EQ(SkillPoints(), 36); // 5, then 16 - 4
}

TEST_F(SpecializationTest, removingTheLastOfAComplexRequiredSkill_refundsTheDoubledLevels)
{
    Raise("Stalking", 2);
    Specialize("Stalking", 1);
    Raise("Stalking"); // 2 + 6 + 5 + 10
    ASSERT_EQ(SkillPoints(), 17);

    Specialize("Stalking", 0);
    EXPECT_EQ(Level("Stalking"), 2);
    EXPECT_EQ(SkillPoints(), 32); // 5, then 2 x (9 - 4)
}

TEST_F(SpecializationTest, removingTheLastOfARequiredSkillAtTwo_keepsTheLevel)
{
    Raise("Tracking", 2);
    Specialize("Tracking", 1);
    Specialize("Tracking", 0);
    EXPECT_EQ(Level("Tracking"), 2);
    EXPECT_EQ(Row("Tracking").LevelText, "2");
    EXPECT_EQ(SkillPoints(), 36);
}

TEST_F(SpecializationTest, visitWithoutChange_dropsARequiredSkillLoadedAboveTwo)
{
    LoadSkills({{"Tracking", 4}});
    ASSERT_EQ(SkillPoints(), 24);
    screen.Clear();

    Specialize("Tracking", 0);
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"dialog:Tracking:0"});
    EXPECT_EQ(Level("Tracking"), 2);
    EXPECT_EQ(SkillPoints(), 36);
}

TEST_F(SpecializationTest, addingToARequiredSkillAboveTwo_keepsTheLevel)
{
    LoadSkills({{"Tracking", 4}});
    Specialize("Tracking", 1);
    EXPECT_EQ(Level("Tracking"), 4);
    EXPECT_EQ(SkillPoints(), 19);
}

TEST_F(RulesTest, dropToTwoRefusedForMissingPrerequisites_keepsLevelAndShowsIt)
{
    Start(CatalogueBuilder{}
              .Add(1, "Rope Work")
              .Add(2, "Mountaineering")
              .Needs("Rope Work")
              .NeedsSpecialization());
    Paste(BLD, "2");
    ShowCategory(1);
    Raise("Rope Work", 2);
    ShowCategory(2);
    Raise("Mountaineering", 2);
    Specialize("Mountaineering", 1);
    Raise("Mountaineering", 2);
    Paste(APP, "-1"); // Rope Work is held at 1
    ASSERT_EQ(Level("Rope Work"), 1);
    ASSERT_EQ(Level("Mountaineering"), 4);
    ASSERT_EQ(SkillPoints(), 18);
    screen.Clear();

    Specialize("Mountaineering", 0);
    EXPECT_EQ(screen.Events(),
              (std::vector<std::string>{"dialog:Mountaineering:1", "warning:" + kPrerequisiteWarning}));
    EXPECT_EQ(Specs("Mountaineering"), 0);
    EXPECT_EQ(Level("Mountaineering"), 4);
    EXPECT_EQ(Row("Mountaineering").LevelText, "4");
    EXPECT_EQ(Row("Mountaineering").Caption, "Mountaineering");
    EXPECT_EQ(SkillPoints(), 23);
}

TEST_F(RulesTest, dropToTwoRefusedByTheAttributeCap_beepsAndKeepsLevel)
{
    Start(CatalogueBuilder{}.Add(0, "Tracking").NeedsSpecialization());
    rules.ToggleNewPlayerLimits();
    Paste(AGI, "-2"); // cap 0 without the switch; no clamp below -1
    LoadSkills({{"Tracking", 4}});
    ASSERT_EQ(SkillPoints(), 24);
    screen.Clear();

    Specialize("Tracking", 0);
    EXPECT_EQ(screen.Events(), (std::vector<std::string>{"dialog:Tracking:0", "beep"}));
    EXPECT_EQ(Level("Tracking"), 4);
    EXPECT_EQ(Row("Tracking").LevelText, "4");
    EXPECT_EQ(SkillPoints(), 24);
}

TEST_F(RulesTest, hugeCountFromTheDialog_pointsSaturate)
{
    Start(CatalogueBuilder{}.Add(0, "Acrobatics"));
    Raise("Acrobatics");
    Specialize("Acrobatics", 32767);
    EXPECT_EQ(Specs("Acrobatics"), 32767);
    EXPECT_EQ(SkillPoints(), -32768);
    EXPECT_EQ(Row("Acrobatics").Caption, "[32767] Acrobatics");
}

TEST_F(SpecializationTest, statusLineIsNotRefreshedByAVisit_onlyByTheNextMouseMove)
{
    Raise("Acrobatics");
    rules.SetStatus(RowOnScreen("Acrobatics"));
    const std::string before = Shown().StatusBar;

    Specialize("Acrobatics", 2);
    EXPECT_EQ(Shown().StatusBar, before);

    rules.SetStatus(RowOnScreen("Acrobatics"));
    EXPECT_EQ(Shown().StatusBar,
              "Acrobatics (2 specializations): Click to specialize\r\n    No special requirements");
}

} // namespace
} // namespace vantorel::testing
