/*
 * Tests for reading a skill catalogue from raw bytes, for finding the catalogue file, and for the
 * catalogue shipped with the program. ReadSkillCatalogue takes the bytes, or a source that hands
 * them out in pieces, and fills a table of names, flags and prerequisites indexed by category and
 * row, plus the Melee and Hand-to-Hand slots; it returns false when a category would get a 28th
 * skill. LoadSkillCatalogue looks for the named file in the current directory first and then in
 * the given program directory, and it clears any earlier content of the catalogue. The helpers
 * below build CR LF test lines and inspect a catalogue, so each test checks the stored fields
 * directly.
 */
#include "files/catalogueloader.h"

#include "core/texthelpers.h"

#include "../core/rulesfixture.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// True only when every row of every category has an empty name and prerequisite, both flags are
// false, and neither special slot is set; a line that is skipped must leave all of this untouched.
bool IsEmpty(const SkillCatalogue& catalogue)
{
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kRowCount; ++r) {
            if (!catalogue.SkillName[c][r].empty() || catalogue.SkillComplex[c][r] ||
                !catalogue.SkillPrerequisite[c][r].empty() || catalogue.SpecializationRequired[c][r]) {
                return false;
            }
        }
    }
    return !catalogue.MeleeSlot && !catalogue.HandToHandSlot;
}

// Counts non-empty names only, so a skill stored with an empty name, as a lone "*" gives, counts
// as zero.
int CountSkills(const SkillCatalogue& catalogue)
{
    int count = 0;
    for (const auto& category : catalogue.SkillName) {
        for (const auto& name : category) {
            count += name.empty() ? 0 : 1;
        }
    }
    return count;
}

// Lines("Skill", "Build", 2) gives "Skill0\tBuild\r\nSkill1\tBuild\r\n", so the names are numbered
// from 0 and the n-th line carries the number n-1.
std::string Lines(const std::string& name, const std::string& category, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += name + std::to_string(i) + "\t" + category + "\r\n";
    }
    return text;
}

// --- one line at a time ------------------------------------------------------

struct StoredLine {
    // The label names the case in failure messages; slot is where the line's single skill must
    // land, and the other fields are what must be stored there.
    const char* label;
    std::string bytes;
    SkillSlot slot;
    std::string name;
    bool complex;
    std::string prerequisite;
    bool specializationRequired;
};

// The cases show the category numbers Agility 0, Appearance 1, Build 2, Creativity 3, Fitness 4,
// Influence 5, Knowledge 6, Perception 7, Psyche 8, and a category's first skill going to row 0.
// One leading star is removed and marks the skill complex. A third field that is exactly "*" marks
// a specialization as required, and any other third field is kept verbatim as the prerequisite. A
// run of tabs counts as a single separator before a field, but tabs inside the prerequisite are
// kept.
TEST(ReadSkillCatalogue, line_storesNameFlagsAndRequirement)
{
    // Only one CR before the line end is removed, so "B\r\r\n" leaves "B\r". Windows-1252 bytes
    // come out as UTF-8, and a leading UTF-8 byte order mark is dropped. The NUL cases build their
    // strings with an explicit length, because a literal would end at the first NUL.
    const std::vector<StoredLine> cases = {
        {"plain skill", "Melee\tAgility", {0, 0}, "Melee", false, "", false},
        {"complex skill", "*Melee\tAgility", {0, 0}, "Melee", true, "", false},
        {"tab run before category, specialization", "A\t\tBuild\t*", {2, 0}, "A", false, "", true},
        {"complex with either-prerequisite", "*A\tKnowledge\tB|Melee", {6, 0}, "A", true, "B|Melee", false},
        {"both-prerequisite", "A\tPsyche\tB&C", {8, 0}, "A", false, "B&C", false},
        {"only one star removed", "**Star\tPsyche", {8, 0}, "*Star", true, "", false},
        {"star alone is a complex empty name", "*\tFitness", {4, 0}, "", true, "", false},
        {"blank and star is a prerequisite", "A\tInfluence\t *", {5, 0}, "A", false, " *", false},
        {"star and more is a prerequisite", "A\tInfluence\t**", {5, 0}, "A", false, "**", false},
        {"tabs inside requirement kept", "A\tPerception\tB\t\tC", {7, 0}, "A", false, "B\t\tC", false},
        {"tab run before requirement", "A\tCreativity\t\t\tB", {3, 0}, "A", false, "B", false},
        {"trailing tab, no requirement", "A\tAppearance\t", {1, 0}, "A", false, "", false},
        {"blanks inside name kept", " Heavy  Weapons \tBuild", {2, 0}, " Heavy  Weapons ", false, "", false},
        {"CR LF line end", "A\tBuild\tB\r\n", {2, 0}, "A", false, "B", false},
        {"LF line end", "A\tBuild\tB\n", {2, 0}, "A", false, "B", false},
        {"only one CR removed", "A\tBuild\tB\r\r\n", {2, 0}, "A", false, "B\r", false},
        {"Windows-1252 name",
         "Caf\xE9 Lore\tKnowledge\tDodge\x96Run",
         {6, 0},
         "Café Lore",
         false,
         "Dodge–Run",
         false},
        {"UTF-8 byte order mark before the first skill",
         "\xEF\xBB\xBFMelee\tAgility",
         {0, 0},
         "Melee",
         false,
         "",
         false},
        {"NUL bytes kept",
         std::string("A\0B\tBuild\t\0", 11),
         {2, 0},
         std::string("A\0B", 3),
         false,
         std::string("\0", 1),
         false},
    };
    for (const auto& c : cases) {
        SkillCatalogue catalogue;
        // No case here overflows a category, so each read must succeed.
        EXPECT_TRUE(ReadSkillCatalogue(c.bytes, catalogue)) << c.label;
        const int category = c.slot.category;
        const int row = c.slot.row;
        EXPECT_EQ(catalogue.SkillName[category][row], c.name) << c.label;
        EXPECT_EQ(catalogue.SkillComplex[category][row], c.complex) << c.label;
        EXPECT_EQ(catalogue.SkillPrerequisite[category][row], c.prerequisite) << c.label;
        EXPECT_EQ(catalogue.SpecializationRequired[category][row], c.specializationRequired) << c.label;
        // A line stores at most one skill, and an empty name adds nothing to the count.
        EXPECT_EQ(CountSkills(catalogue), c.name.empty() ? 0 : 1) << c.label;
    }
}

// The category must be the second field and match exactly, with case and blanks included, or the
// line is skipped while the read still succeeds. For example, "two CRs" leaves "Agility\r" after
// the single CR is removed, and that does not match.
TEST(ReadSkillCatalogue, lineWithoutExactCategory_storesNothing)
{
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"lower-case category", "A\tagility"},
        {"blank after category", "A\tAgility "},
        {"blank before category", "A\t Agility"},
        {"empty line", ""},
        {"CR LF only", "\r\n"},
        {"heading", "Agility skills"},
        {"category alone", "Agility"},
        {"leading tab shifts fields", "\tA\tAgility"},
        {"two CRs", "A\tAgility\r\r\n"},
        {"unknown category", "A\t\tSpare"},
    };
    for (const auto& [label, bytes] : cases) {
        SkillCatalogue catalogue;
        EXPECT_TRUE(ReadSkillCatalogue(bytes, catalogue)) << label;
        // IsEmpty also proves that no flag and no slot was set by the skipped line.
        EXPECT_TRUE(IsEmpty(catalogue)) << label;
    }
}

// --- the file as a whole -----------------------------------------------------

TEST(ReadSkillCatalogue, rows_countPerCategoryInFileOrder)
{
    SkillCatalogue catalogue;
    // Lines ending in LF, or with no line end at all, are read too. "noise" is skipped, and each
    // category counts its own rows: Build gets A, C and A in rows 0 to 2, while B takes Agility
    // row 0.
    ASSERT_TRUE(ReadSkillCatalogue("A\tBuild\r\nB\tAgility\r\nnoise\r\nC\tBuild\nA\tBuild", catalogue));
    EXPECT_EQ(catalogue.SkillName[2][0], "A");
    EXPECT_EQ(catalogue.SkillName[0][0], "B");
    EXPECT_EQ(catalogue.SkillName[2][1], "C");
    EXPECT_EQ(catalogue.SkillName[2][2], "A"); // a duplicate takes a row of its own
    EXPECT_EQ(CountSkills(catalogue), 4);
}

TEST(ReadSkillCatalogue, meleeAndHandToHand_takeLastExactOccurrence)
{
    SkillCatalogue catalogue;
    // Agility holds Dodge and Melee, and Build holds Hand-to-Hand, *Melee, melee, "Melee " and
    // hand-to-hand in rows 0 to 4. Only names that equal "Melee" or "Hand-to-Hand" exactly after
    // the star is removed count, and the last such name wins, so Melee moves from {0,1} to {2,1}.
    ASSERT_TRUE(ReadSkillCatalogue("Dodge\tAgility\n"
                                   "Melee\tAgility\n"
                                   "Hand-to-Hand\tBuild\n"
                                   "*Melee\tBuild\n"
                                   "melee\tBuild\n"
                                   "Melee \tBuild\n"
                                   "hand-to-hand\tBuild\n",
                                   catalogue));
    EXPECT_EQ(catalogue.MeleeSlot, (SkillSlot{2, 1}));
    EXPECT_EQ(catalogue.HandToHandSlot, (SkillSlot{2, 0}));
}

TEST(ReadSkillCatalogue, withoutMeleeOrHandToHand_slotsStayEmpty)
{
    SkillCatalogue catalogue;
    // "Melee\tagility" is never stored because its category does not match, so it cannot set the
    // slot.
    ASSERT_TRUE(ReadSkillCatalogue("melee\tAgility\nHand to Hand\tBuild\nMelee\tagility\n", catalogue));
    EXPECT_EQ(catalogue.MeleeSlot, std::nullopt);
    EXPECT_EQ(catalogue.HandToHandSlot, std::nullopt);
}

TEST(ReadSkillCatalogue, twentySevenSkills_allStoredButRow26NotFound)
{
    SkillCatalogue catalogue;
    // The 27 Build lines fill rows 0 to 26 and the read succeeds, but FindSkill does not reach row
    // 26. It finds Skill25 at {2,25} and returns nothing for Skill26.
    ASSERT_TRUE(ReadSkillCatalogue(Lines("Skill", "Build", 27) + "Dodge\tAgility\r\n", catalogue));
    EXPECT_EQ(catalogue.SkillName[2][26], "Skill26");
    EXPECT_EQ(catalogue.FindSkill("Skill25"), (SkillSlot{2, 25}));
    EXPECT_EQ(catalogue.FindSkill("Skill26"), std::nullopt);
    EXPECT_EQ(catalogue.SkillName[0][0], "Dodge");
}

TEST(ReadSkillCatalogue, twentyEighthSkill_failsAndStopsReading)
{
    SkillCatalogue catalogue;
    // The 28th Build line, "*Melee", makes the read fail and stores nothing from that line, so
    // MeleeSlot stays empty. Reading then stops, so Climbing never takes Agility row 1 and
    // Hand-to-Hand is never seen. The count of 28 is Dodge plus the 27 Build skills.
    const std::string bytes = "Dodge\tAgility\r\n" + Lines("Skill", "Build", 27) + "*Melee\tBuild\t*\r\n" +
                              "Climbing\tAgility\r\n" + "Hand-to-Hand\tPsyche\r\n";
    EXPECT_FALSE(ReadSkillCatalogue(bytes, catalogue));
    EXPECT_EQ(CountSkills(catalogue), 28);
    EXPECT_EQ(catalogue.SkillName[2][26], "Skill26");
    EXPECT_EQ(catalogue.MeleeSlot, std::nullopt);
    EXPECT_EQ(catalogue.SkillName[0][1], "");
    EXPECT_EQ(catalogue.HandToHandSlot, std::nullopt);
}

TEST(ReadSkillCatalogue, twentyEighthSkillOnTheLastLine_failsWhateverEndsTheLine)
{
    // The empty string case checks a 28th skill on a line with no line end at all.
    for (const char* end : {"\r\n", "\n", "\r", ""}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(end)));
        SkillCatalogue catalogue;
        EXPECT_FALSE(ReadSkillCatalogue(Lines("Skill", "Build", 27) + "Extra\tBuild" + end, catalogue));
        EXPECT_EQ(CountSkills(catalogue), 27);
        EXPECT_EQ(catalogue.FindSkill("Extra"), std::nullopt);
    }
}

TEST(ReadSkillCatalogue, contentWithoutSkills_givesEmptyCatalogue)
{
    // None of these inputs holds a line with an exact category, even at 100000 bytes or 10000
    // lines, so each read succeeds and stores nothing.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"only line ends", "\r\n\n\r\r\n\n"},
        {"NUL bytes", std::string(1000, '\0')},
        {"long line without category", std::string(100000, 'x') + "\tnone\r\n"},
        {"ten thousand unmatched lines", Lines("x", "None", 10000)},
    };
    for (const auto& [label, bytes] : cases) {
        SkillCatalogue catalogue;
        EXPECT_TRUE(ReadSkillCatalogue(bytes, catalogue)) << label;
        EXPECT_TRUE(IsEmpty(catalogue)) << label;
    }
}

// Whether two catalogues offer the same skills with the same flags.
void ExpectSameCatalogue(const SkillCatalogue& a, const SkillCatalogue& b)
{
    EXPECT_EQ(a.SkillName, b.SkillName);
    EXPECT_EQ(a.SkillComplex, b.SkillComplex);
    EXPECT_EQ(a.SkillPrerequisite, b.SkillPrerequisite);
    EXPECT_EQ(a.SpecializationRequired, b.SpecializationRequired);
    EXPECT_EQ(a.MeleeSlot, b.MeleeSlot);
    EXPECT_EQ(a.HandToHandSlot, b.HandToHandSlot);
}

TEST(ReadSkillCatalogue, contentArrivingInPieces_storesTheSameAsAtOnce)
{
    // Read in binary mode so that CR LF pairs reach the reader unchanged.
    std::ifstream sample(ZADUZIR_SAMPLE_CATALOGUE, std::ios::binary);
    const std::string shipped{std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()};
    // The second content puts a byte order mark, tab runs, a double CR and a final lone CR
    // together with 70000-byte fields, so that pieces split lines far from their ends.
    const std::vector<std::pair<const char*, std::string>> contents = {
        {"the shipped catalogue", shipped},
        {"odd line ends and fields",
         "\xEF\xBB\xBF*Melee\t\tAgility\t\t*\r\nA\tBuild\tB|C\r\r\nHeading\r\n\r\n" +
             std::string(70'000, 'n') + "\tPsyche\t" + std::string(70'000, 'r') + "\r\nLast\tBuild\r"},
        {"a 28th skill", Lines("Skill", "Fitness", 28) + "Dodge\tAgility\r\n"},
    };
    for (const auto& [label, bytes] : contents) {
        SCOPED_TRACE(label);
        SkillCatalogue atOnce;
        const bool complete = ReadSkillCatalogue(bytes, atOnce);
        // Each size list is handed to PieceSource. The result must match the whole-string read
        // both in the return value and in every stored field, including for the failing 28th-skill
        // content.
        for (const std::vector<std::size_t>& pieces :
             {std::vector<std::size_t>{1}, std::vector<std::size_t>{2, 3},
              std::vector<std::size_t>{7, 1, 4096}}) {
            testing::PieceSource source(bytes, pieces);
            SkillCatalogue inPieces;
            EXPECT_EQ(ReadSkillCatalogue(source, inPieces), complete);
            ExpectSameCatalogue(inPieces, atOnce);
        }
    }
}

TEST(ReadSkillCatalogue, randomBytes_areReadWithoutHarm)
{
    // A fixed seed gives the same bytes on every run, so a failure can be reproduced.
    std::mt19937 random(1252);
    std::string bytes(200000, '\0');
    for (auto& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    // The newline closes whatever line the random bytes left open. Dodge must then land in Agility
    // row 0 and the read must still succeed.
    bytes += "\nDodge\tAgility";
    SkillCatalogue catalogue;
    EXPECT_TRUE(ReadSkillCatalogue(bytes, catalogue));
    EXPECT_EQ(catalogue.FindSkill("Dodge"), (SkillSlot{0, 0}));
}

TEST(ReadSkillCatalogue, longLinesAndManyLines_readInFull)
{
    SkillCatalogue catalogue;
    const std::string longName(100000, 'n');
    // A 100000-byte name and prerequisite are stored whole.
    ASSERT_TRUE(ReadSkillCatalogue(longName + "\tKnowledge\t" + longName, catalogue));
    EXPECT_EQ(catalogue.SkillName[6][0], longName);
    EXPECT_EQ(catalogue.SkillPrerequisite[6][0], longName);

    SkillCatalogue many;
    // With 10000 Psyche lines the 28th fails, leaving rows 0 to 26 filled.
    EXPECT_FALSE(ReadSkillCatalogue(Lines("Skill", "Psyche", 10000), many));
    EXPECT_EQ(CountSkills(many), 27);
}

// --- finding the file --------------------------------------------------------

// A working directory and a program directory, both empty, with the working
// directory made current for the test.
class LoadSkillCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Saved so that TearDown can return to it.
        m_previousDirectory = fs::current_path();
        // A random suffix keeps runs that happen at the same time apart. remove_all clears any
        // tree left behind under the same name before it is recreated.
        m_root =
            fs::temp_directory_path() / ("catalogueloader_test_" + std::to_string(std::random_device{}()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "work");
        fs::create_directories(ProgramDirectory());
        // Relative names given to LoadSkillCatalogue now resolve against the work directory.
        fs::current_path(m_root / "work");
    }

    void TearDown() override
    {
        // The old directory is restored first, so the tree being removed is no longer the current
        // directory.
        fs::current_path(m_previousDirectory);
        fs::remove_all(m_root);
    }

    // The name holds non-ASCII bytes, so the fallback path is tested beyond plain ASCII.
    fs::path ProgramDirectory() const { return m_root / "progr\xC3\xA4m"; }

    static void Write(const fs::path& path, const std::string& bytes)
    {
        // Binary mode writes CR LF exactly as given.
        std::ofstream file(path, std::ios::binary);
        file << bytes;
    }

    SkillCatalogue Load(const std::string& name = "skills.txt") const
    {
        // A fresh catalogue each time, so nothing from an earlier load can show through.
        SkillCatalogue catalogue;
        LoadSkillCatalogue(name, ProgramDirectory().string(), catalogue);
        return catalogue;
    }

    fs::path m_previousDirectory;
    fs::path m_root;
};

TEST_F(LoadSkillCatalogueTest, fileInWorkingDirectory_isRead)
{
    Write("skills.txt", "Dodge\tAgility\r\n");
    EXPECT_EQ(Load().SkillName[0][0], "Dodge");
}

TEST_F(LoadSkillCatalogueTest, fileOnlyInProgramDirectory_isRead)
{
    Write(ProgramDirectory() / "skills.txt", "Dodge\tAgility\r\n");
    EXPECT_EQ(Load().SkillName[0][0], "Dodge");
}

TEST_F(LoadSkillCatalogueTest, fileInBothPlaces_workingDirectoryWins)
{
    Write("skills.txt", "Dodge\tAgility\r\n");
    // The working copy is used alone: the count of 1 shows that no skill from the program copy is
    // merged in.
    Write(ProgramDirectory() / "skills.txt", "Climbing\tAgility\r\nSwimming\tFitness\r\n");
    const auto catalogue = Load();
    EXPECT_EQ(catalogue.SkillName[0][0], "Dodge");
    EXPECT_EQ(CountSkills(catalogue), 1);
}

TEST_F(LoadSkillCatalogueTest, relativeNameWithFolder_isTakenInBothPlaces)
{
    fs::create_directories(ProgramDirectory() / "data");
    // The folder part of a relative name is kept when the program directory is tried.
    Write(ProgramDirectory() / "data" / "skills.txt", "Dodge\tAgility\r\n");
    EXPECT_EQ(Load("data/skills.txt").SkillName[0][0], "Dodge");
}

TEST_F(LoadSkillCatalogueTest, noFileAnywhere_leavesCatalogueEmpty)
{
    EXPECT_TRUE(IsEmpty(Load()));
}

TEST_F(LoadSkillCatalogueTest, directoryInsteadOfFile_fallsBackToProgramDirectory)
{
    // A directory that has the catalogue's name does not count as the file.
    fs::create_directory("skills.txt");
    Write(ProgramDirectory() / "skills.txt", "Dodge\tAgility\r\n");
    EXPECT_EQ(Load().SkillName[0][0], "Dodge");
}

TEST_F(LoadSkillCatalogueTest, earlierContent_isReplaced)
{
    Write("skills.txt", "Dodge\tAgility\r\n");
    SkillCatalogue catalogue;
    // Planted content, including MeleeSlot, must be cleared by the load.
    catalogue.SkillName[5][3] = "Old";
    catalogue.MeleeSlot = SkillSlot{5, 3};
    LoadSkillCatalogue("skills.txt", ProgramDirectory().string(), catalogue);
    EXPECT_EQ(CountSkills(catalogue), 1);
    EXPECT_EQ(catalogue.MeleeSlot, std::nullopt);
}

TEST_F(LoadSkillCatalogueTest, overfullWorkingCopy_programCopyStartsFromEmptyCatalogue)
{
    // The 28th Build line makes the working copy fail. The program copy is then read into an empty
    // catalogue, so Melee's flags, Leftover's prerequisite and both slots are gone.
    Write("skills.txt", "*Melee\tAgility\t*\r\nLeftover\tAgility\tMelee\r\nHand-to-Hand\tPsyche\r\n" +
                            Lines("Skill", "Build", 28));
    Write(ProgramDirectory() / "skills.txt", "Dodge\tAgility\r\n");
    const auto catalogue = Load();
    EXPECT_EQ(catalogue.SkillName[0][0], "Dodge");
    EXPECT_FALSE(catalogue.SkillComplex[0][0]);
    EXPECT_FALSE(catalogue.SpecializationRequired[0][0]);
    EXPECT_EQ(catalogue.SkillName[0][1], "");
    EXPECT_EQ(catalogue.SkillPrerequisite[0][1], "");
    EXPECT_EQ(catalogue.MeleeSlot, std::nullopt);
    EXPECT_EQ(catalogue.HandToHandSlot, std::nullopt);
    EXPECT_EQ(CountSkills(catalogue), 1);
}

TEST_F(LoadSkillCatalogueTest, overfullWorkingCopyWithoutProgramCopy_keepsItsSkillsUpToThe28th)
{
    // With no program copy, the partial read of the working copy is kept: Melee, complex and
    // requiring a specialization, plus 27 Build skills, for 28 in all. Climbing and Zen come after
    // the failing line and are never read.
    Write("skills.txt",
          "*Melee\tAgility\t*\r\n" + Lines("Skill", "Build", 28) + "Climbing\tAgility\r\nZen\tPsyche\r\n");
    const auto catalogue = Load();
    EXPECT_EQ(catalogue.SkillName[0][0], "Melee");
    EXPECT_TRUE(catalogue.SkillComplex[0][0]);
    EXPECT_TRUE(catalogue.SpecializationRequired[0][0]);
    EXPECT_EQ(catalogue.MeleeSlot, (SkillSlot{0, 0}));
    EXPECT_EQ(catalogue.SkillName[2][26], "Skill26");
    EXPECT_EQ(catalogue.SkillName[0][1], "") << "no line after the 28th is read";
    EXPECT_EQ(CountSkills(catalogue), 28);
}

TEST_F(LoadSkillCatalogueTest, bothCopiesOverfull_keepProgramCopyUpToFailingLine)
{
    // When both copies fail, the program copy's partial result is what remains. Leftover, which
    // would be Psyche row 0, is absent, while Dodge plus 27 Build skills are present.
    Write("skills.txt", "Leftover\tPsyche\r\n" + Lines("Work", "Build", 28));
    Write(ProgramDirectory() / "skills.txt",
          "Dodge\tAgility\r\n" + Lines("Skill", "Build", 28) + "Climbing\tAgility\r\n");
    const auto catalogue = Load();
    EXPECT_EQ(catalogue.SkillName[0][0], "Dodge");
    EXPECT_EQ(catalogue.SkillName[2][0], "Skill0");
    EXPECT_EQ(catalogue.SkillName[2][26], "Skill26");
    EXPECT_EQ(catalogue.SkillName[0][1], "");
    EXPECT_EQ(catalogue.SkillName[8][0], "");
    EXPECT_EQ(CountSkills(catalogue), 28);
}

TEST_F(LoadSkillCatalogueTest, sameOverfullFileInBothPlaces_stopsAtSameLine)
{
    const std::string bytes = Lines("Skill", "Fitness", 28) + "Dodge\tAgility\r\n";
    Write(ProgramDirectory() / "skills.txt", bytes);
    SkillCatalogue catalogue;
    // An absolute name points at the program copy, so both attempts read the same file and stop at
    // the same 28th Fitness line. Dodge is never read, which leaves 27 skills.
    LoadSkillCatalogue((ProgramDirectory() / "skills.txt").string(), ProgramDirectory().string(), catalogue);
    EXPECT_EQ(catalogue.SkillName[4][26], "Skill26");
    EXPECT_EQ(CountSkills(catalogue), 27);
}

// --- the catalogue the program ships with ------------------------------------

class ShippedCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // ASSERT in SetUp ends the test before its body runs if the shipped file cannot be opened
        // or read.
        std::ifstream file(ZADUZIR_SAMPLE_CATALOGUE, std::ios::binary);
        ASSERT_TRUE(file.is_open()) << ZADUZIR_SAMPLE_CATALOGUE;
        m_bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        ASSERT_TRUE(ReadSkillCatalogue(m_bytes, m_catalogue));
    }

    std::vector<std::string> Names() const { return testing::SkillNamesOf(m_catalogue); }

    std::string m_bytes;
    SkillCatalogue m_catalogue;
};

TEST_F(ShippedCatalogueTest, everyLineIsAStoredSkill_inEveryCategory)
{
    long lines = 0;
    // Counts CR LF pairs. The search resumes two bytes after each match.
    for (auto end = m_bytes.find("\r\n"); end != std::string::npos; end = m_bytes.find("\r\n", end + 2)) {
        ++lines;
    }
    EXPECT_TRUE(m_bytes.ends_with("\r\n"));
    // Equal counts of LF and CR LF mean that no line ends in a bare LF.
    EXPECT_EQ(std::count(m_bytes.begin(), m_bytes.end(), '\n'), lines) << "every line ends with CR LF";
    // As many names as lines means that every line of the shipped file stored a skill.
    EXPECT_EQ(static_cast<long>(Names().size()), lines);

    for (int c = 0; c < kSkillCategoryCount; ++c) {
        int count = 0;
        // Counts the filled rows at the start of each category, stopping at the first empty one.
        while (count < kRowCount && !m_catalogue.SkillName[c][count].empty()) {
            ++count;
        }
        EXPECT_GE(count, 8) << CategoryName[c];
        EXPECT_LE(count, kShownRowCount) << CategoryName[c];
    }
}

TEST_F(ShippedCatalogueTest, namesAreDistinctShortAndNoneIsPartOfAnother)
{
    const auto names = Names();
    for (const auto& name : names) {
        // Names must be at most 18 bytes and must hold none of the characters that the reader and
        // the prerequisite syntax treat as special.
        EXPECT_LE(name.size(), 18u) << name;
        EXPECT_EQ(name.find_first_of("*|&<>\t"), std::string::npos) << name;
        for (const auto& other : names) {
            // The check compares addresses, not text, so two equal names at different positions
            // still fail the substring check.
            if (&name != &other) {
                // Character files find skills by upper-case substring.
                EXPECT_EQ(ToUpper(other).find(ToUpper(name)), std::string::npos) << name << " in " << other;
            }
        }
    }
}

TEST_F(ShippedCatalogueTest, meleeAndHandToHand_areAgilityOrBuildSkills)
{
    // Both slots must be set, and each must be in Agility (0) or Build (2).
    for (const auto& slot : {m_catalogue.MeleeSlot, m_catalogue.HandToHandSlot}) {
        ASSERT_TRUE(slot.has_value());
        EXPECT_TRUE(slot->category == 0 || slot->category == 2);
    }
}

TEST_F(ShippedCatalogueTest, everyPrerequisiteNamesACatalogueSkill_inEveryForm)
{
    int single = 0, either = 0, both = 0, complex = 0, specialization = 0;
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kRowCount; ++r) {
            complex += m_catalogue.SkillComplex[c][r] ? 1 : 0;
            specialization += m_catalogue.SpecializationRequired[c][r] ? 1 : 0;
            std::string rest = m_catalogue.SkillPrerequisite[c][r];
            if (rest.empty()) {
                continue;
            }
            // A prerequisite with '|' is an either-form. Otherwise, one with '&' is a both-form,
            // and anything else is a single name, which holds no '&' and so comes back as one
            // token.
            const bool isEither = rest.find('|') != std::string::npos;
            const bool isBoth = !isEither && rest.find('&') != std::string::npos;
            if (isEither) {
                ++either;
            } else if (isBoth) {
                ++both;
            } else {
                ++single;
            }
            const char del = isEither ? '|' : '&';
            while (!rest.empty()) {
                const auto name = GetToken(rest, del);
                // Each named skill must exist in the catalogue and must not be the skill that
                // needs it.
                EXPECT_TRUE(m_catalogue.FindSkill(name).has_value())
                    << "\"" << name << "\" needed by " << m_catalogue.SkillName[c][r];
                EXPECT_NE(m_catalogue.FindSkill(name),
                          (SkillSlot{static_cast<int16_t>(c), static_cast<int16_t>(r)}));
            }
        }
    }
    // These minimum counts make sure the shipped file uses every prerequisite form and both flags.
    EXPECT_GE(single, 2);
    EXPECT_GE(either, 2);
    EXPECT_GE(both, 2);
    EXPECT_GE(complex, 3);
    EXPECT_GE(specialization, 3);
}

} // namespace
} // namespace vantorel
