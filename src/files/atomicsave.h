#pragma once

#include <string>
#include <string_view>

namespace vantorel {

// What became of an atomic save.
struct AtomicSaveOutcome final {
    enum class Result {
        // The target holds the new bytes, and the disk confirmed them and
        // the folder's entry for them.
        Saved,
        // The target holds the new bytes, confirmed, but the disk did not
        // confirm the folder's entry: the save is done, yet should the
        // system stop before the disk catches up, the old file may come back.
        SavedFolderUnconfirmed,
        // Nothing changed: the target is as it was, and nothing was left behind.
        NotSaved,
    };

    Result result = Result::NotSaved;
    // In a few words: why it was not saved, or for SavedFolderUnconfirmed
    // what the disk said; empty when Saved.
    std::string problem;

    // Whether the target holds the new bytes.
    bool Saved() const { return result != Result::NotSaved; }
};

// Replaces the file `path` (UTF-8) with `bytes` so that the target either stays
// as it was or holds all of them, whenever the program stops. The bytes go to
// a file without a name in the target's folder (O_TMPFILE), are synced to disk
// and only then get a name, which takes the target's place; then the folder is
// synced too. Where the file system has no such files, a named temporary file
// with a short name (so that a name of any allowed length saves again and
// again) stands in, and each save first removes those that earlier runs of
// this user left behind, once they are a few minutes old.
//
// The path is followed as FindSaveTarget does: links are followed and the file
// a link names is replaced, except a link that another user planted in a
// shared folder. Refused, never replaced: a target that is no regular file (a
// folder, a named pipe, a device), and one that its owner made read-only (no
// write permission for anyone; for root too). A target that exists keeps its
// owner, group and permissions where the user may set them (always for root).
// Running out of memory or file descriptors ends the save as NotSaved.
AtomicSaveOutcome SaveAtomically(const std::string& path, std::string_view bytes) noexcept;

// How old a named temporary file must be before a save removes it as left
// behind: a save that is still writing one touches it all the time.
inline constexpr int kLeftoverSeconds = 300;

// Whether `name` is one of the named temporary files that a save makes.
bool IsTemporaryFileName(std::string_view name);

} // namespace vantorel
