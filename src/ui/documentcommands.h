#pragma once

#include <QFileDialog>
#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace vantorel {

class CharacterDocument;
class RecoveryKeeper;

// The character file's commands in the File menu, "Load" (Load, Ctrl+O),
// "Open Recent" (RecentFiles: RecentFile(i) and ClearRecentFiles) and "Save"
// (Save, Ctrl+S), and every question and box around the document's files:
// the file dialogs (CommonDialog1), the warnings, the question before
// closing, or loading a file, over unsaved changes. The document does the work and says how it
// went; this class asks and tells, over its window, and keeps the recent
// files and the last folder as files are used. Every way a file comes to be
// loaded (the menu, Open Recent, a drop, the command line) passes through
// loadFile.
//
//   auto* files = new DocumentCommands(document, fileMenu, window);
class DocumentCommands final : public QObject {
    Q_OBJECT

  public:
    // Adds the commands to the end of `fileMenu`. Dialogs and boxes open over
    // `window`, which owns this object.
    DocumentCommands(CharacterDocument& document, QMenu* fileMenu, QWidget* window);

    // Where a file dialog about the character opens: beside its file, else
    // in the folder last used, else where the desktop expects (StartFolder).
    QString dialogFolder() const;

    // At start-up: when runs that ended left recovery copies, asks
    // (RecoverCharacters: Restore, Discard) whether to restore the newest,
    // naming each character and when it was last changed. Restore brings it
    // back as unsaved work of the file it belongs to; Discard removes them
    // all; closing the question keeps them for the next start, as Restore
    // keeps the others.
    void offerRecovery(RecoveryKeeper& keeper);

    // File > Load: asks for a file name, then loadFile.
    void load();

    // Loads `path` as one step of undo. Over unsaved changes, once the file
    // has been read, asks whether to save them first (UnsavedChanges: Save,
    // Discard, Cancel), and loads nothing on Cancel or when the save is not
    // done. A file refused, or read only in part, gets a warning that says
    // why. Gives whether it was loaded.
    bool loadFile(const QString& path);

    // Open Recent: loads `path`, or, when it is no longer there, takes it off
    // the list with a warning.
    void openRecent(const QString& path);

    // Local files dropped on the window: one character file is loaded; a
    // folder, or several files, get a warning and change nothing.
    void loadDropped(const QStringList& files);

    // File > Save: asks for a file name (always), then writes the character;
    // a failure gets a warning that says why and never costs the file on
    // disk. Gives whether the file was written.
    bool save();

    // Whether the window may close: with unsaved changes, asks whether to
    // save them first (UnsavedChanges: Save, Discard, Cancel), and agrees on
    // Discard, or on Save once the file is written.
    bool mayClose();

    // Whether the character may be replaced by another one (a random one,
    // say): as mayClose, asking whether to save the changes before
    // replacing the character.
    bool mayReplace();

  private:
    // Whether the work on screen may go: yes when it is saved; else asks
    // `question` (UnsavedChanges: Save, Discard, Cancel), and agrees on
    // Discard, or on Save once the file is written.
    bool mayDropUnsavedWork(const QString& question);

    // The name the user chose in the file dialog, or empty when cancelled.
    QString askForCharacterFile(QFileDialog::AcceptMode mode);

    // Open Recent as it opens, from the settings as they are then.
    void fillRecentFiles();

    void warn(const QString& text);

    CharacterDocument& m_document;
    QWidget* m_window;
    QMenu* m_recentFiles = nullptr;
};

} // namespace vantorel
