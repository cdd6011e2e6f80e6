// Undo and redo in the core: one step back or forward (the history hands over
// the step, the rules take back its whole state), and recording a step around
// an action. On the full catalogue with the busy character, in a history of
// kHistorySteps steps of every kind of action.

#include "busyhistory.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace vantorel::bench {
namespace {

// One step back (or forward) from the top of a full history; the opposite
// move, untimed, restores the top for the next repetition.
void UndoRedo(benchmark::State& state, bool timeUndo)
{
    BusyHistory busy;
    busy.Fill(kHistorySteps);
    for (auto _ : state) {
        const auto undoStart = std::chrono::steady_clock::now();
        busy.rules.Restore(busy.history.Undo()->before);
        const auto undoEnd = std::chrono::steady_clock::now();
        busy.rules.Restore(busy.history.Redo()->after);
        const auto redoEnd = std::chrono::steady_clock::now();
        state.SetIterationTime(
            std::chrono::duration<double>(timeUndo ? undoEnd - undoStart : redoEnd - undoEnd).count());
    }
    if (busy.history.UndoCount() != kHistorySteps) {
        state.SkipWithError("the history lost or gained steps");
    }
}

void UndoOneStep(benchmark::State& state)
{
    UndoRedo(state, true);
}

void RedoOneStep(benchmark::State& state)
{
    UndoRedo(state, false);
}

// What every action costs on top of its rule: a snapshot before and after,
// the comparison of the two and the step kept.
void RecordOneStep(benchmark::State& state)
{
    BusyHistory busy;
    busy.Fill(kHistorySteps);
    bool raise = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const CharacterRules::State before = busy.rules.Snapshot();
        const auto ruleStart = std::chrono::steady_clock::now();
        raise ? busy.rules.RaiseAttribute(0) : busy.rules.LowerAttribute(0);
        const auto ruleEnd = std::chrono::steady_clock::now();
        busy.history.Record(UndoHistory::Step{"Raise Agility", before, busy.rules.Snapshot(), nullptr});
        const auto end = std::chrono::steady_clock::now();
        raise = !raise;
        state.SetIterationTime(std::chrono::duration<double>((end - start) - (ruleEnd - ruleStart)).count());
    }
}

} // namespace
} // namespace vantorel::bench

BENCHMARK(vantorel::bench::UndoOneStep)->Name("undo/undo one step")->UseManualTime();
BENCHMARK(vantorel::bench::RedoOneStep)->Name("undo/redo one step")->UseManualTime();
BENCHMARK(vantorel::bench::RecordOneStep)->Name("undo/recording a step around an action")->UseManualTime();

BENCHMARK_MAIN();
