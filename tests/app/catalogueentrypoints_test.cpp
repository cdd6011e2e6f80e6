// Every way the program reads a skill catalogue, handed a file that holds
// none: a named pipe nobody writes to, the device /dev/zero and a sparse
// gigabyte of NUL bytes. Each reading runs in a child process that may take
// a minute at most and grow its memory by 256 MB at most, and must say what
// it made of the file as the program says it.

#include "app/checkcatalogue.h"
#include "app/exportcommand.h"
#include "files/catalogueloader.h"
#include "files/cataloguereport.h"
#include "scratchfiles.h"
#include "specialfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;

enum class EntryPoint {
    StartUp,       // the window's start-up (CharacterDocument): the skills on offer
    HelpMenu,      // Help > Skill Catalogue... (MainWindow): the dialog's summary
    CheckStartUp,  // zaduzir --check-catalogue
    CheckFile,     // zaduzir --check-catalogue PATH
    ExportWithOne, // zaduzir --export ... --catalogue PATH
};

enum class Content { NamedPipe, Device, SparseGigabyte };

struct EntryCase {
    std::string name;
    EntryPoint entry;
    Content content;
    int status;       // the exit status; -1 where there is none
    std::string says; // what the output holds; %W stands for the file, %P for the copy beside the program
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string Replaced(std::string text, const std::string& mark, const std::string& by)
{
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
        text.replace(at, mark.size(), by);
    }
    return text;
}

// The entry point on skills.txt in the working directory, whose copy beside
// the program holds one skill, Fallback: its exit status on a line of its
// own (-1 where there is none), then what it says.
std::string ReadThrough(EntryPoint entry, const std::string& file, const std::string& program)
{
    std::ostringstream out;
    int status = -1;
    switch (entry) {
    case EntryPoint::StartUp: {
        SkillCatalogue catalogue;
        LoadSkillCatalogue(std::string(kCatalogueFileName), program, catalogue);
        out << "skills offered:";
        for (const auto& names : catalogue.SkillName) {
            for (const std::string& name : names) {
                out << (name.empty() ? "" : " " + name);
            }
        }
        out << '\n';
        break;
    }
    case EntryPoint::HelpMenu:
        out << CatalogueReportSummary(ReportStartUpCatalogue(std::string(kCatalogueFileName), program));
        break;
    case EntryPoint::CheckStartUp:
        status = CheckCatalogue(std::nullopt, program, out);
        break;
    case EntryPoint::CheckFile:
        status = CheckCatalogue(file, program, out);
        break;
    case EntryPoint::ExportWithOne:
        status = RunExport({{}, file}, program, out);
        break;
    }
    return std::to_string(status) + "\n" + out.str();
}

class CatalogueEntryPointTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(CatalogueEntryPointTest, endsPromptly_withBoundedMemory_sayingWhatTheFileIs)
{
    const EntryCase& c = GetParam();
    const ScratchDirectory root;
    const fs::path work = root.Path() / "work";
    const fs::path program = root.Path() / "program";
    fs::create_directory(work);
    fs::create_directory(program);
    testing::WriteBytes(program / "skills.txt", "Fallback\tPsyche\r\n");
    const fs::path file = work / "skills.txt";
    ASSERT_TRUE(c.content == Content::SparseGigabyte
                    ? testing::MakeSparseFile(file, off_t{1} << 30)
                    : testing::MakeSpecialFile(file, c.content == Content::NamedPipe
                                                         ? testing::SpecialFile::NamedPipe
                                                         : testing::SpecialFile::Device));

    const std::optional<std::string> seen = testing::RunInChild(
        [&work] {
            alarm(60);
            fs::current_path(work);
            return testing::LimitMemoryGrowth(256 << 20);
        },
        [&] { return ReadThrough(c.entry, file.string(), program.string()); });

    ASSERT_TRUE(seen.has_value()) << "the child hung, ran out of memory or could not be limited";
    const std::string expected =
        Replaced(Replaced(c.says, "%W", file.string()), "%P", (program / "skills.txt").string());
    EXPECT_TRUE(seen->starts_with(std::to_string(c.status) + "\n")) << *seen;
    EXPECT_NE(seen->find(expected), std::string::npos) << *seen;
    // None of these files is a catalogue without problems.
    EXPECT_EQ(seen->find("No problems found"), std::string::npos) << *seen;
}

std::string CaseName(const ::testing::TestParamInfo<EntryCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CatalogueEntryPointTest,
    ::testing::Values(
        // Start-up passes a file that is no file over for the copy beside the
        // program, and reads the gigabyte to its end: a line without a tab.
        EntryCase{"startUp_namedPipe", EntryPoint::StartUp, Content::NamedPipe, -1,
                  "\nskills offered: Fallback\n"},
        EntryCase{"startUp_device", EntryPoint::StartUp, Content::Device, -1, "\nskills offered: Fallback\n"},
        EntryCase{"startUp_sparseGigabyte", EntryPoint::StartUp, Content::SparseGigabyte, -1,
                  "\nskills offered:\n"},
        EntryCase{"helpMenu_namedPipe", EntryPoint::HelpMenu, Content::NamedPipe, -1,
                  "\n1 skill from %P. 1 file could not be read."},
        EntryCase{"helpMenu_device", EntryPoint::HelpMenu, Content::Device, -1,
                  "\n1 skill from %P. 1 file could not be read."},
        EntryCase{"helpMenu_sparseGigabyte", EntryPoint::HelpMenu, Content::SparseGigabyte, -1,
                  "\n0 skills from %W. 1 line needs a look."},
        EntryCase{"checkStartUp_namedPipe", EntryPoint::CheckStartUp, Content::NamedPipe, 1,
                  "\n%W (in the working directory): cannot be read: it is a named pipe, not a file.\n"},
        EntryCase{"checkStartUp_device", EntryPoint::CheckStartUp, Content::Device, 1,
                  "\n%W (in the working directory): cannot be read: it is a device, not a file.\n"},
        EntryCase{"checkStartUp_sparseGigabyte", EntryPoint::CheckStartUp, Content::SparseGigabyte, 1,
                  "\n%W (in the working directory): read to the end, 1 line.\n"},
        EntryCase{"checkFile_namedPipe", EntryPoint::CheckFile, Content::NamedPipe, 1,
                  "\n%W: cannot be read: it is a named pipe, not a file.\n"},
        EntryCase{"checkFile_device", EntryPoint::CheckFile, Content::Device, 1,
                  "\n%W: cannot be read: it is a device, not a file.\n"},
        EntryCase{"checkFile_sparseGigabyte", EntryPoint::CheckFile, Content::SparseGigabyte, 1,
                  "\n  Line 1: no tab, so no category; the line stores nothing.\n"},
        EntryCase{"export_namedPipe", EntryPoint::ExportWithOne, Content::NamedPipe, 2,
                  "\nzaduzir: Could not read the catalogue \"%W\": it is a named pipe, not a file\n"},
        EntryCase{"export_device", EntryPoint::ExportWithOne, Content::Device, 2,
                  "\nzaduzir: Could not read the catalogue \"%W\": it is a device, not a file\n"},
        EntryCase{"export_sparseGigabyte", EntryPoint::ExportWithOne, Content::SparseGigabyte, 0,
                  "\nzaduzir: the skill catalogue holds no skills, so the sheets show none\n"}),
    CaseName);

} // namespace
} // namespace vantorel
