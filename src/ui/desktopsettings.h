#pragma once

#include <QString>
#include <QStringList>

namespace vantorel {

// What the program keeps between runs, through QSettings under the
// application's organisation and name (on Linux
// ~/.config/Vantorel/ZaduZir.conf): the folder of the last character file
// used and the characters last loaded or saved. A settings file that is
// unreadable, corrupt or unwritable costs only what it would have remembered:
// reading gives nothing and writing is silently skipped.
class DesktopSettings final {
  public:
    // How many characters Open Recent offers.
    static constexpr int kRecentLimit = 10;

    DesktopSettings() = delete;

    // The folder of the last file loaded or saved; empty when none is known.
    static QString LastFolder();

    // The recently used character files, newest first, absolute paths, at
    // most kRecentLimit.
    static QStringList RecentFiles();

    // `path` was loaded or saved: it goes to the front of the recent files and
    // its folder becomes the last folder.
    static void NoteFileUsed(const QString& path);

    // Takes `path` off the recent files; and every one of them.
    static void ForgetRecentFile(const QString& path);
    static void ClearRecentFiles();
};

} // namespace vantorel
