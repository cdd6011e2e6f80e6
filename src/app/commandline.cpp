#include "app/commandline.h"

#include "core/filenames.h"
#include "core/programversion.h"
#include "files/exportformat.h"
#include "files/fileidentity.h"
#include "ui/utf8text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vantorel {

namespace {

using Action = CommandLineRequest::Action;
using Start = CommandLineRequest::Start;

QString Translated(const char* text)
{
    return QCoreApplication::translate("vantorel::CommandLine", text);
}

// An argument as a message shows it: a name that is not UTF-8 with its
// bytes written out.
QString Shown(const QString& argument)
{
    return QString::fromStdString(ShownFileName(FileNameBytes(argument)));
}

std::string Absolute(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.native();
}

// One of the program's commands: an option that asks for something other
// than the window. A new one takes an entry in Commands(), an Action, a
// field of the request for what it reads, and its answer in main().
struct Command final {
    Action action;
    Start start;
    // The option that names the command, and the options that only go with it.
    QCommandLineOption option;
    QList<QCommandLineOption> companions;
    // The line that follows a mistake in the command's arguments, "%1" for
    // the program's name; the exit status is 2 then. Empty: a pointer to
    // --help follows, and the status is 1.
    QString usage;
    // Takes the command's arguments into `request`; gives what is wrong with
    // them, or nothing.
    QString (*read)(const QCommandLineParser& parser, const Command& command, CommandLineRequest& request);

    QString Flag() const { return QStringLiteral("--") + option.names().constFirst(); }
};

QString ReadCheckCatalogue(const QCommandLineParser& parser, const Command& /*command*/,
                           CommandLineRequest& request)
{
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return Translated("--check-catalogue takes one catalogue at most");
    }
    request.file = FileNameBytes(files.value(0));
    return {};
}

// Each --export has the output as its value and, in the same order, the
// next argument that belongs to no option as its character file.
QString ReadExport(const QCommandLineParser& parser, const Command& command, CommandLineRequest& request)
{
    const QStringList outputs = parser.values(command.option);
    const QStringList characters = parser.positionalArguments();
    if (characters.size() < outputs.size()) {
        return Translated("--export needs an output file and a character file");
    }
    if (characters.size() > outputs.size()) {
        return Translated("unexpected argument \"%1\"").arg(Shown(characters[outputs.size()]));
    }
    std::vector<std::string> written;
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        request.exports.pairs.push_back({FileNameBytes(outputs[i]), FileNameBytes(characters[i])});
        written.push_back(request.exports.pairs.back().output);
    }
    // Text sheets need nothing of Qt Gui: no fonts, so less memory, and no
    // platform to start.
    const bool anyPdf = std::any_of(written.begin(), written.end(), [](const std::string& output) {
        return ExportFormatOf(output) == ExportFormat::Pdf;
    });
    if (!anyPdf) {
        request.start = Start::Console;
    }
    // Two sheets for one file: whichever came last would win.
    if (const auto shared = FirstSharedOutput(written)) {
        return QString::fromStdString(SharedOutputProblem(written[shared->first], written[shared->second]));
    }
    if (const QString catalogue = QStringLiteral("catalogue"); parser.isSet(catalogue)) {
        request.exports.catalogue = FileNameBytes(parser.value(catalogue));
    }
    return {};
}

std::vector<Command> Commands()
{
    std::vector<Command> commands;
    commands.push_back(
        {Action::CheckCatalogue,
         Start::Console,
         QCommandLineOption(
             QStringLiteral("check-catalogue"),
             Translated("Check a skill catalogue (the file given, else the skills.txt the program "
                        "would read) and print a report; the exit status is 1 when it lists a "
                        "problem.")),
         {},
         QString(),
         &ReadCheckCatalogue});
    commands.push_back(
        {Action::Export,
         Start::Offscreen,
         QCommandLineOption(
             QStringLiteral("export"),
             Translated("Write the sheet of the character file that follows <out> to <out>, as "
                        "PDF or as text by its extension (.pdf, .txt, .md), without a window. May "
                        "be given several times."),
             QStringLiteral("out")),
         {QCommandLineOption(QStringLiteral("catalogue"),
                             Translated("With --export: the skill catalogue to use."),
                             QStringLiteral("path"))},
         Translated("usage: %1 --export OUT FILE.chr [--export OUT FILE.chr ...] [--catalogue PATH]"),
         &ReadExport});
    return commands;
}

// The first command whose option stands in the arguments, looked for before
// they are parsed, so that even a mistake that stops the parser is told in
// that command's terms.
const Command* NamedCommand(const std::vector<Command>& commands, const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--")) {
            break;
        }
        for (const Command& command : commands) {
            if (argument == command.Flag() || argument.startsWith(command.Flag() + QLatin1Char('='))) {
                return &command;
            }
        }
    }
    return nullptr;
}

} // namespace

QStringList SystemArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << FileNameToQString(argv[i]);
    }
    return arguments;
}

CommandLineRequest ParseCommandLine(const QStringList& arguments)
{
    const std::vector<Command> commands = Commands();
    QCommandLineParser parser;
    parser.setApplicationDescription(Translated("%1: builds a character for the Vantorel role-playing rules.")
                                         .arg(QLatin1String(ZADUZIR_TITLE)));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), Translated("A character file (*.chr) to open."),
                                 QStringLiteral("[file]"));
    for (const Command& command : commands) {
        parser.addOption(command.option);
        parser.addOptions(command.companions);
    }

    const QString program =
        arguments.isEmpty() ? QStringLiteral("zaduzir") : QFileInfo(arguments[0]).fileName();
    const Command* named = NamedCommand(commands, arguments);
    const auto fail = [&program, named](const QString& what) {
        CommandLineRequest failed;
        failed.action = Action::Fail;
        failed.start = named != nullptr ? named->start : Start::Console;
        const bool withUsage = named != nullptr && !named->usage.isEmpty();
        failed.status = withUsage ? 2 : 1;
        const QString next =
            withUsage ? named->usage.arg(program) : Translated("Try '%1 --help' for more.").arg(program);
        failed.message = QStringLiteral("%1: %2\n%3\n").arg(program, what, next);
        return failed;
    };

    if (!parser.parse(arguments)) {
        return fail(Shown(parser.errorText()));
    }
    CommandLineRequest request;
    if (parser.isSet(help) || parser.isSet(version)) {
        request.start = Start::Console;
        request.action = parser.isSet(help) ? Action::ShowHelp : Action::ShowVersion;
        request.message = parser.isSet(help)
                              ? parser.helpText()
                              : QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                              QCoreApplication::applicationVersion());
        return request;
    }

    const Command* chosen = nullptr;
    for (const Command& command : commands) {
        if (parser.isSet(command.option)) {
            if (chosen != nullptr) {
                return fail(
                    Translated("%1 and %2 cannot be given together").arg(chosen->Flag(), command.Flag()));
            }
            chosen = &command;
        }
    }
    for (const Command& command : commands) {
        for (const QCommandLineOption& companion : command.companions) {
            if (&command != chosen && parser.isSet(companion)) {
                const QString flag = QStringLiteral("--") + companion.names().constFirst();
                return fail(Translated("%1 goes with %2").arg(flag, command.Flag()));
            }
        }
    }
    if (chosen != nullptr) {
        request.action = chosen->action;
        request.start = chosen->start;
        const QString problem = chosen->read(parser, *chosen, request);
        return problem.isEmpty() ? request : fail(problem);
    }

    // The window, with a file or without.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return fail(Translated("give one character file at most"));
    }
    if (!files.isEmpty()) {
        request.file = Absolute(FileNameBytes(files.constFirst()));
    }
    return request;
}

} // namespace vantorel
