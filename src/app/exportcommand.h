#pragma once

#include <QStringList>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantorel {

// Batch export for game masters:
//
//   zaduzir --export OUT FILE.chr [--export OUT FILE.chr ...] [--catalogue PATH]
//
// writes each character file's sheet to its OUT, as a PDF, as Markdown text
// or as a JSON document by OUT's extension (.pdf, .txt, .md, .json), without
// opening a window.
class ExportCommand final {
  public:
    struct Pair final {
        std::string output;    // UTF-8 path
        std::string character; // UTF-8 path of the .chr file
    };

    struct Request final {
        std::vector<Pair> pairs;
        std::optional<std::string> catalogue; // --catalogue PATH; nothing: found as at start-up
    };

    // The export options read from `arguments` (the program's name left out),
    // or a one-line usage error in `error`. Nothing at all when no argument is
    // --export; --catalogue alone asks for no export.
    struct Parsed final {
        Request request;
        std::string error;
    };
    static std::optional<Parsed> Parse(const QStringList& arguments);

    // Loads each character file, through the same reader as File > Load, onto
    // a fresh character on the catalogue (`request.catalogue`, or "skills.txt"
    // from the working directory, else from `programDirectory`), and writes its
    // sheet. Each pair is done on its own: a failure is one line on `errors`
    // and the rest go on. A file whose reading stopped part-way is exported as
    // far as it was read, and the line it stopped at is reported. Gives the
    // exit status: 0 when every sheet was written, 1 when any was not, 2 when
    // the catalogue named by --catalogue cannot be read (nothing is written).
    // PDFs need a QGuiApplication.
    static int Run(const Request& request, const std::string& programDirectory, std::ostream& errors);

    // For main(), before anything else: when the command line holds --export,
    // runs the export on the offscreen platform, so no display is needed and
    // no window opens, and gives the exit status (2 for a usage error, with
    // the usage on standard error). Nothing when there is no --export.
    static std::optional<int> RunIfAsked(int& argc, char** argv);
};

} // namespace vantorel
