// The party sheet as text and the loading of a party's files: the table,
// the problems and every member's sheet in the text; a name that would break
// a table; files that stop part-way or cannot be read at all, each named.

#include "files/partyfiles.h"

#include "files/characterfile.h"
#include "files/sheettext.h"

#include "samplecharacter.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using testing::QuietSampleScreen;
using testing::ReadBytes;
using testing::ScratchDirectory;
using testing::WriteBytes;

// Sample holds a quiet screen and rules started on the sample catalogue; screen is declared before
// rules so that it is built first and the rules can be given it.
struct Sample {
    QuietSampleScreen screen;
    CharacterRules rules{screen};
    Sample() { testing::StartOnSampleCatalogue(rules); }
};

TEST(PartyFilesTest, theTextHoldsTheTableTheProblemsAndEverySheet)
{
    Sample iskra;
    testing::MakeSampleCharacter(iskra.rules, iskra.screen);
    Sample other;
    // The second member keeps the fresh character, named with a pipe and asterisks to test
    // escaping in the table.
    other.rules.SetCharacterName("Ana | *Bold*");
    const CharacterSheet first = MakeCharacterSheet(iskra.rules);
    const CharacterSheet second = MakeCharacterSheet(other.rules);
    const std::string text = PartyText(MakePartySheet({first, second}));

    // The heading counts the members, here 2, and the table's first columns are Name, Level, AGI.
    EXPECT_TRUE(text.starts_with("# Party sheet\n\n- 2 characters\n\n| Name | Level | AGI |")) << text;
    // The alignment row sets the first two columns left and the number columns right.
    EXPECT_NE(text.find("|:--|:--|--:|--:|"), std::string::npos);
    EXPECT_NE(
        text.find("\n| Iskra Velmorn | Adventure | 2 | 1 | 1 | -1 | 0 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 30 | 7 | "
                  "6 | 15 | 30 | 60 | 5 | 4 | -10 | 2 |\n"),
        std::string::npos)
        << text;
    // The pipe and asterisks come out backslash-escaped, so the name stays one cell and is not
    // shown in bold.
    EXPECT_NE(text.find("\n| Ana \\| \\*Bold\\* | Adventure | 0 |"), std::string::npos)
        << "one cell, as typed";
    // Each problem line starts with the name of the character it belongs to.
    EXPECT_NE(
        text.find("## Problems\n\n- Iskra Velmorn: Skill points are overspent: 50 spent of a pool of 40.\n"),
        std::string::npos);
    // Each member's sheet body follows its own rule of three dashes, and the program's name and
    // version appear once, after the last one.
    EXPECT_NE(text.find("---\n\n" + SheetTextBody(first) + "---\n\n" + SheetTextBody(second) +
                        "---\n\n"
                        "Vantorel Character Generation 1.0\n"),
              std::string::npos)
        << "each member's own sheet, then the program once at the foot";
}

TEST(PartyFilesTest, eachFileLoadsOnAFreshCharacterAndTroubleNamesTheFile)
{
    ScratchDirectory scratch;
    Sample iskra;
    testing::MakeSampleCharacter(iskra.rules, iskra.screen);
    const std::string good = (scratch.Path() / "iskra.chr").string();
    ASSERT_TRUE(CharacterFile::WriteCharacterFile(good, iskra.rules).ok);
    const std::string stops = (scratch.Path() / "stops.chr").string();
    WriteBytes(stops,
               "<NAME>Half</NAME>\r\n<SETTING>1</SETTING>\r\nnonsense\r\n<ATT_AGILITY>3</ATT_AGILITY>\r\n");
    const std::string missing = (scratch.Path() / "missing.chr").string();

    Sample started;
    started.rules.SetCharacterName("Left alone");
    // The good file is given twice, so three sheets are expected: the good one, the part-loaded
    // one that stops, and the good one again; the missing file yields no sheet.
    const PartyLoad party = LoadPartyMembers({good, stops, missing, good}, started.rules);
    ASSERT_EQ(party.sheets.size(), 3U);
    EXPECT_EQ(party.sheets[0].Title, "Iskra Velmorn");
    EXPECT_EQ(party.sheets[1].Title, "Half");
    // The stopping file sets SETTING 1, which shows as Gritty; the third sheet is back to
    // Adventure.
    EXPECT_EQ(party.sheets[1].CampaignLevel, "Gritty");
    EXPECT_EQ(party.sheets[2].CampaignLevel, "Adventure") << "the next file starts afresh";
    ASSERT_EQ(party.warnings.size(), 1U);
    EXPECT_NE(party.warnings[0].find("stops.chr"), std::string::npos) << party.warnings[0];
    EXPECT_NE(party.warnings[0].find("line 3"), std::string::npos) << party.warnings[0];
    ASSERT_EQ(party.failures.size(), 1U);
    EXPECT_NE(party.failures[0].find("missing.chr"), std::string::npos) << party.failures[0];
    EXPECT_FALSE(party.Complete());
    // The rules passed in keep their own name, so loading the files did not change them.
    EXPECT_EQ(started.rules.Record().Name, "Left alone");

    const std::string out = (scratch.Path() / "party.md").string();
    ASSERT_TRUE(WritePartyText(out, MakePartySheet(party.sheets)).ok);
    EXPECT_EQ(ReadBytes(out), PartyText(MakePartySheet(party.sheets)));
}

} // namespace
} // namespace vantorel
