// Several characters in one program: windows that leave each other alone,
// the Window menu, Quit over several windows, random characters and the
// party sheet of the open windows.

#include "modalscript.h"
#include "scratchsettings.h"
#include "ui/characterdocument.h"
#include "ui/characterwindows.h"
#include "ui/documentcommands.h"
#include "ui/mainwindow.h"
#include "ui/partyexportcommand.h"
#include "windowdriver.h"
#include "windowlookup.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <memory>

using vantorel::CharacterDocument;
using vantorel::CharacterWindows;
using vantorel::MainWindow;

namespace {

// Four CRLF-ended, tab-separated catalogue lines given to UseCatalogue in initTestCase; each line
// begins with a skill name, and the Stealth line has three fields where the others have two.
const char* const kCatalogue = "Melee\tAgility\r\n"
                               "Stealth\tAgility\tMelee\r\n"
                               "Charm\tAppearance\r\n"
                               "Lore\tKnowledge\r\n";

// Written as archetypes.txt; Warrior and Sage are the archetypes the random-character tests pick
// by their text in the dialog's list.
const char* const kArchetypes = "Warrior: AGI 5, BLD 3, Agility 4\n"
                                "Sage: KNO 5, Knowledge 5\n";

// Answers the Random Character dialog with `archetype` and `seed`, or
// cancels it when `seed` is empty; `okOffered` says whether OK could be
// pressed with that seed.
void ExpectRandomDialog(ModalScript& modals, const QString& archetype, const QString& seed,
                        bool* okOffered = nullptr)
{
    // The lambda captures by value, so `okOffered` must point at a bool that outlives the modal,
    // as the callers' locals do.
    modals.expect([archetype, seed, okOffered](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        // Any other modal is closed unanswered and left alone, so a window other than the Random
        // Character dialog cannot block the test here.
        if (!dialog || dialog->objectName() != QLatin1String("RandomCharacterDialog")) {
            modal->close();
            return;
        }
        auto* list = FindNamed<QComboBox>(dialog, QStringLiteral("Archetype"));
        // findText returns -1 for an archetype that is not listed, and setCurrentIndex(-1) then
        // leaves no archetype selected.
        list->setCurrentIndex(list->findText(archetype));
        FindNamed<QLineEdit>(dialog, QStringLiteral("Seed"))->setText(seed);
        // The seed is set before OK is read, so its enabled state already reflects whether the
        // dialog accepts that seed.
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        if (okOffered) {
            *okOffered = ok->isEnabled();
        }
        // With OK disabled the dialog is rejected, which is the cancel path; the seed test relies
        // on this to expect an unmodified document.
        if (ok->isEnabled()) {
            ok->click();
        } else {
            dialog->reject();
        }
    });
}

// Looks the action up among the window's children by its object name, read as Latin-1.
QAction* Action(MainWindow* window, const char* name)
{
    return FindNamed<QAction>(window, QLatin1String(name));
}

} // namespace

// Each test gets a new CharacterWindows with one exposed window from init, while the files written
// in initTestCase are shared by the whole run.
class CharacterWindowsTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newWindow_isAFreshCharacterOfItsOwn();
    void windowMenu_listsTheCharactersAndBringsOneForward();
    void quit_asksForEachModifiedWindow_data();
    void quit_asksForEachModifiedWindow();
    void openingAFileTwice_bringsItsWindowForward();
    void randomCharacter_sameSeedSameFile_oneStepOfUndo();
    void randomCharacter_asksBeforeReplacingUnsavedWork_data();
    void randomCharacter_asksBeforeReplacingUnsavedWork();
    void randomCharacter_offersOkOnlyForASeed_data();
    void randomCharacter_offersOkOnlyForASeed();
    void partySheet_ofTheOpenWindows_listsEveryMember();

  private:
    // Holds the catalogue, archetypes.txt, names.txt and the character and export files that the
    // tests write.
    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    // Recreated in init and destroyed in cleanup, so no window carries over from one test to the
    // next.
    std::unique_ptr<CharacterWindows> m_windows;
    // Started in init only after the first window is exposed, and stopped in cleanup before the
    // windows go away.
    ModalScript m_modals;
};

void CharacterWindowsTest::initTestCase()
{
    // A failed QVERIFY in initTestCase skips every test, since nothing works without the
    // catalogue.
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
    WriteFile(m_directory, QStringLiteral("archetypes.txt"), kArchetypes);
    // Two names; the random test accepts whichever of them ends up in the saved file.
    WriteFile(m_directory, QStringLiteral("names.txt"), "Aria Vell\nBrom\n");
    m_settings = std::make_unique<ScratchSettings>();
}

void CharacterWindowsTest::init()
{
    m_windows = std::make_unique<CharacterWindows>();
    // open() without a path returns the new window; it is waited on until exposed so that
    // activation checks in the tests behave.
    QVERIFY(QTest::qWaitForWindowExposed(m_windows->open()));
    m_modals.start();
}

void CharacterWindowsTest::cleanup()
{
    m_modals.stop();
    for (MainWindow* window : m_windows->windows()) {
        // Nothing asked any more: the test is over.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // The windows are destroyed only after the script is stopped and delete-on-close is cleared on
    // each of them.
    m_windows.reset();
    // A modal that no expectation handled shows up here, and done() reports an expected modal that
    // never opened.
    QCOMPARE(m_modals.unexpected(), QStringList());
    QVERIFY2(m_modals.done(), "an expected modal window never opened");
}

void CharacterWindowsTest::newWindow_isAFreshCharacterOfItsOwn()
{
    MainWindow* first = m_windows->windows().constFirst();
    // Modifies the first window before the second exists, so the second's unmodified state proves
    // it did not share the first's document.
    first->Document().RaiseAttribute(0);
    Action(first, "NewWindow")->trigger();
    QCOMPARE(m_windows->windows().size(), 2);
    MainWindow* second = m_windows->windows().constLast();
    QVERIFY(QTest::qWaitForWindowExposed(second));

    // Fresh, on the same catalogue, read once.
    QVERIFY(!second->Document().IsModified());
    QCOMPARE(second->Document().UndoLabel(), QString());
    // Compared by address: both windows use one catalogue object rather than a second reading of
    // the file.
    QCOMPARE(&second->Document().Rules().Catalogue(), &first->Document().Rules().Catalogue());
    QVERIFY(second->pos() != first->pos());

    // An action and its undo in one window leave the other as it was.
    second->Document().RaiseAttribute(1);
    // Raising attribute 1 in the second window leaves the first's attribute 1 at 0.
    QCOMPARE(first->Document().Rules().Record().AttributeValue[1], 0);
    // The first window's Undo takes back its own RaiseAttribute(0) only, so the first becomes
    // unmodified while the second stays modified.
    Action(first, "Undo")->trigger();
    QVERIFY(!first->Document().IsModified());
    QVERIFY(second->Document().IsModified());
    // Accepts either form of the modified mark: a '*' in the title or Qt's window-modified flag.
    QVERIFY(second->windowTitle().contains(QLatin1Char('*')) || second->isWindowModified());
    QVERIFY(!first->isWindowModified());

    // Closing the unmodified one asks nothing and leaves the other open.
    QVERIFY(first->close());
    // QTRY_COMPARE keeps processing events until the closed window leaves the list or the timeout
    // passes.
    QTRY_COMPARE(m_windows->windows().size(), 1);
    QCOMPARE(m_windows->windows().constFirst(), second);
}

void CharacterWindowsTest::windowMenu_listsTheCharactersAndBringsOneForward()
{
    MainWindow* first = m_windows->windows().constFirst();
    first->Document().SetName(QStringLiteral("Aria"));
    MainWindow* second = m_windows->open();
    second->Document().SetName(QStringLiteral("Brom"));

    auto* menu = FindNamed<QMenu>(first, QStringLiteral("Window"));
    // Emitting aboutToShow by hand rebuilds the items as opening the menu would.
    emit menu->aboutToShow();
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->objectName(), QStringLiteral("WindowItem(0)"));
    // Both characters have names but no file yet, and SetName left them modified, hence the
    // trailing '*'.
    QCOMPARE(Shown(items[0]->text()), QStringLiteral("Aria — not saved*"));
    QCOMPARE(Shown(items[1]->text()), QStringLiteral("Brom — not saved*"));
    // The item of the window that owns this menu is the checked one.
    QVERIFY(items[0]->isChecked());
    QVERIFY(!items[1]->isChecked());
    // The menu is in front of Help, and lists the windows again as it opens.
    const QList<QAction*> menus = first->menuBar()->actions();
    // The second-to-last menu-bar action is the Window menu, so only one menu (Help, per the
    // comment) follows it.
    QCOMPARE(menus.at(menus.size() - 2), menu->menuAction());

    items[0]->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), first);
    // The menu is rebuilt again before the second item is used, since the earlier list of actions
    // may be out of date.
    emit menu->aboutToShow();
    menu->actions().at(1)->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), second);
}

void CharacterWindowsTest::quit_asksForEachModifiedWindow_data()
{
    // Answers to the unsaved-changes questions in the order they appear.
    QTest::addColumn<QList<int>>("answers"); // QMessageBox::StandardButton, window by window
    QTest::addColumn<int>("left");           // windows open afterwards
    // Three windows, the first and third modified: two Discards close all three.
    QTest::newRow("discard both") << QList<int>{QMessageBox::Discard, QMessageBox::Discard} << 0;
    // Cancelling the first question stops the quit before any window closes, so all three remain,
    // the unmodified one included.
    QTest::newRow("cancel on the first") << QList<int>{QMessageBox::Cancel} << 3;
    // Discard closes the first, the unmodified second closes without a question, and Cancel on the
    // third leaves one window.
    QTest::newRow("cancel on the second") << QList<int>{QMessageBox::Discard, QMessageBox::Cancel} << 1;
}

void CharacterWindowsTest::quit_asksForEachModifiedWindow()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, left);
    // Modified, unmodified, modified: only the modified ones ask, and the
    // unmodified one closes on the way.
    m_windows->windows().constFirst()->Document().RaiseAttribute(0);
    m_windows->open();
    m_windows->open()->Document().RaiseAttribute(2);
    // Sized up front so the addresses handed to ExpectMessageBox stay valid; the vector never
    // grows afterwards.
    std::vector<BoxSeen> seen(static_cast<std::size_t>(answers.size()));
    for (qsizetype k = 0; k < answers.size(); ++k) {
        ExpectMessageBox(m_modals, &seen[static_cast<std::size_t>(k)],
                         static_cast<QMessageBox::StandardButton>(answers[k]));
    }
    // Quit comes from the first window's menu, yet it covers every open window.
    Choose(Action(m_windows->windows().constFirst(), "Quit"));
    QTRY_COMPARE(m_windows->windows().size(), left);
    // Each answered box must be the unsaved-changes question; a box that never opened fails done()
    // in cleanup.
    for (const BoxSeen& box : seen) {
        QCOMPARE(box.objectName, QStringLiteral("UnsavedChanges"));
    }
}

void CharacterWindowsTest::openingAFileTwice_bringsItsWindowForward()
{
    // A character file with only a name; its path is what a second open must recognise.
    const QString file = WriteFile(m_directory, QStringLiteral("hero.chr"), "<NAME>Hero</NAME>\r\n");
    MainWindow* holding = m_windows->open(file);
    QTRY_COMPARE(holding->Document().FilePath(), file);
    m_windows->open();
    // By another name for the same file, too.
    QCOMPARE(m_windows->open(m_directory.path() + QStringLiteral("/./hero.chr")), holding);
    QCOMPARE(m_windows->windows().size(), 3);
    // The matched window is brought forward and becomes the active one.
    QTRY_COMPARE(QApplication::activeWindow(), holding);
}

void CharacterWindowsTest::randomCharacter_sameSeedSameFile_oneStepOfUndo()
{
    // Two runs in two fresh windows with the same archetype and seed, saved to the same path; the
    // bytes of both saves must match.
    QByteArray saved[2];
    for (QByteArray& bytes : saved) {
        MainWindow* window = m_windows->open();
        ExpectRandomDialog(m_modals, QStringLiteral("Warrior"), QStringLiteral("4242"));
        Choose(Action(window, "RandomCharacter"));
        QTRY_VERIFY(m_modals.done());
        // The whole generation is recorded as a single undo step with this label.
        QCOMPARE(window->Document().UndoLabel(), QStringLiteral("Random Character"));
        QCOMPARE(Shown(Action(window, "Undo")->text()), QStringLiteral("Undo Random Character"));
        // Both runs write the same file, so the second save overwrites the first before it is read
        // back.
        const QString path = m_directory.filePath(QStringLiteral("random.chr"));
        QVERIFY(window->Document().SaveFile(path).ok);
        bytes = ReadAll(path);
        // All of it one step: one undo brings back the fresh character.
        window->Document().Undo();
        QCOMPARE(window->Document().UndoLabel(), QString());
        // Compared with init's window, which was never touched: one Undo restores the attribute
        // values of a fresh character.
        QCOMPARE(window->Document().Rules().Record().AttributeValue,
                 m_windows->windows().constFirst()->Document().Rules().Record().AttributeValue);
    }
    QCOMPARE(saved[0], saved[1]);
    // The generated name is one of the two in names.txt.
    QVERIFY(saved[0].contains("<NAME>Aria Vell</NAME>") || saved[0].contains("<NAME>Brom</NAME>"));
}

void CharacterWindowsTest::randomCharacter_asksBeforeReplacingUnsavedWork_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    // Discard lets the random character replace the named one; Cancel keeps "Kept".
    QTest::newRow("discard") << int(QMessageBox::Discard) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void CharacterWindowsTest::randomCharacter_asksBeforeReplacingUnsavedWork()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    MainWindow* window = m_windows->windows().constFirst();
    // Naming the character modifies it, which is what makes Random Character ask first.
    window->Document().SetName(QStringLiteral("Kept"));
    // Queued in the order the modals open: the seed dialog first, then the question about unsaved
    // work.
    ExpectRandomDialog(m_modals, QStringLiteral("Sage"), QStringLiteral("7"));
    BoxSeen box;
    ExpectMessageBox(m_modals, &box, static_cast<QMessageBox::StandardButton>(answer));
    Choose(Action(window, "RandomCharacter"));
    QTRY_VERIFY(m_modals.done());
    // The question's text is specific to replacing, not the one used when closing.
    QCOMPARE(box.text, QStringLiteral("Save changes to the character before replacing it?"));
    QCOMPARE(window->Document().Rules().Record().Name.str() != "Kept", replaced);
}

void CharacterWindowsTest::randomCharacter_offersOkOnlyForASeed_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<bool>("offered");
    // A plain decimal seed enables OK.
    QTest::newRow("digits") << QStringLiteral("123") << true;
    // Surrounding blanks are accepted.
    QTest::newRow("blanks around") << QStringLiteral(" 9 ") << true;
    // 18446744073709551615 is 2^64 − 1, the largest unsigned 64-bit value, and is still accepted.
    QTest::newRow("the largest") << QStringLiteral("18446744073709551615") << true;
    // One more than 2^64 − 1 does not fit in 64 bits and is refused.
    QTest::newRow("past the largest") << QStringLiteral("18446744073709551616") << false;
    QTest::newRow("empty") << QString() << false;
}

void CharacterWindowsTest::randomCharacter_offersOkOnlyForASeed()
{
    QFETCH(QString, seed);
    QFETCH(bool, offered);
    MainWindow* window = m_windows->windows().constFirst();
    // Starts as the opposite of the expected value, so the comparison fails if the dialog handler
    // never runs.
    bool okOffered = !offered;
    ExpectRandomDialog(m_modals, QStringLiteral("Balanced"), seed, &okOffered);
    Choose(Action(window, "RandomCharacter"));
    QTRY_VERIFY(m_modals.done());
    QCOMPARE(okOffered, offered);
    // The document changes only when OK could be pressed; a rejected dialog leaves it unmodified.
    QCOMPARE(window->Document().IsModified(), offered);
}

void CharacterWindowsTest::partySheet_ofTheOpenWindows_listsEveryMember()
{
    m_windows->windows().constFirst()->Document().SetName(QStringLiteral("Aria"));
    MainWindow* second = m_windows->open();
    second->Document().SetName(QStringLiteral("Brom"));

    // Through the menu: the open windows, then the file's name.
    const QString pdf = m_directory.filePath(QStringLiteral("party.pdf"));
    // The source question is answered by choosing the open windows as the party; any other modal
    // is closed unanswered.
    m_modals.expect([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || box->objectName() != QLatin1String("PartySource")) {
            modal->close();
            return;
        }
        FindNamed<QPushButton>(box, QStringLiteral("PartyOfWindows"))->click();
    });
    FileDialogSeen dialog;
    ExpectFileDialog(m_modals, pdf, &dialog);
    // Triggered from the second window, yet the sheet must list both characters.
    Choose(Action(second, "ExportParty"));
    QTRY_VERIFY(m_modals.done());
    QTRY_VERIFY(QFileInfo::exists(pdf));
    // The save dialog proposes "pdf" as its suffix.
    QCOMPARE(dialog.defaultSuffix, QStringLiteral("pdf"));

    QProcess text;
    // The "-" argument sends the extracted text to standard output, where it is read below.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // waitForFinished returns false if the tool cannot start or does not finish within 30 000 ms.
    QVERIFY(text.waitForFinished(30000));
    const QByteArray read = text.readAllStandardOutput();
    // On failure the extracted text is printed as the message.
    QVERIFY2(read.contains("Aria") && read.contains("Brom"), read.constData());

    // The text form, by the name.
    const QString markdown = m_directory.filePath(QStringLiteral("party.md"));
    // Called directly with a .md path, bypassing the menu and its dialogs; the members are checked
    // in the written text.
    second->findChild<vantorel::PartyExportCommand*>()->exportOpenWindows(markdown);
    const QByteArray written = ReadAll(markdown);
    QVERIFY(written.contains("Aria") && written.contains("Brom"));
}

// QTEST_MAIN creates the application and runs the private slots; the .moc include is required
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(CharacterWindowsTest)
#include "characterwindows_test.moc"
