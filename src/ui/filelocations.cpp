/*
 * Picks where a character file dialog opens and what name a save proposes. StartFolder falls
 * through the current file's folder, the last folder, a writable program folder, documents and
 * home. ProposedFileName sanitises a character's name, for example "..Ana: Vel." becomes "Ana
 * Vel.chr".
 */
#include "ui/filelocations.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantorel {

QString StartFolder(const QString& currentFile, const QString& lastFolder, const QString& programDirectory)
{
    if (!currentFile.isEmpty()) {
        const QFileInfo file(currentFile);
        // Only the folder has to exist, not the file itself.
        if (file.absoluteDir().exists()) {
            return file.absolutePath();
        }
    }
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) {
        return QFileInfo(lastFolder).absoluteFilePath();
    }
    const QFileInfo program(programDirectory);
    // An existing but unwritable program folder is skipped.
    if (!programDirectory.isEmpty() && program.isDir() && program.isWritable()) {
        return program.absoluteFilePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Home is the last resort when there is no documents location or it is not a folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool IsForbiddenInFileName(QChar c)
{
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    return kForbidden.contains(c);
}

QString ProposedFileName(const QString& currentFile, const QString& characterName)
{
    if (!currentFile.isEmpty()) {
        return QFileInfo(currentFile).fileName();
    }
    // Control characters are refused by most tools too.
    QString name;
    for (const QChar c : characterName) {
        // Forbidden and control characters are dropped, not replaced, so "A:B" becomes "AB".
        if (!IsForbiddenInFileName(c) && c.category() != QChar::Other_Control) {
            name += c;
        }
    }
    // Leading dots would hide the file; trailing dots and blanks vanish on
    // some file systems.
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' '))) {
        name.remove(0, 1);
    }
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('.'))) {
        name.chop(1);
    }
    // A name reduced to nothing, such as "...", gives empty rather than a bare ".chr".
    return name.isEmpty() ? QString() : name + QStringLiteral(".chr");
}

} // namespace vantorel
