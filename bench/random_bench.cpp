// Random characters on the full catalogue (9 x 27 skills): one made, and a
// game master's batch of 1,000 made and saved to disk, each through the
// same atomic save as File > Save. Names hold no commas: scripts/bench.sh
// reads the results as CSV.

#include "benchfixture.h"

#include "core/randomcharacter.h"
#include "files/randombatch.h"

#include <benchmark/benchmark.h>

namespace vantorel::bench {
namespace {

Archetype Warrior()
{
    Archetype warrior;
    warrior.Name = "Warrior";
    warrior.AttributeWeight = {4, 0, 4, 0, 4, 0, 0, 1, 0, 2};
    warrior.CategoryWeight = {5, 0, 4, 0, 4, 0, 0, 1, 0};
    return warrior;
}

// One character; `campaign` sets how many raises it takes.
void OneCharacter(benchmark::State& state, const Archetype& archetype, Campaign campaign)
{
    StartedRules started;
    started.rules.SelectCampaignSetting(campaign);
    RandomCharacterRequest request{archetype, 1, {"Iskra Velmorn", "Bren Hollowmere"}};
    for (auto _ : state) {
        MakeRandomCharacter(started.rules, request);
        ++request.seed;
    }
}

void OneWarriorAdventure(benchmark::State& state)
{
    OneCharacter(state, Warrior(), Campaign::Adventure);
}

void OneBalancedCinematic(benchmark::State& state)
{
    OneCharacter(state, BalancedArchetype(), Campaign::Cinematic);
}

// 1,000 characters made and saved, each to a file of its own, as a batch.
void ThousandSaved(benchmark::State& state)
{
    ScratchDirectory scratch;
    StartedRules started;
    started.rules.SelectCampaignSetting(Campaign::Cinematic);
    std::vector<std::string> paths;
    for (int k = 0; k < 1000; ++k) {
        paths.push_back((scratch.Path() / ("npc-" + std::to_string(k) + ".chr")).string());
    }
    RandomCharacterRequest request{BalancedArchetype(), 1, {"Iskra Velmorn", "Bren Hollowmere"}};
    for (auto _ : state) {
        if (SaveRandomCharacters(started.rules, request, paths).saved != 1000) {
            state.SkipWithError("a character could not be saved");
            return;
        }
        request.seed += 1000;
    }
}

} // namespace
} // namespace vantorel::bench

BENCHMARK(vantorel::bench::OneWarriorAdventure)
    ->Name("random/one character (full catalogue; Warrior; Adventure)");
BENCHMARK(vantorel::bench::OneBalancedCinematic)
    ->Name("random/one character (full catalogue; Balanced; Cinematic)");
BENCHMARK(vantorel::bench::ThousandSaved)
    ->Name("random/1000 characters made and saved (full catalogue; Cinematic)")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
