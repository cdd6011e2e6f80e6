#include "files/exportfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace vantorel {

namespace {

ExportOutcome Refused(const std::string& fileName, const std::string& reason)
{
    return {false, "Could not write \"" + fileName + "\": " + reason};
}

std::string Quoted(const QString& path)
{
    std::string quoted(1, '"');
    quoted += QDir::toNativeSeparators(path).toStdString();
    quoted += '"';
    return quoted;
}

// The reasons a person can act on, found before anything is written; the
// save file's own message covers the rest.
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
    const QString path = QString::fromStdString(fileName);
    if (const std::string reason = ReasonToRefuse(QFileInfo(path)); !reason.empty()) {
        return Refused(fileName, reason);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Refused(fileName, file.errorString().toStdString());
    }
    // A disk that fills up takes a write only in part; writing the rest makes
    // it say why it refuses.
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) {
            const std::string reason = file.errorString().toStdString();
            file.cancelWriting();
            return Refused(fileName, reason);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // commit() replaces the target even when the last flush failed, so the
    // flush is made and checked first.
    if (!file.flush()) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return Refused(fileName, reason);
    }
    if (!file.commit()) {
        return Refused(fileName, file.errorString().toStdString());
    }
    return {true, {}};
}

} // namespace vantorel
