#include "app/checkcatalogue.h"
#include "app/commandline.h"
#include "app/exportcommand.h"
#include "core/programversion.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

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

// The arguments as given, the program's name first, read without any
// application object.
QStringList RawArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Whether the arguments may hold one of Qt's own options (-platform, -style,
// ...), which only the application object understands and takes away.
bool MayHoldQtOptions(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--")) {
            break;
        }
        if (argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--")) &&
            argument.size() > 2) {
            return true;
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
    case vantorel::CommandLineRequest::Action::CheckCatalogue: {
        const std::optional<std::string> path =
            request.file.isEmpty() ? std::nullopt : std::optional<std::string>(request.file.toStdString());
        return vantorel::CheckCatalogue(path, QCoreApplication::applicationDirPath().toStdString(),
                                        std::cout);
    }
    case vantorel::CommandLineRequest::Action::Export: // handled before any application object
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
    if (const auto status = vantorel::ExportCommand::RunIfAsked(argc, argv)) {
        return *status; // zaduzir --export OUT FILE.chr ...: sheets without a window
    }
    // Everything but the window (help, version, the catalogue report, a
    // mistake in the arguments) is answered before any window system is
    // needed, so it works without a display.
    const QStringList given = RawArguments(argc, argv);
    if (const vantorel::CommandLineRequest early = vantorel::ParseCommandLine(given);
        early.action != vantorel::CommandLineRequest::Action::Run &&
        !(early.action == vantorel::CommandLineRequest::Action::Fail && MayHoldQtOptions(given))) {
        // Parsed again with the application object, whose name the help shows.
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
        QTimer::singleShot(0, &window, [&window, file = request.file] { window.Commands().loadFile(file); });
    }
    return QApplication::exec();
}
