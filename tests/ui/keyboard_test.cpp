// The window from the keyboard alone: a control reached by Tab explains
// itself as it does under the mouse, Ctrl+Tab leaves every control for the
// next tab, every menu, menu item and question button has an access letter,
// and a menu item that opens a window lets whoever chose it go on at once.

#include "modalscript.h"
#include "scratchsettings.h"
#include "ui/accessletters.h"
#include "ui/mainwindow.h"
#include "ui/specialform.h"
#include "windowdriver.h"
#include "windowlookup.h"
#include "windowsession.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Four skills, one per CRLF-ended row of tab-separated fields: the skill, its attribute and, for
// Stealth alone, a prerequisite (Melee).
const char* const kCatalogue = "Melee\tAgility\r\n"
                               "Climbing\tAgility\r\n"
                               "Stealth\tAgility\tMelee\r\n"
                               "Charm\tAppearance\r\n";

// Gives a printable name for a focus or popup query, so a QCOMPARE against an object name reports
// "<no focus>" instead of dereferencing null when nothing holds focus.
QString NameOf(const QWidget* widget)
{
    return widget ? widget->objectName() : QStringLiteral("<no focus>");
}

// The window showing the tooltip, if one is on show.
QWidget* ToolTipWindow()
{
    // Walks every top-level widget and returns the first visible one of type Qt::ToolTip, so the
    // test can read where the tip was placed and not only its text.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowType() == Qt::ToolTip && top->isVisible()) {
            return top;
        }
    }
    // No tooltip window is on show.
    return nullptr;
}

// The push buttons a dialog shows, with their captions as on screen.
struct ButtonsSeen final {
    // Captions as Shown gives them, in the order findChildren returns the buttons.
    QStringList captions;
    QString letters; // each button's access letter, a space where it has none
};

// Collects only visible buttons whose own window is `dialog`, so buttons of windows nested inside
// it and hidden buttons are skipped; `letters` gets exactly one character per caption.
ButtonsSeen ButtonsOf(QWidget* dialog)
{
    ButtonsSeen seen;
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->window() == dialog && button->isVisible()) {
            seen.captions << Shown(button->text());
            const QChar letter = vantorel::AccessLetterOf(button->text());
            // The space keeps `letters` aligned with `captions`, so Clashes can report a button
            // without a letter as well as a repeated one.
            seen.letters += letter.isNull() ? QLatin1Char(' ') : letter;
        }
    }
    return seen;
}

// Presses Alt with the access letter of the button of `dialog` that reads
// `caption`, once the dialog is the active window; that button, or null
// when there is no such button or it has no letter.
QPushButton* PressLetterOf(QWidget* dialog, const QString& caption)
{
    // A modal window is not always made active at once here.
    dialog->activateWindow();
    // qWaitFor polls until the dialog is active or its timeout passes; on timeout no key is sent
    // and null tells the caller not to watch any button.
    if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
        return nullptr;
    }
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        const QChar letter = vantorel::AccessLetterOf(button->text());
        if (button->window() == dialog && Shown(button->text()) == caption && !letter.isNull()) {
            // The lower-case letter with Alt is sent to the dialog as a key press, the way a user
            // holding Alt would type it.
            QTest::keyClick(dialog, letter.toLower().toLatin1(), Qt::AltModifier);
            return button;
        }
    }
    // No visible caption matched, or the matching button has no access letter.
    return nullptr;
}

// Letters that appear more than once in `letters`, and a note where one is missing.
QString Clashes(const QString& letters)
{
    QString clashes;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (letters[i] == QLatin1Char(' ')) {
            clashes += QStringLiteral("<none>");
        } else if (letters.indexOf(letters[i]) != i && !clashes.contains(letters[i])) {
            clashes += letters[i];
        }
    }
    // Empty when every entry has a letter and no letter repeats.
    return clashes;
}

} // namespace

// Declared ahead so the RaiseQuestion alias can take a KeyboardTest& before the class itself is
// defined.
class KeyboardTest;
// Brings a question up; it calls `answer` on the question itself (through the
// modal script, after any windows that come before it).
using RaiseQuestion = std::function<void(KeyboardTest&, const ModalScript::Answer& answer)>;
// QTest data columns need a metatype, so this lets the std::function travel through addColumn and
// QFETCH.
Q_DECLARE_METATYPE(RaiseQuestion)

class KeyboardTest final : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs initTestCase once, init before and cleanup after each test function, and feeds
    // each test the rows of its same-named _data slot.
    void initTestCase();
    void init();
    void cleanup();

    void accessLetter_isChosenFromTheCaption_data();
    void accessLetter_isChosenFromTheCaption();

    void keyboardFocus_showsTheHintBesideTheControl_data();
    void keyboardFocus_showsTheHintBesideTheControl();
    void keyboardFocus_hintFollowsAClickBySpace();

    void ctrlTab_switchesTabsFromEveryControl_data();
    void ctrlTab_switchesTabsFromEveryControl();

    void question_answersByAccessLetter_data();
    void question_answersByAccessLetter();

    void menus_haveUniqueAccessLetters();
    void altLetter_opensTheMenuAndChoosesItsItem_data();
    void altLetter_opensTheMenuAndChoosesItsItem();

    void modalMenuItem_returnsBeforeItsWindowIsAnswered_data();
    void modalMenuItem_returnsBeforeItsWindowIsAnswered();

  public:
    // These helpers and the members below are public because the RaiseQuestion lambdas are not
    // members and reach the fixture only through a KeyboardTest&.
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    QAction* action(const QString& name) const { return child<QAction>(name); }
    // Clicks with the mouse the push button found by object name beneath the main window.
    void click(const QString& name) const { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    // Switches the main tab widget to a page by index; the Ctrl+Tab rows show four pages, 0 to 3.
    void showTab(int index) const { child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(index); }

    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<vantorel::MainWindow> m_window;
    // Set only by the specialization row, which shows the form on its own; cleanup resets it.
    std::unique_ptr<vantorel::SpecialForm> m_form;
    // Holds what to do with each modal window that opens; done() reports whether every expectation
    // has been met.
    ModalScript m_modals;
};

// ------------------------------------------------------------------ fixture

void KeyboardTest::initTestCase()
{
    // The catalogue file is written once into the temporary folder for the whole run.
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
    m_settings = std::make_unique<ScratchSettings>();
}

void KeyboardTest::init()
{
    // Clearing settings before each test keeps anything an earlier test stored, such as a toggled
    // option, from changing this one.
    m_settings->clear();
    QVERIFY(OpenWindow(m_window, m_modals));
    // Keys go to the active window.
    m_window->activateWindow();
    // Keys sent to no particular widget go to the focused or active window, so the window must be
    // active before any key is typed.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void KeyboardTest::cleanup()
{
    // The standalone specialization form goes first, so no top-level window of it is left when the
    // main window is closed and checked.
    m_form.reset();
    // CloseWindow returns a list of faults; joining them gives the failure message.
    const QStringList faults = CloseWindow(m_window, m_modals);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// ------------------------------------------------------------ access letters

void KeyboardTest::accessLetter_isChosenFromTheCaption_data()
{
    // The caption, the letters already taken, the expected lettered caption, and what `taken` must
    // hold after the call.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("lettered");
    QTest::addColumn<QString>("takenAfter");

    // With nothing taken, the first letter of the caption gets the ampersand and is added to
    // `taken`.
    QTest::newRow("first letter") << "Save"
                                  << ""
                                  << "&Save"
                                  << "S";
    // S is taken, so the first letter of the next word is used: "Save &As..." and taken becomes
    // "SA".
    QTest::newRow("first letter of a later word") << "Save As..."
                                                  << "S"
                                                  << "Save &As..."
                                                  << "SA";
    // Both words start with the taken P, so the next free letter, r, is used; `taken` records it
    // in upper case as "PR".
    QTest::newRow("any letter when no word's first is free") << "Print Preview..."
                                                             << "P"
                                                             << "P&rint Preview..."
                                                             << "PR";
    // A caption that already has a letter keeps it, and that letter is still added to `taken`.
    QTest::newRow("a letter of its own is kept") << "&Yes"
                                                 << "N"
                                                 << "&Yes"
                                                 << "NY";
    // A doubled ampersand is a literal one on screen, not a marker; T is taken, so J gets the
    // marker.
    QTest::newRow("an ampersand shown as such is no letter") << "Tom && Jerry"
                                                             << "T"
                                                             << "Tom && &Jerry"
                                                             << "TJ";
    // The raw name passes through LiteralCaption first; its ampersand stays a literal one beside
    // the marker added to T.
    QTest::newRow("a name's ampersand stays one")
        << vantorel::LiteralCaption(QStringLiteral("Tom & Jerry")) << ""
        << "&Tom && Jerry"
        << "T";
    QTest::newRow("letters beyond ASCII") << "Ändern"
                                          << ""
                                          << "&Ändern"
                                          << "Ä";
    QTest::newRow("digits serve too") << "1 hero.chr"
                                      << ""
                                      << "&1 hero.chr"
                                      << "1";
    // With G and O both taken, the caption comes back unchanged and `taken` stays as it was.
    QTest::newRow("every letter taken leaves it as it is") << "Go"
                                                           << "GO"
                                                           << "Go"
                                                           << "GO";
    // A caption with no letter or digit gets no marker and adds nothing to `taken`.
    QTest::newRow("nothing to underline") << "..."
                                          << ""
                                          << "..."
                                          << "";
}

void KeyboardTest::accessLetter_isChosenFromTheCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, taken);
    QFETCH(QString, lettered);
    QFETCH(QString, takenAfter);

    // `taken` is passed by reference and updated, as the next comparison shows.
    QCOMPARE(vantorel::WithAccessLetter(caption, taken), lettered);
    QCOMPARE(taken, takenAfter);
    // Adding the marker must not change the text a user sees.
    QCOMPARE(Shown(lettered), Shown(caption));
}

// --------------------------------------------------------------- focus hints

void KeyboardTest::keyboardFocus_showsTheHintBesideTheControl_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("control");

    // Controls are named by index; tab 0 holds the attributes, tab 1 the skills.
    QTest::newRow("an attribute's +") << 0 << Indexed("AttUp", 3);
    QTest::newRow("a skill's -") << 1 << Indexed("MilitarySkillDown", 0);
    QTest::newRow("a skill name") << 1 << Indexed("SkillLabel", 2);
}

void KeyboardTest::keyboardFocus_showsTheHintBesideTheControl()
{
    QFETCH(int, tab);
    QFETCH(QString, control);
    showTab(tab);
    auto* reached = child<QWidget>(control);
    // The pointer rests far from the control: the hint goes by the control.
    const QRect screen = m_window->screen()->geometry();
    QCursor::setPos(screen.bottomRight() - QPoint(5, 5));
    QVERIFY(!QToolTip::isVisible());

    // TabFocusReason marks the focus as arriving by keyboard.
    reached->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(QToolTip::isVisible());
    // The hint is what the mouse is told and what a screen reader reads.
    const QString described = QAccessible::queryAccessibleInterface(reached)->text(QAccessible::Description);
    QVERIFY(!described.isEmpty());
    QCOMPARE(QToolTip::text(), described);
    const QWidget* tip = ToolTipWindow();
    QVERIFY(tip);
    // The control's on-screen rectangle grown by 40 pixels on every side; the tip's corner must
    // fall inside it, not out at the pointer.
    const QRect beside =
        QRect(reached->mapToGlobal(QPoint(0, 0)), reached->size()).adjusted(-40, -40, 40, 40);
    QVERIFY2(beside.contains(tip->geometry().topLeft()), "the hint is not by the control");

    // The focus leaves for a control without a hint: the hint goes.
    child<QWidget>(tab == 0 ? QStringLiteral("CharacterName") : QStringLiteral("SkillCats"))
        ->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!QToolTip::isVisible());
    // A click by mouse gives no hint of its own beyond the hover's.
    reached->setFocus(Qt::MouseFocusReason);
    // A short wait gives any tip time to appear before checking that none did.
    QTest::qWait(20);
    QVERIFY(!QToolTip::isVisible());
}

void KeyboardTest::keyboardFocus_hintFollowsAClickBySpace()
{
    // The + button of the first attribute, Agility, whose value goes from 0 to 1 when the button
    // is pressed.
    auto* raise = child<QPushButton>(Indexed("AttUp", 0));
    raise->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString before = QToolTip::text();
    // Space presses the focused button just as a click would.
    QTest::keyClick(raise, Qt::Key_Space);
    QCOMPARE(child<QLineEdit>(Indexed("Att", 0))->text(), QStringLiteral("1"));
    QVERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text() != before);
    // After the raise, the tip shown is the button's updated tooltip and not the text it had
    // before.
    QCOMPARE(QToolTip::text(), raise->toolTip());
}

// ------------------------------------------------------------------ tab keys

void KeyboardTest::ctrlTab_switchesTabsFromEveryControl_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("tabAfter");

    QTest::newRow("category list, Ctrl+Tab") << 1 << "SkillCats" << false << 2;
    QTest::newRow("category list, Ctrl+Shift+Tab") << 1 << "SkillCats" << true << 0;
    // Going back from the first of the four tabs wraps round to the last, tab 3.
    QTest::newRow("value box, backwards past the first tab") << 0 << "Att(4)" << true << 3;
    QTest::newRow("+, Ctrl+Tab") << 0 << "AttUp(2)" << false << 1;
    QTest::newRow("skill name, Ctrl+Tab") << 1 << "SkillLabel(0)" << false << 2;
    // Going forward from the last tab wraps round to tab 0.
    QTest::newRow("Notes box, on past the last tab") << 3 << "Background" << false << 0;
    QTest::newRow("Notes box, Ctrl+Shift+Tab") << 3 << "Background" << true << 2;
}

void KeyboardTest::ctrlTab_switchesTabsFromEveryControl()
{
    QFETCH(int, tab);
    QFETCH(QString, control);
    QFETCH(bool, backwards);
    QFETCH(int, tabAfter);
    showTab(tab);
    auto* focused = child<QWidget>(control);
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(NameOf(QApplication::focusWidget()), control);
    // The casts are taken before the key, so the checks afterwards run only when the focused
    // control was the notes box or the category list.
    const auto* notes = qobject_cast<QPlainTextEdit*>(focused);
    const auto* list = qobject_cast<QComboBox*>(focused);

    // As a keyboard sends it: with Shift held, Tab comes as Backtab.
    QTest::keyClick(static_cast<QWidget*>(nullptr), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    QCOMPARE(tabs->currentIndex(), tabAfter);
    // The focus went along to the new page, and the control kept the key to
    // itself: no tab typed into the notes, the category list unchanged.
    QVERIFY(tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == tabs->tabBar());
    // The notes box started empty, so any text here would mean the Tab was typed into it.
    if (notes != nullptr) {
        QCOMPARE(notes->toPlainText(), QString());
    }
    if (list != nullptr) {
        // The category list is expected at its first entry, so any other index means the key moved
        // it.
        QCOMPARE(list->currentIndex(), 0);
    }
}

// ------------------------------------------------------------------ questions

void KeyboardTest::question_answersByAccessLetter_data()
{
    // The question's setup, the captions its buttons must show, the caption to press by letter,
    // and the first attribute's value afterwards.
    QTest::addColumn<RaiseQuestion>("raise");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("press");
    // What the answer left: Agility's value, or the specialization count.
    QTest::addColumn<QString>("agility");

    // Makes an unsaved change by raising Agility, then chooses the named menu item, which asks
    // what to do with the change.
    const auto chooseAfterChange = [](const char* item) {
        return RaiseQuestion([item](KeyboardTest& t, const ModalScript::Answer& answer) {
            t.click(Indexed("AttUp", 0));
            // The answer must be registered before the action runs, because the question opens
            // inside the Choose call.
            t.m_modals.expect(answer);
            Choose(t.action(QLatin1String(item)));
        });
    };
    // Loading another file over the raised Agility asks Save, Discard or Cancel; Cancel keeps the
    // change, so Agility stays at 1.
    QTest::newRow("unsaved changes before another file")
        << RaiseQuestion([](KeyboardTest& t, const ModalScript::Answer& answer) {
               const QString hero =
                   WriteFile(t.m_directory, QStringLiteral("hero.chr"), "<NAME>Hero</NAME>\r\n");
               t.click(Indexed("AttUp", 0));
               t.m_modals.expect(answer);
               // The load goes straight through the window's commands rather than a file dialog.
               t.m_window->Commands().loadFile(hero);
           })
        << QStringList{"Save", "Discard", "Cancel"} << "Cancel"
        << "1";
    QTest::newRow("unsaved changes before Quit")
        << chooseAfterChange("Quit") << QStringList{"Save", "Discard", "Cancel"} << "Cancel"
        << "1";
    // About changes nothing, so Agility stays at 0.
    QTest::newRow("About") << RaiseQuestion([](KeyboardTest& t, const ModalScript::Answer& answer) {
        t.m_modals.expect(answer);
        Choose(t.action(QStringLiteral("About")));
    }) << QStringList{"OK"} << "OK"
                           << "0";
    // Loading a file that does not exist brings up a box with only OK.
    QTest::newRow("a file that cannot be read")
        << RaiseQuestion([](KeyboardTest& t, const ModalScript::Answer& answer) {
               t.m_modals.expect(answer);
               t.m_window->Commands().loadFile(t.m_directory.filePath(QStringLiteral("missing.chr")));
           })
        << QStringList{"OK"} << "OK"
        << "0";
    // Random Character offers a new seed, OK or Cancel; Cancel leaves Agility at 0.
    QTest::newRow("random character")
        << RaiseQuestion([](KeyboardTest& t, const ModalScript::Answer& answer) {
               t.m_modals.expect(answer);
               Choose(t.action(QStringLiteral("RandomCharacter")));
           })
        << QStringList{"New Seed", "OK", "Cancel"} << "Cancel"
        << "0";
    QTest::newRow("remove a named specialization") << RaiseQuestion([](KeyboardTest& t,
                                                                       const ModalScript::Answer& answer) {
        // On its own, not as the window's modal dialog: the question over
        // it is the modal window here.
        t.m_form = std::make_unique<vantorel::SpecialForm>();
        // Non-modal, so the Yes/No question raised over the form is the only modal window the
        // script answers.
        t.m_form->setWindowModality(Qt::NonModal);
        // One visit to Fencing with a count of 1 and the name "Rapier"; answering No must keep
        // that count.
        t.m_form->SetVisit("Fencing", {static_cast<int16_t>(1), {"Rapier"}});
        t.m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.m_form.get()));
        t.m_modals.expect(answer);
        QTest::mouseClick(t.m_form->findChild<QPushButton*>(QStringLiteral("RemoveButton")), Qt::LeftButton);
    }) << QStringList{"Yes", "No"} << "No"
                                                   << "0";
}

void KeyboardTest::question_answersByAccessLetter()
{
    QFETCH(RaiseQuestion, raise);
    QFETCH(QStringList, captions);
    QFETCH(QString, press);
    QFETCH(QString, agility);

    ButtonsSeen seen;
    bool pressed = false;
    // Records the buttons, presses the chosen letter, and then watches that button's clicked
    // signal.
    raise(*this, [&seen, &pressed, press](QWidget* modal) {
        seen = ButtonsOf(modal);
        if (QPushButton* button = PressLetterOf(modal, press)) {
            // Alt plus a letter starts an animated click on the button, so clicked comes after
            // this connection is made.
            QObject::connect(button, &QAbstractButton::clicked, button, [&pressed] { pressed = true; });
        }
        // Whatever the letter did, the test goes on.
        QTimer::singleShot(3000, modal, &QWidget::close);
    });
    QTRY_VERIFY(m_modals.done());

    // Both lists are sorted because findChildren order need not follow the order the buttons are
    // laid out in.
    QStringList shown = seen.captions;
    shown.sort();
    captions.sort();
    QCOMPARE(shown, captions);
    // Empty means every button has a letter and no two share one; the message shows the letters
    // and the clash.
    QVERIFY2(Clashes(seen.letters).isEmpty(),
             qPrintable(seen.letters + QStringLiteral(": ") + Clashes(seen.letters)));
    // Alt with the letter answered as a click would.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The press by letter reached the intended button and counts as a click.
    QVERIFY(pressed);
    QCOMPARE(child<QLineEdit>(Indexed("Att", 0))->text(), agility);
    // Only the specialization row sets m_form; after answering No, the visit keeps its count of 1.
    if (m_form) {
        QCOMPARE(static_cast<int>(m_form->GetVisit().count), 1);
    }
    QVERIFY(m_window->isVisible());
}

// ---------------------------------------------------------------------- menus

void KeyboardTest::menus_haveUniqueAccessLetters()
{
    // Captions that change as the player works get their letters too.
    click(Indexed("AttUp", 0));
    // The menu bar plus every QMenu under the window; each list of items is checked on its own.
    QList<QWidget*> menus{m_window->menuBar()};
    for (QMenu* menu : m_window->findChildren<QMenu*>()) {
        menus << menu;
    }
    QStringList faults;
    for (const QWidget* menu : menus) {
        QString letters;
        for (const QAction* item : menu->actions()) {
            if (!item->isSeparator()) {
                const QChar letter = vantorel::AccessLetterOf(item->text());
                letters += letter.isNull() ? QLatin1Char(' ') : letter;
            }
        }
        if (!Clashes(letters).isEmpty()) {
            // Names the menu by its object name, followed by the clashes found in it.
            faults << menu->objectName() + QStringLiteral(": ") + Clashes(letters);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    QCOMPARE(Shown(action(QStringLiteral("Undo"))->text()), QStringLiteral("Undo Raise Agility"));
    // The rebuilt Undo caption still carries a letter of its own.
    QVERIFY(!vantorel::AccessLetterOf(action(QStringLiteral("Undo"))->text()).isNull());
}

void KeyboardTest::altLetter_opensTheMenuAndChoosesItsItem_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("menu");

    // Each menu's object name matches its title, so the open popup can be identified by NameOf.
    QTest::newRow("Alt+F") << 'f' << "File";
    QTest::newRow("Alt+E") << 'e' << "Edit";
    QTest::newRow("Alt+V") << 'v' << "View";
    QTest::newRow("Alt+O") << 'o' << "Options";
    QTest::newRow("Alt+H") << 'h' << "Help";
}

void KeyboardTest::altLetter_opensTheMenuAndChoosesItsItem()
{
    QFETCH(char, letter);
    QFETCH(QString, menu);
    // Focus sits in a value box, so Alt+letter must open the menu even while a text box holds the
    // keys.
    child<QWidget>(QStringLiteral("Att(0)"))->setFocus(Qt::TabFocusReason);

    QTest::keyClick(static_cast<QWidget*>(nullptr), letter, Qt::AltModifier);
    // The popup that opens is the menu whose object name the row gives.
    QTRY_COMPARE(NameOf(QApplication::activePopupWidget()), menu);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(!open->actions().isEmpty());

    // Only the Options row goes on to choose an item; every other menu is closed with Escape.
    if (menu != QLatin1String("Options")) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        return;
    }
    // Within the open menu the item's own letter chooses it.
    auto* limits = action(QStringLiteral("EnforceMax"));
    // Settings were cleared in init, so this option starts checked.
    QVERIFY(limits->isChecked());
    const QChar item = vantorel::AccessLetterOf(limits->text());
    QVERIFY(!item.isNull());
    // Inside an open menu the item's letter alone, without Alt, chooses it; the popup closes and
    // the option is unchecked.
    QTest::keyClick(static_cast<QWidget*>(nullptr), item.toLower().toLatin1());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(!limits->isChecked());
}

// ------------------------------------------------------- queued menu items

void KeyboardTest::modalMenuItem_returnsBeforeItsWindowIsAnswered_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("menu");
    // Only Quit needs an unsaved change before it asks its question.
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("Load") << "Load"
                          << "File" << false;
    QTest::newRow("Save") << "Save"
                          << "File" << false;
    QTest::newRow("Quit over unsaved changes") << "Quit"
                                               << "File" << true;
    // Menu names are object names; Export Text lies under a menu named Export.
    QTest::newRow("Export Text") << "ExportText"
                                 << "Export" << false;
    QTest::newRow("Random Character") << "RandomCharacter"
                                      << "Options" << false;
    QTest::newRow("How Points Work") << "QuickGuide"
                                     << "Help" << false;
    QTest::newRow("Skill Catalogue") << "CatalogueReport"
                                     << "Help" << false;
    QTest::newRow("About") << "About"
                           << "Help" << false;
}

void KeyboardTest::modalMenuItem_returnsBeforeItsWindowIsAnswered()
{
    QFETCH(QString, item);
    QFETCH(QString, menu);
    QFETCH(bool, unsaved);
    if (unsaved) {
        click(Indexed("AttUp", 0));
    }
    QAction* chosen = action(item);
    QAccessibleInterface* entry = nullptr;
    // The item is reached through the menu's accessible interface, as a screen reader would press
    // it.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(child<QMenu>(menu));
    QVERIFY(list);
    for (int i = 0; i < list->childCount() && entry == nullptr; ++i) {
        QAccessibleInterface* candidate = list->child(i);
        // The entry whose accessible name equals the item's caption as shown.
        if (candidate->text(QAccessible::Name) == Shown(chosen->text())) {
            entry = candidate;
        }
    }
    QVERIFY(entry);
    QVERIFY(entry->actionInterface());

    bool returned = false;
    bool answeredAfterReturn = false;
    // Records whether doAction had already returned by the time the item's window opened, then
    // closes that window.
    m_modals.expect([&returned, &answeredAfterReturn](QWidget* modal) {
        answeredAfterReturn = returned;
        modal->close();
    });
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Set only after doAction comes back; the window's callback reads this flag.
    returned = true;
    // Straight after the press, no modal window is open yet: the item's window comes later from
    // the event loop.
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(m_modals.done());
    // The window opened only after the press had returned, so whoever chose the item could go on
    // at once.
    QVERIFY(answeredAfterReturn);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Closing the question kept the window and its work.
    QVERIFY(m_window->isVisible());
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
