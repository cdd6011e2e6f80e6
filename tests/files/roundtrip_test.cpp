// What a save writes loads back to exactly what the screen showed: boxes,
// captions, colours and points, for the characters and catalogues that once
// came back otherwise. What a file cannot hold is refused with a reason
// instead of being saved into a file that loads differently.

#include "files/catalogueloader.h"
#include "files/characterfile.h"

#include "../core/rulesfixture.h"
#include "roundtripcheck.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;
using vantorel::testing::PrintTo;

// Names that are hard to write back: one name in two categories, names that
// differ only in letter case (in ASCII and in Windows-1252), names that are
// part of other names, and a name with the opening bracket of a tag.
const std::string kAwkwardCatalogue = "Dodge\tAgility\r\n"
                                      "Pilot\tAgility\r\n"
                                      "Pilot Starship\tAgility\r\n"
                                      "*Melee\tAgility\r\n"
                                      "Caf\xE9 Lore\tAgility\r\n"
                                      "A<B\tAgility\r\n"
                                      "Dodge\tBuild\r\n"
                                      "DODGE\tBuild\r\n"
                                      "Balance\tBuild\t*\r\n"
                                      "CAF\xC9 LORE\tPsyche\r\n"
                                      "A>B\tPsyche\r\n"
                                      "Odd\rName\tPsyche\r\n";

// Category index of Agility, the first category of kAwkwardCatalogue.
constexpr int kAgility = 0;
// Rows of the category on show.
constexpr int kDodgeRow = 0;
// Rows count from 0 in each category, in the order of kAwkwardCatalogue's lines: Build holds
// Dodge, DODGE, Balance.
constexpr int kBuildDodgeRow = 0;
constexpr int kBuildUpperDodgeRow = 1;
// The fifth Agility line, after Dodge, Pilot, Pilot Starship and *Melee; the A<B row follows it.
constexpr int kCafeLoreRow = 4;
constexpr int kAngleRow = 5;
// Psyche's three lines in order: the upper-case Lore name, A>B, and the name holding a carriage
// return.
constexpr int kUpperCafeLoreRow = 0;
constexpr int kClosingBracketRow = 1;
constexpr int kCarriageReturnRow = 2;

class CharacterFileRoundTrip : public RulesHarness {
  public:
    CharacterFileRoundTrip()
    {
        // The loader callback ignores its path and fills the catalogue from kAwkwardCatalogue, so
        // every test runs on the awkward names without reading a catalogue file.
        rules.StartUp(m_scratch.Path().string(), [](const std::string&, SkillCatalogue& loaded) {
            ASSERT_TRUE(ReadSkillCatalogue(kAwkwardCatalogue, loaded));
        });
        screen.Clear();
    }

    // Saves and loads in this fixture all use this one path, so a load reads exactly what the
    // preceding save wrote.
    std::string Path() const { return (m_scratch.Path() / "saved.chr").string(); }

    // Raises row `row` of `category` `times` times, as clicks on "+".
    void RaiseRow(int category, int row, int times = 1)
    {
        // RaiseSkillLevel takes only a row, which it applies to the category on show, so that
        // category is selected first.
        rules.SetSkillCatsSelection(category);
        for (int k = 0; k < times; ++k) {
            rules.RaiseSkillLevel(row);
        }
    }

    // A click on the name of row `row`, the dialog left at `count`.
    void SpecializeRow(int category, int row, int16_t count)
    {
        rules.SetSkillCatsSelection(category);
        // The answer is queued before the call, because EditSpecializations asks the dialog during
        // the call and takes the queued count.
        screen.dialogAnswers.push_back(count);
        rules.EditSpecializations(row);
    }

    // These read the record rather than the screen, so rows of categories not on show can be
    // checked too.
    int16_t LevelAt(int category, int row) const { return Rec().SkillLevel[category][row]; }
    int16_t CountAt(int category, int row) const { return Rec().SpecializationCount[category][row]; }

  private:
    ScratchDirectory m_scratch;
};

// `name` becomes the test's name through CaseName.
struct RoundTripCase {
    std::string name;
    // The user's actions, and checks that the screen shows what the case is about.
    std::function<void(CharacterFileRoundTrip&)> play;
};

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase>, protected CharacterFileRoundTrip {};

TEST_P(RoundTripTest, loadsBackWhatTheScreenShowed)
{
    // `expected` is taken before the save and brought to the state a load ends in, so that a
    // category or colour the load would change anyway does not count as a difference.
    GetParam().play(*this);
    const CharacterRules::State expected = AsLoadingEndsIt(rules);
    const auto saved = CharacterFile::WriteCharacterFile(Path(), rules);
    ASSERT_TRUE(saved.ok) << saved.problem;
    // Another character on screen, so that nothing can stay by chance.
    rules.ResetCharacter();
    rules.SetCharacterName("Someone else");
    rules.SetAttributeText(kPsyche, "2");
    RaiseRow(kBuild, kBuildDodgeRow);

    const auto loaded = CharacterFile::LoadCharacterFile(Path(), rules);

    ASSERT_TRUE(loaded.ok) << loaded.problem;
    EXPECT_EQ(loaded.problem, "");
    // Hidden rows are dropped on both sides, since their leftover texts depend on which category
    // was shown earlier.
    EXPECT_EQ(FirstDifference(expected, WithoutHiddenRows(rules.Snapshot())), "");
}

INSTANTIATE_TEST_SUITE_P(
    Characters, RoundTripTest,
    ::testing::Values(RoundTripCase{"levelZeroWithSpecializations",
                                    [](CharacterFileRoundTrip& trip) {
                                        // Dodge is raised to 1 and given two specializations, then
                                        // typed back to 0. The specializations survive the zero
                                        // level, so the caption keeps "[2]".
                                        trip.RaiseRow(kAgility, kDodgeRow);
                                        trip.SpecializeRow(kAgility, kDodgeRow, 2);
                                        trip.rules.SetSkillLevelText(kDodgeRow, "0");
                                        EXPECT_EQ(trip.Shown().Rows[kDodgeRow].Caption, "[2] Dodge");
                                        EXPECT_EQ(trip.Shown().Rows[kDodgeRow].LevelText, "0");
                                        EXPECT_EQ(trip.Shown().RemainingSkillPoints, "30");
                                    }},
                      RoundTripCase{"oneNameInTwoCategories",
                                    [](CharacterFileRoundTrip& trip) {
                                        // The same name, Dodge, sits at different levels in two
                                        // categories, and only Build's row has a specialization;
                                        // the file has to keep the two apart.
                                        trip.RaiseRow(kAgility, kDodgeRow, 2);
                                        trip.RaiseRow(kBuild, kBuildDodgeRow);
                                        trip.SpecializeRow(kBuild, kBuildDodgeRow, 1);
                                    }},
                      RoundTripCase{"namesDifferingInLetterCase",
                                    [](CharacterFileRoundTrip& trip) {
                                        // Pairs of names that differ only in letter case, each at
                                        // its own level, with a specialization on Psyche's row
                                        // only.
                                        trip.RaiseRow(kBuild, kBuildUpperDodgeRow, 2);
                                        trip.RaiseRow(kAgility, kCafeLoreRow);
                                        trip.RaiseRow(kPsyche, kUpperCafeLoreRow, 2);
                                        trip.SpecializeRow(kPsyche, kUpperCafeLoreRow, 3);
                                    }},
                      RoundTripCase{
                          "onlyTheLastOfASharedNameInUse",
                          [](CharacterFileRoundTrip& trip) { trip.RaiseRow(kBuild, kBuildUpperDodgeRow); }},
                      RoundTripCase{"nameWithAnOpeningBracket",
                                    [](CharacterFileRoundTrip& trip) { trip.RaiseRow(kAgility, kAngleRow); }},
                      RoundTripCase{"fractionInBuild_countsRoundedDownInTheDerivedValues",
                                    [](CharacterFileRoundTrip& trip) {
                                        // The record holds 4 for "3.5", while the derived Strength
                                        // box is worked out from Build 3.
                                        trip.Paste(BLD, "3.5");
                                        EXPECT_EQ(trip.Rec().AttributeValue[kBuild], 4);
                                        EXPECT_EQ(trip.Shown().Att[10], "1") << "Strength from Build 3";
                                    }},
                      RoundTripCase{"boxWithTextThatIsNoNumber",
                                    [](CharacterFileRoundTrip& trip) { trip.Paste(AGI, "abc"); }},
                      RoundTripCase{"nameTypedWithLineBreaks",
                                    [](CharacterFileRoundTrip& trip) {
                                        trip.rules.SetCharacterName("Ann\r\nBell\nof the\rWard");
                                    }},
                      RoundTripCase{"busyCinematicCharacter",
                                    [](CharacterFileRoundTrip& trip) {
                                        // Ends on category 5, so the expected state must itself be
                                        // brought back to category 0, as a load leaves it.
                                        trip.SelectCinematic();
                                        trip.rules.SetCharacterName("Zo\xC3\xAB");
                                        trip.RaiseAttr(AGI, 3);
                                        trip.LowerAttr(PSY, 2);
                                        trip.RaiseRow(kAgility, 3, 2);
                                        trip.SpecializeRow(kAgility, 3, 1);
                                        trip.RaiseRow(kBuild, 2, 2);
                                        trip.SpecializeRow(kBuild, 2, 1);
                                        trip.rules.SetSkillCatsSelection(kBuild);
                                        trip.rules.SetSkillLevelText(2, "3");
                                        trip.rules.SetSkillCatsSelection(5);
                                    }}),
    CaseName{});

// ---------------------------------------------------------------- reading lines of a shared name

class SharedNameTest : public ::testing::Test, protected CharacterFileRoundTrip {};

TEST_F(SharedNameTest, fileWithOneLineForTheName_setsEverySkillOfThatName)
{
    rules.ResetCharacter();
    // std::nullopt means the read found no problem. One SKILL_DODGE line sets all three Dodge
    // rows, DODGE included, so the tag matches names regardless of letter case; "2-1" gives level
    // 2 and one specialization.
    EXPECT_EQ(CharacterFile::ReadCharacterFile("<SKILL_DODGE>2-1</SKILL_DODGE>\r\n", rules), std::nullopt);

    for (const auto& [category, row] : {std::pair{kAgility, kDodgeRow}, std::pair{kBuild, kBuildDodgeRow},
                                        std::pair{kBuild, kBuildUpperDodgeRow}}) {
        EXPECT_EQ(LevelAt(category, row), 2) << category << "," << row;
        EXPECT_EQ(CountAt(category, row), 1) << category << "," << row;
    }
}

TEST_F(SharedNameTest, furtherLines_theNthGoesToTheNthSkill_andPastTheLastToTheLast)
{
    rules.ResetCharacter();
    // Lines go to Agility Dodge, Build Dodge and Build DODGE in turn. The fourth has no row left,
    // so it goes to DODGE again and replaces 0-0 with 1-3.
    EXPECT_EQ(CharacterFile::ReadCharacterFile("<SKILL_DODGE>1-0</SKILL_DODGE>\r\n"
                                               "<SKILL_DODGE>2-1</SKILL_DODGE>\r\n"
                                               "<SKILL_DODGE>0-0</SKILL_DODGE>\r\n"
                                               "<SKILL_DODGE>1-3</SKILL_DODGE>\r\n",
                                               rules),
              std::nullopt);

    EXPECT_EQ(LevelAt(kAgility, kDodgeRow), 1);
    EXPECT_EQ(CountAt(kAgility, kDodgeRow), 0);
    EXPECT_EQ(LevelAt(kBuild, kBuildDodgeRow), 2);
    EXPECT_EQ(CountAt(kBuild, kBuildDodgeRow), 1);
    EXPECT_EQ(LevelAt(kBuild, kBuildUpperDodgeRow), 1);
    EXPECT_EQ(CountAt(kBuild, kBuildUpperDodgeRow), 3);
}

// ---------------------------------------------------------------- what a file cannot hold

const std::string kOldContent = "<NAME>Old</NAME>\r\n";

struct UnwritableCase {
    const char* label;
    std::function<void(CharacterFileRoundTrip&)> play;
    // The expected message is "Could not save \"<path>\": " followed by this reason.
    std::string reason; // the end of the message
};

TEST_F(SharedNameTest, textTheFileCannotHold_saveRefusedSayingWhat_oldFileKept)
{
    const std::vector<UnwritableCase> cases = {
        {"skill name with a closing bracket",
         [](CharacterFileRoundTrip& trip) { trip.RaiseRow(kPsyche, kClosingBracketRow); },
         "a character file cannot hold the skill names \"A>B\": a name with \">\" or a line break would stop "
         "the "
         "loading at its line."},
        {"skill name with a line break",
         [](CharacterFileRoundTrip& trip) { trip.RaiseRow(kPsyche, kCarriageReturnRow); },
         "a character file cannot hold the skill names \"Odd\rName\": a name with \">\" or a line break "
         "would stop "
         "the loading at its line."},
        {"attribute box with a line break", [](CharacterFileRoundTrip& trip) { trip.Paste(AGI, "1\n2"); },
         "the boxes of \"Agility\" hold a line break or their own closing tag, which a character file cannot "
         "hold; correct them first."},
        {"attribute box with its closing tag",
         [](CharacterFileRoundTrip& trip) {
             // Agility is broken and then set right, so the refusal must name only Psyche, whose
             // box still holds its own closing tag.
             trip.Paste(AGI, "1\n2");
             trip.Paste(AGI, "0");
             trip.Paste(PSY, "x</ATT_PSYCHE>");
         },
         "the boxes of \"Psyche\" hold a line break or their own closing tag, which a character file cannot "
         "hold; correct them first."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        rules.ResetCharacter();
        // Each case starts from a reset character over a file holding kOldContent, so an earlier
        // case cannot decide this one's outcome.
        WriteBytes(Path(), kOldContent);
        c.play(*this);

        const auto outcome = CharacterFile::WriteCharacterFile(Path(), rules);

        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.problem, "Could not save \"" + Path() + "\": " + c.reason);
        // The old file is unchanged byte for byte: the refusal leaves the target as it was.
        EXPECT_EQ(ReadBytes(Path()), kOldContent);
    }
}

TEST_F(SharedNameTest, skillTheFileCannotNameAtLevelZero_isNotWrittenSoTheSaveGoesThrough)
{
    // Raised and lowered back to level 0, so the row with '>' in its name is not written and the
    // save goes through.
    RaiseRow(kPsyche, kClosingBracketRow);
    rules.LowerSkillLevel(kClosingBracketRow);

    const auto outcome = CharacterFile::WriteCharacterFile(Path(), rules);

    EXPECT_TRUE(outcome.ok) << outcome.problem;
}

} // namespace
} // namespace vantorel::testing
