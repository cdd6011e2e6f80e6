// The archetype file's lines: what a line defines, and for each fault the
// sentence that says why it defines nothing. Also the reader as a whole:
// names used twice, the built-in Balanced archetype, the limit on their number.

#include "core/archetype.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantorel {
namespace {

// The archetypes and problems of `lines`, read as a file.
std::vector<Archetype> Read(const std::vector<std::string>& lines, DataFileCheck& check)
{
    // Every line goes through TakeLine in order, so a line's number is its place in lines counting
    // from 1; only Finish returns the archetypes and writes the problems and counts into check.
    ArchetypeReader reader;
    for (const std::string& line : lines) {
        reader.TakeLine(line);
    }
    return reader.Finish(check);
}

TEST(ArchetypeTest, aLineGivesNameAndWeights)
{
    DataFileCheck check;
    // Only the Warrior line defines something: the comment, the empty line and the tab-only line
    // are counted but define nothing. Blanks around the name, the colon and each item are dropped,
    // the empty item between the two commas is skipped, and the short attribute names and the
    // category names match in any letter case.
    const auto archetypes =
        Read({"# comment", "", "  Warrior :  AGI 3, bld 4 ,Fitness 2,agility 5, WIL 0,, psyche 100 ", "\t"},
             check);
    // The file defines no Balanced, so the built-in one is added after the file's archetypes.
    ASSERT_EQ(archetypes.size(), 2U);
    const Archetype& warrior = archetypes[0];
    EXPECT_EQ(warrior.Name, "Warrior");
    EXPECT_FALSE(warrior.BuiltIn);
    // Attribute weights sit in the order AGI, APP, BLD, CRE, FIT, INF, KNO, PER, PSY, WIL, so AGI
    // 3 lands at index 0 and bld 4 at index 2; WIL 0 is accepted and leaves index 9 at 0.
    EXPECT_EQ(warrior.AttributeWeight, (std::array<int, kAttributeCount>{3, 0, 4, 0, 0, 0, 0, 0, 0, 0}));
    // Category weights follow Agility, Appearance, Build, Creativity, Fitness, Influence,
    // Knowledge, Perception, Psyche: agility 5 goes to 0, Fitness 2 to 4 and psyche 100 to 8, so
    // 100 is still in range.
    EXPECT_EQ(warrior.CategoryWeight, (std::array<int, kSkillCategoryCount>{5, 0, 0, 0, 2, 0, 0, 0, 100}));
    EXPECT_TRUE(archetypes[1].BuiltIn);
    EXPECT_EQ(archetypes[1], BalancedArchetype());
    EXPECT_FALSE(check.HasProblems());
    // lineCount takes all four lines; itemCount counts only archetypes read from the file, not the
    // built-in one.
    EXPECT_EQ(check.lineCount, 4);
    EXPECT_EQ(check.itemCount, 1);
}

// One faulty line and the problem expected for it, without the closing clause that every rejected
// line gets.
struct BadLine {
    std::string line;
    std::string problem;
};

// Only the first 60 characters of the line are printed for a failing case.
void PrintTo(const BadLine& bad, std::ostream* out)
{
    *out << bad.line.substr(0, 60);
}

class ArchetypeBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ArchetypeBadLineTest, isReportedAndDefinesNothing)
{
    DataFileCheck check;
    const auto archetypes = Read({"Scholar: KNO 5", GetParam().line}, check);
    ASSERT_EQ(archetypes.size(), 2U) << "only Scholar and the built-in Balanced";
    ASSERT_EQ(check.problems.size(), 1U);
    EXPECT_EQ(check.problems[0].line, 2);
    EXPECT_EQ(check.problems[0].text, GetParam().problem + "; the line defines no archetype");
}

// Read together, the cases show that the duplicate name and duplicate weight checks ignore letter
// case, and that a weight too large for any integer is still reported as more than 100. A line
// with no weight above 0, or with no weight at all, is rejected, and several faults on one line
// are joined with "; " in the order of their items. The name generator gives line0, line1 and so
// on, because the lines themselves cannot serve as test names.
INSTANTIATE_TEST_SUITE_P(
    Lines, ArchetypeBadLineTest,
    ::testing::Values(
        BadLine{"Warrior AGI 3", "no colon: an archetype line is a name, a colon and the weights"},
        BadLine{": AGI 3", "no name before the colon"},
        BadLine{std::string(41, 'W') + ": AGI 3",
                "the name \"" + std::string(41, 'W') + "\" is longer than 40 characters"},
        BadLine{"War\x01rior: AGI 3", "the name \"War\\x01rior\" holds control characters"},
        BadLine{"Warrior: STR 3",
                "\"STR\" is neither an attribute (AGI, APP, BLD, CRE, FIT, INF, KNO, PER, PSY, WIL) nor "
                "a skill category (Agility, Appearance, Build, Creativity, Fitness, Influence, "
                "Knowledge, Perception, Psyche)"},
        BadLine{"Warrior: Willpower 3",
                "\"Willpower\" is no skill category: the attribute goes by its short name, WIL"},
        BadLine{"Warrior: AGI", "\"AGI\" has no weight (write a name, a blank and a number, as \"AGI 3\")"},
        BadLine{"Warrior: AGI -2", "the weight \"-2\" is below 0 (AGI)"},
        BadLine{"Warrior: AGI 101", "the weight \"101\" is more than 100 (AGI)"},
        BadLine{"Warrior: AGI 99999999999999999999",
                "the weight \"99999999999999999999\" is more than 100 (AGI)"},
        BadLine{"Warrior: AGI 2.5", "\"2.5\" is not a whole number (AGI)"},
        BadLine{"Warrior: AGI 3, agi 4", "AGI is given a weight twice"},
        BadLine{"Warrior: AGI 0, Agility 0", "no weight is above 0, so the archetype leans nowhere"},
        BadLine{"Warrior:", "no weight is above 0, so the archetype leans nowhere"},
        BadLine{"Warrior: STR 3, AGI -1",
                "\"STR\" is neither an attribute (AGI, APP, BLD, CRE, FIT, INF, KNO, PER, PSY, "
                "WIL) nor a skill category (Agility, Appearance, Build, Creativity, Fitness, "
                "Influence, Knowledge, Perception, Psyche); the weight \"-1\" is below 0 (AGI)"},
        BadLine{"SCHOLAR: KNO 1", "\"SCHOLAR\" is already the archetype on line 1"}),
    [](const ::testing::TestParamInfo<BadLine>& param) { return "line" + std::to_string(param.index); });

TEST(ArchetypeTest, theFilesBalancedTakesTheBuiltInOnesPlace)
{
    DataFileCheck check;
    // A file archetype called balanced, in any letter case, takes the built-in Balanced's place,
    // so the list holds two entries rather than three.
    const auto archetypes = Read({"balanced: AGI 1, Agility 1", "Face: INF 5"}, check);
    ASSERT_EQ(archetypes.size(), 2U);
    EXPECT_EQ(archetypes[0].Name, "balanced");
    EXPECT_FALSE(archetypes[0].BuiltIn);
    // FindArchetype ignores letter case and returns a pointer into the vector, or nullptr for an
    // unknown name.
    EXPECT_EQ(FindArchetype(archetypes, "BALANCED"), &archetypes[0]);
    EXPECT_EQ(FindArchetype(archetypes, "Rogue"), nullptr);
}

TEST(ArchetypeTest, overlongLinesAndTooManyArchetypesAreReported)
{
    ArchetypeReader reader;
    // The overlong line is given only by its length, yet it still takes line number 1.
    reader.TakeOverlongLine(1'000'000);
    for (std::size_t k = 0; k <= ArchetypeReader::kMostArchetypes; ++k) {
        reader.TakeLine("A" + std::to_string(k) + ": AGI 1");
    }
    DataFileCheck check;
    const auto archetypes = reader.Finish(check);
    // The last of them is refused, which leaves kMostArchetypes from the file plus Balanced.
    EXPECT_EQ(archetypes.size(), ArchetypeReader::kMostArchetypes + 1) << "and the built-in one";
    ASSERT_EQ(check.problems.size(), 2U);
    EXPECT_EQ(check.problems[0].text, "the line is 1000000 bytes long, and an archetype line holds at most "
                                      "4096; the line defines no archetype");
    EXPECT_EQ(check.problems[1].line, 102);
    EXPECT_EQ(check.problems[1].text, "a file holds at most 100 archetypes; the line defines no archetype");
}

TEST(ArchetypeTest, theReportSaysWhereTheArchetypesComeFromAndWhatToLookAt)
{
    DataFileReport report;
    // Attempts are reported in the order they were pushed; this one found no file.
    report.attempts.push_back(
        {"/work/archetypes.txt", "in the working directory", DataFileAttempt::Outcome::Missing, {}, {}});
    DataFileAttempt read{
        "/opt/zaduzir/archetypes.txt", "beside the program", DataFileAttempt::Outcome::Read, {}, {}};
    read.check.lineCount = 3;
    read.check.itemCount = 1;
    read.check.AddProblem(
        2, "no colon: an archetype line is a name, a colon and the weights; the line defines no archetype");
    report.attempts.push_back(read);
    // Only Face's name matters to the report; its weights are left at their defaults.
    Archetype face;
    face.Name = "Face";
    // The summary names the file that was read, its archetype count and how many lines need a
    // look. Each attempt follows with its outcome, and the closing list marks Balanced as built
    // in.
    EXPECT_EQ(ArchetypeReportText(report, {face, BalancedArchetype()}),
              "Archetype file report\n\n"
              "1 archetype from /opt/zaduzir/archetypes.txt. 1 line needs a look.\n\n"
              "/work/archetypes.txt (in the working directory): not found.\n\n"
              "/opt/zaduzir/archetypes.txt (beside the program): read to the end, 3 lines.\n"
              "1 line needs a look:\n"
              "  Line 2: no colon: an archetype line is a name, a colon and the weights; the line defines no "
              "archetype.\n\n"
              "Archetypes to choose from (2): Face, Balanced (built in).\n");

    DataFileReport none;
    // A single Unreadable attempt that carries a reason and read nothing.
    none.attempts.push_back(
        {"/work/archetypes.txt", "", DataFileAttempt::Outcome::Unreadable, "it is a folder", {}});
    EXPECT_EQ(ArchetypeReportSummary(none),
              "No archetype file could be read: only the built-in Balanced archetype is available.");
    // An attempt that could not be read counts as a problem even though the built-in fallback
    // remains.
    EXPECT_TRUE(none.HasProblems());
    // NameListReportSummary works on the same report and puts the given example name into its
    // text.
    EXPECT_EQ(
        NameListReportSummary(none, "Warrior 48213"),
        "No name list could be read: random characters are named after their archetype and seed, such as "
        "\"Warrior 48213\".");
}

} // namespace
} // namespace vantorel
