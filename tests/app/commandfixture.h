#pragma once

// A folder of character files in which the real program runs a command, as a
// game master runs it from a shell (programrun.h), with settings of its own.

#include "commandfiles.h"
#include "programrun.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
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
        std::vector<std::string> command{ZADUZIR_PROGRAM};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return RunProgram(command, m_work, m_scratch.Path() / "settings", conditions);
    }

    // Makes what a case needs before the run, each step "copy:FROM:TO", a
    // copy; "link:TARGET:NAME", a symbolic link; "hard:TARGET:NAME", a hard
    // link.
    void SetUpFiles(const std::vector<std::string>& steps) const
    {
        for (const std::string& step : steps) {
            const std::size_t first = step.find(':');
            const std::size_t second = step.find(':', first + 1);
            const std::string kind = step.substr(0, first);
            const std::string from = step.substr(first + 1, second - first - 1);
            const std::filesystem::path to = Path(step.substr(second + 1));
            if (kind == "copy") {
                std::filesystem::copy_file(Path(from), to);
            } else if (kind == "link") {
                std::filesystem::create_symlink(from, to);
            } else {
                std::filesystem::create_hard_link(Path(from), to);
            }
        }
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
