#pragma once

#include <string>
#include <string_view>

namespace vantorel {

// What became of writing an export.
struct ExportOutcome final {
    bool ok = false; // the file holds the export
    // Written, but the disk did not confirm the folder's entry for the file:
    // `problem` then holds a warning ("Wrote ..., but the disk did not confirm
    // the folder: ...."), and the export is done.
    bool folderUnconfirmed = false;
    // One line naming the file: why nothing was written, or the warning above;
    // empty when written without a word.
    std::string problem;
};

// Writes `bytes` to `fileName` (the system's bytes, relative to the working
// directory) through a temporary file beside it that replaces the target only
// once every byte is on disk: the file appears whole or not at all, and an
// existing file stays as it was on any failure. Refuses, naming the file, a
// folder, a path whose folder does not exist, a read-only file or folder,
// a link planted by another user in a shared folder; and ends with a message
// when memory or file descriptors run out.
ExportOutcome WriteExportFile(const std::string& fileName, std::string_view bytes);

// The outcome of an export whose bytes could not be made for lack of memory.
ExportOutcome ExportOutOfMemory(const std::string& fileName);

} // namespace vantorel
