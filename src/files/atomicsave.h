#pragma once

#include <string>
#include <string_view>

namespace vantorel {

// What became of an atomic save.
struct AtomicSaveOutcome final {
    // The target now holds the new bytes.
    bool replaced = false;
    // Why the save failed, in a few words; empty when it did not. After a
    // failure the target is as it was, except where `replaced` is set: then
    // the new file is in place but the disk did not confirm it is stored.
    std::string problem;

    bool Ok() const { return replaced && problem.empty(); }
};

// Replaces the file `path` (UTF-8) with `bytes` so that the target either stays
// as it was or holds all of them. The bytes go to a temporary file with a short
// name in the target's folder (so that a name of any allowed length saves
// again and again), are synced to disk and checked, and only then take the
// target's place, after which the folder is synced too. A link is followed
// and the file it names is replaced. A target that exists keeps its owner,
// group and permissions where the user may set them (always for root); one
// that exists but is no regular file (a folder, a named pipe, a device) is
// refused, never replaced.
AtomicSaveOutcome SaveAtomically(const std::string& path, std::string_view bytes);

} // namespace vantorel
