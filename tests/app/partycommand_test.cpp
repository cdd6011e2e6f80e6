// `zaduzir --party`, run as a game master prints the table's party: the real
// program, with no display, in a folder of its own. The one file it writes,
// what it says and its exit status.

#include "commandfixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using Lines = std::vector<std::string>;

const std::string kUsage = "usage: zaduzir --party OUT FILE.chr [FILE.chr ...] [--catalogue PATH]";

// The text of a PDF, as pdftotext reads it, blanks run together.
std::string PdfText(const std::filesystem::path& pdf)
{
    const std::string command = "pdftotext '" + pdf.string() + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char c = 0;
    while (pipe && fread(&c, 1, 1, pipe.get()) == 1) {
        const bool blank = c == ' ' || c == '\n' || c == '\f';
        if (!blank || (!text.empty() && text.back() != ' ')) {
            text += blank ? ' ' : c;
        }
    }
    return text;
}

// The PDF: the party's table first, then each member's sheet, every member
// named; read back as text.
TEST_F(CommandTest, party_pdfHoldsTheTableThenEveryMember)
{
    const ProgramRun run = Run({"--party", "out/party.pdf", "bren.chr", "caver.chr", "half.chr"});

    ASSERT_TRUE(run.finished && run.signal == 0) << run.Describe();
    EXPECT_EQ(run.OwnErrorLines(),
              (Lines{"zaduzir: Loading \"half.chr\" stopped at line 3, which could not be "
                     "read; the lines from there on were not loaded."}));
    EXPECT_EQ(run.status, 0);
    const std::string text = PdfText(Path("out/party.pdf"));
    ASSERT_FALSE(text.empty()) << "pdftotext failed: scripts/install-deps.sh installs poppler-utils";
    const std::size_t table = text.find("3 characters");
    EXPECT_NE(table, std::string::npos) << text;
    // Each name stands in the table and, after it, on the member's own sheet.
    for (const std::string name : {"Bren Oakhart", "Caver", "Half"}) {
        const std::size_t inTable = text.find(name);
        EXPECT_NE(inTable, std::string::npos) << name;
        EXPECT_NE(text.find(name, inTable + name.size()), std::string::npos)
            << name << " has no sheet: " << text;
    }
    EXPECT_EQ(EntriesOf(Path("out")), Lines{"party.pdf"});
}

// The text form: the same file, as Markdown, the members in the order given.
TEST_F(CommandTest, party_textInTheOrderGiven)
{
    const ProgramRun run = Run({"--party", "party.md", "caver.chr", "bren.chr"});

    ASSERT_EQ(run.status, 0) << run.Describe();
    EXPECT_EQ(run.OwnErrorLines(), Lines{});
    const std::string text = ReadBytes(Path("party.md"));
    EXPECT_TRUE(text.starts_with("# Party sheet\n\n- 2 characters")) << text.substr(0, 200);
    const std::size_t caver = text.find("---\n\n# Caver");
    const std::size_t bren = text.find("---\n\n# Bren Oakhart");
    EXPECT_NE(caver, std::string::npos);
    EXPECT_NE(bren, std::string::npos);
    EXPECT_LT(caver, bren);
}

class PartyRefusals : public CommandTest, public ::testing::WithParamInterface<RefusedCase> {};

// Usage errors and files that cannot be read, as the export tells them:
// nothing is written, and nothing the command reads is lost.
TEST_P(PartyRefusals, saysWhyAndChangesNothing)
{
    ExpectRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Party, PartyRefusals,
    ::testing::Values(
        RefusedCase{"no members",
                    {},
                    {"--party", "party.pdf"},
                    2,
                    {"zaduzir: --party needs an output file and at least one character file", kUsage}},
        RefusedCase{"--party twice",
                    {},
                    {"--party", "a.pdf", "bren.chr", "--party", "b.pdf", "caver.chr"},
                    2,
                    {"zaduzir: give --party once", kUsage}},
        RefusedCase{"an unknown option",
                    {},
                    {"--party", "party.pdf", "bren.chr", "--colour"},
                    2,
                    {"zaduzir: Unknown option 'colour'.", kUsage}},
        RefusedCase{"a member that cannot be read",
                    {},
                    {"--party", "party.pdf", "bren.chr", "gone.chr"},
                    1,
                    {"zaduzir: Could not load \"gone.chr\": No such file or directory",
                     "zaduzir: Did not write \"party.pdf\": the party sheet needs every character file."}},
        RefusedCase{
            "an output of no format",
            {},
            {"--party", "party.doc", "bren.chr"},
            1,
            {"zaduzir: Could not write \"party.doc\": end its name in .pdf, .txt or .md to choose the "
             "sheet's format."}},
        RefusedCase{"an output that is a member, through a link",
                    {"link:bren.chr:party.md"},
                    {"--party", "party.md", "caver.chr", "bren.chr"},
                    1,
                    {"zaduzir: Could not write \"party.md\": it is the same file as the character file "
                     "\"bren.chr\", which this command reads."}},
        RefusedCase{
            "an output that is the catalogue",
            {"copy:small.txt:small.md"},
            {"--party", "small.md", "caver.chr", "--catalogue", "small.md"},
            1,
            {"zaduzir: Could not write \"small.md\": it is the same file as the catalogue \"small.md\", "
             "which this command reads."}},
        RefusedCase{"a catalogue that cannot be read",
                    {},
                    {"--party", "party.md", "bren.chr", "--catalogue", "missing.txt"},
                    2,
                    {"zaduzir: Could not read the catalogue \"missing.txt\": No such file or directory"}}),
    [](const auto& param) { return CaseName(param.param.label); });

} // namespace
} // namespace vantorel::testing
