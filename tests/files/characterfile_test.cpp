/*
 * Exercises CharacterFile against a real CharacterRules: composing a character into file bytes,
 * writing them to disk, loading them back, and reading content line by line. The fixture starts
 * the rules in a scratch directory with a small skill catalogue, and RecordingScreen receives the
 * rules' screen feedback, counting beeps and keeping warnings. Load does what the Load command
 * does with bytes in hand: it resets the character and then calls ReadCharacterFile, so every read
 * starts from a fresh character. The save cases check that a refused or failed write changes
 * nothing on disk and leaves no extra directory entry, while a good one replaces the target's
 * whole content.
 */
#include "files/characterfile.h"

#include "core/characterrules.h"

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
using testing::EntriesOf;
using testing::ReadBytes;
using testing::ScratchDirectory;
using testing::WriteBytes;

// Indices into the attribute arrays, in the order the file writes them, Agility at 0 and Willpower
// at 9.
constexpr int kAgility = 0;
constexpr int kAppearance = 1;
constexpr int kBuild = 2;
constexpr int kKnowledge = 6;
constexpr int kWillpower = 9;

// Slots of the test catalogue.
constexpr SkillSlot kAcrobatics{0, 0};
// A slot is category then row; Pilot and Pilot Starship share category 0, so one key can match
// both.
constexpr SkillSlot kPilot{0, 1};
constexpr SkillSlot kPilotStarship{0, 2};
// Row 3 of category 0 is given no name in the catalogue.
constexpr SkillSlot kEmptyAgilityRow{0, 3};
constexpr SkillSlot kDisguise{1, 0};
constexpr SkillSlot kAstronomy{6, 0};
constexpr SkillSlot kComputers{6, 1};
constexpr SkillSlot kZen{8, 0};
// Row 26 is named Yoga in the catalogue, but the grid never shows it, so no SKILL_ key reaches it.
constexpr SkillSlot kHiddenYoga{8, 26}; // a row the grid never shows

// Every slot that is both named and shown; an empty SKILL_ key is expected to set exactly these.
const std::vector<SkillSlot> kNamedShownSlots = {kAcrobatics, kPilot, kPilotStarship, kDisguise, kAstronomy,
                                                 kComputers,  kZen};

// Receives the rules' screen feedback and records it instead of displaying anything.
class RecordingScreen final : public ScreenFeedback {
  public:
    // Only the number of beeps is kept; the text given with each is ignored.
    void Beep(const std::string&) override { ++m_beeps; }
    void ShowWarning(const std::string& text, const std::string&) override { m_warnings.push_back(text); }
    // Hands back the count it was given, as if the dialog were accepted unchanged.
    int16_t RunSpecializationDialog(const std::string&, int16_t count) override { return count; }
    void BringAttributesTabToFront() override {}

    int Beeps() const { return m_beeps; }

  private:
    int m_beeps = 0;
    std::vector<std::string> m_warnings;
};

// Joins lines with CR LF after each, as the writer ends them.
std::string CrLfLines(std::initializer_list<std::string_view> lines)
{
    // Each line gets its own CR LF, the last one included; an empty list gives an empty string and
    // a single empty line gives just "\r\n".
    std::string text;
    for (const auto line : lines) {
        text.append(line).append("\r\n");
    }
    return text;
}

class CharacterFileTest : public ::testing::Test {
  protected:
    CharacterFileTest()
    {
        // StartUp calls the lambda to fill the catalogue, so only the slots named here have names
        // that keys can match.
        m_rules.StartUp(m_directory.Path().string(), [](const std::string&, SkillCatalogue& catalogue) {
            const auto name = [&catalogue](SkillSlot slot, const char* text) {
                catalogue.SkillName[slot.category][slot.row] = text;
            };
            name(kAcrobatics, "Acrobatics");
            name(kPilot, "Pilot");
            name(kPilotStarship, "Pilot Starship");
            name(kDisguise, "Disguise");
            name(kAstronomy, "Astronomy");
            // Astronomy is the only skill marked complex, which changes its cost in the
            // save-and-load case.
            catalogue.SkillComplex[kAstronomy.category][kAstronomy.row] = true;
            name(kComputers, "Computers");
            name(kZen, "Zen");
            name(kHiddenYoga, "Yoga");
        });
    }

    // These accessors read the live record, so each call sees the state after the latest load.
    const CharacterRecord& Record() const { return m_rules.Record(); }
    int16_t Level(SkillSlot slot) const { return Record().SkillLevel[slot.category][slot.row]; }
    int16_t Count(SkillSlot slot) const { return Record().SpecializationCount[slot.category][slot.row]; }
    int16_t Attribute(int i) const { return Record().AttributeValue[i]; }

    // What the Load command does once the file's bytes are in hand.
    std::optional<int> Load(std::string_view bytes)
    {
        // Resetting first means nothing from an earlier read or setup survives into this one.
        m_rules.ResetCharacter();
        m_rules.ClearSuppressChange();
        // The result is the line the read stopped at, or nullopt when it reached the end.
        return CharacterFile::ReadCharacterFile(bytes, m_rules);
    }

    // A character with a name, a campaign level, attributes away from 0 and
    // skills with and without specializations.
    void BuildSampleCharacter(const std::string& name)
    {
        // Name, Cinematic setting, four attributes and four skills give every part of the file a
        // value that differs from a fresh character.
        m_rules.SetCharacterName(name);
        m_rules.SelectCampaignSetting(Campaign::Cinematic);
        m_rules.SetAttributeText(kAgility, "3");
        m_rules.SetAttributeText(kBuild, "-2");
        m_rules.SetAttributeText(kKnowledge, "1");
        m_rules.SetAttributeText(kWillpower, "5");
        // StoreLoadedSkill sets level and count directly, the way the reader stores them, without
        // any dialog.
        m_rules.StoreLoadedSkill(kPilot, 4, 1);
        m_rules.StoreLoadedSkill(kPilotStarship, 2, 0);
        m_rules.StoreLoadedSkill(kAstronomy, 3, 2);
        m_rules.StoreLoadedSkill(kComputers, 0, 3); // specializations without a level are kept too
        // FinishLoading runs the end-of-load steps, so points left and shown values match the
        // stored skills before any compose.
        m_rules.FinishLoading();
    }

    // Members are built in declaration order: m_rules takes m_screen by reference in its
    // initializer, and the constructor body uses m_directory, so both must come before m_rules.
    ScratchDirectory m_directory;
    RecordingScreen m_screen;
    CharacterRules m_rules{m_screen};
};

// ---------------------------------------------------------------- composing

TEST_F(CharacterFileTest, composeFreshCharacter_writesTwelveExactLines)
{
    // A fresh character gives an empty name, setting 2 and ten attribute lines, and no skill lines
    // because every level and count is 0.
    const auto composition = CharacterFile::ComposeCharacterFile(m_rules);

    ASSERT_TRUE(composition.Complete());
    // The order is fixed: NAME, SETTING, then the attributes from Agility to Willpower.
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
    // Skill lines follow the attributes in slot order with the name in capitals; "-count" is added
    // only when the count is not 0, so Pilot Starship is written "2" while Computers at level 0 is
    // written "0-3".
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

    // Attribute lines copy the box text, so "2.6" and "abc" are written as typed rather than as
    // the stored 3 and 0.
    EXPECT_NE(bytes.find("<ATT_AGILITY>2.6</ATT_AGILITY>\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<ATT_BUILD>abc</ATT_BUILD>\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<ATT_KNOWLEDGE>1</ATT_KNOWLEDGE>\r\n"), std::string::npos) << bytes;
}

TEST_F(CharacterFileTest, composeLevelInSlotWithoutSkill_leavesItOut)
{
    // A level in a slot that the catalogue leaves unnamed, with no specialization count given.
    m_rules.StoreLoadedSkill(kEmptyAgilityRow, 1, std::nullopt);

    const auto bytes = CharacterFile::ComposeCharacterFile(m_rules).bytes;

    // No SKILL_ line appears at all, since a skill line needs a name to write.
    EXPECT_EQ(bytes.find("SKILL_"), std::string::npos) << bytes;
}

TEST_F(CharacterFileTest, composeNameOutsideCodePage_reportsCharactersAndGivesNoBytes)
{
    m_rules.SetCharacterName("Жанна");

    const auto composition = CharacterFile::ComposeCharacterFile(m_rules);

    // Composing fails as a whole rather than writing a partial name.
    EXPECT_FALSE(composition.Complete());
    EXPECT_TRUE(composition.bytes.empty());
    // Each character that Windows-1252 cannot hold is listed once, in order of first appearance:
    // "Жанна" gives Ж, а and н, the final а not repeated.
    EXPECT_EQ(composition.unencodable, (std::vector<std::string>{"Ж", "а", "н"}));
}

TEST_F(CharacterFileTest, composeNameInCodePage_writesWindows1252Byte)
{
    m_rules.SetCharacterName("Zoë");

    const auto bytes = CharacterFile::ComposeCharacterFile(m_rules).bytes;

    // "ë" is written as the single byte 0xEB.
    EXPECT_TRUE(bytes.starts_with("<NAME>Zo\xEB</NAME>\r\n")) << bytes;
}

TEST_F(CharacterFileTest, composeNameHoldingClosingTag_givesNoBytesInsteadOfShorterName)
{
    // A NAME element whose tag is written in small letters ends only at
    // "</name>", so the exact closing tag can end up inside the name.
    ASSERT_EQ(Load(CrLfLines({"<name>Bob</NAME>by</name>"})), std::nullopt);
    // The name is read up to the first "</name>", so it holds the exact closing tag.
    ASSERT_EQ(Record().Name, "Bob</NAME>by");

    const auto composition = CharacterFile::ComposeCharacterFile(m_rules);
    // WriteCharacterFile composes as well and refuses before creating anything in the directory.
    const auto outcome =
        CharacterFile::WriteCharacterFile((m_directory.Path() / "bob.chr").string(), m_rules);

    EXPECT_FALSE(composition.Complete());
    EXPECT_TRUE(composition.nameHoldsClosingTag);
    EXPECT_TRUE(composition.bytes.empty());
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.problem.ends_with("cannot hold \"</NAME>\" inside the name.")) << outcome.problem;
    EXPECT_TRUE(EntriesOf(m_directory.Path()).empty());

    // None of these holds the exact "</NAME>": one lacks the '>', one is in small letters, one is
    // an opening tag and one has a blank before the '>', so each composes.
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
    // The file holds exactly what ComposeCharacterFile gives, and the directory holds nothing but
    // the target, so no temporary file is left behind.
    EXPECT_EQ(ReadBytes(target), CharacterFile::ComposeCharacterFile(m_rules).bytes);
    EXPECT_EQ(EntriesOf(m_directory.Path()), std::vector<std::string>{"ann.chr"});
}

TEST_F(CharacterFileTest, saveOverLongerFile_replacesWholeContent)
{
    const fs::path target = m_directory.Path() / "old.chr";
    // The old file is longer than any composed content, so a leftover tail would show in the
    // comparison.
    WriteBytes(target, std::string(5000, 'x'));

    const auto outcome = CharacterFile::WriteCharacterFile(target.string(), m_rules);

    EXPECT_TRUE(outcome.ok) << outcome.problem;
    EXPECT_EQ(ReadBytes(target), CharacterFile::ComposeCharacterFile(m_rules).bytes);
}

TEST_F(CharacterFileTest, saveToNameWithNonAsciiCharacters_usesThatName)
{
    // The file name holds characters outside ASCII from two scripts; the save must create exactly
    // that name.
    const fs::path target = m_directory.Path() / "Zoë Жанна.chr";

    const auto outcome = CharacterFile::WriteCharacterFile(target.string(), m_rules);

    EXPECT_TRUE(outcome.ok) << outcome.problem;
    EXPECT_TRUE(fs::is_regular_file(target));
}

struct SaveFailureCase {
    const char* label;
    // Prepares the directory and gives the file name to save to.
    std::function<fs::path(const fs::path& directory)> prepare;
    // The name set before saving, used by two cases to make composing fail.
    std::string characterName;
};

// The content every refused save must leave in place when the target already exists.
const std::string kOldContent = "<NAME>Old</NAME>\r\n";

// Saves to the prepared name and checks that nothing on disk changed.
void ExpectSaveRefused(const CharacterRules& rules, const fs::path& target)
{
    // The disk state before the save, so each check after it compares with what was there.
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
    // Comparing the parent's entries catches a temporary or partial file left next to the target.
    EXPECT_EQ(EntriesOf(target.parent_path()), entriesBefore) << "no temporary file may remain";
    if (hadFile) {
        EXPECT_EQ(ReadBytes(target), kOldContent);
    }
}

TEST_F(CharacterFileTest, saveFailure_reportsFileAndChangesNothingOnDisk)
{
    // Cases: a missing directory, a target that is a directory, composing refused for two reasons
    // while an old file exists, and an empty path.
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
        // A new scratch directory per case keeps one case's files out of another's entry
        // comparison.
        const ScratchDirectory directory;
        const fs::path target = c.prepare(directory.Path());
        m_rules.SetCharacterName(c.characterName);

        ExpectSaveRefused(m_rules, target);
    }
}

TEST_F(CharacterFileTest, saveIntoReadOnlyDirectory_keepsOldFile)
{
    // The superuser ignores directory permissions, so the save would succeed and the expectations
    // would fail.
    if (geteuid() == 0) {
        GTEST_SKIP() << "directory permissions do not bind the superuser";
    }
    const fs::path locked = m_directory.Path() / "locked";
    fs::create_directory(locked);
    WriteBytes(locked / "x.chr", kOldContent);
    // Owner read and search only: the old file can still be read, but no entry in the directory
    // can be added or removed.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);

    ExpectSaveRefused(m_rules, locked / "x.chr");
}

TEST_F(CharacterFileTest, saveUnencodableName_problemNamesTheCharacters)
{
    m_rules.SetCharacterName("Жанна");

    const auto outcome = CharacterFile::WriteCharacterFile((m_directory.Path() / "x.chr").string(), m_rules);

    // The problem quotes each unencodable character, separated by a comma and a blank.
    EXPECT_NE(outcome.problem.find("\"Ж\", \"а\", \"н\""), std::string::npos) << outcome.problem;
    EXPECT_TRUE(EntriesOf(m_directory.Path()).empty());
}

// A process file-size limit makes the disk refuse the write, even for the
// superuser, the way a full disk would.
class FileSizeLimit final {
  public:
    // Lowers the process's soft file-size limit until the object is destroyed.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The current limits are saved so the destructor can put them back.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process;
        // ignoring it makes the write fail with EFBIG instead.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        // Only the soft limit changes; the hard limit stays as it was, so the saved soft limit can
        // be restored.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so no write can raise the signal once it is no
        // longer ignored.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    // A copy would restore the limit and handler a second time.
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
    // A long name makes the composed content well over the 64-byte limit, so the write cannot
    // complete.
    BuildSampleCharacter("A name long enough to pass the limit");

    // The limit covers only the save inside ExpectSaveRefused and is lifted at the end of the
    // scope.
    const FileSizeLimit limit(64);
    ExpectSaveRefused(m_rules, target);
}

// ---------------------------------------------------------------- loading from disk

TEST_F(CharacterFileTest, loadUnreadableFile_reportsAndLeavesCharacterUntouched)
{
    // Each case gives a path that cannot be opened as a file.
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
    // Copies of the record and shown values before loading, to prove the failed load touched
    // neither.
    const CharacterRecord before = Record();
    const ShownValues shownBefore = m_rules.Shown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path path = c.prepare(m_directory.Path());

        const auto outcome = CharacterFile::LoadCharacterFile(path.string(), m_rules);

        EXPECT_FALSE(outcome.ok);
        // No stop line is reported, because reading never began.
        EXPECT_FALSE(outcome.stoppedAtLine);
        // The problem names the path in quotes.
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
    // With no permission bits the file cannot be opened for reading.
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

    // Another setting, name, attribute and a Zen skill before loading; the load must replace or
    // clear each of them.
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
    // The setting comes from the file, which brings Cinematic's attribute pool of 50.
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
    // Zen is gone because loading resets the character before it reads.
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

    // A stop or a warning does not make the load fail; ok stays true.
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
    // The warnings come in a fixed order, stop first, then text after an element, then the cut
    // name, each on its own line.
    EXPECT_EQ(outcome.problem, stopped + "\n" + textAfter + "\n" + nameCut);
    // The name is cut to kNameLength characters, the 32767 the message states.
    EXPECT_EQ(Record().Name, std::string(kNameLength, 'n'));
}

TEST_F(CharacterFileTest, saveThroughALink_replacesTheFileItNamesAndKeepsTheLink)
{
    const fs::path real = m_directory.Path() / "real.chr";
    const fs::path link = m_directory.Path() / "link.chr";
    WriteBytes(real, kOldContent);
    // The link target is relative, resolved from the link's own directory.
    fs::create_symlink("real.chr", link);
    BuildSampleCharacter("Ann");

    const auto outcome = CharacterFile::WriteCharacterFile(link.string(), m_rules);

    EXPECT_TRUE(outcome.ok) << outcome.problem;
    // The link is still a link, so the save replaced the file it names and not the link itself.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), CharacterFile::ComposeCharacterFile(m_rules).bytes);
    // No temporary file remains beside either entry.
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

// ---------------------------------------------------------------- reading: tags

TEST_F(CharacterFileTest, readNameTag_comparedInUpperCase)
{
    // Lines paired with the name each should give: any capitals in the tag, text around the
    // element ignored, only the first NAME on a line read, '<' kept inside the value, and byte
    // 0xEB read as "ë".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<NAME>Ann</NAME>", "Ann"},
        {"<name>Ann</name>", "Ann"},
        {"<Name>Ann</Name>", "Ann"},
        {"<NAME></NAME>", ""},
        {"junk before <NAME>Ann</NAME> and after", "Ann"},
        {"<NAME>Ann</NAME><NAME>Bob</NAME>", "Ann"},
        {"<NAME>A<b>c</NAME>", "A<b>c"},
        {"<NAME>Zo\xEB</NAME>", "Zoë"},
    };
    for (const auto& [line, name] : cases) {
        SCOPED_TRACE(line);
        // Load resets the character first, so an empty result really comes from an empty element.
        EXPECT_EQ(std::nullopt, Load(CrLfLines({line})));
        EXPECT_EQ(Record().Name, name);
    }
}

TEST_F(CharacterFileTest, readAttributeTag_prefixExactKeyBySubstring)
{
    using Values = std::array<int16_t, kAttributeCount>;
    struct Case {
        const char* line;
        Values values;
    };
    // In attribute order, Agility first: "E" reaches all but Agility and Build, an empty key
    // reaches all ten, "(WIL)" only Willpower, "BUILDING" none; small-letter prefixes are not
    // attribute tags; "2.5" gives 2 and "abc" gives 0 without a stop.
    const std::vector<Case> cases = {
        {"<ATT_BUILD>2</ATT_BUILD>", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"<ATT_build>2</ATT_build>", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"<att_BUILD>2</att_BUILD>", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"<Att_BUILD>2</Att_BUILD>", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"<ATT_E>1</ATT_E>", {0, 1, 0, 1, 1, 1, 1, 1, 1, 1}},
        {"<ATT_>1</ATT_>", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"<ATT_(WIL)>-3</ATT_(WIL)>", {0, 0, 0, 0, 0, 0, 0, 0, 0, -3}},
        {"<ATT_BUILDING>2</ATT_BUILDING>", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"<ATT_AGILITY>2.5</ATT_AGILITY>", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"<ATT_AGILITY>abc</ATT_AGILITY>", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(std::nullopt, Load(CrLfLines({c.line})));
        Values values{};
        // The first kAttributeCount values make a fixed array for a single comparison.
        std::copy_n(Record().AttributeValue.begin(), kAttributeCount, values.begin());
        EXPECT_EQ(values, c.values);
    }
}

// Loaded values are charged the same way as typed ones: 15 for Agility 3 and 2 back for Build -2.
TEST_F(CharacterFileTest, readAttributeValue_chargedAsIfTyped)
{
    EXPECT_EQ(std::nullopt, Load(CrLfLines({"<ATT_AGILITY>3</ATT_AGILITY>", "<ATT_BUILD>-2</ATT_BUILD>"})));

    EXPECT_EQ(Attribute(kAgility), 3);
    EXPECT_EQ(Attribute(kBuild), -2);
    // 20 left at the start, 15 for Agility 3, 2 back for Build -2.
    EXPECT_EQ(Record().AttributePointsLeft, 7);
    EXPECT_EQ(m_rules.Shown().AttPoints, "7");
    EXPECT_EQ(m_rules.Shown().Att[kBuild], "-2");
    // Index 10 is the value shown after the ten attributes; it must follow the loaded Build.
    EXPECT_EQ(m_rules.Shown().Att[10], "-1") << "Strength follows the loaded Build";
}

TEST_F(CharacterFileTest, readAttributeOutsideLimits_beepsKeepsZeroAndReadsOn)
{
    const int beepsBefore = m_screen.Beeps();

    // Agility 6 is outside the allowed range; Build 1 on the next line is still read.
    EXPECT_EQ(std::nullopt, Load(CrLfLines({"<ATT_AGILITY>6</ATT_AGILITY>", "<ATT_BUILD>1</ATT_BUILD>"})));

    EXPECT_EQ(m_screen.Beeps(), beepsBefore + 1);
    EXPECT_EQ(Attribute(kAgility), 0);
    EXPECT_EQ(m_rules.Shown().Att[kAgility], "0");
    EXPECT_EQ(Attribute(kBuild), 1);
    // Only Build 1 is charged, 3 points from 20.
    EXPECT_EQ(Record().AttributePointsLeft, 17);
}

TEST_F(CharacterFileTest, readSkillTag_exactNameBeforeSubstring)
{
    struct Case {
        const char* line;
        std::vector<SkillSlot> setToOne;
    };
    // An exact catalogue name, in any capitals, picks only that skill; a part of a name picks
    // every shown skill holding it; the hidden Yoga row and a small-letter prefix never match.
    const std::vector<Case> cases = {
        {"<SKILL_PILOT>1</SKILL_PILOT>", {kPilot}},
        {"<SKILL_PILOT STARSHIP>1</SKILL_PILOT STARSHIP>", {kPilotStarship}},
        {"<SKILL_pilot starship>1</SKILL_pilot starship>", {kPilotStarship}},
        {"<SKILL_PIL>1</SKILL_PIL>", {kPilot, kPilotStarship}},
        {"<SKILL_STAR>1</SKILL_STAR>", {kPilotStarship}},
        {"<SKILL_O>1</SKILL_O>", {kAcrobatics, kPilot, kPilotStarship, kAstronomy, kComputers}},
        {"<SKILL_>1</SKILL_>", kNamedShownSlots},
        {"<SKILL_YOGA>1</SKILL_YOGA>", {}},
        {"<skill_PILOT>1</skill_PILOT>", {}},
        {"<SKILL_GARDENING>1</SKILL_GARDENING>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(std::nullopt, Load(CrLfLines({c.line})));
        // Checking every slot catches a skill set that the case does not list.
        for (int category = 0; category < kCategoryCount; ++category) {
            for (int row = 0; row < kRowCount; ++row) {
                const SkillSlot slot{static_cast<int16_t>(category), static_cast<int16_t>(row)};
                const bool expected =
                    std::find(c.setToOne.begin(), c.setToOne.end(), slot) != c.setToOne.end();
                EXPECT_EQ(Level(slot), expected ? 1 : 0) << "slot " << category << "," << row;
            }
        }
    }
}

TEST_F(CharacterFileTest, readSkillKeysRepeatedInOneFile_nameTheSameSkillsEachTime)
{
    // Part keys and whole names, each met more than once in one file.
    EXPECT_EQ(std::nullopt, Load(CrLfLines({"<SKILL_PIL>1</SKILL_PIL>", "<SKILL_PILOT>2</SKILL_PILOT>",
                                            "<SKILL_STAR>2</SKILL_STAR>", "<SKILL_PIL>0</SKILL_PIL>",
                                            "<SKILL_PILOT>2</SKILL_PILOT>", "<SKILL_STAR>1</SKILL_STAR>"})));

    // Each line sets again the skills its key names: after PIL 0 cleared both, PILOT 2 and STAR 1
    // leave Pilot 2 and Pilot Starship 1.
    EXPECT_EQ(Level(kPilot), 2);
    EXPECT_EQ(Level(kPilotStarship), 1);
}

TEST_F(CharacterFileTest, readSkillValue_levelAndSpecializations)
{
    struct Case {
        const char* value;
        int16_t level;
        int16_t count;
    };
    // Level, then optional dash and count: a doubled dash still gives 3, "1.5" gives level 2,
    // "0.5" no specializations, blanks are allowed, and level 0 may carry specializations.
    const std::vector<Case> cases = {
        {"2", 2, 0}, {"2-3", 2, 3}, {"2--3", 2, 3}, {"1.5-0.5", 2, 0}, {" 2 - 1 ", 2, 1}, {"0-4", 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string line = std::string("<SKILL_ZEN>") + c.value + "</SKILL_ZEN>";
        EXPECT_EQ(std::nullopt, Load(CrLfLines({line})));
        EXPECT_EQ(Level(kZen), c.level);
        EXPECT_EQ(Count(kZen), c.count);
    }
}

TEST_F(CharacterFileTest, readSkillLevelAboveCap_heldToCapByFinalRecalculation)
{
    EXPECT_EQ(std::nullopt,
              Load(CrLfLines({"<ATT_AGILITY>3</ATT_AGILITY>", "<SKILL_PILOT>7</SKILL_PILOT>"})));

    // Agility 3 holds Pilot to 5, which costs 25 of the 40 skill points.
    EXPECT_EQ(Level(kPilot), 5);
    EXPECT_EQ(Record().SkillPointsLeft, 40 - 25);
    EXPECT_EQ(m_rules.Shown().RemainingSkillPoints, "15");
}

TEST_F(CharacterFileTest, readAttributeAfterSkills_clampsLineByLineAndShowsTheCharacterAsLoaded)
{
    // Agility -1 holds Pilot and Acrobatics to 1 as its line comes; Agility 3
    // afterwards gives them nothing back. Build 2.5 counts as 2 for Strength,
    // and Fitness 9 is refused with a beep.
    EXPECT_EQ(std::nullopt,
              Load(CrLfLines({"<SKILL_PILOT>4-1</SKILL_PILOT>", "<SKILL_ACROBATICS>2</SKILL_ACROBATICS>",
                              "<ATT_AGILITY>-1</ATT_AGILITY>", "<ATT_AGILITY>3</ATT_AGILITY>",
                              "<ATT_BUILD>2.5</ATT_BUILD>", "<ATT_FITNESS>9</ATT_FITNESS>",
                              "<ATT_FITNESS>2</ATT_FITNESS>"})));
    // Agility -1 cut both skills to 1 when its line was charged, and the later Agility 3 did not
    // raise them.
    EXPECT_EQ(Level(kPilot), 1);
    EXPECT_EQ(Level(kAcrobatics), 1);
    EXPECT_EQ(m_rules.Shown().Rows[kPilot.row].Caption, "[1] Pilot");
    // Build 2.5 counts as 2, and Fitness comes from the line after the refused 9.
    EXPECT_EQ(m_rules.Shown().Att[10], "2") << "Strength from Build 2 and Fitness 2";

    // Everything shown is what the rules show for the character as loaded.
    CharacterRules shownAgain(m_screen, m_rules);
    // A copy recalculated from scratch must show the same state as the rules after loading.
    shownAgain.RecalcSkillPoints();
    EXPECT_EQ(m_rules.Snapshot(), shownAgain.Snapshot());
}

// ---------------------------------------------------------------- reading: SETTING

TEST_F(CharacterFileTest, readSetting_selectsCampaignByNumber)
{
    struct Case {
        const char* value;
        Campaign campaign;
    };
    // 1, 2 and 3 select Gritty, Adventure and Cinematic; any other number leaves the case at
    // Cinematic, which is also what is selected before each case.
    const std::vector<Case> cases = {
        {"1", Campaign::Gritty},      {"3", Campaign::Cinematic},   {"2", Campaign::Adventure},
        {"1.0", Campaign::Gritty},    {" 3 ", Campaign::Cinematic}, {"4", Campaign::Cinematic},
        {"1.5", Campaign::Cinematic}, {"-1", Campaign::Cinematic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        m_rules.SelectCampaignSetting(Campaign::Cinematic);
        const std::string line = std::string("<SETTING>") + c.value + "</SETTING>";

        // The NAME line after SETTING proves the read carries on after each number.
        EXPECT_EQ(std::nullopt, Load(CrLfLines({line, "<NAME>after</NAME>"})));

        EXPECT_EQ(Record().CampaignSetting, c.campaign);
        // Both pools must match the campaign read from the file.
        EXPECT_EQ(Record().AttributePool, PoolsOf(c.campaign).attributePool);
        EXPECT_EQ(Record().SkillPool, PoolsOf(c.campaign).skillPool);
        EXPECT_EQ(Record().Name, "after");
    }
}

TEST_F(CharacterFileTest, readGrittyFileUnderCinematic_switchesBeforeCharging)
{
    // Cinematic is selected first so the switch to Gritty on reading SETTING 1 is visible in the
    // pools.
    m_rules.SelectCampaignSetting(Campaign::Cinematic);

    EXPECT_EQ(std::nullopt, Load(CrLfLines({"<SETTING>1</SETTING>", "<ATT_AGILITY>2</ATT_AGILITY>"})));

    EXPECT_EQ(Record().CampaignSetting, Campaign::Gritty);
    EXPECT_EQ(Record().AttributePool, 20);
    // Charging after the switch uses Gritty's pool of 20.
    EXPECT_EQ(Record().AttributePointsLeft, 20 - 10 - 8);
    // No skills were loaded, so all of Gritty's 30 skill points are left.
    EXPECT_EQ(Record().SkillPointsLeft, 30);
}

// ---------------------------------------------------------------- reading: the 100-point lift

TEST_F(CharacterFileTest, readOverspentCharacter_pointsLeftColourCheckedAtTheEnd)
{
    struct Case {
        const char* label;
        std::vector<std::string> lines;
        int16_t pointsLeft;
        bool red;
    };
    // -40 comes from 20 - 67 + 7: Agility 5, Appearance 4 and Build 2 cost 67 and the seven -1
    // values return 7; the exactly spent case costs 15 + 3 + 3 - 1 = 20.
    const std::vector<Case> cases = {
        {"overspent by 40",
         {"<ATT_AGILITY>5</ATT_AGILITY>", "<ATT_APPEARANCE>4</ATT_APPEARANCE>", "<ATT_BUILD>2</ATT_BUILD>",
          "<ATT_CREATIVITY>-1</ATT_CREATIVITY>", "<ATT_FITNESS>-1</ATT_FITNESS>",
          "<ATT_INFLUENCE>-1</ATT_INFLUENCE>", "<ATT_KNOWLEDGE>-1</ATT_KNOWLEDGE>",
          "<ATT_PERCEPTION>-1</ATT_PERCEPTION>", "<ATT_PSYCHE>-1</ATT_PSYCHE>",
          "<ATT_WILLPOWER>-1</ATT_WILLPOWER>"},
         -40,
         true},
        {"within the pool", {"<ATT_AGILITY>3</ATT_AGILITY>"}, 5, false},
        {"exactly spent",
         {"<ATT_AGILITY>3</ATT_AGILITY>", "<ATT_BUILD>1</ATT_BUILD>", "<ATT_APPEARANCE>1</ATT_APPEARANCE>",
          "<ATT_PSYCHE>-1</ATT_PSYCHE>"},
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string content;
        for (const auto& line : c.lines) {
            content += line + "\r\n";
        }

        EXPECT_EQ(std::nullopt, Load(content));

        EXPECT_EQ(Record().AttributePointsLeft, c.pointsLeft);
        EXPECT_EQ(m_rules.Shown().AttPoints, std::to_string(c.pointsLeft));
        // Only a negative final total shows the points text in red; 0 does not.
        EXPECT_EQ(m_rules.Shown().AttPointsRed, c.red);
    }
}

// ---------------------------------------------------------------- reading: line structure

TEST_F(CharacterFileTest, readValueOverSeveralLines_joinedWithoutLineBreak)
{
    // Line breaks inside a value are dropped, so a closing tag split across lines closes once the
    // lines are joined, and the first complete closing tag ends the element.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<NAME>Ann\r\nBell</NAME>\r\n", "AnnBell"}, {"<NAME>Ann\nBell</NAME>\n", "AnnBell"},
        {"<NAME>A\r\n\r\nB</NAME>\r\n", "AB"},       {"<NAME>Ann</NA\r\nME>\r\n", "Ann"},
        {"<NAME>Ann<\r\n/NAME>\r\n", "Ann"},         {"<NAME>Ann</\r\nNAME\r\n>tail\r\n", "Ann"},
        {"<NAME>\r\nAnn</NAME></NAME>\r\n", "Ann"},  {"<NAME>Ann\rBell</NAME>\r", "AnnBell"},
    };
    for (const auto& [content, name] : cases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(std::nullopt, Load(content));
        EXPECT_EQ(Record().Name, name);
    }
}

TEST_F(CharacterFileTest, readLineEnds_crLfLfCrAndMissingLastBreak)
{
    // CR LF, LF, lone CR, a missing last break, trailing blank lines and a leading byte order mark
    // must all read the same two elements.
    const std::vector<std::string> cases = {
        "<NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>\r\n",
        "<NAME>Ann</NAME>\n<ATT_BUILD>2</ATT_BUILD>\n",
        "<NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>",
        "<NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>\r\n\r\n\r\n",
        "<NAME>Ann</NAME>\n<ATT_BUILD>2</ATT_BUILD>\n\n",
        "<NAME>Ann</NAME>\r<ATT_BUILD>2</ATT_BUILD>\r",
        "<NAME>Ann</NAME>\r<ATT_BUILD>2</ATT_BUILD>\n",
        "\xEF\xBB\xBF<NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>\r\n",
    };
    for (const auto& content : cases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(Load(content), std::nullopt);
        EXPECT_EQ(Record().Name, "Ann");
        EXPECT_EQ(Attribute(kBuild), 2);
    }
}

TEST_F(CharacterFileTest, readStops_atFirstBadLineKeepingWhatCameBefore)
{
    struct Case {
        const char* label;
        std::string badLine;
        int16_t pilotLevel; // what the bad line itself leaves in Pilot
    };
    const std::vector<Case> cases = {
        {"empty line", "", 0},
        {"line of blanks", "   ", 0},
        {"no opening bracket", "NAME>Bob</NAME>", 0},
        {"no closing bracket", "<NAME", 0},
        {"closing bracket only before", "> <NAME", 0},
        {"empty setting", "<SETTING></SETTING>", 0},
        {"setting not a number", "<SETTING>two</SETTING>", 0},
        {"skill level not a number", "<SKILL_PILOT>x</SKILL_PILOT>", 0},
        {"skill level out of range", "<SKILL_PILOT>40000</SKILL_PILOT>", 0},
        {"skill level empty", "<SKILL_PILOT></SKILL_PILOT>", 0},
        {"skill value begins with dash", "<SKILL_PILOT>-2</SKILL_PILOT>", 0},
        {"skill value ends with dash", "<SKILL_PILOT>2-</SKILL_PILOT>", 2},
        {"specializations not a number", "<SKILL_PILOT>2-x</SKILL_PILOT>", 2},
        {"specializations out of range", "<SKILL_PILOT>2-99999</SKILL_PILOT>", 2},
        {"specializations below 0", "<SKILL_PILOT>2- -1</SKILL_PILOT>", 2},
        {"specializations at the 16-bit minimum", "<SKILL_PILOT>2- -32768</SKILL_PILOT>", 2},
        {"element never closed", "<NAME>Bob", 0},
        {"closed with other capitals", "<Name>Bob</NAME>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string content =
            CrLfLines({"<NAME>Ann</NAME>", "<ATT_AGILITY>1</ATT_AGILITY>", c.badLine,
                       "<ATT_BUILD>2</ATT_BUILD>", "<ATT_WILLPOWER>1</ATT_WILLPOWER>"});

        EXPECT_EQ(Load(content), 3);

        EXPECT_EQ(Record().Name, "Ann");
        EXPECT_EQ(Attribute(kAgility), 1);
        EXPECT_EQ(Attribute(kBuild), 0);
        EXPECT_EQ(Attribute(kWillpower), 0);
        EXPECT_EQ(Level(kPilot), c.pilotLevel);
        EXPECT_EQ(Count(kPilot), 0);
        // The end steps ran: category 0 on show and the skill points worked out.
        EXPECT_EQ(Record().CurrentCategory, 0);
        EXPECT_EQ(m_rules.Shown().SkillCats, 0);
        // Pilot's cost is its level squared, taken from the 40 skill points.
        EXPECT_EQ(Record().SkillPointsLeft, 40 - c.pilotLevel * c.pilotLevel);
        EXPECT_EQ(m_rules.Shown().Rows[kPilot.row].LevelText, std::to_string(c.pilotLevel));
    }
}

TEST_F(CharacterFileTest, readStopAtDashInSkillValue_storesOnlyFirstMatchingSkill)
{
    // Stopping at the dash leaves only Pilot, the first slot "PIL" matches, with the level.
    EXPECT_EQ(Load(CrLfLines({"<SKILL_PIL>2-</SKILL_PIL>"})), 1);

    EXPECT_EQ(Level(kPilot), 2);
    EXPECT_EQ(Level(kPilotStarship), 0);
}

TEST_F(CharacterFileTest, readStopWarning_onlyWhenTextIsLeftUnread)
{
    // Trailing blank lines are no stop; a blank line followed by more text stops there, a lone CR
    // counting as a line end; an open element stops at its line; a lone byte order mark is no
    // stop.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"<NAME>Ann</NAME>\r\n\r\n", std::nullopt},
        {"<NAME>Ann</NAME>\r\n\r\n\r\n\n\r\n", std::nullopt},
        {"\r\n", std::nullopt},
        {"", std::nullopt},
        {"<NAME>Ann</NAME>\r\n\r\n\r\n<ATT_BUILD>2</ATT_BUILD>\r\n", 2},
        {"<NAME>Ann</NAME>\r\n<NAME>Bob\r\n\r\n", 2},
        {"<NAME>Ann</NAME>\r\n<SETTING>x</SETTING>\r\n", 2},
        {"\r\n<NAME>Ann</NAME>\r\n", 1},
        {"<NAME>Ann</NAME>\r\r<ATT_BUILD>2</ATT_BUILD>\r", 2},
        {"<NAME>Ann</NAME>\r\n\r<ATT_BUILD>2</ATT_BUILD>", 2},
        {"<NAME>Ann</NAME>\r\r\n<ATT_BUILD>2</ATT_BUILD>\r\n", 2},
        {"\xEF\xBB\xBF", std::nullopt},
        {"\xEF\xBB\xBF\r\n", std::nullopt},
    };
    for (const auto& [content, stoppedAt] : cases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(Load(content), stoppedAt);
    }
}

TEST_F(CharacterFileTest, readTextAfterAClosingTag_droppedAndItsFirstLineNamed)
{
    struct Case {
        const char* label;
        std::string content;
        std::optional<int> textAfterOnLine;
        std::string name;
        int16_t build;
    };
    // Text other than blanks and tabs after a closing tag is dropped and its line reported, only
    // the first such line; text before an opening tag is not reported.
    const std::vector<Case> cases = {
        {"two elements on one line", "<NAME>Ann</NAME><ATT_BUILD>2</ATT_BUILD>\r\n", 1, "Ann", 0},
        {"blanks and tabs after the closing tag", "<NAME>Ann</NAME> \t \r\n<ATT_BUILD>2</ATT_BUILD>\r\n",
         std::nullopt, "Ann", 2},
        {"text before the opening tag", "name: <NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>\r\n",
         std::nullopt, "Ann", 2},
        {"a value over two lines, text after it on the second",
         "<NAME>Ann\r\nBell</NAME>!\r\n<ATT_BUILD>2</ATT_BUILD>\r\n", 2, "AnnBell", 2},
        {"the first of several such lines",
         "<NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>x\r\n<ATT_AGILITY>1</ATT_AGILITY>y\r\n", 2, "Ann", 2},
        {"carriage returns alone between the elements", "<NAME>Ann</NAME>\r<ATT_BUILD>2</ATT_BUILD>\r",
         std::nullopt, "Ann", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The same reset Load does, repeated by hand to get the full report.
        m_rules.ResetCharacter();
        m_rules.ClearSuppressChange();
        MemorySource source(c.content);

        const auto report = CharacterFile::ReadCharacterFile(source, m_rules);

        EXPECT_EQ(report.textAfterElementLine, c.textAfterOnLine);
        EXPECT_EQ(report.stoppedAtLine, std::nullopt);
        EXPECT_EQ(Record().Name, c.name);
        EXPECT_EQ(Attribute(kBuild), c.build);
    }
}

TEST_F(CharacterFileTest, readContentArrivingInPieces_givesTheSameCharacterAndReport)
{
    BuildSampleCharacter("Ann");
    const std::string saved = CharacterFile::ComposeCharacterFile(m_rules).bytes;
    // Saved content, broken values with lone CRs, an overlong name, and an element that never
    // closes.
    const std::vector<std::pair<const char*, std::string>> contents = {
        {"a saved character", saved},
        {"values over several lines, lone carriage returns and text after elements",
         "\xEF\xBB\xBF<NAME>A\rn\r\nn</NA\nME>x\r<SETTING>\r3</SETTING>\n<ATT_BUILD>-2</ATT_BUILD>\r\n"
         "<SKILL_PIL>2-1</SKILL_PIL>\r\n\r\n<ATT_AGILITY>1</ATT_AGILITY>"},
        {"a name longer than the name box", "<NAME>" + std::string(40'000, 'n') + "</NAME>\r\n" + saved},
        {"an element that never closes", saved + "<NAME>" + std::string(5'000, 'x') + "\r\n</NAME"},
    };
    for (const auto& [label, bytes] : contents) {
        SCOPED_TRACE(label);
        m_rules.ResetCharacter();
        m_rules.ClearSuppressChange();
        MemorySource whole(bytes);
        const auto atOnce = CharacterFile::ReadCharacterFile(whole, m_rules);
        // The state after the whole read is the expected state for every piecewise read of the
        // same bytes.
        const CharacterRules::State state = m_rules.Snapshot();
        for (const std::vector<std::size_t>& pieces :
             {std::vector<std::size_t>{1}, std::vector<std::size_t>{2, 3},
              std::vector<std::size_t>{7, 1, 4096}}) {
            m_rules.ResetCharacter();
            m_rules.ClearSuppressChange();
            // PieceSource hands over the bytes in pieces of the listed sizes.
            testing::PieceSource source(bytes, pieces);

            const auto inPieces = CharacterFile::ReadCharacterFile(source, m_rules);

            EXPECT_EQ(inPieces.stoppedAtLine, atOnce.stoppedAtLine);
            EXPECT_EQ(inPieces.textAfterElementLine, atOnce.textAfterElementLine);
            EXPECT_EQ(inPieces.nameCut, atOnce.nameCut);
            EXPECT_TRUE(m_rules.Snapshot() == state);
        }
    }
}

TEST_F(CharacterFileTest, readUnknownTagsAndUnmatchedSkills_skippedAndReadingGoesOn)
{
    const std::string content =
        CrLfLines({"<COMMENT>anything</COMMENT>", "<SKILL_GARDENING>x</SKILL_GARDENING>", "<>empty tag</>",
                   "<NAME>Ann</NAME>"});

    EXPECT_EQ(Load(content), std::nullopt);

    EXPECT_EQ(Record().Name, "Ann");
}

TEST_F(CharacterFileTest, readHugeElementNeverClosed_swallowsTheRestAndStops)
{
    const std::string line(98, 'x');
    std::string manyLines = "<NAME>Ann</NAME>\r\n<NAME>";
    while (manyLines.size() < 10'000'000) {
        manyLines += line + "\r\n";
    }
    // The same never-closed element as one line of ten million '<' characters.
    const std::string oneLine = "<NAME>Ann</NAME>\r\n<NAME>" + std::string(10'000'000, '<') + "\r\n";

    for (const std::string* content : {&std::as_const(manyLines), &oneLine}) {
        EXPECT_EQ(Load(*content), 2);
        EXPECT_EQ(Record().Name, "Ann");
    }
}

} // namespace
} // namespace vantorel
