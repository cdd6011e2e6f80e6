// The zoom of the whole window, on screens of several sizes: its steps and
// their limit on each screen, the fixed size at every step, the dialogs, what
// is remembered across runs, and settings that hold nonsense. The offscreen
// platform is given three screens side by side (see main below). The tests
// of the limits run again under QT_SCALE_FACTOR=3, where the big screen has
// room for 100 % only and the other two not even for that.

#include "layoutfaults.h"
#include "modalscript.h"
#include "scratchsettings.h"
#include "ui/mainwindow.h"
#include "ui/specialform.h"
#include "ui/viewcommands.h"
#include "ui/viewsettings.h"
#include "windowdriver.h"
#include "windowlookup.h"
#include "windowsession.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The screens, in pixels; their logical sizes are these divided by the scale factor.
const char* const kScreens = R"({"screens": [
    {"name": "big", "x": 0, "y": 0, "width": 2560, "height": 1440},
    {"name": "small", "x": 2560, "y": 0, "width": 1024, "height": 600},
    {"name": "tiny", "x": 3584, "y": 0, "width": 320, "height": 240}
]})";

const char* const kCatalogue = "Melee\tAgility\r\n"
                               "*Acrobatics\tAgility\r\n"
                               "Stealth\tAgility\tMelee\r\n"
                               "Charm\tAppearance\r\n";

constexpr QSize kTabContainerSize{378, 396};

bool AtLargeScale()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble() > 2;
}

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    qFatal("no screen named %s", qPrintable(name));
}

int Scaled(int pixels, int percent)
{
    return static_cast<int>(std::lround(pixels * percent / 100.0));
}

} // namespace

class ZoomTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStart_takesAboutHalfTheScreensHeight();
    void zoomSteps_scaleEverythingAndKeepTheFixedSize();
    void zoomLimit_followsTheScreen_data();
    void zoomLimit_followsTheScreen();
    void tooSmallScreen_opensWithTheTitleBarOnIt_data();
    void tooSmallScreen_opensWithTheTitleBarOnIt();
    void shortcuts_zoomFromAnyBox();
    void dialogs_scaleWithTheWindow();
    void zoomThemeAndPlace_rememberedAcrossRuns();
    void unchangedView_leavesTheSettingsFileAlone();
    void badSettings_areIgnored_data();
    void badSettings_areIgnored();

  private:
    [[nodiscard]] bool open();
    void close();
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    QAction* action(const char* name) const { return child<QAction>(QLatin1String(name)); }
    int zoom() const { return m_window->View().zoom(); }
    // The window's frame as the user sees it, after pending events.
    QRect frame() const;
    // Moves the window's top left corner into `screen`, as a user drags it there.
    void moveOnto(const QString& screen, QPoint offset = {10, 10});
    // What is wrong with each tab and the specialization dialog at the zoom in force.
    QStringList layoutFaults();

    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<vantorel::MainWindow> m_window;
    ModalScript m_modals;
};

// ------------------------------------------------------------------ fixture

void ZoomTest::initTestCase()
{
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
    m_settings = std::make_unique<ScratchSettings>();
    QCOMPARE(QGuiApplication::screens().size(), 3);
}

void ZoomTest::init()
{
    m_settings->clear();
}

void ZoomTest::cleanup()
{
    if (m_window) {
        QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
    }
}

bool ZoomTest::open()
{
    if (!OpenWindow(m_window, m_modals)) {
        return false;
    }
    QApplication::processEvents();
    return true;
}

// As the user closes it, so that it remembers what it shows.
void ZoomTest::close()
{
    m_window->close();
    QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
}

QRect ZoomTest::frame() const
{
    QApplication::processEvents();
    return m_window->frameGeometry();
}

void ZoomTest::moveOnto(const QString& screen, QPoint offset)
{
    m_window->move(ScreenNamed(screen)->availableGeometry().topLeft() + offset);
    QApplication::processEvents();
}

QStringList ZoomTest::layoutFaults()
{
    QStringList faults;
    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    for (int index = 0; index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        QApplication::processEvents();
        faults << layoutfaults::LayoutFaults(tabs->widget(index));
    }
    tabs->setCurrentIndex(0);
    if (!VisitSpecialForm(*m_window, m_modals, [&faults](vantorel::SpecialForm& form) {
            faults << layoutfaults::LayoutFaults(&form);
        })) {
        faults << QStringLiteral("the specialization dialog did not open");
    }
    return faults;
}

// ------------------------------------------------------------------ the steps

void ZoomTest::firstStart_takesAboutHalfTheScreensHeight()
{
    QVERIFY(open());
    const int half = ScreenNamed(QStringLiteral("big"))->availableGeometry().height() / 2;
    const int chosen = zoom();
    if (AtLargeScale()) {
        // Half the screen is less than the window at 100 %: never below that.
        QVERIFY(frame().height() > half);
        QCOMPARE(chosen, 100);
        return;
    }
    // No step brings the window nearer to half the screen's height.
    const int distance = std::abs(frame().height() - half);
    QVERIFY2(chosen > 100, qPrintable(QString::number(chosen)));
    action("ZoomOut")->trigger();
    QVERIFY2(std::abs(frame().height() - half) >= distance, qPrintable(QString::number(chosen)));
    action("ZoomIn")->trigger();
    action("ZoomIn")->trigger();
    QVERIFY2(std::abs(frame().height() - half) >= distance, qPrintable(QString::number(chosen)));
}

void ZoomTest::zoomSteps_scaleEverythingAndKeepTheFixedSize()
{
    vantorel::ViewSettings::SetZoomPercent(100);
    QVERIFY(open());
    QCOMPARE(zoom(), 100);
    QVERIFY(!action("ZoomOut")->isEnabled());
    QVERIFY(!action("ZoomReset")->isEnabled());
    const QRect area = ScreenNamed(QStringLiteral("big"))->availableGeometry();
    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    auto* caption = child<QLabel>(Indexed("AttLabel", 0));
    auto* box = child<QLineEdit>(Indexed("Att", 0));

    for (int percent = 100;; percent += 25) {
        QCOMPARE(zoom(), percent);
        // Everything grows together: the tabs, faces, places.
        QCOMPARE(tabs->size(), QSize(Scaled(378, percent), Scaled(396, percent)));
        QCOMPARE(caption->font().pixelSize(), Scaled(11, percent));
        QCOMPARE(box->width(), Scaled(28, percent));
        const QStringList faults = layoutFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 %: ").arg(percent) + faults.join("; ")));
        // Fixed at its size for this zoom: a drag on its border springs back.
        const QSize size = m_window->size();
        QCOMPARE(m_window->minimumSize(), size);
        QCOMPARE(m_window->maximumSize(), size);
        m_window->resize(size + QSize(40, 30));
        QApplication::processEvents();
        QCOMPARE(m_window->size(), size);
        // Never larger than the screen shows.
        QVERIFY2(area.contains(frame()), qPrintable(QDebug::toString(frame())));
        if (!action("ZoomIn")->isEnabled()) {
            break;
        }
        action("ZoomIn")->trigger();
    }
    QCOMPARE(zoom(), AtLargeScale() ? 100 : 300);
    // Past the largest step nothing changes.
    const QSize largest = m_window->size();
    m_window->View().zoomIn();
    QCOMPARE(m_window->size(), largest);

    if (!AtLargeScale()) {
        action("ZoomOut")->trigger();
        QCOMPARE(zoom(), 275);
        action("ZoomReset")->trigger();
        QCOMPARE(zoom(), 100);
        QCOMPARE(tabs->size(), kTabContainerSize);
        QCOMPARE(caption->font().pixelSize(), 11);
        QVERIFY(!action("ZoomOut")->isEnabled());
    }
}

void ZoomTest::zoomLimit_followsTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("limit");
    // At QT_SCALE_FACTOR=3 the big screen shows 853 by 480: the window only
    // at 100 %; the other two not even that.
    const bool large = AtLargeScale();
    QTest::newRow("big screen") << "big" << (large ? 100 : 300);
    QTest::newRow("small screen") << "small" << (large ? 100 : 125);
    QTest::newRow("tiny screen") << "tiny" << 100;
}

void ZoomTest::zoomLimit_followsTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(int, limit);
    vantorel::ViewSettings::SetZoomPercent(300);
    QVERIFY(open());
    const int onBig = zoom();

    moveOnto(screen);
    QTRY_COMPARE(zoom(), limit);
    QVERIFY(!action("ZoomIn")->isEnabled());
    const QRect area = ScreenNamed(screen)->availableGeometry();
    const QRect seen = frame();
    if (seen.width() <= area.width() && seen.height() <= area.height()) {
        QVERIFY2(area.contains(seen), qPrintable(QDebug::toString(seen)));
    } else {
        // Too large even at 100 %: the title bar stays on the screen.
        QCOMPARE(limit, 100);
        QVERIFY2(area.contains(seen.topLeft()), qPrintable(QDebug::toString(seen)));
    }

    // The choice is kept: back on the big screen the window is as large as before.
    moveOnto(QStringLiteral("big"), {40, 40});
    QTRY_COMPARE(zoom(), onBig);
}

void ZoomTest::tooSmallScreen_opensWithTheTitleBarOnIt_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("tiny screen") << "tiny";
    if (AtLargeScale()) {
        QTest::newRow("small screen") << "small";
    }
}

void ZoomTest::tooSmallScreen_opensWithTheTitleBarOnIt()
{
    QFETCH(QString, screen);
    const QRect area = ScreenNamed(screen)->availableGeometry();
    vantorel::ViewSettings::SetZoomPercent(200);
    vantorel::ViewSettings::SetPosition(area.topLeft() + QPoint(30, 20));
    QVERIFY(open());
    QCOMPARE(zoom(), 100);
    const QRect seen = frame();
    QVERIFY2(seen.height() > area.height(), qPrintable(QDebug::toString(seen)));
    QCOMPARE(seen.topLeft(), area.topLeft());
}

void ZoomTest::shortcuts_zoomFromAnyBox()
{
    vantorel::ViewSettings::SetZoomPercent(100);
    QVERIFY(open());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QLineEdit* box = child<QLineEdit>(Indexed("Att", 3));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(zoom(), 125);
    QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(zoom(), 150);
    QTest::keyClick(box, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(zoom(), 125);
    QTest::keyClick(box, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(zoom(), 100);
    // The box took none of them as typing.
    QCOMPARE(box->text(), QStringLiteral("0"));
}

void ZoomTest::dialogs_scaleWithTheWindow()
{
    vantorel::ViewSettings::SetZoomPercent(200);
    QVERIFY(open());
    QCOMPARE(zoom(), 200);

    // Made only when first opened, and zoomed then.
    QSize formSize;
    int titleFace = 0;
    QVERIFY(VisitSpecialForm(*m_window, m_modals, [&formSize, &titleFace](vantorel::SpecialForm& form) {
        formSize = form.size();
        titleFace = form.findChild<QLabel*>(QStringLiteral("Label1"))->font().pixelSize();
    }));
    QCOMPARE(formSize, QSize(530, 240));
    QCOMPARE(titleFace, 22);

    // A message box made only now, in the application's face at twice its size.
    const qreal pointSize = QApplication::font().pointSizeF();
    qreal seen = 0;
    m_modals.expect([&seen](QWidget* modal) {
        seen = modal->font().pointSizeF();
        modal->close();
    });
    Choose(action("About"));
    QTRY_VERIFY(m_modals.done());
    QCOMPARE(seen, 2 * pointSize);

    // A dialog given a size keeps its proportions.
    QSize guide;
    m_modals.expect([&guide](QWidget* modal) {
        guide = modal->size();
        modal->close();
    });
    Choose(action("QuickGuide"));
    QTRY_VERIFY(m_modals.done());
    QCOMPARE(guide, QSize(1200, 1280));
}

// ------------------------------------------------------------------ settings

void ZoomTest::zoomThemeAndPlace_rememberedAcrossRuns()
{
    vantorel::ViewSettings::SetZoomPercent(100);
    QVERIFY(open());
    action("ZoomIn")->trigger();
    action("ZoomIn")->trigger();
    action("ThemeDark")->trigger();
    m_window->move(120, 80);
    const QPoint place = frame().topLeft();
    close();

    QVERIFY(open());
    QCOMPARE(zoom(), 150);
    QVERIFY(action("ThemeDark")->isChecked());
    QVERIFY(!action("ThemeSystem")->isChecked());
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
    QCOMPARE(frame().topLeft(), place);
    action("ThemeLight")->trigger();
    action("ZoomReset")->trigger();
    close();

    QVERIFY(open());
    QCOMPARE(zoom(), 100);
    QVERIFY(action("ThemeLight")->isChecked());
    action("ThemeSystem")->trigger();
}

// Each write of the settings rewrites the whole file through a new one and
// waits for the disk; a run that moved and zoomed nothing costs neither. A
// rewrite would drop the comment put into the file here.
void ZoomTest::unchangedView_leavesTheSettingsFileAlone()
{
    const QByteArray mark = "; left alone\n";
    const auto marked = [&mark] {
        QFile file(ScratchSettings::fileName());
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(mark);
    };
    vantorel::ViewSettings::SetZoomPercent(100);
    QVERIFY(open());
    close();
    QFile file(ScratchSettings::fileName());
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(mark), mark.size());
    file.close();

    QVERIFY(open());
    close();
    QVERIFY(marked());

    QVERIFY(open());
    m_window->move(frame().topLeft() + QPoint(10, 10));
    close();
    QVERIFY(!marked());
}

void ZoomTest::badSettings_areIgnored_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("zoom of 10,000 %") << "view/zoom" << QVariant(10000);
    QTest::newRow("zoom of -5 %") << "view/zoom" << QVariant(-5);
    QTest::newRow("zoom as text") << "view/zoom" << QVariant(QStringLiteral("huge"));
    QTest::newRow("zoom as a list") << "view/zoom" << QVariant(QStringList{"150", "200"});
    QTest::newRow("theme that does not exist") << "view/theme" << QVariant(QStringLiteral("purple"));
    QTest::newRow("place as text") << "view/position" << QVariant(QStringLiteral("top left"));
    QTest::newRow("place on a screen no longer there") << "view/position" << QVariant(QPoint(90000, 90000));
    QTest::newRow("place far off to the left") << "view/position" << QVariant(QPoint(-5000, 10));
}

void ZoomTest::badSettings_areIgnored()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // What a fresh start shows, for comparison.
    QVERIFY(open());
    const int freshZoom = zoom();
    const QRect freshFrame = frame();
    QCOMPARE(CloseWindow(m_window, m_modals), QStringList());

    QSettings().setValue(key, value);
    QVERIFY(open());
    QCOMPARE(zoom(), freshZoom);
    QCOMPARE(frame(), freshFrame);
    QVERIFY(action("ThemeSystem")->isChecked());
}

// Three screens for the platform, given before the application starts.
int main(int argc, char* argv[])
{
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("screens.json")));
    if (!folder.isValid() || !config.open(QIODevice::WriteOnly) || config.write(kScreens) < 0) {
        return 1;
    }
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "zoom_test.moc"
