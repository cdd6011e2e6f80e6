// The memory one step of undo holds: the heap's growth while steps are
// recorded, counted by this program's own operator new and delete (apart from
// the timing benchmarks, which the counting would slow down).

#include "busyhistory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>

// Every heap block the program takes and gives back, as the allocator sizes
// it: the memory a step holds is what the heap grows by while steps are
// recorded. The benchmarks run on one thread.
namespace {
std::size_t g_heapInUse = 0;
} // namespace

void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    g_heapInUse += malloc_usable_size(block);
    return block;
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* block) noexcept
{
    if (block != nullptr) {
        g_heapInUse -= malloc_usable_size(block);
        std::free(block);
    }
}

void operator delete[](void* block) noexcept
{
    operator delete(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept
{
    operator delete(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept
{
    operator delete(block);
}

namespace vantorel::bench {
namespace {

// The heap a step holds, in bytes: kHistorySteps steps recorded into an empty
// history, then the heap's growth divided by their number. A Load step holds
// the file's content before and after as well.
void MemoryPerStep(benchmark::State& state, bool loads)
{
    for (auto _ : state) {
        BusyHistory busy;
        const CharacterRules::State busyState = busy.rules.Snapshot();
        const std::size_t heapBefore = g_heapInUse;
        if (loads) {
            for (int i = 0; i < kHistorySteps; ++i) {
                busy.history.Record(UndoHistory::Step{
                    "Load iskra.chr", CharacterRules::State{}, busyState,
                    std::make_unique<const UndoHistory::FileChange>(UndoHistory::FileChange{
                        "/home/player/characters/old.chr", "/home/player/characters/iskra.chr",
                        CharacterRules::State{}, busyState})});
            }
        } else {
            busy.Fill(kHistorySteps);
        }
        state.counters["bytes_per_step"] =
            static_cast<double>(g_heapInUse - heapBefore) / static_cast<double>(busy.history.UndoCount());
    }
}

// The heap a step holds for a character that carries long texts no action
// of the mix changes: they must cost a step nothing. `prepare` gives the
// busy character its long texts; `steps` clicks follow.
void MemoryPerStepBeside(benchmark::State& state, const std::function<void(BusyHistory&)>& prepare, int steps)
{
    for (auto _ : state) {
        BusyHistory busy;
        prepare(busy);
        const std::size_t heapBefore = g_heapInUse;
        busy.Fill(steps);
        state.counters["bytes_per_step"] =
            static_cast<double>(g_heapInUse - heapBefore) / static_cast<double>(busy.history.UndoCount());
    }
}

// A character file whose ten attribute lines carry 100 KB of text each (the
// value and blanks after it, which the boxes then show), loaded, then 1,000
// clicks: as many steps as the history keeps.
void MemoryPerStepOnLongBoxes(benchmark::State& state)
{
    MemoryPerStepBeside(
        state,
        [](BusyHistory& busy) {
            for (int i = 0; i < kAttributeCount; ++i) {
                busy.rules.SetAttributeText(i, std::to_string(kBusyAttributes[i]) +
                                                   std::string(100 * 1024, ' '));
            }
            const std::string file = CharacterFile::ComposeCharacterFile(busy.rules).bytes;
            busy.rules.ResetCharacter();
            busy.rules.ClearSuppressChange();
            if (CharacterFile::ReadCharacterFile(file, busy.rules) ||
                busy.rules.Shown().Att[9].size() < 100'000) {
                std::abort(); // the file did not load as written
            }
        },
        static_cast<int>(UndoHistory::kDefaultLimit));
}

// The busy character with a 300 KB portrait and 100 KB of notes.
void MemoryPerStepWithPortraitAndNotes(benchmark::State& state)
{
    MemoryPerStepBeside(
        state, [](BusyHistory& busy) { MakeWhole(busy.rules, busy.screen); }, kHistorySteps);
}

void MemoryPerActionStep(benchmark::State& state)
{
    MemoryPerStep(state, false);
}

void MemoryPerLoadStep(benchmark::State& state)
{
    MemoryPerStep(state, true);
}

} // namespace
} // namespace vantorel::bench

BENCHMARK(vantorel::bench::MemoryPerActionStep)->Name("memory/per step")->Iterations(1);
BENCHMARK(vantorel::bench::MemoryPerLoadStep)->Name("memory/per Load step")->Iterations(1);
BENCHMARK(vantorel::bench::MemoryPerStepOnLongBoxes)
    ->Name("memory/per step of 1000 clicks on a file of ten 100 KB attribute lines")
    ->Iterations(1);
BENCHMARK(vantorel::bench::MemoryPerStepWithPortraitAndNotes)
    ->Name("memory/per step beside a 300 KB portrait and 100 KB of notes")
    ->Iterations(1);

BENCHMARK_MAIN();
