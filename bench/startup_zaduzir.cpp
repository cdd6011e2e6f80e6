// The program's own start-up, exactly as it runs for the user when started
// without arguments (src/app/main.cpp, through StartWindows), in the
// language the settings or the desktop choose (LANGUAGE=de measures a German
// start), ended as soon as the window has painted. The program itself takes no such instruction.

#include "core/programversion.h"
#include "quitwhenshown.h"
#include "ui/characterwindows.h"
#include "ui/mainwindow.h"
#include "ui/programstart.h"
#include "ui/singleprogram.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vantorel"));
    QCoreApplication::setApplicationName(QStringLiteral("ZaduZir"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZADUZIR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantorel.zaduzir"));
    QApplication app(argc, argv);

    if (vantorel::SingleProgram::HandOver({})) {
        return 1; // another program answered: nothing of this start was timed
    }
    vantorel::CharacterWindows windows;
    vantorel::SingleProgram single;
    vantorel::MainWindow* first = vantorel::StartWindows(windows, single, QString());
    vantorel::bench::QuitWhenShown quit(*first);
    return QApplication::exec();
}
