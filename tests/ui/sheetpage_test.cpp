// The Sheet tab's page on its own, in a tab container of the window's fixed
// size: what it shows, the problems at the top in the warning colour, that it
// fits without sideways scrolling, and that it is laid out only when shown.

#include "ui/sheetpage.h"

#include "core/characterrules.h"

#include "layoutfaults.h"
#include "samplecharacter.h"

#include "files/sheettext.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

using vantorel::CharacterRules;
using vantorel::CharacterSheet;
using vantorel::SheetPage;
using vantorel::testing::QuietSampleScreen;

// The page is tested at this fixed container size; the fit checks below depend on it.
constexpr QSize kTabContainerSize{378, 396};
// The warning red as dark as it must be to read on the white page.
const QColor kRed{238, 0, 0};

// `screen` is declared first, so it is built before `rules`, which is constructed from it.
struct Sample final {
    QuietSampleScreen screen;
    CharacterRules rules{screen};
    // Only the catalogue is set up, so a bare Sample gives an unnamed character with no skills.
    Sample() { vantorel::testing::StartOnSampleCatalogue(rules); }
};

// Builds the sample character in a local Sample and returns its sheet by value; the Sample is
// destroyed on return.
CharacterSheet RichSheet()
{
    Sample sample;
    vantorel::testing::MakeSampleCharacter(sample.rules, sample.screen);
    return MakeCharacterSheet(sample.rules);
}

// A shown line may itself hold a newline, as "Agility\nMelee" in the expected lines does, so
// searches span such lines.
QString TextOf(const SheetPage& page)
{
    QStringList lines;
    for (const SheetPage::ShownLine& line : page.shownLines()) {
        lines << line.text;
    }
    return lines.join(QLatin1Char('\n'));
}

// The line that reads `text`, or an empty one.
SheetPage::ShownLine LineReading(const SheetPage& page, const QString& text)
{
    for (const SheetPage::ShownLine& line : page.shownLines()) {
        if (line.text.contains(text)) {
            return line;
        }
    }
    return {};
}

// Pixels of the warning colour in `area` of the page as drawn.
int WarningPixels(SheetPage& page, const QRect& area)
{
    const QImage picture = page.grab().toImage();
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < picture.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < picture.width(); ++x) {
            count += picture.pixelColor(x, y) == kRed ? 1 : 0;
        }
    }
    return count;
}

// Null when the page has no accessible interface or that interface has no text part.
QAccessibleTextInterface* TextInterfaceOf(SheetPage* page)
{
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(page);
    return item ? item->textInterface() : nullptr;
}

// The lines a screen reader gets asking the text interface for one line
// after another, as it walks a text box.
QStringList ReadingLinesOf(SheetPage* page)
{
    QAccessibleTextInterface* text = TextInterfaceOf(page);
    QStringList lines;
    // Each step starts at the end of the line just read; the loop stops if the end does not move
    // past the offset, so it never repeats a line forever.
    for (int offset = 0; text && offset < text->characterCount();) {
        int start = 0;
        int end = 0;
        lines
            << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).remove(QLatin1Char('\n'));
        if (end <= offset) {
            break;
        }
        offset = end;
    }
    return lines;
}

// The lines the page should offer a screen reader, as ReadingLines gives them for the same sheet.
QStringList ExpectedReadingLines(const CharacterSheet& sheet)
{
    QStringList lines;
    for (const vantorel::SheetReadingLine& line : vantorel::ReadingLines(sheet)) {
        lines << QString::fromStdString(line.Text);
    }
    return lines;
}

} // namespace

class SheetPageTest final : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void richCharacter_showsTheWholeSheetProblemsFirstInRed();
    void soundCharacter_hasNoProblemsHeading();
    void copy_putsTheTextSheetOnTheClipboard();
    void fitsTheTabContainer_scrollingOnlyDownward_data();
    void fitsTheTabContainer_scrollingOnlyDownward();
    void hidden_isLaidOutOnlyWhenShown();
    void wholeCharacter_conceptNamesAndTextsInTheirPlaces();
    void hugeNotes_showTheirStartAndSayWhereTheRestIs();
    void screenReader_readsTheSheetLineByLineWhileHidden();
    void screenReader_caretKeysWalkTheLines_data();
    void screenReader_caretKeysWalkTheLines();
    void screenReader_eachLineMarksWhereItIsDrawn();

  private:
    // Switches tabs and lets pending events run, so showing and any layout that follows are done
    // on return.
    SheetPage* showPage(int tab);

    std::unique_ptr<QTabWidget> m_tabs;
    SheetPage* m_page = nullptr;
};

void SheetPageTest::init()
{
    // Owns the page through the tab it is added to, so resetting this in cleanup removes the page
    // as well.
    m_tabs = std::make_unique<QTabWidget>();
    m_tabs->setFixedSize(kTabContainerSize);
    // A placeholder first tab that tests switch to when the page has to be hidden.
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
    // The page is shown before it gets the sheet, so it is laid out at once.
    showPage(1)->setSheet(sheet);

    QCOMPARE(m_page->objectName(), QStringLiteral("SheetPage"));
    const QString text = TextOf(*m_page);
    // The problems come before the title.
    QVERIFY2(text.startsWith(QStringLiteral("Problems\n")), qPrintable(text));
    // Tabs separate the columns of a row: two attributes can share a row, and a skill row gives
    // its figures in columns.
    const QStringList expected = {
        "Iskra Velmorn",
        "Campaign level: Adventure",
        "New Player Limits: on",
        "Agility (AGI)\t2\t9\tStrength (STR)\t0",
        "Creativity (CRE)\t-1\t0\tUnarmed Dam (UD)\t7",
        "Willpower (WIL)\t0\t1",
        "Attribute points:\t26 spent, 4 left of 30",
        "Skill points:\t50 spent, -10 left of 40",
        "Agility\nMelee\t3\t\t9",
        "Fencing\t2\t1\t13",
        "Lockpicking\t3\t1\t14",
        "Knowledge\nAlchemy\t1\t\t2",
    };
    for (const QString& line : expected) {
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" missing from\n") + text));
    }
    for (const std::string& problem : sheet.Problems) {
        // simplified() turns newlines into spaces, so a problem wrapped over several shown lines
        // still matches.
        QVERIFY2(TextOf(*m_page).simplified().contains(QString::fromStdString(problem)), problem.c_str());
    }
    // Both the problem and the overspent skill points are marked as warnings; the attribute points
    // and the name are not.
    QVERIFY(LineReading(*m_page, QStringLiteral("Skill points are overspent")).warning);
    QVERIFY(LineReading(*m_page, QStringLiteral("50 spent, -10 left of 40")).warning);
    QVERIFY(!LineReading(*m_page, QStringLiteral("26 spent, 4 left of 30")).warning);
    QVERIFY(!LineReading(*m_page, QStringLiteral("Iskra Velmorn")).warning);
    // Fencing is a complex skill and is shown in bold; Lockpicking is not.
    QVERIFY(LineReading(*m_page, QStringLiteral("Fencing")).bold); // complex
    QVERIFY(!LineReading(*m_page, QStringLiteral("Lockpicking")).bold);
    // Drawn so, too: red at the top of the page, none in the skills below.
    QVERIFY(WarningPixels(*m_page, QRect(0, 0, m_page->width(), 60)) > 50);
    QCOMPARE(WarningPixels(*m_page, QRect(0, m_page->height() - 60, m_page->width(), 60)), 0);
}

void SheetPageTest::soundCharacter_hasNoProblemsHeading()
{
    Sample fresh;
    showPage(1)->setSheet(MakeCharacterSheet(fresh.rules));
    const QString text = TextOf(*m_page);
    // A character without a name gets this title, and with no problems it is the first line.
    QVERIFY2(text.startsWith(QStringLiteral("Unnamed character\n")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Problems")));
    QVERIFY(text.contains(QStringLiteral("No skills.")));
    // The whole page has no red pixel.
    QCOMPARE(WarningPixels(*m_page, m_page->rect()), 0);
}

void SheetPageTest::copy_putsTheTextSheetOnTheClipboard()
{
    const CharacterSheet sheet = RichSheet();
    showPage(1)->setSheet(sheet);
    // The page needs focus for the Ctrl+C key press to reach it.
    m_page->setFocus();
    QTest::keyClick(m_page, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(vantorel::SheetText(sheet)));
}

void SheetPageTest::fitsTheTabContainer_scrollingOnlyDownward_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shownStart");
    QTest::newRow("the rich character") << QStringLiteral("Iskra Velmorn") << QStringLiteral("Iskra Velmorn");
    // The 10,000-character name must show as eight W's and an ellipsis, found within some line.
    QTest::newRow("a name of 10,000 characters, cut")
        << QString(10'000, QLatin1Char('W')) << QStringLiteral("WWWWWWWW\u2026");
    QTest::newRow("a name in other scripts")
        << QStringLiteral("Ἀλέξανδρος Дарья عائشة") << QStringLiteral("Ἀλέξανδρος Дарья عائشة");
}

void SheetPageTest::fitsTheTabContainer_scrollingOnlyDownward()
{
    QFETCH(QString, name);
    QFETCH(QString, shownStart);
    CharacterSheet sheet = RichSheet();
    // Only the title is replaced; the rest of the rich sheet stays.
    sheet.Title = name.toStdString();
    showPage(1)->setSheet(sheet);

    // The page lies wholly inside the fixed-size tab container.
    QVERIFY(m_tabs->rect().contains(QRect(m_page->mapTo(m_tabs.get(), QPoint(0, 0)), m_page->size())));
    QCOMPARE(m_page->horizontalScrollBar()->maximum(), 0);
    QVERIFY2(m_page->verticalScrollBar()->maximum() > 0, "the sheet is longer than the tab: it scrolls");
    // The name wraps within the page's width; past three lines it is cut.
    int nameLines = 0;
    // Counts shown lines whose first eight characters begin the name, as each wrapped line of the
    // long name does.
    for (const SheetPage::ShownLine& line : m_page->shownLines()) {
        if (name.startsWith(line.text.left(8))) {
            ++nameLines;
        }
    }
    QVERIFY(nameLines >= 1 && nameLines <= 3);
    QVERIFY2(TextOf(*m_page).startsWith(QStringLiteral("Problems")), "problems stay first");
    QVERIFY(TextOf(*m_page).contains(shownStart));
    // LayoutFaults returns an empty list when the container's layout has nothing to report.
    QCOMPARE(layoutfaults::LayoutFaults(m_tabs.get()), QStringList());

    // The keyboard scrolls it, for those who do not use a mouse.
    m_page->setFocus();
    // Page Down scrolls the page without a mouse.
    QTest::keyClick(m_page, Qt::Key_PageDown);
    QVERIFY(m_page->verticalScrollBar()->value() > 0);
}

void SheetPageTest::hidden_isLaidOutOnlyWhenShown()
{
    Sample fresh;
    // Laid out once while shown, then hidden behind the first tab.
    showPage(1)->setSheet(MakeCharacterSheet(fresh.rules));
    showPage(0);
    const QString before = TextOf(*m_page);

    // Set while hidden: the shown lines still read the old sheet, so no layout was done.
    m_page->setSheet(RichSheet());
    QCOMPARE(TextOf(*m_page), before);
    // What screen readers read is current at once: it needs no layout.
    QVERIFY(ReadingLinesOf(m_page).contains(QStringLiteral("Iskra Velmorn")));

    showPage(1);
    // Showing the tab brings the shown lines up to date.
    QVERIFY(TextOf(*m_page).contains(QStringLiteral("Iskra Velmorn")));
}

void SheetPageTest::wholeCharacter_conceptNamesAndTextsInTheirPlaces()
{
    CharacterSheet sheet = RichSheet();
    sheet.Concept = "Exiled duellist";
    sheet.Description = "Tall,\nscarred";
    sheet.Notes = "Owes 3 gold.";
    // The first skill of the first category gets two named specializations.
    vantorel::SheetSkill& skill = sheet.Categories.at(0).Skills.at(0);
    skill.Specializations = 2;
    skill.SpecializationNames = {"Rapier", "Sabre"};
    showPage(1)->setSheet(sheet);

    const QStringList lines = TextOf(*m_page).split(QLatin1Char('\n'));
    const auto at = [&lines](const QString& start) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(start)) {
                return i;
            }
        }
        return qsizetype{-1};
    };
    // The concept sits on the line right after the title.
    QCOMPARE(at(QStringLiteral("Exiled duellist")), at(QStringLiteral("Iskra Velmorn")) + 1);
    // The specialization names follow the skill name in parentheses, then a tab before its
    // figures.
    QVERIFY(at(QString::fromStdString(skill.Name) + QStringLiteral(" (Rapier, Sabre)\t")) > 0);
    // The texts after the skills, each line as written, in their order.
    const qsizetype description = at(QStringLiteral("Description"));
    QVERIFY(description > at(QString::fromStdString(skill.Name)));
    // The description keeps its own line break: the heading, then each line as written.
    QCOMPARE(lines.mid(description, 3), (QStringList{"Description", "Tall,", "scarred"}));
    QCOMPARE(lines.mid(at(QStringLiteral("Notes")), 2), (QStringList{"Notes", "Owes 3 gold."}));
    // No Background heading is shown in this sheet.
    QCOMPARE(at(QStringLiteral("Background")), qsizetype{-1});
}

void SheetPageTest::hugeNotes_showTheirStartAndSayWhereTheRestIs()
{
    CharacterSheet sheet = RichSheet();
    std::string notes;
    // Repeats one sentence until the notes pass a million characters.
    while (notes.size() < 1'000'000) {
        notes += "The long road north, past the ferry and the inn. ";
    }
    sheet.Notes = notes;
    showPage(1)->setSheet(sheet);
    const QString text = TextOf(*m_page);
    QVERIFY(text.contains(QStringLiteral("The long road north")));
    // The shown text ends with a pointer to the Notes tab instead of the rest of the notes.
    QVERIFY(text.endsWith(QStringLiteral("\u2026 the Notes tab holds the whole text.")));
    // The shown text stays under 40,000 characters however long the notes are.
    QVERIFY(text.size() < 40'000);
}

// ------------------------------------------------------------ screen readers

// A screen reader meets a read-only text of several lines, named for what it
// is, each figure with its column in words, and no description that would
// read the whole sheet at once on every focus. The sheet is current while
// the tab is behind another.
void SheetPageTest::screenReader_readsTheSheetLineByLineWhileHidden()
{
    // The page is hidden before it gets the sheet, so what is read cannot come from a layout.
    showPage(0);
    const CharacterSheet sheet = RichSheet();
    m_page->setSheet(sheet);

    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(m_page);
    // Read-only, several lines and of the editable-text role, so a screen reader walks it line by
    // line.
    QCOMPARE(item->role(), QAccessible::EditableText);
    QVERIFY(item->state().readOnly);
    QVERIFY(item->state().multiLine);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Character sheet"));
    // Empty, so focusing the page does not read the whole sheet out.
    QCOMPARE(item->text(QAccessible::Description), QString());
    const QStringList lines = ReadingLinesOf(m_page);
    QCOMPARE(lines, ExpectedReadingLines(sheet));
    QVERIFY(lines.contains(QStringLiteral("Fencing, complex, level 2, 1 specialization, cost 13")));
    QVERIFY(lines.contains(QStringLiteral("Strength (STR), value 0")));

    Sample fresh;
    // A new sheet replaces the old one at once, even while hidden.
    m_page->setSheet(MakeCharacterSheet(fresh.rules));
    QCOMPARE(ReadingLinesOf(m_page).first(), QStringLiteral("Unnamed character"));
}

void SheetPageTest::screenReader_caretKeysWalkTheLines_data()
{
    // Each row is a key sequence and the line the caret should then be on; an empty line stands
    // for the Page Down row, checked another way.
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("caretLine");

    const CharacterSheet sheet = RichSheet();
    const QStringList lines = ExpectedReadingLines(sheet);
    // Turns a list of key and modifier pairs into a replayable event list.
    const auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses) {
        QTestEventList events;
        for (const auto& [key, modifiers] : presses) {
            events.addKeyClick(key, modifiers);
        }
        return events;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Down") << keys({{Qt::Key_Down, none}}) << lines.at(1);
    QTest::newRow("Down, Down, Up") << keys({{Qt::Key_Down, none}, {Qt::Key_Down, none}, {Qt::Key_Up, none}})
                                    << lines.at(1);
    QTest::newRow("Up at the top stays") << keys({{Qt::Key_Up, none}}) << lines.at(0);
    QTest::newRow("Ctrl+End, the last line, scrolled into view")
        << keys({{Qt::Key_End, Qt::ControlModifier}}) << lines.last();
    QTest::newRow("Ctrl+End, Down past the end stays")
        << keys({{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Down, none}}) << lines.last();
    QTest::newRow("Ctrl+End, Ctrl+Home")
        << keys({{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home, Qt::ControlModifier}}) << lines.at(0);
    // Page Down scrolls as before; the caret comes to the first line in view.
    QTest::newRow("Page Down") << keys({{Qt::Key_PageDown, none}}) << QString();
}

// Up and Down move the caret a line at a time, and the page follows it;
// assistive tools read the line at the caret.
void SheetPageTest::screenReader_caretKeysWalkTheLines()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, caretLine);
    showPage(1)->setSheet(RichSheet());
    m_page->setFocus();
    QAccessibleTextInterface* text = TextInterfaceOf(m_page);
    // After setSheet the caret starts at offset 0, the top of the sheet.
    QCOMPARE(text->cursorPosition(), 0);

    keys.simulate(m_page);

    const int caret = text->cursorPosition();
    int start = 0;
    int end = 0;
    const QString line =
        text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end).remove(QLatin1Char('\n'));
    // The caret always lands at the start of a line.
    QCOMPARE(start, caret);
    if (!caretLine.isEmpty()) {
        QCOMPARE(line, caretLine);
    } else {
        // Page Down: the page has scrolled, and the caret left the first line to come along with
        // it.
        QVERIFY(m_page->verticalScrollBar()->value() > 0);
        QVERIFY2(caret > 0, "the caret came along with the page");
    }
    // characterRect gives screen coordinates, so the viewport is mapped to the screen to compare
    // with it.
    const QRect page(m_page->viewport()->mapToGlobal(QPoint(0, 0)), m_page->viewport()->size());
    QVERIFY2(page.contains(text->characterRect(caret)), "the line read is in view");
}

// Where each line is drawn, for a screen magnifier and for reading by mouse:
// an attribute and the derived value beside it each mark their own half of
// the row; a tool moving the caret brings its line into view.
void SheetPageTest::screenReader_eachLineMarksWhereItIsDrawn()
{
    const CharacterSheet sheet = RichSheet();
    showPage(1)->setSheet(sheet);
    QAccessibleTextInterface* text = TextInterfaceOf(m_page);
    const QString all = text->text(0, text->characterCount());
    const auto rectOf = [&](const QString& line) {
        // A line not found gives an empty rectangle, which fails the check below.
        const auto offset = static_cast<int>(all.indexOf(line));
        return offset < 0 ? QRect() : text->characterRect(offset);
    };
    const QRect agility = rectOf(QStringLiteral("Agility (AGI), value 2"));
    const QRect strength = rectOf(QStringLiteral("Strength (STR), value 0"));
    QVERIFY(!agility.isEmpty() && !strength.isEmpty());
    // Agility and strength share a row: same top, agility wholly to the left.
    QCOMPARE(agility.top(), strength.top());
    QVERIFY(agility.right() < strength.left());
    // The point at the middle of the strength half maps back to the offset of the first "Strength
    // (STR)" in the text.
    QCOMPARE(text->offsetAtPoint(strength.center()),
             static_cast<int>(all.indexOf(QStringLiteral("Strength (STR)"))));

    // The start of the last line: the offset just past the last newline, or 0 if there is none.
    const auto last = static_cast<int>(all.lastIndexOf(QLatin1Char('\n')) + 1);
    const QRect page(m_page->viewport()->mapToGlobal(QPoint(0, 0)), m_page->viewport()->size());
    QVERIFY2(!page.contains(text->characterRect(last)), "the last line starts out of view");
    // Two characters into the last line; the page moves the caret back to that line's start.
    text->setCursorPosition(last + 2);
    QCOMPARE(text->cursorPosition(), last);
    // Moving the caret scrolled its line into the viewport.
    QVERIFY2(page.contains(text->characterRect(last)), "the line at the caret is in view");
}

QTEST_MAIN(SheetPageTest)
#include "sheetpage_test.moc"
