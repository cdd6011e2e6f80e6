// The archetype file and the name list as files: where they are looked for,
// what a missing, unreadable or binary file leaves (the built-in Balanced
// archetype, a fallback name and a sentence that says so), the two text
// encodings, and each kind of line that gives no name. The shipped files
// read without a problem.

#include "files/randomdatafiles.h"

#include "core/randomcharacter.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;
using testing::WriteBytes;

// Collects the archetype names in the order the loader returns them, so one EXPECT_EQ can check
// both which archetypes exist and their order. The built-in Balanced archetype is expected last in
// every list below.
std::vector<std::string> NamesOf(const std::vector<Archetype>& archetypes)
{
    std::vector<std::string> names;
    for (const Archetype& archetype : archetypes) {
        names.push_back(archetype.Name);
    }
    return names;
}

// Formats each problem of the attempt in use as "line N: text", so a whole report can be checked
// with one comparison. When no attempt is in use, InUse() returns null and the result is empty
// rather than a crash.
std::vector<std::string> ProblemTexts(const DataFileReport& report)
{
    std::vector<std::string> texts;
    if (const DataFileAttempt* inUse = report.InUse()) {
        for (const DataFileCheck::Problem& problem : inUse->check.problems) {
            texts.push_back("line " + std::to_string(problem.line) + ": " + problem.text);
        }
    }
    return texts;
}

TEST(RandomDataFilesTest, theShippedFilesReadWithoutAProblem)
{
    const ArchetypeFile archetypes = LoadArchetypeFile(ZADUZIR_DATA_DIR "/archetypes.txt");
    EXPECT_EQ(NamesOf(archetypes.archetypes),
              (std::vector<std::string>{"Warrior", "Scholar", "Rogue", "Face", "Mystic", "Balanced"}));
    // On failure, the full report text is printed so that the offending line shows in the test
    // output.
    EXPECT_FALSE(archetypes.report.HasProblems())
        << ArchetypeReportText(archetypes.report, archetypes.archetypes);
    // The last archetype, Balanced, must carry exactly the attribute weights of the built-in one,
    // so loading the shipped file and lacking any file give the same Balanced.
    EXPECT_EQ(archetypes.archetypes.back().AttributeWeight, BalancedArchetype().AttributeWeight);

    const NameList names = LoadNameListFile(ZADUZIR_DATA_DIR "/names.txt");
    // "Warrior 1" only fills the fallback-name slot of the report text, which is printed only on
    // failure.
    EXPECT_FALSE(names.report.HasProblems()) << NameListReportText(names.report, "Warrior 1");
    EXPECT_GE(names.names.size(), 50U);
}

TEST(RandomDataFilesTest, theWorkingDirectorysFileComesFirstThenTheOneBesideTheProgram)
{
    // Neither scratch folder is the test's working directory: `work` is reached only through an
    // absolute path, and `program` stands in for the program's folder.
    ScratchDirectory work;
    ScratchDirectory program;
    fs::create_directories(work.Path() / "zaduzir-test-data");
    fs::create_directories(program.Path() / "zaduzir-test-data");
    const std::string relative = "zaduzir-test-data/archetypes.txt";
    // At first only the program's folder holds the file, so the lookup has to fall through to its
    // second place.
    WriteBytes(program.Path() / relative, "Beside: AGI 1\n");

    // The relative name finds nothing in the test's working directory.
    ArchetypeFile beside = LoadArchetypes(relative, program.Path().string());
    EXPECT_EQ(NamesOf(beside.archetypes), (std::vector<std::string>{"Beside", "Balanced"}));
    // Each place tried leaves one attempt, in search order: the working directory (Missing here),
    // then beside the program.
    ASSERT_EQ(beside.report.attempts.size(), 2U);
    EXPECT_EQ(beside.report.attempts[0].outcome, DataFileAttempt::Outcome::Missing);
    EXPECT_EQ(beside.report.attempts[0].where, "in the working directory");
    EXPECT_EQ(beside.report.attempts[1].where, "beside the program");
    EXPECT_EQ(beside.report.InUse(), &beside.report.attempts[1]);

    WriteBytes(work.Path() / relative, "Here: KNO 1\n");
    const std::string here = (work.Path() / relative).string();
    // `here` is absolute, so the first attempt finds the file wherever the working directory is.
    ArchetypeFile first = LoadArchetypes(here, program.Path().string());
    EXPECT_EQ(NamesOf(first.archetypes), (std::vector<std::string>{"Here", "Balanced"}));
    // A successful first attempt ends the search: nothing beside the program is tried or recorded.
    EXPECT_EQ(first.report.attempts.size(), 1U);

    // A folder in the file's place cannot serve: the program's copy does.
    fs::remove(work.Path() / relative);
    // A folder now sits under the file's name. It counts as Unreadable rather than Missing, and
    // the search still goes on to the program's copy, so two attempts are recorded.
    fs::create_directory(work.Path() / relative);
    const NameList names = LoadNameList(here, program.Path().string());
    ASSERT_EQ(names.report.attempts.size(), 2U);
    EXPECT_EQ(names.report.attempts[0].outcome, DataFileAttempt::Outcome::Unreadable);
    EXPECT_EQ(names.report.attempts[0].whyUnreadable, "it is a folder");
}

TEST(RandomDataFilesTest, withoutAFileOnlyBalancedAndTheFallbackNameAreLeft)
{
    ScratchDirectory nowhere;
    const std::string missing = (nowhere.Path() / "archetypes.txt").string();
    const ArchetypeFile archetypes = LoadArchetypes(missing, nowhere.Path().string());
    // With no file anywhere, the list holds the built-in Balanced archetype and nothing else.
    EXPECT_EQ(archetypes.archetypes, std::vector<Archetype>{BalancedArchetype()});
    EXPECT_EQ(ArchetypeReportSummary(archetypes.report),
              "No archetype file could be read: only the built-in Balanced archetype is available.");

    const NameList names = LoadNameList((nowhere.Path() / "names.txt").string(), nowhere.Path().string());
    EXPECT_TRUE(names.names.empty());
    // FallbackName joins the archetype name and the seed: Balanced with 48213 gives "Balanced
    // 48213", which the summary quotes as its example.
    EXPECT_EQ(
        NameListReportSummary(names.report, FallbackName(BalancedArchetype(), 48213)),
        "No name list could be read: random characters are named after their archetype and seed, such as "
        "\"Balanced 48213\".");

    const std::string empty = (nowhere.Path() / "empty.txt").string();
    // A comment line and a blank line, both ending in CRLF, give no names and no problems. The
    // file reads, but the list is empty, which gets its own summary naming the file by its
    // absolute path.
    WriteBytes(empty, "# only a comment\r\n\r\n");
    const NameList none = LoadNameListFile(empty);
    EXPECT_TRUE(none.names.empty());
    EXPECT_EQ(NameListReportSummary(none.report, "Rogue 5"),
              fs::absolute(empty).string() + " holds no names: random characters are named after their "
                                             "archetype and seed, such as \"Rogue 5\".");
}

TEST(RandomDataFilesTest, namedPipesAndDevicesAreNoFiles)
{
    ScratchDirectory scratch;
    const fs::path pipe = scratch.Path() / "names.txt";
    // Under POSIX, opening a FIFO for reading with no writer blocks. A hang here therefore means
    // the loader tried to read the pipe instead of classing it as a named pipe.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const NameList names = LoadNameListFile(pipe.string());
    ASSERT_EQ(names.report.attempts.size(), 1U);
    EXPECT_EQ(names.report.attempts[0].whyUnreadable, "it is a named pipe, not a file");
    // /dev/zero is a character device that never ends. It must be refused by kind, leaving only
    // Balanced.
    const ArchetypeFile zero = LoadArchetypeFile("/dev/zero");
    EXPECT_EQ(zero.report.attempts[0].whyUnreadable, "it is a device, not a file");
    EXPECT_EQ(zero.archetypes, std::vector<Archetype>{BalancedArchetype()});
}

// Binary bytes: every line is reported or skipped, none defines anything,
// and a line of megabytes is only measured.
TEST(RandomDataFilesTest, binaryContentDefinesNothingAndIsReadInBoundedMemory)
{
    std::string binary;
    // Twenty thousand bytes of varied values, which the reader must get through without defining
    // anything.
    for (int k = 0; k < 20'000; ++k) {
        binary += static_cast<char>((k * 7919) % 256);
    }
    // The last line is 3,000,000 'x' plus ':', preceded by whatever binary bytes followed the last
    // newline, which is at most 20,000. Its length therefore lies between 3,000,001 and 3,020,001,
    // and every such count begins with "30".
    binary += std::string(3'000'000, 'x') + ":\n";
    MemorySource source(binary);
    const ArchetypeFile archetypes = ReadArchetypes(source);
    EXPECT_EQ(archetypes.archetypes, std::vector<Archetype>{BalancedArchetype()});
    const DataFileCheck& check = archetypes.report.attempts.at(0).check;
    EXPECT_TRUE(check.HasProblems());
    // However many lines fail, the listed problems never exceed kListedProblems.
    EXPECT_LE(check.problems.size(), DataFileCheck::kListedProblems);
    EXPECT_TRUE(check.problems.back().text.starts_with("the line is 30"))
        << "the last line, megabytes long, is only measured: " << check.problems.back().text;

    MemorySource names(binary);
    // A few binary lines may happen to pass as names, so only a loose bound is checked.
    EXPECT_TRUE(ReadNameList(names).names.size() < 100U);
}

TEST(RandomDataFilesTest, linesInUtf8OrWindows1252)
{
    // "Kämpfer" in UTF-8, then in Windows-1252; "Ærin" in UTF-8.
    MemorySource source("\xEF\xBB\xBFK\xC3\xA4mpfer: FIT 2\r\nK\xE4mpferin: FIT 3\r\n");
    EXPECT_EQ(NamesOf(ReadArchetypes(source).archetypes),
              (std::vector<std::string>{"K\xC3\xA4mpfer", "K\xC3\xA4mpferin", "Balanced"}));
    // The final line has no newline and still gives a name.
    MemorySource names("\xC3\x86rin Holm\n\xC6rin Vale");
    EXPECT_EQ(ReadNameList(names).names, (std::vector<std::string>{"\xC3\x86rin Holm", "\xC3\x86rin Vale"}));
}

TEST(RandomDataFilesTest, namesACharacterFileCannotHoldAreReportedLineByLine)
{
    const std::string text = "# Names\n"
                             "  Adra Quillon  \n"
                             "\n"
                             "\xD0\x94\xD0\xB0\xD1\x80\xD1\x8C\xD1\x8F\n"
                             "Tab\tName\n"
                             "Bren</NAME>Hollow\n" +
                             std::string(101, 'n') +
                             "\n"
                             "\xC2\x81Ghost\n"
                             "Caius Verran";
    MemorySource source(text);
    const NameList names = ReadNameList(source);
    EXPECT_EQ(names.names, (std::vector<std::string>{"Adra Quillon", "Caius Verran"}));
    // Line numbers count from 1 and include comment and blank lines. Control characters are shown
    // escaped, as \t and \x81, so the message itself stays printable.
    EXPECT_EQ(
        ProblemTexts(names.report),
        (std::vector<std::string>{
            "line 4: a character file cannot hold \"\xD0\x94\", \"\xD0\xB0\", \"\xD1\x80\", \"\xD1\x8C\", "
            "\"\xD1\x8F\" of the name \"\xD0\x94\xD0\xB0\xD1\x80\xD1\x8C\xD1\x8F\"; the line gives no name",
            "line 5: the name \"Tab\\tName\" holds control characters; the line gives no name",
            "line 6: a character file cannot hold \"</NAME>\" inside a name; the line gives no name",
            "line 7: the name is 101 characters long, and a name holds at most 100; the line gives no name",
            "line 8: the name \"\\x81Ghost\" holds control characters; the line gives no name"}));
}

TEST(RandomDataFilesTest, aListEndsAfterTenThousandNames)
{
    std::string text;
    // Lines "Name 0" to "Name 10002": three more than the limit.
    for (int k = 0; k < 10'003; ++k) {
        text += "Name " + std::to_string(k) + "\n";
    }
    MemorySource source(text);
    const NameList names = ReadNameList(source);
    EXPECT_EQ(names.names.size(), NameList::kMostNames);
    EXPECT_EQ(ProblemTexts(names.report),
              (std::vector<std::string>{
                  "line 10001: a list holds at most 10000 names, so the names from here on are not used"}));
}

} // namespace
} // namespace vantorel
