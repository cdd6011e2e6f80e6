// The program's style: the style the application had, with the extension
// icons of menu and tool bars made only when first used, and then the same
// icons, so that making the window's menu bar loads no image plugin.

#include "ui/widgets/programstyle.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>
#include <QtTest>

namespace {

// Whether an image format plugin is mapped into this process.
bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// An icon as drawn at `side` pixels.
QImage Drawn(const QIcon& icon, int side)
{
    return icon.pixmap(QSize(side, side)).toImage();
}

} // namespace

class ProgramStyleTest final : public QObject {
    Q_OBJECT

  private slots:
    // First, while the application has its own style and nothing has loaded
    // an image plugin yet.
    void install_wrapsTheStyleOnce();
    void menuBar_loadsNoImagePlugin();
    void icons_areTheBaseStylesIcons_data();
    void icons_areTheBaseStylesIcons();
};

void ProgramStyleTest::menuBar_loadsNoImagePlugin()
{
    QVERIFY(!ImagePluginLoaded());
    vantorel::ProgramStyle::Install();
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!ImagePluginLoaded());

    // The button a menu bar shows when its menus do not fit still has its icon.
    auto* extension = window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension);
    QVERIFY(!Drawn(extension->icon(), 16).isNull());
}

void ProgramStyleTest::install_wrapsTheStyleOnce()
{
    const QString before = QApplication::style()->name();
    vantorel::ProgramStyle::Install();
    QStyle* installed = QApplication::style();
    auto* proxy = qobject_cast<QProxyStyle*>(installed);
    QVERIFY(qobject_cast<vantorel::ProgramStyle*>(installed));
    QVERIFY(proxy->baseStyle());
    QCOMPARE(proxy->baseStyle()->name(), before);

    vantorel::ProgramStyle::Install();
    QCOMPARE(QApplication::style(), installed);
}

void ProgramStyleTest::icons_areTheBaseStylesIcons_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("horizontal extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("vertical extension") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    QTest::newRow("another icon, passed on") << int(QStyle::SP_MessageBoxWarning);
}

void ProgramStyleTest::icons_areTheBaseStylesIcons()
{
    QFETCH(int, icon);
    vantorel::ProgramStyle::Install();
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(proxy);
    const auto which = static_cast<QStyle::StandardPixmap>(icon);
    const QIcon ours = proxy->standardIcon(which);
    const QIcon base = proxy->baseStyle()->standardIcon(which);

    QCOMPARE(ours.isNull(), base.isNull());
    QCOMPARE(ours.availableSizes(), base.availableSizes());
    for (const int side : {8, 16, 32}) {
        QCOMPARE(ours.actualSize(QSize(side, side)), base.actualSize(QSize(side, side)));
        QCOMPARE(Drawn(ours, side), Drawn(base, side));
    }
}

QTEST_MAIN(ProgramStyleTest)
#include "programstyle_test.moc"
