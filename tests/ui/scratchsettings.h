#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

// Points every QSettings of the test program, the file dialog's own included,
// at a scratch folder, so a test neither reads a user's settings nor leaves
// any behind. Construct it once the application object exists.
class ScratchSettings final {
  public:
    ScratchSettings()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Vantorel"));
        QCoreApplication::setApplicationName(QStringLiteral("ZaduZir"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
    }

    // Forgets everything the program remembered.
    void clear() const { QSettings().clear(); }

    // The program's settings file.
    static QString fileName() { return QSettings().fileName(); }

  private:
    QTemporaryDir m_folder;
};
