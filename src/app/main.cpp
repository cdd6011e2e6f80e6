#include "app/checkcatalogue.h"
#include "app/commandline.h"
#include "app/exportcommand.h"
#include "core/programversion.h"
#include "ui/characterwindows.h"
#include "ui/language.h"
#include "ui/mainwindow.h"
#include "ui/recoverykeeper.h"
#include "ui/singleprogram.h"
#include "ui/utf8text.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

using vantorel::CommandLineRequest;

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

// Qt's own notes (a missing runtime directory, a font it had to substitute)
// mean nothing to someone running a batch; standard error is kept for one
// line per file that went wrong. A fatal one (the platform could not start
// for lack of memory, say) ends the command with its reason and status 1,
// as any file that could not be written does, rather than with an abort.
void KeepQuiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "zaduzir: " << message.toStdString() << '\n';
    }
    if (type == QtFatalMsg) {
        std::_Exit(1);
    }
}

// The program's folder, as the system's bytes, where the files beside the
// program are (links resolved, as for an installed program's link in bin/).
std::string ProgramDirectory()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? QCoreApplication::applicationDirPath().toStdString() : program.parent_path().native();
}

// Does or prints what the request asks; gives the exit code, or -1 to open
// the window.
int Answer(const CommandLineRequest& request)
{
    const std::string programDirectory = ProgramDirectory();
    switch (request.action) {
    case CommandLineRequest::Action::ShowHelp:
    case CommandLineRequest::Action::ShowVersion:
        std::fputs(qPrintable(request.message), stdout);
        return 0;
    case CommandLineRequest::Action::CheckCatalogue: {
        const std::optional<std::string> path =
            request.file.empty() ? std::nullopt : std::optional<std::string>(request.file);
        return vantorel::CheckCatalogue(path, programDirectory, std::cout);
    }
    case CommandLineRequest::Action::Export:
        return vantorel::RunExport(request.exports, programDirectory, std::cerr);
    case CommandLineRequest::Action::Party:
        return vantorel::RunParty(request.party, programDirectory, std::cerr);
    case CommandLineRequest::Action::Random:
        return vantorel::RunRandom(request.random, programDirectory, std::cout, std::cerr);
    case CommandLineRequest::Action::Fail:
        std::fputs(qPrintable(request.message), stderr);
        return request.status;
    case CommandLineRequest::Action::Run:
        break;
    }
    return -1;
}

// The arguments read again once the application object has taken Qt's own
// options out of them, and answered.
int AnswerWithoutWindow(int argc, char* argv[])
{
    return std::max(0, Answer(vantorel::ParseCommandLine(vantorel::SystemArguments(argc, argv))));
}

// Everything but the window, answered with the least of Qt it needs: fonts
// without a display for commands that lay out PDFs, else Qt Core alone.
// Nothing of Qt's own on standard error, and no GLib: a command needs no
// event loop, and GLib's aborts the program when it cannot have a
// descriptor. Running out of memory outside any one file's work ends the
// command with a message.
int AnswerCommand(CommandLineRequest::Start start, int argc, char* argv[])
{
    qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler(KeepQuiet);
    try {
        if (start == CommandLineRequest::Start::Offscreen) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            const QGuiApplication laying(argc, argv);
            return AnswerWithoutWindow(argc, argv);
        }
        // Parsed again with the application object, whose name the help shows.
        const QCoreApplication reading(argc, argv);
        return AnswerWithoutWindow(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "zaduzir: out of memory\n";
        return 1;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    NameTheProgram();
    const QStringList given = vantorel::SystemArguments(argc, argv);
    const CommandLineRequest early = vantorel::ParseCommandLine(given);
    // Everything but the window (sheets, help, version, the catalogue
    // report, a mistake in the arguments) is answered without any window
    // system, so it works without a display; unless the mistake may be one
    // of Qt's own options (-platform, -style, ...), which only the window's
    // application object takes out of the arguments.
    if (early.start == CommandLineRequest::Start::Offscreen ||
        (early.start == CommandLineRequest::Start::Console &&
         !(early.action == CommandLineRequest::Action::Fail && MayHoldQtOptions(given)))) {
        return AnswerCommand(early.start, argc, argv);
    }

    QApplication app(argc, argv);
    const CommandLineRequest request = vantorel::ParseCommandLine(vantorel::SystemArguments(argc, argv));
    if (const int exitCode = Answer(request); exitCode >= 0) {
        return exitCode;
    }
    // A program of this user's already runs on this desktop: it opens the
    // file, or a fresh character, in a window of its own.
    std::vector<std::string> files;
    if (!request.file.empty()) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(request.file, error);
        files.push_back(error ? request.file : absolute.native());
    }
    if (vantorel::SingleProgram::HandOver(files)) {
        return 0;
    }
    // The window in the player's language; the answers above stay English.
    vantorel::Language::StartUp();
    vantorel::CharacterWindows windows;
    windows.setKeepsRecoveryCopies(true);
    vantorel::SingleProgram single;
    QObject::connect(&single, &vantorel::SingleProgram::filesHandedOver, &windows,
                     &vantorel::CharacterWindows::openHandedOver);
    single.listen();
    vantorel::MainWindow* first = windows.open();
    // Message boxes and dialogs carry the program's icon too.
    QApplication::setWindowIcon(first->windowIcon());
    // Once the window is up, so that the question and a warning about the
    // file open over it; the file after the question, so that restored work
    // is asked about before the file replaces it.
    QTimer::singleShot(0, first, [first, file = vantorel::FileNameToQString(request.file)] {
        if (auto* keeper = first->Document().findChild<vantorel::RecoveryKeeper*>()) {
            first->Commands().offerRecovery(*keeper);
        }
        if (!file.isEmpty()) {
            first->Commands().loadFile(file);
        }
    });
    return QApplication::exec();
}
