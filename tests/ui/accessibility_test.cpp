// The window as someone without a mouse, or with a screen reader, meets it:
// what assistive tools are told about each control, where Tab goes next, and
// whether the keyboard alone can do what a click does.

#include "modalscript.h"
#include "ui/mainwindow.h"
#include "ui/specialform.h"
#include "windowlookup.h"
#include "windowsession.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <set>

namespace {

// Agility: three plain skills, Stealth needing Melee; Appearance: one skill.
const char* const kCatalogue = "Melee\tAgility\r\n"
                               "Climbing\tAgility\r\n"
                               "Stealth\tAgility\tMelee\r\n"
                               "Charm\tAppearance\r\n";
// Counts the Agility lines in kCatalogue (Melee, Climbing, Stealth). The skills tab is expected to
// show exactly this many rows in its Tab order, and the rows past it stay hidden and out of the
// chain.
constexpr int kAgilitySkills = 3;

// Gives a marker text instead of dereferencing null when nothing has the focus, so focus
// comparisons and failure messages stay readable.
QString NameOf(const QWidget* widget)
{
    return widget ? widget->objectName() : QStringLiteral("<no focus>");
}

// Roles a user acts on, whether or not they take the focus.
bool IsInteractiveRole(QAccessible::Role role)
{
    // These roles count as interactive even when the item never takes the focus, as a menu item or
    // a label acting as a button may not.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// Any one of three tests is enough: the item can take the focus, its role is in the list above, or
// it offers the press action. The skill name labels pass by the last test, since pressing them
// opens their specializations.
bool IsInteractive(QAccessibleInterface* item)
{
    if (item->state().focusable || IsInteractiveRole(item->role())) {
        return true;
    }
    const QAccessibleActionInterface* actions = item->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Walks the accessibility tree below `root`, as a screen reader does, and
// lists every interactive item that has no name. `seen` collects the widgets met.
void CollectNameless(QAccessibleInterface* root, const QString& path, QStringList& nameless,
                     std::set<const QObject*>& seen)
{
    // A null or invalid child ends that branch quietly, so one dead entry in the tree does not
    // stop the rest of the walk.
    if (!root || !root->isValid()) {
        return;
    }
    // Recorded before the name check, so named and nameless items both count as reached; the
    // coverage half of everyControl_hasAnAccessibleName depends on this.
    seen.insert(root->object());
    // Each segment is the objectName, or the role number in hexadecimal when the object has no
    // name, so even a nameless failure shows where in the tree it sits.
    const QString where = path + QLatin1Char('/') +
                          (root->object() && !root->object()->objectName().isEmpty()
                               ? root->object()->objectName()
                               : QString::number(static_cast<int>(root->role()), 16));
    // Trimming means a name made only of blanks is reported as missing, just as an empty one is.
    if (IsInteractive(root) && root->text(QAccessible::Name).trimmed().isEmpty()) {
        nameless << where;
    }
    // Depth-first, with each child extending the parent's path, so a report reads like a route
    // from the top widget down.
    for (int i = 0; i < root->childCount(); ++i) {
        CollectNameless(root->child(i), where, nameless, seen);
    }
}

// The walk starts with an empty path, so every reported path begins with a slash.
QStringList NamelessUnder(QWidget* top, std::set<const QObject*>& seen)
{
    QStringList nameless;
    CollectNameless(QAccessible::queryAccessibleInterface(top), QString(), nameless, seen);
    return nameless;
}

} // namespace

// Each test gets a fresh window from init, and cleanup destroys it. While a test runs, m_modals
// watches for modal windows, and cleanup fails the test if one opened unexpected or an expected
// one never came.
class AccessibilityTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyControl_hasAnAccessibleName();
    void skillName_isAButtonDescribedByItsStatusLine();
    void focusChain_followsReadingOrder_data();
    void focusChain_followsReadingOrder();
    void keyboardAlone_raisesAttributeAndSkill();
    void keyboardAlone_picksCategory();
    void keyboardAlone_editsSpecializations_data();
    void keyboardAlone_editsSpecializations();
    void keyboardAlone_reachesTheMenus();

  private:
    // Looks a widget or action up by objectName anywhere under the current window; box and label
    // only fix the type.
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    QLineEdit* box(const QString& name) const { return child<QLineEdit>(name); }
    QLabel* label(const QString& name) const { return child<QLabel>(name); }

    // Keys go where a keyboard's would: to the open popup menu, else to the
    // focused control of the active window.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses Tab until `objectName` has the focus; fails after a full round.
    static bool tabTo(const QString& objectName);
    // The objectNames that Tab (or Shift+Tab) visits from the tab bar until it
    // comes back to it.
    QStringList focusRound(Qt::KeyboardModifiers modifiers) const;

    // Written once in initTestCase and kept for the whole run, because every window built in init
    // relies on the skills it lists.
    QTemporaryDir m_directory;
    // Rebuilt for each test, so focus, values and menu state from one test cannot leak into the
    // next.
    std::unique_ptr<vantorel::MainWindow> m_window;
    ModalScript m_modals;
};

// ------------------------------------------------------------------ fixture

void AccessibilityTest::initTestCase()
{
    // Runs before any window exists; the skill rows every test looks for come from this catalogue.
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
}

void AccessibilityTest::init()
{
    // A key click aimed at no widget lands in the active window, so press() reaches nothing until
    // the window is both exposed and active; hence the two waits.
    m_window = std::make_unique<vantorel::MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Started only once the window is active, so the watch covers the test body and not the
    // set-up.
    m_modals.start();
}

void AccessibilityTest::cleanup()
{
    // The watch stops and the window goes before the checks, so a failed comparison still leaves
    // no window behind for the next test.
    m_modals.stop();
    m_window.reset();
    QCOMPARE(m_modals.unexpected(), QStringList());
    QVERIFY2(m_modals.done(), "an expected modal window never opened");
}

void AccessibilityTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // With no widget given, QTest picks the target itself: a grabbing widget, the open popup or
    // its focused item, else the focused widget, else the active window. The same call therefore
    // works in menus and inside a modal's callback.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

bool AccessibilityTest::tabTo(const QString& objectName)
{
    // The check comes before each press, so a target that already has the focus costs no key. The
    // bound of 200 is well above one round: the attributes tab has 41 stops.
    for (int step = 0; step < 200; ++step) {
        if (NameOf(QApplication::focusWidget()) == objectName) {
            return true;
        }
        press(Qt::Key_Tab);
    }
    return false;
}

QStringList AccessibilityTest::focusRound(Qt::KeyboardModifiers modifiers) const
{
    // Each round starts and ends at the tab bar, which is never added to the list; that gives
    // every round a fixed start whatever had the focus before.
    QTabBar* tabBar = child<QTabWidget>(QStringLiteral("SSTab1"))->tabBar();
    tabBar->setFocus(Qt::OtherFocusReason);
    QStringList visited;
    // A chain that never returns to the tab bar ends after 200 steps with a marker entry, so the
    // comparison fails with a readable list instead of hanging.
    for (int step = 0; step < 200; ++step) {
        press(Qt::Key_Tab, modifiers);
        QWidget* focus = QApplication::focusWidget();
        if (focus == tabBar) {
            return visited;
        }
        visited << NameOf(focus);
    }
    visited << QStringLiteral("<never came back to the tab bar>");
    return visited;
}

// ----------------------------------------------------------- what tools hear

void AccessibilityTest::everyControl_hasAnAccessibleName()
{
    // Pages, menus and the special form are walked separately, and one seen set gathers every
    // widget any of the walks met.
    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    std::set<const QObject*> seen;
    QStringList nameless;
    // Each tab is made current before its walk, so its page is showing while the tree is read.
    for (int index = 0; index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        nameless << NamelessUnder(m_window.get(), seen);
    }
    // Menus are popup windows of their own, so they are found with findChildren and walked one by
    // one.
    for (QMenu* menu : m_window->findChildren<QMenu*>()) {
        nameless << NamelessUnder(menu, seen);
    }
    QVERIFY(VisitSpecialForm(*m_window, m_modals, [&nameless, &seen](vantorel::SpecialForm& form) {
        nameless << NamelessUnder(&form, seen);
    }));
    // The same nameless item can turn up in several walks, for example a control outside the pages
    // in every tab's walk, so repeats are dropped before the message.
    nameless.removeDuplicates();
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));

    // The walk really met the controls a keyboard reaches, named or not.
    QStringList unreached;
    // Coverage check: a widget that takes Tab focus but never appeared in any walk would escape
    // the name check, so it fails the test. The TabFocus bit also matches StrongFocus and
    // WheelFocus.
    for (const QWidget* widget : m_window->findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && !seen.count(widget)) {
            unreached << NameOf(widget);
        }
    }
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QStringLiteral(", "))));
    // Spot checks that the walk reached the last attribute's up button and a skill name label,
    // which takes no focus but is pressed.
    QVERIFY(seen.count(child<QPushButton>(QStringLiteral("AttUp(9)"))));
    QVERIFY(seen.count(label(Indexed("SkillLabel", 0))));
}

void AccessibilityTest::skillName_isAButtonDescribedByItsStatusLine()
{
    // Tab 1 holds the skills. Row 2 of Agility is Stealth, whose catalogue line names Melee as its
    // prerequisite; the description's second line reports that.
    child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QLabel* stealth = label(Indexed("SkillLabel", 2));
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(stealth);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::Button);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Specializations of Stealth"));
    const QString status =
        QStringLiteral("Stealth: Click to specialize\n    Prerequisites: Melee at level 2");
    QCOMPARE(item->text(QAccessible::Description), status);
    // The level box is described once it is reached.
    box(Indexed("MilitarySkillBox", 2))->setFocus(Qt::TabFocusReason);
    QCOMPARE(QAccessible::queryAccessibleInterface(box(Indexed("MilitarySkillBox", 2)))
                 ->text(QAccessible::Description),
             status);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(box(Indexed("MilitarySkillBox", 2)))->text(QAccessible::Name),
        QStringLiteral("Stealth level"));
    // Describing a row leaves the status line to the mouse.
    QCOMPARE(label(QStringLiteral("StatusBar"))->text(), QString());

    // The press action does what a click does, and the description follows
    // the specialization count.
    QTest::mouseClick(child<QPushButton>(Indexed("MilitarySkillUp", 0)), Qt::LeftButton);
    // Read inside the callback, while the dialog still exists.
    QString titleLine;
    // Registered before the press that opens the dialog. Add is clicked once before Close, so
    // Melee ends with one specialization.
    m_modals.expect([&titleLine](QWidget* modal) {
        titleLine = modal->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("AddButton")), Qt::LeftButton);
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
    });
    QAccessibleInterface* melee = QAccessible::queryAccessibleInterface(label(Indexed("SkillLabel", 0)));
    QVERIFY(melee->actionInterface());
    QVERIFY(melee->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Fires the press as a screen reader would, with no mouse involved; the dialog and its count
    // must come out as from a click.
    melee->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Retried until the modal has opened and closed, since it may run only once events are
    // processed.
    QTRY_VERIFY(m_modals.done());
    QCOMPARE(titleLine, QStringLiteral("Specializations for Melee: 0"));
    // Retried, because the description may update after the dialog closes.
    QTRY_COMPARE(
        melee->text(QAccessible::Description),
        QStringLiteral("Melee (1 specialization): Click to specialize\n    No special requirements"));
}

// ------------------------------------------------------------------ keyboard

void AccessibilityTest::focusChain_followsReadingOrder_data()
{
    // Each row names a tab index and the exact objectNames Tab should visit from the tab bar, in
    // order.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("expected");

    QStringList attributes{QStringLiteral("CharacterName"), QStringLiteral("AttPoints")};
    // Ten attributes with down, value and up stops, then nine value boxes (10 to 18) with no
    // buttons: 2 + 30 + 9 = 41 stops.
    for (int i = 0; i < 10; ++i) {
        attributes << Indexed("AttDown", i) << Indexed("Att", i) << Indexed("AttUp", i);
    }
    for (int i = 10; i < 19; ++i) {
        attributes << Indexed("Att", i);
    }
    QTest::newRow("Attributes") << 0 << attributes;

    // The Skill Max figure too, which its caption names for screen readers.
    QStringList skills{QStringLiteral("SkillCats"), QStringLiteral("RemainingSkillPoints"),
                       QStringLiteral("SkillMaxLabel2")};
    // Three Agility rows with four stops each, after the three header stops: 3 + 12 = 15. Empty or
    // hidden rows must not appear.
    for (int row = 0; row < kAgilitySkills; ++row) {
        skills << Indexed("SkillLabel", row) << Indexed("MilitarySkillDown", row)
               << Indexed("MilitarySkillBox", row) << Indexed("MilitarySkillUp", row);
    }
    QTest::newRow("Skills, hidden rows left out") << 1 << skills;
}

void AccessibilityTest::focusChain_followsReadingOrder()
{
    QFETCH(int, tab);
    QFETCH(QStringList, expected);
    child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(tab);

    // Forward round first; Shift+Tab must then visit the very same stops in exact reverse, with
    // nothing added or skipped.
    QCOMPARE(focusRound(Qt::NoModifier), expected);
    QStringList backwards = expected;
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(focusRound(Qt::ShiftModifier), backwards);
}

void AccessibilityTest::keyboardAlone_raisesAttributeAndSkill()
{
    child<QTabWidget>(QStringLiteral("SSTab1"))->tabBar()->setFocus(Qt::OtherFocusReason);
    // The tab bar is the fixed start, so tabTo's bound counts from a known place.
    QVERIFY(tabTo(Indexed("AttUp", 3)));
    // Space presses the focused button as a click would; the value goes from 0 to 1 and the pool
    // shows 17.
    press(Qt::Key_Space);
    QCOMPARE(box(Indexed("Att", 3))->text(), QStringLiteral("1"));
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("17"));

    // Typing a value works from the keyboard too.
    QVERIFY(tabTo(Indexed("Att", 4)));
    // Ctrl+A selects the box's whole text, so the typed digit replaces the old value rather than
    // joining it.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_2);
    QCOMPARE(box(Indexed("Att", 4))->text(), QStringLiteral("2"));

    // Ctrl+Tab from a control inside the tab widget moves it to the next page, here from
    // Attributes to Skills.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(child<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex(), 1);
    // Row 1 is Climbing; one raise from the keyboard leaves 39 skill points.
    QVERIFY(tabTo(Indexed("MilitarySkillUp", 1)));
    press(Qt::Key_Space);
    QCOMPARE(box(Indexed("MilitarySkillBox", 1))->text(), QStringLiteral("1"));
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), QStringLiteral("39"));
}

void AccessibilityTest::keyboardAlone_picksCategory()
{
    // The category list is reached by Tab alone, starting from the tab bar.
    child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    child<QTabWidget>(QStringLiteral("SSTab1"))->tabBar()->setFocus(Qt::OtherFocusReason);
    QVERIFY(tabTo(QStringLiteral("SkillCats")));
    // Down picks the next category, Appearance, whose only skill Charm fills row 0 and leaves row
    // 1 hidden; Up brings Agility back with Melee first.
    press(Qt::Key_Down);
    QCOMPARE(label(Indexed("SkillLabel", 0))->text(), QStringLiteral("Charm"));
    QVERIFY(label(Indexed("SkillLabel", 1))->isHidden());
    press(Qt::Key_Up);
    QCOMPARE(label(Indexed("SkillLabel", 0))->text(), QStringLiteral("Melee"));
}

void AccessibilityTest::keyboardAlone_editsSpecializations_data()
{
    // Every one of the three keys must open the dialog from the focused skill name.
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
}

void AccessibilityTest::keyboardAlone_editsSpecializations()
{
    QFETCH(Qt::Key, key);
    child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    // Melee is raised once by mouse first; only the opening of the dialog and the work inside it
    // are left to the keyboard.
    QTest::mouseClick(child<QPushButton>(Indexed("MilitarySkillUp", 0)), Qt::LeftButton);
    child<QTabWidget>(QStringLiteral("SSTab1"))->tabBar()->setFocus(Qt::OtherFocusReason);
    QVERIFY(tabTo(Indexed("SkillLabel", 0)));

    // In the dialog Close has the focus; Tab leads to Remove, then Add;
    // Escape closes it, keeping the count.
    QStringList focusInDialog;
    m_modals.expect([&focusInDialog](QWidget* modal) {
        // The dialog must be active before its focus is read, or the names would come from the
        // main window.
        QVERIFY(QTest::qWaitForWindowActive(modal));
        // Focus follows activation a little later on a slow (sanitized) run.
        QTRY_VERIFY(modal->isAncestorOf(QApplication::focusWidget()));
        // Two Tabs give the three names compared below; the two Spaces then press Add twice before
        // Escape closes the dialog.
        focusInDialog << NameOf(QApplication::focusWidget());
        press(Qt::Key_Tab);
        focusInDialog << NameOf(QApplication::focusWidget());
        press(Qt::Key_Tab);
        focusInDialog << NameOf(QApplication::focusWidget());
        press(Qt::Key_Space);
        press(Qt::Key_Space);
        press(Qt::Key_Escape);
    });
    // Keypad Enter is sent with KeypadModifier, as a real keypad sends it. The test expects the
    // dialog to have opened and closed by the time this press returns, hence no retry on done.
    press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(m_modals.done());
    QCOMPARE(focusInDialog, QStringList({QStringLiteral("CloseButton"), QStringLiteral("RemoveButton"),
                                         QStringLiteral("AddButton")}));
    QCOMPARE(label(Indexed("SkillLabel", 0))->text(), QStringLiteral("[2] Melee"));

    // The window keeps the name as its focus, ready for the next visit.
    QCOMPARE(NameOf(m_window->focusWidget()), Indexed("SkillLabel", 0));
}

void AccessibilityTest::keyboardAlone_reachesTheMenus()
{
    // The option starts checked; switching it off through the menus should hide SkillMaxLabel1 on
    // the skills tab.
    auto* enforceMax = child<QAction>(QStringLiteral("EnforceMax"));
    QVERIFY(enforceMax->isChecked());

    // F10 opens File; Right moves on to Edit, View, then Options, whose
    // second item is "New Player Limits".
    press(Qt::Key_F10);
    // Retried, because the File popup appears only once events are processed.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("File"));
    press(Qt::Key_Right);
    QTRY_COMPARE(NameOf(QApplication::activePopupWidget()), QStringLiteral("Edit"));
    press(Qt::Key_Right);
    QTRY_COMPARE(NameOf(QApplication::activePopupWidget()), QStringLiteral("View"));
    press(Qt::Key_Right);
    QTRY_COMPARE(NameOf(QApplication::activePopupWidget()), QStringLiteral("Options"));
    auto* options = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // At most four Down presses, stopping as soon as the option is the active item, so a missing
    // item fails at the comparison rather than looping.
    for (int step = 0; step < 4 && options->activeAction() != enforceMax; ++step) {
        press(Qt::Key_Down);
    }
    QCOMPARE(options->activeAction(), enforceMax);
    // Return triggers the checkable action, which toggles it and closes the menus.
    press(Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(!enforceMax->isChecked());
    child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QVERIFY(label(QStringLiteral("SkillMaxLabel1"))->isHidden());
}

// QTEST_MAIN builds a full QApplication, which the widgets and the accessibility interfaces need.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
