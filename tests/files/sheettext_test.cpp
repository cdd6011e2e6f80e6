// The plain-text sheet: the rich character's text against a kept copy, names
// that would break Markdown, names of any length and script, and writing the
// file whole or not at all, never in place of something that is no file.

#include "files/sheettext.h"

#include "core/characterrules.h"

#include "samplecharacter.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using testing::EntriesOf;
using testing::QuietSampleScreen;
using testing::ReadBytes;
using testing::ScratchDirectory;
using testing::WriteBytes;

struct Sample {
    QuietSampleScreen screen;
    CharacterRules rules{screen};
    Sample() { testing::StartOnSampleCatalogue(rules); }
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Cell borders in a table line: the bars Markdown does not see as escaped.
int Borders(const std::string& line)
{
    int borders = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == '|') {
            ++borders;
        }
    }
    return borders;
}

std::string PathText(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

TEST(SheetTextTest, richCharacter_matchesTheKeptSheet)
{
    Sample sample;
    testing::MakeSampleCharacter(sample.rules, sample.screen);

    const std::string text = SheetText(MakeCharacterSheet(sample.rules));

    const std::string kept = ReadBytes(ZADUZIR_SAMPLE_SHEET_TEXT);
    ASSERT_FALSE(kept.empty()) << "missing " << ZADUZIR_SAMPLE_SHEET_TEXT;
    EXPECT_EQ(text, kept) << "the text sheet of the sample character changed; if on purpose, update "
                          << ZADUZIR_SAMPLE_SHEET_TEXT << " with:\n"
                          << text;
}

TEST(SheetTextTest, nothingBought_saysSoAndHasNoProblems)
{
    Sample fresh;
    const std::string text = SheetText(MakeCharacterSheet(fresh.rules));

    EXPECT_TRUE(
        text.starts_with("# Unnamed character\n\n- Campaign level: Adventure\n- New Player Limits: on\n\n"))
        << text;
    EXPECT_NE(text.find("## Skills\n\nNo skills.\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("## Problems"), std::string::npos) << text;
}

// A name or a skill carrying Markdown's own characters reads back as typed,
// and every line of a table keeps as many cells as its heading.
TEST(SheetTextTest, markupInNames_isEscapedAndKeepsTablesWhole)
{
    QuietSampleScreen screen;
    CharacterRules rules{screen};
    rules.StartUp("/opt/vantorel", [](const std::string&, SkillCatalogue& catalogue) {
        catalogue.SkillName[0][0] = "Pipe|Work";
        catalogue.SkillName[0][1] = "*Star* _Under_ `Tick` <b>";
        catalogue.SkillName[0][2] = "Back\\slash # [link](x)";
    });
    rules.SetCharacterName("Ana | *Bold* # 1");
    for (int row = 0; row < 3; ++row) {
        rules.RaiseSkillLevel(row);
    }

    const std::string text = SheetText(MakeCharacterSheet(rules));

    EXPECT_TRUE(text.starts_with("# Ana \\| \\*Bold\\* \\# 1\n")) << text;
    EXPECT_NE(text.find("| Pipe\\|Work | 1 |"), std::string::npos) << text;
    EXPECT_NE(text.find("| \\*Star\\* \\_Under\\_ \\`Tick\\` \\<b\\> | 1 |"), std::string::npos) << text;
    EXPECT_NE(text.find("| Back\\\\slash \\# \\[link\\](x) | 1 |"), std::string::npos) << text;
    int header = 0;
    for (const std::string& line : Lines(text)) {
        if (!line.starts_with("|")) {
            header = 0;
            continue;
        }
        if (header == 0) {
            header = Borders(line);
        }
        EXPECT_EQ(Borders(line), header) << line;
    }
}

// Who the character is: the concept under the name, the specializations'
// names beside their skill, and the long texts after the skills, each line
// as typed (a line that Markdown would read as a list or a heading escaped).
struct WritingCase {
    const char* label;
    std::string notes;
    std::string expected; // the "## Notes" part, up to the next part
};

class SheetTextWritingTest : public ::testing::TestWithParam<WritingCase> {};

TEST_P(SheetTextWritingTest, notesReadAsTyped)
{
    Sample sample;
    CharacterSheet sheet = MakeCharacterSheet(sample.rules);
    sheet.Notes = GetParam().notes;
    const std::string text = SheetText(sheet);
    const std::size_t notes = text.find("## Notes\n\n");
    ASSERT_NE(notes, std::string::npos) << text;
    const std::size_t end = text.find("---\n", notes);
    EXPECT_EQ(text.substr(notes, end - notes), "## Notes\n\n" + GetParam().expected) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Notes, SheetTextWritingTest,
    ::testing::Values(WritingCase{"oneLine", "Owes 3 gold.", "Owes 3 gold.\n\n"},
                      WritingCase{"linesKeptApart", "one\ntwo\nthree", "one\\\ntwo\\\nthree\n\n"},
                      WritingCase{"paragraphs", "one\n\ntwo\n", "one\n\ntwo\n\n"},
                      WritingCase{"listsAndHeadingsStayText", "- not a list\n1. nor this\n# nor a heading",
                                  "\\- not a list\\\n\\1. nor this\\\n\\# nor a heading\n\n"},
                      WritingCase{"markupEscaped", "<b>*bold*</b> | pipe",
                                  "\\<b\\>\\*bold\\*\\</b\\> \\| pipe\n\n"}),
    [](const ::testing::TestParamInfo<WritingCase>& param) { return std::string(param.param.label); });

TEST(SheetTextTest, wholeCharacter_conceptUnderTheNameAndNamedSpecializations)
{
    Sample sample;
    CharacterSheet sheet = MakeCharacterSheet(sample.rules);
    sheet.Title = "Iskra";
    sheet.Concept = "Exiled *duellist*";
    sheet.Background = "Marshes.";
    sheet.Description = "Tall.";
    sheet.Categories = {
        SheetCategory{"Agility", {SheetSkill{"Fencing", 2, false, 3, 25, {"Rapier", "", "Sabre & Foil"}}}}};
    const std::string text = SheetText(sheet);

    EXPECT_TRUE(text.starts_with("# Iskra\n\n*Exiled \\*duellist\\**\n\n- Campaign level:")) << text;
    EXPECT_NE(text.find("| Fencing (Rapier, Sabre & Foil) | 2 |"), std::string::npos) << text;
    const std::size_t skills = text.find("## Skills");
    const std::size_t background = text.find("## Background\n\nMarshes.\n\n## Description\n\nTall.\n\n");
    EXPECT_NE(background, std::string::npos) << text;
    EXPECT_GT(background, skills);
}

TEST(SheetTextTest, longAndNonLatinNames_areKeptWholeOnTheTitleLine)
{
    for (const std::string& name : {std::string(10'000, 'n'), std::string("Ἀλέξανδρος 李小龍 Дарья عائشة")}) {
        Sample sample;
        sample.rules.SetCharacterName(name);
        const std::vector<std::string> lines = Lines(SheetText(MakeCharacterSheet(sample.rules)));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "# " + name);
    }
}

// ------------------------------------------------------------------ writing

class SheetTextFileTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_scratch.Path().empty());
        testing::MakeSampleCharacter(m_sample.rules, m_sample.screen);
        m_sheet = MakeCharacterSheet(m_sample.rules);
    }

    // Writes to `target`, expects a refusal that names it and says `reason`,
    // and that nothing changed in the folder.
    void ExpectRefused(const fs::path& target, const std::string& reason)
    {
        const fs::path folder = target.parent_path();
        const auto before = EntriesOf(folder);
        const ExportOutcome outcome = WriteSheetText(PathText(target), m_sheet);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.problem, "Could not write \"" + PathText(target) + "\": " + reason);
        EXPECT_EQ(EntriesOf(folder), before) << "nothing may be left behind";
    }

    ScratchDirectory m_scratch;
    Sample m_sample;
    CharacterSheet m_sheet;
};

TEST_F(SheetTextFileTest, writesTheSheetAndReplacesAnOlderOne)
{
    const fs::path target = m_scratch.Path() / "Iskra Velmorn – sheet.md";
    WriteBytes(target, "an older sheet that was much longer than the new one will be, by far");

    const ExportOutcome outcome = WriteSheetText(PathText(target), m_sheet);

    EXPECT_TRUE(outcome.ok) << outcome.problem;
    EXPECT_EQ(ReadBytes(target), SheetText(m_sheet));
    EXPECT_EQ(EntriesOf(m_scratch.Path()), std::vector<std::string>{"Iskra Velmorn – sheet.md"});
}

TEST_F(SheetTextFileTest, refusesAFolderAndAMissingFolder)
{
    fs::create_directory(m_scratch.Path() / "sheet.md");
    ExpectRefused(m_scratch.Path() / "sheet.md", "it is a folder.");
    ExpectRefused(m_scratch.Path() / "gone" / "sheet.md",
                  "the folder \"" + PathText(m_scratch.Path() / "gone") + "\" does not exist.");
    EXPECT_FALSE(WriteSheetText("", m_sheet).ok);
}

// A named pipe or a device in the sheet's place is refused and left where it
// is: replaced by a regular file, it would no longer be what other programs
// (or, for root, the system) rely on.
TEST_F(SheetTextFileTest, refusesANamedPipeAndADevice_leavingThemInPlace)
{
    const fs::path pipe = m_scratch.Path() / "pipe.md";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ExpectRefused(pipe, "it is a named pipe, not a file, so it is not replaced.");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));

    const fs::path device = m_scratch.Path() / "null.md";
    fs::create_symlink("/dev/null", device);
    ExpectRefused(device, "it is a device, not a file, so it is not replaced.");
    EXPECT_TRUE(fs::is_symlink(device));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SheetTextFileTest, refusesReadOnlyFileAndFolder_keepingTheOldFile)
{
    if (geteuid() == 0) {
        GTEST_SKIP()
            << "root writes whatever the permissions say; the export command's tests run the program "
               "as an unprivileged user for this";
    }
    const fs::path locked = m_scratch.Path() / "locked";
    fs::create_directory(locked);
    WriteBytes(locked / "old.md", "old");
    fs::permissions(locked / "old.md", fs::perms::owner_read);
    ExpectRefused(locked / "old.md", "the file is read-only.");

    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    ExpectRefused(locked / "new.md", "the folder \"" + PathText(locked) + "\" is read-only.");
    EXPECT_EQ(ReadBytes(locked / "old.md"), "old");
}

} // namespace
} // namespace vantorel
