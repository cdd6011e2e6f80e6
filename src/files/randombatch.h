#pragma once

#include "core/characterrules.h"
#include "core/randomcharacter.h"

#include <string>
#include <vector>

namespace vantorel {

// What became of a batch of random characters.
struct RandomBatchOutcome final {
    int saved = 0;
    // One sentence for each file not saved, naming it, in the order given.
    std::vector<std::string> problems;
    // One sentence for each file saved whose folder the disk did not
    // confirm (CharacterFile::SaveOutcome::folderUnconfirmed), in order.
    std::vector<std::string> warnings;
};

// A game master's batch: one random character for each of `paths` (the system's bytes),
// the i-th from `request` with the seed request.seed + i, made on a copy of
// `started` (its catalogue, campaign level and New Player Limits; `started`
// itself stays as it was), and saved to its path as File > Save saves,
// through the atomic save. Each save waits for the disk to confirm it, so
// several are under way at once while the next characters are made
// (WriterThreads: as many as the descriptors allow, and none when no thread
// can start); the files are the same as one save after another would write.
// Running out of memory for one character is that file's problem.
RandomBatchOutcome SaveRandomCharacters(const CharacterRules& started, const RandomCharacterRequest& request,
                                        const std::vector<std::string>& paths);

} // namespace vantorel
