// Catalogues and character files that someone else made, edited by hand,
// truncated or simply wrong, and saves and exports that the disk refuses. Each case checks
// what the user sees: the skills on offer, the character on screen, and the
// message the window shows.

#include "files/catalogueloader.h"
#include "files/characterfile.h"
#include "files/sheettext.h"

#include "../core/rulesfixture.h"
#include "childprocess.h"
#include "scratchfiles.h"
#include "specialfiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using testing::Deadline;
using testing::Describe;
using testing::EntriesOf;
using testing::kNobody;
using testing::kSpecialFiles;
using testing::MakeSparseFile;
using testing::MakeSpecialFile;
using testing::ReadBytes;
using testing::RecordingScreen;
using testing::RunAsNobody;
using testing::RunInChild;
using testing::RunWhereSystemCallFails;
using testing::ScratchDirectory;
using testing::SkillNamesOf;
using testing::SpecialFile;
using testing::WriteBytes;

std::string Repeated(const std::string& line, int times)
{
    // Reserving the whole size first means a case like "\r\n" a million times builds its 2,000,000
    // bytes in one allocation.
    std::string text;
    text.reserve(line.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

// The first bytes of a PNG picture and every byte value: a file picked by mistake.
std::string PictureBytes()
{
    // The 8 signature bytes plus four rounds of 0 to 255 make 1032 bytes, every byte value among
    // them, NUL included.
    std::string bytes = "\x89PNG\r\n\x1A\n";
    for (int round = 0; round < 4; ++round) {
        for (int b = 0; b < 256; ++b) {
            bytes += static_cast<char>(b);
        }
    }
    return bytes;
}

// Mounts are made in a mount namespace of this test process alone: nothing
// outside sees them, and they vanish with the process however it ends.
bool InPrivateMountNamespace()
{
    // Being static, the unshare runs once per process, and every later Mount reuses that
    // namespace; making "/" private and recursive keeps the new mounts from reaching the outer
    // namespace. If either call fails, for lack of privilege say, entered stays false for the
    // process and every Mount reports not ready.
    static const bool entered =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return entered;
}

enum class MountKind {
    SmallFileSystem, // a tmpfs of a given size
    ReadOnly,        // the directory bound over itself, read-only: root may not change it either
};

// A mount over an existing directory, undone on destruction.
class Mount final {
  public:
    // m_mounted records whether anything must be unmounted later; m_ready whether the mount is the
    // one asked for.
    Mount(const fs::path& at, MountKind kind, std::size_t bytes = 0) : m_at(at)
    {
        if (!InPrivateMountNamespace()) {
            return;
        }
        if (kind == MountKind::SmallFileSystem) {
            const std::string options = "size=" + std::to_string(bytes);
            m_mounted = mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
            m_ready = m_mounted;
            return;
        }
        // A bind mount takes no read-only flag on its first call, so the directory is bound first
        // and then remounted read-only.
        m_mounted = mount(at.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
        // If the remount fails, m_mounted is still true, so the destructor removes the plain bind
        // while Ready() stays false.
        m_ready =
            m_mounted && mount(nullptr, at.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~Mount()
    {
        if (m_mounted) {
            // MNT_DETACH detaches the mount even while files under it are still open.
            umount2(m_at.c_str(), MNT_DETACH);
        }
    }
    // Not copyable, so each mount is undone exactly once.
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

    bool Ready() const { return m_ready; }

  private:
    fs::path m_at;
    bool m_mounted = false;
    bool m_ready = false;
};

// Writes blocks into `path` until the file system refuses; gives whether it did.
bool FillUp(const fs::path& path)
{
    // Truncating on open makes the filler start empty, so the space it takes is measured from 0.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return false;
    }
    const std::string block(4096, 'f');
    // Each write adds one 4096-byte block; the loop ends at the first write that returns 0 or
    // fails.
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // errno is read straight after the failing write, before close can change it; a failure other
    // than ENOSPC counts as not full.
    const bool full = errno == ENOSPC;
    close(fd);
    return full;
}

// A regular file whose every read fails with an input/output error, as a
// failing disk's would.
const char* const kUnreadableRegularFile = "/proc/self/mem";

std::string SampleCatalogueBytes()
{
    // The sample catalogue is read from the file named by ZADUZIR_SAMPLE_CATALOGUE.
    return ReadBytes(ZADUZIR_SAMPLE_CATALOGUE);
}

// ================================================================ catalogue

// Reads "skills.txt" as start-up does, from a working directory, with a
// program directory whose own copy holds one skill, Fallback in Psyche.
class HostileCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The current directory is process-wide, so it is stored here and restored in TearDown;
        // other tests would otherwise start inside this scratch directory.
        m_previousDirectory = fs::current_path();
        fs::create_directory(WorkDirectory());
        fs::create_directory(ProgramDirectory());
        WriteBytes(ProgramDirectory() / "skills.txt", "Fallback\tPsyche\r\n");
        // Load passes a relative name, so "skills.txt" resolves in the work directory, while the
        // program directory's copy is reached through its full path.
        fs::current_path(WorkDirectory());
    }
    void TearDown() override { fs::current_path(m_previousDirectory); }

    fs::path WorkDirectory() const { return m_scratch.Path() / "work"; }
    fs::path ProgramDirectory() const { return m_scratch.Path() / "program"; }

    SkillCatalogue Load(const std::string& name = "skills.txt") const
    {
        SkillCatalogue catalogue;
        // What the loader returns is not checked; each test judges the outcome by the skills the
        // catalogue ends up with.
        LoadSkillCatalogue(name, ProgramDirectory().string(), catalogue);
        return catalogue;
    }

    ScratchDirectory m_scratch;
    fs::path m_previousDirectory;
};

TEST_F(HostileCatalogueTest, hostileContent_offersOnlyTheSkillsItReallyNames)
{
    struct Case {
        const char* label;
        std::function<std::string()> content;
        std::vector<std::string> offered; // the skills the grid offers, category by category
    };
    // One string of a million characters, shared by the line case and its expected skill name.
    const std::string million(1'000'000, 'x');
    const std::vector<Case> cases = {
        {"empty file", [] { return std::string(); }, {}},
        {"a picture", [] { return PictureBytes(); }, {}},
        {"only NUL bytes", [] { return std::string(100'000, '\0'); }, {}},
        {"NUL bytes in the fields",
         [] { return "Dodge\0\tAgility\r\nClimbing\tAgility\0\r\nSwimming\tFitness\r\n"s; },
         {"Dodge\0"s, "Swimming"}},
        {"a line of a million characters", [&million] { return million + "\tAgility\r\n"; }, {million}},
        {"a million lines of headings before a skill",
         [] { return Repeated("Heading\r\n", 1'000'000) + "Dodge\tAgility"; },
         {"Dodge"}},
        {"a million blank lines", [] { return Repeated("\r\n", 1'000'000); }, {}},
        // The 28th skill of a category ends the reading of a broken catalogue;
        // the program directory's copy is read instead.
        {"32767 skills of one category", [] { return Repeated("Same\tBuild\r\n", 32767); }, {"Fallback"}},
    };
    // Every case rewrites the same "skills.txt", so no case sees what the one before it left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WriteBytes("skills.txt", c.content());

        // The names come category by category, in the order the grid offers them.
        EXPECT_EQ(SkillNamesOf(Load()), c.offered);
    }
}

TEST_F(HostileCatalogueTest, nulAsRequirement_namesAPrerequisiteNoSkillMeets)
{
    // The third field, the requirement, is a single NUL byte; without the ""s suffix the literal
    // would stop at that NUL.
    WriteBytes("skills.txt", "Swimming\tFitness\t\0\r\n"s);
    RecordingScreen screen;
    CharacterRules rules(screen);
    // The catalogue comes from the same loader and files as the other cases, so the requirement is
    // read as the file states it.
    rules.StartUp(ProgramDirectory().string(),
                  [this](const std::string&, SkillCatalogue& catalogue) { catalogue = Load(); });
    // Category 4 is Fitness in the attribute order, so Swimming is row 0 there.
    rules.SetSkillCatsSelection(4);

    // Swimming's requirement names no skill the character has, so the raise is refused: the level
    // stays 0 and the prerequisite warning is the only warning.
    rules.RaiseSkillLevel(0);

    EXPECT_EQ(rules.Record().SkillLevel[4][0], 0);
    EXPECT_EQ(screen.Warnings(), std::vector<std::string>{testing::kPrerequisiteWarning});
}

TEST_F(HostileCatalogueTest, fileWithNonAsciiPath_isRead)
{
    const std::string name =
        "sk\xC3\xAFlls \xD0\x96\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0.txt"; // "skïlls Жанна.txt"
    // The path is built from a u8string, so its bytes are taken as UTF-8 whatever the locale; Load
    // receives the same bytes as a narrow string.
    WriteBytes(fs::path(std::u8string(name.begin(), name.end())), "Dodge\tAgility\r\n");

    EXPECT_EQ(SkillNamesOf(Load(name)), std::vector<std::string>{"Dodge"});
}

TEST_F(HostileCatalogueTest, noRegularFile_isPassedOverForTheProgramDirectoryCopy)
{
    for (const SpecialFile kind : kSpecialFiles) {
        SCOPED_TRACE(Describe(kind));
        // The previous kind's node is removed first, because MakeSpecialFile needs a free name.
        fs::remove("skills.txt");
        ASSERT_TRUE(MakeSpecialFile("skills.txt", kind));
        const Deadline deadline(60);

        // Each kind must be passed over without hanging; opening a named pipe for reading waits
        // for a writer that never comes.
        EXPECT_EQ(SkillNamesOf(Load()), std::vector<std::string>{"Fallback"});
    }
}

TEST_F(HostileCatalogueTest, specialFileBesideTheProgramToo_leavesCatalogueEmpty)
{
    // With the program directory's copy also no regular file, neither source yields skills, and
    // the catalogue is left empty rather than the load hanging or failing.
    fs::remove(ProgramDirectory() / "skills.txt");
    ASSERT_TRUE(MakeSpecialFile(ProgramDirectory() / "skills.txt", SpecialFile::NamedPipe));
    ASSERT_TRUE(MakeSpecialFile("skills.txt", SpecialFile::Device));
    const Deadline deadline(60);

    EXPECT_TRUE(SkillNamesOf(Load()).empty());
}

TEST_F(HostileCatalogueTest, regularFileThatFailsToRead_programDirectoryCopyIsRead)
{
    // Through the symlink, "skills.txt" is a regular file that opens but cannot be read, so the
    // fallback has to follow a failed read as well as a failed open.
    ASSERT_EQ(symlink(kUnreadableRegularFile, "skills.txt"), 0);

    EXPECT_EQ(SkillNamesOf(Load()), std::vector<std::string>{"Fallback"});
}

TEST_F(HostileCatalogueTest, gigabyteOfNulBytes_isACatalogueWithoutSkills)
{
    // The sparse file takes no disk space yet reads as 2^30 NUL bytes. That is a readable file
    // without skills, so the fallback is not used.
    ASSERT_TRUE(MakeSparseFile("skills.txt", off_t{1} << 30));

    EXPECT_TRUE(SkillNamesOf(Load()).empty()) << "read in full: the program directory's copy is not needed";
}

TEST_F(HostileCatalogueTest, fileWithoutReadPermission_programDirectoryCopyIsRead)
{
    WriteBytes("skills.txt", "Dodge\tAgility\r\n");
    // With no permission bits, even the owner cannot read; only root ignores that.
    fs::permissions("skills.txt", fs::perms::none);
    // The lambda answers with text, the first skill or nothing, so that the same check can run
    // here or in a child, whose answer can only come back as a string.
    const auto load = [this] {
        const auto names = SkillNamesOf(Load());
        return names.empty() ? std::string() : names.front();
    };

    if (geteuid() != 0) {
        EXPECT_EQ(load(), "Fallback");
        return;
    }
    // Root reads the file whatever its permissions; the user it belongs to does not.
    ASSERT_EQ(chown("skills.txt", kNobody, kNobody), 0);
    // This process is root here, so RunAsNobody gives nothing only when the child could not switch
    // users.
    const auto seen = RunAsNobody(load);
    if (!seen) {
        GTEST_SKIP() << "cannot run as an unprivileged user here";
    }
    EXPECT_EQ(*seen, "Fallback");
}

// ================================================================ character file

constexpr SkillSlot kDodge{0, 2}; // an Agility skill of the sample catalogue
// Attribute indices in the order Agility, Appearance, Build, as in the attribute keys further
// down.
constexpr int kAgility = 0;
constexpr int kBuild = 2;

// The rules on the sample catalogue, with a character already on screen when
// the hostile file is loaded, so that a reset shows and an untouched
// character can be told from a fresh one.
class HostileCharacterFileTest : public ::testing::Test {
  public:
    void SetUp() override
    {
        // The sample catalogue is read from bytes, not through the file loader, so only the
        // character file's handling is under test.
        m_rules.StartUp(m_scratch.Path().string(), [](const std::string&, SkillCatalogue& catalogue) {
            ASSERT_TRUE(ReadSkillCatalogue(SampleCatalogueBytes(), catalogue));
        });
        // This check ties kDodge's slot, category 0 row 2, to the skill the files name as
        // SKILL_DODGE.
        ASSERT_EQ(m_rules.Catalogue().NameAt(kDodge), "Dodge");
        ShowPreviousCharacter();
    }

    // Puts Previous, Agility 3 and Dodge 2 with one specialization, on screen.
    void ShowPreviousCharacter()
    {
        // The reset and ClearSuppressChange come first, as in the Load command, so this character
        // is set as a real load would set it.
        m_rules.ResetCharacter();
        m_rules.ClearSuppressChange();
        ASSERT_EQ(
            CharacterFile::ReadCharacterFile(
                "<NAME>Previous</NAME>\r\n<ATT_AGILITY>3</ATT_AGILITY>\r\n<SKILL_DODGE>2-1</SKILL_DODGE>\r\n",
                m_rules),
            std::nullopt);
        // Events from setting up the previous character are cleared, so each case counts only what
        // its own load caused.
        m_screen.Clear();
    }

    const CharacterRecord& Record() const { return m_rules.Record(); }
    const ShownValues& Shown() const { return m_rules.Shown(); }
    int16_t Dodge() const { return Record().SkillLevel[kDodge.category][kDodge.row]; }
    int16_t DodgeSpecializations() const { return Record().SpecializationCount[kDodge.category][kDodge.row]; }

    CharacterFile::LoadOutcome LoadFile(const std::string& content, const std::string& name = "hostile.chr")
    {
        // The name is turned into a path as UTF-8 bytes, and m_path is kept so that PathText and
        // the warnings name the same file.
        m_path = m_scratch.Path() / fs::path(std::u8string(name.begin(), name.end()));
        WriteBytes(m_path, content);
        return CharacterFile::LoadCharacterFile(PathText(), m_rules);
    }

    std::string PathText() const
    {
        const std::u8string text = m_path.u8string();
        return {text.begin(), text.end()};
    }

    // The warning the window shows when reading stopped at `line`.
    std::string StopWarning(int line) const
    {
        return "Loading \"" + PathText() + "\" stopped at line " + std::to_string(line) +
               ", which could not be read; the lines from there on were not loaded.";
    }

    // The warning the window shows when the name was longer than the name box holds.
    std::string NameCutWarning() const
    {
        return "The name in \"" + PathText() +
               "\" is longer than the name box holds; only its first 32767 characters were loaded.";
    }

    void ExpectFreshCharacter() const
    {
        EXPECT_EQ(Record().Name, "");
        for (int i = 0; i < kAttributeCount; ++i) {
            EXPECT_EQ(Record().AttributeValue[i], 0) << "attribute " << i;
            EXPECT_EQ(Shown().Att[i], "0") << "attribute " << i;
        }
        EXPECT_EQ(Shown().AttPoints, "20");
        EXPECT_EQ(Shown().RemainingSkillPoints, "40");
        EXPECT_EQ(Dodge(), 0);
        EXPECT_EQ(DodgeSpecializations(), 0);
    }

    ScratchDirectory m_scratch;
    RecordingScreen m_screen;
    CharacterRules m_rules{m_screen};
    fs::path m_path;
};

struct LoadCase {
    const char* label;
    std::function<std::string()> content;
    // Every case expects outcome.ok; trouble in the content is reported through this line and the
    // warning, never as a refused load.
    std::optional<int> stoppedAt; // the line the warning names; nothing: no warning
    std::function<void(const HostileCharacterFileTest&)> seen;
    bool nameCut = false; // the outcome warns that the name was cut
};

TEST_F(HostileCharacterFileTest, hostileContent_loadsWhatItCanAndSaysWhereItStopped)
{
    const std::string million(1'000'000, 'x');
    const auto fresh = [](const HostileCharacterFileTest& t) { t.ExpectFreshCharacter(); };
    const std::vector<LoadCase> cases = {
        {"empty file", [] { return std::string(); }, std::nullopt, fresh},
        {"a picture", [] { return PictureBytes(); }, 1, fresh},
        {"only NUL bytes", [] { return std::string(100'000, '\0'); }, 1, fresh},
        {"NUL bytes inside values",
         [] {
             return "<NAME>A\0nn</NAME>\r\n<ATT_BUILD>2\0</ATT_BUILD>\r\n"
                    "<SKILL_DODGE>1\0</SKILL_DODGE>\r\n<ATT_AGILITY>1</ATT_AGILITY>\r\n"s;
         },
         3,
         [](const HostileCharacterFileTest& t) {
             // The name keeps its NUL; a number with a NUL in it is no number.
             EXPECT_EQ(t.Record().Name, "A\0nn"s);
             EXPECT_EQ(t.Record().AttributeValue[kBuild], 0);
             EXPECT_EQ(t.Shown().Att[kBuild], "2\0"s);
             EXPECT_EQ(t.Record().AttributeValue[kAgility], 0);
             EXPECT_EQ(t.Dodge(), 0);
         }},
        {"a name of a million characters, cut to what the name box holds",
         [&million] { return "<NAME>" + million + "</NAME>\r\n<ATT_BUILD>1</ATT_BUILD>\r\n"; }, std::nullopt,
         [&million](const HostileCharacterFileTest& t) {
             // The name cut is no stop: the Build line after the name still loads.
             EXPECT_EQ(t.Record().Name, million.substr(0, kNameLength));
             EXPECT_EQ(t.Record().AttributeValue[kBuild], 1);
         },
         true},
        {"a number with a million leading zeros",
         [] { return "<ATT_BUILD>" + std::string(999'999, '0') + "2</ATT_BUILD>\r\n"; }, std::nullopt,
         [](const HostileCharacterFileTest& t) {
             EXPECT_EQ(t.Record().AttributeValue[kBuild], 2);
             // A fresh pool shows 20, so Build 2 costs 8 here.
             EXPECT_EQ(t.Shown().AttPoints, "12");
         }},
        {"a line of a million characters that is no element",
         [&million] { return million + "\r\n<NAME>Ann</NAME>\r\n"; }, 1, fresh},
        {"a million lines",
         [] { return "<NAME>Ann</NAME>\r\n" + Repeated("<ATT_BUILD>1</ATT_BUILD>\r\n", 1'000'000); },
         std::nullopt,
         [](const HostileCharacterFileTest& t) {
             EXPECT_EQ(t.Record().Name, "Ann");
             EXPECT_EQ(t.Record().AttributeValue[kBuild], 1);
             // Build 1 leaves 17 of 20: the value set a million times is charged once, not once
             // per line.
             EXPECT_EQ(t.Shown().AttPoints, "17");
         }},
        {"a million empty lines at the end",
         [] { return "<NAME>Ann</NAME>\r\n" + Repeated("\r\n", 1'000'000); }, std::nullopt,
         [](const HostileCharacterFileTest& t) { EXPECT_EQ(t.Record().Name, "Ann"); }},
        {"an element that never closes",
         [] { return std::string("<NAME>Ann</NAME>\r\n<ATT_BUILD>2\r\n<ATT_AGILITY>1</ATT_AGILITY>\r\n"); },
         2,
         [](const HostileCharacterFileTest& t) {
             EXPECT_EQ(t.Record().Name, "Ann");
             EXPECT_EQ(t.Record().AttributeValue[kBuild], 0);
             EXPECT_EQ(t.Record().AttributeValue[kAgility], 0);
         }},
        {"a tag whose bracket never closes",
         [] { return std::string("<NAME>Ann</NAME>\r\n<ATT_BUILD\r\n<ATT_AGILITY>1</ATT_AGILITY>\r\n"); }, 2,
         [](const HostileCharacterFileTest& t) { EXPECT_EQ(t.Record().AttributeValue[kAgility], 0); }},
        {"skill level 32767, held to the cap",
         [] { return std::string("<SKILL_DODGE>32767</SKILL_DODGE>\r\n"); }, std::nullopt,
         [](const HostileCharacterFileTest& t) {
             // The level is held to 2, and 40 less 36 shows that level 2 costs 4 points.
             EXPECT_EQ(t.Dodge(), 2);
             EXPECT_EQ(t.Shown().Rows[kDodge.row].LevelText, "2");
             EXPECT_EQ(t.Shown().RemainingSkillPoints, "36");
         }},
        {"skill level 32768",
         [] { return std::string("<SKILL_DODGE>32768</SKILL_DODGE>\r\n<NAME>Ann</NAME>\r\n"); }, 1, fresh},
        {"skill level -32768",
         [] { return std::string("<SKILL_DODGE>-32768</SKILL_DODGE>\r\n<NAME>Ann</NAME>\r\n"); }, 1, fresh},
        {"32767 specializations", [] { return std::string("<SKILL_DODGE>1-32767</SKILL_DODGE>\r\n"); },
         std::nullopt,
         [](const HostileCharacterFileTest& t) {
             // The specializations are kept as they stand, 32767 of them.
             EXPECT_EQ(t.Dodge(), 1);
             EXPECT_EQ(t.DodgeSpecializations(), 32767);
             EXPECT_EQ(t.Shown().Rows[kDodge.row].Caption, "[32767] Dodge");
             // 1 + 5 * 32767 points spent: far more than 16 bits can show.
             EXPECT_EQ(t.Shown().RemainingSkillPoints, "-32768");
             EXPECT_TRUE(t.Shown().RemainingSkillPointsRed);
         }},
        {"attributes 32767 and -32768",
         [] {
             return std::string(
                 "<ATT_BUILD>32767</ATT_BUILD>\r\n<ATT_AGILITY>-32768</ATT_AGILITY>\r\n<NAME>Ann</NAME>\r\n");
         },
         std::nullopt,
         [](const HostileCharacterFileTest& t) {
             EXPECT_EQ(t.m_screen.Beeps(), 2);
             EXPECT_EQ(t.Record().Name, "Ann");
             EXPECT_EQ(t.Shown().Att[kBuild], "0");
             EXPECT_EQ(t.Shown().Att[kAgility], "0");
             EXPECT_EQ(t.Shown().AttPoints, "20");
         }},
        {"an attribute past 16 bits", [] { return std::string("<ATT_BUILD>-32769</ATT_BUILD>\r\n"); },
         std::nullopt,
         [](const HostileCharacterFileTest& t) {
             // Like any text that is no number: it counts as 0 and the box keeps it.
             EXPECT_EQ(t.m_screen.Beeps(), 0);
             EXPECT_EQ(t.Record().AttributeValue[kBuild], 0);
             EXPECT_EQ(t.Shown().Att[kBuild], "-32769");
             EXPECT_EQ(t.Shown().AttPoints, "20");
         }},
        {"campaign code 32767",
         [] { return std::string("<SETTING>32767</SETTING>\r\n<NAME>Ann</NAME>\r\n"); }, std::nullopt,
         [](const HostileCharacterFileTest& t) {
             // An unknown campaign code leaves the setting at Adventure, and the line after it
             // still loads.
             EXPECT_EQ(t.Record().CampaignSetting, Campaign::Adventure);
             EXPECT_EQ(t.Record().Name, "Ann");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The previous character is put back before each case, so every case starts from the same
        // screen and a reset can be told from an untouched character.
        ShowPreviousCharacter();

        const auto outcome = LoadFile(c.content());

        EXPECT_TRUE(outcome.ok);
        EXPECT_EQ(outcome.stoppedAtLine, c.stoppedAt);
        EXPECT_EQ(outcome.nameCut, c.nameCut);
        // A stop warning comes before a name-cut warning when a load has both; with neither, the
        // problem is empty.
        EXPECT_EQ(outcome.problem, c.stoppedAt ? StopWarning(*c.stoppedAt)
                                   : c.nameCut ? NameCutWarning()
                                               : "");
        c.seen(*this);
        // SkillCats back at 0 shows that the steps ending a load ran, even after a stop.
        EXPECT_EQ(Shown().SkillCats, 0) << "the end steps ran";
    }
}

TEST_F(HostileCharacterFileTest, everyAttributeLineRepeatedThousandTimes_chargesExactlyTheLastValues)
{
    // Each key swings between the limits a thousand times and then settles on
    // a value of its own: a charge lost or counted twice would show.
    const std::array<std::string, kAttributeCount> keys = {"AGILITY", "APPEARANCE", "BUILD",     "CREATIVITY",
                                                           "FITNESS", "INFLUENCE",  "KNOWLEDGE", "PERCEPTION",
                                                           "PSYCHE",  "WILLPOWER"};
    const std::array<int16_t, kAttributeCount> settled = {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5};
    // Setting 3 is taken as the Cinematic campaign, with the pool of 50 that the sum below uses.
    std::string content = "<SETTING>3</SETTING>\r\n";
    for (int i = 0; i < kAttributeCount; ++i) {
        const std::string open = "<ATT_" + keys[i] + ">";
        const std::string close = "</ATT_" + keys[i] + ">\r\n";
        // k runs from 0 to 999, so each key ends its swing on -4 (k = 999) before the settled
        // value; that is 1001 lines per key and 10,011 lines in all.
        for (int k = 0; k < 1000; ++k) {
            content += open + (k % 2 == 0 ? "5" : "-4") + close;
        }
        content += open + std::to_string(settled[i]) + close;
    }

    const auto outcome = LoadFile(content);

    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.problem, "");
    for (int i = 0; i < kAttributeCount; ++i) {
        // Only the last line of each key counts; the lines before it must leave no charge behind.
        EXPECT_EQ(Record().AttributeValue[i], settled[i]) << keys[i];
    }
    // The Cinematic pool of 50 less -9 - 4 - 1 + 0 + 1 + 4 + 9 + 16 + 25 + 36 = 77.
    EXPECT_EQ(Shown().AttPoints, "-27");
    EXPECT_TRUE(Shown().AttPointsRed);
}

TEST_F(HostileCharacterFileTest, fileWithNonAsciiPath_isLoaded)
{
    const auto outcome =
        LoadFile("<NAME>Zo\xEB</NAME>\r\n", "Zo\xC3\xAB \xD0\x96\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0.chr");

    EXPECT_TRUE(outcome.ok) << outcome.problem;
    // The name's single byte 0xEB is expected back as two bytes, so the name is converted on
    // loading, not copied byte for byte.
    EXPECT_EQ(Record().Name, "Zo\xC3\xAB");
}

TEST_F(HostileCharacterFileTest, fileWithoutReadPermissionAsNormalUser_leavesCharacterUntouched)
{
    if (geteuid() != 0) {
        GTEST_SKIP()
            << "runs as a normal user already: CharacterFileTest.loadFileWithoutReadPermission covers it";
    }
    // The file is given to nobody and locked to every user, so only this file's permissions can
    // refuse the child.
    m_path = m_scratch.Path() / "secret.chr";
    WriteBytes(m_path, "<NAME>Bob</NAME>\r\n");
    ASSERT_EQ(chown(m_path.c_str(), kNobody, kNobody), 0);
    fs::permissions(m_path, fs::perms::none);

    // The child works on its own forked copy of m_rules, so its answer text is the only record of
    // what it saw; the parent's rules are untouched whatever happens.
    const auto seen = RunAsNobody([this] {
        const auto outcome = CharacterFile::LoadCharacterFile(PathText(), m_rules);
        return std::string(outcome.ok ? "ok" : "refused") + "\n" + outcome.problem + "\n" + Record().Name +
               "\n" + Shown().Att[kAgility] + "\n" + std::to_string(Dodge());
    });
    if (!seen) {
        GTEST_SKIP() << "cannot run as an unprivileged user here";
    }

    // After the refusal the child still shows Previous, Agility 3 and Dodge 2: the failed open
    // came before any reset.
    EXPECT_EQ(*seen, "refused\nCould not load \"" + PathText() + "\": Permission denied\nPrevious\n3\n2");
}

TEST_F(HostileCharacterFileTest, noRegularFile_loadRefusedSayingWhat_characterUntouched)
{
    const struct {
        SpecialFile kind;
        const char* reason;
    } cases[] = {
        {SpecialFile::NamedPipe, "it is a named pipe, not a file"},
        {SpecialFile::Device, "it is a device, not a file"},
        {SpecialFile::Socket, "it is a socket, not a file"},
    };
    // One snapshot serves every kind, since a refused load must leave the state unchanged each
    // time.
    const CharacterRules::State before = m_rules.Snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.kind));
        m_path = m_scratch.Path() / "special.chr";
        fs::remove(m_path);
        ASSERT_TRUE(MakeSpecialFile(m_path, c.kind));
        const Deadline deadline(60);

        const auto outcome = CharacterFile::LoadCharacterFile(PathText(), m_rules);

        EXPECT_FALSE(outcome.ok);
        // The reason names the kind of node, learned without reading from it.
        EXPECT_EQ(outcome.problem, "Could not load \"" + PathText() + "\": " + c.reason);
        EXPECT_TRUE(m_rules.Snapshot() == before);
        // No screen event at all, not even a reset: the refusal comes before anything touches the
        // character.
        EXPECT_EQ(m_screen.Events(), std::vector<std::string>{}) << "not even reset";
    }
}

TEST_F(HostileCharacterFileTest, regularFileThatFailsToRead_loadRefused_characterAsItWas)
{
    const CharacterRules::State before = m_rules.Snapshot();

    // The path is passed directly: the file opens, but its first read fails.
    const auto outcome = CharacterFile::LoadCharacterFile(kUnreadableRegularFile, m_rules);

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.problem,
              std::string("Could not load \"") + kUnreadableRegularFile + "\": Input/output error");
    EXPECT_TRUE(m_rules.Snapshot() == before);
}

TEST_F(HostileCharacterFileTest, hugeFiles_loadWhatTheyHold)
{
    m_path = m_scratch.Path() / "line feeds.chr";
    {
        std::ofstream out(m_path, std::ios::binary);
        const std::string lineFeeds(1 << 20, '\n');
        for (int megabyte = 0; megabyte < 100; ++megabyte) {
            out << lineFeeds;
        }
    }
    const auto lineFeeds = CharacterFile::LoadCharacterFile(PathText(), m_rules);
    EXPECT_TRUE(lineFeeds.ok);
    EXPECT_EQ(lineFeeds.problem, "") << "100 MB of empty lines hold nothing to warn of";
    // Empty lines load nothing, yet the reset still clears the previous character.
    ExpectFreshCharacter();

    // The previous character is restored so that the second load's reset can be seen as well.
    ShowPreviousCharacter();
    m_path = m_scratch.Path() / "nul bytes.chr";
    ASSERT_TRUE(MakeSparseFile(m_path, off_t{1} << 30));
    const auto nulBytes = CharacterFile::LoadCharacterFile(PathText(), m_rules);
    EXPECT_TRUE(nulBytes.ok);
    EXPECT_EQ(nulBytes.problem, StopWarning(1)) << "a gigabyte line without a tag";
    ExpectFreshCharacter();
}

// ================================================================ saving under faults

const std::string kOldContent = "<NAME>Old</NAME>\r\n";

class HostileSaveTest : public HostileCharacterFileTest {
  protected:
    // Saves to `target` and checks what the user sees: a message naming the
    // file, and on disk nothing changed, the old file and the directory alike.
    // Gives the message.
    std::string ExpectSaveRefused(const fs::path& target)
    {
        // The folder's entries are listed before the save, so any file left behind by a refused
        // save shows up as a difference.
        const auto entriesBefore = EntriesOf(target.parent_path());
        const std::string name = TargetText(target);

        const auto outcome = CharacterFile::WriteCharacterFile(name, m_rules);

        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.problem.starts_with("Could not save \"" + name + "\": ")) << outcome.problem;
        // The message must go on past the prefix, so a refusal with an empty reason fails this
        // check.
        EXPECT_GT(outcome.problem.size(), ("Could not save \"" + name + "\": ").size())
            << "the reason is given";
        EXPECT_EQ(ReadBytes(target), kOldContent);
        EXPECT_EQ(EntriesOf(target.parent_path()), entriesBefore) << "no temporary file may remain";
        return outcome.problem;
    }

    static std::string TargetText(const fs::path& target)
    {
        const std::u8string text = target.u8string();
        return {text.begin(), text.end()};
    }
};

TEST_F(HostileSaveTest, fullOrFailingFileSystem_keepsOldFileAndSaysWhy)
{
    struct Case {
        const char* label;
        // freeBytes is what FillUp's filler gives back; nameLength sets the size of the file being
        // saved.
        std::size_t freeBytes; // left free after filling up
        std::size_t nameLength;
    };
    const std::vector<Case> cases = {
        {"no space left at all", 0, 10},
        {"space runs out midway", 8192, 50'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case mounts its own folder, named after freeBytes, and the Mount is undone when the
        // iteration ends.
        const fs::path disk = m_scratch.Path() / (std::string("disk-") + std::to_string(c.freeBytes));
        fs::create_directory(disk);
        // A 256 KiB tmpfs fills up quickly, and only this namespace sees it.
        const Mount small(disk, MountKind::SmallFileSystem, 256 * 1024);
        if (!small.Ready()) {
            GTEST_SKIP() << "cannot mount a small file system here; "
                            "CharacterFileTest.saveWhenWriteFails covers a refused write";
        }
        WriteBytes(disk / "x.chr", kOldContent);
        ASSERT_TRUE(FillUp(disk / "filler"));
        // Shrinking the filler gives back exactly freeBytes: none in the first case, two 4096-byte
        // blocks in the second.
        fs::resize_file(disk / "filler", fs::file_size(disk / "filler") - c.freeBytes);
        // A name of 50,000 bytes makes the file larger than the 8192 free bytes, so the disk fills
        // partway through the write.
        m_rules.SetCharacterName(std::string(c.nameLength, 'n'));

        const std::string problem = ExpectSaveRefused(disk / "x.chr");

        // Not "Unknown error": a write the disk takes only in part is retried
        // for the rest so that the reason comes out.
        EXPECT_TRUE(problem.ends_with(": No space left on device")) << problem;
    }
}

// A sync that fails before the rename keeps the old file; one that fails only
// for the folder after it leaves the new file in place, which then counts as
// saved, with a warning, for a character and an export alike.
TEST_F(HostileSaveTest, failingSync_isReportedAndNeverPassesForASave)
{
    struct Case {
        const char* label;
        long systemCall;
        const char* fileName;
        // The system call failing decides the case: fdatasync failing keeps the old file, while
        // fsync failing after the rename leaves the new content in place.
        bool replaced;    // whether the new content is in place
        std::string seen; // the outcome; %s stands for the path
    };
    const std::vector<Case> cases = {
        // Renaming a file whose content the disk did not confirm would lose
        // the old one: the old file stays.
        {"character, the file's content", SYS_fdatasync, "x.chr", false,
         "refused\nCould not save \"%s\": Input/output error"},
        {"character, the folder entry after the rename", SYS_fsync, "x.chr", true,
         "saved, folder unconfirmed\nSaved \"%s\", but the disk did not confirm the folder: Input/output "
         "error"},
        {"export, the file's content", SYS_fdatasync, "x.md", false,
         "refused\nCould not write \"%s\": Input/output error."},
        {"export, the folder entry after the rename", SYS_fsync, "x.md", true,
         "saved, folder unconfirmed\nWrote \"%s\", but the disk did not confirm the folder: Input/output "
         "error."},
    };
    // The sheet is made once from the rules, and the expected export content comes from the same
    // sheet.
    const CharacterSheet sheet = MakeCharacterSheet(m_rules);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh folder per case, so the entry list can hold only the target's name.
        const ScratchDirectory folder;
        const fs::path target = folder.Path() / c.fileName;
        // The extension decides whether the character save or the sheet export runs in the child.
        const bool character = target.extension() == ".chr";
        WriteBytes(target, kOldContent);

        // Only the child has the failing system call; what it writes to disk stays, so the parent
        // reads the result afterwards.
        const auto seen = RunWhereSystemCallFails(c.systemCall, [&] {
            const auto say = [](bool ok, bool unconfirmed, const std::string& problem) {
                return std::string(ok ? "saved" : "refused") + (unconfirmed ? ", folder unconfirmed" : "") +
                       "\n" + problem;
            };
            if (character) {
                const auto outcome = CharacterFile::WriteCharacterFile(TargetText(target), m_rules);
                return say(outcome.ok, outcome.folderUnconfirmed, outcome.problem);
            }
            const auto outcome = WriteSheetText(TargetText(target), sheet);
            return say(outcome.ok, outcome.folderUnconfirmed, outcome.problem);
        });
        if (!seen) {
            GTEST_SKIP() << "cannot make a system call fail here";
        }

        std::string expected = c.seen;
        // The expectation's %s becomes the path as the messages print it.
        expected.replace(expected.find("%s"), 2, TargetText(target));
        EXPECT_EQ(*seen, expected);
        const std::string newContent =
            character ? CharacterFile::ComposeCharacterFile(m_rules).bytes : SheetText(sheet);
        EXPECT_EQ(ReadBytes(target), c.replaced ? newContent : kOldContent);
        EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{c.fileName})
            << "no temporary file may remain";
    }
}

TEST_F(HostileSaveTest, longestFileNames_saveAgainAndAgain)
{
    // 255 bytes is the usual longest file name on Linux file systems; every save at this length
    // must succeed, so a save must not need a longer name anywhere in the folder.
    for (const std::size_t length : {std::size_t{249}, std::size_t{255}}) {
        SCOPED_TRACE(length);
        const ScratchDirectory folder;
        // Four characters are left for ".chr", making the whole name exactly `length` bytes.
        const fs::path target = folder.Path() / (std::string(length - 4, 'n') + ".chr");
        // Three saves in a row, each over the file the last one wrote.
        for (int save = 1; save <= 3; ++save) {
            m_rules.SetCharacterName("Save " + std::to_string(save));

            const auto outcome = CharacterFile::WriteCharacterFile(TargetText(target), m_rules);

            EXPECT_TRUE(outcome.ok) << outcome.problem;
            EXPECT_EQ(ReadBytes(target), CharacterFile::ComposeCharacterFile(m_rules).bytes);
        }
        // After three saves only the target is in the folder.
        EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{target.filename().string()});
    }
}

TEST_F(HostileSaveTest, existingFile_keepsItsPermissions_andAsRootItsOwnerAndGroup)
{
    const fs::path target = m_scratch.Path() / "theirs.chr";
    WriteBytes(target, kOldContent);
    const bool asRoot = geteuid() == 0;
    // Only root can give the file to another user; as a normal user just the mode is checked.
    if (asRoot) {
        ASSERT_EQ(chown(target.c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);

    const auto outcome = CharacterFile::WriteCharacterFile(TargetText(target), m_rules);

    ASSERT_TRUE(outcome.ok) << outcome.problem;
    struct stat status {};
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
    // sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    if (asRoot) {
        // The file must still belong to nobody, not to the root process that saved it.
        EXPECT_EQ(status.st_uid, kNobody);
        EXPECT_EQ(status.st_gid, kNobody);
    }
    EXPECT_EQ(ReadBytes(target), CharacterFile::ComposeCharacterFile(m_rules).bytes);
}

TEST_F(HostileSaveTest, targetThatIsNoRegularFile_isRefusedAndLeftAsItIs)
{
    struct Case {
        const char* label;
        std::function<bool(const fs::path&)> make;
        mode_t type;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"named pipe", [](const fs::path& p) { return MakeSpecialFile(p, SpecialFile::NamedPipe); }, S_IFIFO,
         "it is a named pipe, not a file, so it is not replaced"},
        {"socket", [](const fs::path& p) { return MakeSpecialFile(p, SpecialFile::Socket); }, S_IFSOCK,
         "it is a socket, not a file, so it is not replaced"},
        // A device of its own, with the numbers of /dev/full: root once saved over that.
        {"device", [](const fs::path& p) { return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0; },
         S_IFCHR, "it is a device, not a file, so it is not replaced"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ScratchDirectory folder;
        const fs::path target = folder.Path() / "special.chr";
        if (!c.make(target)) {
            continue; // making devices needs root
        }
        // Opening the named pipe to write into it would wait for a reader; the save has to refuse
        // it without blocking.
        const Deadline deadline(60);

        const auto outcome = CharacterFile::WriteCharacterFile(TargetText(target), m_rules);

        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.problem, "Could not save \"" + TargetText(target) + "\": " + c.reason);
        struct stat status {};
        // lstat looks at the node itself, so the check shows that the node's type is unchanged,
        // not replaced by a regular file.
        ASSERT_EQ(lstat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, c.type);
        // No temporary file remains next to the special file.
        EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{"special.chr"});
    }
}

TEST_F(HostileSaveTest, readOnlyDirectory_keepsOldFileAndSaysWhy)
{
    const fs::path locked = m_scratch.Path() / "locked";
    fs::create_directory(locked);
    WriteBytes(locked / "x.chr", kOldContent);

    // A read-only mount refuses even root, so this case runs whoever runs the tests.
    const Mount readOnly(locked, MountKind::ReadOnly);
    if (!readOnly.Ready()) {
        GTEST_SKIP()
            << "cannot mount here; CharacterFileTest.saveIntoReadOnlyDirectory covers directory permissions";
    }

    // ExpectSaveRefused checks the message, the old content and that the folder's entries are
    // unchanged.
    ExpectSaveRefused(locked / "x.chr");
}

TEST_F(HostileSaveTest, directoryWithoutWritePermissionAsNormalUser_keepsOldFileAndSaysWhy)
{
    if (geteuid() != 0) {
        GTEST_SKIP()
            << "runs as a normal user already: CharacterFileTest.saveIntoReadOnlyDirectory covers it";
    }
    const fs::path locked = m_scratch.Path() / "locked";
    fs::create_directory(locked);
    WriteBytes(locked / "x.chr", kOldContent);
    // File and folder both belong to nobody, so only the missing write bit on the folder can
    // refuse the child.
    ASSERT_EQ(chown((locked / "x.chr").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chown(locked.c_str(), kNobody, kNobody), 0);
    // Read and search are left for all, so the child can reach and read x.chr but not create or
    // rename entries in the folder.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The entries are taken here in the parent, as root, before the child tries its save.
    const auto entriesBefore = EntriesOf(locked);

    const auto seen = RunAsNobody([this, &locked] {
        const auto outcome = CharacterFile::WriteCharacterFile(TargetText(locked / "x.chr"), m_rules);
        return std::string(outcome.ok ? "saved" : "refused") + "\n" + outcome.problem;
    });
    if (!seen) {
        GTEST_SKIP() << "cannot run as an unprivileged user here";
    }

    // Only the start of the message is fixed; the reason after it comes from the system.
    EXPECT_TRUE(seen->starts_with("refused\nCould not save \"" + TargetText(locked / "x.chr") + "\": "))
        << *seen;
    EXPECT_EQ(ReadBytes(locked / "x.chr"), kOldContent);
    // The parent checks afterwards that the child left no file behind.
    EXPECT_EQ(EntriesOf(locked), entriesBefore);
}

} // namespace
} // namespace vantorel
