/*
 * Drives the main window through its real controls with simulated mouse and keyboard input and
 * checks what a user would see: the start state, the menus, the layout, attribute and skill costs,
 * warnings, the specialization dialog, the status line, campaign levels, and saving and loading
 * through file dialogs. initTestCase installs a small skill catalogue in a temporary directory and
 * creates scratch settings once; init clears the settings and opens a fresh window before every
 * test, and cleanup closes it and requires CloseWindow to return an empty list. Modal windows are
 * answered by handlers queued on m_modals before the action that opens them, in the order they
 * will appear.
 */
#include "layoutfaults.h"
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
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Agility: a plain skill, a complex one, one that needs Melee, one that needs
// a specialization. Appearance: two plain skills. Every other category is empty.
const char* const kCatalogue = "Melee\tAgility\r\n"
                               "*Acrobatics\tAgility\r\n"
                               "Stealth\tAgility\tMelee\r\n"
                               "Lockpicking\tAgility\t*\r\n"
                               "Charm\tAppearance\r\n"
                               "Disguise\tAppearance\r\n";
// Rows 0 to 3 of the Skills tab hold these four in file order, and the start-up test requires
// exactly this many rows to show.
constexpr int kAgilitySkills = 4;

// Expected both on the window and as the title of the warning boxes.
const QString kAppTitle = QStringLiteral("Vantorel Character Generation");
// The warning red as dark as it must be to read on the white points box; the
// blue reads on the page as it is.
const QColor kRed{238, 0, 0};
// The skill name's text color once the skill has specializations.
const QColor kBlue{0, 0, 255};

// What the specialization dialog showed when it opened.
struct DialogSeen final {
    // Set only when the modal really was the specialization dialog; otherwise titleLine names the
    // window that came instead.
    bool seen = false;
    QString titleLine;
    // Read when the dialog opened, so a test can require it to block the main window.
    bool modal = false;
};

} // namespace

class MainWindowTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp_showsFreshCharacter();
    void menus_haveTheirItemsAndShortcuts();
    void layout_noTextCutAndNoOverlap();

    void attributeButtons_data();
    void attributeButtons();
    void attributeTyping_data();
    void attributeTyping();
    void attributePoints_turnRedBelowZeroAndBack();
    void derivedValues_followAttributes();
    void typing_keepsCursorWhereTheUserPutIt();

    void skillButtons_data();
    void skillButtons();
    void skillTyping_data();
    void skillTyping();
    void skillWarnings_areShownAndAnswered();
    void skillName_clickEditsSpecializations();
    void skillName_clickWithoutLevel_warnsInsteadOfDialog();
    void category_choiceShowsItsSkills();
    void statusLine_followsMouse_data();
    void statusLine_followsMouse();

    void campaignItems_data();
    void campaignItems();
    void campaignDown_leavesPointsRed();
    void newPlayerLimits_togglesSkillMax();
    void resetShortcut_fromSkillsTab_freshCharacterOnAttributesTab();
    void about_showsThreeLines();

    void saveAndLoad_throughFileDialogs_roundTrip();
    void saveFailure_warnsAndKeepsOldFile();
    void loadMissingFile_warnsAndKeepsCharacter();

  private:
    // Every lookup searches the current window, so a pointer found here belongs to that window and
    // must not be used after cleanup closes it.
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    QLineEdit* box(const QString& name) const { return child<QLineEdit>(name); }
    QLabel* label(const QString& name) const { return child<QLabel>(name); }
    QAction* action(const QString& name) const { return child<QAction>(name); }

    void click(const QString& buttonName) const;
    void clickAll(const QStringList& buttonNames) const;
    void typeInto(const QString& boxName, const QString& text) const;
    void showTab(int index) const;

    // The next modal window is answered as the kind these expect.
    void expectMessageBox(BoxSeen* seen);
    void expectSpecialForm(const QStringList& clicks, DialogSeen* seen);
    void expectFileDialog(const QString& fileName, FileDialogSeen* seen);
    // Sends Ctrl plus the key to the active main window, then runs what the shortcut posted.
    void pressShortcut(Qt::Key key);

    // Lives for the whole run, so the catalogue written in initTestCase stays on disk for every
    // test, and saved files share this one directory.
    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<vantorel::MainWindow> m_window;
    // Handlers passed to expect receive the modal window that appears, in the order they were
    // queued.
    ModalScript m_modals;
};

// ------------------------------------------------------------------ fixture

void MainWindowTest::initTestCase()
{
    // Runs once, before any window opens; every test reads its skills from kCatalogue, so the run
    // cannot go on without it.
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
    m_settings = std::make_unique<ScratchSettings>();
}

void MainWindowTest::init()
{
    // Settings are emptied before the window opens, so nothing a previous test left there can
    // shape the new window.
    m_settings->clear();
    QVERIFY(OpenWindow(m_window, m_modals));
}

void MainWindowTest::cleanup()
{
    // Anything CloseWindow reports fails the test that just ran.
    QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
}

void MainWindowTest::click(const QString& buttonName) const
{
    // The click goes through the event system at the button's centre, so the window reacts as to a
    // user's click, signals and all.
    QTest::mouseClick(child<QPushButton>(buttonName), Qt::LeftButton);
}

void MainWindowTest::clickAll(const QStringList& buttonNames) const
{
    for (const QString& name : buttonNames) {
        click(name);
    }
}

// Selects the box's whole text and types over it key by key, as a user does.
void MainWindowTest::typeInto(const QString& boxName, const QString& text) const
{
    QLineEdit* target = box(boxName);
    // The click gives the box focus, so the keys that follow reach it as a user's typing would.
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected text in place, so an empty text is entered as a
    // single Delete on the selection.
    if (text.isEmpty()) {
        QTest::keyClick(target, Qt::Key_Delete);
    } else {
        QTest::keyClicks(target, text);
    }
}

void MainWindowTest::showTab(int index) const
{
    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    // Clicks the centre of the tab's own rectangle on the tab bar rather than setting the index,
    // so whatever the window does on a tab change runs; then checks that the switch took.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

void MainWindowTest::expectMessageBox(BoxSeen* seen)
{
    ExpectMessageBox(m_modals, seen);
}

// `clicks` names the dialog's buttons in order; "close control" closes the
// window as its title bar button would.
void MainWindowTest::expectSpecialForm(const QStringList& clicks, DialogSeen* seen)
{
    // The handler copies clicks and keeps the pointer to seen, so the DialogSeen must outlive the
    // dialog; the tests keep it on their stack until they end.
    m_modals.expect([clicks, seen](QWidget* modal) {
        auto* form = qobject_cast<vantorel::SpecialForm*>(modal);
        // Any other modal is closed at once so the test cannot hang on it, and its title goes into
        // titleLine so a failed comparison shows what came.
        if (!form) {
            seen->titleLine = QStringLiteral("<not the specialization dialog: %1>").arg(modal->windowTitle());
            modal->close();
            return;
        }
        seen->seen = true;
        // Label1 holds the dialog's title line, such as "Specializations for Melee: 0".
        seen->titleLine = form->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        seen->modal = form->isModal();
        // The clicks run in order while the dialog is still open, each Add or Remove acting at
        // once, and the last one ends the dialog.
        for (const QString& name : clicks) {
            if (name == QLatin1String("close control")) {
                form->close();
            } else {
                QTest::mouseClick(form->findChild<QPushButton*>(name), Qt::LeftButton);
            }
        }
    });
}

void MainWindowTest::expectFileDialog(const QString& fileName, FileDialogSeen* seen)
{
    ExpectFileDialog(m_modals, fileName, seen);
}

void MainWindowTest::pressShortcut(Qt::Key key)
{
    // A window shortcut fires only while its window is active, so the window is activated and
    // awaited first.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), key, Qt::ControlModifier);
    // What the shortcut posted (a file dialog, say) runs before the test looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// ----------------------------------------------------------- window and menus

void MainWindowTest::startUp_showsFreshCharacter()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("ZaduZir"));
    QCOMPARE(m_window->windowTitle(), kAppTitle);
    QVERIFY(!m_window->windowIcon().pixmap(32).isNull());

    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    // The tab widget's fixed size; the window's width must equal its 378 below.
    QCOMPARE(tabs->size(), QSize(378, 396));
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Attributes"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Skills"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Sheet"));
    QCOMPARE(tabs->widget(2)->objectName(), QStringLiteral("SheetPage"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Notes"));
    QCOMPARE(tabs->widget(3)->objectName(), QStringLiteral("NotesPage"));
    QCOMPARE(tabs->currentIndex(), 0);

    // Fixed size, taller than the tabs by the menu bar, centred, no maximise.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QCOMPARE(m_window->size(), m_window->minimumSize());
    QCOMPARE(m_window->width(), 378);
    QVERIFY(m_window->height() > 396);
    QVERIFY(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The frame's size is unknown before the first showing, so the client
    // area may sit off centre by up to the frame's borders.
    const QPoint offCentre = m_window->geometry().center() - m_window->screen()->availableGeometry().center();
    QVERIFY2(qAbs(offCentre.x()) <= 4 && qAbs(offCentre.y()) <= 4,
             qPrintable(QStringLiteral("%1 centred on %2")
                            .arg(QDebug::toString(m_window->geometry()),
                                 QDebug::toString(m_window->screen()->availableGeometry()))));

    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QString());
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("20"));
    // Att(0) to Att(9) are the ten attributes the user sets, all starting at 0 and editable.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(box(Indexed("Att", i))->text(), QStringLiteral("0"));
        QVERIFY(!box(Indexed("Att", i))->isReadOnly());
    }
    // Att(10) to Att(18) are nine read-only derived values, listed in box order for a character
    // with every attribute at 0.
    const QStringList derived = {"0", "0", "25", "3", "3", "13", "25", "50", "5"};
    for (int i = 10; i < 19; ++i) {
        QCOMPARE(box(Indexed("Att", i))->text(), derived[i - 10]);
        QVERIFY(box(Indexed("Att", i))->isReadOnly());
    }
    QCOMPARE(label(Indexed("AttLabel", 0))->text(), QStringLiteral("Agility (AGI)"));
    QCOMPARE(label(Indexed("Label", 14))->text(), QStringLiteral("Unarmed Dam (UD)"));

    // Adventure is the level checked at start, matching the 20 attribute and 40 skill points
    // shown.
    QVERIFY(action(QStringLiteral("Adventure"))->isChecked());
    QVERIFY(!action(QStringLiteral("Gritty"))->isChecked());
    QVERIFY(!action(QStringLiteral("Cinematic"))->isChecked());
    QVERIFY(action(QStringLiteral("EnforceMax"))->isChecked());

    // The Skills tab builds its controls when first shown.
    showTab(1);
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), QStringLiteral("40"));
    QCOMPARE(child<QComboBox>(QStringLiteral("SkillCats"))->currentText(), QStringLiteral("Agility"));
    // SkillMaxLabel2 shows the cap for the current category: 2 with Agility at 0, while
    // category_choiceShowsItsSkills sees 4 with Appearance at 2.
    QVERIFY(!label(QStringLiteral("SkillMaxLabel1"))->isHidden());
    QVERIFY(!label(QStringLiteral("SkillMaxLabel2"))->isHidden());
    QCOMPARE(label(QStringLiteral("SkillMaxLabel2"))->text(), QStringLiteral("2"));
    QCOMPARE(label(QStringLiteral("StatusBar"))->text(), QString());

    const QStringList names = {"Melee", "Acrobatics", "Stealth", "Lockpicking"};
    // 26 rows exist whatever the category; only the first kAgilitySkills show, and all four
    // controls of a row must share its hidden state.
    for (int row = 0; row < 26; ++row) {
        const bool filled = row < kAgilitySkills;
        for (const char* control :
             {"SkillLabel", "MilitarySkillDown", "MilitarySkillBox", "MilitarySkillUp"}) {
            QVERIFY2(m_window->findChild<QWidget*>(Indexed(control, row))->isHidden() != filled,
                     qPrintable(Indexed(control, row)));
        }
        if (filled) {
            QCOMPARE(label(Indexed("SkillLabel", row))->text(), names[row]);
            // Row 1 is the complex skill, marked "*" in the catalogue; it shows in bold and
            // without the star.
            QCOMPARE(label(Indexed("SkillLabel", row))->font().bold(), row == 1);
            QCOMPARE(box(Indexed("MilitarySkillBox", row))->text(), QStringLiteral("0"));
        }
    }
    // Accessible names carry the skill or attribute name, so buttons that look alike are told
    // apart; AttDown(2) lowers Build, the third attribute.
    QCOMPARE(child<QPushButton>(Indexed("MilitarySkillUp", 0))->accessibleName(),
             QStringLiteral("Raise Melee level"));
    QCOMPARE(child<QPushButton>(Indexed("AttDown", 2))->accessibleName(), QStringLiteral("Lower Build"));
}

void MainWindowTest::menus_haveTheirItemsAndShortcuts()
{
    QStringList titles;
    for (QAction* menu : m_window->menuBar()->actions()) {
        titles << Shown(menu->text());
    }
    QCOMPARE(titles, QStringList({"File", "Edit", "View", "Options", "Help"}));

    struct Item final {
        const char* name;
        const char* menu;
        const char* text;
        QKeySequence shortcut;
        bool enabled;
    };
    // Each row gives the action's object name, the object name of the menu that must list it, its
    // shown text, its first shortcut and whether it starts enabled; Undo and Redo start disabled.
    const Item items[] = {
        {"Load", "File", "Load", QKeySequence(Qt::CTRL | Qt::Key_O), true},
        {"Save", "File", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {"Reset", "File", "Reset", QKeySequence(Qt::CTRL | Qt::Key_R), true},
        {"Print", "File", "Print...", QKeySequence(Qt::CTRL | Qt::Key_P), true},
        {"PrintPreview", "File", "Print Preview...", {}, true},
        {"ExportPdf", "Export", "PDF...", {}, true},
        {"ExportText", "Export", "Text (Markdown)...", {}, true},
        {"Quit", "File", "Quit", QKeySequence(Qt::CTRL | Qt::Key_Q), true},
        {"Undo", "Edit", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), false},
        {"Redo", "Edit", "Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), false},
        {"Gritty", "CampaignLevel", "Gritty", {}, true},
        {"Adventure", "CampaignLevel", "Adventure", {}, true},
        {"Cinematic", "CampaignLevel", "Cinematic", {}, true},
        {"EnforceMax", "Options", "New Player Limits", {}, true},
        {"QuickGuide", "Help", "How Points Work", {}, true},
        {"CatalogueReport", "Help", "Skill Catalogue...", {}, true},
        {"About", "Help", "About", {}, true},
    };
    for (const Item& item : items) {
        QAction* entry = action(QLatin1String(item.name));
        QCOMPARE(Shown(entry->text()), QLatin1String(item.text));
        // shortcut() gives only the first; Redo's second shortcut is checked at the end.
        QCOMPARE(entry->shortcut(), item.shortcut);
        QCOMPARE(entry->isEnabled(), item.enabled);
        // Membership is checked in the row's own menu, so Export and CampaignLevel items sit in
        // those submenus, which the checks below place inside File and Options.
        QVERIFY(child<QMenu>(QLatin1String(item.menu))->actions().contains(entry));
    }
    auto* campaignLevel = child<QMenu>(QStringLiteral("CampaignLevel"));
    QCOMPARE(Shown(campaignLevel->title()), QStringLiteral("Campaign Level..."));
    QVERIFY(child<QMenu>(QStringLiteral("Options"))->actions().contains(campaignLevel->menuAction()));
    QVERIFY(child<QMenu>(QStringLiteral("File"))
                ->actions()
                .contains(child<QMenu>(QStringLiteral("Export"))->menuAction()));
    auto* recent = child<QMenu>(QStringLiteral("RecentFiles"));
    QCOMPARE(Shown(recent->title()), QStringLiteral("Open Recent"));
    QVERIFY(child<QMenu>(QStringLiteral("File"))->actions().contains(recent->menuAction()));
    // Redo answers both Ctrl+Shift+Z and Ctrl+Y, in that order; the first is the one shortcut()
    // returned above.
    QCOMPARE(action(QStringLiteral("Redo"))->shortcuts(),
             QList<QKeySequence>(
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

void MainWindowTest::layout_noTextCutAndNoOverlap()
{
    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    for (int index = 0; index < tabs->count(); ++index) {
        // Each tab is shown before it is checked, so the Skills tab, which builds its controls
        // when first shown, is checked with them in place.
        showTab(index);
        const QStringList faults = layoutfaults::LayoutFaults(tabs->widget(index));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
    // A skill name with its specialization count still fits.
    click(Indexed("MilitarySkillUp", 1));
    DialogSeen dialog;
    // Queued before the label click that opens the dialog; the two adds give the count shown in
    // brackets.
    expectSpecialForm({"AddButton", "AddButton", "CloseButton"}, &dialog);
    QTest::mouseClick(label(Indexed("SkillLabel", 1)), Qt::LeftButton);
    QCOMPARE(label(Indexed("SkillLabel", 1))->text(), QStringLiteral("[2] Acrobatics"));
    // The label has grown by the "[2] " prefix, so the Skills page is checked again with the wider
    // text.
    const QStringList faults = layoutfaults::LayoutFaults(tabs->widget(1));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// ---------------------------------------------------------------- attributes

void MainWindowTest::attributeButtons_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("points");

    // Four Agility raises. The first three cost 3, 5 and 7, 15 in all, leaving 5 of the 20 points;
    // the fourth goes beyond the points left and is refused, so both rows end at 3 and 5.
    const QStringList raiseAgi(4, QStringLiteral("AttUp(0)"));
    QTest::newRow("three raises cost 3, 5 and 7") << raiseAgi.mid(0, 3) << "Att(0)"
                                                  << "3"
                                                  << "5";
    QTest::newRow("a raise beyond the points is refused") << raiseAgi << "Att(0)"
                                                          << "3"
                                                          << "5";
    // Two lowers take Att(9) to -2 and one raise brings it back to -1, leaving 21, one point above
    // the start.
    QTest::newRow("lower and raise refund and recharge")
        << QStringList({"AttDown(9)", "AttDown(9)", "AttUp(9)"}) << "Att(9)"
        << "-1"
        << "21";
    // Four lowers from 0 to -4 refund 10 in all, giving 30; a fifth would go below -4 and is
    // refused, so both rows end at -4 and 30.
    const QStringList lowerWil(5, QStringLiteral("AttDown(9)"));
    QTest::newRow("four lowers refund 10 down to -4") << lowerWil.mid(0, 4) << "Att(9)"
                                                      << "-4"
                                                      << "30";
    QTest::newRow("a lower below -4 is refused") << lowerWil << "Att(9)"
                                                 << "-4"
                                                 << "30";
}

void MainWindowTest::attributeButtons()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, boxName);
    QFETCH(QString, boxText);
    QFETCH(QString, points);

    clickAll(clicks);
    QCOMPARE(box(boxName)->text(), boxText);
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), points);
}

void MainWindowTest::attributeTyping_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("red");

    // A typed value is charged for the whole step at once: 3 costs 15, as three raises do, leaving
    // 5.
    QTest::newRow("a value in range is charged") << "Att(0)"
                                                 << "3"
                                                 << "3"
                                                 << "5" << false;
    // Typing 5 costs 35, more than the 20 there; unlike the buttons it is accepted, leaving -15
    // shown in red.
    QTest::newRow("overspending is allowed and red") << "Att(0)"
                                                     << "5"
                                                     << "5"
                                                     << "-15" << true;
    // 6 is above the maximum of 5 and -5 below the minimum of -4, so the box drops the typed text,
    // shows the stored 0 and charges nothing.
    QTest::newRow("above the maximum shows the stored value") << "Att(0)"
                                                              << "6"
                                                              << "0"
                                                              << "20" << false;
    QTest::newRow("below the minimum shows the stored value") << "Att(3)"
                                                              << "-5"
                                                              << "0"
                                                              << "20" << false;
    // -3 refunds 5 points, giving 25.
    QTest::newRow("a negative value refunds") << "Att(1)"
                                              << "-3"
                                              << "-3"
                                              << "25" << false;
    // Text that is no number stays in the box, unlike an out-of-range number, but is charged as 0.
    QTest::newRow("a text that is no number stays and counts as 0") << "Att(0)"
                                                                    << "x"
                                                                    << "x"
                                                                    << "20" << false;
}

void MainWindowTest::attributeTyping()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, boxText);
    QFETCH(QString, points);
    QFETCH(bool, red);

    typeInto(boxName, typed);
    QCOMPARE(box(boxName)->text(), boxText);
    QLineEdit* pointsBox = box(QStringLiteral("AttPoints"));
    QCOMPARE(pointsBox->text(), points);
    // Compared as a bool so a row can require red or not red alike.
    QCOMPARE(pointsBox->palette().color(QPalette::Text) == kRed, red);
}

// The color follows the points both ways: typing 5 into Att(4) gives -15 in red, one lower to 4
// gives -4, still red, and typing 0 restores 20 and the palette's original text color.
void MainWindowTest::attributePoints_turnRedBelowZeroAndBack()
{
    QLineEdit* points = box(QStringLiteral("AttPoints"));
    const QColor normal = points->palette().color(QPalette::Text);
    QVERIFY(normal != kRed);

    typeInto(QStringLiteral("Att(4)"), QStringLiteral("5"));
    QCOMPARE(points->text(), QStringLiteral("-15"));
    QCOMPARE(points->palette().color(QPalette::Text), kRed);

    click(QStringLiteral("AttDown(4)"));
    QCOMPARE(points->text(), QStringLiteral("-4"));
    QCOMPARE(points->palette().color(QPalette::Text), kRed);

    typeInto(QStringLiteral("Att(4)"), QStringLiteral("0"));
    QCOMPARE(points->text(), QStringLiteral("20"));
    QCOMPARE(points->palette().color(QPalette::Text), normal);
}

void MainWindowTest::derivedValues_followAttributes()
{
    clickAll({"AttUp(2)", "AttUp(2)", "AttUp(4)", "AttUp(4)"}); // BLD 2, FIT 2
    // Against the fresh character's list, Att(10) and Att(12) to Att(17) change while Att(11) and
    // Att(18) stay.
    const QStringList expected = {"2", "0", "35", "7", "7", "18", "35", "70", "5"};
    for (int i = 10; i < 19; ++i) {
        QCOMPARE(box(Indexed("Att", i))->text(), expected[i - 10]);
    }

    // A Melee level feeds Unarmed Dam at once.
    showTab(1);
    click(QStringLiteral("MilitarySkillUp(0)"));
    // Att(13) goes from 7 to 8 with Melee at 1.
    QCOMPARE(box(QStringLiteral("Att(13)"))->text(), QStringLiteral("8"));
}

// The window's own updates of a box must not move the cursor: typing at the start of the name
// after Home, and putting a minus before an attribute's digit, which also recharges the points
// from 5 to 25.
void MainWindowTest::typing_keepsCursorWhereTheUserPutIt()
{
    QLineEdit* name = box(QStringLiteral("CharacterName"));
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, QStringLiteral("nn"));
    QTest::keyClick(name, Qt::Key_Home);
    QTest::keyClicks(name, QStringLiteral("A"));
    QCOMPARE(name->text(), QStringLiteral("Ann"));
    QCOMPARE(name->cursorPosition(), 1);

    typeInto(QStringLiteral("Att(0)"), QStringLiteral("3"));
    QLineEdit* agility = box(QStringLiteral("Att(0)"));
    QTest::keyClick(agility, Qt::Key_Home);
    QTest::keyClicks(agility, QStringLiteral("-"));
    QCOMPARE(agility->text(), QStringLiteral("-3"));
    QCOMPARE(agility->cursorPosition(), 1);
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("25"));
}

// -------------------------------------------------------------------- skills

void MainWindowTest::skillButtons_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("points");

    // Melee starts with 40 points: levels 1 and 2 cost 1 and 3, leaving 36; with Agility at 0 the
    // cap is 2, so a third raise is refused.
    QTest::newRow("two raises cost 1 and 3")
        << QStringList({"MilitarySkillUp(0)", "MilitarySkillUp(0)"}) << 0 << "2"
        << "36";
    QTest::newRow("the attribute caps a raise")
        << QStringList({"MilitarySkillUp(0)", "MilitarySkillUp(0)", "MilitarySkillUp(0)"}) << 0 << "2"
        << "36";
    // Acrobatics, the complex skill, pays double, 2 and 6, leaving 32.
    QTest::newRow("a complex skill costs double")
        << QStringList({"MilitarySkillUp(1)", "MilitarySkillUp(1)"}) << 1 << "2"
        << "32";
    // Lowering from 2 to 1 refunds the 3 paid for level 2, giving 39.
    QTest::newRow("a lower refunds") << QStringList({"MilitarySkillUp(0)", "MilitarySkillUp(0)",
                                                     "MilitarySkillDown(0)"})
                                     << 0 << "1"
                                     << "39";
    // Row 3 at 0 cannot go lower, and the points stay at 40.
    QTest::newRow("a lower at 0 is refused") << QStringList({"MilitarySkillDown(3)"}) << 3 << "0"
                                             << "40";
}

void MainWindowTest::skillButtons()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, row);
    QFETCH(QString, level);
    QFETCH(QString, points);

    showTab(1);
    clickAll(clicks);
    QCOMPARE(box(Indexed("MilitarySkillBox", row))->text(), level);
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), points);
}

void MainWindowTest::skillTyping_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("points");

    // Typing 2 is charged like two raises, 4 points.
    QTest::newRow("a level within the cap is charged") << 0 << "2"
                                                       << "2"
                                                       << "36";
    // 3 is above the cap, so the box shows the stored 0 and nothing is charged.
    QTest::newRow("above the cap shows the stored level") << 0 << "3"
                                                          << "0"
                                                          << "40";
    QTest::newRow("a complex skill costs double") << 1 << "2"
                                                  << "2"
                                                  << "32";
    // Lockpicking needs a specialization past level 2: typing 3 is held to 2 and charged 4, where
    // row 0 drops a typed 3 entirely.
    QTest::newRow("without a specialization a level stops at 2") << 3 << "3"
                                                                 << "2"
                                                                 << "36";
    // Unlike the attribute boxes, a skill box replaces a non-number with 0.
    QTest::newRow("a text that is no number shows 0") << 0 << "x"
                                                      << "0"
                                                      << "40";
}

void MainWindowTest::skillTyping()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, level);
    QFETCH(QString, points);

    showTab(1);
    typeInto(Indexed("MilitarySkillBox", row), typed);
    QCOMPARE(box(Indexed("MilitarySkillBox", row))->text(), level);
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), points);
}

void MainWindowTest::skillWarnings_areShownAndAnswered()
{
    showTab(1);
    BoxSeen prerequisite;
    expectMessageBox(&prerequisite);
    click(QStringLiteral("MilitarySkillUp(2)")); // Stealth needs Melee at 2
    // The warning names the unmet requirement and the current level and has one button, and the
    // raise is not made.
    QVERIFY(prerequisite.seen);
    QCOMPARE(prerequisite.title, kAppTitle);
    QCOMPARE(prerequisite.text, QStringLiteral("You have not met the prerequisites for this skill"));
    QCOMPARE(prerequisite.informativeText, QStringLiteral("Needs Melee at level 2 (now 0)"));
    QCOMPARE(prerequisite.icon, QMessageBox::Warning);
    QCOMPARE(prerequisite.buttonCount, 1);
    QCOMPARE(box(QStringLiteral("MilitarySkillBox(2)"))->text(), QStringLiteral("0"));
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), QStringLiteral("40"));

    // Melee at 2 meets the requirement, so Stealth can now rise to 1.
    clickAll({"MilitarySkillUp(0)", "MilitarySkillUp(0)", "MilitarySkillUp(2)"});
    QCOMPARE(box(QStringLiteral("MilitarySkillBox(2)"))->text(), QStringLiteral("1"));

    BoxSeen dependent;
    expectMessageBox(&dependent);
    // Lowering Melee while Stealth depends on it brings a second warning and leaves Melee at 2.
    click(QStringLiteral("MilitarySkillDown(0)"));
    QCOMPARE(dependent.text, QStringLiteral("This skill is a prerequisite for Stealth"));
    QCOMPARE(dependent.informativeText,
             QStringLiteral(
                 "Stealth is at level 1 and names Melee in its prerequisites; lower Stealth to 0 first."));
    QCOMPARE(box(QStringLiteral("MilitarySkillBox(0)"))->text(), QStringLiteral("2"));
}

void MainWindowTest::skillName_clickEditsSpecializations()
{
    showTab(1);
    // One Melee level is bought first, leaving 39 points, since the dialog opens only for a skill
    // that has a level.
    click(QStringLiteral("MilitarySkillUp(0)"));
    QLabel* melee = label(QStringLiteral("SkillLabel(0)"));
    const QColor plain = melee->palette().color(QPalette::WindowText);
    QVERIFY(plain != kBlue);

    DialogSeen adding;
    // Two adds put the count in front as "[2] " and turn the name blue; the points fall from 39 to
    // 29, so the two specializations cost 10 between them.
    expectSpecialForm({"AddButton", "AddButton", "CloseButton"}, &adding);
    QTest::mouseClick(melee, Qt::LeftButton);
    QVERIFY(adding.seen);
    QVERIFY(adding.modal);
    QCOMPARE(adding.titleLine, QStringLiteral("Specializations for Melee: 0"));
    QCOMPARE(melee->text(), QStringLiteral("[2] Melee"));
    QCOMPARE(melee->palette().color(QPalette::WindowText), kBlue);
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), QStringLiteral("29"));

    DialogSeen removing;
    // Removing both returns the 10 points, back to 39, and restores the plain name and color;
    // closing through the title-bar control must end the dialog as CloseButton does.
    expectSpecialForm({"RemoveButton", "RemoveButton", "close control"}, &removing);
    QTest::mouseClick(melee, Qt::LeftButton);
    QCOMPARE(removing.titleLine, QStringLiteral("Specializations for Melee: 2"));
    QCOMPARE(melee->text(), QStringLiteral("Melee"));
    QCOMPARE(melee->palette().color(QPalette::WindowText), plain);
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), QStringLiteral("39"));
}

void MainWindowTest::skillName_clickWithoutLevel_warnsInsteadOfDialog()
{
    showTab(1);
    BoxSeen warning;
    expectMessageBox(&warning);
    QTest::mouseClick(label(QStringLiteral("SkillLabel(1)")), Qt::LeftButton);
    // On failure the title is printed to show what appeared instead.
    QVERIFY2(warning.seen, qPrintable(warning.title));
    QCOMPARE(warning.text, QStringLiteral("You can't specialize until you have at least 1 level in a skill"));
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QCOMPARE(label(QStringLiteral("SkillLabel(1)"))->text(), QStringLiteral("Acrobatics"));
}

void MainWindowTest::category_choiceShowsItsSkills()
{
    // Appearance is raised first so its cap, 4, differs from the Agility cap of 2.
    clickAll({"AttUp(1)", "AttUp(1)"}); // Appearance 2: its skills may reach 4
    showTab(1);
    auto* categories = child<QComboBox>(QStringLiteral("SkillCats"));
    QVERIFY(!categories->isEditable());
    // Nine categories in all; the catalogue fills only Agility and Appearance.
    QCOMPARE(categories->count(), 9);
    QCOMPARE(categories->itemText(8), QStringLiteral("Psyche"));
    QVERIFY(label(QStringLiteral("SkillLabel(1)"))->font().bold());

    QTest::keyClick(categories, Qt::Key_Down);
    QCOMPARE(categories->currentText(), QStringLiteral("Appearance"));
    QCOMPARE(label(QStringLiteral("SkillLabel(0)"))->text(), QStringLiteral("Charm"));
    QCOMPARE(label(QStringLiteral("SkillLabel(1)"))->text(), QStringLiteral("Disguise"));
    // Row 1 drops the bold it had for the complex skill, since Disguise is plain.
    QVERIFY(!label(QStringLiteral("SkillLabel(1)"))->font().bold());
    QVERIFY(label(QStringLiteral("SkillLabel(2)"))->isHidden());
    QCOMPARE(label(QStringLiteral("SkillMaxLabel2"))->text(), QStringLiteral("4"));
    // Accessible names follow the skills now in the rows.
    QCOMPARE(child<QPushButton>(QStringLiteral("MilitarySkillUp(1)"))->accessibleName(),
             QStringLiteral("Raise Disguise level"));

    // Build has no skills in the catalogue: every row hides, and the cap returns to 2 with Build
    // at 0.
    QTest::keyClick(categories, Qt::Key_Down);
    QCOMPARE(categories->currentText(), QStringLiteral("Build"));
    for (int row = 0; row < 26; ++row) {
        QVERIFY(label(Indexed("SkillLabel", row))->isHidden());
        QVERIFY(box(Indexed("MilitarySkillBox", row))->isHidden());
    }
    QCOMPARE(label(QStringLiteral("SkillMaxLabel2"))->text(), QStringLiteral("2"));

    // Reset brings back the first category, Agility, with its skills, even while the Skills tab is
    // open.
    action(QStringLiteral("Reset"))->trigger();
    QCOMPARE(categories->currentText(), QStringLiteral("Agility"));
    QCOMPARE(label(QStringLiteral("SkillLabel(0)"))->text(), QStringLiteral("Melee"));
}

void MainWindowTest::statusLine_followsMouse_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("status");

    // Every control of a row gives the same status, the skill's name and its requirement, with the
    // lines split by CR LF.
    QTest::newRow("name of a plain skill") << "SkillLabel(0)"
                                           << "Melee: Click to specialize\r\n    No special requirements";
    QTest::newRow("minus of a complex skill")
        << "MilitarySkillDown(1)"
        << "Acrobatics: Click to specialize\r\n    No special requirements";
    QTest::newRow("level box of a skill with a prerequisite")
        << "MilitarySkillBox(2)"
        << "Stealth: Click to specialize\r\n    Prerequisites: Melee at level 2";
    QTest::newRow("plus of a skill that needs a specialization")
        << "MilitarySkillUp(3)"
        << "Lockpicking: Click to specialize\r\n    Specialization required to excel past level 2";
}

void MainWindowTest::statusLine_followsMouse()
{
    QFETCH(QString, control);
    QFETCH(QString, status);

    showTab(1);
    auto* widget = m_window->findChild<QWidget*>(control);
    QVERIFY(widget);
    // Without tracking, a control only hears of movements while a button is down.
    QVERIFY(widget->hasMouseTracking());
    QTest::mouseMove(widget, widget->rect().center());
    // Keeps processing events and retries until the text matches or the wait runs out.
    QTRY_COMPARE(label(QStringLiteral("StatusBar"))->text(), status);
}

// ---------------------------------------------------------------------- menus

void MainWindowTest::campaignItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("attributePoints");
    QTest::addColumn<QString>("skillPoints");

    // Each level sets both pools at once: Gritty 10 and 30, Adventure 20 and 40, Cinematic 40 and
    // 60; the skill pool is read on the Skills tab.
    QTest::newRow("Gritty") << "Gritty"
                            << "10"
                            << "30";
    QTest::newRow("Adventure again changes nothing") << "Adventure"
                                                     << "20"
                                                     << "40";
    QTest::newRow("Cinematic") << "Cinematic"
                               << "40"
                               << "60";
}

void MainWindowTest::campaignItems()
{
    QFETCH(QString, item);
    QFETCH(QString, attributePoints);
    QFETCH(QString, skillPoints);

    action(item)->trigger();
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), attributePoints);
    showTab(1);
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), skillPoints);
    // The three levels behave as one exclusive group: only the triggered one ends up checked.
    for (const char* level : {"Gritty", "Adventure", "Cinematic"}) {
        QCOMPARE(action(QLatin1String(level))->isChecked(), item == QLatin1String(level));
    }
}

void MainWindowTest::campaignDown_leavesPointsRed()
{
    // Under Cinematic, Agility 5 costs 35 of 40, leaving 5; switching to Gritty keeps the
    // attribute and recounts the points as 10 - 35 = -25, shown in red.
    action(QStringLiteral("Cinematic"))->trigger();
    typeInto(QStringLiteral("Att(0)"), QStringLiteral("5"));
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("5"));

    action(QStringLiteral("Gritty"))->trigger();
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("-25"));
    QCOMPARE(box(QStringLiteral("AttPoints"))->palette().color(QPalette::Text), kRed);
    QCOMPARE(box(QStringLiteral("Att(0)"))->text(), QStringLiteral("5"));
}

void MainWindowTest::newPlayerLimits_togglesSkillMax()
{
    QAction* limits = action(QStringLiteral("EnforceMax"));
    // The limits start on, so one trigger turns them off and hides both cap labels.
    limits->trigger();
    QVERIFY(!limits->isChecked());
    showTab(1);
    QVERIFY(label(QStringLiteral("SkillMaxLabel1"))->isHidden());
    QVERIFY(label(QStringLiteral("SkillMaxLabel2"))->isHidden());

    // Without the limits a raise may pass the attribute cap.
    clickAll({"MilitarySkillUp(0)", "MilitarySkillUp(0)", "MilitarySkillUp(0)"});
    QCOMPARE(box(QStringLiteral("MilitarySkillBox(0)"))->text(), QStringLiteral("3"));

    // Turning the limits back on shows the labels again; the level already bought is not checked
    // here.
    limits->trigger();
    QVERIFY(limits->isChecked());
    QVERIFY(!label(QStringLiteral("SkillMaxLabel1"))->isHidden());
    QVERIFY(!label(QStringLiteral("SkillMaxLabel2"))->isHidden());
}

void MainWindowTest::resetShortcut_fromSkillsTab_freshCharacterOnAttributesTab()
{
    QTest::keyClicks(box(QStringLiteral("CharacterName")), QStringLiteral("Ann"));
    clickAll({"AttUp(0)", "AttUp(0)"});
    showTab(1);
    click(QStringLiteral("MilitarySkillUp(0)"));
    // 39 shows the Melee raise was charged before the reset.
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), QStringLiteral("39"));

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Ctrl+R while the Skills tab is current must bring back the Attributes tab and the start
    // values: an empty name, 20 and 40 points.
    QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);

    QCOMPARE(child<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex(), 0);
    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QString());
    QCOMPARE(box(QStringLiteral("Att(0)"))->text(), QStringLiteral("0"));
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("20"));
    QCOMPARE(box(QStringLiteral("MilitarySkillBox(0)"))->text(), QStringLiteral("0"));
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), QStringLiteral("40"));
}

void MainWindowTest::about_showsThreeLines()
{
    BoxSeen about;
    expectMessageBox(&about);
    Choose(action(QStringLiteral("About")));
    QVERIFY(about.seen);
    QCOMPARE(about.title, QStringLiteral("About ZaduZir"));
    // Three lines joined by CR LF pairs, the middle one blank.
    QCOMPARE(about.text, QStringLiteral("Vantorel Character Generation 1.0\r\n\r\nBy the Vantorel team"));
    QCOMPARE(about.icon, QMessageBox::NoIcon);
    QCOMPARE(about.buttonCount, 1);
}

// ----------------------------------------------------------- character files

void MainWindowTest::saveAndLoad_throughFileDialogs_roundTrip()
{
    // The file goes into the run's temporary directory, and the dialog handler answers with this
    // path.
    const QString path = m_directory.filePath(QStringLiteral("ann.chr"));
    QTest::keyClicks(box(QStringLiteral("CharacterName")), QStringLiteral("Ann"));
    clickAll({"AttUp(0)", "AttUp(0)"});
    showTab(1);
    clickAll({"MilitarySkillUp(0)", "MilitarySkillUp(0)"});

    FileDialogSeen saveDialog;
    expectFileDialog(path, &saveDialog);
    // Ctrl+S opens the save dialog, and the handler queued just before answers it.
    pressShortcut(Qt::Key_S);
    QVERIFY(saveDialog.seen);
    QCOMPARE(saveDialog.mode, QFileDialog::AcceptSave);
    QCOMPARE(saveDialog.filters, QStringList({"All Files (*.*)", "Character Files (*.chr)"}));
    QCOMPARE(saveDialog.selectedFilter, QStringLiteral("Character Files (*.chr)"));
    // The dialog starts in the application's directory and proposes the character's name with
    // ".chr"; the answered path overrides both.
    QCOMPARE(saveDialog.directory, QDir(QCoreApplication::applicationDirPath()).absolutePath());
    QVERIFY(saveDialog.confirmsOverwrite);
    QCOMPARE(saveDialog.defaultSuffix, QString());
    QCOMPARE(saveDialog.proposedName, QStringLiteral("Ann.chr"));
    // The file begins with the name, a setting of 2 and Agility at 2, and ends with Melee at 2,
    // each tag on its own CR LF line.
    QVERIFY(ReadAll(path).startsWith(
        "<NAME>Ann</NAME>\r\n<SETTING>2</SETTING>\r\n<ATT_AGILITY>2</ATT_AGILITY>\r\n"));
    QVERIFY(ReadAll(path).endsWith("<SKILL_MELEE>2</SKILL_MELEE>\r\n"));

    // Reset clears the character, so the load must bring every value back from the file.
    action(QStringLiteral("Reset"))->trigger();
    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QString());

    FileDialogSeen loadDialog;
    expectFileDialog(path, &loadDialog);
    pressShortcut(Qt::Key_O);
    QVERIFY(loadDialog.seen);
    QCOMPARE(loadDialog.mode, QFileDialog::AcceptOpen);
    QCOMPARE(loadDialog.selectedFilter, QStringLiteral("Character Files (*.chr)"));
    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QStringLiteral("Ann"));
    QCOMPARE(box(QStringLiteral("Att(0)"))->text(), QStringLiteral("2"));
    // 12 points: two Agility raises cost 3 and 5 of 20. 36 skill points: Melee at 2 costs 1 and 3
    // of 40.
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("12"));
    QCOMPARE(box(QStringLiteral("MilitarySkillBox(0)"))->text(), QStringLiteral("2"));
    QCOMPARE(box(QStringLiteral("RemainingSkillPoints"))->text(), QStringLiteral("36"));
}

void MainWindowTest::saveFailure_warnsAndKeepsOldFile()
{
    // A file with known content is in place first, so the test can prove the failed save left it
    // untouched.
    const QString path = m_directory.filePath(QStringLiteral("kept.chr"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content\r\n");
    old.close();
    // A name Windows-1252 cannot hold makes the save fail before anything is written.
    QKeyEvent cyrillicZhe(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xd0\x96"));
    // Sent as a raw key event whose text is the character, which the box takes like a typed key.
    QApplication::sendEvent(box(QStringLiteral("CharacterName")), &cyrillicZhe);
    QTest::keyClicks(box(QStringLiteral("CharacterName")), QStringLiteral("anna"));

    FileDialogSeen dialog;
    BoxSeen overwrite;
    BoxSeen warning;
    // Three modals are queued in the order they appear: the file dialog, the question about
    // overwriting the existing file, then the failure warning.
    expectFileDialog(path, &dialog);
    expectMessageBox(&overwrite); // answered Yes
    expectMessageBox(&warning);
    Choose(action(QStringLiteral("Save")));
    QVERIFY(overwrite.seen);
    QVERIFY(warning.seen);
    QCOMPARE(warning.title, kAppTitle);
    QCOMPARE(warning.icon, QMessageBox::Warning);
    // The warning names the path, and the old file still holds exactly its old bytes.
    QVERIFY2(warning.text.contains(path), qPrintable(warning.text));
    QCOMPARE(ReadAll(path), QByteArray("old content\r\n"));
}

void MainWindowTest::loadMissingFile_warnsAndKeepsCharacter()
{
    // Raising Att(1) to 1 costs 3, leaving 17; after the failed load both values must be
    // unchanged.
    clickAll({"AttUp(1)"});
    const QString path = m_directory.filePath(QStringLiteral("missing.chr"));
    FileDialogSeen dialog;
    BoxSeen warning;
    expectFileDialog(path, &dialog);
    expectMessageBox(&warning);
    Choose(action(QStringLiteral("Load")));
    QVERIFY(warning.seen);
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QVERIFY2(warning.text.contains(path), qPrintable(warning.text));
    QCOMPARE(box(QStringLiteral("Att(1)"))->text(), QStringLiteral("1"));
    QCOMPARE(box(QStringLiteral("AttPoints"))->text(), QStringLiteral("17"));
}

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
