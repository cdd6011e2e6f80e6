// The colour themes: every colour with a meaning in the window reads on what
// it is actually drawn on (at least 4.5:1, as the Web Content Accessibility
// Guidelines ask of normal text) in each theme, and the printed sheet stays
// on white paper whatever the screen shows.

#include "modalscript.h"
#include "scratchsettings.h"
#include "sheet/colours.h"
#include "sheet/sheetlayout.h"
#include "ui/mainwindow.h"
#include "ui/sheetpage.h"
#include "ui/specialform.h"
#include "windowlookup.h"
#include "windowsession.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const char* const kCatalogue = "Melee\tAgility\r\n"
                               "*Acrobatics\tAgility\r\n"
                               "Stealth\tAgility\tMelee\r\n";

double Contrast(const QColor& ink, const QColor& surface)
{
    return vantorel::ContrastRatio(vantorel::ToRgb(ink), vantorel::ToRgb(surface));
}

// A colour drawn on a surface, and what it means.
struct Seen final {
    QString what;
    QColor ink;
    QColor surface;
};

} // namespace

class ThemeTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void meaningfulColours_readOnWhatTheyAreDrawnOn_data();
    void meaningfulColours_readOnWhatTheyAreDrawnOn();
    void printedSheet_staysOnWhitePaper();

  private:
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    // The colour the window shows at `at` inside `widget`, as drawn with
    // everything behind it.
    QColor surfaceAt(const QWidget* widget, QPoint at) const;
    void chooseTheme(const char* action);
    // Raises Agility above what the pool holds, gives Melee a level and a
    // specialization, points at a skill and has a "+" refused: every
    // meaningful colour on show.
    void showEveryMeaning();

    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<vantorel::MainWindow> m_window;
    ModalScript m_modals;
};

void ThemeTest::initTestCase()
{
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
    m_settings = std::make_unique<ScratchSettings>();
}

void ThemeTest::init()
{
    m_settings->clear();
    QVERIFY(OpenWindow(m_window, m_modals));
}

void ThemeTest::cleanup()
{
    QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
}

QColor ThemeTest::surfaceAt(const QWidget* widget, QPoint at) const
{
    const QImage shot = m_window->grab().toImage();
    return shot.pixelColor(widget->mapTo(m_window.get(), at));
}

void ThemeTest::chooseTheme(const char* action)
{
    child<QAction>(QLatin1String(action))->trigger();
    // A new palette reaches the widgets through the event loop.
    QApplication::processEvents();
}

void ThemeTest::showEveryMeaning()
{
    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    QLineEdit* agility = child<QLineEdit>(Indexed("Att", 0));
    agility->setText(QStringLiteral("5"));
    emit agility->textEdited(agility->text());

    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    QTest::mouseClick(child<QPushButton>(Indexed("MilitarySkillUp", 0)), Qt::LeftButton);
    m_modals.expect([](QWidget* modal) {
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("AddButton")), Qt::LeftButton);
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
    });
    QTest::mouseClick(child<QLabel>(Indexed("SkillLabel", 0)), Qt::LeftButton);
    QTRY_VERIFY(m_modals.done());
    // The pointer over Acrobatics' name fills the status line.
    QLabel* acrobatics = child<QLabel>(Indexed("SkillLabel", 1));
    QMouseEvent move(QEvent::MouseMove, QPointF(acrobatics->rect().center()),
                     QPointF(acrobatics->mapToGlobal(acrobatics->rect().center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(acrobatics, &move);
    // Stealth is at 0: lowering it is refused, and said so beside the button.
    QTest::mouseClick(child<QPushButton>(Indexed("MilitarySkillDown", 2)), Qt::LeftButton);
    QApplication::processEvents();
}

void ThemeTest::meaningfulColours_readOnWhatTheyAreDrawnOn_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("dark");
    QTest::newRow("follow system") << "ThemeSystem" << false;
    QTest::newRow("light") << "ThemeLight" << false;
    QTest::newRow("dark") << "ThemeDark" << true;
}

void ThemeTest::meaningfulColours_readOnWhatTheyAreDrawnOn()
{
    QFETCH(QString, action);
    QFETCH(bool, dark);
    chooseTheme(qPrintable(action));
    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    std::vector<Seen> seen;

    // A fresh character's sheet explains that there are no skills, muted.
    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    auto* sheet = child<vantorel::SheetPage>(QStringLiteral("SheetPage"));
    const QColor paper = surfaceAt(sheet->viewport(), {2, 2});
    for (const vantorel::SheetPage::ShownLine& line : sheet->shownLines()) {
        if (line.text == QLatin1String("No skills.")) {
            seen.push_back({QStringLiteral("muted sheet text"), line.ink, paper});
        }
    }
    QCOMPARE(seen.size(), std::size_t{1});

    showEveryMeaning();
    auto* name = child<QLabel>(Indexed("SkillLabel", 0));
    QCOMPARE(name->text(), QStringLiteral("[1] Melee"));
    auto* status = child<QLabel>(QStringLiteral("StatusBar"));
    QVERIFY(!status->text().isEmpty());
    auto* notice = child<QLabel>(QStringLiteral("RefusalNotice"));
    QVERIFY(notice->isVisible());
    // Names and captions stand right-aligned, the status line's text at its
    // top left: their first or last pixels show what is behind them.
    seen.push_back({QStringLiteral("specialized skill"), name->palette().color(QPalette::WindowText),
                    surfaceAt(name, {1, 1})});
    seen.push_back({QStringLiteral("plain skill"),
                    child<QLabel>(Indexed("SkillLabel", 1))->palette().color(QPalette::WindowText),
                    surfaceAt(name, {1, 1})});
    seen.push_back({QStringLiteral("status line"), status->palette().color(QPalette::WindowText),
                    surfaceAt(status, {status->width() - 2, status->height() - 2})});
    seen.push_back({QStringLiteral("refusal notice"), notice->palette().color(notice->foregroundRole()),
                    surfaceAt(notice, {2, 2})});
    auto* skillPoints = child<QLineEdit>(QStringLiteral("RemainingSkillPoints"));
    seen.push_back({QStringLiteral("skill points"), skillPoints->palette().color(QPalette::Text),
                    surfaceAt(skillPoints, {4, skillPoints->height() / 2})});

    tabs->setCurrentIndex(0);
    QApplication::processEvents();
    auto* points = child<QLineEdit>(QStringLiteral("AttPoints"));
    QVERIFY(points->text().startsWith(QLatin1Char('-')));
    const QColor red = points->palette().color(QPalette::Text);
    seen.push_back({QStringLiteral("overspent points"), red, surfaceAt(points, {4, points->height() / 2})});
    auto* derived = child<QLineEdit>(Indexed("Att", 10));
    seen.push_back({QStringLiteral("derived value"), derived->palette().color(QPalette::Text),
                    surfaceAt(derived, {4, derived->height() / 2})});
    auto* caption = child<QLabel>(Indexed("AttLabel", 0));
    seen.push_back({QStringLiteral("caption"), caption->palette().color(QPalette::WindowText),
                    surfaceAt(caption, {1, 1})});

    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    int warnings = 0;
    for (const vantorel::SheetPage::ShownLine& line : sheet->shownLines()) {
        if (line.warning) {
            seen.push_back({QStringLiteral("sheet warning: ") + line.text, line.ink, paper});
            ++warnings;
        }
    }
    QVERIFY(warnings > 0);

    for (const Seen& colour : seen) {
        QVERIFY2(Contrast(colour.ink, colour.surface) >= vantorel::kReadableContrast,
                 qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                .arg(colour.what, colour.ink.name(), colour.surface.name())
                                .arg(Contrast(colour.ink, colour.surface), 0, 'f', 2)));
    }
    // Red stays red, blue blue; on the light palette's white boxes the red is
    // a little darker, where blue and the muted grey pass as they are.
    QCOMPARE(red.hue(), 0);
    QCOMPARE(name->palette().color(QPalette::WindowText).hue(), 240);
    QCOMPARE(paper.lightness() < 100, dark);
    if (!dark) {
        QCOMPARE(red, QColor(238, 0, 0));
        QCOMPARE(name->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(seen.front().ink, QColor(96, 96, 96));
    }
}

void ThemeTest::printedSheet_staysOnWhitePaper()
{
    chooseTheme("ThemeDark");
    QLineEdit* agility = child<QLineEdit>(Indexed("Att", 0));
    agility->setText(QStringLiteral("5"));
    emit agility->textEdited(agility->text());
    const vantorel::CharacterSheet sheet = vantorel::MakeCharacterSheet(m_window->Document().Rules());
    QVERIFY(!sheet.Problems.empty());

    // A page at 150 dots per inch, on white.
    QImage page(1240, 1754, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        vantorel::SheetLayout::Paint(painter, QRectF(page.rect()), sheet, QDate(2024, 1, 1));
    }
    // Dark ink and a warning red that reads on the paper, not the screen's
    // light text.
    int black = 0;
    int readableRed = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            black += pixel == Qt::black ? 1 : 0;
            readableRed += pixel.hue() == 0 && pixel.saturation() == 255 && Contrast(pixel, Qt::white) >= 4.5;
        }
    }
    QVERIFY(black > 1000);
    QVERIFY(readableRed > 100);
    chooseTheme("ThemeSystem");
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
