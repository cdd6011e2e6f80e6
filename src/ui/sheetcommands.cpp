/*
 * Adds the sheet's print, preview and export commands to a File menu and runs them against the
 * sheet that `m_source` gives at that moment. Printing goes through a plugin that is loaded only
 * when a print command first runs; when it cannot load, each command shows the loader's reason
 * instead. The three exports share one path: take the sheet once, ask for a file in a dialog that
 * refuses the character's own file and read-only files, then hand the file name's bytes to the
 * format's writer and show any problem it reports. The folder of the last export is remembered for
 * the next one.
 */
#include "ui/sheetcommands.h"

#include "files/fileidentity.h"
#include "files/sheettext.h"
#include "plugins/print/sheetprintinterface.h"
#include "sheet/characterjson.h"
#include "sheet/sheetpdf.h"
#include "ui/filechoicedialog.h"
#include "ui/filelocations.h"
#include "ui/formwidgets.h"
#include "ui/utf8text.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QPluginLoader>
#include <QStandardPaths>

namespace vantorel {

namespace {

// A cap on characters in the name part only; the dot and suffix come after it.
constexpr int kLongestFileName = 100;

// The character's name as a file name: characters that some file system
// refuses become "-", and a very long name is cut.
QString FileNameOf(const CharacterSheet& sheet, const QString& suffix)
{
    QString name;
    for (const QChar c : ToQString(sheet.Title)) {
        name += IsForbiddenInFileName(c) ? QLatin1Char('-') : c;
    }
    // Cutting comes before trimming, so a cut that ends in a space leaves none behind; a title of
    // only spaces or forbidden-free blanks becomes empty here and falls back to "character", e.g.
    // "character.pdf".
    name = name.left(kLongestFileName).trimmed();
    return (name.isEmpty() ? QStringLiteral("character") : name) + QLatin1Char('.') + suffix;
}

} // namespace

SheetCommands::SheetCommands(QMenu* fileMenu, QWidget* window, SheetSource source, QAction* before)
    : QObject(window), m_window(window), m_source(std::move(source)),
      m_pluginDirectory(QCoreApplication::applicationDirPath())
{
    setObjectName(QStringLiteral("SheetCommands"));
    // With `before` null the separator and the actions are appended at the end of the menu.
    fileMenu->insertSeparator(before);
    QAction* print = MakeAction(fileMenu, "Print", tr("Print..."), before);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* preview = MakeAction(fileMenu, "PrintPreview", tr("Print Preview..."), before);

    QMenu* exports = MakeMenu(fileMenu, "Export", tr("Export"));
    QAction* pdf = MakeAction(exports, "ExportPdf", tr("PDF..."));
    QAction* text = MakeAction(exports, "ExportText", tr("Text (Markdown)..."));
    QAction* json = MakeAction(exports, "ExportJson", tr("JSON..."));
    fileMenu->insertMenu(before, exports);
    // At the end of the menu nothing follows the commands, so the closing separator is added only
    // when they sit before another action.
    if (before != nullptr) {
        fileMenu->insertSeparator(before);
    }

    ConnectOpeningModal(print, this, &SheetCommands::print);
    ConnectOpeningModal(preview, this, &SheetCommands::printPreview);
    ConnectOpeningModal(pdf, this, &SheetCommands::exportPdf);
    ConnectOpeningModal(text, this, &SheetCommands::exportText);
    ConnectOpeningModal(json, this, &SheetCommands::exportJson);
}

// The plugin stays loaded until the program ends, as Qt's plugins do.
SheetCommands::~SheetCommands() = default;

SheetPrintInterface* SheetCommands::printSupport()
{
    // The loader is made once and kept as a child of this object; each command asks it for the
    // instance again, so a failed load warns again every time.
    if (m_loader == nullptr) {
        m_loader = new QPluginLoader(QDir(m_pluginDirectory).filePath(QStringLiteral("zaduzir_print")), this);
    }
    auto* support = qobject_cast<SheetPrintInterface*>(m_loader->instance());
    if (support == nullptr) {
        ShowWarningBox(m_window, tr("Printing is not available: %1").arg(m_loader->errorString()));
    }
    return support;
}

void SheetCommands::print()
{
    if (SheetPrintInterface* support = printSupport()) {
        // The plugin reports a print failure as text; empty means it printed or the user
        // cancelled. Preview reports nothing.
        if (const QString problem = support->print(m_window, m_source()); !problem.isEmpty()) {
            ShowWarningBox(m_window, problem);
        }
    }
}

void SheetCommands::printPreview()
{
    if (SheetPrintInterface* support = printSupport()) {
        support->preview(m_window, m_source());
    }
}

void SheetCommands::exportPdf()
{
    exportSheet(tr("PDF documents (*.pdf)"), QStringLiteral("pdf"), &SheetPdf::Write);
}

void SheetCommands::exportText()
{
    exportSheet(tr("Markdown text (*.md *.txt)"), QStringLiteral("md"), &WriteSheetText);
}

void SheetCommands::exportJson()
{
    exportSheet(tr("JSON documents (*.json)"), QStringLiteral("json"), &CharacterJson::Write);
}

void SheetCommands::exportSheet(const QString& filter, const QString& suffix, const Writer& write)
{
    // The sheet is taken once, before the dialog, so the proposed file name and the written
    // content come from the same state.
    const CharacterSheet sheet = m_source();
    const QString fileName = askForExportFile(sheet, filter, suffix);
    if (fileName.isEmpty()) {
        return;
    }
    // Also when written but with the folder unconfirmed: the file is there,
    // and the user hears what the disk said.
    if (const ExportOutcome outcome = write(FileNameBytes(fileName), sheet); !outcome.problem.empty()) {
        ShowWarningBox(m_window, ToQString(outcome.problem));
    }
}

QString SheetCommands::askForExportFile(const CharacterSheet& sheet, const QString& filter,
                                        const QString& suffix)
{
    // Order of choice: the last export's folder, then the start-folder callback, then the
    // documents folder.
    QString directory = m_exportDirectory;
    if (directory.isEmpty()) {
        directory = m_startFolder ? m_startFolder()
                                  : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    FileChoiceDialog dialog(m_window, tr("Export Sheet"),
                            [this](const QString& path) { return refusal(path); });
    dialog.setObjectName(QStringLiteral("ExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({filter, tr("All Files (*)")});
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(directory);
    dialog.selectFile(FileNameOf(sheet, suffix));
    const QString chosen = dialog.choose();
    if (!chosen.isEmpty()) {
        // A cancelled dialog leaves the remembered folder as it was.
        m_exportDirectory = QFileInfo(chosen).absolutePath();
    }
    return chosen;
}

QString SheetCommands::refusal(const QString& path) const
{
    // Compared as files, not names: a link or another name of the character's
    // file would lose it just the same.
    const QString characterFile = m_characterFile ? m_characterFile() : QString();
    // With no character file (unset or empty), only the read-only check applies.
    if (!characterFile.isEmpty() &&
        IdentityOf(FileNameBytes(path)) == IdentityOf(FileNameBytes(characterFile))) {
        return tr("%1 is the character's own file %2; an export there would replace the character. "
                  "Choose another name.")
            .arg(ShownPath(path), ShownPath(characterFile));
    }
    return RefuseReadOnly(path);
}

} // namespace vantorel
