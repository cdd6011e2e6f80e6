// Nothing the player made is lost through the window: the question before a
// file replaces unsaved work, whichever way the file comes; a Reset that
// leaves the old file behind; a save whose folder the disk did not confirm.

#include "failingfoldersync.h"
#include "modalscript.h"
#include "scratchsettings.h"
#include "ui/desktopsettings.h"
#include "ui/mainwindow.h"
#include "windowdriver.h"
#include "windowlookup.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// One skill is enough; these tests are about files and questions, not skills.
const char* const kCatalogue = "Melee\tAgility\r\n";
// The incoming character: named Hero, setting 2, Agility 2.
const QByteArray kHero = "<NAME>Hero</NAME>\r\n<SETTING>2</SETTING>\r\n<ATT_AGILITY>2</ATT_AGILITY>\r\n";
const QString kAppTitle = QStringLiteral("Vantorel Character Generation");

} // namespace

// Each test builds its own window and modal script in init(), and cleanup() fails the test if a
// modal opened that was not expected or an expected one never did.
class UnsavedWorkTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void replacingUnsavedWork_asksFirst_data();
    void replacingUnsavedWork_asksFirst();
    void replacingSavedWork_asksNothing();
    void reset_leavesTheFileBehind();
    void resetOfUnsavedWork_stillAsksBeforeClosing();
    void saveWhoseFolderIsUnconfirmed_countsAsSaved();

  private:
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    QAction* action(const QString& name) const { return child<QAction>(name); }
    QLineEdit* box(const QString& name) const { return child<QLineEdit>(name); }
    void click(const QString& name) const { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    // Brings `file` to the window by `route`: "Load", "Open Recent", "drop" or
    // "handed over" (a file given to the running window). For Load, the file
    // dialog must be expected first.
    void bring(const QString& route, const QString& file);

    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<vantorel::MainWindow> m_window;
    ModalScript m_modals;
    // The path of the hero file written in initTestCase() and reused by every test.
    QString m_hero;
};

void UnsavedWorkTest::initTestCase()
{
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
    m_settings = std::make_unique<ScratchSettings>();
    // Written in a "party" subfolder so its folder differs from the scratch directory; the Reset
    // test checks that the save dialog proposes that folder.
    m_hero = WriteFile(m_directory, QStringLiteral("party/hero.chr"), kHero);
}

void UnsavedWorkTest::init()
{
    m_settings->clear();
    // A save from an earlier row must not leave work.chr behind, or the content check below could
    // read an old file.
    QFile::remove(m_directory.filePath(QStringLiteral("work.chr")));
    m_window = std::make_unique<vantorel::MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The modal script starts only once the window is exposed.
    m_modals.start();
}

void UnsavedWorkTest::cleanup()
{
    // The script stops before the window goes; deleting a widget sends it no close event, so no
    // unsaved-work question opens at teardown.
    m_modals.stop();
    m_window.reset();
    QCOMPARE(m_modals.unexpected(), QStringList());
    QVERIFY2(m_modals.done(), "an expected modal window never opened");
}

void UnsavedWorkTest::bring(const QString& route, const QString& file)
{
    if (route == QLatin1String("Load")) {
        // Load opens a file dialog; the caller has already scripted its answer.
        Choose(action(QStringLiteral("Load")));
    } else if (route == QLatin1String("Open Recent")) {
        m_window->Commands().openRecent(file);
    } else if (route == QLatin1String("drop")) {
        // A drop carries the file as a local URL in the mime data, as a file manager would send
        // it.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint centre = m_window->rect().center();
        // The enter event is sent before the drop, in the order a real drag delivers them.
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &drop);
    } else {
        // "handed over" and any other route name go straight to loadFile().
        m_window->Commands().loadFile(file);
    }
}

void UnsavedWorkTest::replacingUnsavedWork_asksFirst_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs"); // the save dialog's answer after Save; empty cancels it
    QTest::addColumn<bool>("replaced");

    // Each of the four routes is tried with each of the four answers, sixteen rows in all.
    for (const char* route : {"Load", "Open Recent", "drop", "handed over"}) {
        const QString name = QLatin1String(route);
        QTest::newRow(qPrintable(name + QStringLiteral(", Save")))
            << name << int(QMessageBox::Save) << "work.chr" << true;
        // Save whose dialog is cancelled saves nothing, so the work must stay and the file must
        // not replace it.
        QTest::newRow(qPrintable(name + QStringLiteral(", Save, but the dialog is cancelled")))
            << name << int(QMessageBox::Save) << "" << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", Discard")))
            << name << int(QMessageBox::Discard) << "" << true;
        QTest::newRow(qPrintable(name + QStringLiteral(", Cancel")))
            << name << int(QMessageBox::Cancel) << "" << false;
    }
}

void UnsavedWorkTest::replacingUnsavedWork_asksFirst()
{
    QFETCH(QString, route);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, replaced);

    // Two "+" presses leave Agility and Att(3) at 1 each: unsaved work.
    click(QStringLiteral("AttUp(0)"));
    click(QStringLiteral("AttUp(3)"));
    QCOMPARE(m_window->windowTitle(), kAppTitle + QStringLiteral("[*]"));
    BoxSeen question;
    FileDialogSeen saveDialog;
    // An empty path makes the scripted save dialog cancel.
    const QString work = saveAs.isEmpty() ? QString() : m_directory.filePath(saveAs);
    // Load asks once a file is chosen: a dialog cancelled asks nothing.
    FileDialogSeen loadDialog;
    // The expectations are met in the order the modals open: the load dialog, then the question,
    // then the save dialog if Save was the answer.
    if (route == QLatin1String("Load")) {
        ExpectFileDialog(m_modals, m_hero, &loadDialog);
    }
    ExpectMessageBox(m_modals, &question, QMessageBox::StandardButton(answer));
    if (answer == QMessageBox::Save) {
        ExpectFileDialog(m_modals, work, &saveDialog);
    }
    bring(route, m_hero);

    QVERIFY(question.seen);
    QCOMPARE(question.objectName, QStringLiteral("UnsavedChanges"));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The question names the file about to replace the work.
    QVERIFY2(question.text.contains(QLatin1String("hero.chr")), qPrintable(question.text));
    if (!work.isEmpty()) {
        // The saved file holds the unsaved work, Agility 1 and an empty name, written before the
        // file replaced it.
        QVERIFY(ReadAll(work).startsWith(
            "<NAME></NAME>\r\n<SETTING>2</SETTING>\r\n<ATT_AGILITY>1</ATT_AGILITY>\r\n"));
    }
    if (replaced) {
        QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QStringLiteral("Hero"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("hero.chr — ") + kAppTitle);
        QVERIFY(!m_window->isWindowModified());
    } else {
        // When nothing was replaced, the work is still on screen, values and modified marker
        // alike.
        QCOMPARE(box(QStringLiteral("Att(0)"))->text(), QStringLiteral("1"));
        QCOMPARE(box(QStringLiteral("Att(3)"))->text(), QStringLiteral("1"));
        QCOMPARE(m_window->windowTitle(), kAppTitle + QStringLiteral("[*]"));
        QVERIFY(m_window->isWindowModified());
    }
}

void UnsavedWorkTest::replacingSavedWork_asksNothing()
{
    // Nothing unsaved, and a dialog cancelled: no question either way.
    FileDialogSeen cancelled;
    // An empty path makes the load dialog cancel; no question may open, since no modal but this
    // one is expected.
    ExpectFileDialog(m_modals, QString(), &cancelled);
    click(QStringLiteral("AttUp(0)"));
    Choose(action(QStringLiteral("Load")));
    QVERIFY(cancelled.seen);
    QCOMPARE(box(QStringLiteral("Att(0)"))->text(), QStringLiteral("1"));

    // Undo brings back the fresh state, so the load that follows has nothing unsaved to ask about.
    action(QStringLiteral("Undo"))->trigger();
    QVERIFY(m_window->Commands().loadFile(m_hero));
    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QStringLiteral("Hero"));
}

void UnsavedWorkTest::reset_leavesTheFileBehind()
{
    QVERIFY(m_window->Commands().loadFile(m_hero));
    // Reset gives a fresh character that belongs to no file.
    action(QStringLiteral("Reset"))->trigger();
    QCOMPARE(m_window->windowTitle(), kAppTitle);
    QVERIFY(m_window->Document().FilePath().isEmpty());

    // Save proposes the new character's name, in the folder the old one came from.
    QTest::keyClicks(box(QStringLiteral("CharacterName")), QStringLiteral("Bea"));
    FileDialogSeen dialog;
    ExpectFileDialog(m_modals, QString(), &dialog);
    Choose(action(QStringLiteral("Save")));
    // Save proposes a name from the typed character name, in the folder the old file came from.
    QCOMPARE(dialog.proposedName, QStringLiteral("Bea.chr"));
    QCOMPARE(dialog.directory, QFileInfo(m_hero).absolutePath());

    // Undone, the file comes back with the character; redone, it goes again.
    action(QStringLiteral("Undo"))->trigger();
    action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QStringLiteral("Hero"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("hero.chr — ") + kAppTitle);
    action(QStringLiteral("Redo"))->trigger();
    QCOMPARE(m_window->windowTitle(), kAppTitle);
    // The file on disk is untouched by Reset, Undo and Redo.
    QCOMPARE(ReadAll(m_hero), kHero);
}

void UnsavedWorkTest::resetOfUnsavedWork_stillAsksBeforeClosing()
{
    click(QStringLiteral("AttUp(0)"));
    click(QStringLiteral("AttUp(0)"));
    // Reset is undoable, so the work still exists in the history and the window stays modified.
    action(QStringLiteral("Reset"))->trigger();
    QCOMPARE(box(QStringLiteral("Att(0)"))->text(), QStringLiteral("0"));
    QCOMPARE(m_window->windowTitle(), kAppTitle + QStringLiteral("[*]"));
    BoxSeen question;
    ExpectMessageBox(m_modals, &question, QMessageBox::Cancel);
    // close() returns false because the script answers Cancel to the question.
    QVERIFY(!m_window->close());
    QCOMPARE(question.objectName, QStringLiteral("UnsavedChanges"));
    // One Ctrl+Z brings the work back.
    action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(box(QStringLiteral("Att(0)"))->text(), QStringLiteral("2"));
}

// The file is in place, only the folder's entry for it is not confirmed: the
// character is saved, and the player is told what the disk said.
void UnsavedWorkTest::saveWhoseFolderIsUnconfirmed_countsAsSaved()
{
    const QString path = m_directory.filePath(QStringLiteral("unconfirmed.chr"));
    // The file is removed first so its content can only come from this save.
    QFile::remove(path);
    click(QStringLiteral("AttUp(0)"));
    FileDialogSeen dialog;
    BoxSeen warning;
    ExpectFileDialog(m_modals, path, &dialog);
    ExpectMessageBox(m_modals, &warning);
    // Folder confirmation fails only for this save and is restored right after, so later tests
    // save normally.
    SetFolderSyncFails(true);
    Choose(action(QStringLiteral("Save")));
    SetFolderSyncFails(false);

    QVERIFY(warning.seen);
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QVERIFY2(warning.text.contains(path) &&
                 warning.text.contains(QLatin1String("did not confirm the folder")),
             qPrintable(warning.text));
    QVERIFY(
        ReadAll(path).startsWith("<NAME></NAME>\r\n<SETTING>2</SETTING>\r\n<ATT_AGILITY>1</ATT_AGILITY>"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("unconfirmed.chr — ") + kAppTitle);
    QVERIFY(!m_window->isWindowModified());
    // The save, though unconfirmed, is added to the front of the recent files.
    QCOMPARE(vantorel::DesktopSettings::RecentFiles().value(0), path);
}

QTEST_MAIN(UnsavedWorkTest)
#include "unsavedwork_test.moc"
