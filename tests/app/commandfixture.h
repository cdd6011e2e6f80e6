#pragma once

// A folder of character files in which the real program runs a command, as a
// game master runs it from a shell (programrun.h), with settings of its own.

#include "commandfiles.h"
#include "programrun.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vantorel::testing {

// A parameterized case's name for Google Test: its label, each character
// that is no letter or digit made "_".
inline std::string CaseName(std::string label)
{
    for (char& c : label) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        c = letterOrDigit ? c : '_';
    }
    return label;
}

// A command line the program refuses, and how.
struct RefusedCase {
    const char* label;
    std::vector<std::string> setUp; // as CommandTest::SetUpFiles takes it
    std::vector<std::string> arguments;
    int status;
    std::vector<std::string> errorLines; // the program's own lines, exactly
};

// How Google Test names a case in its output: by its label.
template <typename Case>
requires requires(const Case& c)
{
    c.label;
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.label;
}

class CommandTest : public ::testing::Test {
  protected:
    // The folder holds bren.chr, half.chr, caver.chr, small.txt (a
    // catalogue) and an empty folder out/; no skills.txt, so the program
    // reads the one beside it.
    CommandTest()
    {
        std::filesystem::create_directories(Path("out"));
        WriteBytes(Path("bren.chr"), kBren);
        WriteBytes(Path("half.chr"), kHalf);
        WriteBytes(Path("caver.chr"), kCaver);
        WriteBytes(Path("small.txt"), kSmallCatalogue);
    }

    // A file of the folder (the name as bytes).
    std::filesystem::path Path(const std::string& name) const { return m_work / name; }

    // Runs the program with `arguments` in the folder.
    ProgramRun Run(const std::vector<std::string>& arguments, const ProgramConditions& conditions = {}) const
    {
        return RunCopy(ZADUZIR_PROGRAM, arguments, conditions);
    }

    // The same with the program at `program`: a copy of it in a folder
    // that holds only what a case puts beside it.
    ProgramRun RunCopy(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const ProgramConditions& conditions = {}) const
    {
        std::vector<std::string> command{program.string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return RunProgram(command, m_work, m_scratch.Path() / "settings", conditions);
    }

    // A folder of the test's outside the working folder.
    std::filesystem::path Elsewhere(const std::string& name) const
    {
        const std::filesystem::path folder = m_scratch.Path() / name;
        std::filesystem::create_directories(folder);
        return folder;
    }

    // Makes what a case needs before the run, each step "copy:FROM:TO", a
    // copy; "link:TARGET:NAME", a symbolic link; "hard:TARGET:NAME", a hard
    // link; "text:NAME:TEXT", a file that holds TEXT.
    void SetUpFiles(const std::vector<std::string>& steps) const
    {
        for (const std::string& step : steps) {
            const std::size_t first = step.find(':');
            const std::size_t second = step.find(':', first + 1);
            const std::string kind = step.substr(0, first);
            const std::string from = step.substr(first + 1, second - first - 1);
            const std::filesystem::path to = Path(step.substr(second + 1));
            if (kind == "text") {
                WriteBytes(Path(from), step.substr(second + 1));
            } else if (kind == "copy") {
                std::filesystem::copy_file(Path(from), to);
            } else if (kind == "link") {
                std::filesystem::create_symlink(from, to);
            } else {
                std::filesystem::create_hard_link(Path(from), to);
            }
        }
    }

    // Every entry of the folder and what it holds (a link: where it
    // points), to tell that a command changed nothing.
    std::map<std::string, std::string> Contents() const
    {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_work)) {
            const std::string name = entry.path().lexically_relative(m_work).string();
            contents[name] = entry.is_symlink()        ? "-> " + std::filesystem::read_symlink(entry).string()
                             : entry.is_regular_file() ? ReadBytes(entry.path())
                                                       : "(folder)";
        }
        return contents;
    }

    // Runs a refused case: the program says exactly its lines, ends with
    // its status, and leaves the folder as it was.
    void ExpectRefused(const RefusedCase& c) const
    {
        SetUpFiles(c.setUp);
        const std::map<std::string, std::string> before = Contents();

        const ProgramRun run = Run(c.arguments);

        ASSERT_TRUE(run.finished && run.signal == 0) << run.Describe();
        EXPECT_EQ(run.OwnErrorLines(), c.errorLines);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(Contents(), before);
    }

    // Temporary files a save left anywhere in the folder.
    std::vector<std::string> LeftOver() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_work)) {
            if (entry.path().filename().string().starts_with(".zaduzir-")) {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }

  private:
    ScratchDirectory m_scratch;
    std::filesystem::path m_work = m_scratch.Path() / "work";
};

} // namespace vantorel::testing
