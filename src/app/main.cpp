#include "app/commandline.h"
#include "ui/appversion.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Names that settings, --version and the desktop go by; they need no
// application object yet.
void NameTheProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vantorel"));
    QCoreApplication::setApplicationName(QStringLiteral("ZaduZir"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZADUZIR_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantorel.zaduzir"));
}

// Whether the arguments ask only for text (--help, --version): those are
// answered before any window system is needed, so they work without a display.
bool AsksForTextOnly(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--") {
            return false;
        }
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (argument == option) {
                return true;
            }
        }
    }
    return false;
}

// Prints what the request has to say; gives the exit code, or -1 to run on.
int Answer(const vantorel::CommandLineRequest& request)
{
    switch (request.action) {
    case vantorel::CommandLineRequest::Action::ShowHelp:
    case vantorel::CommandLineRequest::Action::ShowVersion:
        std::fputs(qPrintable(request.message), stdout);
        return 0;
    case vantorel::CommandLineRequest::Action::Fail:
        std::fputs(qPrintable(request.message), stderr);
        return 1;
    case vantorel::CommandLineRequest::Action::Run:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    NameTheProgram();
    if (AsksForTextOnly(argc, argv)) {
        const QCoreApplication reading(argc, argv);
        return std::max(0, Answer(vantorel::ParseCommandLine(QCoreApplication::arguments())));
    }

    // Qt's own options (-platform, -style, ...) leave the arguments here.
    QApplication app(argc, argv);
    const vantorel::CommandLineRequest request = vantorel::ParseCommandLine(QApplication::arguments());
    if (const int exitCode = Answer(request); exitCode >= 0) {
        return exitCode;
    }
    vantorel::MainWindow window;
    // Message boxes and the dialog carry the program's icon too.
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    if (!request.file.isEmpty()) {
        // Once the window is up, so that a warning about the file opens over it.
        QTimer::singleShot(0, &window, [&window, file = request.file] { window.Document().LoadFile(file); });
    }
    return QApplication::exec();
}
