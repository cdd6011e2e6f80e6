#pragma once

#include <string>
#include <string_view>

namespace vantorel {

// What became of writing an export.
struct ExportOutcome final {
    bool ok = false;
    std::string problem; // one line saying why nothing was written, naming the file; empty when ok
};

// Writes `bytes` to `fileName` (a UTF-8 path, relative to the working
// directory) through a temporary file beside it that replaces the target only
// once every byte is on disk: the file appears whole or not at all, and an
// existing file stays as it was on any failure. Refuses, naming the file, a
// folder, a path whose folder does not exist, a read-only file or folder.
ExportOutcome WriteExportFile(const std::string& fileName, std::string_view bytes);

} // namespace vantorel
