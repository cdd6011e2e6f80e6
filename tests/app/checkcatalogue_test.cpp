// `zaduzir --check-catalogue [PATH]` as a script sees it: the report on
// standard output, and an exit status of 1 whenever the report lists a problem.

#include "app/checkcatalogue.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;
using testing::WriteBytes;

// One parameterized case of the command: the catalogue's bytes as written to disk, the exit status
// CheckCatalogue must return, and one line the report must contain.
struct CommandCase {
    std::string name;
    std::string file;     // the catalogue's bytes
    int status;           // the exit status
    std::string expected; // a line the report must hold
};

// Google Test prints a failing case by its name alone, not by the raw catalogue bytes, which may
// hold tabs and CR LF pairs.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckCatalogueTest : public ::testing::TestWithParam<CommandCase> {};

// Writes the case's bytes to skills.txt in a fresh scratch directory and checks the report in
// three ways: the exit status, the line naming that file as the source of the skills, and the
// case's own expected line.
TEST_P(CheckCatalogueTest, printsTheReportAndExitsWithItsVerdict)
{
    const CommandCase& c = GetParam();
    ScratchDirectory root;
    const fs::path path = root.Path() / "skills.txt";
    WriteBytes(path, c.file);
    std::ostringstream out;
    // The program folder is /nowhere. However it is handled, the report must still name the file
    // written here as the source.
    EXPECT_EQ(CheckCatalogue(path.string(), "/nowhere", out), c.status);
    EXPECT_NE(out.str().find("The skills come from " + path.string() + ".\n"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find(c.expected), std::string::npos) << out.str();
}

// Each case's name becomes the test's suffix, so the names must be valid Google Test identifiers.
std::string CaseName(const ::testing::TestParamInfo<CommandCase>& info)
{
    return info.param.name;
}

// Gives `count` lines in the Agility category, numbered from 0. Agility(2) is "Skill
// 0\tAgility\r\nSkill 1\tAgility\r\n".
std::string Agility(int count)
{
    std::string text;
    for (int k = 0; k < count; ++k) {
        text += "Skill " + std::to_string(k) + "\tAgility\r\n";
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CheckCatalogueTest,
    ::testing::Values(
        CommandCase{"noProblem", "Melee\tAgility\r\nFencing\tAgility\tMelee\r\n", 0,
                    "\nNo problems found.\n"},
        CommandCase{"onlyBlankLines", "\r\n\r\n", 0, "\n2 blank lines store nothing.\nNo problems found.\n"},
        CommandCase{"aCategory", "Melee\tagility\r\n", 1,
                    "\n  Line 1: the category \"agility\" is not written"},
        CommandCase{
            "the28thSkill", Agility(28) + "Charm\tAppearance\r\n", 1,
            "\n  Line 28: a 28th Agility skill, but a category holds 27: reading stops here, so this line "
            "stores nothing and the 1 line after it is never read.\n"},
        CommandCase{"aSkillNeverShown", Agility(27), 1, "\n  Line 27: the 27th Agility skill"},
        CommandCase{"aPrerequisite", "Melee\tAgility\r\nFencing\tAgility\tMelee |Boxing\r\n", 1,
                    "\n  Line 2: prerequisite: \"Melee \" has blanks around it"},
        CommandCase{"aNameTwice", "Melee\tAgility\r\nMelee\tBuild\r\n", 1,
                    "\n  Line 2: \"Melee\" is already the name of the skill on line 1"},
        CommandCase{"aCircle", "A\tAgility\tA\r\n", 1, "\n  Line 1: \"A\" names itself as its prerequisite"}),
    CaseName);

// A missing file gives status 1 and an exact report, with nothing after the "not found" line.
TEST(CheckCatalogueCommandTest, aFileThatIsNotThereFails)
{
    ScratchDirectory root;
    const std::string path = (root.Path() / "skills.txt").string();
    std::ostringstream out;
    EXPECT_EQ(CheckCatalogue(path, "/nowhere", out), 1);
    EXPECT_EQ(out.str(),
              "Skill catalogue report\n\nThe file could not be read.\n\n" + path + ": not found.\n");
}

// Without a path, the catalogue start-up would read: here the sample beside
// the program, as none is in the working directory.
TEST(CheckCatalogueCommandTest, withoutAPathChecksWhatStartUpReads)
{
    // The working directory is set to the scratch root, which holds no skills.txt, so start-up
    // falls back to the sample copied beside the program.
    ScratchDirectory root;
    const fs::path program = root.Path() / "program";
    fs::create_directory(program);
    fs::copy_file(ZADUZIR_SAMPLE_CATALOGUE, program / "skills.txt");
    const fs::path previous = fs::current_path();
    fs::current_path(root.Path());
    std::ostringstream out;
    const int status = CheckCatalogue(std::nullopt, program.string(), out);
    // The previous working directory is restored before any check, so later tests start where they
    // began.
    fs::current_path(previous);
    // Status 0 even though the working-directory file is missing: that absence alone is not
    // counted as a problem when the copy beside the program is read.
    EXPECT_EQ(status, 0) << out.str();
    EXPECT_NE(
        out.str().find((root.Path() / "skills.txt").string() + " (in the working directory): not found.\n"),
        std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("The skills come from " + (program / "skills.txt").string() + ".\n"),
              std::string::npos)
        << out.str();
}

} // namespace
} // namespace vantorel
