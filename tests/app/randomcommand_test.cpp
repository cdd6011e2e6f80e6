// `zaduzir --random`, run as a game master makes non-player characters: the
// real program, with no display, in a folder of its own. The characters it
// saves, what it says and its exit status.

#include "commandfixture.h"

#include "core/charactersheet.h"
#include "core/silentscreen.h"
#include "files/catalogueloader.h"
#include "files/characterfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using Lines = std::vector<std::string>;

const std::string kUsage = "usage: zaduzir --random OUT.chr [--archetype NAME] [--seed N] "
                           "[--campaign gritty|adventure|cinematic] [--count N] [--force] [--catalogue PATH]";

// The sheet of a saved character, loaded as File > Load loads it on the
// sample catalogue (the one beside the program).
CharacterSheet SheetOf(const std::filesystem::path& file)
{
    SilentScreen screen;
    CharacterRules rules(screen);
    rules.StartUp("", [](const std::string&, SkillCatalogue& catalogue) {
        LoadCatalogueFile(ZADUZIR_SAMPLE_CATALOGUE, catalogue);
    });
    const CharacterFile::LoadOutcome loaded = CharacterFile::LoadCharacterFile(file.string(), rules);
    EXPECT_TRUE(loaded.ok && loaded.problem.empty()) << loaded.problem;
    return MakeCharacterSheet(rules);
}

class RandomRefusals : public CommandTest, public ::testing::WithParamInterface<RefusedCase> {};

// What the command refuses: the lines say why, and nothing is written (an
// npc.chr that is there keeps what it holds).
TEST_P(RandomRefusals, saysWhyAndChangesNothing)
{
    WriteBytes(Path("npc.chr"), kBren);
    ExpectRefused(GetParam());
}

std::string CountLine(const std::string& given)
{
    return "zaduzir: --count takes a whole number from 1 to 10000, not \"" + given + "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Random, RandomRefusals,
    ::testing::Values(
        RefusedCase{
            "a count of 0", {}, {"--random", "crowd.chr", "--count", "0"}, 2, {CountLine("0"), kUsage}},
        RefusedCase{
            "a negative count", {}, {"--random", "crowd.chr", "--count=-3"}, 2, {CountLine("-3"), kUsage}},
        RefusedCase{"a million",
                    {},
                    {"--random", "crowd.chr", "--count", "1000000"},
                    2,
                    {CountLine("1000000"), kUsage}},
        RefusedCase{"a count that is no number",
                    {},
                    {"--random", "crowd.chr", "--count", "3x"},
                    2,
                    {CountLine("3x"), kUsage}},
        RefusedCase{
            "a seed that is no number",
            {},
            {"--random", "one.chr", "--seed", "forty"},
            2,
            {"zaduzir: --seed takes a whole number from 0 to 18446744073709551615, not \"forty\"", kUsage}},
        RefusedCase{"a seed past 64 bits",
                    {},
                    {"--random", "one.chr", "--seed", "18446744073709551616"},
                    2,
                    {"zaduzir: --seed takes a whole number from 0 to 18446744073709551615, not "
                     "\"18446744073709551616\"",
                     kUsage}},
        RefusedCase{"no such campaign level",
                    {},
                    {"--random", "one.chr", "--campaign", "epic"},
                    2,
                    {"zaduzir: --campaign takes gritty, adventure or cinematic, not \"epic\"", kUsage}},
        RefusedCase{
            "no such archetype, the known ones listed",
            {},
            {"--random", "one.chr", "--archetype", "Wizard"},
            2,
            {"zaduzir: no archetype is called \"Wizard\"; the archetypes are Warrior, Scholar, Rogue, Face, "
             "Mystic, Balanced"}},
        RefusedCase{"an output that is no character file",
                    {},
                    {"--random", "one.txt"},
                    2,
                    {"zaduzir: --random writes character files: end the name \"one.txt\" in .chr", kUsage}},
        RefusedCase{"an argument of no option",
                    {},
                    {"--random", "one.chr", "two.chr"},
                    2,
                    {"zaduzir: unexpected argument \"two.chr\"", kUsage}},
        RefusedCase{"--random twice",
                    {},
                    {"--random", "one.chr", "--random", "two.chr"},
                    2,
                    {"zaduzir: give --random once", kUsage}},
        RefusedCase{"an output that exists",
                    {},
                    {"--random", "npc.chr", "--seed", "5"},
                    1,
                    {"zaduzir: Could not write \"npc.chr\": it exists; --force replaces it.",
                     "zaduzir: no character was written."}},
        RefusedCase{"one of a count that exists, none written",
                    {"copy:npc.chr:crowd-2.chr"},
                    {"--random", "crowd.chr", "--count", "3", "--seed", "5"},
                    1,
                    {"zaduzir: Could not write \"crowd-2.chr\": it exists; --force replaces it.",
                     "zaduzir: no character was written."}},
        RefusedCase{
            "an output that is the name list, even with --force",
            {"text:names.txt:Adra Quillon", "link:names.txt:list.chr"},
            {"--random", "list.chr", "--force", "--seed", "5"},
            1,
            {"zaduzir: Could not write \"list.chr\": it is the same file as the name list \"names.txt\", "
             "which this command reads.",
             "zaduzir: no character was written."}},
        RefusedCase{
            "an output that is the catalogue",
            {"copy:small.txt:small.chr"},
            {"--random", "small.chr", "--force", "--catalogue", "small.chr", "--seed", "5"},
            1,
            {"zaduzir: Could not write \"small.chr\": it is the same file as the catalogue \"small.chr\", "
             "which this command reads.",
             "zaduzir: no character was written."}},
        RefusedCase{"two outputs of a count that are one file",
                    {"link:crowd-1.chr:crowd-2.chr"},
                    {"--random", "crowd.chr", "--count", "2"},
                    2,
                    {"zaduzir: the outputs \"crowd-1.chr\" and \"crowd-2.chr\" are the same file", kUsage}},
        RefusedCase{"a catalogue that cannot be read",
                    {},
                    {"--random", "one.chr", "--catalogue", "missing.txt"},
                    2,
                    {"zaduzir: Could not read the catalogue \"missing.txt\": No such file or directory"}},
        RefusedCase{
            "--seed without --random", {}, {"--seed", "5"}, 1, {"zaduzir: --seed goes with --random"}}),
    [](const auto& param) { return CaseName(param.param.label); });

// The same seed makes the same character, byte for byte, and a count takes
// the seeds one after another from the one given: the second of a count
// from 41 is the character of 42. Each is a legal character of the campaign
// level asked for, under New Player Limits as a fresh character has them.
TEST_F(CommandTest, random_seedsMakeTheSameCharactersAgain)
{
    const Lines options = {"--archetype", "warrior", "--campaign", "Cinematic"};
    Lines one = {"--random", "one.chr", "--seed", "42"};
    one.insert(one.end(), options.begin(), options.end());
    Lines crowd = {"--random", "out/crowd.chr", "--count", "3", "--seed", "41"};
    crowd.insert(crowd.end(), options.begin(), options.end());

    const ProgramRun single = Run(one);
    const ProgramRun many = Run(crowd);

    ASSERT_EQ(single.status, 0) << single.Describe();
    ASSERT_EQ(many.status, 0) << many.Describe();
    EXPECT_EQ(single.OwnErrorLines(), Lines{});
    EXPECT_EQ(single.output, ""); // a seed given is not told again
    EXPECT_EQ(EntriesOf(Path("out")), (Lines{"crowd-1.chr", "crowd-2.chr", "crowd-3.chr"}));
    EXPECT_EQ(ReadBytes(Path("out/crowd-2.chr")), ReadBytes(Path("one.chr")));
    EXPECT_NE(ReadBytes(Path("out/crowd-1.chr")), ReadBytes(Path("one.chr")));
    for (const std::string name : {"one.chr", "out/crowd-1.chr", "out/crowd-3.chr"}) {
        const CharacterSheet sheet = SheetOf(Path(name));
        EXPECT_EQ(sheet.Problems, Lines{}) << name;
        EXPECT_TRUE(sheet.NewPlayerLimits) << name;
        EXPECT_EQ(sheet.CampaignLevel, "Cinematic") << name;
    }
}

// Without --seed a fresh one is taken and printed, so that the run can be
// made again; the campaign level is a fresh character's.
TEST_F(CommandTest, random_freshSeedPrinted_andMakesTheSameAgain)
{
    const ProgramRun fresh = Run({"--random", "fresh.chr"});
    ASSERT_EQ(fresh.status, 0) << fresh.Describe();
    const std::size_t start = std::string("Seed ").size();
    ASSERT_TRUE(fresh.output.starts_with("Seed ")) << fresh.output;
    const std::string seed = fresh.output.substr(start, fresh.output.find(':') - start);
    EXPECT_EQ(fresh.output,
              "Seed " + seed + ": give --seed " + seed + " to make the same characters again.\n");

    const ProgramRun again = Run({"--random", "again.chr", "--seed", seed});
    ASSERT_EQ(again.status, 0) << again.Describe();
    EXPECT_EQ(ReadBytes(Path("again.chr")), ReadBytes(Path("fresh.chr")));
    EXPECT_EQ(SheetOf(Path("fresh.chr")).CampaignLevel, "Adventure");
}

// --force replaces what is there.
TEST_F(CommandTest, random_forceReplaces)
{
    WriteBytes(Path("npc.chr"), kBren);
    const ProgramRun run = Run({"--random", "npc.chr", "--force", "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.Describe();
    EXPECT_NE(ReadBytes(Path("npc.chr")), kBren);
    EXPECT_EQ(SheetOf(Path("npc.chr")).Problems, Lines{});
}

// The data files beside the catalogue, wrong or missing: a warning each, and
// the built-in Balanced archetype and names after the archetype and seed
// stand in.
TEST_F(CommandTest, random_dataFilesWrongOrMissing_warnAndStandIn)
{
    // An archetype file with a line that defines nothing, and a name list
    // without names, in the working folder, found before those beside the
    // program.
    WriteBytes(Path("archetypes.txt"), "Brute: BLD 5, Build 5\nGhost AGI 3\n");
    WriteBytes(Path("names.txt"), "# nobody yet\n");
    const ProgramRun run = Run({"--random", "brute.chr", "--archetype", "brute", "--seed", "9"});

    ASSERT_EQ(run.status, 0) << run.Describe();
    const std::string here = Path("").string();
    EXPECT_EQ(run.OwnErrorLines(),
              (Lines{"zaduzir: 1 archetype from " + here + "archetypes.txt. 1 line needs a look.",
                     "zaduzir: " + here +
                         "names.txt holds no names: random characters are named after their "
                         "archetype and seed, such as \"Brute 9\"."}));
    EXPECT_TRUE(ReadBytes(Path("brute.chr")).starts_with("<NAME>Brute 9</NAME>"));

    // A program with nothing beside it but its catalogue.
    const std::filesystem::path alone = Elsewhere("alone");
    std::filesystem::copy_file(ZADUZIR_PROGRAM, alone / "zaduzir");
    std::filesystem::copy_file(ZADUZIR_SAMPLE_CATALOGUE, alone / "skills.txt");
    std::filesystem::remove(Path("archetypes.txt"));
    std::filesystem::remove(Path("names.txt"));
    const ProgramRun bare = RunCopy(alone / "zaduzir", {"--random", "bare.chr", "--seed", "7"});

    ASSERT_EQ(bare.status, 0) << bare.Describe();
    EXPECT_EQ(
        bare.OwnErrorLines(),
        (Lines{"zaduzir: No archetype file could be read: only the built-in Balanced archetype is available.",
               "zaduzir: No name list could be read: random characters are named after their archetype and "
               "seed, such as \"Balanced 7\"."}));
    EXPECT_TRUE(ReadBytes(Path("bare.chr")).starts_with("<NAME>Balanced 7</NAME>"));
    EXPECT_EQ(SheetOf(Path("bare.chr")).Problems, Lines{});
}

// A character that cannot be saved is named.
TEST_F(CommandTest, random_unwritableOutput_isTold)
{
    const ProgramRun run = Run({"--random", "nowhere/npc.chr", "--seed", "1"});
    EXPECT_EQ(run.status, 1) << run.Describe();
    EXPECT_EQ(run.OwnErrorLines(),
              (Lines{"zaduzir: Could not save \"nowhere/npc.chr\": No such file or directory"}));
}

} // namespace
} // namespace vantorel::testing
