#include "files/randombatch.h"

#include "core/silentscreen.h"
#include "files/characterfile.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace vantorel {

namespace {

// Saves waiting for the disk at once, and characters made ahead of them.
constexpr std::size_t kWriters = 8;
constexpr std::size_t kMadeAhead = 64;

} // namespace

RandomBatchOutcome SaveRandomCharacters(const CharacterRules& started, const RandomCharacterRequest& request,
                                        const std::vector<std::string>& paths)
{
    SilentScreen screen;
    CharacterRules maker(screen, started);
    RandomCharacterRequest next = request;
    std::vector<std::string> problems(paths.size());
    std::vector<CharacterRules::State> made;
    for (std::size_t first = 0; first < paths.size(); first += kMadeAhead) {
        const std::size_t count = std::min(kMadeAhead, paths.size() - first);
        made.clear();
        for (std::size_t k = 0; k < count; ++k) {
            next.seed = request.seed + first + k;
            MakeRandomCharacter(maker, next);
            made.push_back(maker.Snapshot());
        }
        // Each writer saves from a character of its own; the catalogue is
        // shared and only read.
        std::atomic<std::size_t> taken{0};
        const auto write = [&] {
            SilentScreen quiet;
            CharacterRules character(quiet, maker);
            for (std::size_t k = taken++; k < count; k = taken++) {
                character.Restore(made[k]);
                const CharacterFile::SaveOutcome saved =
                    CharacterFile::WriteCharacterFile(paths[first + k], character);
                if (!saved.ok) {
                    problems[first + k] = saved.problem;
                }
            }
        };
        std::vector<std::thread> writers;
        for (std::size_t w = 0; w < std::min(kWriters, count); ++w) {
            writers.emplace_back(write);
        }
        for (std::thread& writer : writers) {
            writer.join();
        }
    }
    RandomBatchOutcome outcome;
    for (std::string& problem : problems) {
        if (problem.empty()) {
            ++outcome.saved;
        } else {
            outcome.problems.push_back(std::move(problem));
        }
    }
    return outcome;
}

} // namespace vantorel
