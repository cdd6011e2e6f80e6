// Ten thousand seeds on each shipped archetype, on the shipped catalogue and
// names, across the three campaign levels with New Player Limits on and off:
// each random character saves, loads back to the same file, shows no problem
// on its sheet and leaves nothing to buy; the same seed gives the same bytes
// whatever the character before was. Each archetype's seeds run in shards,
// each a test of its own, so that ctest spreads them over the cores.

#include "core/randomcharacter.h"
#include "files/catalogueloader.h"
#include "files/characterfile.h"
#include "files/randomdatafiles.h"

#include "../core/randomcheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace vantorel {
namespace {

constexpr std::uint64_t kSeeds = 10'000;
constexpr std::uint64_t kShards = 2;
// Every this many seeds the character is made a second time, on rules that
// held another character, and must save to the same bytes.
constexpr std::uint64_t kAgainEvery = 50;

const std::vector<Archetype>& ShippedArchetypes()
{
    static const std::vector<Archetype> archetypes =
        LoadArchetypeFile(ZADUZIR_DATA_DIR "/archetypes.txt").archetypes;
    return archetypes;
}

// Rules on the shipped catalogue under each campaign level, New Player Limits
// on and off: index (campaign code - 1) * 2 + (limits off).
struct Bases {
    SilentScreen screen;
    std::array<std::unique_ptr<CharacterRules>, 6> rules;

    Bases()
    {
        for (std::size_t k = 0; k < rules.size(); ++k) {
            rules[k] = std::make_unique<CharacterRules>(screen);
            rules[k]->StartUp(ZADUZIR_DATA_DIR, [](const std::string& directory, SkillCatalogue& catalogue) {
                LoadSkillCatalogue("skills.txt", directory, catalogue);
            });
            rules[k]->SelectCampaignSetting(static_cast<Campaign>(k / 2 + 1));
            if (k % 2 == 1) {
                rules[k]->ToggleNewPlayerLimits();
            }
        }
    }
};

struct Shard {
    std::string archetype;
    std::uint64_t first;
    std::uint64_t last;
};

void PrintTo(const Shard& shard, std::ostream* out)
{
    *out << shard.archetype << " seeds " << shard.first << " to " << shard.last;
}

class RandomCharacterSeedsTest : public ::testing::TestWithParam<Shard> {};

TEST_P(RandomCharacterSeedsTest, savesLoadsBackLegalWithNothingLeftToBuy)
{
    const Archetype* archetype = FindArchetype(ShippedArchetypes(), GetParam().archetype);
    ASSERT_NE(archetype, nullptr);
    const std::vector<std::string> names = LoadNameListFile(ZADUZIR_DATA_DIR "/names.txt").names;
    ASSERT_FALSE(names.empty());
    Bases bases;
    SilentScreen screen;
    RandomCharacterRequest request{*archetype, 0, names};

    for (std::uint64_t seed = GetParam().first; seed <= GetParam().last; ++seed) {
        const std::size_t base =
            static_cast<std::size_t>(seed % 3) * 2 + static_cast<std::size_t>(seed / 3 % 2);
        CharacterRules& rules = *bases.rules[base];
        request.seed = seed;
        MakeRandomCharacter(rules, request);
        const CharacterFile::Composition saved = CharacterFile::ComposeCharacterFile(rules);
        ASSERT_TRUE(saved.Complete()) << "seed " << seed;

        CharacterRules loaded(screen, *bases.rules[base]);
        loaded.ResetCharacter();
        loaded.ClearSuppressChange();
        ASSERT_EQ(CharacterFile::ReadCharacterFile(saved.bytes, loaded), std::nullopt) << "seed " << seed;
        const CharacterSheet sheet = MakeCharacterSheet(loaded);
        ASSERT_TRUE(sheet.Problems.empty()) << "seed " << seed << ": " << sheet.Problems.front();
        ASSERT_EQ(testing::LeftToBuy(loaded), "") << "seed " << seed << "\n" << saved.bytes;
        ASSERT_EQ(CharacterFile::ComposeCharacterFile(loaded).bytes, saved.bytes) << "seed " << seed;

        if (seed % kAgainEvery == 0) {
            // `loaded` holds this character; the next seed's base another one.
            request.seed = seed + 1;
            MakeRandomCharacter(loaded, request);
            request.seed = seed;
            MakeRandomCharacter(loaded, request);
            ASSERT_EQ(CharacterFile::ComposeCharacterFile(loaded).bytes, saved.bytes) << "seed " << seed;
        }
    }
}

std::vector<Shard> Shards()
{
    std::vector<Shard> shards;
    for (const Archetype& archetype : ShippedArchetypes()) {
        for (std::uint64_t k = 0; k < kShards; ++k) {
            shards.push_back({archetype.Name, 1 + k * kSeeds / kShards, (k + 1) * kSeeds / kShards});
        }
    }
    return shards;
}

INSTANTIATE_TEST_SUITE_P(Shipped, RandomCharacterSeedsTest, ::testing::ValuesIn(Shards()),
                         [](const ::testing::TestParamInfo<Shard>& param) {
                             return param.param.archetype + "_" + std::to_string(param.param.first);
                         });

} // namespace
} // namespace vantorel
