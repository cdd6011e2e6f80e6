#pragma once

#include "core/charactersheet.h"
#include "files/exportfile.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QPluginLoader;
class QWidget;

namespace vantorel {

class SheetPrintInterface;

// The sheet's commands in the File menu: "Print..." (Print, Ctrl+P), "Print
// Preview..." (PrintPreview) and the "Export" submenu (Export) with "PDF..."
// (ExportPdf), "Text (Markdown)..." (ExportText) and "JSON..." (ExportJson,
// the whole character for other programs). None of them touches the
// character or its file. Printing comes from the zaduzir_print plugin, loaded
// the first time it is used, so start-up never pays for Qt Print Support.
//
//   new SheetCommands(fileMenu, window, [&document] { return MakeCharacterSheet(document.Rules()); }, quit);
class SheetCommands final : public QObject {
    Q_OBJECT

  public:
    using SheetSource = std::function<CharacterSheet()>;

    // Adds the commands to `fileMenu`, before `before` when given (else at the
    // end), between separators. `source` gives the sheet as it stands whenever
    // a command runs; `window` parents the dialogs and owns this object.
    SheetCommands(QMenu* fileMenu, QWidget* window, SheetSource source, QAction* before = nullptr);
    ~SheetCommands() override;

    // Where the print plugin is looked for; the program's own directory by
    // default, where the build and the installation put it.
    void setPrintPluginDirectory(const QString& directory) { m_pluginDirectory = directory; }

    // Where the export dialog opens until the user has exported once (then
    // where that export went); asked each time, as the character's file may
    // have changed. The user's documents folder when unset.
    void setStartFolder(std::function<QString()> folder) { m_startFolder = std::move(folder); }

    // The character's own file, which no export may replace; asked each time.
    // None when unset.
    void setCharacterFile(std::function<QString()> file) { m_characterFile = std::move(file); }

    // The commands, as the menu runs them: each shows its dialog and, on a
    // failure, a warning box that says why.
    void print();
    void printPreview();
    void exportPdf();
    void exportText();
    void exportJson();

  private:
    // The loaded plugin, or nothing after a warning saying why it is missing.
    SheetPrintInterface* printSupport();

    using Writer = std::function<ExportOutcome(const std::string& fileName, const CharacterSheet& sheet)>;

    // Asks where to export the sheet as it stands, with `filter` and `suffix`
    // offered, and writes it there with `write`.
    void exportSheet(const QString& filter, const QString& suffix, const Writer& write);

    // Asks where to export `sheet`, offering its name with `suffix`; empty
    // when the user cancels. The character's own file and read-only files are
    // refused at once, and the dialog asks again.
    QString askForExportFile(const CharacterSheet& sheet, const QString& filter, const QString& suffix);

    // Why an export may not go to `path`; empty when it may.
    QString refusal(const QString& path) const;

    QWidget* m_window;
    SheetSource m_source;
    QString m_pluginDirectory;
    QPluginLoader* m_loader = nullptr;
    QString m_exportDirectory; // where the last export went
    std::function<QString()> m_startFolder;
    std::function<QString()> m_characterFile;
};

} // namespace vantorel
