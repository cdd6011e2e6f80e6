// The catalogue report: every kind of line that stores nothing or something
// unexpected, each on the smallest file that shows it, and files built to
// make the report itself slow or large.

#include "core/cataloguereport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace vantorel {

// Checks the skill catalogue checker and the report built from it. The parameterized suites feed
// small catalogue texts to CheckCatalogueText and compare the exact list of problems, each a line
// number and a text, for bad categories, full rows, names and prerequisites. Further tests cover
// the counts per category, feeding the same text to a CatalogueChecker in pieces, the cap on
// listed problems, and hostile files whose problem texts must stay short. The last group builds
// CatalogueReport values from file attempts and compares what CatalogueReportText and
// CatalogueReportSummary print. The PrintTo overloads make gtest show a problem as its line and
// text, and a case by its name only.
void PrintTo(const CatalogueProblem& problem, std::ostream* os)
{
    *os << "line " << problem.line << ": " << problem.text;
}

namespace {

// `count` Agility skills named S01, S02, ... one a line.
std::string AgilitySkills(int count)
{
    std::string text;
    // Pads to two digits, so 9 gives "S09" and 10 gives "S10"; a count of 27 yields S01 through
    // S27, each on its own line.
    for (int k = 1; k <= count; ++k) {
        text += (k < 10 ? "S0" : "S") + std::to_string(k) + "\tAgility\n";
    }
    return text;
}

// One catalogue text and the exact problem list expected for it; an empty list means the file must
// pass clean. The name becomes the gtest case name through CaseName, so it must be a valid
// identifier.
struct ProblemCase {
    std::string name;
    std::string file;
    std::vector<CatalogueProblem> problems;
};

// Prints only the name, so a failing case is identified without dumping its file, which in the
// Rows cases runs to 28 or more lines.
void PrintTo(const ProblemCase& c, std::ostream* os)
{
    *os << c.name;
}

// Holds no state; every suite below that uses it runs the single listsTheLineAndWhy check on its
// own cases.
class CatalogueProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(CatalogueProblemTest, listsTheLineAndWhy)
{
    const ProblemCase& c = GetParam();
    const CatalogueFileCheck check = CheckCatalogueText(c.file);
    // Compares the whole vector, so order, line numbers and every character of each text must
    // match.
    EXPECT_EQ(check.problems, c.problems);
    // Every file in these suites is far below the listing cap, so nothing may be left out.
    EXPECT_EQ(check.problemsLeftOut, 0);
    // HasProblems must agree with the list; blankLinesAndLineEndsAreFine checks the false side.
    EXPECT_EQ(check.HasProblems(), !c.problems.empty());
}

std::string CaseName(const ::testing::TestParamInfo<ProblemCase>& info)
{
    return info.param.name;
}

// Ends the texts of lines that store no skill. Problems on lines that still store a skill, as in
// the Names suite, lack it, so this suffix tells whether the line was kept.
const std::string kNothing = "; the line stores nothing";

// Each file is one line whose category field fails in a different way. The last case shows that CR
// LF endings, a line of only blanks and a tab, and a third field all pass without a problem.
INSTANTIATE_TEST_SUITE_P(
    Categories, CatalogueProblemTest,
    ::testing::Values(
        ProblemCase{"writtenInOtherCapitals",
                    "Climbing\tagility\n",
                    {{1, "the category \"agility\" is not written exactly \"Agility\" (capitals matter)" +
                             kNothing}}},
        ProblemCase{"blanksAroundIt",
                    "Climbing\tAgility \n",
                    {{1, "the category \"Agility \" has blanks around it, which belong to it" + kNothing}}},
        ProblemCase{
            "misspelt",
            "Climbing\tAgilty\n",
            {{1, "the category \"Agilty\" is not one of the nine (did you mean \"Agility\"?)" + kNothing}}},
        ProblemCase{"unknown",
                    "Climbing\tSwimming\n",
                    {{1, "\"Swimming\" is not one of the nine categories" + kNothing}}},
        ProblemCase{
            "blanksForTheTab",
            "Climbing Agility\n",
            {{1, "no tab: the fields are separated by blanks, but only a tab separates them" + kNothing}}},
        ProblemCase{"aHeading", "Agility skills\n", {{1, "no tab, so no category" + kNothing}}},
        ProblemCase{
            "nothingAfterTheTab", "Climbing\t\n", {{1, "nothing after the tab, so no category" + kNothing}}},
        ProblemCase{
            "aTabInFront",
            "\tMelee\tAgility\n",
            {{1, "the line begins with a tab, so the name is empty and \"Melee\" is read as the category" +
                     kNothing}}},
        ProblemCase{
            "blankLinesAndLineEndsAreFine", "\r\n  \t\nMelee\tAgility\r\nFencing\tAgility\tMelee\r\n", {}}),
    CaseName);

// With 27 Agility skills the 27th is stored but cannot be shown. A 28th ends the reading, so the
// two Fitness lines after it are neither stored nor reported; the message counts them as 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, CatalogueProblemTest,
    ::testing::Values(
        ProblemCase{
            "the27thIsNeverShown",
            AgilitySkills(27),
            {{27, "the 27th Agility skill: stored, but the grid has 26 rows, so it is never shown and no "
                  "prerequisite can name it"}}},
        ProblemCase{
            "the28thEndsTheReading",
            AgilitySkills(28) + "Swimming\tFitness\nDiving\tFitness\n",
            {{27, "the 27th Agility skill: stored, but the grid has 26 rows, so it is never shown and no "
                  "prerequisite can name it"},
             {28, "a 28th Agility skill, but a category holds 27: reading stops here, so this line stores "
                  "nothing and the 2 lines after it are never read"}}}),
    CaseName);

// These names still store their skill, so no text here ends with kNothing.
INSTANTIATE_TEST_SUITE_P(
    Names, CatalogueProblemTest,
    ::testing::Values(
        ProblemCase{"noName", "\tAgility\n", {{1, "the skill has no name, so its row stays empty"}}},
        ProblemCase{"blanksAroundTheName",
                    "Climbing \tAgility\n",
                    {{1, "the name \"Climbing \" has blanks at its ends, which belong to the name"}}},
        ProblemCase{"aSecondStar",
                    "**Odd\tAgility\n",
                    {{1, "the name \"*Odd\" keeps a second star: only one star marks a complex skill"}}},
        ProblemCase{
            "aDamageSkillInOtherCapitals",
            "melee\tAgility\n",
            {{1, "\"melee\" is not written exactly \"Melee\", so Unarmed Damage does not follow its level"}}},
        ProblemCase{"controlCharacters",
                    std::string("Cl\0imbing\tAgility\n", 18),
                    {{1, "the name \"Cl\\x00imbing\" holds control characters"}}},
        ProblemCase{
            "usedTwice",
            "Climbing\tAgility\nClimbing\tFitness\n",
            {{2, "\"Climbing\" is already the name of the skill on line 1; prerequisites look only at the "
                 "one on line 1, and a character file cannot tell the two apart"}}},
        ProblemCase{
            "usedTwiceTheLaterInAnEarlierCategory",
            "Climbing\tFitness\nClimbing\tAgility\n",
            {{2, "\"Climbing\" is already the name of the skill on line 1; prerequisites look only at the "
                 "one on line 2, and a character file cannot tell the two apart"}}},
        ProblemCase{
            "meleeTwice",
            "Melee\tAgility\nMelee\tBuild\n",
            {{2, "\"Melee\" is already the name of the skill on line 1; prerequisites look only at the "
                 "one on line 1, and a character file cannot tell the two apart; Unarmed Damage follows the "
                 "last one in the file"}}},
        ProblemCase{
            "twiceButForCapitals",
            "Climbing\tAgility\nCLIMBING\tFitness\n",
            {{2, "\"CLIMBING\" differs from \"Climbing\" (line 1) only in capitals, which a character "
                 "file does not tell apart"}}},
        ProblemCase{
            "partOfAnotherNameInAPrerequisite",
            "Art\tCreativity\nMartial Arts\tAgility\nKata\tAgility\tMartial Arts\n",
            {{1, "\"Art\" stands inside the prerequisite \"Martial Arts\" of \"Kata\" (line 3) as part of "
                 "another name, so while \"Kata\" has a level, \"Art\" cannot be lowered below 2"}}}),
    CaseName);

// Each case has a prerequisite that can never be met, or a name that stands inside one. The last
// case shows an "either" prerequisite with one way out, which must not be reported.
INSTANTIATE_TEST_SUITE_P(
    Prerequisites, CatalogueProblemTest,
    ::testing::Values(
        ProblemCase{
            "misspelt",
            "Melee\tAgility\nFencing\tAgility\tMeele\n",
            {{2, "prerequisite: no skill is named \"Meele\" (did you mean \"Melee\"?), so \"Fencing\" can "
                 "never be raised"}}},
        ProblemCase{
            "otherCapitals",
            "Melee\tAgility\nFencing\tAgility\tmelee\n",
            {{2, "prerequisite: no skill is named \"melee\" (did you mean \"Melee\"? capitals matter), so "
                 "\"Fencing\" can never be raised"}}},
        ProblemCase{
            "blanksAroundTheBar",
            "Melee\tAgility\nBoxing\tAgility\nBrawl\tAgility\tMelee | Boxing\n",
            {{3, "prerequisite: \"Melee \" has blanks around it, which belong to the name, and \" Boxing\" "
                 "has blanks around it, which belong to the name, so \"Brawl\" can never be raised"}}},
        ProblemCase{
            "aStarInFront",
            "*Fencing\tAgility\nRiposte\tAgility\t*Fencing\n",
            {{2, "prerequisite: \"*Fencing\" carries a star: prerequisites name a complex skill without it, "
                 "so \"Riposte\" can never be raised"}}},
        ProblemCase{
            "threeNames",
            "A\tAgility\nB\tAgility\nC\tAgility\nD\tAgility\tA|B|C\n",
            {{2, "\"B\" stands inside the prerequisite \"A|B|C\" of \"D\" (line 4) as part of another "
                 "name, so while \"D\" has a level, \"B\" cannot be lowered below 2"},
             {3, "\"C\" stands inside the prerequisite \"A|B|C\" of \"D\" (line 4) as part of another "
                 "name, so while \"D\" has a level, \"C\" cannot be lowered below 2"},
             {4, "prerequisite: \"B|C\" is looked up as one name: a prerequisite joins two names, by one "
                 "\"|\" or one \"&\", and no more, so only \"A\" can meet it"}}},
        ProblemCase{
            "bothJoints",
            "A\tAgility\nB\tAgility\nC\tAgility\nD\tAgility\tA&B|C\n",
            {{1, "\"A\" stands inside the prerequisite \"A&B|C\" of \"D\" (line 4) as part of another "
                 "name, so while \"D\" has a level, \"A\" cannot be lowered below 2"},
             {2, "\"B\" stands inside the prerequisite \"A&B|C\" of \"D\" (line 4) as part of another "
                 "name, so while \"D\" has a level, \"B\" cannot be lowered below 2"},
             {4, "prerequisite: \"A&B\" is looked up as one name: a prerequisite joins two names, by one "
                 "\"|\" or one \"&\", and no more, so only \"C\" can meet it"}}},
        ProblemCase{
            "aNameInRow26",
            AgilitySkills(27) + "X\tFitness\tS27\n",
            {{27, "the 27th Agility skill: stored, but the grid has 26 rows, so it is never shown and no "
                  "prerequisite can name it"},
             {28, "prerequisite: \"S27\" is the 27th skill of its category (line 27), which no prerequisite "
                  "can name, so \"X\" can never be raised"}}},
        ProblemCase{
            "aStarWithBlanks",
            "Lockpicking\tAgility\t *\n",
            {{1, "the requirement \" *\" has blanks around the star, so it is read as the name of a "
                 "prerequisite, not as the mark that a specialization is needed, and the skill can never be "
                 "raised"}}},
        ProblemCase{"itself",
                    "Loop\tAgility\tLoop\n",
                    {{1, "\"Loop\" names itself as its prerequisite, so it can never be raised"}}},
        ProblemCase{
            "aCircle",
            "A\tAgility\tB\nB\tAgility\tA\n",
            {{1, "its prerequisites go round in a circle (\"A\" needs \"B\", \"B\" needs \"A\"), so none of "
                 "them can ever be raised"},
             {2, "its prerequisites go round in a circle (\"B\" needs \"A\", \"A\" needs \"B\"), so none of "
                 "them can ever be raised"}}},
        ProblemCase{
            "waitingOnACircle",
            "A\tAgility\tB\nB\tAgility\tA\nC\tBuild\tA|A\n",
            {{1, "its prerequisites go round in a circle (\"A\" needs \"B\", \"B\" needs \"A\"), so none of "
                 "them can ever be raised"},
             {2, "its prerequisites go round in a circle (\"B\" needs \"A\", \"A\" needs \"B\"), so none of "
                 "them can ever be raised"},
             {3, "needs \"A\", whose prerequisites go round in a circle (\"A\" needs \"B\", \"B\" needs "
                 "\"A\"), so \"C\" can never be raised"}}},
        ProblemCase{
            "waitingOnAnUnknownName",
            "A\tAgility\tZzz\nB\tAgility\tA\n",
            {{1, "prerequisite: no skill is named \"Zzz\", so \"A\" can never be raised"},
             {2, "needs \"A\" (line 1), which can never be raised, so it can never be raised either"}}},
        ProblemCase{"eitherWithAWayOut", "A\tAgility\tB|C\nB\tAgility\tA\nC\tAgility\n", {}}),
    CaseName);

TEST(CatalogueCheckTest, countsSkillsPerCategoryAsTheReaderStoresThem)
{
    // Five lines: an empty one, and a last one with no line break, both counted. "*Fencing" is
    // stored under Agility despite the doubled tab, "x" with a lower-case category is not, and
    // "Charm" goes under Appearance.
    const CatalogueFileCheck check = CheckCatalogueText(
        "Melee\tAgility\r\n*Fencing\t\tAgility\tMelee\r\nx\tagility\r\n\r\nCharm\tAppearance");
    EXPECT_EQ(check.lineCount, 5);
    EXPECT_EQ(check.blankLines, 1);
    EXPECT_EQ(check.skillsPerCategory, (std::array<int, kSkillCategoryCount>{2, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(check.SkillCount(), 3);
    // No category reached its limit, so reading never stopped.
    EXPECT_FALSE(check.stopLine);
}

TEST(CatalogueCheckTest, piecesMayEndAnywhereInALine)
{
    const std::string text = "Melee\tAgility\r\nFencing\tAgility\tMeele\r\nx\ty\r";
    const CatalogueFileCheck whole = CheckCatalogueText(text);
    // Piece sizes 1 to 4 cut the text at every offset, including between "\r" and "\n" and beside
    // tabs, and the text ends in a lone "\r".
    for (std::size_t piece = 1; piece <= 4; ++piece) {
        CatalogueChecker checker;
        for (std::size_t at = 0; at < text.size(); at += piece) {
            // substr shortens the last piece at the end of the text, so no byte is fed twice or
            // skipped.
            checker.Feed(std::string_view(text).substr(at, piece));
        }
        const CatalogueFileCheck pieces = checker.Finish();
        EXPECT_EQ(pieces.problems, whole.problems) << piece;
        EXPECT_EQ(pieces.skillsPerCategory, whole.skillsPerCategory) << piece;
        EXPECT_EQ(pieces.lineCount, whole.lineCount) << piece;
    }
}

// Lines that store nothing can be any number: the report keeps the first
// thousand, in line order with the skill lines, and counts the rest.
TEST(CatalogueCheckTest, listsTheFirstThousandProblemLinesAndCountsTheRest)
{
    std::string text;
    for (int k = 1; k <= 1500; ++k) {
        text += k == 1200 ? "melee\tAgility\n" : "x\ty\n";
    }
    const CatalogueFileCheck check = CheckCatalogueText(text);
    // A hard stop, so front and back below are read only from a full list.
    ASSERT_EQ(check.problems.size(), CatalogueFileCheck::kListedProblems);
    EXPECT_EQ(check.problems.front().line, 1);
    EXPECT_EQ(check.problems.back().line, 1000);
    // 1500 problem lines minus the 1000 listed.
    EXPECT_EQ(check.problemsLeftOut, 500);
    EXPECT_TRUE(check.HasProblems());
}

// Files made to hurt: every problem text stays short, however long the line
// it quotes, and the list stays within its bound. Each file is made when its
// case runs, not whenever the test program starts.
struct HostileCase {
    std::string name;
    // A plain function pointer; the capture-free lambdas in the suite convert to it.
    std::string (*make)();
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileCatalogueTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileCatalogueTest, staysBoundedAndShort)
{
    // Built here, inside the test, so each large file exists only while its case runs.
    const std::string file = GetParam().make();
    const CatalogueFileCheck check = CheckCatalogueText(file);
    const auto lineBreaks = std::count(file.begin(), file.end(), '\n');
    // Counts newline-ended lines, plus one for a tail with no newline.
    EXPECT_EQ(check.lineCount, lineBreaks + (file.ends_with('\n') ? 0 : 1));
    EXPECT_LE(check.problems.size(), CatalogueFileCheck::kListedProblems);
    for (const CatalogueProblem& problem : check.problems) {
        // The bound holds even where the quoted field is a million characters long.
        EXPECT_LT(problem.text.size(), 1000U) << "line " << problem.line;
    }
}

std::string Bytes()
{
    std::string bytes;
    for (int round = 0; round < 64; ++round) {
        for (int b = 0; b < 256; ++b) {
            // Since 37 is odd, each round of 256 holds every byte value once, shifted by the round
            // number, so NULs, tabs, CRs and LFs appear throughout.
            bytes += static_cast<char>((b * 37 + round) % 256);
        }
    }
    return bytes;
}

std::string ManyLines()
{
    std::string text;
    for (int k = 0; k < 100000; ++k) {
        // Each of the 100000 lines has a misspelt category and a prerequisite with three names,
        // far past the listing cap.
        text += "Skill " + std::to_string(k) + "\tAgilty\tMelee|Melee|Melee\n";
    }
    return text;
}

// Every Agility skill needs the next, the last the first: one circle of 26.
std::string LongCircle()
{
    std::string text;
    for (int k = 1; k <= 26; ++k) {
        // k % 26 + 1 turns 26 into 1, so S26 needs S1 and the circle closes. Each of the 26
        // members gets a circle text that must still stay under 1000 characters.
        text += "S" + std::to_string(k) + "\tAgility\tS" + std::to_string(k % 26 + 1) + "\n";
    }
    return text;
}

std::string HostileCaseName(const ::testing::TestParamInfo<HostileCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileCatalogueTest,
    ::testing::Values(
        HostileCase{"binaryBytes", Bytes},
        HostileCase{"aMillionCharacterName", [] { return std::string(1000000, 'n') + "\tAgility\n"; }},
        HostileCase{"aMillionCharacterCategory", [] { return "x\t" + std::string(1000000, 'c') + "\n"; }},
        HostileCase{"aMillionCharacterPrerequisite",
                    [] { return "x\tAgility\t" + std::string(1000000, 'p') + "\n"; }},
        HostileCase{"aHundredThousandLines", ManyLines}, HostileCase{"aCircleOf26", LongCircle}),
    HostileCaseName);

// Names longer than the report keeps still compare in full.
TEST(CatalogueCheckTest, longNamesCompareInFull)
{
    // The two names differ only in their last character, at position 5001.
    const std::string name(5000, 'n');
    const std::string longName = "the name is 5001 characters long";
    // Each line is reported only for its length, never as a repeat, so the comparison uses the
    // full names and not a shortened copy.
    EXPECT_EQ(CheckCatalogueText(name + "a\tAgility\n" + name + "b\tAgility\n").problems,
              (std::vector<CatalogueProblem>{{1, longName}, {2, longName}}));
    const CatalogueFileCheck twice = CheckCatalogueText(name + "\tAgility\n*" + name + "\tBuild\n");
    ASSERT_EQ(twice.problems.size(), 2U);
    EXPECT_NE(twice.problems[1].text.find("is already the name of the skill on line 1"), std::string::npos);
}

// ------------------------------------------------------------------ the text

CatalogueAttempt Read(std::string path, std::string where, const std::string& text)
{
    // Starts as a complete attempt that holds the check of the text.
    CatalogueAttempt attempt{
        std::move(path), std::move(where), CatalogueAttempt::Outcome::Complete, {}, CheckCatalogueText(text)};
    // A stop line means a category overflowed. The attempt then counts as stopped, which is what
    // makes InUse pass over the first file in the next test.
    if (attempt.check.stopLine) {
        attempt.outcome = CatalogueAttempt::Outcome::Stopped;
    }
    return attempt;
}

TEST(CatalogueReportTextTest, saysWhichFileServesAndWhatItHolds)
{
    CatalogueReport report;
    report.startUp = true;
    // A stopped file followed by a clean one, as start-up tries them in turn.
    report.attempts.push_back(Read("/home/ana/skills.txt", "in the working directory", AgilitySkills(28)));
    report.attempts.push_back(
        Read("/opt/zaduzir/skills.txt", "beside the program", "Melee\tAgility\n\nCharm\tAppearance\n"));
    ASSERT_EQ(report.InUse(), &report.attempts[1]);
    // True because of the first file's problems, even though the file in use is clean.
    EXPECT_TRUE(report.HasProblems());
    // The line-28 problem drops its closing clause about later lines, since none follow. The
    // category table pads names to one column, and the blank line is counted apart from problems.
    EXPECT_EQ(
        CatalogueReportText(report),
        "Skill catalogue report\n"
        "\n"
        "The skills come from /opt/zaduzir/skills.txt.\n"
        "\n"
        "/home/ana/skills.txt (in the working directory): read up to line 28 of 28, where a category gets "
        "a 28th skill.\n"
        "Skills per category (27 in all):\n"
        "  Agility     27\n  Appearance  0\n  Build       0\n  Creativity  0\n  Fitness     0\n"
        "  Influence   0\n  Knowledge   0\n  Perception  0\n  Psyche      0\n"
        "2 lines need a look:\n"
        "  Line 27: the 27th Agility skill: stored, but the grid has 26 rows, so it is never shown and no "
        "prerequisite can name it.\n"
        "  Line 28: a 28th Agility skill, but a category holds 27: reading stops here, so this line stores "
        "nothing.\n"
        "\n"
        "/opt/zaduzir/skills.txt (beside the program): read to the end, 3 lines.\n"
        "Start-up turned to this file because the one before could not serve.\n"
        "Skills per category (2 in all):\n"
        "  Agility     1\n  Appearance  1\n  Build       0\n  Creativity  0\n  Fitness     0\n"
        "  Influence   0\n  Knowledge   0\n  Perception  0\n  Psyche      0\n"
        "1 blank line stores nothing.\n"
        "No problems found.\n");
}

TEST(CatalogueReportTextTest, saysWhereItLookedWhenNothingServes)
{
    CatalogueReport report;
    report.startUp = true;
    // Attempts that were never read carry an empty check, so they print only their outcome and no
    // category table.
    report.attempts.push_back(
        {"/home/ana/skills.txt", "in the working directory", CatalogueAttempt::Outcome::Missing, {}, {}});
    report.attempts.push_back({"/opt/zaduzir/skills.txt",
                               "beside the program",
                               CatalogueAttempt::Outcome::Unreadable,
                               "it is a directory",
                               {}});
    // Neither attempt holds a check, so no file serves.
    EXPECT_EQ(report.InUse(), nullptr);
    EXPECT_TRUE(report.HasProblems());
    EXPECT_EQ(CatalogueReportText(report),
              "Skill catalogue report\n"
              "\n"
              "No skill catalogue could be read: the program starts with no skills.\n"
              "\n"
              "/home/ana/skills.txt (in the working directory): not found.\n"
              "\n"
              "/opt/zaduzir/skills.txt (beside the program): cannot be read: it is a directory.\n");
}

// A named pipe where start-up looks first is passed over for the copy beside
// the program: a problem, however good that copy.
TEST(CatalogueReportTextTest, aFilePassedOver_isAProblemOfTheReport)
{
    // Runs the same report twice, with a clean copy and with a copy whose only line stores
    // nothing. The summary counts skills from the file in use, lines that need a look, and files
    // that could not be read.
    for (const auto& [copy, summary, verdict] :
         {std::tuple<std::string, std::string, std::string>{
              "Melee\tAgility\n", "1 skill from /opt/zaduzir/skills.txt. 1 file could not be read.",
              "No line needs a look.\n"},
          {"Melee\tagility\n",
           "0 skills from /opt/zaduzir/skills.txt. 1 line needs a look; 1 file could not be read.",
           "1 line needs a look:\n  Line 1: the category \"agility\" is not written exactly \"Agility\" "
           "(capitals "
           "matter); the line stores nothing.\n"}}) {
        SCOPED_TRACE(copy);
        CatalogueReport report;
        report.startUp = true;
        report.attempts.push_back({"/home/ana/skills.txt",
                                   "in the working directory",
                                   CatalogueAttempt::Outcome::Unreadable,
                                   "it is a named pipe, not a file",
                                   {}});
        report.attempts.push_back(Read("/opt/zaduzir/skills.txt", "beside the program", copy));
        // The unreadable first file alone makes the report have problems, even with the clean
        // copy.
        EXPECT_TRUE(report.HasProblems());
        EXPECT_EQ(CatalogueReportSummary(report), summary);
        const std::string text = CatalogueReportText(report);
        EXPECT_NE(
            text.find("\n/home/ana/skills.txt (in the working directory): cannot be read: it is a named "
                      "pipe, not a file.\n"),
            std::string::npos)
            << text;
        // The verdict comes right after the last category row.
        EXPECT_TRUE(text.ends_with("  Psyche      0\n" + verdict)) << text;
    }
}

TEST(CatalogueReportTextTest, listsLeftOutProblemsByNumber)
{
    std::string text;
    for (int k = 0; k < 1003; ++k) {
        text += "x\ty\n";
    }
    CatalogueReport report;
    // The location is left empty here.
    report.attempts.push_back(Read("skills.txt", "", text));
    const std::string shown = CatalogueReportText(report);
    // The heading counts all 1003 lines, not just the listed ones.
    EXPECT_NE(shown.find("1003 lines need a look:\n"), std::string::npos);
    EXPECT_NE(shown.find("  Line 1000: \"y\" is not one of the nine categories; the line stores nothing.\n"
                         "  … and 3 more, not listed.\n"),
              std::string::npos);
    // Nothing past the thousandth line is listed.
    EXPECT_EQ(shown.find("Line 1001"), std::string::npos);
}

} // namespace
} // namespace vantorel
