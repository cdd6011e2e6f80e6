// `zaduzir --export` in a process at its limits, and on a disk that does not
// confirm a folder: each file is written, or its work ends with a line that
// says why, never with an abort or a wait for ever, and nothing is left
// behind. The real program, with no display.

#include "commandfixture.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using Lines = std::vector<std::string>;

// Whether `name` holds a whole sheet: a PDF to its end mark, or Markdown to
// the program's line at its foot.
bool WholeSheet(const std::filesystem::path& name)
{
    const std::string bytes = ReadBytes(name);
    if (name.extension() == ".pdf") {
        return bytes.starts_with("%PDF-") && bytes.find("%%EOF", bytes.size() - 16) != std::string::npos;
    }
    return bytes.starts_with("# ") && bytes.find("Vantorel Character Generation") != std::string::npos;
}

// Every output of `arguments` (the value of each --export) in `folder` is
// whole, or not there.
void ExpectWholeOrNothing(const std::vector<std::string>& arguments, const std::filesystem::path& folder)
{
    for (std::size_t k = 0; k + 1 < arguments.size(); ++k) {
        if (arguments[k] == "--export" && std::filesystem::exists(folder / arguments[k + 1])) {
            EXPECT_TRUE(WholeSheet(folder / arguments[k + 1])) << arguments[k + 1];
        }
    }
}

class DescriptorLimit : public CommandTest, public ::testing::WithParamInterface<rlim_t> {};

// Forty pairs, PDFs and text, under `ulimit -n`: the writers take only the
// descriptors there are, so with a few to spare every sheet is written, and
// with none each pair that cannot be done is told.
TEST_P(DescriptorLimit, eachSheetWrittenOrTold_noAbort_nothingLeftBehind)
{
    const rlim_t limit = GetParam();
#ifdef ZADUZIR_SANITIZED
    if (limit < 8) {
        GTEST_SKIP()
            << "the sanitizers' runtime holds descriptors of its own, so a few leave it no room to tell";
    }
#endif
    std::vector<std::string> arguments;
    for (int k = 0; k < 40; ++k) {
        const std::string character = "c" + std::to_string(k) + ".chr";
        WriteBytes(Path(character), kBren);
        arguments.insert(
            arguments.end(),
            {"--export", "out/c" + std::to_string(k) + (k % 4 == 0 ? ".pdf" : ".md"), character});
    }

    const ProgramRun run = Run(arguments, {{{RLIMIT_NOFILE, limit}}, {}, 120});

    ASSERT_TRUE(run.finished && run.signal == 0) << run.Describe();
    for (const std::string& line : run.OwnErrorLines()) {
        EXPECT_TRUE(line.starts_with("zaduzir: Could not ") &&
                    line.find(": Too many open files") != std::string::npos)
            << line;
    }
    if (limit >= 8) {
        EXPECT_EQ(run.status, 0) << run.Describe();
        EXPECT_EQ(EntriesOf(Path("out")).size(), 40U);
    } else {
        EXPECT_EQ(run.status, 1) << run.Describe();
        EXPECT_FALSE(run.OwnErrorLines().empty());
    }
    ExpectWholeOrNothing(arguments, Path(""));
    EXPECT_EQ(LeftOver(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Export, DescriptorLimit, ::testing::Values(rlim_t{16}, rlim_t{8}, rlim_t{5}),
                         [](const auto& param) { return "limit" + std::to_string(param.param); });

// A PDF and a text sheet under `ulimit -v`, from a limit too low to start
// the program to one that does all: whatever the limit, the program ends by
// itself (no thread it could not start is waited for), without an abort,
// with each sheet whole or a line saying that memory ran out, and leaves no
// temporary file. Somewhere in between the PDF, the larger of the two, runs
// out where the text sheet does not.
TEST_F(CommandTest, memoryLimit_eachSheetWrittenOrTold_noAbortNoHang)
{
#ifdef ZADUZIR_SANITIZED
    GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than any limit here leaves";
#endif
    const std::vector<std::string> arguments = {"--export", "out/a.pdf", "bren.chr",
                                                "--export", "out/b.md",  "caver.chr"};
    const std::vector<std::string> expected = {"zaduzir: Could not write \"out/a.pdf\": out of memory.",
                                               "zaduzir: Could not write \"out/b.md\": out of memory.",
                                               "zaduzir: out of memory"};
    int pdfOutOfMemory = 0;
    int allWritten = 0;
    for (rlim_t megabytes = 48; megabytes <= 312; megabytes += 12) {
        std::filesystem::remove_all(Path("out"));
        std::filesystem::create_directory(Path("out"));
        const ProgramRun run = Run(arguments, {{{RLIMIT_AS, megabytes << 20}}, {}, 60});

        ASSERT_TRUE(run.finished && run.signal == 0) << megabytes << " MB: " << run.Describe();
        if (run.status == 127) {
            // The system's loader could not map the libraries: the program never ran.
            EXPECT_NE(run.errors.find("error while loading shared libraries"), std::string::npos)
                << run.errors;
            continue;
        }
        EXPECT_TRUE(run.status == 0 || run.status == 1) << megabytes << " MB: " << run.Describe();
        for (const std::string& line : run.OwnErrorLines()) {
            // Expected lines, or Qt's own reason when its platform could not start.
            const bool known = std::find(expected.begin(), expected.end(), line) != expected.end() ||
                               line.starts_with("zaduzir: This application failed to start");
            EXPECT_TRUE(known) << megabytes << " MB: " << line;
        }
        ExpectWholeOrNothing(arguments, Path(""));
        EXPECT_EQ(LeftOver(), std::vector<std::string>{}) << megabytes << " MB";
        const Lines lines = run.OwnErrorLines();
        pdfOutOfMemory += lines == Lines{expected[0]} ? 1 : 0;
        allWritten += run.status == 0 && EntriesOf(Path("out")).size() == 2 ? 1 : 0;
    }
    EXPECT_GT(pdfOutOfMemory, 0) << "no limit let the text sheet through but not the PDF";
    EXPECT_GT(allWritten, 0) << "no limit let both sheets through";
}

// A disk that writes and syncs each file but fails to sync the folder: each
// sheet is written, and its line warns that the folder is unconfirmed; the
// export counts as done.
TEST_F(CommandTest, folderUnconfirmed_sheetCountsAsWritten_withItsWarning)
{
    const ProgramRun run = Run({"--export", "out/a.md", "bren.chr", "--export", "out/b.pdf", "caver.chr"},
                               {std::nullopt, {{SYS_fsync, FailWith(EIO)}}, 120});

    ASSERT_TRUE(run.finished && run.signal == 0) << run.Describe();
    if (run.status == 126) {
        GTEST_SKIP() << "this system allows no system call filter";
    }
    EXPECT_EQ(
        run.OwnErrorLines(),
        (Lines{
            "zaduzir: Wrote \"out/a.md\", but the disk did not confirm the folder: Input/output error.",
            "zaduzir: Wrote \"out/b.pdf\", but the disk did not confirm the folder: Input/output error."}));
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(WholeSheet(Path("out/a.md")));
    EXPECT_TRUE(WholeSheet(Path("out/b.pdf")));
}

} // namespace
} // namespace vantorel::testing
