// The catalogue report on real files: it looks where start-up looks, reads
// what the reader reads, and counts the skills the reader stores.

#include "files/cataloguereport.h"

#include "files/catalogueloader.h"
#include "files/windows1252.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;
using testing::WriteBytes;
using Outcome = CatalogueAttempt::Outcome;

// What a place holds: nothing, a file with this content, a directory, or a
// regular file whose every read fails, as a failing disk's would.
struct Place {
    // Nothing comes first and is the default, so a value-initialised Place such as kNothing stands
    // for a path where Make creates nothing at all.
    enum Kind { Nothing, File, Directory, FailingFile } kind = Nothing;
    std::string content;
};

const Place kNothing{};
// Two skill lines with Windows line ends, each a name and a category separated by a tab, so a file
// holding this counts two skills.
const Place kGoodFile{Place::File, "Melee\tAgility\r\nCharm\tAppearance\r\n"};
const Place kDirectory{Place::Directory, {}};
const Place kFailingFile{Place::FailingFile, {}};

// Twenty-eight rows in the one Agility category; the search cases expect a file of these to end as
// Outcome::Stopped, so the reader stops before it has taken them all.
std::string TwentyEightAgilitySkills()
{
    std::string text;
    for (int k = 0; k < 28; ++k) {
        text += "Skill " + std::to_string(k) + "\tAgility\r\n";
    }
    return text;
}

// One start-up search: what the working directory holds, what the program's directory holds, and
// the outcome of each attempt in the order it is made, so the vector's length also fixes how many
// attempts there are.
struct SearchCase {
    std::string name;
    Place working;
    Place program;
    std::vector<Outcome> outcomes;
    std::optional<std::size_t> inUse; // index of the attempt the skills come from
};

class CatalogueSearchTest : public ::testing::TestWithParam<SearchCase> {
  protected:
    // Start-up looks for a relative name, so the test moves into the working directory, and
    // TearDown moves back, because the current path belongs to the whole process and later tests
    // would otherwise run inside a scratch directory.
    void SetUp() override
    {
        // If the scratch directory could not be made, stop here rather than create the two
        // directories relative to wherever the process stands.
        ASSERT_FALSE(m_root.Path().empty());
        fs::create_directory(Working());
        fs::create_directory(Program());
        m_previous = fs::current_path();
        fs::current_path(Working());
    }

    void TearDown() override { fs::current_path(m_previous); }

    fs::path Working() const { return m_root.Path() / "work"; }
    // The program directory's name holds non-ASCII bytes, so the path that is passed on as a
    // std::string carries them through the search.
    fs::path Program() const { return m_root.Path() / "progr\xC3\xA4m"; }

    static void Make(const fs::path& path, const Place& place)
    {
        if (place.kind == Place::File) {
            WriteBytes(path, place.content);
        } else if (place.kind == Place::Directory) {
            fs::create_directory(path);
        } else if (place.kind == Place::FailingFile) {
            // The link resolves to /proc/self/mem, which opens as a regular file but fails on
            // reads from its start, giving a file that opens and then cannot be read.
            fs::create_symlink("/proc/self/mem", path);
        }
    }

    ScratchDirectory m_root;
    fs::path m_previous;
};

TEST_P(CatalogueSearchTest, looksWhereStartUpLooks)
{
    const SearchCase& c = GetParam();
    Make(Working() / "skills.txt", c.working);
    Make(Program() / "skills.txt", c.program);

    // The working directory is reached through the relative name alone, while the program's
    // directory is given as a string, in the same way the loader below is called.
    const CatalogueReport report = ReportStartUpCatalogue("skills.txt", Program().string());
    // The whole sequence is compared, so a search that goes on after a Complete attempt, or gives
    // up early, fails here as well.
    std::vector<Outcome> outcomes;
    for (const CatalogueAttempt& attempt : report.attempts) {
        outcomes.push_back(attempt.outcome);
    }
    EXPECT_EQ(outcomes, c.outcomes);
    // Asserted before attempts[0] is indexed below, since an empty report would otherwise be read
    // out of range.
    ASSERT_FALSE(report.attempts.empty());
    EXPECT_EQ(report.attempts[0].path, (Working() / "skills.txt").string());
    EXPECT_EQ(report.attempts[0].where, "in the working directory");
    // The second attempt exists only when the first did not settle the search, as in
    // onlyBesideTheProgram.
    if (report.attempts.size() > 1) {
        EXPECT_EQ(report.attempts[1].path, (Program() / "skills.txt").string());
        EXPECT_EQ(report.attempts[1].where, "beside the program");
    }
    // InUse points into attempts, so subtracting data() gives its index, and null becomes nullopt;
    // for onlyBesideTheProgram the pointer is &attempts[1], which gives 1.
    const CatalogueAttempt* inUse = report.InUse();
    EXPECT_EQ(inUse ? std::optional(static_cast<std::size_t>(inUse - report.attempts.data())) : std::nullopt,
              c.inUse);

    // The reader stores what the report counts.
    SkillCatalogue catalogue;
    // The real loader runs on the same two places, so the count the report gives is checked
    // against what start-up actually keeps.
    LoadSkillCatalogue("skills.txt", Program().string(), catalogue);
    // Every non-empty name in every category is counted; kGoodFile gives 2 (Melee and Charm), and
    // with no attempt in use the loader must store none.
    int stored = 0;
    for (const auto& names : catalogue.SkillName) {
        for (const std::string& name : names) {
            stored += name.empty() ? 0 : 1;
        }
    }
    EXPECT_EQ(stored, inUse ? inUse->check.SkillCount() : 0);
}

// gtest appends this to the suite name, so each case's name must be a valid test name, which is
// why they are camelCase words.
std::string SearchCaseName(const ::testing::TestParamInfo<SearchCase>& info)
{
    return info.param.name;
}

// The search ends at the first Complete attempt, and when none is Complete the expected index is
// the last attempt that read anything: 1 in overfullInBothPlaces, and 0 in the two AndNothingElse
// cases, where the program copy is Missing.
INSTANTIATE_TEST_SUITE_P(
    Places, CatalogueSearchTest,
    ::testing::Values(
        SearchCase{"inTheWorkingDirectory", kGoodFile, kNothing, {Outcome::Complete}, 0},
        SearchCase{"inBothPlaces", kGoodFile, kGoodFile, {Outcome::Complete}, 0},
        SearchCase{"onlyBesideTheProgram", kNothing, kGoodFile, {Outcome::Missing, Outcome::Complete}, 1},
        SearchCase{"nowhere", kNothing, kNothing, {Outcome::Missing, Outcome::Missing}, std::nullopt},
        SearchCase{"aDirectoryInTheWay", kDirectory, kGoodFile, {Outcome::Unreadable, Outcome::Complete}, 1},
        SearchCase{"overfullHereSoTheOther",
                   {Place::File, TwentyEightAgilitySkills()},
                   kGoodFile,
                   {Outcome::Stopped, Outcome::Complete},
                   1},
        SearchCase{"overfullInBothPlaces",
                   {Place::File, TwentyEightAgilitySkills()},
                   {Place::File, TwentyEightAgilitySkills()},
                   {Outcome::Stopped, Outcome::Stopped},
                   1},
        // Start-up keeps what a file gave before a read failed, unless a copy
        // beside the program opens.
        SearchCase{
            "failingHereSoTheOther", kFailingFile, kGoodFile, {Outcome::FailedPartway, Outcome::Complete}, 1},
        SearchCase{
            "failingAndNothingElse", kFailingFile, kNothing, {Outcome::FailedPartway, Outcome::Missing}, 0},
        SearchCase{"overfullAndNothingElse",
                   {Place::File, TwentyEightAgilitySkills()},
                   kNothing,
                   {Outcome::Stopped, Outcome::Missing},
                   0}),
    SearchCaseName);

// A file named outright is tried alone, with no place described.
TEST(CatalogueFileReportTest, aNamedFileIsTheOnlyOneTried)
{
    ScratchDirectory root;
    const fs::path path = root.Path() / "campaign skills.txt";
    WriteBytes(path, "Melee\tAgility\r\nFencing\tAgility\tMeele\r\n");
    const CatalogueReport report = ReportCatalogueFile(path.string());
    // Asserted so that the attempts[0] reads below stay in range.
    ASSERT_EQ(report.attempts.size(), 1U);
    EXPECT_EQ(report.attempts[0].path, path.string());
    EXPECT_EQ(report.attempts[0].where, "");
    EXPECT_EQ(report.InUse(), &report.attempts[0]);
    ASSERT_EQ(report.attempts[0].check.problems.size(), 1U);
    EXPECT_EQ(report.attempts[0].check.problems[0].line, 2);
    EXPECT_TRUE(report.HasProblems());
}

// Windows-1252 bytes are read as the reader reads them: names with accents
// compare, and are quoted, as text.
TEST(CatalogueFileReportTest, decodesTheCodePage)
{
    ScratchDirectory root;
    const fs::path path = root.Path() / "skills.txt";
    // The two names differ only in letter case, and each is written as a single Windows-1252 byte;
    // the expected problem text holds the same letters as two-byte UTF-8 sequences and points to
    // the other spelling.
    WriteBytes(path, "Caf\xE9 Talk\tInfluence\r\nGossip\tInfluence\tCaf\xC9 Talk\r\n");
    const CatalogueReport report = ReportCatalogueFile(path.string());
    ASSERT_EQ(report.attempts[0].check.problems.size(), 1U);
    EXPECT_EQ(report.attempts[0].check.problems[0].text,
              "prerequisite: no skill is named \"Caf\xC3\x89 Talk\" (did you mean \"Caf\xC3\xA9 Talk\"? "
              "capitals matter), so "
              "\"Gossip\" can never be raised");
}

// A pipe would keep a reader waiting for ever: the report does not open it.
TEST(CatalogueFileReportTest, onlyRegularFilesAreOpened)
{
    ScratchDirectory root;
    const fs::path pipe = root.Path() / "skills.txt";
    // Opening a FIFO for reading blocks until some writer opens it, so the report must tell what
    // the path is before it opens anything, or this test would hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const CatalogueReport report = ReportCatalogueFile(pipe.string());
    EXPECT_EQ(report.attempts[0].outcome, Outcome::Unreadable);
    EXPECT_EQ(report.attempts[0].whyUnreadable, "it is a named pipe, not a file");
    EXPECT_TRUE(report.HasProblems());
}

// The reader skips a UTF-8 byte order mark at the start; so does the report,
// or an editor's mark would read as part of the first skill's name.
TEST(CatalogueFileReportTest, byteOrderMarkIsNoPartOfTheFirstLine)
{
    ScratchDirectory root;
    const fs::path file = root.Path() / "skills.txt";
    WriteBytes(file, "\xEF\xBB\xBFMelee\tAgility\r\nFencing\tAgility\tMelee\r\n");
    const CatalogueReport report = ReportCatalogueFile(file.string());
    ASSERT_EQ(report.attempts[0].outcome, Outcome::Complete);
    // Streaming the report's text puts every problem it found into the failure message.
    EXPECT_FALSE(report.HasProblems()) << CatalogueReportText(report);
    EXPECT_EQ(report.attempts[0].check.SkillCount(), 2);
}

TEST(CatalogueFileReportTest, theSampleCatalogueHasNoProblems)
{
    const CatalogueReport report = ReportCatalogueFile(ZADUZIR_SAMPLE_CATALOGUE);
    ASSERT_EQ(report.attempts[0].outcome, Outcome::Complete);
    EXPECT_FALSE(report.HasProblems()) << CatalogueReportText(report);
    // The sample has no blank lines, and its skill count equals its line count, so every line of
    // it defines a skill.
    EXPECT_EQ(report.attempts[0].check.blankLines, 0);
    EXPECT_EQ(report.attempts[0].check.SkillCount(), report.attempts[0].check.lineCount);
}

// The report's count of each category, and where it stops, against the
// reader itself, on many files mixed from the pieces catalogues are made of.
TEST(CatalogueFileReportTest, countsWhatTheReaderStores)
{
    // Pieces that a reader may accept or refuse: stars, trailing spaces, letter case, empty or
    // misspelt categories, several prerequisite forms and four line ends.
    const std::vector<std::string> names{"Melee", "*Fencing", "**Odd", "Climbing ", "Art", "Caf\xE9", "x"};
    const std::vector<std::string> categories{"Agility",   "agility", "Build ", "Psyche",
                                              "Influence", "",        "Fitnes"};
    const std::vector<std::string> requirements{"", "*", " *", "Melee", "A|B|C", "Melee\tmore", "A & B"};
    const std::vector<std::string> ends{"\r\n", "\n", "\r\r\n", "\t\r\n"};
    // mt19937 is fully specified by the standard, so this seed builds the same 200 files on every
    // run and a failing file number can be reproduced.
    std::mt19937 random(20261217);
    const auto pick = [&random](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    for (int file = 0; file < 200; ++file) {
        std::string bytes;
        // The bounds are inclusive, so empty files are generated too.
        const int lines = std::uniform_int_distribution<int>(0, 120)(random);
        for (int line = 0; line < lines; ++line) {
            const std::string requirement = pick(requirements);
            // Between one and three tabs, from random() % 3 + 1, separate the name from the
            // category.
            bytes += pick(names) + std::string(random() % 3 + 1, '\t') + pick(categories) +
                     (requirement.empty() ? "" : "\t" + requirement) + pick(ends);
        }
        if (random() % 2 == 0 && !bytes.empty()) {
            // Every end in the list finishes with "\n", so this removes that last byte from the
            // last line.
            bytes.pop_back(); // no line break at the end
        }
        SkillCatalogue catalogue;
        // True when the reader took the whole text and false when it stopped early.
        const bool complete = ReadSkillCatalogue(bytes, catalogue);
        // Rows are counted from row 0 up to the first empty name or kRowCount, which is how the
        // reader fills each category.
        std::array<int, kSkillCategoryCount> stored{};
        for (int c = 0; c < kSkillCategoryCount; ++c) {
            while (stored[c] < kRowCount && !catalogue.SkillName[c][stored[c]].empty()) {
                ++stored[c];
            }
        }
        // The report checks text decoded from Windows-1252, as the reader decodes it, so both
        // sides see the same names.
        const CatalogueFileCheck check = CheckCatalogueText(Windows1252::Decode(bytes));
        EXPECT_EQ(check.skillsPerCategory, stored) << "file " << file;
        // A stop line is present exactly when the reader says it did not take everything.
        EXPECT_EQ(!check.stopLine.has_value(), complete) << "file " << file;
    }
}

} // namespace
} // namespace vantorel
