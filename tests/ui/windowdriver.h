#pragma once

// Answers for the modal windows the main window opens, and what they showed.

#include "modalscript.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// What a message box showed before the test answered it.
struct BoxSeen final {
    bool seen = false;
    QString objectName;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    QMessageBox::StandardButtons buttons;
};

// How the file dialog was set up when it opened.
struct FileDialogSeen final {
    bool seen = false;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QStringList filters;
    QString selectedFilter;
    QString directory;
    QString proposedName;
    bool confirmsOverwrite = false;
    QString defaultSuffix;
};

// Writes `bytes` as `name` (subfolders made as needed) inside `folder`; gives its path.
inline QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The next modal window is a message box; it is answered with `answer`, or
// when that is NoButton with OK, else Yes, else by closing it.
inline void ExpectMessageBox(ModalScript& modals, BoxSeen* seen,
                             QMessageBox::StandardButton answer = QMessageBox::NoButton)
{
    modals.expect([seen, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            seen->title = QStringLiteral("<not a message box: %1>").arg(modal->objectName());
            modal->close();
            return;
        }
        seen->seen = true;
        seen->objectName = box->objectName();
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->informativeText = box->informativeText();
        seen->icon = box->icon();
        seen->buttonCount = static_cast<int>(box->buttons().size());
        seen->buttons = box->standardButtons();
        for (QMessageBox::StandardButton choice : {answer, QMessageBox::Ok, QMessageBox::Yes}) {
            if (QAbstractButton* button = box->button(choice)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        box->close();
    });
}

// The next modal window is the file dialog; it is answered with `fileName`,
// as if typed and confirmed, or cancelled when `fileName` is empty.
inline void ExpectFileDialog(ModalScript& modals, const QString& fileName, FileDialogSeen* seen)
{
    modals.expect([fileName, seen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            seen->selectedFilter = QStringLiteral("<not a file dialog: %1>").arg(modal->objectName());
            modal->close();
            return;
        }
        seen->seen = dialog->objectName() == QLatin1String("CommonDialog1");
        seen->mode = dialog->acceptMode();
        seen->filters = dialog->nameFilters();
        seen->selectedFilter = dialog->selectedNameFilter();
        seen->directory = dialog->directory().absolutePath();
        seen->proposedName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        seen->confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        seen->defaultSuffix = dialog->defaultSuffix();
        // Later, not from inside this answer: the overwrite prompt that accepting
        // may open must be answered by the next tick of the watch. Choosing and
        // accepting go together, so the dialog's background directory listing
        // cannot replace the chosen name in between.
        QTimer::singleShot(0, dialog, [dialog, fileName] {
            if (fileName.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed, as a user would: selectFile() with a path outside the shown
            // directory leaves the name box empty.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileName);
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
    });
}
