// Start-up, the hooks the character file reader drives, and what must hold
// after every user event.

#include "rulesfixture.h"

#include <functional>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

// Tests CharacterRules against a RecordingScreen. It covers the start-up values and the moment the
// catalogue loader runs, the hooks a character file reader calls in order (reset, clear the
// suppress flag, shift the attribute points, set attribute texts, store skills, then finish
// loading), and the rule that SuppressChange is off after every user event. It also covers copies
// that share the catalogue, snapshot restore, and how a typed name is cut to fit its box.
// SmallCatalogue puts five skills in categories 0, 2 and 6, marks Dodge complex, and the fixture
// turns it into a loader.
CatalogueBuilder SmallCatalogue()
{
    CatalogueBuilder skills;
    skills.Add(0, "Acrobatics").Add(0, "Dodge").Complex().Add(2, "Melee").Add(6, "Lore").Add(6, "Law");
    return skills;
}

TEST(StartUpTest, freshCharacterAndFirstCategoryOnScreen)
{
    RecordingScreen screen;
    CharacterRules rules{screen};
    rules.StartUp(kProgramDirectory, SmallCatalogue().Loader());

    const CharacterRecord& rec = rules.Record();
    EXPECT_EQ(rec.AttributePool, 30);
    EXPECT_EQ(rec.SkillPool, 40);
    EXPECT_EQ(rec.AttributePointsLeft, 20);
    EXPECT_EQ(rec.SkillPointsLeft, 40);
    EXPECT_EQ(rec.CampaignSetting, Campaign::Adventure);
    EXPECT_TRUE(rec.NewPlayerLimits);
    EXPECT_FALSE(rec.SuppressChange);
    EXPECT_EQ(rec.CurrentCategory, 0);
    EXPECT_EQ(rec.ProgramDirectory, kProgramDirectory);

    const ShownValues& shown = rules.Shown();
    // Nineteen boxes; only the last seven start above zero.
    EXPECT_EQ(shown.Att,
              (std::array<SharedText, kAttributeBoxCount>{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                          "0", "0", "25", "3", "3", "13", "25", "50", "5"}));
    EXPECT_EQ(shown.AttPoints, "20");
    EXPECT_EQ(shown.RemainingSkillPoints, "40");
    EXPECT_EQ(shown.SkillCats, 0);
    EXPECT_EQ(shown.SkillMaxLabel2, "2");
    EXPECT_TRUE(shown.SkillMaxVisible);
    EXPECT_EQ(shown.StatusBar, "");
    EXPECT_TRUE(shown.Rows[0].Visible);
    EXPECT_EQ(shown.Rows[0].Caption, "Acrobatics");
    EXPECT_FALSE(shown.Rows[0].Bold);
    EXPECT_EQ(shown.Rows[1].Caption, "Dodge");
    EXPECT_TRUE(shown.Rows[1].Bold);
    EXPECT_FALSE(shown.Rows[2].Visible);
    // Start-up asks the screen for one thing only, to come to the front.
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"front"});
}

TEST(StartUpTest, catalogueIsReadAfterTheEmptyFirstCategoryWasSelected)
{
    RecordingScreen screen;
    CharacterRules rules{screen};
    const auto fill = SmallCatalogue().Loader();
    bool loaded = false;

    // The checks inside the loader prove that the program directory is stored and that category 0
    // is selected with every row hidden before any skill exists.
    rules.StartUp(kProgramDirectory, [&](const std::string& directory, SkillCatalogue& catalogue) {
        loaded = true;
        EXPECT_EQ(directory, kProgramDirectory);
        EXPECT_EQ(rules.Record().ProgramDirectory, kProgramDirectory);
        EXPECT_EQ(rules.Shown().SkillCats, 0);
        for (const auto& row : rules.Shown().Rows) {
            EXPECT_FALSE(row.Visible);
        }
        EXPECT_EQ(screen.Events(), std::vector<std::string>{"front"});
        // Hands over to the real loader, so the catalogue ends up filled as in the other tests.
        fill(directory, catalogue);
    });

    EXPECT_TRUE(loaded);
    // The first row is visible once the loader returns, so the rows are refreshed after loading.
    EXPECT_TRUE(rules.Shown().Rows[0].Visible);
    EXPECT_EQ(rules.Catalogue().SkillName[2][0], "Melee");
}

// --- loading -----------------------------------------------------------------------

class LoadingTest : public RulesTest {
  protected:
    // Each test begins from a started character over SmallCatalogue.
    void SetUp() override { Start(SmallCatalogue()); }

    // The reader's steps for an attribute line.
    void LoadAttribute(int attribute, const std::string& text)
    {
        // Adds 100 before the text is set, so the colour check inside SetAttributeText sees a high
        // balance; the line after takes them back. The test below relies on this.
        rules.ShiftAttributePointsLeft(100);
        rules.SetAttributeText(attribute, text);
        rules.ShiftAttributePointsLeft(-100);
    }
};

TEST_F(LoadingTest, loadedCharacter_isRecalculatedShownAndColouredAtTheEnd)
{
    // Leaves category 6 on screen, to show that finishing the load goes back to category 0.
    ShowCategory(6);
    rules.ResetCharacter();
    rules.ClearSuppressChange();
    rules.SelectCampaignSetting(Campaign::Gritty);
    LoadAttribute(AGI, "5");
    EXPECT_EQ(AttributePoints(), -25);
    EXPECT_FALSE(Shown().AttPointsRed); // checked while 100 higher

    // The optional value becomes the bracketed specialization count in the caption.
    rules.StoreLoadedSkill(Slot("Acrobatics"), 1, std::optional<int16_t>(2));
    rules.StoreLoadedSkill(Slot("Melee"), 2, std::nullopt);
    rules.StoreLoadedSkill(Slot("Lore"), 5, std::nullopt); // above the cap of 2
    EXPECT_EQ(SkillPoints(), 30);                          // nothing charged yet
    EXPECT_EQ(Shown().Rows[0].LevelText, "0");

    // The stored levels are clamped, charged, shown and coloured only here.
    rules.FinishLoading();
    EXPECT_EQ(Rec().CurrentCategory, 0);
    EXPECT_EQ(Shown().SkillCats, 0);
    EXPECT_EQ(Row("Acrobatics").LevelText, "1");
    EXPECT_EQ(Row("Acrobatics").Caption, "[2] Acrobatics");
    EXPECT_TRUE(Row("Acrobatics").Blue);
    // The level of 5 was clamped to the cap of 2.
    EXPECT_EQ(Level("Lore"), 2);
    EXPECT_EQ(SkillPoints(), 30 - 11 - 4 - 4);
    EXPECT_EQ(Shown().RemainingSkillPoints, "11");
    EXPECT_FALSE(Shown().RemainingSkillPointsRed);
    EXPECT_TRUE(Shown().AttPointsRed);
    EXPECT_EQ(Shown().SkillMaxLabel2, "7");
    EXPECT_EQ(Shown().Att[13], "5"); // 0 + 0 + Melee 2 + 3
    EXPECT_FALSE(Rec().SuppressChange);
}

TEST_F(LoadingTest, loadedAttributeOutOfRange_beepsAndStaysZero)
{
    rules.ResetCharacter();
    rules.ClearSuppressChange();
    screen.Clear();
    LoadAttribute(BLD, "7");
    // The value 7 is refused with one beep, and neither the value, the box nor the points change.
    EXPECT_EQ(screen.Beeps(), 1);
    EXPECT_EQ(Rec().AttributeValue[BLD], 0);
    EXPECT_EQ(Shown().Att[BLD], "0");
    EXPECT_EQ(AttributePoints(), 20);
}

TEST_F(LoadingTest, shiftAttributePointsLeft_showsWithoutColourCheck)
{
    // Showing skips the colour check, so a negative balance is not coloured red.
    rules.ShiftAttributePointsLeft(-30);
    EXPECT_EQ(AttributePoints(), -10);
    EXPECT_EQ(Shown().AttPoints, "-10");
    EXPECT_FALSE(Shown().AttPointsRed);
    rules.ShiftAttributePointsLeft(32767);
    EXPECT_EQ(AttributePoints(), 32757);
    rules.ShiftAttributePointsLeft(100);
    // 32757 plus 100 stops at 32767, the largest int16_t.
    EXPECT_EQ(AttributePoints(), 32767);
}

// --- SuppressChange is off after every event ---------------------------------------

struct EventStep {
    std::string name;
    std::function<void(RulesHarness&)> act;
};

TEST(SuppressChangeTest, isOffAfterEveryEventIncludingRefusals)
{
    RulesHarness h;
    CatalogueBuilder skills;
    skills.Add(0, "Lockpicking")
        .Add(0, "Safecracking")
        .Needs("Lockpicking")
        .Add(0, "Tracking")
        .NeedsSpecialization()
        .Add(0, "Jousting")
        .Needs("Riding&Archery")
        .Add(0, "Melee");
    h.Start(skills);

    // The steps run in order on one harness, so each one acts on what came before. For example,
    // Lockpicking is raised to 2 before Safecracking depends on it, and the refused steps are kept
    // to show that a refusal also leaves the flag off.
    const std::vector<EventStep> steps{
        {"attribute plus", [](RulesHarness& x) { x.RaiseAttr(AGI, 2); }},
        {"attribute minus", [](RulesHarness& x) { x.LowerAttr(APP); }},
        {"attribute refused typed", [](RulesHarness& x) { x.Paste(APP, "9"); }},
        {"attribute refused plus", [](RulesHarness& x) { x.RaiseAttr(AGI, 3); }},
        {"skill plus", [](RulesHarness& x) { x.Raise("Lockpicking", 2); }},
        {"skill plus dependent", [](RulesHarness& x) { x.Raise("Safecracking"); }},
        {"skill minus protected", [](RulesHarness& x) { x.Lower("Lockpicking"); }},
        {"skill typed protected", [](RulesHarness& x) { x.Type("Lockpicking", "0"); }},
        {"skill typed not a number", [](RulesHarness& x) { x.Type("Safecracking", "x"); }},
        {"skill plus prerequisites", [](RulesHarness& x) { x.Raise("Jousting"); }},
        {"skill typed prerequisites", [](RulesHarness& x) { x.Type("Jousting", "2"); }},
        {"skill typed cut to two", [](RulesHarness& x) { x.Type("Tracking", "3"); }},
        {"skill plus refused", [](RulesHarness& x) { x.Raise("Tracking"); }},
        {"skill typed above cap", [](RulesHarness& x) { x.Type("Melee", "7"); }},
        {"melee plus", [](RulesHarness& x) { x.Raise("Melee"); }},
        {"specialize", [](RulesHarness& x) { x.Specialize("Tracking", 1); }},
        {"raise past two", [](RulesHarness& x) { x.Raise("Tracking"); }},
        {"specialize drop to two", [](RulesHarness& x) { x.Specialize("Tracking", 0); }},
        {"specialize without level", [](RulesHarness& x) { x.Specialize("Jousting", 1); }},
        {"minus refunding specializations",
         [](RulesHarness& x) {
             // Gives Melee two specializations, then lowers it, which must refund them.
             x.Specialize("Melee", 2);
             x.Lower("Melee");
         }},
        {"status", [](RulesHarness& x) { x.rules.SetStatus(0); }},
        {"category", [](RulesHarness& x) { x.ShowCategory(3); }},
        {"switch", [](RulesHarness& x) { x.rules.ToggleNewPlayerLimits(); }},
        {"campaign", [](RulesHarness& x) { x.rules.SelectCampaignSetting(Campaign::Gritty); }},
        {"reset", [](RulesHarness& x) { x.rules.ResetCharacter(); }},
    };
    for (const auto& step : steps) {
        step.act(h);
        EXPECT_FALSE(h.Rec().SuppressChange) << step.name;
    }
    // The closing events really ran: the reset cleared the levels.
    EXPECT_EQ(h.Level("Lockpicking"), 0);
}

// --- copies and snapshots ----------------------------------------------------------

TEST_F(LoadingTest, copy_actsOnItsOwnCharacterAndTellsOnlyItsOwnScreen)
{
    RaiseAttr(AGI);
    RecordingScreen quiet;
    // Built from the original but told to use its own screen.
    CharacterRules copy{quiet, rules};
    const CharacterRules::State before = rules.Snapshot();

    copy.RaiseAttribute(AGI);
    for (int k = 0; k < 5; ++k) {
        copy.LowerAttribute(APP); // the fifth is refused at the minimum
    }
    copy.ResetCharacter();

    // Everything done to the copy leaves the original's state unchanged.
    EXPECT_EQ(rules.Snapshot(), before);
    EXPECT_TRUE(screen.Events().empty());
    // Only the copy's screen hears the refused fifth lowering and the reset.
    EXPECT_EQ(quiet.Events(), (std::vector<std::string>{"beep", "front"}));
    // The copy points at the same catalogue and does not hold its own.
    EXPECT_EQ(&copy.Catalogue(), &rules.Catalogue());
}

TEST_F(LoadingTest, restoringASnapshot_bringsBackRecordAndScreenExactly)
{
    ShowCategory(6);
    RaiseAttr(KNO, 2);
    Raise("Lore", 2);
    Specialize("Lore", 1);
    // A pasted "2.7" is kept as typed, and the restore must bring back that exact text.
    Paste(BLD, "2.7");
    const CharacterRules::State before = rules.Snapshot();
    screen.Clear();

    rules.ResetCharacter();
    rules.SelectCampaignSetting(Campaign::Gritty);
    rules.ToggleNewPlayerLimits();
    // Makes sure the changes really moved the state away, so the restore has something to undo.
    ASSERT_NE(rules.Snapshot(), before);
    rules.Restore(before);

    EXPECT_EQ(rules.Snapshot(), before);
    EXPECT_EQ(Shown().Att[BLD], "2.7");
    EXPECT_EQ(Row("Lore").Caption, "[1] Lore");
    // Restoring asks nothing of the screen; the reset before it did.
    EXPECT_EQ(screen.Events(), std::vector<std::string>{"front"});
}

TEST(CharacterNameTest, isWhatTheNameBoxCanHold_onEveryRoute)
{
    const std::string emoji = "\xF0\x9F\x98\x80"; // two UTF-16 code units
    const std::string full(kNameLength, 'x');
    // kNameLength counts UTF-16 code units. An emoji that would overrun by one unit is dropped
    // whole, while one that fits exactly is kept. CR LF, LF and CR each become one blank.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Ann\r\nBell\nof the\rNinth Ward", "Ann Bell of the Ninth Ward"},
        {full, full},
        {full + "y", full},
        {full.substr(1) + emoji, full.substr(1)},
        {full.substr(2) + emoji, full.substr(2) + emoji},
        {full.substr(1) + "\r\n", full.substr(1) + " "},
    };
    RecordingScreen screen;
    CharacterRules rules{screen};
    // The same rules object is reused, so each case also shows that setting a name replaces the
    // last one.
    for (const auto& [typed, held] : cases) {
        SCOPED_TRACE(typed.substr(0, 40));
        rules.SetCharacterName(typed);
        EXPECT_EQ(rules.Record().Name, held);
    }
}

} // namespace
} // namespace vantorel::testing
