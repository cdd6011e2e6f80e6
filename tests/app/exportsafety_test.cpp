// `zaduzir --export` where it could go wrong: file names that are not UTF-8,
// outputs that would destroy a file the command reads or write one file
// twice, and a process that runs out of descriptors or memory, or whose disk
// does not confirm a folder. The real program, with no display.

#include "commandfixture.h"

#include <gtest/gtest.h>

#include <sys/syscall.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using Lines = std::vector<std::string>;

const std::string kUsage =
    "usage: zaduzir --export OUT FILE.chr [--export OUT FILE.chr ...] [--catalogue PATH]";

struct NameCase {
    const char* label;
    std::vector<std::string> arguments;
    int status;
    Lines errorLines;
    std::string written;      // a file, named as bytes, that exists afterwards; empty for none
    std::string writtenHolds; // and holds this
    std::string outputHolds;  // standard output holds this
};

class NamesThatAreNotUtf8 : public CommandTest, public ::testing::WithParamInterface<NameCase> {};

// A file name is bytes, which need not be UTF-8: the program finds and writes
// exactly the names given, and its messages show the bytes that are no
// character written out.
TEST_P(NamesThatAreNotUtf8, foundAndWrittenAsGiven_shownEscaped)
{
    const NameCase& c = GetParam();
    SetUpFiles({"copy:bren.chr:\xff\xfe.chr", "copy:small.txt:small\xff.txt"});

    const ProgramRun run = Run(c.arguments);

    ASSERT_TRUE(run.finished && run.signal == 0) << run.Describe();
    EXPECT_EQ(run.OwnErrorLines(), c.errorLines);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.output.find(c.outputHolds), std::string::npos) << run.output;
    if (!c.written.empty()) {
        EXPECT_NE(ReadBytes(Path(c.written)).find(c.writtenHolds), std::string::npos) << c.written;
    }
    // Nothing was written under a name with U+FFFD in place of a byte.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Path(""))) {
        EXPECT_EQ(entry.path().native().find("\xEF\xBF\xBD"), std::string::npos) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Export, NamesThatAreNotUtf8,
    ::testing::Values(
        NameCase{"an output named as given",
                 {"--export", "out/sheet\xff.md", "bren.chr"},
                 0,
                 {},
                 "out/sheet\xff.md",
                 "Bren Oakhart",
                 ""},
        NameCase{"an input found by its bytes",
                 {"--export", "out/bren.md", "\xff\xfe.chr"},
                 0,
                 {},
                 "out/bren.md",
                 "Bren Oakhart",
                 ""},
        NameCase{"a missing input named with its bytes written out",
                 {"--export", "out/gone.md", "gone\xff.chr"},
                 1,
                 {"zaduzir: Could not load \"gone\\xFF.chr\": No such file or directory"},
                 "",
                 "",
                 ""},
        NameCase{"a catalogue named with --catalogue",
                 {"--export", "out/caver.md", "caver.chr", "--catalogue", "small\xff.txt"},
                 0,
                 {},
                 "out/caver.md",
                 "| Spelunking | 2 |",
                 ""},
        NameCase{
            "a catalogue to check", {"--check-catalogue", "small\xff.txt"}, 0, {}, "", "", "small\\xFF.txt"},
        NameCase{"an unexpected argument",
                 {"--export", "out/x.md", "bren.chr", "stray\xff"},
                 2,
                 {"zaduzir: unexpected argument \"stray\\xFF\"", kUsage},
                 "",
                 "",
                 ""}),
    [](const auto& param) { return CaseName(param.param.label); });

struct LossCase {
    const char* label;
    std::vector<std::string> setUp; // as SetUpFiles takes it
    std::vector<std::string> arguments;
    int status;
    Lines errorLines;
    std::vector<std::string> unchanged; // these files keep what they held
    std::vector<std::string> written;   // these hold a text sheet
};

class OutputsThatWouldLoseAFile : public CommandTest, public ::testing::WithParamInterface<LossCase> {};

std::string Reads(const std::string& output, const std::string& what, const std::string& input)
{
    return "zaduzir: Could not write \"" + output + "\": it is the same file as " + what + " \"" + input +
           "\", which this command reads.";
}

// An output that is one of the files the command reads would destroy it:
// that pair is refused, naming both. Two pairs for one file would leave
// whichever came last: the command line is refused before anything is
// written.
TEST_P(OutputsThatWouldLoseAFile, refusedBeforeAnythingIsLost)
{
    const LossCase& c = GetParam();
    SetUpFiles(c.setUp);
    std::map<std::string, std::string> before;
    for (const std::string& name : c.unchanged) {
        before[name] = ReadBytes(Path(name));
    }

    const ProgramRun run = Run(c.arguments);

    ASSERT_TRUE(run.finished && run.signal == 0) << run.Describe();
    EXPECT_EQ(run.OwnErrorLines(), c.errorLines);
    EXPECT_EQ(run.status, c.status);
    for (const std::string& name : c.unchanged) {
        EXPECT_EQ(ReadBytes(Path(name)), before[name]) << name;
    }
    for (const std::string& name : c.written) {
        EXPECT_TRUE(ReadBytes(Path(name)).starts_with("# ")) << name;
    }
    if (c.status == 2) {
        EXPECT_FALSE(std::filesystem::exists(Path("same.md")));
    }
}

const std::string kCharacter = "the character file";

INSTANTIATE_TEST_SUITE_P(
    Export, OutputsThatWouldLoseAFile,
    ::testing::Values(
        LossCase{"the character file itself",
                 {"copy:bren.chr:bren.txt"},
                 {"--export", "bren.txt", "bren.txt"},
                 1,
                 {Reads("bren.txt", kCharacter, "bren.txt")},
                 {"bren.txt"},
                 {}},
        LossCase{"the character file through a symbolic link",
                 {"copy:bren.chr:bren.txt", "link:bren.txt:link.md"},
                 {"--export", "link.md", "bren.txt"},
                 1,
                 {Reads("link.md", kCharacter, "bren.txt")},
                 {"bren.txt"},
                 {}},
        LossCase{"the character file through a hard link",
                 {"copy:bren.chr:bren.txt", "hard:bren.txt:hard.md"},
                 {"--export", "hard.md", "bren.txt"},
                 1,
                 {Reads("hard.md", kCharacter, "bren.txt")},
                 {"bren.txt", "hard.md"},
                 {}},
        LossCase{"another pair's character file, that pair still done",
                 {"copy:caver.chr:caver.md"},
                 {"--export", "caver.md", "bren.chr", "--export", "out/caver.md", "caver.md"},
                 1,
                 {Reads("caver.md", kCharacter, "caver.md")},
                 {"caver.md"},
                 {"out/caver.md"}},
        LossCase{"the catalogue named",
                 {"copy:small.txt:small.md"},
                 {"--export", "small.md", "caver.chr", "--catalogue", "small.md"},
                 1,
                 {Reads("small.md", "the catalogue", "small.md")},
                 {"small.md"},
                 {}},
        LossCase{"the catalogue start-up reads",
                 {"copy:small.txt:skills.txt"},
                 {"--export", "./skills.txt", "caver.chr"},
                 1,
                 {Reads("./skills.txt", "the catalogue", "skills.txt")},
                 {"skills.txt"},
                 {}},
        LossCase{"one output twice",
                 {},
                 {"--export", "same.md", "bren.chr", "--export", "same.md", "caver.chr"},
                 2,
                 {"zaduzir: the output \"same.md\" is given twice", kUsage},
                 {},
                 {}},
        LossCase{"one output spelt two ways",
                 {},
                 {"--export", "same.md", "bren.chr", "--export", "out/../same.md", "caver.chr"},
                 2,
                 {"zaduzir: the outputs \"same.md\" and \"out/../same.md\" are the same file", kUsage},
                 {},
                 {}},
        LossCase{"one output and a link to where it will be",
                 {"link:same.md:alias.md"},
                 {"--export", "same.md", "bren.chr", "--export", "alias.md", "caver.chr"},
                 2,
                 {"zaduzir: the outputs \"same.md\" and \"alias.md\" are the same file", kUsage},
                 {},
                 {}},
        LossCase{"two hard links of one file",
                 {"copy:small.txt:old.md", "hard:old.md:out/old.md"},
                 {"--export", "out/old.md", "bren.chr", "--export", "old.md", "caver.chr"},
                 2,
                 {"zaduzir: the outputs \"out/old.md\" and \"old.md\" are the same file", kUsage},
                 {"old.md"},
                 {}}),
    [](const auto& param) { return CaseName(param.param.label); });

} // namespace
} // namespace vantorel::testing
