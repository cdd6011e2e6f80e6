/*
 * Opens one catalogue file and hands it to a reader the caller supplies. Also runs start-up's
 * search over the places a catalogue may lie and picks which file's skills are kept.
 */
#include "files/cataloguefile.h"

#include "files/inputfile.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace vantorel {

CatalogueFileOutcome ReadCatalogueFile(const std::string& path,
                                       const std::function<CatalogueOutcome(ByteSource&)>& read)
{
    CatalogueFileOutcome result;
    std::optional<InputFile> file = InputFile::Open(path, &result.problem);
    if (!file) {
        // The open failed, so a status call tells an absent file (Missing) from one that exists
        // but could not be opened (Unreadable). A failed status call for any other reason also
        // counts as Unreadable.
        std::error_code error;
        result.outcome = std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found
                             ? CatalogueOutcome::Missing
                             : CatalogueOutcome::Unreadable;
        return result;
    }
    result.outcome = read(*file);
    // Only a read that broke partway takes its problem from the file itself.
    if (result.outcome == CatalogueOutcome::FailedPartway) {
        result.problem = file->Problem();
    }
    return result;
}

std::optional<std::size_t>
SearchStartUpCatalogue(const std::string& name, const std::string& programDirectory,
                       const std::function<CatalogueOutcome(const StartUpPlace& place)>& look)
{
    std::vector<CatalogueOutcome> outcomes;
    SearchStartUpPlaces(name, programDirectory, [&outcomes, &look](const StartUpPlace& place) {
        // Outcomes are kept in the order the places were tried. Returning true on Complete ends
        // the search, and ServingFile picks the kept index from this list.
        outcomes.push_back(look(place));
        return outcomes.back() == CatalogueOutcome::Complete;
    });
    return ServingFile(outcomes);
}

} // namespace vantorel
