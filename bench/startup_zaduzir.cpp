// The program's own start-up, exactly as it runs for the user when started
// without arguments (see src/app/main.cpp), ended as soon as the window has
// painted. The program itself takes no such instruction.

#include "core/programversion.h"
#include "quitwhenshown.h"
#include "ui/language.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vantorel"));
    QCoreApplication::setApplicationName(QStringLiteral("ZaduZir"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZADUZIR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantorel.zaduzir"));
    QApplication app(argc, argv);
    // In the language the settings or the desktop choose (LANGUAGE=de
    // measures a German start).
    vantorel::Language::StartUp();

    vantorel::MainWindow window;
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    vantorel::bench::QuitWhenShown quit(window);
    return QApplication::exec();
}
