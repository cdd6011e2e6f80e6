#include "ui/desktopsettings.h"

#include "ui/utf8text.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vantorel {

namespace {

const QString kLastFolderKey = QStringLiteral("files/lastFolder");
const QString kRecentKey = QStringLiteral("files/recent");

// A path as the settings file keeps it: as it is, unless a byte of its name
// is not UTF-8, which the file cannot hold as text; then as a file URL with
// each such byte %-encoded ("file:///home/ann/h%E9ro.chr").
QString Stored(const QString& path)
{
    const QByteArray bytes = QByteArray::fromStdString(FileNameBytes(path));
    if (QString::fromUtf8(bytes) == path) {
        return path;
    }
    return QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/"));
}

QString Restored(const QString& stored)
{
    if (!stored.startsWith(QLatin1String("file://"))) {
        return stored;
    }
    return FileNameToQString(QByteArray::fromPercentEncoding(stored.mid(7).toLatin1()).toStdString());
}

QStringList StoredList(const QStringList& paths)
{
    QStringList stored;
    for (const QString& path : paths) {
        stored << Stored(path);
    }
    return stored;
}

// Only absolute paths, once each, at most the limit: whatever else a damaged
// or hand-edited settings file holds is left out.
QStringList Cleaned(const QStringList& paths)
{
    QStringList cleaned;
    for (const QString& stored : paths) {
        const QString path = Restored(stored);
        if (!path.isEmpty() && QDir::isAbsolutePath(path) && !cleaned.contains(path)) {
            cleaned << QDir::cleanPath(path);
        }
        if (cleaned.size() == DesktopSettings::kRecentLimit) {
            break;
        }
    }
    return cleaned;
}

void WriteRecent(const QStringList& paths)
{
    QSettings settings;
    settings.setValue(kRecentKey, StoredList(paths));
}

} // namespace

QString DesktopSettings::LastFolder()
{
    const QVariant folder = QSettings().value(kLastFolderKey);
    return folder.canConvert<QString>() ? Restored(folder.toString()) : QString();
}

QStringList DesktopSettings::RecentFiles()
{
    const QVariant paths = QSettings().value(kRecentKey);
    return paths.canConvert<QStringList>() ? Cleaned(paths.toStringList()) : QStringList();
}

void DesktopSettings::NoteFileUsed(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = RecentFiles();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    QSettings settings;
    settings.setValue(kRecentKey, StoredList(Cleaned(recent)));
    settings.setValue(kLastFolderKey, Stored(QFileInfo(absolute).absolutePath()));
}

void DesktopSettings::ForgetRecentFile(const QString& path)
{
    QStringList recent = RecentFiles();
    recent.removeAll(path);
    WriteRecent(recent);
}

void DesktopSettings::ClearRecentFiles()
{
    WriteRecent({});
}

} // namespace vantorel
