#include "app/commandline.h"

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
    parser.setApplicationDescription(Translated("Vantorel Character Generation: builds a character for the "
                                                "Vantorel role-playing rules."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), Translated("A character file (*.chr) to open."),
                                 QStringLiteral("[file]"));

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
    const QStringList files = parser.positionalArguments();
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
