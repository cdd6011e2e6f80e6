/*
 * Turns the File menu's Load, Open Recent and Save, a dropped file and the start-up recovery offer
 * into questions and warnings over one window, while CharacterDocument reads and writes and
 * reports a FileOutcome. Every route to a load ends in loadFile, which hands the document a
 * callback into mayDropUnsavedWork, so the save-or-discard question is asked from inside the load.
 * Saving runs through askForCharacterFile and the FileChoiceDialog it builds. A successful load or
 * save records the document's file with DesktopSettings, and any problem text in the outcome is
 * shown even when the outcome is ok.
 */
#include "ui/documentcommands.h"

#include "files/pathchecks.h"
#include "ui/accessletters.h"
#include "ui/characterdocument.h"
#include "ui/desktopsettings.h"
#include "ui/filechoicedialog.h"
#include "ui/filelocations.h"
#include "ui/formwidgets.h"
#include "ui/recoverykeeper.h"
#include "ui/utf8text.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace vantorel {

namespace {

// "hero.chr (~/characters)": the name first, then where it lies.
QString RecentEntryText(const QString& path)
{
    const QFileInfo file(path);
    QString folder = QDir::toNativeSeparators(file.absolutePath());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    // Example: with home /home/ana, /home/ana/characters/hero.chr has folder /home/ana/characters,
    // shown as ~/characters. /home/anabel keeps its full path, because the test needs a separator
    // right after home.
    if (folder == home || folder.startsWith(home + QDir::separator())) {
        folder.replace(0, home.size(), QStringLiteral("~"));
    }
    return QCoreApplication::translate("vantorel::DocumentCommands", "%1 (%2)")
        .arg(LiteralCaption(ShownPath(file.fileName())), LiteralCaption(ShownPath(folder)));
}

} // namespace

// Parented to the window, so Qt deletes this object with it; each action is owned by the menu it
// is made in.
DocumentCommands::DocumentCommands(CharacterDocument& document, QMenu* fileMenu, QWidget* window)
    : QObject(window), m_document(document), m_window(window)
{
    setObjectName(QStringLiteral("DocumentCommands"));
    QAction* loadAction = MakeAction(fileMenu, "Load", tr("Load"));
    loadAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ConnectOpeningModal(loadAction, this, &DocumentCommands::load);

    m_recentFiles = MakeMenu(fileMenu, "RecentFiles", tr("Open Recent"));
    fileMenu->addMenu(m_recentFiles);
    // Filled as it opens, from the settings as they are then: another window
    // of the program may have added to them, and start-up need not read them.
    connect(m_recentFiles, &QMenu::aboutToShow, this, &DocumentCommands::fillRecentFiles);

    QAction* saveAction = MakeAction(fileMenu, "Save", tr("Save"));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ConnectOpeningModal(saveAction, this, &DocumentCommands::save);
}

QString DocumentCommands::dialogFolder() const
{
    // After a Reset the character has no file, yet its dialogs stay in the
    // folder it came from.
    const QString& folder = m_document.Folder();
    // Inside StartFolder the document's own file still comes first. The remembered document folder
    // only takes the place of the settings' last folder, and only while it is still a directory.
    return StartFolder(m_document.FilePath(),
                       !folder.isEmpty() && QFileInfo(folder).isDir() ? folder
                                                                      : DesktopSettings::LastFolder(),
                       ToQString(m_document.Rules().Record().ProgramDirectory));
}

void DocumentCommands::fillRecentFiles()
{
    // aboutToShow fires on every opening, so the old entries must go first or they would pile up.
    m_recentFiles->clear();
    const QStringList recent = DesktopSettings::RecentFiles();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QAction* entry = m_recentFiles->addAction(RecentEntryText(path));
        entry->setObjectName(IndexedName("RecentFile", i));
        entry->setStatusTip(ShownPath(QDir::toNativeSeparators(path)));
        // path is captured by value, since recent is a local list that is gone once this function
        // returns.
        ConnectOpeningModal(entry, this, [this, path] { openRecent(path); });
    }
    m_recentFiles->addSeparator();
    QAction* clear = MakeAction(m_recentFiles, "ClearRecentFiles", tr("Clear List"));
    // Disabled when there is nothing to clear. Its plain connection is enough because clearing
    // opens no window.
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this, [] { DesktopSettings::ClearRecentFiles(); });
}

void DocumentCommands::warn(const QString& text)
{
    ShowWarningBox(m_window, text);
}

QString DocumentCommands::askForCharacterFile(QFileDialog::AcceptMode mode)
{
    // Built by hand rather than through the static helpers so the dialog keeps
    // a name that tests and accessibility tools can find. A read-only file is
    // refused before the question whether to replace it: the save would
    // refuse it anyway.
    FileChoiceDialog dialog(m_window, QString(),
                            mode == QFileDialog::AcceptSave ? FileChoiceDialog::Refusal(RefuseReadOnly)
                                                            : FileChoiceDialog::Refusal());
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(dialogFolder());
    const QString characterFiles = tr("Character Files (*.chr)");
    dialog.setNameFilters({tr("All Files (*.*)"), characterFiles});
    // All Files stays first in the list, yet the character filter is the one selected when the
    // dialog opens.
    dialog.selectNameFilter(characterFiles);
    // Only a save asks before replacing an existing file; an open never replaces anything.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptOpen);
    if (mode == QFileDialog::AcceptSave) {
        // ProposedFileName keeps the current file's name when there is one, else builds one from
        // the character's name.
        dialog.proposeFile(
            ProposedFileName(m_document.FilePath(), ToQString(m_document.Rules().Record().Name)));
    }
    return dialog.choose();
}

void DocumentCommands::load()
{
    const QString fileName = askForCharacterFile(QFileDialog::AcceptOpen);
    // An empty name means the dialog was cancelled, so nothing is loaded.
    if (!fileName.isEmpty()) {
        loadFile(fileName);
    }
}

bool DocumentCommands::loadFile(const QString& path)
{
    const QString question =
        tr("Save changes to the character before loading %1?").arg(ShownPath(QFileInfo(path).fileName()));
    const CharacterDocument::FileOutcome outcome =
        m_document.LoadFile(path, [this, &question] { return mayDropUnsavedWork(question); });
    if (outcome.ok) {
        // The path recorded is the document's FilePath after the load, not the argument as given.
        DesktopSettings::NoteFileUsed(m_document.FilePath());
    }
    // Checked apart from ok: a load that succeeds can still carry a problem to report.
    if (!outcome.problem.isEmpty()) {
        warn(outcome.problem);
    }
    return outcome.ok;
}

void DocumentCommands::openRecent(const QString& path)
{
    // A missing file is dropped from the list and reported rather than loaded.
    if (!PathExists(FileNameBytes(path))) {
        DesktopSettings::ForgetRecentFile(path);
        warn(tr("%1 is no longer there; it has been taken off Open Recent.").arg(ShownPath(path)));
        return;
    }
    loadFile(path);
}

void DocumentCommands::loadDropped(const QStringList& files)
{
    // Several files are refused outright, even when one of them is a character file.
    if (files.size() > 1) {
        warn(tr("Drop one character file at a time."));
    } else if (IsFolder(FileNameBytes(files.value(0)))) {
        warn(tr("%1 is a folder, not a character file.").arg(ShownPath(files.constFirst())));
    } else if (!files.isEmpty()) {
        loadFile(files.constFirst());
    }
}

bool DocumentCommands::save()
{
    m_document.EndTypingRun();
    const QString fileName = askForCharacterFile(QFileDialog::AcceptSave);
    // Cancelled: nothing is written and the settings are left as they were.
    if (fileName.isEmpty()) {
        return false;
    }
    const CharacterDocument::FileOutcome outcome = m_document.SaveFile(fileName);
    if (outcome.ok) {
        DesktopSettings::NoteFileUsed(m_document.FilePath());
    }
    // Saved, yet the disk did not confirm the folder: the file is in place,
    // and the player hears what the disk said.
    if (!outcome.problem.isEmpty()) {
        warn(outcome.problem);
    }
    return outcome.ok;
}

void DocumentCommands::offerRecovery(RecoveryKeeper& keeper)
{
    const std::vector<RecoveryKeeper::LeftCopy> copies = keeper.LeftCopies();
    if (copies.empty()) {
        return;
    }
    QStringList lines;
    for (const RecoveryKeeper::LeftCopy& copy : copies) {
        lines << tr("%1 (%2), last changed %3")
                     .arg(copy.name.isEmpty() ? tr("a character without a name") : copy.name,
                          copy.belongsTo.isEmpty() ? tr("never saved")
                                                   : ShownPath(QDir::toNativeSeparators(copy.belongsTo)),
                          QLocale().toString(copy.changed, QLocale::ShortFormat));
    }
    // Only the first copy can be restored in one go.
    if (copies.size() > 1) {
        lines << tr("Restore brings back the first; the others are offered again at the next start.");
    }
    QMessageBox box(QMessageBox::Question, ProgramTitle(),
                    tr("Restore the character you were editing when the program stopped?"),
                    QMessageBox::NoButton, m_window);
    box.setObjectName(QStringLiteral("RecoverCharacters"));
    box.setInformativeText(lines.join(QLatin1Char('\n')));
    QPushButton* restore = box.addButton(tr("Restore"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.exec();

    // kept counts the copies, from the front, that have been taken. Every later copy is released,
    // so each copy is either taken or released exactly once. A successful Restore takes one,
    // Discard takes all, and a failed Restore or a box closed another way takes none.
    std::size_t kept = 0;
    if (box.clickedButton() == restore) {
        const CharacterDocument::FileOutcome outcome =
            m_document.RestoreCopy(copies.front().copy, copies.front().belongsTo);
        if (!outcome.problem.isEmpty()) {
            warn(outcome.problem);
        }
        if (outcome.ok) {
            // Taken only once the restore has succeeded; a failed restore leaves kept at 0, so
            // this copy is released with the rest.
            keeper.Take(copies.front());
            kept = 1;
        }
    } else if (box.clickedButton() == discard) {
        for (const RecoveryKeeper::LeftCopy& copy : copies) {
            keeper.Take(copy);
        }
        kept = copies.size();
    }
    for (std::size_t i = kept; i < copies.size(); ++i) {
        keeper.Release(copies[i]);
    }
}

bool DocumentCommands::mayClose()
{
    return mayDropUnsavedWork(tr("Save changes to the character before closing?"));
}

bool DocumentCommands::mayReplace()
{
    return mayDropUnsavedWork(tr("Save changes to the character before replacing it?"));
}

bool DocumentCommands::mayDropUnsavedWork(const QString& question)
{
    m_document.EndTypingRun();
    if (!m_document.IsModified()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, ProgramTitle(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_window);
    box.setObjectName(QStringLiteral("UnsavedChanges"));
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    // save() runs only when the answer is Save, and its result decides. Cancel, or Escape, which
    // the Cancel button answers, gives false.
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
}

} // namespace vantorel
