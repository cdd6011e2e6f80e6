// The window as a screen reader meets it: what it is told after each action
// that changes the character, what the category list says it holds, and the
// Sheet tab read line by line through the text interface.

#include "modalscript.h"
#include "ui/mainwindow.h"
#include "ui/widgets/announcer.h"
#include "windowlookup.h"
#include "windowsession.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Agility: Melee, Climbing, Stealth needing Melee; Appearance: one skill.
const char* const kCatalogue = "Melee\tAgility\r\n"
                               "Climbing\tAgility\r\n"
                               "Stealth\tAgility\tMelee\r\n"
                               "Charm\tAppearance\r\n";

// What the user does, after the window has opened on a fresh character.
enum class Action {
    // Each value is one row of everyChange_isAnnounced; categoryList_holdsTheCategoryOnShow also
    // uses ClickRaiseAttribute to mean that nothing is done before the list is read.
    ClickRaiseAttribute,
    TypeAttribute,
    ClickRaiseSkill,
    AnswerSpecializationDialog,
    PickCategoryByKeyboard,
    Undo,
    Redo,
    Reset,
    Load,
};

} // namespace

// Registering the enum lets QTest::addColumn and QFETCH carry Action as a column type.
Q_DECLARE_METATYPE(Action)

class ScreenReaderTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyChange_isAnnounced_data();
    void everyChange_isAnnounced();
    void announcement_isANotificationThatIsNotDrawn();
    void controls_nameWhatTheyAre_data();
    void controls_nameWhatTheyAre();
    void categoryList_holdsTheCategoryOnShow_data();
    void categoryList_holdsTheCategoryOnShow();
    void stepButtons_controlTheirValueBox_data();
    void stepButtons_controlTheirValueBox();
    void skillMax_captionLabelsItsValue();

  private:
    // Controls are found by their object names in the window, such as "SSTab1", "Undo" or "Reset",
    // through FindNamed.
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    void click(const QString& button) const { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    void trigger(const char* action) const { child<QAction>(QLatin1String(action))->trigger(); }
    // Tab 0 holds the attribute rows and tab 1 the skill rows, as the data rows below use them.
    void showTab(int tab) const { child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(tab); }

    QTemporaryDir m_directory;
    std::unique_ptr<vantorel::MainWindow> m_window;
    // The script is handed to OpenWindow and CloseWindow; expect gives it a handler that is called
    // with the next modal widget, and done tells whether that handler has run.
    ModalScript m_modals;
};

void ScreenReaderTest::initTestCase()
{
    // The catalogue goes into the temporary folder once, before any test; the Load row saves
    // hero.chr in the same folder.
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
}

void ScreenReaderTest::init()
{
    // Each test starts from a freshly opened window on a fresh character.
    QVERIFY(OpenWindow(m_window, m_modals));
}

void ScreenReaderTest::cleanup()
{
    // Any entry in the list CloseWindow returns fails the test here, after its own checks have
    // passed.
    QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
}

// ---------------------------------------------------------------- what changed

void ScreenReaderTest::everyChange_isAnnounced_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("heard");

    // The worked numbers follow from a fresh character with 20 attribute points: Agility 0 to 1
    // leaves 17, so it costs 3, and Fitness 0 to 2 leaves 12, so it costs 8.
    QTest::newRow("a click on +") << Action::ClickRaiseAttribute
                                  << QStringList{QStringLiteral("Agility 1, 17 attribute points left")};
    QTest::newRow("a typed value") << Action::TypeAttribute
                                   << QStringList{QStringLiteral("Fitness 2, 12 attribute points left")};
    // A fresh character has 40 skill points, so Melee 1 leaves 39; the specialization row's 34 is
    // those 39 less the 5 a specialization costs.
    QTest::newRow("a skill's +") << Action::ClickRaiseSkill
                                 << QStringList{QStringLiteral("Melee 1, 39 skill points left")};
    // The dialog tells its own count; the window what closing it charged.
    QTest::newRow("the specialization dialog's answer")
        << Action::AnswerSpecializationDialog
        << QStringList{QStringLiteral("Melee, 1 specialization, 34 skill points left"),
                       QStringLiteral("Melee 1 specialization, 34 skill points left")};
    // Down moves the list from Agility to Appearance, the second category, where no skill is held
    // yet.
    QTest::newRow("another category")
        << Action::PickCategoryByKeyboard << QStringList{QStringLiteral("Appearance skills, 0 held")};
    // Undo and Redo put the command's own label before the state, while Reset and Load put their
    // name and, for Load, the file name.
    QTest::newRow("Undo") << Action::Undo
                          << QStringList{
                                 QStringLiteral("Undo Raise Agility: Agility 0, 20 attribute points left")};
    QTest::newRow("Redo") << Action::Redo
                          << QStringList{
                                 QStringLiteral("Redo Raise Agility: Agility 1, 17 attribute points left")};
    QTest::newRow("Reset") << Action::Reset
                           << QStringList{QStringLiteral("Reset: Agility 0, 20 attribute points left")};
    // The hero was saved with Agility 1 and then reset to 0, so the loaded figures differ from the
    // ones on screen just before.
    QTest::newRow("Load") << Action::Load
                          << QStringList{
                                 QStringLiteral("Load hero.chr: Agility 1, 17 attribute points left")};
}

void ScreenReaderTest::everyChange_isAnnounced()
{
    QFETCH(Action, action);
    QFETCH(QStringList, heard);
    const QString hero = m_directory.filePath(QStringLiteral("hero.chr"));

    // What comes before the action under test.
    switch (action) {
    // These steps run before anyone listens, so their own announcements never reach the list of
    // what was said.
    case Action::Undo:
    case Action::Reset:
        click(Indexed("AttUp", 0));
        break;
    case Action::Redo:
        click(Indexed("AttUp", 0));
        trigger("Undo");
        break;
    case Action::Load:
        click(Indexed("AttUp", 0));
        QVERIFY(m_window->Document().SaveFile(hero).ok);
        trigger("Reset");
        break;
    // Melee is raised to 1 first, so a click on its label later opens the dialog that adds a
    // specialization.
    case Action::AnswerSpecializationDialog:
        showTab(1);
        click(Indexed("MilitarySkillUp", 0));
        break;
    default:
        break;
    }
    // Both the window and the specialization dialog tell screen readers.
    QStringList said;
    // Only announcers that exist at this point are connected; the specialization dialog's
    // announcer is connected inside the modal handler, once that dialog exists.
    for (const vantorel::Announcer* announcer : m_window->findChildren<vantorel::Announcer*>()) {
        connect(announcer, &vantorel::Announcer::said, this, [&said](const QString& text) { said << text; });
    }

    switch (action) {
    case Action::ClickRaiseAttribute:
        click(Indexed("AttUp", 0));
        break;
    case Action::TypeAttribute: {
        // Box 4 is Fitness; selecting all before the key press makes the typed 2 replace the old
        // value rather than join it.
        QLineEdit* box = child<QLineEdit>(Indexed("Att", 4));
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_2);
        break;
    }
    case Action::ClickRaiseSkill:
        showTab(1);
        click(Indexed("MilitarySkillUp", 0));
        break;
    case Action::AnswerSpecializationDialog:
        // The handler clicks Add and then Close, so the dialog's own count is heard before the
        // window's summary of what closing charged.
        m_modals.expect([this, &said](QWidget* modal) {
            // The dialog is made when first opened: heard from then on.
            for (const vantorel::Announcer* announcer : modal->findChildren<vantorel::Announcer*>()) {
                connect(announcer, &vantorel::Announcer::said, this,
                        [&said](const QString& text) { said << text; });
            }
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("AddButton")), Qt::LeftButton);
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
        });
        // A click on the skill's label opens the modal dialog; done confirms that the scripted
        // handler ran.
        QTest::mouseClick(child<QLabel>(Indexed("SkillLabel", 0)), Qt::LeftButton);
        QVERIFY(m_modals.done());
        break;
    case Action::PickCategoryByKeyboard: {
        showTab(1);
        auto* list = child<QComboBox>(QStringLiteral("SkillCats"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        break;
    }
    case Action::Undo:
        trigger("Undo");
        break;
    case Action::Redo:
        trigger("Redo");
        break;
    case Action::Reset:
        trigger("Reset");
        break;
    case Action::Load:
        // The file is loaded by path through the window's commands, so no file dialog is opened.
        QVERIFY(m_window->Commands().loadFile(hero));
        break;
    }
    // QCOMPARE on lists checks order and count, so an extra, missing or repeated announcement
    // fails the row.
    QCOMPARE(said, heard);
}

// Screen readers meet what is said as a notification that appears, which
// they read out wherever the focus is; sighted players see the window as it
// was.
void ScreenReaderTest::announcement_isANotificationThatIsNotDrawn()
{
    // The window is grabbed before and after saying the text, and the two images must match pixel
    // for pixel.
    const QImage before = m_window->grab().toImage();
    auto* announcer = child<vantorel::Announcer>(QStringLiteral("Announcer"));
    const QString text = QStringLiteral("Agility 5, 0 attribute points left");
    announcer->say(text);

    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(item->role(), QAccessible::Notification);
    QCOMPARE(item->text(QAccessible::Name), text);
    // The notification stays visible to assistive tools, though nothing is drawn, and is not
    // focusable, so it never takes the focus away from the control in use.
    QVERIFY(!item->state().invisible);
    QVERIFY(!item->state().focusable);
    QCOMPARE(m_window->grab().toImage(), before);
}

// ------------------------------------------------------------ names and values

void ScreenReaderTest::controls_nameWhatTheyAre_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    // The container and the page it holds are told apart.
    QTest::newRow("the tab container") << QStringLiteral("SSTab1") << QStringLiteral("Character tabs");
    QTest::newRow("the Sheet page") << QStringLiteral("SheetPage") << QStringLiteral("Character sheet");
    QTest::newRow("the category list") << QStringLiteral("SkillCats") << QStringLiteral("Skill Type");
}

void ScreenReaderTest::controls_nameWhatTheyAre()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    showTab(1);
    // The skill tab is shown first so that the category list and its page are on screen when they
    // are queried.
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(child<QWidget>(control));
    QCOMPARE(item->text(QAccessible::Name), name);
}

void ScreenReaderTest::categoryList_holdsTheCategoryOnShow_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("category");

    QTest::newRow("at the start") << Action::ClickRaiseAttribute << QStringLiteral("Agility");
    QTest::newRow("another picked by keyboard")
        << Action::PickCategoryByKeyboard << QStringLiteral("Appearance");
    QTest::newRow("the first again after Reset") << Action::Reset << QStringLiteral("Agility");
}

// A closed list tells screen readers what it holds as its value and as the
// one selected entry among its items; both follow every change of category.
void ScreenReaderTest::categoryList_holdsTheCategoryOnShow()
{
    QFETCH(Action, action);
    QFETCH(QString, category);
    showTab(1);
    auto* list = child<QComboBox>(QStringLiteral("SkillCats"));
    // For ClickRaiseAttribute nothing is done, so the list is read as the window opened it; the
    // other rows move it down to Appearance first.
    if (action != Action::ClickRaiseAttribute) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
    }
    // Reset comes after the move to Appearance, so the row checks that the list goes back to the
    // first category.
    if (action == Action::Reset) {
        trigger("Reset");
    }

    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(item->text(QAccessible::Value), category);
    QStringList selected;
    // The accessible tree is walked level by level, so the list's entries are found at whatever
    // depth they sit below the combo box.
    QList<QAccessibleInterface*> pending{item};
    while (!pending.isEmpty()) {
        QAccessibleInterface* next = pending.takeFirst();
        for (int i = 0; i < next->childCount(); ++i) {
            QAccessibleInterface* entry = next->child(i);
            if (entry->role() == QAccessible::ListItem && entry->state().selected) {
                selected << entry->text(QAccessible::Name);
            }
            pending << entry;
        }
    }
    // Exactly one entry may be selected, and its name must be the category the value shows.
    QCOMPARE(selected, QStringList{category});
}

void ScreenReaderTest::stepButtons_controlTheirValueBox_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");

    // Index 9 is Willpower and skill index 2 is Stealth, the third entry in catalogue order after
    // Melee and Climbing.
    QTest::newRow("Raise Agility") << 0 << Indexed("AttUp", 0) << Indexed("Att", 0);
    QTest::newRow("Lower Willpower") << 0 << Indexed("AttDown", 9) << Indexed("Att", 9);
    QTest::newRow("Raise Melee level")
        << 1 << Indexed("MilitarySkillUp", 0) << Indexed("MilitarySkillBox", 0);
    QTest::newRow("Lower Stealth level")
        << 1 << Indexed("MilitarySkillDown", 2) << Indexed("MilitarySkillBox", 2);
}

// Each "+" and "-" names the box whose value it changes, and nothing else,
// as what it controls.
void ScreenReaderTest::stepButtons_controlTheirValueBox()
{
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, box);
    showTab(tab);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(child<QPushButton>(button));
    QStringList controlled;
    // Comparing against a one-element list requires exactly one controlled object, the box in the
    // same row.
    for (const auto& [other, relation] : item->relations(QAccessible::Controlled)) {
        controlled << other->object()->objectName();
    }
    QCOMPARE(controlled, QStringList{box});
}

// "Skill Max:" labels the figure beside it, which Tab reaches, so that a
// screen reader says what the figure is.
void ScreenReaderTest::skillMax_captionLabelsItsValue()
{
    showTab(1);
    // SkillMaxLabel2 holds the figure, which reads 2 on a fresh character.
    auto* figure = child<QLabel>(QStringLiteral("SkillMaxLabel2"));
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(figure);
    QStringList labels;
    for (const auto& [other, relation] : item->relations(QAccessible::Label)) {
        labels << other->text(QAccessible::Name);
    }
    QCOMPARE(labels, QStringList{QStringLiteral("Skill Max:")});
    // A focusable figure is reached by Tab, so a screen reader speaks it together with its
    // caption.
    QVERIFY(item->state().focusable);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("2"));
}

QTEST_MAIN(ScreenReaderTest)
#include "screenreader_test.moc"
