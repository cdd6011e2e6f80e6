#include "app/commandline.h"

#include "core/programversion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace vantorel {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("vantorel::CommandLine", text);
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Translated("%1: builds a character for the Vantorel role-playing rules.")
                                         .arg(QLatin1String(ZADUZIR_TITLE)));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), Translated("A character file (*.chr) to open."),
                                 QStringLiteral("[file]"));
    const QCommandLineOption check(
        QStringLiteral("check-catalogue"),
        Translated("Check a skill catalogue (the file given, else the skills.txt the program would read) and "
                   "print a report; the exit status is 1 when it lists a problem."));
    const QCommandLineOption exportSheet(
        QStringLiteral("export"),
        Translated(
            "Write the sheet of the character file that follows <out> to <out>, as PDF or as text by its "
            "extension (.pdf, .txt, .md), without a window. May be given several times."),
        QStringLiteral("out"));
    const QCommandLineOption catalogue(QStringLiteral("catalogue"),
                                       Translated("With --export: the skill catalogue to use."),
                                       QStringLiteral("path"));
    parser.addOptions({check, exportSheet, catalogue});

    const QString program =
        arguments.isEmpty() ? QStringLiteral("zaduzir") : QFileInfo(arguments[0]).fileName();
    const QString seeHelp = Translated("Try '%1 --help' for more.").arg(program);
    CommandLineRequest request;
    if (!parser.parse(arguments)) {
        request.action = CommandLineRequest::Action::Fail;
        request.message = QStringLiteral("%1: %2\n%3\n").arg(program, parser.errorText(), seeHelp);
        return request;
    }
    if (parser.isSet(help)) {
        request.action = CommandLineRequest::Action::ShowHelp;
        request.message = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.action = CommandLineRequest::Action::ShowVersion;
        request.message = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                        QCoreApplication::applicationVersion());
        return request;
    }
    if (parser.isSet(exportSheet)) {
        request.action = CommandLineRequest::Action::Export;
        return request;
    }
    if (parser.isSet(catalogue)) {
        request.action = CommandLineRequest::Action::Fail;
        request.message = QStringLiteral("%1: %2\n%3\n")
                              .arg(program, Translated("--catalogue goes with --export"), seeHelp);
        return request;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(check) && files.size() > 1) {
        request.action = CommandLineRequest::Action::Fail;
        request.message =
            QStringLiteral("%1: %2\n%3\n")
                .arg(program, Translated("--check-catalogue takes one catalogue at most"), seeHelp);
        return request;
    }
    if (parser.isSet(check)) {
        request.action = CommandLineRequest::Action::CheckCatalogue;
        request.file = files.value(0);
        return request;
    }
    if (files.size() > 1) {
        request.action = CommandLineRequest::Action::Fail;
        request.message = QStringLiteral("%1: %2\n%3\n")
                              .arg(program, Translated("give one character file at most"), seeHelp);
        return request;
    }
    if (!files.isEmpty()) {
        request.file = QFileInfo(files.constFirst()).absoluteFilePath();
    }
    return request;
}

} // namespace vantorel
