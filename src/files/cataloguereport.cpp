/*
 * Builds catalogue reports by reading each file as start-up would, but feeding its decoded text to
 * a CatalogueChecker instead of storing skills. Attempt records a shown path, where the file was
 * found, the read outcome, the checker's result and, where needed, why it could not be read.
 * ReportStartUpCatalogue collects one attempt per place searched, in search order.
 * ReportCatalogueFile collects just one, for the path given.
 */
#include "files/cataloguereport.h"

#include "core/filenames.h"
#include "core/translate.h"
#include "files/windows1252.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace vantorel {

namespace {

// Reads `path` as LoadCatalogueFile reads it, handing the text to the checker.
CatalogueAttempt Attempt(const std::string& path, std::string where)
{
    CatalogueAttempt attempt;
    std::error_code error;
    // An absolute path is shown where one can be formed; if forming it fails, the path as given is
    // shown.
    const std::filesystem::path shown = std::filesystem::absolute(path, error);
    attempt.path = ShownFileName(error ? path : shown.native());
    attempt.where = std::move(where);
    CatalogueChecker checker;
    const CatalogueFileOutcome read = ReadCatalogueFile(path, [&checker](ByteSource& file) {
        ContentChunks chunks(file);
        std::string text;
        while (const auto chunk = chunks.Next()) {
            // The content is decoded and fed to the checker chunk by chunk, as the chunks come.
            Windows1252::DecodeInto(chunk->bytes, text);
            checker.Feed(text);
        }
        return chunks.Failed() ? CatalogueOutcome::FailedPartway : CatalogueOutcome::Complete;
    });
    attempt.outcome = read.outcome;
    // Only an opened file has a check; for Missing or Unreadable the check keeps its default.
    if (Opened(read.outcome)) {
        attempt.check = checker.Finish();
    }
    if (read.outcome == CatalogueOutcome::FailedPartway) {
        attempt.whyUnreadable =
            FormatText(Translate("Files", "reading it failed partway (%1)"), {read.problem});
    } else if (read.outcome == CatalogueOutcome::Unreadable) {
        attempt.whyUnreadable = read.problem;
    } else if (attempt.check.stopLine) {
        attempt.outcome = CatalogueOutcome::Stopped;
    }
    return attempt;
}

} // namespace

CatalogueReport ReportStartUpCatalogue(const std::string& name, const std::string& programDirectory)
{
    CatalogueReport report;
    report.startUp = true;
    SearchStartUpCatalogue(name, programDirectory, [&report](const StartUpPlace& place) {
        report.attempts.push_back(Attempt(place.path, place.where));
        // The outcome, after Stopped may have replaced Complete, decides whether the search goes
        // on.
        return report.attempts.back().outcome;
    });
    return report;
}

CatalogueReport ReportCatalogueFile(const std::string& path)
{
    CatalogueReport report;
    // An empty place: a file given directly belongs to no start-up place.
    report.attempts.push_back(Attempt(path, ""));
    return report;
}

} // namespace vantorel
