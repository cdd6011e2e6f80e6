// The Skills tab as the rules fill it: the grid of the chosen category, the
// Skill Max value and the status line.

#include "rulesfixture.h"

#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

// Reads the Visible flag of each grid row in order, so a whole grid's visibility can be compared
// in one EXPECT_EQ against FirstVisible.
std::vector<bool> VisibleRows(const ShownValues& shown)
{
    std::vector<bool> out;
    for (const auto& row : shown.Rows) {
        out.push_back(row.Visible);
    }
    return out;
}

// Builds kShownRowCount flags with only the first n set, so n must not exceed kShownRowCount;
// FirstVisible(0) is every row hidden.
std::vector<bool> FirstVisible(int n)
{
    std::vector<bool> out(kShownRowCount, false);
    for (int r = 0; r < n; ++r) {
        out[static_cast<size_t>(r)] = true;
    }
    return out;
}

class SkillDisplayTest : public RulesTest {
  protected:
    void SetUp() override
    {
        // Category 0 gets five skills with Acrobatics marked complex, category 1 gets two,
        // category 6 gets twenty-seven and category 3 gets one, while categories 4 and 5 stay
        // empty for the tests that need a category without skills.
        CatalogueBuilder skills;
        skills.Add(0, "Acrobatics")
            .Complex()
            .Add(0, "Balance")
            .Add(0, "Climbing")
            .Add(0, "Dodge")
            .Add(0, "Escape");
        skills.Add(1, "Charm").Add(1, "Disguise");
        // Twenty-seven Lore skills are one more than the 26 rows the grid test below expects to
        // fill.
        for (int r = 0; r < 27; ++r) {
            skills.Add(6, "Lore " + std::to_string(r));
        }
        skills.Add(3, "Painting");
        // Start builds the character from this catalogue, and the tests below rely on it opening
        // on category 0.
        Start(skills);
    }
};

// Category 0's five skills fill rows 0 to 4 in the order they were added, which puts Balance in
// row 1.
TEST_F(SkillDisplayTest, startUpShowsTheFirstCategory)
{
    EXPECT_EQ(VisibleRows(Shown()), FirstVisible(5));
    EXPECT_EQ(Shown().Rows[1].Caption, "Balance");
    EXPECT_EQ(Shown().SkillCats, 0);
}

TEST_F(SkillDisplayTest, categoryWithoutSkills_hidesAllRows)
{
    // Both the record's CurrentCategory and the shown SkillCats must follow the switch even though
    // nothing is listed.
    ShowCategory(4);
    EXPECT_EQ(Rec().CurrentCategory, 4);
    EXPECT_EQ(Shown().SkillCats, 4);
    EXPECT_EQ(VisibleRows(Shown()), FirstVisible(0));
}

TEST_F(SkillDisplayTest, categoryWith27Skills_showsTheFirst26)
{
    // The 27th Lore skill has no row: rows 0 to 25 hold Lore 0 to Lore 25.
    ShowCategory(6);
    EXPECT_EQ(VisibleRows(Shown()), FirstVisible(26));
    EXPECT_EQ(Shown().Rows[0].Caption, "Lore 0");
    EXPECT_EQ(Shown().Rows[25].Caption, "Lore 25");
}

// Dodge sits in row 3 of category 0; category 1 only rewrites rows 0 and 1, so hidden row 3 still
// carries Dodge's caption and its level 2 from the earlier fill.
TEST_F(SkillDisplayTest, hiddenRowsKeepTheirOldTexts)
{
    Raise("Dodge", 2);
    ShowCategory(1);
    EXPECT_EQ(VisibleRows(Shown()), FirstVisible(2));
    EXPECT_EQ(Shown().Rows[0].Caption, "Charm");
    EXPECT_EQ(Shown().Rows[3].Caption, "Dodge");
    EXPECT_EQ(Shown().Rows[3].LevelText, "2");
}

TEST_F(SkillDisplayTest, boldAndBlueAreSetAnewForEveryShownRow)
{
    // One level and one specialization make row 0 bold and blue, and give the caption its "[1] "
    // prefix.
    Raise("Acrobatics");
    Specialize("Acrobatics", 1);
    EXPECT_TRUE(Shown().Rows[0].Bold);
    EXPECT_TRUE(Shown().Rows[0].Blue);
    EXPECT_EQ(Shown().Rows[0].Caption, "[1] Acrobatics");

    // Charm has no level and no specialization, so switching to category 1 must clear the flags
    // that Acrobatics left in row 0 rather than keep them.
    ShowCategory(1);
    EXPECT_FALSE(Shown().Rows[0].Bold);
    EXPECT_FALSE(Shown().Rows[0].Blue);
    EXPECT_EQ(Shown().Rows[0].Caption, "Charm");
    EXPECT_EQ(Shown().Rows[0].LevelText, "0");

    // Returning to category 0 rebuilds the flags, caption and level of row 0 from the record.
    ShowCategory(0);
    EXPECT_TRUE(Shown().Rows[0].Bold);
    EXPECT_TRUE(Shown().Rows[0].Blue);
    EXPECT_EQ(Shown().Rows[0].Caption, "[1] Acrobatics");
    EXPECT_EQ(Shown().Rows[0].LevelText, "1");
}

TEST_F(SkillDisplayTest, showingACategory_displaysStoredLevelsWithoutApplyingRules)
{
    // The level and the specialization count are written straight into Painting's slot without any
    // charge. Clearing the screen afterwards means any beep or warning raised while the category
    // is shown would appear in Events.
    rules.StoreLoadedSkill(Slot("Painting"), 5, std::optional<int16_t>(2));
    screen.Clear();

    ShowCategory(3);
    EXPECT_EQ(Shown().Rows[0].LevelText, "5");
    EXPECT_EQ(Shown().Rows[0].Caption, "[2] Painting");
    EXPECT_TRUE(Shown().Rows[0].Blue);
    EXPECT_EQ(Level("Painting"), 5);
    // The points stay at 40 because filling the grid only displays the stored level 5 and two
    // specializations; it neither charges for them nor checks them.
    EXPECT_EQ(SkillPoints(), 40);
    EXPECT_TRUE(screen.Events().empty());
    EXPECT_FALSE(Rec().SuppressChange);
}

TEST_F(SkillDisplayTest, skillMaxFollowsTheCategoryOnScreen)
{
    // With the new-player limits on, as at start, Skill Max is the category's attribute plus 2 but
    // never below 1. AGI 5 gives 7 for category 0, INF -2 gives 1 rather than 0 for category 5,
    // and AGI -4 gives 1 rather than -2.
    Paste(AGI, "5");
    Paste(INF, "-2");
    EXPECT_EQ(Shown().SkillMaxLabel2, "7");
    ShowCategory(5);
    EXPECT_EQ(Shown().SkillMaxLabel2, "1");
    ShowCategory(0);
    EXPECT_EQ(Shown().SkillMaxLabel2, "7");
    // The label is recomputed when the attribute of the category on screen changes, not only when
    // the category is switched.
    Paste(AGI, "-4");
    EXPECT_EQ(Shown().SkillMaxLabel2, "1");
}

TEST_F(SkillDisplayTest, statusLineKeepsItsTextUntilTheNextMouseMove)
{
    // Row 1 of category 0 is Balance, which has no specializations and no requirements.
    rules.SetStatus(1);
    const std::string balance = "Balance: Click to specialize\r\n    No special requirements";
    EXPECT_EQ(Shown().StatusBar, balance);

    // None of a category switch, a raised level or a character reset writes the status bar; only
    // SetStatus does.
    ShowCategory(1);
    Raise("Charm");
    rules.ResetCharacter();
    EXPECT_EQ(Shown().StatusBar, balance);

    // Row 1 of category 1 is Disguise, so the next SetStatus replaces Balance's text.
    ShowCategory(1);
    rules.SetStatus(1);
    EXPECT_EQ(Shown().StatusBar, "Disguise: Click to specialize\r\n    No special requirements");
}

TEST_F(SkillDisplayTest, statusText_isTheStatusLineOfAnyRowWithoutShowingIt)
{
    rules.SetStatus(1);
    const std::string shownBefore = Shown().StatusBar;
    // The new count goes into the record after the status bar was written, so StatusText reflects
    // it while the bar keeps its older text.
    rules.StoreLoadedSkill(Slot("Dodge"), 1, std::optional<int16_t>(2));

    EXPECT_EQ(rules.StatusText(3),
              "Dodge (2 specializations): Click to specialize\r\n    No special requirements");
    EXPECT_EQ(Shown().StatusBar, shownBefore);
    // Row 5 is hidden because category 0 has only five skills; -1 and kShownRowCount lie outside
    // the grid, and all three give an empty text.
    EXPECT_EQ(rules.StatusText(5), ""); // hidden row: no skill there
    EXPECT_EQ(rules.StatusText(-1), "");
    EXPECT_EQ(rules.StatusText(kShownRowCount), "");

    // For every visible row, SetStatus writes exactly the text that StatusText computes.
    for (int row = 0; row < 5; ++row) {
        rules.SetStatus(row);
        EXPECT_EQ(Shown().StatusBar, rules.StatusText(row)) << "row " << row;
    }
}

// "Riding", then a million times the joint and "Riding".
std::string MillionAlternatives(const std::string& joint)
{
    // With the joint "|" the result is 6 + 7 × 1,000,000 bytes.
    std::string text = "Riding";
    for (int i = 0; i < 1'000'000; ++i) {
        text.append(joint).append("Riding");
    }
    return text;
}

// One row of the status-line table: the prerequisite text, whether Melee needs a specialization,
// the specialization count to store, and the whole expected line.
struct StatusCase {
    std::string name;
    std::string prerequisite;
    bool specializationRequired;
    int16_t count;
    std::string expected;
};

class StatusLineTest : public RulesParamTest<StatusCase> {};

// The status line of grid row 1 for a Melee that has `prerequisite`.
std::string StatusOfMelee(RulesHarness& h, const std::string& prerequisite, bool specializationRequired,
                          int16_t count)
{
    CatalogueBuilder skills;
    // Riding takes row 0 and Melee row 1, so SetStatus(1) below reads Melee; Needs and
    // NeedsSpecialization apply to Melee, the skill added last.
    skills.Add(0, "Riding").Add(0, "Melee").Needs(prerequisite);
    if (specializationRequired) {
        skills.NeedsSpecialization();
    }
    h.Start(skills);
    // A count of 0 stores nothing, which leaves Melee as Start built it.
    if (count > 0) {
        h.rules.StoreLoadedSkill(h.Slot("Melee"), 0, std::optional<int16_t>(count));
    }
    h.rules.SetStatus(1);
    return h.Shown().StatusBar;
}

TEST_P(StatusLineTest, composesNameCountAndRequirements)
{
    const StatusCase& c = GetParam();
    EXPECT_EQ(StatusOfMelee(*this, c.prerequisite, c.specializationRequired, c.count), c.expected);
}

// Concatenates text times times; times 0 or less gives an empty string.
std::string Repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// The line shows the first thousand bytes of a prerequisite and no more: a
// million alternatives would be megabytes of text in a two-line box, and in
// every undo step taken while the mouse rests there. Not cases of the table
// above: their texts would be built whenever the test program starts.
TEST_F(RulesTest, statusLine_cutsAPrerequisitePastAThousandBytes)
{
    // Only the prerequisite's bytes count toward the thousand, not head's. For example, "x"
    // followed by 499 two-byte letters is 999 bytes, and the 500th letter would need bytes 1000
    // and 1001.
    const std::string head = "Melee: Click to specialize\r\n    Prerequisites: ";
    // "Riding|" is 7 bytes: the thousandth byte ends the 143rd "Riding".
    EXPECT_EQ(StatusOfMelee(*this, MillionAlternatives("|"), false, 0),
              head + Repeated("Riding or ", 142) + "Riding… at level 2");
    // "Ab" plus 142 × "|Riding" plus "|Abc" is 2 + 994 + 4 bytes, so the text ends exactly on the
    // limit.
    const std::string thousandBytes = "Ab" + Repeated("|Riding", 142) + "|Abc";
    ASSERT_EQ(thousandBytes.size(), 1000u);
    EXPECT_EQ(StatusOfMelee(*this, thousandBytes, false, 0),
              head + "Ab" + Repeated(" or Riding", 142) + " or Abc at level 2")
        << "exactly a thousand bytes are shown whole";
    // Two-byte letters from the second byte on: the thousandth byte would
    // split one, so the cut comes before it.
    EXPECT_EQ(StatusOfMelee(*this, "x" + Repeated("é", 600), false, 0),
              head + "x" + Repeated("é", 499) + "… at level 2");
}

// Each "|" becomes " or " and each "&" becomes " and ", and a prerequisite line always ends with "
// at level 2". A count of 1 is singular and more is plural. When a skill has both a prerequisite
// and the flag, the flag text follows the prerequisites after four spaces with no line break.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusLineTest,
    ::testing::Values(
        StatusCase{"noRequirements", "", false, 0,
                   "Melee: Click to specialize\r\n    No special requirements"},
        StatusCase{"oneSpecialization_singular", "", false, 1,
                   "Melee (1 specialization): Click to specialize\r\n    No special requirements"},
        StatusCase{"threeSpecializations_plural", "", false, 3,
                   "Melee (3 specializations): Click to specialize\r\n    No special requirements"},
        StatusCase{"singlePrerequisite_unchanged", "Riding", false, 0,
                   "Melee: Click to specialize\r\n    Prerequisites: Riding at level 2"},
        StatusCase{"specializationRequiredOnly", "", true, 0,
                   "Melee: Click to specialize\r\n    Specialization required to excel past level 2"},
        StatusCase{"prerequisiteAndFlag_bothOnTheSecondLine", "A|B&C", true, 0,
                   "Melee: Click to specialize\r\n    Prerequisites: A or B and C at level 2"
                   "    Specialization required to excel past level 2"},
        StatusCase{"everyDelimiterReplaced", "A|B|C&D&E", false, 2,
                   "Melee (2 specializations): Click to specialize\r\n"
                   "    Prerequisites: A or B or C and D and E at level 2"}),
    CaseName{});

} // namespace
} // namespace vantorel::testing
