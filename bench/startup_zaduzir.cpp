// The program's own start-up, exactly as it runs for the user, ended as soon
// as the window has painted. The program itself takes no such instruction.

#include "quitwhenshown.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZaduZir"));

    vantorel::MainWindow window;
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    vantorel::bench::QuitWhenShown quit(window);
    return QApplication::exec();
}
