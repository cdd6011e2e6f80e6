// The one rule by which every export chooses its format from the file name.

#include "files/exportformat.h"

#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vantorel {
namespace {

// Only the text after the last dot of the last path part counts, with letter case ignored:
// "iskra.md.pdf" gives Pdf, "iskra.pdf.doc" gives none, "sheets.pdf/iskra" gives none because the
// .pdf belongs to the folder, and "iskra." gives none.
TEST(ExportFormat, chosenByTheLastExtension_letterCaseAside)
{
    struct Case {
        std::string name;
        std::optional<ExportFormat> format;
    };
    const std::vector<Case> cases = {
        {"iskra.pdf", ExportFormat::Pdf},
        {"ISKRA.PDF", ExportFormat::Pdf},
        {"out/iskra.md", ExportFormat::Text},
        {"iskra.Txt", ExportFormat::Text},
        {"iskra.md.pdf", ExportFormat::Pdf},
        {"iskra.pdf.doc", std::nullopt},
        {"iskra", std::nullopt},
        {"sheets.pdf/iskra", std::nullopt},
        {"iskra.", std::nullopt},
        {"caf\xE9.pdf", ExportFormat::Pdf},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExportFormatOf(c.name), c.format) << c.name;
    }
}

TEST(ExportFormat, refusal_namesTheFileAndWhatToDo)
{
    // The folder is made on disk, so the first refusal depends on what the path is and not on its
    // name.
    testing::ScratchDirectory scratch;
    const std::string folder = (scratch.Path() / "sheets").string();
    std::filesystem::create_directory(folder);
    EXPECT_EQ(NoExportFormat(folder), "Could not write \"" + folder + "\": it is a folder.");
    EXPECT_EQ(
        NoExportFormat("iskra.doc"),
        "Could not write \"iskra.doc\": end its name in .pdf, .txt or .md to choose the sheet's format.");
    // The byte 0xFF is expected back as the four characters \xFF, not as a raw byte.
    EXPECT_EQ(NoExportFormat("iskra\xFF"),
              "Could not write \"iskra\\xFF\": end its name in .pdf, .txt or .md "
              "to choose the sheet's format.");
}

} // namespace
} // namespace vantorel
