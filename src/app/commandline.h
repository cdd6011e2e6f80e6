#pragma once

#include "app/partycommand.h"
#include "app/randomcommand.h"
#include "sheet/batchexport.h"

#include <QString>
#include <QStringList>

#include <string>

namespace vantorel {

// What the command line asks of the program.
struct CommandLineRequest final {
    enum class Action { Run, ShowHelp, ShowVersion, CheckCatalogue, Export, Party, Random, Fail };

    // What the program must start before it can answer: the window; nothing
    // but the console; or a screen nobody sees, for commands that lay out
    // sheets (fonts), so that they need no display.
    enum class Start { Window, Console, Offscreen };

    Action action = Action::Run;
    // For Fail, what the command the arguments name would need (the console
    // when they name none), so that the arguments are read again, and the
    // mistake told, once Qt has taken its own options out of them.
    Start start = Start::Window;
    // Run: the character file to open once the window is up (absolute), or
    // empty for none. CheckCatalogue: the catalogue to check, as given, or
    // empty for the one start-up would read. File names here and in the
    // commands' requests are the system's bytes, as given.
    std::string file;
    // Export: the pairs and the catalogue.
    BatchExport::Request exports;
    // Party: the output, the members and the catalogue.
    PartyRequest party;
    // Random: what to make and where to save it.
    RandomRequest random;
    // ShowHelp, ShowVersion: the text for standard output; Fail: what is
    // wrong, with the command's usage or a pointer to --help, for standard
    // error.
    QString message;
    // Fail: the exit status; 2 for a mistake in the arguments of a command
    // that has a usage line (--export, --party, --random), else 1.
    int status = 0;
};

// The program's arguments as the system gives them, its own name first, each
// as FileNameToUtf16 carries bytes: a file name that is not UTF-8 reaches the
// request as the bytes it was.
QStringList SystemArguments(int argc, char* argv[]);

// Reads the program's arguments (SystemArguments), its own name first:
//   zaduzir [FILE]      the window, with FILE loaded as File > Load would
//   zaduzir --help      (-h) usage
//   zaduzir --version   (-v) "ZaduZir 1.0"
//   zaduzir --check-catalogue [PATH]   the skill catalogue report
//   zaduzir --export OUT FILE.chr [--export OUT FILE.chr ...] [--catalogue PATH]
//                       sheets without a window
//   zaduzir --party OUT FILE.chr [FILE.chr ...] [--catalogue PATH]
//                       the party sheet without a window
//   zaduzir --random OUT.chr [--archetype NAME] [--seed N] [--campaign LEVEL]
//                    [--count N] [--force] [--catalogue PATH]
//                       random characters without a window
// One command at a time. More than one file, an unknown option, an option of
// a command without that command (--seed without --random), two outputs of
// one command that are one file (FirstSharedOutput), a count, seed or
// campaign level that is no such thing is a failure. Needs the application's
// name and version set, not the application object.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

} // namespace vantorel
