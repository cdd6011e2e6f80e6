// What the window tells about a click before and after it: the "+" and "-"
// buttons say what they would do, a refused click says why beside the
// control, every figure says how it was worked out, and the Help menu
// explains the points and the catalogue.

#include "modalscript.h"
#include "scratchsettings.h"
#include "ui/cataloguereportdialog.h"
#include "ui/mainwindow.h"
#include "ui/quickguidedialog.h"
#include "windowdriver.h"
#include "windowlookup.h"
#include "windowsession.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

namespace {

// Agility: Melee, and Fencing that needs Melee; one misspelt category.
const char* const kCatalogue = "Melee\tAgility\r\n"
                               "Fencing\tAgility\tMelee\r\n"
                               "Charm\tappearance\r\n";

// The third catalogue line, Charm, has a lowercase category; the catalogue report is expected to
// point at that line.
class ExplanationsTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttons_sayWhatTheClickThenDoes_data();
    void buttons_sayWhatTheClickThenDoes();
    void hints_followTheCharacter();
    void refusal_isSaidBesideTheRefusedControl();
    void figures_sayHowTheyWereWorkedOut();
    void help_explainsPointsAndCatalogue();

  private:
    // Looks up a descendant of the window by object name through FindNamed; every widget and
    // action in these tests is found this way.
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    QPushButton* button(const QString& name) const { return child<QPushButton>(name); }
    // Reads the text of the named points box. It takes const char* because the data rows pass the
    // box name as a QString that is converted with toLatin1.
    QString points(const char* box) const { return child<QLineEdit>(QLatin1String(box))->text(); }

    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<vantorel::MainWindow> m_window;
    ModalScript m_modals;
};

void ExplanationsTest::initTestCase()
{
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
    // The catalogue and settings are set up once for all tests; init clears the settings before
    // each window opens.
    m_settings = std::make_unique<ScratchSettings>();
}

void ExplanationsTest::init()
{
    m_settings->clear();
    QVERIFY(OpenWindow(m_window, m_modals));
}

void ExplanationsTest::cleanup()
{
    // Each test fails if CloseWindow reports anything, so a test cannot leave the window in an
    // unexpected state.
    QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
}

void ExplanationsTest::buttons_sayWhatTheClickThenDoes_data()
{
    QTest::addColumn<int>("tab");            // the tab the buttons are on
    QTest::addColumn<QStringList>("before"); // buttons clicked first
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tooltip"); // its first line
    QTest::addColumn<QString>("pointsBox");
    QTest::addColumn<QString>("pointsAfter"); // after the button is clicked

    // The attribute pool starts at 20 left: raising to 1 costs 3, so 20 − 3 = 17 are left.
    QTest::newRow("attribute raise") << 0 << QStringList{} << "AttUp(0)"
                                     << "Raise Agility to 1: costs 3 attribute points (17 left)"
                                     << "AttPoints"
                                     << "17";
    // Two raises cost 3 + 5, leaving 12; lowering from 2 back to 1 refunds the 5, giving 17.
    QTest::newRow("attribute lower refunds") << 0 << QStringList{"AttUp(0)", "AttUp(0)"} << "AttDown(0)"
                                             << "Lower Agility to 1: refunds 5 attribute points (17 left)"
                                             << "AttPoints"
                                             << "17";
    // The skill pool is 40; raising Melee to 1 costs 1, so 39 are left.
    QTest::newRow("skill raise") << 1 << QStringList{} << "MilitarySkillUp(0)"
                                 << "Raise Melee to 1: costs 1 skill point (39 left)"
                                 << "RemainingSkillPoints"
                                 << "39";
}

void ExplanationsTest::buttons_sayWhatTheClickThenDoes()
{
    QFETCH(int, tab);
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(QString, tooltip);
    QFETCH(QString, pointsBox);
    QFETCH(QString, pointsAfter);
    // The tab is chosen before any button is looked up, since the Skills tab's buttons are built
    // only when that tab is first shown.
    child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(tab);
    for (const QString& name : before) {
        QTest::mouseClick(this->button(name), Qt::LeftButton);
    }
    QPushButton* target = this->button(button);
    // Only the tooltip's first line is compared; any further lines may hold more detail.
    const QString said = target->toolTip().section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(said, tooltip);
    // The accessible description must match the full tooltip, so assistive tools hear the same
    // text a mouse user reads.
    QCOMPARE(target->accessibleDescription(), target->toolTip());

    QTest::mouseClick(target, Qt::LeftButton);
    // After the click, the points box must show exactly the "left" figure the tooltip promised.
    QCOMPARE(points(pointsBox.toLatin1().constData()), pointsAfter);
}

void ExplanationsTest::hints_followTheCharacter()
{
    child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    // Fencing is button 1 and needs Melee. The same button pointer is read again after each Melee
    // raise, so its tooltip must update in place: "now 0", then "now 1", then a raise offer once
    // Melee reaches 2.
    QPushButton* fencing = button(QStringLiteral("MilitarySkillUp(1)"));
    QVERIFY2(fencing->toolTip().startsWith(QLatin1String("Cannot raise Fencing")),
             qPrintable(fencing->toolTip()));
    QVERIFY(fencing->toolTip().contains(QLatin1String("Melee at level 2 (now 0)")));

    QTest::mouseClick(button(QStringLiteral("MilitarySkillUp(0)")), Qt::LeftButton);
    QVERIFY(fencing->toolTip().contains(QLatin1String("Melee at level 2 (now 1)")));
    QTest::mouseClick(button(QStringLiteral("MilitarySkillUp(0)")), Qt::LeftButton);
    QVERIFY2(fencing->toolTip().startsWith(QLatin1String("Raise Fencing to 1: costs 1 skill point")),
             qPrintable(fencing->toolTip()));
}

void ExplanationsTest::refusal_isSaidBesideTheRefusedControl()
{
    auto* notice = child<QLabel>(QStringLiteral("RefusalNotice"));
    QVERIFY(!notice->isVisible());
    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(1);
    // Melee starts at 0 and cannot be lowered, so this button's tooltip is a refusal, and the
    // notice must repeat it word for word.
    QPushButton* lower = button(QStringLiteral("MilitarySkillDown(0)"));
    const QString promised = lower->toolTip();
    QVERIFY(promised.startsWith(QLatin1String("Cannot lower Melee")));

    QTest::mouseClick(lower, Qt::LeftButton);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), promised);
    // Right under the button that was refused, inside the window.
    const QRect control(lower->mapTo(tabs, QPoint(0, 0)), lower->size());
    // The notice's top must lie at or below the button's bottom, less than 10 pixels away, and the
    // notice must fit wholly inside the tab widget.
    QVERIFY(notice->geometry().top() >= control.bottom());
    QVERIFY(notice->geometry().top() - control.bottom() < 10);
    QVERIFY(tabs->rect().contains(notice->geometry()));
}

void ExplanationsTest::figures_sayHowTheyWereWorkedOut()
{
    // Two raises of attribute 2 cost 3 + 5, so 18 of 30 are spent and 12 left. The expected texts
    // read Build 2 after them: Strength (2 + 0) ÷ 2 = 1, and Unarmed Dam 2 + 1 + 1 + 3 = 7.
    QTest::mouseClick(button(QStringLiteral("AttUp(2)")), Qt::LeftButton);
    QTest::mouseClick(button(QStringLiteral("AttUp(2)")), Qt::LeftButton);
    child<QTabWidget>(QStringLiteral("SSTab1"))
        ->setCurrentIndex(1); // the Skills tab is built when first shown
    QTest::mouseClick(button(QStringLiteral("MilitarySkillUp(0)")), Qt::LeftButton);

    const auto explains = [this](const QString& name, const QString& text) {
        auto* figure = child<QWidget>(name);
        QCOMPARE(figure->toolTip(), text);
        QCOMPARE(figure->accessibleDescription(), text);
    };
    explains(QStringLiteral("Att(10)"),
             QStringLiteral("Strength 1 = (Build 2 + Fitness 0) ÷ 2, rounded toward zero"));
    explains(QStringLiteral("Att(13)"),
             QStringLiteral("Unarmed Dam 7 = Build 2 + Strength 1 + Melee 1 + 3, at least 1"));
    explains(QStringLiteral("AttPoints"), QStringLiteral("30 attribute points: 18 spent, 12 left"));
    explains(QStringLiteral("RemainingSkillPoints"), QStringLiteral("40 skill points: 1 spent, 39 left"));
    explains(QStringLiteral("SkillMaxLabel2"), QStringLiteral("Skill Max 2 = Agility 0 + 2, at least 1"));
    // Every derived value starts with its own name and the value shown.
    for (int k = 0; k < vantorel::kDerivedCount; ++k) {
        const QString caption =
            QString::fromUtf8(vantorel::DerivedNames[static_cast<std::size_t>(k)].Caption.data());
        auto* box = child<QLineEdit>(QStringLiteral("Att(%1)").arg(vantorel::kAttributeCount + k));
        QVERIFY2(box->toolTip().startsWith(caption.section(QStringLiteral(" ("), 0, 0) + QLatin1Char(' ') +
                                           box->text() + QStringLiteral(" = ")),
                 qPrintable(box->toolTip()));
    }
}

void ExplanationsTest::help_explainsPointsAndCatalogue()
{
    QString guide;
    // Keeps the text only if the modal is the quick guide, and closes any modal so the menu
    // command returns.
    m_modals.expect([&guide](QWidget* modal) {
        if (auto* dialog = qobject_cast<vantorel::QuickGuideDialog*>(modal)) {
            guide = dialog->findChild<QTextBrowser*>()->toPlainText();
        }
        modal->close();
    });
    Choose(child<QAction>(QStringLiteral("QuickGuide")));
    // Either capitalization passes; on failure the first 200 characters of the guide are printed.
    QVERIFY2(guide.contains(QLatin1String("Specialization")) ||
                 guide.contains(QLatin1String("specialization")),
             qPrintable(guide.left(200)));

    QString report;
    m_modals.expect([&report](QWidget* modal) {
        if (auto* dialog = qobject_cast<vantorel::CatalogueReportDialog*>(modal)) {
            report = dialog->findChild<QPlainTextEdit*>()->toPlainText();
        }
        modal->close();
    });
    Choose(child<QAction>(QStringLiteral("CatalogueReport")));
    QVERIFY2(report.contains(m_directory.filePath(QStringLiteral("skills.txt"))), qPrintable(report));
    QVERIFY2(report.contains(QLatin1String("Line 3")), qPrintable(report));
}

} // namespace

QTEST_MAIN(ExplanationsTest)
#include "explanations_test.moc"
