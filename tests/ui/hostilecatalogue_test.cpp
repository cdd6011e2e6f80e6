// The window on a catalogue built to hurt: a prerequisite of a million
// alternatives. Every text the window shows about that skill (the status
// line, the buttons' hints, the refusal beside the button, the warning box)
// stays a few lines long, and every action still works.

#include "modalscript.h"
#include "scratchsettings.h"
#include "ui/mainwindow.h"
#include "windowdriver.h"
#include "windowlookup.h"
#include "windowsession.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Far more than the two lines of the status bar or a tooltip can show, far
// less than the megabytes the prerequisite would make of each.
constexpr qsizetype kMostShown = 4000;

// Agility: Melee, and Fencing that needs Melee or one of a million "Z"s.
QByteArray MillionAlternativesCatalogue()
{
    QByteArray prerequisite = "Melee";
    for (int i = 0; i < 1'000'000; ++i) {
        prerequisite += "|Z";
    }
    return "Melee\tAgility\r\nFencing\tAgility\t" + prerequisite + "\r\n";
}

class HostileCatalogueTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void millionAlternatives_everyTextAboutTheSkillStaysShort();

  private:
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }

    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<vantorel::MainWindow> m_window;
    ModalScript m_modals;
};

void HostileCatalogueTest::initTestCase()
{
    QVERIFY(UseCatalogue(m_directory, MillionAlternativesCatalogue().constData()));
    m_settings = std::make_unique<ScratchSettings>();
}

void HostileCatalogueTest::init()
{
    QVERIFY(OpenWindow(m_window, m_modals));
}

void HostileCatalogueTest::cleanup()
{
    QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
}

void HostileCatalogueTest::millionAlternatives_everyTextAboutTheSkillStaysShort()
{
    child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    auto* fencingLabel = child<QLabel>(QStringLiteral("SkillLabel(1)"));
    QCOMPARE(fencingLabel->text(), QStringLiteral("Fencing"));

    QTest::mouseMove(fencingLabel, fencingLabel->rect().center());
    const QString status = child<QLabel>(QStringLiteral("StatusBar"))->text();
    QVERIFY2(status.startsWith(
                 QLatin1String("Fencing: Click to specialize\r\n    Prerequisites: Melee or Z or Z")),
             qPrintable(status.left(200)));
    QVERIFY2(status.endsWith(QStringLiteral("… at level 2")), qPrintable(status.right(200)));
    QVERIFY(status.size() < kMostShown);

    auto* raise = child<QPushButton>(QStringLiteral("MilitarySkillUp(1)"));
    QVERIFY2(raise->toolTip().startsWith(QLatin1String("Cannot raise Fencing")),
             qPrintable(raise->toolTip().left(200)));
    QVERIFY(raise->toolTip().size() < kMostShown);
    QVERIFY(raise->accessibleDescription().size() < kMostShown);

    // The refused click: the specified warning, the missing names in short.
    BoxSeen warning;
    ExpectMessageBox(m_modals, &warning);
    QTest::mouseClick(raise, Qt::LeftButton);
    QVERIFY(m_modals.done());
    QCOMPARE(warning.text, QStringLiteral("You have not met the prerequisites for this skill"));
    QVERIFY2(warning.informativeText.startsWith(QLatin1String("Needs Melee at level 2 (now 0) or Z|Z|Z")),
             qPrintable(warning.informativeText.left(200)));
    QVERIFY(warning.informativeText.size() < kMostShown);
    QCOMPARE(child<QLineEdit>(QStringLiteral("MilitarySkillBox(1)"))->text(), QStringLiteral("0"));

    // Melee at 2 opens the way; the skill then rises as any other.
    auto* raiseMelee = child<QPushButton>(QStringLiteral("MilitarySkillUp(0)"));
    QTest::mouseClick(raiseMelee, Qt::LeftButton);
    QTest::mouseClick(raiseMelee, Qt::LeftButton);
    QVERIFY2(raise->toolTip().startsWith(QLatin1String("Raise Fencing to 1")),
             qPrintable(raise->toolTip().left(200)));
    QTest::mouseClick(raise, Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(QStringLiteral("MilitarySkillBox(1)"))->text(), QStringLiteral("1"));
}

} // namespace

QTEST_MAIN(HostileCatalogueTest)
#include "hostilecatalogue_test.moc"
