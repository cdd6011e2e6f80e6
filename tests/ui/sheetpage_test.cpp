// The Sheet tab's page on its own, in a tab container of the window's fixed
// size: what it shows, the problems at the top in the warning colour, that it
// fits without sideways scrolling, and that it is laid out only when shown.

#include "ui/sheetpage.h"

#include "core/characterrules.h"

#include "samplecharacter.h"

#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

using vantorel::CharacterRules;
using vantorel::CharacterSheet;
using vantorel::SheetPage;
using vantorel::testing::QuietSampleScreen;

constexpr QSize kTabContainerSize{378, 396};
const QColor kRed{255, 0, 0};

struct Sample final {
    QuietSampleScreen screen;
    CharacterRules rules{screen};
    Sample() { vantorel::testing::StartOnSampleCatalogue(rules); }
};

CharacterSheet RichSheet()
{
    Sample sample;
    vantorel::testing::MakeSampleCharacter(sample.rules, sample.screen);
    return MakeCharacterSheet(sample.rules);
}

// The colour the text at `found` is drawn in.
QColor ColourOf(const QTextCursor& found)
{
    return found.charFormat().foreground().color();
}

} // namespace

class SheetPageTest final : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void richCharacter_showsTheWholeSheetProblemsFirstInRed();
    void soundCharacter_hasNoProblemsHeading();
    void fitsTheTabContainer_scrollingOnlyDownward_data();
    void fitsTheTabContainer_scrollingOnlyDownward();
    void hidden_isLaidOutOnlyWhenShown();

  private:
    SheetPage* showPage(int tab);

    std::unique_ptr<QTabWidget> m_tabs;
    SheetPage* m_page = nullptr;
};

void SheetPageTest::init()
{
    m_tabs = std::make_unique<QTabWidget>();
    m_tabs->setFixedSize(kTabContainerSize);
    m_tabs->addTab(new QWidget, QStringLiteral("Attributes"));
    m_page = new SheetPage;
    m_tabs->addTab(m_page, QStringLiteral("Sheet"));
    m_tabs->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tabs.get()));
}

void SheetPageTest::cleanup()
{
    m_tabs.reset();
}

SheetPage* SheetPageTest::showPage(int tab)
{
    m_tabs->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    return m_page;
}

void SheetPageTest::richCharacter_showsTheWholeSheetProblemsFirstInRed()
{
    const CharacterSheet sheet = RichSheet();
    showPage(1)->setSheet(sheet);

    QCOMPARE(m_page->objectName(), QStringLiteral("SheetPage"));
    QVERIFY(m_page->isReadOnly());
    const QString text = m_page->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("Problems\n")), qPrintable(text));
    // The page's text has each table cell on a line of its own.
    const QStringList expected = {
        "Iskra Velmorn",
        "Campaign level: Adventure",
        "New Player Limits: on",
        "Agility (AGI)\n2\n9",
        "Creativity (CRE)\n-1\n0",
        "Unarmed Dam (UD)\n7",
        "Attribute points: 26 spent, 4 left of 30",
        "Skill points: 50 spent, -10 left of 40",
        "Agility\nMelee",
        "Fencing\n2\n1\n13",
        "Lockpicking\n3\n1\n14",
        "Knowledge\nAlchemy\n1\n\n2",
    };
    for (const QString& line : expected) {
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" missing from\n") + text));
    }
    for (const std::string& problem : sheet.Problems) {
        const QTextCursor found = m_page->document()->find(QString::fromStdString(problem));
        QVERIFY2(!found.isNull(), problem.c_str());
        QCOMPARE(ColourOf(found), kRed);
    }
    // An overspent pool is red too, a sound one is not.
    QCOMPARE(ColourOf(m_page->document()->find(QStringLiteral("50 spent, -10 left of 40"))), kRed);
    QVERIFY(ColourOf(m_page->document()->find(QStringLiteral("26 spent, 4 left of 30"))) != kRed);
}

void SheetPageTest::soundCharacter_hasNoProblemsHeading()
{
    Sample fresh;
    showPage(1)->setSheet(MakeCharacterSheet(fresh.rules));
    const QString text = m_page->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("Unnamed character\n")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Problems")));
    QVERIFY(text.contains(QStringLiteral("No skills.")));
}

void SheetPageTest::fitsTheTabContainer_scrollingOnlyDownward_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the rich character") << QStringLiteral("Iskra Velmorn");
    QTest::newRow("a name of 10,000 characters") << QString(10'000, QLatin1Char('W'));
    QTest::newRow("a name in other scripts") << QStringLiteral("Ἀλέξανδρος Дарья عائشة");
}

void SheetPageTest::fitsTheTabContainer_scrollingOnlyDownward()
{
    QFETCH(QString, name);
    CharacterSheet sheet = RichSheet();
    sheet.Title = name.toStdString();
    showPage(1)->setSheet(sheet);

    QVERIFY(m_tabs->rect().contains(QRect(m_page->mapTo(m_tabs.get(), QPoint(0, 0)), m_page->size())));
    QCOMPARE(m_page->horizontalScrollBar()->maximum(), 0);
    QVERIFY2(m_page->verticalScrollBar()->maximum() > 0, "the sheet is longer than the tab: it scrolls");
    QVERIFY(m_page->toPlainText().contains(name));
}

void SheetPageTest::hidden_isLaidOutOnlyWhenShown()
{
    Sample fresh;
    showPage(1)->setSheet(MakeCharacterSheet(fresh.rules));
    showPage(0);
    const QString before = m_page->toPlainText();

    m_page->setSheet(RichSheet());
    QCOMPARE(m_page->toPlainText(), before);

    showPage(1);
    QVERIFY(m_page->toPlainText().contains(QStringLiteral("Iskra Velmorn")));
}

QTEST_MAIN(SheetPageTest)
#include "sheetpage_test.moc"
