#include "ui/documentcommands.h"

#include "ui/characterdocument.h"
#include "ui/desktopsettings.h"
#include "ui/filelocations.h"
#include "ui/formwidgets.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>

namespace vantorel {

namespace {

// "hero.chr (~/characters)": the name first, then where it lies.
QString RecentEntryText(const QString& path)
{
    const QFileInfo file(path);
    QString folder = QDir::toNativeSeparators(file.absolutePath());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    if (folder == home || folder.startsWith(home + QDir::separator())) {
        folder.replace(0, home.size(), QStringLiteral("~"));
    }
    return QCoreApplication::translate("vantorel::DocumentCommands", "%1 (%2)").arg(file.fileName(), folder);
}

} // namespace

DocumentCommands::DocumentCommands(CharacterDocument& document, QMenu* fileMenu, QWidget* window)
    : QObject(window), m_document(document), m_window(window)
{
    setObjectName(QStringLiteral("DocumentCommands"));
    QAction* loadAction = MakeAction(fileMenu, "Load", tr("Load"));
    loadAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(loadAction, &QAction::triggered, this, &DocumentCommands::load);

    m_recentFiles = MakeMenu(fileMenu, "RecentFiles", tr("Open Recent"));
    fileMenu->addMenu(m_recentFiles);
    // Filled as it opens, from the settings as they are then: another window
    // of the program may have added to them, and start-up need not read them.
    connect(m_recentFiles, &QMenu::aboutToShow, this, &DocumentCommands::fillRecentFiles);

    QAction* saveAction = MakeAction(fileMenu, "Save", tr("Save"));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(saveAction, &QAction::triggered, this, &DocumentCommands::save);
}

QString DocumentCommands::dialogFolder() const
{
    return StartFolder(m_document.FilePath(), DesktopSettings::LastFolder(),
                       ToQString(m_document.Rules().Record().ProgramDirectory));
}

void DocumentCommands::fillRecentFiles()
{
    m_recentFiles->clear();
    const QStringList recent = DesktopSettings::RecentFiles();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QAction* entry = m_recentFiles->addAction(RecentEntryText(path));
        entry->setObjectName(IndexedName("RecentFile", i));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    m_recentFiles->addSeparator();
    QAction* clear = MakeAction(m_recentFiles, "ClearRecentFiles", tr("Clear List"));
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
    // a name that tests and accessibility tools can find.
    QFileDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(dialogFolder());
    const QString characterFiles = tr("Character Files (*.chr)");
    dialog.setNameFilters({tr("All Files (*.*)"), characterFiles});
    dialog.selectNameFilter(characterFiles);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptOpen);
    if (mode == QFileDialog::AcceptSave) {
        dialog.selectFile(
            ProposedFileName(m_document.FilePath(), ToQString(m_document.Rules().Record().Name)));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void DocumentCommands::load()
{
    const QString fileName = askForCharacterFile(QFileDialog::AcceptOpen);
    if (!fileName.isEmpty()) {
        loadFile(fileName);
    }
}

bool DocumentCommands::loadFile(const QString& path)
{
    const CharacterDocument::FileOutcome outcome = m_document.LoadFile(path);
    if (outcome.ok) {
        DesktopSettings::NoteFileUsed(m_document.FilePath());
    }
    if (!outcome.problem.isEmpty()) {
        warn(outcome.problem);
    }
    return outcome.ok;
}

void DocumentCommands::openRecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        DesktopSettings::ForgetRecentFile(path);
        warn(tr("%1 is no longer there; it has been taken off Open Recent.").arg(path));
        return;
    }
    loadFile(path);
}

void DocumentCommands::loadDropped(const QStringList& files)
{
    if (files.size() > 1) {
        warn(tr("Drop one character file at a time."));
    } else if (QFileInfo(files.value(0)).isDir()) {
        warn(tr("%1 is a folder, not a character file.").arg(files.constFirst()));
    } else if (!files.isEmpty()) {
        loadFile(files.constFirst());
    }
}

bool DocumentCommands::save()
{
    m_document.EndTypingRun();
    const QString fileName = askForCharacterFile(QFileDialog::AcceptSave);
    if (fileName.isEmpty()) {
        return false;
    }
    const CharacterDocument::FileOutcome outcome = m_document.SaveFile(fileName);
    if (!outcome.ok) {
        warn(outcome.problem);
        return false;
    }
    DesktopSettings::NoteFileUsed(m_document.FilePath());
    return true;
}

bool DocumentCommands::mayClose()
{
    return mayLeave(tr("Save changes to the character before closing?"));
}

bool DocumentCommands::mayReplace()
{
    return mayLeave(tr("Save changes to the character before replacing it?"));
}

bool DocumentCommands::mayLeave(const QString& question)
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
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
}

} // namespace vantorel
