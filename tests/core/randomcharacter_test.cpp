// Random characters: the same seed gives the same character whatever came
// before, every character is whole and legal on the catalogues that make it
// hard (prerequisites in chains and across categories, complex skills, skills
// that need a specialization, no skills at all), the archetype shows, the
// name list only chooses the name, and the window's screen hears nothing.
// The fixed sequence itself is pinned, since saved seeds must keep meaning
// the same character.

#include "core/randomcharacter.h"
#include "core/seededrandom.h"

#include "randomcheck.h"
#include "rulesfixture.h"
#include "samplecharacter.h"

#include <map>
#include <numeric>
#include <set>

namespace vantorel::testing {
namespace {

// Builds an archetype from the listed weights only. Any attribute or category that is not listed
// keeps the default weight of Archetype.
Archetype Leaning(const std::string& name, std::map<int, int> attributes, std::map<int, int> categories)
{
    Archetype archetype;
    archetype.Name = name;
    for (const auto& [i, weight] : attributes) {
        archetype.AttributeWeight[static_cast<std::size_t>(i)] = weight;
    }
    for (const auto& [c, weight] : categories) {
        archetype.CategoryWeight[static_cast<std::size_t>(c)] = weight;
    }
    return archetype;
}

// The warrior leans to AGI, BLD and FIT and to categories 0, 2 and 4. theArchetypeShows compares
// its BLD and FIT against the scholar's.
const Archetype kWarrior = Leaning("Warrior", {{AGI, 4}, {BLD, 4}, {FIT, 4}}, {{0, 5}, {2, 4}, {4, 4}});
// The scholar leans to KNO and CRE and most of all to category 6, which theArchetypeShows sums as
// Knowledge levels.
const Archetype kScholar = Leaning("Scholar", {{KNO, 5}, {CRE, 2}}, {{6, 6}, {3, 2}});

// With no names given, the request carries an empty list, and the character gets the fallback name
// that theNameListChoosesOnlyTheName checks.
RandomCharacterRequest Request(const Archetype& archetype, std::uint64_t seed,
                               std::vector<std::string> names = {})
{
    return RandomCharacterRequest{archetype, seed, std::move(names)};
}

// ------------------------------------------------------------------ the sequence

TEST(SeededRandomTest, aSeedGivesTheSameNumbersOnEveryMachine)
{
    // Pinned: a change here changes every character a player saved a seed of.
    SeededRandom random(48213);
    // These are the first two outputs for seed 48213. They are compared exactly, so any change to
    // the generator fails here.
    EXPECT_EQ(random.Next(), 8779314697509121736ULL);
    EXPECT_EQ(random.Next(), 16369276637397207444ULL);
    // The second constructor argument picks another stream. Its first number must differ from that
    // of the default stream with the same seed.
    SeededRandom other(48213, 1);
    EXPECT_NE(other.Next(), SeededRandom(48213).Next()) << "a stream of its own";
}

TEST(SeededRandomTest, choicesStayInRangeAndFollowTheWeights)
{
    // Over 20000 draws the weights 1, 0, 3 and 6 (total 10) should give shares of 0.1, 0, 0.3 and
    // 0.6, each within 0.02.
    SeededRandom random(7);
    std::array<int, 4> picks{};
    const std::array<std::uint64_t, 4> weights = {1, 0, 3, 6};
    for (int k = 0; k < 20000; ++k) {
        ++picks[random.Weighted(weights)];
        ASSERT_LT(random.Below(3), 3U);
    }
    EXPECT_EQ(picks[1], 0) << "a weight of 0 is never taken";
    EXPECT_NEAR(picks[0] / 20000.0, 0.1, 0.02);
    EXPECT_NEAR(picks[2] / 20000.0, 0.3, 0.02);
    EXPECT_NEAR(picks[3] / 20000.0, 0.6, 0.02);
    // Below(0) and Below(1) both give 0, so an empty range does not fail.
    EXPECT_EQ(random.Below(0), 0U);
    EXPECT_EQ(random.Below(1), 0U);
}

TEST(SeededRandomTest, seedsAsTyped)
{
    // ParseSeed accepts blanks around the number and leading zeros, and takes values up to the
    // largest 64-bit value. It rejects an empty box, signs, other characters, decimals, one past
    // the maximum and blanks inside the number.
    EXPECT_EQ(ParseSeed("48213"), 48213U);
    EXPECT_EQ(ParseSeed("  007 "), 7U);
    EXPECT_EQ(ParseSeed("18446744073709551615"), 18446744073709551615ULL);
    for (const char* bad : {"", " ", "-1", "+3", "12a", "1.5", "18446744073709551616", "1 2"}) {
        EXPECT_EQ(ParseSeed(bad), std::nullopt) << bad;
    }
    for (int k = 0; k < 100; ++k) {
        // FreshSeed stays between 1 and 999,999,999.
        const std::uint64_t seed = FreshSeed();
        EXPECT_GE(seed, 1U);
        EXPECT_LE(seed, 999'999'999U);
    }
}

// ------------------------------------------------------------------ the character

struct SampleRules {
    // The screen is declared before rules so that it already exists when rules is built with it.
    RecordingScreen screen;
    CharacterRules rules{screen};
    SampleRules() { StartOnSampleCatalogue(rules); }
};

TEST(RandomCharacterTest, sameSeedSameCharacterWhateverCameBefore)
{
    SampleRules fresh;
    SampleRules busy;
    QuietSampleScreen quiet;
    // The sample character is built in a copy on a quiet screen and then restored into busy, which
    // leaves busy with a full earlier history before the random character is made.
    CharacterRules iskra(quiet, busy.rules);
    MakeSampleCharacter(iskra, quiet);
    busy.rules.Restore(iskra.Snapshot());
    busy.rules.SelectCampaignSetting(Campaign::Adventure);

    MakeRandomCharacter(fresh.rules, Request(kWarrior, 48213, {"Adra Quillon", "Bren Hollowmere"}));
    MakeRandomCharacter(busy.rules, Request(kWarrior, 48213, {"Adra Quillon", "Bren Hollowmere"}));
    // The whole snapshots must match, so nothing left from the sample character may reach the
    // random one.
    EXPECT_EQ(fresh.rules.Snapshot(), busy.rules.Snapshot());

    // Each character is keyed by its 16 attribute values and its skill table. At least 18 distinct
    // keys out of 20 seeds shows that the seed really steers the result.
    std::set<std::pair<std::array<int16_t, 16>, SlotTable<int16_t>>> characters;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        MakeRandomCharacter(fresh.rules, Request(kWarrior, seed));
        characters.emplace(fresh.rules.Record().AttributeValue, fresh.rules.Record().SkillLevel);
    }
    EXPECT_GE(characters.size(), 18U) << "other seeds, other characters";
}

TEST(RandomCharacterTest, theWindowsScreenHearsNothingAndCategoryZeroIsOnShow)
{
    SampleRules sample;
    // Category 6 is put on show first, so the check that category 0 is current afterwards means
    // something.
    sample.rules.SetSkillCatsSelection(6);
    sample.screen.Clear();
    MakeRandomCharacter(sample.rules, Request(kScholar, 11));
    EXPECT_TRUE(sample.screen.Events().empty());
    EXPECT_EQ(sample.rules.Record().CurrentCategory, 0);
    EXPECT_EQ(sample.rules.Shown().SkillCats, 0);
}

// One catalogue and setting under which 150 random characters must each come out legal.
struct Case {
    std::string label;
    CharacterRules::CatalogueLoader catalogue;
    Campaign campaign;
    bool newPlayerLimits;
    Archetype archetype;
};

// gtest prints a failing parameter through this, using only the label.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.label;
}

class RandomCharacterLegalTest : public ::testing::TestWithParam<Case> {};

// Impersonation names Disguise before Disguise is added. Alchemy's "Chemistry" is in no category,
// so only Occultism can meet it. Warding can never be met.
CatalogueBuilder Chains()
{
    // Prerequisites two deep, across categories, "either" and "both", a
    // complex skill behind a specialization skill, and one nobody can meet.
    CatalogueBuilder skills;
    skills.Add(0, "Melee")
        .Add(0, "Hand-to-Hand")
        .Add(0, "Fencing")
        .Complex()
        .Needs("Melee")
        .Add(0, "Riposte")
        .Complex()
        .Needs("Fencing&Hand-to-Hand")
        .Add(0, "Lockpicking")
        .NeedsSpecialization()
        .Add(3, "Acting")
        .Add(1, "Impersonation")
        .Complex()
        .Needs("Disguise&Acting")
        .Add(1, "Disguise")
        .Add(6, "Alchemy")
        .Complex()
        .Needs("Chemistry|Occultism")
        .Add(6, "Occultism")
        .NeedsSpecialization()
        .Add(6, "Warding")
        .Needs("Nobody Knows This");
    return skills;
}

CharacterRules::CatalogueLoader SampleLoader()
{
    // The loader ignores the path it is given and fills the catalogue from SampleCatalogue.
    return [](const std::string&, SkillCatalogue& out) { out = SampleCatalogue(); };
}

TEST_P(RandomCharacterLegalTest, wholeAndLegalWithNothingLeftToBuy)
{
    const Case& c = GetParam();
    RecordingScreen screen;
    CharacterRules rules(screen);
    rules.StartUp(kProgramDirectory, c.catalogue);
    rules.SelectCampaignSetting(c.campaign);
    // The limits start switched on, so one toggle turns them off.
    if (!c.newPlayerLimits) {
        rules.ToggleNewPlayerLimits();
    }
    // The request itself must keep the chosen campaign, the switch and the attribute pool, as the
    // three asserts below check.
    const CampaignPools pools = PoolsOf(c.campaign);
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        MakeRandomCharacter(rules, Request(c.archetype, seed));
        ASSERT_EQ(rules.Record().CampaignSetting, c.campaign);
        ASSERT_EQ(rules.Record().NewPlayerLimits, c.newPlayerLimits);
        ASSERT_EQ(rules.Record().AttributePool, pools.attributePool);
        const CharacterSheet sheet = MakeCharacterSheet(rules);
        // The message is only built when the assertion fails, and in that case Problems is not
        // empty, so front() is valid.
        ASSERT_TRUE(sheet.Problems.empty()) << "seed " << seed << ": " << sheet.Problems.front();
        // LeftToBuy really tries each affordable raise and specialization on a silent copy. An
        // empty result means the points ran out as far as the rules allow.
        ASSERT_EQ(LeftToBuy(rules), "") << "seed " << seed;
    }
}

// Test names use the index because the labels contain commas and blanks, which gtest does not
// accept in names.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, RandomCharacterLegalTest,
    ::testing::Values(Case{"sample, Adventure", SampleLoader(), Campaign::Adventure, true, kWarrior},
                      Case{"chains, Gritty", Chains().Loader(), Campaign::Gritty, true, kWarrior},
                      Case{"chains, Cinematic, no New Player Limits", Chains().Loader(), Campaign::Cinematic,
                           false, kScholar},
                      Case{"chains, Cinematic, balanced", Chains().Loader(), Campaign::Cinematic, true,
                           BalancedArchetype()},
                      Case{"no skills at all", CatalogueBuilder().Loader(), Campaign::Cinematic, false,
                           kScholar}),
    [](const ::testing::TestParamInfo<Case>& param) { return "case" + std::to_string(param.index); });

TEST(RandomCharacterTest, noSkillsAtAllSpendsOnlyAttributes)
{
    RecordingScreen screen;
    CharacterRules rules(screen);
    rules.StartUp(kProgramDirectory, CatalogueBuilder().Loader());
    // With an empty catalogue every point must go to attributes, so the skill points stay at the
    // full pool and fewer than 3 attribute points remain.
    MakeRandomCharacter(rules, Request(kWarrior, 3));
    EXPECT_EQ(rules.Record().SkillPointsLeft, rules.Record().SkillPool);
    EXPECT_LT(rules.Record().AttributePointsLeft, 3);
}

TEST(RandomCharacterTest, aSkillPastTwoThatNeedsASpecializationHasOne)
{
    RecordingScreen screen;
    CharacterRules rules(screen);
    // Lockpicking is the only skill, and it needs a specialization to pass 2.
    rules.StartUp(kProgramDirectory, CatalogueBuilder().Add(0, "Lockpicking").NeedsSpecialization().Loader());
    rules.SelectCampaignSetting(Campaign::Cinematic);
    int pastTwo = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        // The locksmith weighs only AGI and category 0, so the points go to Lockpicking.
        MakeRandomCharacter(rules, Request(Leaning("Locksmith", {{AGI, 5}}, {{0, 5}}), seed));
        if (rules.Record().SkillLevel[0][0] > 2) {
            ++pastTwo;
            EXPECT_GE(rules.Record().SpecializationCount[0][0], 1) << "seed " << seed;
        }
    }
    EXPECT_GT(pastTwo, 50) << "Cinematic pools take most locksmiths past 2";
}

// Sums over many seeds: what the archetype weighs heavily, its characters have more of.
TEST(RandomCharacterTest, theArchetypeShows)
{
    SampleRules sample;
    // Each archetype gets 300 seeds on the same sample rules, and every run overwrites the
    // previous character before its values are added up.
    const auto totals = [&sample](const Archetype& archetype) {
        std::array<long long, 3> sums{}; // BLD + FIT, KNO, Knowledge levels
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            MakeRandomCharacter(sample.rules, Request(archetype, seed));
            const CharacterRecord& record = sample.rules.Record();
            sums[0] += record.AttributeValue[BLD] + record.AttributeValue[FIT];
            sums[1] += record.AttributeValue[KNO];
            sums[2] += std::accumulate(record.SkillLevel[6].begin(), record.SkillLevel[6].end(), 0);
        }
        return sums;
    };
    const auto warrior = totals(kWarrior);
    const auto scholar = totals(kScholar);
    // The warrior weighs BLD and FIT, so its sum must be more than twice the scholar's. KNO and
    // the category 6 levels must go the other way.
    EXPECT_GT(warrior[0], 2 * scholar[0]);
    EXPECT_GT(scholar[1], 2 * warrior[1]);
    EXPECT_GT(scholar[2], 2 * warrior[2]);
}

TEST(RandomCharacterTest, theNameListChoosesOnlyTheName)
{
    SampleRules a;
    SampleRules b;
    const std::vector<std::string> names = {"Adra Quillon", "Bren Hollowmere", "Caius Verran"};
    std::set<std::string> chosen;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        MakeRandomCharacter(a.rules, Request(kScholar, seed, names));
        MakeRandomCharacter(b.rules, Request(kScholar, seed, {"Zoran Ilves"}));
        EXPECT_EQ(b.rules.Record().Name, "Zoran Ilves");
        // Once a's name is replaced with b's, the records must be equal, so the name list changes
        // nothing but the name.
        CharacterRecord renamed = a.rules.Record();
        renamed.Name = "Zoran Ilves";
        EXPECT_EQ(renamed, b.rules.Record()) << "seed " << seed;
        chosen.insert(a.rules.Record().Name);
    }
    // Over 30 seeds every name on the list is picked at least once.
    EXPECT_EQ(chosen, std::set<std::string>(names.begin(), names.end()));

    MakeRandomCharacter(a.rules, Request(kScholar, 48213));
    // Without a list, the name is the archetype's name followed by the seed.
    EXPECT_EQ(a.rules.Record().Name, "Scholar 48213");
    EXPECT_EQ(FallbackName(BalancedArchetype(), 7), "Balanced 7");
}

// Weight 0 waits: an archetype that names one attribute and one category
// still spends every point, the others' last.
TEST(RandomCharacterTest, unweightedChoicesComeLastButNothingIsLeft)
{
    SampleRules sample;
    sample.rules.SelectCampaignSetting(Campaign::Cinematic);
    // Only KNO and category 6 have a weight. Every other attribute and category gets points only
    // after these are bought out.
    const Archetype narrow = Leaning("Narrow", {{KNO, 1}}, {{6, 1}});
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        MakeRandomCharacter(sample.rules, Request(narrow, seed));
        // KNO reaches 5, the highest attribute value, on every seed.
        EXPECT_EQ(sample.rules.Record().AttributeValue[KNO], 5) << "KNO is bought out first";
        EXPECT_EQ(LeftToBuy(sample.rules), "");
    }
}

} // namespace
} // namespace vantorel::testing
