/*
 * Turns the program's arguments into a CommandLineRequest: the action to take, how the application
 * should start, and what the chosen command read, or a failure with its message and exit status.
 * ParseCommandLine builds a QCommandLineParser from the help and version options, one option per
 * entry of Commands() and the shared companion options. Before parsing, it looks for a command's
 * flag in the raw arguments, so that even a parse error is told with that command's usage line.
 * After parsing, help and version come first, two commands together fail, and a companion given
 * without a command that takes it fails. Then the chosen command's read function fills the
 * request; with no command, at most one positional file is taken for the window.
 */
#include "app/commandline.h"

#include "core/filenames.h"
#include "core/programversion.h"
#include "core/seededrandom.h"
#include "core/texthelpers.h"
#include "files/exportformat.h"
#include "files/fileidentity.h"
#include "ui/utf8text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace vantorel {

namespace {

using Action = CommandLineRequest::Action;
using Start = CommandLineRequest::Start;

// Every message here is looked up under the one context vantorel::CommandLine.
QString Translated(const char* text)
{
    return QCoreApplication::translate("vantorel::CommandLine", text);
}

// Makes the path absolute against the working directory at parse time; on a filesystem error the
// path comes back as given, so the parse does not fail over it.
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
    // Copied into the request when this command is chosen, before its read function runs.
    Action action;
    // Copied into the request with the action, and also used for a failure once the command is
    // named in the arguments; a read function may change it from Offscreen to Console.
    Start start;
    // The option that names the command.
    QCommandLineOption option;
    // The options that go with it (Companions()), by name.
    QStringList companions;
    // The line that follows a mistake in the command's arguments, "%1" for
    // the program's name; the exit status is 2 then. Empty: a pointer to
    // --help follows, and the status is 1.
    QString usage;
    // Takes the command's arguments into `request`; gives what is wrong with
    // them, or nothing.
    QString (*read)(const QCommandLineParser& parser, const Command& command, CommandLineRequest& request);

    // The first name of the option with two dashes, e.g. "--export"; it spots the command in the
    // raw arguments and names it in messages.
    QString Flag() const { return QStringLiteral("--") + option.names().constFirst(); }
};

// These names are shared by Companions(), the companion lists in Commands() and the parser
// lookups, so each is typed once.
const QString kCatalogue = QStringLiteral("catalogue");
const QString kArchetype = QStringLiteral("archetype");
const QString kSeed = QStringLiteral("seed");
const QString kCampaign = QStringLiteral("campaign");
const QString kCount = QStringLiteral("count");
const QString kForce = QStringLiteral("force");

// The options that go with a command, each made once, whichever commands
// take it.
QList<QCommandLineOption> Companions()
{
    // Built anew on each call; ParseCommandLine calls it once and keeps the list, both to add to
    // the parser and to check which companions were given.
    return {
        QCommandLineOption(kCatalogue,
                           Translated("With --export, --party or --random: the skill catalogue to use."),
                           QStringLiteral("path")),
        QCommandLineOption(kArchetype, Translated("With --random: the archetype (Balanced when not given)."),
                           QStringLiteral("name")),
        QCommandLineOption(kSeed,
                           Translated("With --random: the seed of the first character (a fresh one, printed, "
                                      "when not given)."),
                           QStringLiteral("n")),
        QCommandLineOption(kCampaign,
                           Translated("With --random: the campaign level, gritty, adventure or cinematic."),
                           QStringLiteral("level")),
        QCommandLineOption(kCount,
                           Translated("With --random: make <n> characters, OUT-1.chr to OUT-<n>.chr (at most "
                                      "%1).")
                               .arg(RandomRequest::kMostCharacters),
                           QStringLiteral("n")),
        QCommandLineOption(kForce, Translated("With --random: replace character files that exist.")),
    };
}

std::optional<std::string> CatalogueOf(const QCommandLineParser& parser)
{
    // An empty optional when --catalogue is not given; otherwise the value converted with
    // FileNameBytes.
    return parser.isSet(kCatalogue) ? std::optional<std::string>(FileNameBytes(parser.value(kCatalogue)))
                                    : std::nullopt;
}

// Two outputs that are one file: whichever came last would win.
QString SharedOutput(const std::vector<std::string>& outputs)
{
    // FirstSharedOutput gives a pair of indexes into outputs, and the message names both paths; an
    // empty QString means no two outputs clash.
    if (const auto shared = FirstSharedOutput(outputs)) {
        return QString::fromStdString(SharedOutputProblem(outputs[shared->first], outputs[shared->second]));
    }
    return {};
}

QString ReadCheckCatalogue(const QCommandLineParser& parser, const Command& /*command*/,
                           CommandLineRequest& request)
{
    // With no positional argument, files.value(0) gives an empty QString instead of failing.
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
    // Fewer character files than outputs means an --export lacks its file. More means a stray
    // argument, named by the first one left without an output.
    if (characters.size() < outputs.size()) {
        return Translated("--export needs an output file and a character file");
    }
    if (characters.size() > outputs.size()) {
        return Translated("unexpected argument \"%1\"").arg(ShownPath(characters[outputs.size()]));
    }
    std::vector<std::string> written;
    // Pairs by index: "--export a.pdf x.chr --export b.txt y.chr" gives (a.pdf, x.chr) and (b.txt,
    // y.chr).
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        request.exports.pairs.push_back({FileNameBytes(outputs[i]), FileNameBytes(characters[i])});
        written.push_back(request.exports.pairs.back().output);
    }
    // Text sheets need nothing of Qt Gui: no fonts, so less memory, and no
    // platform to start.
    const bool anyPdf = std::any_of(written.begin(), written.end(), [](const std::string& output) {
        return ExportFormatOf(output) == ExportFormat::Pdf;
    });
    // The Offscreen start from the command stays as soon as one output is PDF; Console is chosen
    // only when every output is text.
    if (!anyPdf) {
        request.start = Start::Console;
    }
    request.exports.catalogue = CatalogueOf(parser);
    // The pairs are already in the request either way, but a non-empty message makes
    // ParseCommandLine return a failure instead.
    return SharedOutput(written);
}

// --party has the output as its value; every argument that belongs to no
// option is a member.
QString ReadParty(const QCommandLineParser& parser, const Command& command, CommandLineRequest& request)
{
    const QStringList outputs = parser.values(command.option);
    // Being set with a required value means outputs holds at least one entry, as constFirst below
    // needs.
    if (outputs.size() > 1) {
        return Translated("give --party once");
    }
    const QStringList members = parser.positionalArguments();
    if (members.isEmpty()) {
        return Translated("--party needs an output file and at least one character file");
    }
    request.party.output = FileNameBytes(outputs.constFirst());
    for (const QString& member : members) {
        request.party.members.push_back(FileNameBytes(member));
    }
    request.party.catalogue = CatalogueOf(parser);
    // Only a PDF party sheet needs the offscreen start; a text one runs on the console.
    if (ExportFormatOf(request.party.output) != ExportFormat::Pdf) {
        request.start = Start::Console;
    }
    return {};
}

// A whole number from 1 to RandomRequest::kMostCharacters, as typed.
std::optional<int> ParseCount(const QString& text)
{
    bool number = false;
    const int count = text.toInt(&number);
    // Every character must also be a digit, so text with a sign or any other character is refused.
    // "007" passes as 7, while "0" fails the range check.
    const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (!number || !digits || count < 1 || count > RandomRequest::kMostCharacters) {
        return std::nullopt;
    }
    return count;
}

QString ReadRandom(const QCommandLineParser& parser, const Command& command, CommandLineRequest& request)
{
    RandomRequest& random = request.random;
    const QStringList outputs = parser.values(command.option);
    if (outputs.size() > 1) {
        return Translated("give --random once");
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Translated("unexpected argument \"%1\"")
            .arg(ShownPath(parser.positionalArguments().constFirst()));
    }
    // The output is stored before the extension check. The check works on the name as typed and
    // ignores case, so OUT.CHR passes.
    random.output = FileNameBytes(outputs.constFirst());
    if (!outputs.constFirst().endsWith(QLatin1String(".chr"), Qt::CaseInsensitive)) {
        return Translated("--random writes character files: end the name \"%1\" in .chr")
            .arg(ShownPath(outputs.constFirst()));
    }
    // Without --count, random.count keeps the value RandomRequest starts with.
    if (parser.isSet(kCount)) {
        const std::optional<int> count = ParseCount(parser.value(kCount));
        if (!count) {
            return Translated("--count takes a whole number from 1 to %1, not \"%2\"")
                .arg(RandomRequest::kMostCharacters)
                .arg(ShownPath(parser.value(kCount)));
        }
        random.count = *count;
    }
    if (parser.isSet(kSeed)) {
        // An empty optional from ParseSeed marks text it could not read, and that is the failure
        // test.
        random.seed = ParseSeed(FileNameBytes(parser.value(kSeed)));
        if (!random.seed) {
            return Translated("--seed takes a whole number from 0 to 18446744073709551615, not \"%1\"")
                .arg(ShownPath(parser.value(kSeed)));
        }
    }
    if (parser.isSet(kCampaign)) {
        const std::string level = FileNameBytes(parser.value(kCampaign));
        // Each campaign's name is compared with the typed level, ignoring case. A match sets
        // random.campaign, which the check below then tests.
        for (const Campaign campaign : kCampaigns) {
            if (EqualIgnoringCase(level, CampaignName(campaign))) {
                random.campaign = campaign;
            }
        }
        if (!random.campaign) {
            return Translated("--campaign takes gritty, adventure or cinematic, not \"%1\"")
                .arg(ShownPath(parser.value(kCampaign)));
        }
    }
    // parser.value of an unset option is an empty QString, so the archetype is empty when
    // --archetype is not given.
    random.archetype = FileNameBytes(parser.value(kArchetype));
    random.force = parser.isSet(kForce);
    random.catalogue = CatalogueOf(parser);
    // RandomOutputs gives the files the request names; two that are one file make the request
    // fail.
    return SharedOutput(RandomOutputs(random));
}

// The order here is the order of the options in --help. When two commands are given, it is also
// the order in which the error names them.
std::vector<Command> Commands()
{
    std::vector<Command> commands;
    // No value and no companions; the optional file comes from the positionals. The empty usage
    // sends its mistakes to the --help hint with status 1.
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
    // Offscreen because a PDF needs the Gui side; ReadExport changes this to Console when every
    // output is text.
    commands.push_back(
        {Action::Export,
         Start::Offscreen,
         QCommandLineOption(
             QStringLiteral("export"),
             Translated("Write the sheet of the character file that follows <out> to <out>, as "
                        "PDF or as text by its extension (.pdf, .txt, .md), without a window. May "
                        "be given several times."),
             QStringLiteral("out")),
         {kCatalogue},
         Translated("usage: %1 --export OUT FILE.chr [--export OUT FILE.chr ...] [--catalogue PATH]"),
         &ReadExport});
    commands.push_back(
        {Action::Party,
         Start::Offscreen,
         QCommandLineOption(QStringLiteral("party"),
                            Translated("Write the party sheet of the character files given to <out>: the "
                                       "party's table, then each member's sheet, as PDF or as text by its "
                                       "extension (.pdf, .txt, .md), without a window."),
                            QStringLiteral("out")),
         {kCatalogue},
         Translated("usage: %1 --party OUT FILE.chr [FILE.chr ...] [--catalogue PATH]"),
         &ReadParty});
    // Random lists all six companions, so every companion is taken by at least one command.
    commands.push_back(
        {Action::Random,
         Start::Console,
         QCommandLineOption(QStringLiteral("random"),
                            Translated("Make a random character and save it to <out> (a .chr file), "
                                       "without a window."),
                            QStringLiteral("out")),
         {kArchetype, kSeed, kCampaign, kCount, kForce, kCatalogue},
         Translated("usage: %1 --random OUT.chr [--archetype NAME] [--seed N] "
                    "[--campaign gritty|adventure|cinematic] [--count N] [--force] [--catalogue PATH]"),
         &ReadRandom});
    return commands;
}

// The first command whose option stands in the arguments, looked for before
// they are parsed, so that even a mistake that stops the parser is told in
// that command's terms.
const Command* NamedCommand(const std::vector<Command>& commands, const QStringList& arguments)
{
    // Argument 0 is the program, so the scan skips it. After "--" every argument is positional and
    // cannot name a command.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--")) {
            break;
        }
        for (const Command& command : commands) {
            // Matches both "--export OUT" and "--export=OUT".
            if (argument == command.Flag() || argument.startsWith(command.Flag() + QLatin1Char('='))) {
                return &command;
            }
        }
    }
    return nullptr;
}

} // namespace

// Converts every argv entry with FileNameToQString, keeping the program name at index 0, which the
// parser and NamedCommand expect first.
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
    }
    const QList<QCommandLineOption> companions = Companions();
    // Companions are known to the parser whatever the command, so it accepts them anywhere; which
    // command may take which is checked after parsing.
    parser.addOptions(companions);

    // Messages use the file name of argument 0, or "zaduzir" when the list is empty.
    const QString program =
        arguments.isEmpty() ? QStringLiteral("zaduzir") : QFileInfo(arguments[0]).fileName();
    const Command* named = NamedCommand(commands, arguments);
    // A named command with a usage line gives status 2 and that line; otherwise the status is 1
    // with the --help hint. "zaduzir --random x.txt" gives "zaduzir: --random writes character
    // files: ...", then "usage: zaduzir --random OUT.chr ...", with status 2.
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

    // Since named came from the raw arguments, even an unknown option or a missing value is told
    // in that command's terms.
    if (!parser.parse(arguments)) {
        return fail(ShownPath(parser.errorText()));
    }
    CommandLineRequest request;
    // Help and version are answered before any command is checked, so they win even beside a
    // command or a misplaced companion.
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
    // Every command is checked so that a second one is caught; the one earlier in Commands() is
    // named first.
    for (const Command& command : commands) {
        if (parser.isSet(command.option)) {
            if (chosen != nullptr) {
                return fail(
                    Translated("%1 and %2 cannot be given together").arg(chosen->Flag(), command.Flag()));
            }
            chosen = &command;
        }
    }
    // A companion fails when no command is chosen or the chosen one does not list it. One taker
    // gives "--seed goes with --random"; three give "--catalogue goes with --export, --party or
    // --random".
    for (const QCommandLineOption& companion : companions) {
        const QString name = companion.names().constFirst();
        if (!parser.isSet(name) || (chosen != nullptr && chosen->companions.contains(name))) {
            continue;
        }
        QStringList takers;
        for (const Command& command : commands) {
            if (command.companions.contains(name)) {
                takers << command.Flag();
            }
        }
        const QString with =
            takers.size() == 1
                ? takers.constFirst()
                : Translated("%1 or %2")
                      .arg(takers.mid(0, takers.size() - 1).join(QStringLiteral(", ")), takers.constLast());
        return fail(Translated("%1 goes with %2").arg(QStringLiteral("--") + name, with));
    }
    if (chosen != nullptr) {
        request.action = chosen->action;
        request.start = chosen->start;
        // The read function may change start and fill the command's fields. Any message it returns
        // turns the result into a fresh failed request, dropping what it filled.
        const QString problem = chosen->read(parser, *chosen, request);
        return problem.isEmpty() ? request : fail(problem);
    }

    // The window, with a file or without.
    const QStringList files = parser.positionalArguments();
    // The window takes at most one file, made absolute against the working directory at parse
    // time.
    if (files.size() > 1) {
        return fail(Translated("give one character file at most"));
    }
    if (!files.isEmpty()) {
        request.file = Absolute(FileNameBytes(files.constFirst()));
    }
    return request;
}

} // namespace vantorel
