// Character files as the desktop expects them: the question before closing
// over unsaved work, where the file dialogs start and what they propose, Open
// Recent across runs, files dropped on the window, files that are not
// characters, and settings files that are damaged or cannot be written.

#include "modalscript.h"
#include "scratchsettings.h"
#include "ui/filelocations.h"
#include "ui/mainwindow.h"
#include "windowdriver.h"
#include "windowlookup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// Two catalogue lines, enough for an attribute box at index 0 and one at index 1.
const char* const kCatalogue = "Melee\tAgility\r\n"
                               "Charm\tAppearance\r\n";

// A valid character file: name Hero, SETTING 2 and ATT_AGILITY 2, written under several names by
// the tests.
const QByteArray kHero = "<NAME>Hero</NAME>\r\n<SETTING>2</SETTING>\r\n<ATT_AGILITY>2</ATT_AGILITY>\r\n";

} // namespace

// Each test starts from cleared settings and one new shown window; the settings file is deleted
// again after every test, so remembered folders and recent files live only within a test.
class DesktopFilesTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closeGuard_data();
    void closeGuard();
    void closeGuard_unmodified_asksNothing();

    void startFolder_data();
    void startFolder();
    void proposedName_data();
    void proposedName();
    void dialogs_startWhereTheLastFileWas();

    void openRecent_acrossTwoRuns();
    void drop_data();
    void drop();
    void notACharacterFile_isRefusedByEveryRoute_data();
    void notACharacterFile_isRefusedByEveryRoute();
    void folderGivenAsFile_isRefused();
    void damagedSettings_costOnlyWhatTheyRemember_data();
    void damagedSettings_costOnlyWhatTheyRemember();

  private:
    // Every lookup is by object name among the children of the current window, so it follows
    // m_window when openWindow replaces it.
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    QLineEdit* box(const QString& name) const { return child<QLineEdit>(name); }
    QAction* action(const QString& name) const { return child<QAction>(name); }
    // A real mouse click, so the button goes through its normal press and release handling.
    void click(const QString& name) const { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        return WriteFile(m_directory, name, bytes);
    }
    // Builds, shows and waits on a new window; after m_window.reset() it stands for the next run
    // of the program.
    void openWindow();
    // Drops `paths` on the window as a file manager would.
    void dropFiles(const QStringList& paths);
    // The texts of the Open Recent entries, as the menu shows them when opened.
    QStringList recentEntries() const;

    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<vantorel::MainWindow> m_window;
    ModalScript m_modals;
};

// ------------------------------------------------------------------ fixture

void DesktopFilesTest::initTestCase()
{
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
    m_settings = std::make_unique<ScratchSettings>();
}

void DesktopFilesTest::init()
{
    // Cleared before the window is built, so it starts with no recent files and no last folder.
    m_settings->clear();
    openWindow();
    m_modals.start();
}

void DesktopFilesTest::cleanup()
{
    m_modals.stop();
    m_window.reset();
    // Deleting the file keeps what one test wrote, including deliberately damaged contents, away
    // from the next.
    QFile::remove(ScratchSettings::fileName());
    QCOMPARE(m_modals.unexpected(), QStringList());
    QVERIFY2(m_modals.done(), "an expected modal window never opened");
}

void DesktopFilesTest::openWindow()
{
    // The new window is built before the old one, if any, is destroyed by the assignment.
    m_window = std::make_unique<vantorel::MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void DesktopFilesTest::dropFiles(const QStringList& paths)
{
    // QDropEvent only keeps a pointer to the mime data, so `data` must live until both events have
    // been sent.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
    }
    data.setUrls(urls);
    const QPoint centre = m_window->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &enter);
    // Without an accepted drag-enter the drop would mean nothing; a failed QVERIFY here returns
    // from this helper only, but the test is still recorded as failed.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &drop);
}

QStringList DesktopFilesTest::recentEntries() const
{
    auto* menu = child<QMenu>(QStringLiteral("RecentFiles"));
    // aboutToShow rebuilds the list just as opening the menu does.
    emit menu->aboutToShow();
    QStringList texts;
    for (const QAction* entry : menu->actions()) {
        // Only entries named RecentFile(n) count, so separators and the Clear action are left out.
        if (entry->objectName().startsWith(QLatin1String("RecentFile("))) {
            texts << Shown(entry->text());
        }
    }
    return texts;
}

// ------------------------------------------------------------ closing

void DesktopFilesTest::closeGuard_data()
{
    QTest::addColumn<int>("answer");
    // A name with a '/' marks the row whose target folder does not exist.
    QTest::addColumn<QString>("saveAs"); // the file dialog's answer after Save; empty cancels it
    QTest::addColumn<bool>("closes");

    // Save, then a writable name: the file is written and close() succeeds.
    QTest::newRow("Save, and the file is written") << int(QMessageBox::Save) << "closing.chr" << true;
    QTest::newRow("Save, but the dialog is cancelled") << int(QMessageBox::Save) << "" << false;
    // The folder does not exist, so writing fails, a failure box appears and the window stays
    // open.
    QTest::newRow("Save, but the file cannot be written")
        << int(QMessageBox::Save) << "no/such/folder/x.chr" << false;
    QTest::newRow("Discard") << int(QMessageBox::Discard) << "" << true;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "" << false;
}

void DesktopFilesTest::closeGuard()
{
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);

    // One raise of attribute 0 modifies the document: its box then shows 1, and a save writes
    // ATT_AGILITY 1.
    click(QStringLiteral("AttUp(0)"));
    BoxSeen question;
    ExpectMessageBox(m_modals, &question, QMessageBox::StandardButton(answer));
    FileDialogSeen dialog;
    BoxSeen failure;
    // An empty path answers the file dialog as cancelled.
    const QString path = saveAs.isEmpty() ? QString() : m_directory.filePath(saveAs);
    if (answer == QMessageBox::Save) {
        ExpectFileDialog(m_modals, path, &dialog);
        // The failure box is expected only for the unwritable row, after the file dialog.
        if (saveAs.contains(QLatin1Char('/'))) {
            ExpectMessageBox(m_modals, &failure);
        }
    }
    // close() returns whether the window agreed to close.
    QCOMPARE(m_window->close(), closes);

    QVERIFY(question.seen);
    QCOMPARE(question.objectName, QStringLiteral("UnsavedChanges"));
    QCOMPARE(question.text, QStringLiteral("Save changes to the character before closing?"));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(m_window->isVisible(), !closes);
    if (closes && answer == QMessageBox::Save) {
        // The saved character has an empty name, SETTING 2 and the raised agility of 1.
        QVERIFY(ReadAll(path).startsWith(
            "<NAME></NAME>\r\n<SETTING>2</SETTING>\r\n<ATT_AGILITY>1</ATT_AGILITY>"));
    }
    if (!closes) {
        // A refused close leaves the raised value in place.
        QCOMPARE(box(QStringLiteral("Att(0)"))->text(), QStringLiteral("1"));
    }
}

void DesktopFilesTest::closeGuard_unmodified_asksNothing()
{
    click(QStringLiteral("AttUp(0)"));
    // The raise and its undo leave the document unmodified, so Quit must close without any
    // question; a box would land in unexpected().
    action(QStringLiteral("Undo"))->trigger();
    Choose(action(QStringLiteral("Quit")));
    QVERIFY(!m_window->isVisible());
}

// ------------------------------------------------------------ dialogs

void DesktopFilesTest::startFolder_data()
{
    QTest::addColumn<QString>("currentFile");
    QTest::addColumn<QString>("lastFolder");
    QTest::addColumn<QString>("programDirectory");
    QTest::addColumn<QString>("expected");

    // The data function runs before the test, so the folders and the plain file it creates exist
    // when StartFolder is called.
    const QString here = m_directory.path();
    const QString other = QDir(here).filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    const QString gone = QDir(here).filePath(QStringLiteral("gone"));
    // A plain file, passed as the program directory to cover a directory that is no folder.
    const QString aFile = writeFile(QStringLiteral("plain-file"), "x");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected last resort: the documents location if it is a folder, otherwise the home
    // folder.
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();

    // The current file's folder wins over the last folder and the program's.
    QTest::newRow("the current file's folder first") << other + "/ann.chr" << here << here << other;
    // A current file in a vanished folder falls back to the last folder.
    QTest::newRow("a vanished current folder: the last folder")
        << gone + "/ann.chr" << other << here << other;
    QTest::newRow("no file: the last folder") << "" << other << here << other;
    // With no current file and a vanished last folder, the program directory is used, being
    // writable here.
    QTest::newRow("a vanished last folder: the program's, when writable") << "" << gone << here << here;
    QTest::newRow("a program directory that is no folder: the documents") << ""
                                                                          << "" << aFile << fallback;
    QTest::newRow("a program directory that is not there: the documents") << ""
                                                                          << "" << gone << fallback;
}

void DesktopFilesTest::startFolder()
{
    QFETCH(QString, currentFile);
    QFETCH(QString, lastFolder);
    QFETCH(QString, programDirectory);
    QFETCH(QString, expected);
    QCOMPARE(vantorel::StartFolder(currentFile, lastFolder, programDirectory), expected);
}

void DesktopFilesTest::proposedName_data()
{
    QTest::addColumn<QString>("currentFile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // An existing file name wins over the character's name.
    QTest::newRow("the current file's name") << "/srv/heroes/ann.chr"
                                             << "Bea"
                                             << "ann.chr";
    QTest::newRow("else the character's name") << ""
                                               << "Ann Lee"
                                               << "Ann Lee.chr";
    QTest::newRow("letters beyond ASCII stay") << ""
                                               << "Żaneta"
                                               << "Żaneta.chr";
    // Slashes, backslashes and : * ? " < > | are dropped rather than replaced.
    QTest::newRow("no folders, no shell or FAT specials") << ""
                                                          << "a/b\\c:d*e?f\"g<h>i|j"
                                                          << "abcdefghij.chr";
    // Leading dots and trailing dots and blanks go: "..Ann. " becomes "Ann", then "Ann.chr".
    QTest::newRow("no hidden file, no trailing dot") << ""
                                                     << "..Ann. "
                                                     << "Ann.chr";
    // Tab and newline are dropped without a space in their place: "Ann\tLee\n" becomes "AnnLee".
    QTest::newRow("no control characters") << ""
                                           << "Ann\tLee\n"
                                           << "AnnLee.chr";
    // When sanitising leaves nothing, the result is empty rather than a bare ".chr".
    QTest::newRow("nothing left: nothing proposed") << ""
                                                    << "/?*"
                                                    << "";
    QTest::newRow("no name: nothing proposed") << ""
                                               << ""
                                               << "";
}

void DesktopFilesTest::proposedName()
{
    QFETCH(QString, currentFile);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(vantorel::ProposedFileName(currentFile, name), expected);
}

void DesktopFilesTest::dialogs_startWhereTheLastFileWas()
{
    // A fresh start: the program's directory (writable in the build).
    FileDialogSeen first;
    // The file exists, although empty, so saving over it raises the overwrite question.
    const QString saved = writeFile(QStringLiteral("party/bea.chr"), "");
    ExpectFileDialog(m_modals, saved, &first);
    BoxSeen overwrite;
    ExpectMessageBox(m_modals, &overwrite); // Yes
    Choose(action(QStringLiteral("Save")));
    // With no current file and no remembered folder, the first dialog starts in the application's
    // directory.
    QCOMPARE(first.directory, QDir(QCoreApplication::applicationDirPath()).absolutePath());
    QVERIFY(overwrite.seen);

    // The current file's folder, and its name proposed.
    FileDialogSeen second;
    // Answered with an empty path, so only where the dialog started and what it proposed are
    // checked.
    ExpectFileDialog(m_modals, QString(), &second);
    Choose(action(QStringLiteral("Save")));
    QCOMPARE(second.directory, QFileInfo(saved).absolutePath());
    QCOMPARE(second.proposedName, QStringLiteral("bea.chr"));

    // The next run, without a current file: the last folder, remembered.
    m_window.reset();
    openWindow();
    FileDialogSeen third;
    ExpectFileDialog(m_modals, QString(), &third);
    // Load, with no current file, starts in the remembered folder.
    Choose(action(QStringLiteral("Load")));
    QCOMPARE(third.directory, QFileInfo(saved).absolutePath());
}

// ------------------------------------------------------------ open recent

void DesktopFilesTest::openRecent_acrossTwoRuns()
{
    // Fresh settings: no entries, and Clear is disabled.
    QCOMPARE(recentEntries(), QStringList());
    QVERIFY(!action(QStringLiteral("ClearRecentFiles"))->isEnabled());
    const QString hero = writeFile(QStringLiteral("hero.chr"), kHero);
    QVERIFY(m_window->Commands().loadFile(hero));
    const QString copy = m_directory.filePath(QStringLiteral("copy.chr"));
    FileDialogSeen dialog;
    ExpectFileDialog(m_modals, copy, &dialog);
    Choose(action(QStringLiteral("Save")));
    // Loading hero again moves it to the front with no duplicate, leaving hero then copy.
    QVERIFY(m_window->Commands().loadFile(hero)); // again: once in the list, newest first

    m_window.reset();
    openWindow();
    // Entries show the folder with native separators, as "name (folder)".
    const QString where = QDir::toNativeSeparators(m_directory.path());
    QCOMPARE(recentEntries(), QStringList({"hero.chr (" + where + ")", "copy.chr (" + where + ")"}));
    // RecentFile(1) is the second entry, copy.chr, whose content carries the name Hero.
    Choose(child<QAction>(QStringLiteral("RecentFile(1)")));
    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QStringLiteral("Hero"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("copy.chr — Vantorel Character Generation"));
    // Opening an entry moves it to the front.
    QCOMPARE(recentEntries().constFirst(), "copy.chr (" + where + ")");

    // A file gone since: a short warning, and off the list.
    QVERIFY(QFile::remove(hero));
    BoxSeen gone;
    ExpectMessageBox(m_modals, &gone);
    Choose(child<QAction>(QStringLiteral("RecentFile(1)")));
    // The warning names the full path of the missing file.
    QVERIFY2(gone.text.contains(hero), qPrintable(gone.text));
    QCOMPARE(recentEntries(), QStringList({"copy.chr (" + where + ")"}));
    // The failed open leaves the loaded copy.chr in place.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("copy.chr — Vantorel Character Generation"));

    action(QStringLiteral("ClearRecentFiles"))->trigger();
    QCOMPARE(recentEntries(), QStringList());
}

// ------------------------------------------------------------ dropping

void DesktopFilesTest::drop_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("warningHolds"); // empty: loaded without a word

    // Written in a subfolder so that the "a folder" row can drop a folder holding a character
    // file.
    const QString hero = writeFile(QStringLiteral("drop/hero.chr"), kHero);
    QTest::newRow("one character file") << QStringList{hero} << "";
    QTest::newRow("a folder") << QStringList{QFileInfo(hero).absolutePath()} << "is a folder";
    // The same file twice is still two files and is refused.
    QTest::newRow("two files") << QStringList{hero, hero} << "one character file at a time";
}

void DesktopFilesTest::drop()
{
    QFETCH(QStringList, files);
    QFETCH(QString, warningHolds);

    // Raising attribute 1 modifies the document, so a successful drop asks about unsaved work
    // first, answered with Discard.
    click(QStringLiteral("AttUp(1)"));
    BoxSeen warning;
    BoxSeen unsaved;
    if (!warningHolds.isEmpty()) {
        ExpectMessageBox(m_modals, &warning);
    } else {
        ExpectMessageBox(m_modals, &unsaved, QMessageBox::Discard);
    }
    dropFiles(files);
    if (warningHolds.isEmpty()) {
        QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QStringLiteral("Hero"));
        // The load is one undo step named after the file.
        QCOMPARE(Shown(action(QStringLiteral("Undo"))->text()), QStringLiteral("Undo Load hero.chr"));
        // Undoing the load restores the state before the drop; in the refused rows nothing
        // changed, so both paths must end with an empty name and attribute 1 at 1.
        action(QStringLiteral("Undo"))->trigger();
    } else {
        QVERIFY2(warning.text.contains(warningHolds), qPrintable(warning.text));
    }
    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QString());
    QCOMPARE(box(QStringLiteral("Att(1)"))->text(), QStringLiteral("1"));
}

// ------------------------------------------------------------ wrong files

void DesktopFilesTest::notACharacterFile_isRefusedByEveryRoute_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QByteArray>("content");

    // Plain text with a markup tag, but no character fields.
    const QByteArray notes = "Shopping: bread, milk\r\n<b>eggs</b>\r\n";
    // Each route gets its own row with the same text content.
    for (const char* route : {"Load", "drop", "Open Recent", "command line"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, text").arg(QLatin1String(route)))) << route << notes;
    }
    // The length 16 is given because the bytes hold NULs; built from the pointer alone, the array
    // would stop at the first NUL.
    QTest::newRow("Load, binary") << "Load" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
}

void DesktopFilesTest::notACharacterFile_isRefusedByEveryRoute()
{
    QFETCH(QString, route);
    QFETCH(QByteArray, content);

    // The .chr suffix is correct, so any refusal must come from the content.
    const QString notes = writeFile(QStringLiteral("notes.chr"), content);
    click(QStringLiteral("AttUp(1)"));
    // Recorded so that the end can show the refusal added no undo step.
    const QString undoBefore = action(QStringLiteral("Undo"))->text();
    BoxSeen warning;
    FileDialogSeen dialog;
    // Only the Load route opens a file dialog, and it comes before the warning.
    if (route == QLatin1String("Load")) {
        ExpectFileDialog(m_modals, notes, &dialog);
    }
    ExpectMessageBox(m_modals, &warning);
    if (route == QLatin1String("Load")) {
        Choose(action(QStringLiteral("Load")));
    } else if (route == QLatin1String("drop")) {
        dropFiles({notes});
    } else if (route == QLatin1String("Open Recent")) {
        m_window->Commands().openRecent(notes);
    } else {
        // The command-line route is modelled by loadFile, which must return false.
        QVERIFY(!m_window->Commands().loadFile(notes));
    }
    QVERIFY(warning.seen);
    QVERIFY2(warning.text.contains(notes) && warning.text.contains(QLatin1String("not a character file")),
             qPrintable(warning.text));
    QCOMPARE(box(QStringLiteral("Att(1)"))->text(), QStringLiteral("1"));
    // The attribute points are as they were after the one raise.
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("17"));
    QCOMPARE(action(QStringLiteral("Undo"))->text(), undoBefore);
    // The title keeps the untitled form with Qt's [*] placeholder: no file was taken on.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Vantorel Character Generation[*]"));
}

// What `zaduzir FOLDER` and Load of a folder's name come to.
void DesktopFilesTest::folderGivenAsFile_isRefused()
{
    // The raise makes the document modified, so the refusal must leave that change alone.
    click(QStringLiteral("AttUp(1)"));
    BoxSeen warning;
    ExpectMessageBox(m_modals, &warning);
    // The temporary directory's own path is passed as if it were a character file.
    QVERIFY(!m_window->Commands().loadFile(m_directory.path()));
    QVERIFY2(warning.text.contains(m_directory.path()), qPrintable(warning.text));
    QCOMPARE(box(QStringLiteral("Att(1)"))->text(), QStringLiteral("1"));
}

// ------------------------------------------------------------ settings

void DesktopFilesTest::damagedSettings_costOnlyWhatTheyRemember_data()
{
    // Two ways to damage the settings: unreadable contents, or a folder where the file should be.
    QTest::addColumn<QString>("damage");
    QTest::newRow("corrupt") << "corrupt";
    QTest::newRow("unwritable: a folder in its place") << "folder";
}

void DesktopFilesTest::damagedSettings_costOnlyWhatTheyRemember()
{
    QFETCH(QString, damage);

    // The window is destroyed before the file is damaged, and the new window then starts on the
    // damaged settings.
    m_window.reset();
    const QString settings = ScratchSettings::fileName();
    // The settings folder may not exist yet in a fresh run.
    QDir().mkpath(QFileInfo(settings).absolutePath());
    if (damage == QLatin1String("corrupt")) {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Half an INI file, a value that is no value and NUL bytes.
        static const char kDamaged[] =
            "[files]\nrecent=@Invalid(\x01\x02\xff\nlastFolder=\"unclosed\n\0\0[[[";
        // sizeof − 1 writes every byte, the embedded NULs included, but not the terminating one.
        file.write(kDamaged, sizeof(kDamaged) - 1);
    } else {
        // A folder at the settings file's path makes writing the file fail.
        QVERIFY(QDir().mkpath(settings));
    }
    openWindow();
    // Damaged settings read as no recent files rather than stopping the window.
    QCOMPARE(recentEntries(), QStringList());
    const QString hero = writeFile(QStringLiteral("hero.chr"), kHero);
    // Loading a character still works, whatever happens to the settings.
    QVERIFY(m_window->Commands().loadFile(hero));
    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QStringLiteral("Hero"));
    if (damage == QLatin1String("folder")) {
        // With a folder in the way, the load is not remembered in the list.
        QCOMPARE(recentEntries(), QStringList());
        // The folder has to go here: cleanup's QFile::remove deletes only files, and the next test
        // needs the path free.
        QVERIFY(QDir(settings).removeRecursively());
    }
}

// QTEST_MAIN builds the application and runs every private slot, data rows included.
QTEST_MAIN(DesktopFilesTest)
#include "desktopfiles_test.moc"
