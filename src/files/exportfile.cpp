#include "files/exportfile.h"

#include "files/atomicsave.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <new>

namespace vantorel {

namespace {

ExportOutcome Refused(const std::string& fileName, const std::string& reason)
{
    return {false, false, "Could not write \"" + fileName + "\": " + reason};
}

std::string Quoted(const QString& path)
{
    std::string quoted(1, '"');
    quoted += QDir::toNativeSeparators(path).toStdString();
    quoted += '"';
    return quoted;
}

// The reasons a person can act on, found before anything is written; the
// atomic save's own message covers the rest.
std::string ReasonToRefuse(const QFileInfo& target)
{
    if (target.isDir()) {
        return "it is a folder.";
    }
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) {
        return "the folder " + Quoted(folder.filePath()) + " does not exist.";
    }
    if (!folder.isDir()) {
        return Quoted(folder.filePath()) + " is not a folder.";
    }
    if (target.exists() && !target.isWritable()) {
        return "the file is read-only.";
    }
    if (!folder.isWritable()) {
        return "the folder " + Quoted(folder.filePath()) + " is read-only.";
    }
    return {};
}

} // namespace

ExportOutcome WriteExportFile(const std::string& fileName, std::string_view bytes)
{
    if (fileName.empty()) {
        return Refused(fileName, "no file name was given.");
    }
    try {
        const QString path = QString::fromStdString(fileName);
        if (const std::string reason = ReasonToRefuse(QFileInfo(path)); !reason.empty()) {
            return Refused(fileName, reason);
        }
        // The same atomic save as a character's: a target that is no regular file
        // (a named pipe, a device) is refused rather than replaced, and a sheet
        // counts as written only once the disk has confirmed it.
        const AtomicSaveOutcome saved = SaveAtomically(fileName, bytes);
        if (saved.result == AtomicSaveOutcome::Result::SavedFolderUnconfirmed) {
            return {true, true,
                    "Wrote \"" + fileName + "\", but the disk did not confirm the folder: " + saved.problem +
                        "."};
        }
        if (!saved.Saved()) {
            return Refused(fileName, saved.problem + ".");
        }
        return {true, false, {}};
    } catch (const std::bad_alloc&) {
        return ExportOutOfMemory(fileName);
    }
}

ExportOutcome ExportOutOfMemory(const std::string& fileName)
{
    return Refused(fileName, "out of memory.");
}

} // namespace vantorel
