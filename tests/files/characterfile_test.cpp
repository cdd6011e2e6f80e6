// The character file: composing and saving it, and loading it from disk.
// Reading its content line by line is in characterfile_read_test.cpp.

#include "files/characterfile.h"

#include "core/characterrules.h"

#include "characterfilefixture.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// ---------------------------------------------------------------- composing

TEST_F(CharacterFileTest, composeFreshCharacter_writesTwelveExactLines)
{
    const auto composition = CharacterFile::ComposeCharacterFile(m_rules);

    ASSERT_TRUE(composition.Complete());
    EXPECT_EQ(composition.bytes, CrLfLines({
                                     "<NAME></NAME>",
                                     "<SETTING>2</SETTING>",
                                     "<ATT_AGILITY>0</ATT_AGILITY>",
                                     "<ATT_APPEARANCE>0</ATT_APPEARANCE>",
                                     "<ATT_BUILD>0</ATT_BUILD>",
                                     "<ATT_CREATIVITY>0</ATT_CREATIVITY>",
                                     "<ATT_FITNESS>0</ATT_FITNESS>",
                                     "<ATT_INFLUENCE>0</ATT_INFLUENCE>",
                                     "<ATT_KNOWLEDGE>0</ATT_KNOWLEDGE>",
                                     "<ATT_PERCEPTION>0</ATT_PERCEPTION>",
                                     "<ATT_PSYCHE>0</ATT_PSYCHE>",
                                     "<ATT_WILLPOWER>0</ATT_WILLPOWER>",
                                 }));
}

TEST_F(CharacterFileTest, composeCharacterWithSkills_writesStoredValuesAndSkillsInSlotOrder)
{
    BuildSampleCharacter("Ann Bell");

    const auto composition = CharacterFile::ComposeCharacterFile(m_rules);

    ASSERT_TRUE(composition.Complete());
    EXPECT_EQ(composition.bytes, CrLfLines({
                                     "<NAME>Ann Bell</NAME>",
                                     "<SETTING>3</SETTING>",
                                     "<ATT_AGILITY>3</ATT_AGILITY>",
                                     "<ATT_APPEARANCE>0</ATT_APPEARANCE>",
                                     "<ATT_BUILD>-2</ATT_BUILD>",
                                     "<ATT_CREATIVITY>0</ATT_CREATIVITY>",
                                     "<ATT_FITNESS>0</ATT_FITNESS>",
                                     "<ATT_INFLUENCE>0</ATT_INFLUENCE>",
                                     "<ATT_KNOWLEDGE>1</ATT_KNOWLEDGE>",
                                     "<ATT_PERCEPTION>0</ATT_PERCEPTION>",
                                     "<ATT_PSYCHE>0</ATT_PSYCHE>",
                                     "<ATT_WILLPOWER>5</ATT_WILLPOWER>",
                                     "<SKILL_PILOT>4-1</SKILL_PILOT>",
                                     "<SKILL_PILOT STARSHIP>2</SKILL_PILOT STARSHIP>",
                                     "<SKILL_ASTRONOMY>3-2</SKILL_ASTRONOMY>",
                                     "<SKILL_COMPUTERS>0-3</SKILL_COMPUTERS>",
                                 }));
}

TEST_F(CharacterFileTest, composeWhileBoxShowsAnotherForm_writesTheBoxAsShown)
{
    m_rules.SetAttributeText(kAgility, "2.6"); // stored as 3, the box keeps the fraction
    m_rules.SetAttributeText(kBuild, "abc");   // no number: counts as 0
    m_rules.SetAttributeText(kKnowledge, "1");

    const auto bytes = CharacterFile::ComposeCharacterFile(m_rules).bytes;

    EXPECT_NE(bytes.find("<ATT_AGILITY>2.6</ATT_AGILITY>\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<ATT_BUILD>abc</ATT_BUILD>\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<ATT_KNOWLEDGE>1</ATT_KNOWLEDGE>\r\n"), std::string::npos) << bytes;
}

TEST_F(CharacterFileTest, composeLevelInSlotWithoutSkill_leavesItOut)
{
    m_rules.StoreLoadedSkill(kEmptyAgilityRow, 1, std::nullopt);

    const auto bytes = CharacterFile::ComposeCharacterFile(m_rules).bytes;

    EXPECT_EQ(bytes.find("SKILL_"), std::string::npos) << bytes;
}

TEST_F(CharacterFileTest, composeNameOutsideCodePage_reportsCharactersAndGivesNoBytes)
{
    m_rules.SetCharacterName("Жанна");

    const auto composition = CharacterFile::ComposeCharacterFile(m_rules);

    EXPECT_FALSE(composition.Complete());
    EXPECT_TRUE(composition.bytes.empty());
    EXPECT_EQ(composition.unencodable, (std::vector<std::string>{"Ж", "а", "н"}));
}

TEST_F(CharacterFileTest, composeNameInCodePage_writesWindows1252Byte)
{
    m_rules.SetCharacterName("Zoë");

    const auto bytes = CharacterFile::ComposeCharacterFile(m_rules).bytes;

    EXPECT_TRUE(bytes.starts_with("<NAME>Zo\xEB</NAME>\r\n")) << bytes;
}

TEST_F(CharacterFileTest, composeNameHoldingClosingTag_givesNoBytesInsteadOfShorterName)
{
    // A NAME element whose tag is written in small letters ends only at
    // "</name>", so the exact closing tag can end up inside the name.
    ASSERT_EQ(Load(CrLfLines({"<name>Bob</NAME>by</name>"})), std::nullopt);
    ASSERT_EQ(Record().Name, "Bob</NAME>by");

    const auto composition = CharacterFile::ComposeCharacterFile(m_rules);
    const auto outcome =
        CharacterFile::WriteCharacterFile((m_directory.Path() / "bob.chr").string(), m_rules);

    EXPECT_FALSE(composition.Complete());
    EXPECT_TRUE(composition.nameHoldsClosingTag);
    EXPECT_TRUE(composition.bytes.empty());
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.problem.ends_with("cannot hold \"</NAME>\" inside the name.")) << outcome.problem;
    EXPECT_TRUE(EntriesOf(m_directory.Path()).empty());

    for (const char* harmless : {"Bob</NAME", "Bob</name>by", "Bob<NAME>by", "</NAME >"}) {
        SCOPED_TRACE(harmless);
        m_rules.SetCharacterName(harmless);
        EXPECT_TRUE(CharacterFile::ComposeCharacterFile(m_rules).Complete());
    }
}

// ---------------------------------------------------------------- saving

TEST_F(CharacterFileTest, saveToNewFile_writesComposedBytesAndNoStrayFiles)
{
    BuildSampleCharacter("Ann");
    const fs::path target = m_directory.Path() / "ann.chr";

    const auto outcome = CharacterFile::WriteCharacterFile(target.string(), m_rules);

    EXPECT_TRUE(outcome.ok) << outcome.problem;
    EXPECT_TRUE(outcome.problem.empty());
    EXPECT_EQ(ReadBytes(target), CharacterFile::ComposeCharacterFile(m_rules).bytes);
    EXPECT_EQ(EntriesOf(m_directory.Path()), std::vector<std::string>{"ann.chr"});
}

TEST_F(CharacterFileTest, saveOverLongerFile_replacesWholeContent)
{
    const fs::path target = m_directory.Path() / "old.chr";
    WriteBytes(target, std::string(5000, 'x'));

    const auto outcome = CharacterFile::WriteCharacterFile(target.string(), m_rules);

    EXPECT_TRUE(outcome.ok) << outcome.problem;
    EXPECT_EQ(ReadBytes(target), CharacterFile::ComposeCharacterFile(m_rules).bytes);
}

TEST_F(CharacterFileTest, saveToNameWithNonAsciiCharacters_usesThatName)
{
    const fs::path target = m_directory.Path() / "Zoë Жанна.chr";

    const auto outcome = CharacterFile::WriteCharacterFile(target.string(), m_rules);

    EXPECT_TRUE(outcome.ok) << outcome.problem;
    EXPECT_TRUE(fs::is_regular_file(target));
}

struct SaveFailureCase {
    const char* label;
    // Prepares the directory and gives the file name to save to.
    std::function<fs::path(const fs::path& directory)> prepare;
    std::string characterName;
};

const std::string kOldContent = "<NAME>Old</NAME>\r\n";

// Saves to the prepared name and checks that nothing on disk changed.
void ExpectSaveRefused(const CharacterRules& rules, const fs::path& target)
{
    const bool hadFile = fs::is_regular_file(target);
    const bool hadDirectory = fs::is_directory(target);
    const bool hadParent = fs::is_directory(target.parent_path());
    const auto entriesBefore = EntriesOf(target.parent_path());

    const auto outcome = CharacterFile::WriteCharacterFile(target.string(), rules);

    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.problem.starts_with("Could not save \"" + target.string() + "\": "))
        << outcome.problem;
    EXPECT_EQ(fs::is_regular_file(target), hadFile);
    EXPECT_EQ(fs::is_directory(target), hadDirectory);
    EXPECT_EQ(fs::is_directory(target.parent_path()), hadParent);
    EXPECT_EQ(EntriesOf(target.parent_path()), entriesBefore) << "no temporary file may remain";
    if (hadFile) {
        EXPECT_EQ(ReadBytes(target), kOldContent);
    }
}

TEST_F(CharacterFileTest, saveFailure_reportsFileAndChangesNothingOnDisk)
{
    const std::vector<SaveFailureCase> cases = {
        {"directory does not exist", [](const fs::path& dir) { return dir / "missing" / "x.chr"; }, "Ann"},
        {"target is a directory",
         [](const fs::path& dir) {
             fs::create_directory(dir / "x.chr");
             return dir / "x.chr";
         },
         "Ann"},
        {"name outside the code page",
         [](const fs::path& dir) {
             WriteBytes(dir / "x.chr", kOldContent);
             return dir / "x.chr";
         },
         "Жанна"},
        {"name holding the closing tag",
         [](const fs::path& dir) {
             WriteBytes(dir / "x.chr", kOldContent);
             return dir / "x.chr";
         },
         "Bob</NAME>by"},
        {"empty file name", [](const fs::path&) { return fs::path(); }, "Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ScratchDirectory directory;
        const fs::path target = c.prepare(directory.Path());
        m_rules.SetCharacterName(c.characterName);

        ExpectSaveRefused(m_rules, target);
    }
}

TEST_F(CharacterFileTest, saveIntoReadOnlyDirectory_keepsOldFile)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "directory permissions do not bind the superuser";
    }
    const fs::path locked = m_directory.Path() / "locked";
    fs::create_directory(locked);
    WriteBytes(locked / "x.chr", kOldContent);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);

    ExpectSaveRefused(m_rules, locked / "x.chr");
}

TEST_F(CharacterFileTest, saveUnencodableName_problemNamesTheCharacters)
{
    m_rules.SetCharacterName("Жанна");

    const auto outcome = CharacterFile::WriteCharacterFile((m_directory.Path() / "x.chr").string(), m_rules);

    EXPECT_NE(outcome.problem.find("\"Ж\", \"а\", \"н\""), std::string::npos) << outcome.problem;
    EXPECT_TRUE(EntriesOf(m_directory.Path()).empty());
}

// A process file-size limit makes the disk refuse the write, even for the
// superuser, the way a full disk would.
class FileSizeLimit final {
  public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

TEST_F(CharacterFileTest, saveWhenWriteFails_keepsOldFileAndLeavesNoTemporaryFile)
{
    const fs::path target = m_directory.Path() / "x.chr";
    WriteBytes(target, kOldContent);
    BuildSampleCharacter("A name long enough to pass the limit");

    const FileSizeLimit limit(64);
    ExpectSaveRefused(m_rules, target);
}

// ---------------------------------------------------------------- loading from disk

TEST_F(CharacterFileTest, loadUnreadableFile_reportsAndLeavesCharacterUntouched)
{
    struct Case {
        const char* label;
        std::function<fs::path(const fs::path&)> prepare;
    };
    const std::vector<Case> cases = {
        {"missing file", [](const fs::path& dir) { return dir / "missing.chr"; }},
        {"directory",
         [](const fs::path& dir) {
             fs::create_directory(dir / "folder.chr");
             return dir / "folder.chr";
         }},
    };
    BuildSampleCharacter("Ann");
    const CharacterRecord before = Record();
    const ShownValues shownBefore = m_rules.Shown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path path = c.prepare(m_directory.Path());

        const auto outcome = CharacterFile::LoadCharacterFile(path.string(), m_rules);

        EXPECT_FALSE(outcome.ok);
        EXPECT_FALSE(outcome.stoppedAtLine);
        EXPECT_NE(outcome.problem.find("\"" + path.string() + "\""), std::string::npos) << outcome.problem;
        EXPECT_EQ(Record().Name, before.Name);
        EXPECT_EQ(Record().AttributeValue, before.AttributeValue);
        EXPECT_EQ(Record().AttributePointsLeft, before.AttributePointsLeft);
        EXPECT_EQ(Record().SkillLevel, before.SkillLevel);
        EXPECT_EQ(Record().SpecializationCount, before.SpecializationCount);
        EXPECT_EQ(m_rules.Shown().Att, shownBefore.Att);
    }
}

TEST_F(CharacterFileTest, loadFileWithoutReadPermission_leavesCharacterUntouched)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not bind the superuser";
    }
    const fs::path path = m_directory.Path() / "secret.chr";
    WriteBytes(path, CrLfLines({"<NAME>Bob</NAME>"}));
    fs::permissions(path, fs::perms::none);
    m_rules.SetCharacterName("Ann");

    const auto outcome = CharacterFile::LoadCharacterFile(path.string(), m_rules);

    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.problem.starts_with("Could not load \"" + path.string() + "\": ")) << outcome.problem;
    EXPECT_EQ(Record().Name, "Ann");
}

TEST_F(CharacterFileTest, saveThenLoad_restoresCharacterOverAnotherOne)
{
    BuildSampleCharacter("Zoë");
    const CharacterRecord saved = Record();
    const fs::path path = m_directory.Path() / "zoe.chr";
    ASSERT_TRUE(CharacterFile::WriteCharacterFile(path.string(), m_rules).ok);
    EXPECT_NE(ReadBytes(path).find("<NAME>Zo\xEB</NAME>"), std::string::npos);

    m_rules.SelectCampaignSetting(Campaign::Gritty);
    m_rules.ResetCharacter();
    m_rules.SetCharacterName("Someone else");
    m_rules.SetAttributeText(kAppearance, "4");
    m_rules.StoreLoadedSkill(kZen, 1, 1);

    const auto outcome = CharacterFile::LoadCharacterFile(path.string(), m_rules);

    EXPECT_TRUE(outcome.ok) << outcome.problem;
    EXPECT_FALSE(outcome.stoppedAtLine);
    EXPECT_TRUE(outcome.problem.empty());
    EXPECT_EQ(Record().Name, "Zoë");
    EXPECT_EQ(Record().CampaignSetting, Campaign::Cinematic);
    EXPECT_EQ(Record().AttributePool, 50);
    EXPECT_EQ(Record().AttributeValue, saved.AttributeValue);
    EXPECT_EQ(Record().AttributePointsLeft, saved.AttributePointsLeft);
    EXPECT_EQ(Level(kPilot), 4);
    EXPECT_EQ(Count(kPilot), 1);
    EXPECT_EQ(Level(kPilotStarship), 2);
    EXPECT_EQ(Count(kPilotStarship), 0);
    EXPECT_EQ(Level(kAstronomy), 3);
    EXPECT_EQ(Count(kAstronomy), 2);
    EXPECT_EQ(Count(kComputers), 3) << "specializations of a skill at level 0 come back";
    EXPECT_EQ(Level(kZen), 0);
    EXPECT_EQ(Count(kZen), 0);
    // Pilot 16 + 5, Pilot Starship 4, complex Astronomy 2 * 9 + 10, Computers 15.
    EXPECT_EQ(Record().SkillPointsLeft, 60 - 21 - 4 - 28 - 15);
    EXPECT_EQ(m_rules.Shown().Att[kAgility], "3");
}

TEST_F(CharacterFileTest, loadFileWithSeveralFaults_warnsOfEachOnALineOfItsOwn)
{
    const fs::path path = m_directory.Path() / "odd.chr";
    WriteBytes(path,
               "<NAME>" + std::string(40'000, 'n') + "</NAME><SETTING>1</SETTING>\r\n\r\n<ATT_BUILD>2\r\n");

    const auto outcome = CharacterFile::LoadCharacterFile(path.string(), m_rules);

    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.stoppedAtLine, 2);
    EXPECT_EQ(outcome.textAfterElementLine, 1);
    EXPECT_TRUE(outcome.nameCut);
    const std::string file = "\"" + path.string() + "\"";
    const std::string stopped =
        "Loading " + file +
        " stopped at line 2, which could not be read; the lines from there on were not loaded.";
    const std::string textAfter =
        "Line 1 of " + file +
        " holds text after its element, which was not loaded: a line holds one element.";
    const std::string nameCut =
        "The name in " + file +
        " is longer than the name box holds; only its first 32767 characters were loaded.";
    EXPECT_EQ(outcome.problem, stopped + "\n" + textAfter + "\n" + nameCut);
    EXPECT_EQ(Record().Name, std::string(kNameLength, 'n'));
}

TEST_F(CharacterFileTest, saveThroughALink_replacesTheFileItNamesAndKeepsTheLink)
{
    const fs::path real = m_directory.Path() / "real.chr";
    const fs::path link = m_directory.Path() / "link.chr";
    WriteBytes(real, kOldContent);
    fs::create_symlink("real.chr", link);
    BuildSampleCharacter("Ann");

    const auto outcome = CharacterFile::WriteCharacterFile(link.string(), m_rules);

    EXPECT_TRUE(outcome.ok) << outcome.problem;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), CharacterFile::ComposeCharacterFile(m_rules).bytes);
    EXPECT_EQ(EntriesOf(m_directory.Path()), (std::vector<std::string>{"link.chr", "real.chr"}));
}

TEST_F(CharacterFileTest, loadFileWithStopLine_reportsLineInProblem)
{
    const fs::path path = m_directory.Path() / "broken.chr";
    WriteBytes(path, CrLfLines({"<NAME>Ann</NAME>", "", "<ATT_BUILD>2</ATT_BUILD>"}));

    const auto outcome = CharacterFile::LoadCharacterFile(path.string(), m_rules);

    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.stoppedAtLine, 2);
    EXPECT_NE(outcome.problem.find("line 2"), std::string::npos) << outcome.problem;
    EXPECT_EQ(Record().Name, "Ann");
    EXPECT_EQ(Attribute(kBuild), 0);
}

} // namespace
} // namespace vantorel
