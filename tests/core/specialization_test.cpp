// Specializations: a click on a skill's name, the dialog's count and what it
// costs, the names the dialog gives them, and the drop to level 2 of a skill
// that needs a specialization.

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
        // Tracking needs a specialization, while Stalking is both complex and needs one.
        Start(CatalogueBuilder{}
                  .Add(0, "Acrobatics")
                  .Add(0, "Tracking")
                  .NeedsSpecialization()
                  .Add(0, "Stalking")
                  .Complex()
                  .NeedsSpecialization());
        // AGI 2 gives category 0 a cap of 4, which is above the level-2 stop.
        Paste(AGI, "2"); // cap 4
        screen.Clear();
    }
};

TEST_F(SpecializationTest, skillWithoutALevel_warnsAndOpensNoDialog)
{
    // At level 0 the warning is shown, no dialog event is recorded, and neither the count nor the
    // points change.
    rules.EditSpecializations(RowOnScreen("Acrobatics"));
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"warning:" + kNoLevelWarning});
    EXPECT_EQ(Specs("Acrobatics"), 0);
    EXPECT_EQ(SkillPoints(), 40);
}

TEST_F(SpecializationTest, specializationsLeftOnALevelZeroSkill_cannotBeEdited)
{
    // One level costs 1 and two specializations cost 10, leaving 29; typing 0 refunds only the
    // level, giving 30, and keeps the specializations.
    Raise("Acrobatics");
    Specialize("Acrobatics", 2);
    Type("Acrobatics", "0");
    ASSERT_EQ(SkillPoints(), 30);
    screen.Clear();

    // The kept specializations cannot be changed while the level is 0: the warning appears and the
    // count, the points and the blue caption all stay.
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

// Acrobatics at level 1 leaves 39 points, and each specialization kept after the dialog costs 5.
// The dialog event carries the count the dialog was opened with.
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

// For example, three specializations cost 39 - 15 = 24 and two cost 29. Ten are accepted and go to
// -11, and the label is still not red.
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
    // whileModal runs while the dialog is open, so it sees the record as it stands before the new
    // count is applied.
    screen.whileModal = [&] {
        pointsWhileOpen = SkillPoints();
        countWhileOpen = Specs("Acrobatics");
    };
    Specialize("Acrobatics", 5);
    // While the dialog is open the record still has 2 specializations and 29 points; afterwards
    // five specializations bring the points to 39 - 25 = 14.
    EXPECT_EQ(pointsWhileOpen, 29);
    EXPECT_EQ(countWhileOpen, 2);
    EXPECT_EQ(SkillPoints(), 14);
}

TEST_F(SpecializationTest, removingTheLastOfARequiredSkillAtFour_dropsItToTwo)
{
    Raise("Tracking", 2);
    Specialize("Tracking", 1);
    // The levels cost 1 + 3 + 5 + 7 = 16 and the specialization costs 5, leaving 19.
    Raise("Tracking", 2); // 1 + 3 + 5 + 7 and 5
    ASSERT_EQ(Level("Tracking"), 4);
    ASSERT_EQ(SkillPoints(), 19);
    screen.Clear();

    // Removing the last specialization refunds 5, and the forced drop from 4 to 2 refunds 16 - 4 =
    // 12, bringing 19 to 36.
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
    // The doubled levels cost 2 + 6 + 10 = 18 and the specialization costs 5, which is 23 of 40.
    Raise("Stalking"); // 2 + 6 + 5 + 10
    ASSERT_EQ(SkillPoints(), 17);

    // The 5 is refunded, and so is the doubled difference between levels 3 and 2, 2 × (9 - 4) =
    // 10.
    Specialize("Stalking", 0);
    EXPECT_EQ(Level("Stalking"), 2);
    EXPECT_EQ(SkillPoints(), 32); // 5, then 2 x (9 - 4)
}

TEST_F(SpecializationTest, removingTheLastOfARequiredSkillAtTwo_keepsTheLevel)
{
    Raise("Tracking", 2);
    Specialize("Tracking", 1);
    // At level 2 there is nothing to drop, so only the 5 comes back.
    Specialize("Tracking", 0);
    EXPECT_EQ(Level("Tracking"), 2);
    EXPECT_EQ(Row("Tracking").LevelText, "2");
    EXPECT_EQ(SkillPoints(), 36);
}

TEST_F(SpecializationTest, visitWithoutChange_dropsARequiredSkillLoadedAboveTwo)
{
    // Loading level 4 with no specialization charges 16, which leaves 24.
    LoadSkills({{"Tracking", 4}});
    ASSERT_EQ(SkillPoints(), 24);
    screen.Clear();

    // The dialog is closed with the count still 0, yet the drop to 2 still applies and refunds 12.
    Specialize("Tracking", 0);
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"dialog:Tracking:0"});
    EXPECT_EQ(Level("Tracking"), 2);
    EXPECT_EQ(SkillPoints(), 36);
}

TEST_F(SpecializationTest, addingToARequiredSkillAboveTwo_keepsTheLevel)
{
    LoadSkills({{"Tracking", 4}});
    // Adding a specialization at level 4 only costs 5: 24 becomes 19.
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
    // BLD 2 lets Mountaineering reach 4. Rope Work costs 4, Mountaineering's levels 16 and the
    // specialization 5; when Rope Work is cut to 1 it refunds 3, which makes 18.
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

    // The specialization is still removed and refunded (18 + 5 = 23). The drop to 2 is refused
    // with the prerequisite warning because Rope Work is below 2, so the level stays 4.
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
    // With the limits off, AGI -2 gives a cap of 0. Level 2 would exceed that cap, so the drop
    // beeps and the record keeps level 4 and its 24 points.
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
    // 32767 × 5 is far below the 16-bit range, so the points stop at -32768 rather than wrapping.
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

    // The dialog changes the count but leaves the status bar as written before the visit.
    Specialize("Acrobatics", 2);
    EXPECT_EQ(Shown().StatusBar, before);

    rules.SetStatus(RowOnScreen("Acrobatics"));
    EXPECT_EQ(Shown().StatusBar,
              "Acrobatics (2 specializations): Click to specialize\r\n    No special requirements");
}

// ------------------------------------------------------------------ names

using Names = std::vector<std::string>;

// namesLeft is what the dialog hands back, and namesKept is the list the record must end with.
struct NamesCase {
    std::string name;
    int16_t before;    // count from an earlier visit
    Names namesBefore; // names left in that visit
    int16_t after;     // count the user leaves in the dialog
    Names namesLeft;   // names the dialog gives back
    Names namesKept;   // what the record keeps
};

class SpecializationNamesTest : public RulesParamTest<NamesCase> {};

// The names the dialog receives are those kept from the earlier visit. The charge depends only on
// the count the dialog leaves: 39 - 5 × after.
TEST_P(SpecializationNamesTest, keepsOneLineANameForEachSpecialization_andChargesAsForTheCount)
{
    const NamesCase& c = GetParam();
    Start(CatalogueBuilder{}.Add(0, "Fencing"));
    Raise("Fencing"); // 39 left
    Specialize("Fencing", c.before, c.namesBefore);
    screen.namesGiven.clear();

    Specialize("Fencing", c.after, c.namesLeft);

    EXPECT_EQ(screen.namesGiven, std::vector<Names>{c.namesBefore});
    EXPECT_EQ(Specs("Fencing"), c.after);
    EXPECT_EQ(NamesOf("Fencing"), c.namesKept);
    EXPECT_EQ(SkillPoints(), 39 - 5 * c.after);
    EXPECT_EQ(Row("Fencing").Caption, (c.after > 0 ? "[" + std::to_string(c.after) + "] " : "") + "Fencing");
    // Tooltips and screen readers name them; the status line stays as it is.
    const std::string description = rules.SkillDescription(RowOnScreen("Fencing"));
    const std::string status = rules.StatusText(RowOnScreen("Fencing"));
    EXPECT_TRUE(description.starts_with(status)) << description;
    // The expected list skips empty names, so "", "Sabre" becomes "Sabre".
    std::string named;
    for (const std::string& name : c.namesKept) {
        if (!name.empty()) {
            named += (named.empty() ? "" : ", ") + name;
        }
    }
    EXPECT_EQ(description.substr(status.size()), named.empty() ? "" : "\r\nFencing (" + named + ")");
}

// Only as many names as specializations are kept, and trailing empty names are dropped, while
// empty names before a named one stay. Markup is kept as text, each CR, LF or CR-LF becomes one
// space, bytes that are not valid UTF-8 are replaced, and names are cut to 200 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecializationNamesTest,
    ::testing::Values(
        NamesCase{"namedInTheOrderAdded", 0, {}, 2, {"Rapier", "Sabre"}, {"Rapier", "Sabre"}},
        NamesCase{"renamed", 2, {"Rapier", "Sabre"}, 2, {"Epee", "Sabre"}, {"Epee", "Sabre"}},
        NamesCase{"countLowered_dropsTheLastNames",
                  3,
                  {"Rapier", "Sabre", "Foil"},
                  1,
                  {"Rapier", "Sabre", "Foil"},
                  {"Rapier"}},
        NamesCase{"allRemoved_dropsEveryName", 2, {"Rapier", "Sabre"}, 0, {"Rapier", "Sabre"}, {}},
        NamesCase{"moreNamesThanSpecializations_keepsTheFirst", 0, {}, 1, {"Rapier", "Sabre"}, {"Rapier"}},
        NamesCase{"unnamedAmongNamed", 0, {}, 3, {"", "Sabre", ""}, {"", "Sabre"}},
        NamesCase{"noneNamed_keepsNoList", 0, {}, 2, {"", ""}, {}},
        NamesCase{"countWithoutNames_asBefore", 2, {}, 3, {}, {}},
        NamesCase{"markupAndLineBreaks_oneLine", 0, {}, 1, {"<b>&amp;\r\nx\ny\rz"}, {"<b>&amp; x y z"}},
        NamesCase{"malformedText_replaced", 0, {}, 1, {"Caf\xE9"}, {"Caf\xEF\xBF\xBD"}},
        NamesCase{"overlong_cutToTwoHundredCharacters",
                  0,
                  {},
                  1,
                  {std::string(300, 'x')},
                  {std::string(200, 'x')}}),
    CaseName{});

TEST_F(SpecializationTest, dialogThatOnlyCounts_keepsTheNamesOfTheSpecializationsLeft)
{
    Raise("Acrobatics");
    Specialize("Acrobatics", 3, {"Tumbling", "", "Vaulting"});
    // With dialogNames emptied, the screen gives back no names, the way a dialog that only counts
    // does.
    screen.dialogNames.clear();

    // A screen that leaves the names alone, as one that only counts does.
    Specialize("Acrobatics", 3);
    EXPECT_EQ(NamesOf("Acrobatics"), (Names{"Tumbling", "", "Vaulting"}));
    Specialize("Acrobatics", 2);
    EXPECT_EQ(NamesOf("Acrobatics"), (Names{"Tumbling"}));
}

// namesStay says whether the two specializations and their names survive the change.
struct LowerCase {
    std::string name;
    int levelBefore;
    bool typed; // the level typed to 0 rather than lowered with "-"
    bool namesStay;
};

class SpecializationNamesOnLowerTest : public RulesParamTest<LowerCase> {};

// "-" from level 1 gives back the specializations and their names with them;
// from higher levels, and a level typed to 0, keep both.
TEST_P(SpecializationNamesOnLowerTest, minusFromOne_clearsTheNamesWithTheCount)
{
    const LowerCase& c = GetParam();
    Start(CatalogueBuilder{}.Add(0, "Fencing"));
    // AGI 2 gives a cap of 4, so the second raise in the fromTwo case is allowed.
    Paste(AGI, "2");
    Raise("Fencing", c.levelBefore);
    Specialize("Fencing", 2, {"Rapier", "Sabre"});

    if (c.typed) {
        Type("Fencing", "0");
    } else {
        Lower("Fencing");
    }

    EXPECT_EQ(Specs("Fencing"), c.namesStay ? 2 : 0);
    EXPECT_EQ(NamesOf("Fencing"), c.namesStay ? (Names{"Rapier", "Sabre"}) : Names{});
}

// Only "-" from level 1 clears the count and the names; "-" from 2 and a typed 0 keep both.
INSTANTIATE_TEST_SUITE_P(Cases, SpecializationNamesOnLowerTest,
                         ::testing::Values(LowerCase{"fromOne", 1, false, false},
                                           LowerCase{"fromTwo", 2, false, true},
                                           LowerCase{"typedToZero", 1, true, true}),
                         CaseName{});

TEST_F(SpecializationTest, loadedNames_noMoreThanTheLoadedCount)
{
    LoadSkills({{"Tracking", 2, 2}});
    // Of five names only two fit the loaded count, and the trailing empty one is then dropped. The
    // call returns 2 here, which matches the loaded count.
    EXPECT_EQ(rules.StoreLoadedSpecializationNames(Slot("Tracking"), {"Deer", "", "Boar", "Hare", ""}), 2u);
    EXPECT_EQ(NamesOf("Tracking"), (Names{"Deer"}));

    // A count read after the names holds them to it as well.
    rules.StoreLoadedSkill(Slot("Tracking"), 2, int16_t{0});
    EXPECT_EQ(NamesOf("Tracking"), Names{});
}

} // namespace
} // namespace vantorel::testing
