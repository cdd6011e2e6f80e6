#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantorel {

// The sheets of many character files at once, for game masters: each file is
// loaded, through the same reader as File > Load, onto a fresh character, and
// its sheet written as a PDF or as Markdown text by the output's extension
// (ExportFormatOf), without a window. PDFs need a QGuiApplication (the
// offscreen platform will do); text sheets need none.
class BatchExport final {
  public:
    struct Pair final {
        std::string output;    // the system's bytes
        std::string character; // the .chr file, the system's bytes
    };

    struct Request final {
        std::vector<Pair> pairs;
        // A catalogue read as given; nothing: "skills.txt" from the working
        // directory, else from the program's directory, as at start-up.
        std::optional<std::string> catalogue;
    };

    enum class Outcome {
        AllWritten,
        SomeNotWritten,
        CatalogueUnreadable, // the catalogue the request names: nothing was written
    };

    struct Result final {
        Outcome outcome = Outcome::AllWritten;
        // What went wrong or is worth knowing, one sentence each, in the
        // order of the pairs: a pair that failed, a file whose reading
        // stopped part-way (exported as far as it was read), a catalogue
        // without skills.
        std::vector<std::string> problems;
    };

    BatchExport() = delete;

    // Does each pair on its own: a failure is one problem and the rest go
    // on. A pair whose output is one of the files the export reads (a
    // character file, the catalogue) is refused, naming both. Running out of
    // memory or descriptors ends that pair's work with its problem; a sheet
    // written whose folder the disk did not confirm is written, with its
    // warning among the problems.
    static Result Run(const Request& request, const std::string& programDirectory);
};

} // namespace vantorel
