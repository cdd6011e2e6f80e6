/*
 * Runs the Party Sheet command as a chain of modal dialogs. run asks whose party it is, asks for
 * member files when needed, then calls askForOutput for the target, and hands both to
 * exportOpenWindows or exportFiles. Each of these builds its input in the form ExportParty takes,
 * with file names as bytes, and passes the outcome to tell, which shows any reported lines in one
 * warning box. Cancelling any dialog ends the command with nothing written.
 */
#include "ui/partyexportcommand.h"

#include "core/charactersheet.h"
#include "core/partysheet.h"
#include "sheet/partypdf.h"
#include "ui/characterdocument.h"
#include "ui/formwidgets.h"
#include "ui/utf8text.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace vantorel {

PartyExportCommand::PartyExportCommand(QMenu* menu, QWidget* window, const CharacterDocument& own,
                                       Documents open, std::function<QString()> startFolder)
    : QObject(window), m_window(window), m_own(own), m_open(std::move(open)),
      m_startFolder(std::move(startFolder))
{
    QAction* action = MakeAction(menu, "ExportParty", tr("Party Sheet..."));
    ConnectOpeningModal(action, this, &PartyExportCommand::run);
}

void PartyExportCommand::run()
{
    QMessageBox source(QMessageBox::Question, tr("Party Sheet"),
                       tr("Make the party sheet of the characters in the open windows, or of "
                          "character files?"),
                       QMessageBox::Cancel, m_window);
    source.setObjectName(QStringLiteral("PartySource"));
    QPushButton* windows = source.addButton(tr("Open Windows"), QMessageBox::AcceptRole);
    windows->setObjectName(QStringLiteral("PartyOfWindows"));
    QPushButton* files = source.addButton(tr("Files..."), QMessageBox::AcceptRole);
    files->setObjectName(QStringLiteral("PartyOfFiles"));
    source.setDefaultButton(windows);
    source.exec();
    // Only the two added buttons lead anywhere; Cancel, Escape or closing the box leave the
    // command doing nothing.
    if (source.clickedButton() == windows) {
        if (const QString output = askForOutput(); !output.isEmpty()) {
            exportOpenWindows(output);
        }
    } else if (source.clickedButton() == files) {
        QFileDialog dialog(m_window, tr("Party Members"));
        dialog.setObjectName(QStringLiteral("PartyMembersDialog"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilters({tr("Characters (*.chr)"), tr("All Files (*)")});
        dialog.setDirectory(m_startFolder());
        // An accepted dialog with no file selected ends the command just as a cancel does.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return;
        }
        // The members are chosen before the output, so cancelling the save dialog afterwards still
        // writes nothing.
        const QStringList members = dialog.selectedFiles();
        if (const QString output = askForOutput(); !output.isEmpty()) {
            exportFiles(members, output);
        }
    }
}

QString PartyExportCommand::askForOutput()
{
    QFileDialog dialog(m_window, tr("Export Party Sheet"));
    dialog.setObjectName(QStringLiteral("PartyExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString pdf = tr("PDF (*.pdf)");
    dialog.setNameFilters({pdf, tr("Text (Markdown) (*.md *.txt)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Switching the filter switches the suffix added to a name typed without one: "party" becomes
    // party.pdf under PDF and party.md under the Markdown filter.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, pdf](const QString& filter) {
        dialog.setDefaultSuffix(filter == pdf ? QStringLiteral("pdf") : QStringLiteral("md"));
    });
    dialog.setDirectory(m_startFolder());
    dialog.selectFile(tr("party.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    // A save dialog in AnyFile mode yields a single name, so the first entry is the whole answer.
    return dialog.selectedFiles().constFirst();
}

void PartyExportCommand::exportOpenWindows(const QString& output)
{
    std::vector<CharacterSheet> sheets;
    // The sheets follow the order m_open gives, which is the order the party is listed in, and
    // each is made from the document's rules as they stand, unsaved edits included.
    for (const CharacterDocument* document : m_open()) {
        sheets.push_back(MakeCharacterSheet(document->Rules()));
    }
    const PartyExportOutcome outcome = ExportParty(FileNameBytes(output), MakePartySheet(std::move(sheets)));
    tell(outcome.ok, outcome.lines);
}

void PartyExportCommand::exportFiles(const QStringList& files, const QString& output)
{
    std::vector<std::string> members;
    for (const QString& file : files) {
        members.push_back(FileNameBytes(file));
    }
    // Every member file is read onto m_own's rules, so the window's catalogue and New Player
    // Limits apply to all of them.
    const PartyExportOutcome outcome = ExportParty(FileNameBytes(output), members, m_own.Rules());
    tell(outcome.ok, outcome.lines);
}

void PartyExportCommand::tell(bool ok, const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines) {
        text << ToQString(line);
    }
    // An export that reports no lines shows no box; with lines, ok only chooses the title, so
    // notes on a successful write still appear.
    if (!text.isEmpty()) {
        ShowWarningBox(m_window, ok ? tr("The party sheet was written.") : tr("No party sheet was written."),
                       text.join(QLatin1Char('\n')));
    }
}

} // namespace vantorel
