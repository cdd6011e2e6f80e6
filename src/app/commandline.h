#pragma once

#include <QString>
#include <QStringList>

namespace vantorel {

// What the command line asks of the program.
struct CommandLineRequest final {
    enum class Action { Run, ShowHelp, ShowVersion, CheckCatalogue, Export, Fail };

    Action action = Action::Run;
    // Run: the character file to open once the window is up (absolute), or
    // empty for none. CheckCatalogue: the catalogue to check, as given, or
    // empty for the one start-up would read.
    QString file;
    // ShowHelp, ShowVersion: the text for standard output; Fail: what is
    // wrong, with a pointer to --help, for standard error.
    QString message;
};

// Reads the program's arguments, its own name first:
//   zaduzir [FILE]      the window, with FILE loaded as File > Load would
//   zaduzir --help      (-h) usage
//   zaduzir --version   (-v) "ZaduZir 1.0"
//   zaduzir --check-catalogue [PATH]   the skill catalogue report
//   zaduzir --export OUT FILE.chr ... [--catalogue PATH]   Export: sheets
//                       without a window (ExportCommand reads these itself)
// More than one file, an unknown option, or --catalogue without --export is
// a failure. Needs the application's name and version set, not the
// application object.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

} // namespace vantorel
