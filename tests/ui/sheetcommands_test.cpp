// The sheet's File menu commands in a window of their own, offscreen: the
// menu items, the exports through the file dialog, a refused export, the
// print preview and printing to a PDF file through the print plugin, and a
// missing plugin.

#include "ui/sheetcommands.h"

#include "core/characterrules.h"
#include "files/sheettext.h"
#include "sheet/characterjson.h"

#include "failingfoldersync.h"
#include "modalscript.h"
#include "samplecharacter.h"
#include "schemacheck.h"
#include "windowlookup.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using vantorel::CharacterRules;
using vantorel::SheetCommands;
using vantorel::testing::QuietSampleScreen;

// Yields an empty array when the file cannot be opened, so a missing export fails the byte
// comparisons that use it instead of stopping the test.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest runs every private slot on one instance of this class, calling init before each test
// function and cleanup after it.
class SheetCommandsTest final : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void menu_hasTheCommandsBeforeTheGivenItem();
    void exportText_writesTheTextSheetWhereTheUserChose();
    void exportPdf_suggestsTheNameAndWritesOnePage();
    void exportJson_writesTheWholeCharacterAsTheSchemaDescribes();
    void exportFailure_warnsWithTheReason();
    void exportWhoseFolderIsUnconfirmed_isWrittenWithAWarning();
    void exportDialog_opensInTheStartFolderThenWhereTheLastExportWent();
    void printPreview_showsOnePage();
    void print_toAPdfFile();
    void missingPlugin_warnsInsteadOfPrinting();

  private:
    // Looks the action up by object name anywhere under the window, including inside the Export
    // submenu.
    QAction* action(const char* name) const
    {
        return FindNamed<QAction>(m_window.get(), QLatin1String(name));
    }
    // Answers the next file dialog by typing `fileName`, then runs `accepted`
    // before the dialog returns; keeps the name it offered and the folder it
    // opened in.
    void expectExportDialog(const QString& fileName, QString* offered = nullptr,
                            const std::function<void()>& accepted = {}, QString* openedIn = nullptr);
    // Queues a handler for the next modal window: it copies the text of a message box into `text`
    // and closes whatever opened, so a modal that is not a message box leaves `text` as it was.
    void expectWarning(QString* text);

    // Created once with the test object, so every test function shares this folder; each test
    // writes under its own file or folder names.
    QTemporaryDir m_scratch;
    QuietSampleScreen m_screen;
    // Rebuilt in every init, so each test starts from the sample character again.
    std::unique_ptr<CharacterRules> m_rules;
    std::unique_ptr<QMainWindow> m_window;
    // Owned by the window's menu bar; the pointer is only valid until the window is reset in
    // cleanup.
    QMenu* m_file = nullptr;
    QAction* m_reset = nullptr;
    SheetCommands* m_commands = nullptr;
    // The modal windows each test expects, answered in the order they were queued; any other modal
    // is recorded as unexpected.
    ModalScript m_modals;
};

void SheetCommandsTest::init()
{
    QVERIFY(m_scratch.isValid());
    // The rules hold a reference to m_screen, which outlives them as a member declared earlier.
    m_rules = std::make_unique<CharacterRules>(m_screen);
    vantorel::testing::StartOnSampleCatalogue(*m_rules);
    vantorel::testing::MakeSampleCharacter(*m_rules, m_screen);

    m_window = std::make_unique<QMainWindow>();
    m_file = m_window->menuBar()->addMenu(QStringLiteral("File"));
    m_file->addAction(QStringLiteral("Load"));
    m_file->addAction(QStringLiteral("Save"));
    m_reset = m_file->addAction(QStringLiteral("Reset"));
    // The sheet callback builds a new sheet from m_rules each time it is called, so notes or a
    // portrait set in a test before a command is chosen appear in what gets exported; m_reset is
    // the item before which the commands are placed.
    m_commands = new SheetCommands(
        m_file, m_window.get(), [this] { return MakeCharacterSheet(*m_rules); }, m_reset);
    // Printing is pointed at the plugin folder named by the build;
    // missingPlugin_warnsInsteadOfPrinting points it at an empty folder instead.
    m_commands->setPrintPluginDirectory(QStringLiteral(ZADUZIR_PRINT_PLUGIN_DIR));
    m_window->show();
    // Waits until the window is on screen, so the dialogs the commands open have a shown parent.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Only now does the script start answering modals; nothing before this point opens one.
    m_modals.start();
}

void SheetCommandsTest::cleanup()
{
    // Answering stops before the window goes, so a modal opened while the window is torn down is
    // not fed a handler meant for a test.
    m_modals.stop();
    m_window.reset();
    // Any modal that no queued handler matched fails the test here, after the window is gone.
    QCOMPARE(m_modals.unexpected(), QStringList());
    // Fails when a queued handler was never used, i.e. a dialog the test waited for did not open.
    QVERIFY2(m_modals.done(), "an expected modal window never opened");
}

void SheetCommandsTest::expectExportDialog(const QString& fileName, QString* offered,
                                           const std::function<void()>& accepted, QString* openedIn)
{
    m_modals.expect([fileName, offered, accepted, openedIn](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A modal that is not the export file dialog is closed without an answer.
        if (!dialog || dialog->objectName() != QLatin1String("ExportDialog")) {
            modal->close();
            return;
        }
        // The name box of Qt's own widget-based file dialog; a native dialog has no such child.
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Read before the name is typed, so this is the name the command suggested.
        if (offered) {
            *offered = nameBox->text();
        }
        if (openedIn) {
            *openedIn = dialog->directory().absolutePath();
        }
        // Deferred to the dialog's own event loop, so exec is already running when accept is
        // called and returns normally with the typed name.
        QTimer::singleShot(0, dialog, [dialog, nameBox, fileName, accepted] {
            nameBox->setText(fileName);
            // A direct call runs accept at once, so the chosen file is fixed before `accepted`
            // runs.
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            // Runs after the choice is made but before the command writes, which lets a test
            // change the disk between the two.
            if (accepted) {
                accepted();
            }
        });
    });
}

void SheetCommandsTest::expectWarning(QString* text)
{
    m_modals.expect([text](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            *text = box->text();
        }
        modal->close();
    });
}

void SheetCommandsTest::menu_hasTheCommandsBeforeTheGivenItem()
{
    // Separators are listed as "-", submenus by their menu's object name and other items by their
    // action's object name; the Load, Save and Reset items have none, so they show as "".
    QStringList names;
    for (QAction* item : m_file->actions()) {
        names << (item->isSeparator() ? QStringLiteral("-")
                  : item->menu()      ? item->menu()->objectName()
                                      : item->objectName());
    }
    // Load, Save, a separator, the three commands, another separator, then Reset: the commands are
    // inserted before the item passed as m_reset.
    QCOMPARE(names, QStringList({"", "", "-", "Print", "PrintPreview", "Export", "-", ""}));
    QCOMPARE(Shown(action("Print")->text()), QStringLiteral("Print..."));
    QCOMPARE(action("Print")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(Shown(action("PrintPreview")->text()), QStringLiteral("Print Preview..."));
    auto* exportMenu = FindNamed<QMenu>(m_window.get(), QStringLiteral("Export"));
    QCOMPARE(Shown(exportMenu->title()), QStringLiteral("Export"));
    // The submenu holds exactly these three actions, in this order.
    QCOMPARE(exportMenu->actions(),
             QList<QAction*>({action("ExportPdf"), action("ExportText"), action("ExportJson")}));
    QCOMPARE(Shown(action("ExportJson")->text()), QStringLiteral("JSON..."));
}

void SheetCommandsTest::exportText_writesTheTextSheetWhereTheUserChose()
{
    const QString path = m_scratch.filePath(QStringLiteral("iskra.md"));
    // Taken before the export so the test can show that exporting does not change the character.
    const CharacterRules::State before = m_rules->Snapshot();
    expectExportDialog(path);

    Choose(action("ExportText"));

    // The sheet is built after the export; this matches only because the character is unchanged,
    // as checked next.
    QCOMPARE(ReadAll(path), QByteArray::fromStdString(vantorel::SheetText(MakeCharacterSheet(*m_rules))));
    QVERIFY(m_rules->Snapshot() == before);
}

void SheetCommandsTest::exportPdf_suggestsTheNameAndWritesOnePage()
{
    // No suffix is typed, so the file lands at the path with ".pdf" appended.
    const QString path = m_scratch.filePath(QStringLiteral("iskra"));
    QString offered;
    expectExportDialog(path, &offered);

    Choose(action("ExportPdf"));

    // The suggestion is the character's name plus the format's suffix.
    QCOMPARE(offered, QStringLiteral("Iskra Velmorn.pdf"));
    // The dialog adds the suffix the user left out.
    QVERIFY(ReadAll(path + QStringLiteral(".pdf")).startsWith("%PDF-"));
}

void SheetCommandsTest::exportJson_writesTheWholeCharacterAsTheSchemaDescribes()
{
    // Notes and a portrait with non-text bytes are set so the byte comparison with Render covers
    // those fields too.
    m_rules->SetNotes("Owes Mirek 3 crowns.");
    m_rules->SetPortrait(std::string("\x89PNG\r\n\x1A\n", 8));
    const QString path = m_scratch.filePath(QStringLiteral("iskra"));
    QString offered;
    expectExportDialog(path, &offered);

    Choose(action("ExportJson"));

    QCOMPARE(offered, QStringLiteral("Iskra Velmorn.json"));
    const QString written = path + QStringLiteral(".json");
    // The file must equal Render's output byte for byte.
    QCOMPARE(ReadAll(written), vantorel::CharacterJson::Render(MakeCharacterSheet(*m_rules)));
    // SchemaComplaints returns an empty string when the written file matches the schema; otherwise
    // its text is shown as the failure message.
    const QString complaints = vantorel::testing::SchemaComplaints({written});
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
}

// The folder the user chose is gone by the time the sheet is written (a
// removable disk pulled, say): a warning says so and nothing is written.
void SheetCommandsTest::exportFailure_warnsWithTheReason()
{
    const QString folder = m_scratch.filePath(QStringLiteral("stick"));
    QVERIFY(QDir(m_scratch.path()).mkdir(QStringLiteral("stick")));
    QString warning;
    // The folder exists while the dialog is open, so the choice is accepted, and is removed right
    // after, before the command writes.
    expectExportDialog(folder + QStringLiteral("/iskra.md"), nullptr,
                       [folder] { QDir(folder).removeRecursively(); });
    // Queued second: the warning is the modal that opens after the file dialog.
    expectWarning(&warning);

    Choose(action("ExportText"));

    // `%1` stands for the removed folder's path in both places.
    QCOMPARE(
        warning,
        QStringLiteral("Could not write \"%1/iskra.md\": the folder \"%1\" does not exist.").arg(folder));
    // The export does not recreate the folder it found missing.
    QVERIFY(!QFileInfo::exists(folder));
}

// The sheet is in place, only the folder's entry for it is not confirmed:
// the export is done, and the user is told what the disk said.
void SheetCommandsTest::exportWhoseFolderIsUnconfirmed_isWrittenWithAWarning()
{
    const QString path = m_scratch.filePath(QStringLiteral("unconfirmed.md"));
    QString warning;
    expectExportDialog(path);
    expectWarning(&warning);
    // Folder syncing fails only around this one command and is turned back on straight away, so
    // later tests write normally.
    SetFolderSyncFails(true);
    Choose(action("ExportText"));
    SetFolderSyncFails(false);

    // The reason after the colon is the text of the error the failing folder sync reports.
    QCOMPARE(warning,
             QStringLiteral("Wrote \"%1\", but the disk did not confirm the folder: Input/output error.")
                 .arg(path));
    // The sheet itself is written in full despite the warning.
    QCOMPARE(ReadAll(path), QByteArray::fromStdString(vantorel::SheetText(MakeCharacterSheet(*m_rules))));
}

void SheetCommandsTest::exportDialog_opensInTheStartFolderThenWhereTheLastExportWent()
{
    QVERIFY(QDir(m_scratch.path()).mkdir(QStringLiteral("characters")));
    QVERIFY(QDir(m_scratch.path()).mkdir(QStringLiteral("exports")));
    const QString characters = m_scratch.filePath(QStringLiteral("characters"));
    const QString exports = m_scratch.filePath(QStringLiteral("exports"));
    // The start folder is given as a callback, so it is asked for when the dialog opens rather
    // than here.
    m_commands->setStartFolder([characters] { return characters; });
    QString first;
    QString second;
    // The two handlers answer the two dialogs in this order, each recording the folder its dialog
    // opened in.
    expectExportDialog(exports + QStringLiteral("/iskra.md"), nullptr, {}, &first);
    expectExportDialog(exports + QStringLiteral("/iskra.pdf"), nullptr, {}, &second);

    Choose(action("ExportText"));
    Choose(action("ExportPdf"));

    // With no export yet, the dialog opens in the start folder.
    QCOMPARE(first, characters);
    // The second dialog opens where the first export was written, though the start folder still
    // names the characters folder.
    QCOMPARE(second, exports);
}

void SheetCommandsTest::printPreview_showsOnePage()
{
    // A value no preview can give, so a preview dialog that never matched fails the page count
    // check.
    int pages = -1;
    QString title;
    QSize size;
    m_modals.expect([&pages, &title, &size](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(modal);
        if (dialog && dialog->objectName() == QLatin1String("PrintPreviewDialog")) {
            size = dialog->size();
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            // The preview renders its pages after it opens; this waits up to 5 s for them.
            QTRY_VERIFY_WITH_TIMEOUT(preview->pageCount() > 0, 5000);
            pages = preview->pageCount();
            // The document name the command gave the printer, checked below to be the character's
            // name.
            title = dialog->printer()->docName();
        }
        modal->close();
    });

    Choose(action("PrintPreview"));

    QCOMPARE(pages, 1);
    // Big enough to read the page: most of the screen's height.
    const QRect screen = m_window->screen()->availableGeometry();
    // For example, on a screen with 1000 px of available height the dialog must be at least 800 px
    // tall, and never wider than the screen.
    QVERIFY2(size.height() >= screen.height() * 8 / 10 && size.width() <= screen.width(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(screen.width())
                            .arg(screen.height())));
    QCOMPARE(title, QStringLiteral("Iskra Velmorn"));
}

// The print dialog as a user leaves it to print to a file: the PDF entry of
// the printer list and a file name.
void SheetCommandsTest::print_toAPdfFile()
{
    const QString path = m_scratch.filePath(QStringLiteral("printed.pdf"));
    bool answered = false;
    // All three must be found, so this needs Qt's own widget-based print dialog; anything else is
    // closed unanswered.
    m_modals.expect([&answered, path](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!dialog || !printers || !fileName || modal->objectName() != QLatin1String("PrintDialog")) {
            modal->close();
            return;
        }
        // The test relies on the print-to-PDF entry being last in the printer list.
        printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
        fileName->setText(path);
        // Marked before the deferred accept, so a dialog that never matched leaves this false.
        answered = true;
        // Accepted once the dialog's event loop is running, as in expectExportDialog.
        QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
    });

    Choose(action("Print"));

    QVERIFY(answered);
    const QByteArray printed = ReadAll(path);
    QVERIFY2(printed.startsWith("%PDF-"), "the sheet was printed to the chosen file");
    // Matches page objects but not the page tree: in "/Type /Pages" the "s" after "Page" fails
    // `[^s]`.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // At least one page object is present.
    QCOMPARE(page.globalMatch(QString::fromLatin1(printed)).hasNext(), true);
    // A fresh iterator, since the one above is used up by the check.
    auto pages = page.globalMatch(QString::fromLatin1(printed));
    int count = 0;
    // Counts every page object in the file; one match means one printed page.
    for (; pages.hasNext(); pages.next()) {
        ++count;
    }
    QCOMPARE(count, 1);
}

void SheetCommandsTest::missingPlugin_warnsInsteadOfPrinting()
{
    // The scratch folder holds no print plugin, so printing cannot start.
    m_commands->setPrintPluginDirectory(m_scratch.path());
    QString warning;
    expectWarning(&warning);

    Choose(action("Print"));

    // Only the prefix is fixed; the reason after it is shown in the failure message.
    QVERIFY2(warning.startsWith(QStringLiteral("Printing is not available: ")), qPrintable(warning));
}

QTEST_MAIN(SheetCommandsTest)
#include "sheetcommands_test.moc"
