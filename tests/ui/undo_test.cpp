// Undo and redo through the real window: every kind of step brings back
// exactly what the screen showed, the Edit menu names the step, typing runs
// merge, and the title's modified marker follows the last save or load.

#include "modalscript.h"
#include "scratchsettings.h"
#include "ui/mainwindow.h"
#include "ui/specialform.h"
#include "windowdriver.h"
#include "windowlookup.h"
#include "windowsession.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Agility: Melee, a complex skill and one that needs Melee; Appearance: one skill.
const char* const kCatalogue = "Melee\tAgility\r\n"
                               "*Acrobatics\tAgility\r\n"
                               "Stealth\tAgility\tMelee\r\n"
                               "Charm\tAppearance\r\n";

// The bare title with no file and nothing changed; tests add "[*]" when the work is modified and
// put "name — " in front once a file belongs to the window.
const QString kAppTitle = QStringLiteral("Vantorel Character Generation");

// Every value a user can read off the window, control by control and sorted
// by control: box texts and colours, captions with colour, weight and
// visibility, the category list, the check marks. The tab in front is where
// the user looks, not what the character is, and stays out.
QStringList ShownScreen(const QMainWindow* window)
{
    QStringList shown;
    // Boxes, captions and lists are searched only under the central widget, and the tab widget's
    // own current index is never recorded, so the page in front stays out of the comparison.
    const QWidget* tabs = window->centralWidget();
    for (const QLineEdit* box : tabs->findChildren<QLineEdit*>()) {
        // Only named boxes are recorded, because the object name is the key that lines a control
        // up before and after a step.
        if (!box->objectName().isEmpty()) {
            // One entry per box, for example "Att(0)=1 #rrggbb": name, text and the text colour,
            // so a step that only recolours a box still counts as a change.
            shown << QStringLiteral("%1=%2 %3")
                         .arg(box->objectName(), box->text(), box->palette().color(QPalette::Text).name());
        }
    }
    for (const QLabel* label : tabs->findChildren<QLabel*>()) {
        if (!label->objectName().isEmpty()) {
            // isHidden() reads the label's own hidden flag, which does not depend on which tab is
            // in front; isVisible() would change with the page shown and make identical characters
            // compare unequal.
            shown << QStringLiteral("%1=%2 %3 %4 %5")
                         .arg(label->objectName(), label->text(),
                              label->palette().color(QPalette::WindowText).name())
                         .arg(label->font().bold())
                         .arg(label->isHidden());
        }
    }
    // Lists are recorded by current index, named or not, so a step that changes the chosen skill
    // category shows up.
    for (const QComboBox* list : tabs->findChildren<QComboBox*>()) {
        shown << QStringLiteral("%1=%2").arg(list->objectName()).arg(list->currentIndex());
    }
    // Checkable actions are searched from the whole window, not the central widget, because menu
    // items hang off the window; their check marks show the campaign level and limits in force.
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (action->isCheckable()) {
            shown << QStringLiteral("%1=%2").arg(action->objectName()).arg(action->isChecked());
        }
    }
    // findChildren() gives no order the test can rely on; sorting makes two screens with the same
    // values compare equal however their widgets are listed.
    shown.sort();
    return shown;
}

} // namespace

// Each test gets a fresh window from init() and must close it in cleanup() with no modal window
// left unexplained, so a step's undo history never reaches another test.
class UndoTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyKindOfStep_undoneAndRedone_data();
    void everyKindOfStep_undoneAndRedone();
    void refusedOrIdleActions_areNoStep_data();
    void refusedOrIdleActions_areNoStep();
    void typingRun_isOneStepUntilTheFocusLeaves();
    void undoKeys_inABox_undoTheCharacter();
    void undoAcrossLoadAndReset_bringsBackFileAndCharacter();
    void modifiedMarker_followsSaveChangeAndUndo();

  private:
    using Action = std::function<void(UndoTest&)>;

    // Looks up a control by object name anywhere under the window; the row names such as
    // "AttUp(0)" or "SkillLabel(1)" used below are those object names.
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    QAction* action(const QString& name) const { return child<QAction>(name); }
    QLineEdit* box(const QString& name) const { return child<QLineEdit>(name); }
    void click(const QString& name) const { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void typeInto(const QString& boxName, const QString& text) const;
    // Index 1 is the Skills page; the skill controls are used only after this has been shown.
    void showSkills() const { child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1); }
    // Key shortcuts such as Ctrl+Z go to the active window, so the window is activated and awaited
    // before the key is sent to the box.
    void pressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers);
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        return WriteFile(m_directory, name, bytes);
    }

    // Holds the catalogue and every file the tests write, for the whole run.
    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    // Replaced by OpenWindow() in init() and released by CloseWindow() in cleanup().
    std::unique_ptr<vantorel::MainWindow> m_window;
    // Scripts the answers to modal windows; each expect() is used up by the next modal to open, in
    // order.
    ModalScript m_modals;
};

// Lets the data columns and QFETCH carry std::function values, so each row hands its own setup and
// step to the test body.
Q_DECLARE_METATYPE(std::function<void(UndoTest&)>)

// ------------------------------------------------------------------ fixture

void UndoTest::initTestCase()
{
    // The catalogue is set once for all tests; if it cannot be written, no test runs.
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
    m_settings = std::make_unique<ScratchSettings>();
}

void UndoTest::init()
{
    // Settings are cleared before each window opens so nothing one test stored shapes the next
    // window.
    m_settings->clear();
    QVERIFY(OpenWindow(m_window, m_modals));
    // The Skills tab builds its controls when first shown; shown once here,
    // every comparison of the screen takes in both pages.
    showSkills();
    // The test then starts on the first page, as a user would see it.
    child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
}

void UndoTest::cleanup()
{
    // Any string CloseWindow() returns fails the test, after the test body has run.
    QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
}

// Selects the box's whole text and types over it key by key, as a user does.
void UndoTest::typeInto(const QString& boxName, const QString& text) const
{
    // Focus comes first so the key events below reach this box as typing would.
    QLineEdit* target = box(boxName);
    target->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects the whole text, so what is typed replaces the old value instead of being
    // added to it.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    // keyClicks() sends one key per character, so "-2" arrives as two edits; the rows rely on this
    // to show that a typing run still makes a single step.
    QTest::keyClicks(target, text);
}

void UndoTest::pressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(target, key, modifiers);
}

// ------------------------------------------------------------------ steps

void UndoTest::everyKindOfStep_undoneAndRedone_data()
{
    // setup runs before the screen is captured, step is the one action under test, and label is
    // the name the Edit menu must give it.
    QTest::addColumn<Action>("setup");
    QTest::addColumn<Action>("step");
    QTest::addColumn<QString>("label");

    const Action none = [](UndoTest&) {};
    // Two presses of "+" on the first skill row leave Melee at level 2, so there is a level to
    // lower and specializations can be added.
    const Action meleeAtTwo = [](UndoTest& t) {
        t.showSkills();
        t.click(QStringLiteral("MilitarySkillUp(0)"));
        t.click(QStringLiteral("MilitarySkillUp(0)"));
    };
    QTest::newRow("attribute +") << none << Action([](UndoTest& t) { t.click(QStringLiteral("AttUp(0)")); })
                                 << "Raise Agility";
    // Typing into Build must be one step named for the box, even when the value it leaves is out
    // of range.
    QTest::newRow("attribute typed into the red")
        << none << Action([](UndoTest& t) { t.typeInto(QStringLiteral("Att(2)"), QStringLiteral("5")); })
        << "Edit Build";
    QTest::newRow("attribute -") << none << Action([](UndoTest& t) { t.click(QStringLiteral("AttDown(9)")); })
                                 << "Lower Willpower";
    // Two keys, "-" and "2", must still make one step.
    QTest::newRow("attribute typed, two keys")
        << none << Action([](UndoTest& t) { t.typeInto(QStringLiteral("Att(3)"), QStringLiteral("-2")); })
        << "Edit Creativity";
    QTest::newRow("skill +") << none << Action([](UndoTest& t) {
        t.showSkills();
        t.click(QStringLiteral("MilitarySkillUp(1)"));
    }) << "Raise Acrobatics";
    QTest::newRow("skill -") << meleeAtTwo
                             << Action([](UndoTest& t) { t.click(QStringLiteral("MilitarySkillDown(0)")); })
                             << "Lower Melee";
    QTest::newRow("skill level typed") << none << Action([](UndoTest& t) {
        t.showSkills();
        t.typeInto(QStringLiteral("MilitarySkillBox(0)"), QStringLiteral("2"));
    }) << "Edit Melee Level";
    // Clicking the skill name opens the specializations window; the script presses Add and then
    // Close, and the whole visit must be one step.
    QTest::newRow("specializations") << meleeAtTwo << Action([](UndoTest& t) {
        t.m_modals.expect([](QWidget* modal) {
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("AddButton")), Qt::LeftButton);
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
        });
        QTest::mouseClick(t.child<QLabel>(QStringLiteral("SkillLabel(0)")), Qt::LeftButton);
    }) << "Melee Specializations";
    QTest::newRow("name") << none
                          << Action([](UndoTest& t) { t.typeInto(QStringLiteral("CharacterName"), "Ann"); })
                          << "Edit Name";
    // Choosing a campaign level from the menu is a step named after the level.
    QTest::newRow("campaign level") << none << Action([](UndoTest& t) {
        t.action(QStringLiteral("Gritty"))->trigger();
    }) << "Campaign Level Gritty";
    QTest::newRow("new player limits")
        << none << Action([](UndoTest& t) { t.action(QStringLiteral("EnforceMax"))->trigger(); })
        << "New Player Limits";
    // The setup changes name, an attribute, a skill level and the chosen category list, so Reset
    // has several kinds of state to undo at once.
    QTest::newRow("reset from the Appearance skills") << Action([meleeAtTwo](UndoTest& t) {
        t.typeInto(QStringLiteral("CharacterName"), "Ann");
        t.click(QStringLiteral("AttUp(1)"));
        meleeAtTwo(t);
        auto* list = t.child<QComboBox>(QStringLiteral("SkillCats"));
        list->setCurrentIndex(1);
        // setCurrentIndex() alone does not emit activated(), which Qt sends only for a user's
        // choice, so the signal is emitted by hand to act as one.
        emit list->activated(1);
    }) << Action([](UndoTest& t) { t.action(QStringLiteral("Reset"))->trigger(); })
                                                      << "Reset";
}

void UndoTest::everyKindOfStep_undoneAndRedone()
{
    QFETCH(Action, setup);
    QFETCH(Action, step);
    QFETCH(QString, label);

    // The setup runs before the first capture, so its changes belong to "before" and only the step
    // itself is measured.
    setup(*this);
    const QStringList before = ShownScreen(m_window.get());
    step(*this);
    const QStringList after = ShownScreen(m_window.get());
    // A step that changes nothing on screen would let the round trip pass without proving
    // anything.
    QVERIFY(after != before);
    QCOMPARE(Shown(action(QStringLiteral("Undo"))->text()), QStringLiteral("Undo ") + label);
    QVERIFY(action(QStringLiteral("Undo"))->isEnabled());

    action(QStringLiteral("Undo"))->trigger();
    // Undo must bring back every recorded value, colours, weights and check marks included, not
    // only the numbers.
    QCOMPARE(ShownScreen(m_window.get()), before);
    QCOMPARE(Shown(action(QStringLiteral("Redo"))->text()), QStringLiteral("Redo ") + label);
    QVERIFY(action(QStringLiteral("Redo"))->isEnabled());

    action(QStringLiteral("Redo"))->trigger();
    QCOMPARE(ShownScreen(m_window.get()), after);
    // After the only step is redone there is nothing left to redo, so the item loses its label and
    // is disabled.
    QCOMPARE(Shown(action(QStringLiteral("Redo"))->text()), QStringLiteral("Redo"));
    QVERIFY(!action(QStringLiteral("Redo"))->isEnabled());
}

void UndoTest::refusedOrIdleActions_areNoStep_data()
{
    QTest::addColumn<Action>("setup");
    // idle is an action the window must answer without adding a step or touching the modified
    // marker.
    QTest::addColumn<Action>("idle");

    const Action none = [](UndoTest&) {};
    // Four presses of "-" on Willpower bring it to where a further "-" is refused, and leave the
    // window with steps to undo and modified.
    const Action willpowerAtMinimum = [](UndoTest& t) {
        for (int i = 0; i < 4; ++i) {
            t.click(QStringLiteral("AttDown(9)"));
        }
    };
    QTest::newRow("a refused -") << willpowerAtMinimum
                                 << Action([](UndoTest& t) { t.click(QStringLiteral("AttDown(9)")); });
    QTest::newRow("a refused typed value")
        << none << Action([](UndoTest& t) { t.typeInto(QStringLiteral("Att(0)"), QStringLiteral("6")); });
    // Stealth needs Melee, which is at 0, so "+" on it is refused with a warning box that the
    // script accepts.
    QTest::newRow("a skill + refused with a warning") << none << Action([](UndoTest& t) {
        t.showSkills();
        BoxSeen warning;
        ExpectMessageBox(t.m_modals, &warning);
        t.click(QStringLiteral("MilitarySkillUp(2)"));
        QVERIFY(warning.seen);
    });
    QTest::newRow("another category") << none << Action([](UndoTest& t) {
        t.showSkills();
        auto* list = t.child<QComboBox>(QStringLiteral("SkillCats"));
        list->setCurrentIndex(1);
        emit list->activated(1);
    });
    QTest::newRow("the mouse over a skill") << none << Action([](UndoTest& t) {
        t.showSkills();
        auto* name = t.child<QLabel>(QStringLiteral("SkillLabel(1)"));
        QTest::mouseMove(name, name->rect().center());
        QTRY_VERIFY(!t.child<QLabel>(QStringLiteral("StatusBar"))->text().isEmpty());
    });
    QTest::newRow("reset of a fresh character")
        << none << Action([](UndoTest& t) { t.action(QStringLiteral("Reset"))->trigger(); });
    // Choosing the campaign level already in force is no step; the setup gives Undo a label first,
    // so a new step would show.
    QTest::newRow("the campaign level in force")
        << willpowerAtMinimum
        << Action([](UndoTest& t) { t.action(QStringLiteral("Adventure"))->trigger(); });
}

void UndoTest::refusedOrIdleActions_areNoStep()
{
    QFETCH(Action, setup);
    QFETCH(Action, idle);

    setup(*this);
    // Undo's text and the modified marker are taken after the setup, so only what idle does is
    // measured.
    const QString undoText = action(QStringLiteral("Undo"))->text();
    const bool modified = m_window->isWindowModified();
    idle(*this);
    QCOMPARE(action(QStringLiteral("Undo"))->text(), undoText);
    QCOMPARE(m_window->isWindowModified(), modified);
}

void UndoTest::typingRun_isOneStepUntilTheFocusLeaves()
{
    // Typing on in one box, a mouse passing over another row meanwhile.
    showSkills();
    QLineEdit* melee = box(QStringLiteral("MilitarySkillBox(0)"));
    // The run starts here: "1" typed over the selected "0".
    typeInto(QStringLiteral("MilitarySkillBox(0)"), QStringLiteral("1"));
    // Moving the mouse over another row updates the status line, which must not end the typing
    // run.
    QTest::mouseMove(child<QLabel>(QStringLiteral("SkillLabel(1)")));
    QTest::keyClick(melee, Qt::Key_Backspace);
    QTest::keyClicks(melee, QStringLiteral("2"));
    // Level 2 leaves 36 of the 40 points that a level of 0 leaves.
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), QStringLiteral("36"));
    QCOMPARE(Shown(action(QStringLiteral("Undo"))->text()), QStringLiteral("Undo Edit Melee Level"));
    action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(melee->text(), QStringLiteral("0"));
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), QStringLiteral("40"));
    // One Undo brought back level 0 and 40 points, and nothing is left: the three keystrokes were
    // one step.
    QVERIFY(!action(QStringLiteral("Undo"))->isEnabled());

    // The focus leaving the box ends the run.
    child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    QLineEdit* name = box(QStringLiteral("CharacterName"));
    typeInto(QStringLiteral("CharacterName"), QStringLiteral("Ann"));
    // Moving the focus to another box ends the run, so the typing after it is a new step.
    box(QStringLiteral("Att(0)"))->setFocus(Qt::TabFocusReason);
    name->setFocus(Qt::MouseFocusReason);
    // End puts the cursor after "Ann", so " Lee" is added to it, not typed over it.
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, QStringLiteral(" Lee"));
    action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(name->text(), QStringLiteral("Ann"));
    // The second Undo clears the name, proving the text typed before and after the focus left were
    // two steps.
    action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(name->text(), QString());
}

void UndoTest::undoKeys_inABox_undoTheCharacter()
{
    QLineEdit* agility = box(QStringLiteral("Att(0)"));
    typeInto(QStringLiteral("Att(0)"), QStringLiteral("3"));
    // Agility 3 leaves 5 of the 20 points a fresh character has.
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("5"));

    // Ctrl+Z pressed inside the box undoes the character, points included, not only the box's own
    // text.
    pressKey(agility, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(agility->text(), QStringLiteral("0"));
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("20"));
    // Ctrl+Shift+Z redoes; Ctrl+Y below is checked as a second redo key.
    pressKey(agility, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(agility->text(), QStringLiteral("3"));
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("5"));
    pressKey(agility, Qt::Key_Z, Qt::ControlModifier);
    pressKey(agility, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(agility->text(), QStringLiteral("3"));
}

// ------------------------------------------------------------------ files

void UndoTest::undoAcrossLoadAndReset_bringsBackFileAndCharacter()
{
    // The file gives the character a name, Agility 2 and a setting the test expects to show as
    // Gritty.
    const QString hero =
        writeFile(QStringLiteral("hero.chr"),
                  "<NAME>Hero</NAME>\r\n<SETTING>1</SETTING>\r\n<ATT_AGILITY>2</ATT_AGILITY>\r\n");
    // One unsaved change, so the load asks about unsaved work first; the script answers Discard.
    click(QStringLiteral("AttUp(1)"));
    const QStringList mine = ShownScreen(m_window.get());

    BoxSeen unsaved;
    ExpectMessageBox(m_modals, &unsaved, QMessageBox::Discard);
    QVERIFY(m_window->Commands().loadFile(hero));
    QCOMPARE(unsaved.objectName, QStringLiteral("UnsavedChanges"));
    const QStringList loaded = ShownScreen(m_window.get());
    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QStringLiteral("Hero"));
    QVERIFY(action(QStringLiteral("Gritty"))->isChecked());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("hero.chr — ") + kAppTitle);
    // The load is itself a step, named after the file.
    QCOMPARE(Shown(action(QStringLiteral("Undo"))->text()), QStringLiteral("Undo Load hero.chr"));

    // The fresh character belongs to no file, and nothing is unsaved: the
    // file holds what was reset.
    action(QStringLiteral("Reset"))->trigger();
    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QString());
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), kAppTitle);

    // Undoing the Reset brings back the loaded character and its file, still unmodified because it
    // matches the file.
    action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(ShownScreen(m_window.get()), loaded);
    QVERIFY(!m_window->isWindowModified());
    // Undoing the load brings back the unsaved work from before it, with no file and the modified
    // marker set.
    action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(ShownScreen(m_window.get()), mine);
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), kAppTitle + QStringLiteral("[*]"));

    // Redoing the load returns the file's character and title, unmodified.
    action(QStringLiteral("Redo"))->trigger();
    QCOMPARE(ShownScreen(m_window.get()), loaded);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("hero.chr — ") + kAppTitle);
    QVERIFY(!m_window->isWindowModified());
}

void UndoTest::modifiedMarker_followsSaveChangeAndUndo()
{
    QCOMPARE(m_window->windowTitle(), kAppTitle);
    QVERIFY(!m_window->isWindowModified());
    click(QStringLiteral("AttUp(0)"));
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), kAppTitle + QStringLiteral("[*]"));
    // Undo back to the fresh, never-saved state counts as unmodified, since it matches where the
    // window started.
    action(QStringLiteral("Undo"))->trigger();
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), kAppTitle);

    action(QStringLiteral("Redo"))->trigger();
    const QString path = m_directory.filePath(QStringLiteral("ann.chr"));
    FileDialogSeen dialog;
    // The save dialog is scripted to answer with this path.
    ExpectFileDialog(m_modals, path, &dialog);
    Choose(action(QStringLiteral("Save")));
    QVERIFY(dialog.seen);
    QVERIFY(!m_window->isWindowModified());
    // After the save, the file's name comes first in the title, and this state becomes the clean
    // one.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ann.chr — ") + kAppTitle);

    click(QStringLiteral("AttUp(0)"));
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ann.chr[*] — ") + kAppTitle);
    action(QStringLiteral("Undo"))->trigger();
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ann.chr — ") + kAppTitle);
    // Undoing past the save leaves the character different from the file, so the marker comes
    // back.
    action(QStringLiteral("Undo"))->trigger(); // before the save
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ann.chr[*] — ") + kAppTitle);
}

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
