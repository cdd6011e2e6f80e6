#include "ui/sheetcommands.h"

#include "files/sheettext.h"
#include "plugins/print/sheetprintinterface.h"
#include "sheet/characterjson.h"
#include "sheet/sheetpdf.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vantorel {

namespace {

const QString kAppTitle = QStringLiteral("Vantorel Character Generation");
constexpr int kLongestFileName = 100;

QAction* MakeAction(QMenu* menu, QAction* before, const char* objectName, const QString& text)
{
    auto* action = new QAction(text, menu);
    action->setObjectName(QLatin1String(objectName));
    menu->insertAction(before, action);
    return action;
}

// The character's name as a file name: characters that some file system
// refuses become "-", and a very long name is cut.
QString FileNameOf(const CharacterSheet& sheet, const QString& suffix)
{
    QString name = QString::fromStdString(sheet.Title);
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    name = name.left(kLongestFileName).trimmed();
    return (name.isEmpty() ? QStringLiteral("character") : name) + QLatin1Char('.') + suffix;
}

} // namespace

SheetCommands::SheetCommands(QMenu* fileMenu, QWidget* window, SheetSource source, QAction* before)
    : QObject(window), m_window(window), m_source(std::move(source)),
      m_pluginDirectory(QCoreApplication::applicationDirPath())
{
    setObjectName(QStringLiteral("SheetCommands"));
    fileMenu->insertSeparator(before);
    QAction* print = MakeAction(fileMenu, before, "Print", tr("Print..."));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* preview = MakeAction(fileMenu, before, "PrintPreview", tr("Print Preview..."));

    auto* exports = new QMenu(tr("Export"), fileMenu);
    exports->setObjectName(QStringLiteral("Export"));
    QAction* pdf = MakeAction(exports, nullptr, "ExportPdf", tr("PDF..."));
    QAction* text = MakeAction(exports, nullptr, "ExportText", tr("Text (Markdown)..."));
    QAction* json = MakeAction(exports, nullptr, "ExportJson", tr("JSON..."));
    fileMenu->insertMenu(before, exports);
    if (before != nullptr) {
        fileMenu->insertSeparator(before);
    }

    connect(print, &QAction::triggered, this, &SheetCommands::print);
    connect(preview, &QAction::triggered, this, &SheetCommands::printPreview);
    connect(pdf, &QAction::triggered, this, &SheetCommands::exportPdf);
    connect(text, &QAction::triggered, this, &SheetCommands::exportText);
    connect(json, &QAction::triggered, this, &SheetCommands::exportJson);
}

// The plugin stays loaded until the program ends, as Qt's plugins do.
SheetCommands::~SheetCommands() = default;

SheetPrintInterface* SheetCommands::printSupport()
{
    if (m_loader == nullptr) {
        m_loader = new QPluginLoader(QDir(m_pluginDirectory).filePath(QStringLiteral("zaduzir_print")), this);
    }
    auto* support = qobject_cast<SheetPrintInterface*>(m_loader->instance());
    if (support == nullptr) {
        warn(tr("Printing is not available: %1").arg(m_loader->errorString()));
    }
    return support;
}

void SheetCommands::print()
{
    if (SheetPrintInterface* support = printSupport()) {
        if (const QString problem = support->print(m_window, m_source()); !problem.isEmpty()) {
            warn(problem);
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
    const CharacterSheet sheet = m_source();
    const QString fileName = askForExportFile(sheet, filter, suffix);
    if (fileName.isEmpty()) {
        return;
    }
    if (const ExportOutcome outcome = write(fileName.toStdString(), sheet); !outcome.ok) {
        warn(QString::fromStdString(outcome.problem));
    }
}

QString SheetCommands::askForExportFile(const CharacterSheet& sheet, const QString& filter,
                                        const QString& suffix)
{
    QString directory = m_exportDirectory;
    if (directory.isEmpty()) {
        directory = m_startFolder ? m_startFolder()
                                  : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    QFileDialog dialog(m_window, tr("Export Sheet"));
    dialog.setObjectName(QStringLiteral("ExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({filter, tr("All Files (*)")});
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(directory);
    dialog.selectFile(FileNameOf(sheet, suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    m_exportDirectory = QFileInfo(chosen).absolutePath();
    return chosen;
}

void SheetCommands::warn(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, kAppTitle, text, QMessageBox::Ok, m_window);
    box.exec();
}

} // namespace vantorel
