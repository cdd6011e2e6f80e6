#include "files/exportfile.h"

#include "core/filenames.h"
#include "core/translate.h"
#include "files/atomicsave.h"

#include <filesystem>
#include <new>
#include <system_error>

#include <unistd.h>

namespace vantorel {

namespace {

namespace fs = std::filesystem;

ExportOutcome Refused(const std::string& fileName, const std::string& reason)
{
    return {false, false,
            FormatText(Translate("Files", "Could not write %1: %2"), {QuotedFileName(fileName), reason})};
}

std::string Quoted(const fs::path& path)
{
    return QuotedFileName(path.native());
}

// Links are followed, as opening the file would; an entry that cannot be
// looked at counts as none.
bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// Whether this user may write there, as the system decides it (root may
// nearly everywhere).
bool Writable(const fs::path& path)
{
    return access(path.c_str(), W_OK) == 0;
}

// The folder the target would go into, as a message names it: absolute,
// without "." and "..".
fs::path AbsoluteFolderOf(const fs::path& target)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(target, error);
    return (error ? target : absolute).lexically_normal().parent_path();
}

// The reasons a person can act on, found before anything is written; the
// atomic save's own message covers the rest.
std::string ReasonToRefuse(const fs::path& target)
{
    if (IsFolder(target)) {
        return Translate("Files", "it is a folder.");
    }
    const fs::path folder = AbsoluteFolderOf(target);
    if (!Exists(folder)) {
        return FormatText(Translate("Files", "the folder %1 does not exist."), {Quoted(folder)});
    }
    if (!IsFolder(folder)) {
        return FormatText(Translate("Files", "%1 is not a folder."), {Quoted(folder)});
    }
    if (Exists(target) && !Writable(target)) {
        return Translate("Files", "the file is read-only.");
    }
    if (!Writable(folder)) {
        return FormatText(Translate("Files", "the folder %1 is read-only."), {Quoted(folder)});
    }
    return {};
}

} // namespace

ExportOutcome WriteExportFile(const std::string& fileName, std::string_view bytes)
{
    if (fileName.empty()) {
        return Refused(fileName, Translate("Files", "no file name was given."));
    }
    try {
        if (const std::string reason = ReasonToRefuse(fs::path(fileName)); !reason.empty()) {
            return Refused(fileName, reason);
        }
        // The same atomic save as a character's: a target that is no regular file
        // (a named pipe, a device) is refused rather than replaced, and a sheet
        // counts as written only once the disk has confirmed it.
        const AtomicSaveOutcome saved = SaveAtomically(fileName, bytes);
        if (saved.result == AtomicSaveOutcome::Result::SavedFolderUnconfirmed) {
            return {true, true,
                    FormatText(Translate("Files", "Wrote %1, but the disk did not confirm the folder: %2."),
                               {QuotedFileName(fileName), saved.problem})};
        }
        if (!saved.Saved()) {
            return Refused(fileName, FormatText(Translate("Files", "%1."), {saved.problem}));
        }
        return {true, false, {}};
    } catch (const std::bad_alloc&) {
        return ExportOutOfMemory(fileName);
    }
}

ExportOutcome ExportOutOfMemory(const std::string& fileName)
{
    return Refused(fileName, Translate("Files", "out of memory."));
}

} // namespace vantorel
