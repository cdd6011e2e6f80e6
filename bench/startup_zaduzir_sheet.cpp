// The program's start-up with the character sheet wired in as the window will
// wire it: the Sheet tab's page as a third tab and the sheet's commands in
// the File menu. Built twice: as is, with printing left to its plugin, and
// with ZADUZIR_LINK_PRINT_SUPPORT, linked to Qt Print Support, to show what
// loading that library at every start would cost.

#include "quitwhenshown.h"
#include "ui/mainwindow.h"
#include "ui/sheetcommands.h"
#include "ui/sheetpage.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>

#ifdef ZADUZIR_LINK_PRINT_SUPPORT
#include <QPrinterInfo>
#endif

int main(int argc, char* argv[])
{
#ifdef ZADUZIR_LINK_PRINT_SUPPORT
    // Referred to, never called: the library is loaded, its printers are not.
    volatile auto linked = &QPrinterInfo::availablePrinterNames;
    (void)linked;
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZaduZir"));

    vantorel::MainWindow window;
    auto* page = new vantorel::SheetPage;
    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->addTab(page, QStringLiteral("Sheet"));
    new vantorel::SheetCommands(
        window.findChild<QMenu*>(QStringLiteral("File")), &window, [] { return vantorel::CharacterSheet{}; },
        window.findChild<QAction*>(QStringLiteral("Reset")));
    page->setSheet(vantorel::CharacterSheet{});

    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    vantorel::bench::QuitWhenShown quit(window);
    return QApplication::exec();
}
