#include "app/exportcommand.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto status = vantorel::ExportCommand::RunIfAsked(argc, argv)) {
        return *status;  // zaduzir --export OUT FILE.chr ...: sheets without a window
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZaduZir"));
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.vantorel.zaduzir"));

    vantorel::MainWindow window;
    // Message boxes and the dialog carry the program's icon too.
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    return QApplication::exec();
}
