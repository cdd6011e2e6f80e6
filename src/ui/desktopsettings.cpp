#include "ui/desktopsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vantorel {

namespace {

const QString kLastFolderKey = QStringLiteral("files/lastFolder");
const QString kRecentKey = QStringLiteral("files/recent");

// Only absolute paths, once each, at most the limit: whatever else a damaged
// or hand-edited settings file holds is left out.
QStringList Cleaned(const QStringList& paths)
{
    QStringList cleaned;
    for (const QString& path : paths) {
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
    settings.setValue(kRecentKey, paths);
}

} // namespace

QString DesktopSettings::LastFolder()
{
    const QVariant folder = QSettings().value(kLastFolderKey);
    return folder.canConvert<QString>() ? folder.toString() : QString();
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
    settings.setValue(kRecentKey, Cleaned(recent));
    settings.setValue(kLastFolderKey, QFileInfo(absolute).absolutePath());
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
