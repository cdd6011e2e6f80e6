#pragma once

#include "core/characterrecord.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantorel {

// zaduzir --random OUT.chr [--archetype NAME] [--seed N]
//         [--campaign gritty|adventure|cinematic] [--count N] [--force] [--catalogue PATH]
struct RandomRequest final {
    // The most characters one command makes: a large crowd, made and saved in
    // well under a minute. A count beyond it is taken for a slip (a million
    // files in one folder helps nobody).
    static constexpr int kMostCharacters = 10000;

    std::string output; // the system's bytes, ending in .chr
    // 0: one character, to `output`; N: N characters, OUT-1.chr ... OUT-N.chr.
    int count = 0;
    // The first character's seed, each next one's one more; none: a fresh one.
    std::optional<std::uint64_t> seed;
    std::string archetype; // as given; empty: Balanced
    // None: the campaign level of a fresh character.
    std::optional<Campaign> campaign;
    bool force = false; // replace outputs that exist
    std::optional<std::string> catalogue;
};

// The files `request` writes, in order: its output, or with a count the
// output with "-1" ... "-N" before its extension.
std::vector<std::string> RandomOutputs(const RandomRequest& request);

// Makes the request's random characters (MakeRandomCharacter) on the
// catalogue --catalogue names or the one start-up reads, with the archetypes
// and names start-up finds beside it, under the campaign level asked for and
// New Player Limits as a fresh character has them, and saves each through
// the atomic save (SaveRandomCharacters). Prints the seed on `out` when it
// was not given, so that the run can be made again; tells on `errors`, a
// line each, a data file with problems (the built-in Balanced archetype
// and names after the archetype and seed stand in), a catalogue without
// skills, and each file not written. Nothing is written when an output
// exists (unless `force`) or is one of the files the command reads. Gives
// the exit status: 0 when every character was saved, 1 when any was not, 2
// for an archetype of no such name or a catalogue named that cannot be read.
int RunRandom(const RandomRequest& request, const std::string& programDirectory, std::ostream& out,
              std::ostream& errors);

} // namespace vantorel
