/*
 * Runs the party-sheet command: a catalogue that cannot be read ends it with status 2 before
 * anything is exported, and a catalogue without skills is only a warning. The catalogue's own
 * files are handed to ExportParty as read inputs, and each line it reports is told.
 */
#include "app/partycommand.h"

#include "files/commandcatalogue.h"
#include "sheet/partypdf.h"

namespace vantorel {

int RunParty(const PartyRequest& request, const std::string& programDirectory, std::ostream& errors)
{
    const CommandCatalogue catalogue(request.catalogue, programDirectory);
    if (!catalogue.Problem().empty()) {
        errors << "zaduzir: " << catalogue.Problem() << '\n';
        return 2;
    }
    if (!catalogue.HoldsSkills()) {
        errors << "zaduzir: " << kNoSkillsOnSheets << '\n';
    }
    CommandInputs alsoRead;
    catalogue.AddTo(alsoRead);
    const PartyExportOutcome outcome =
        ExportParty(request.output, request.members, catalogue.Started(), alsoRead);
    for (const std::string& line : outcome.lines) {
        errors << "zaduzir: " << line << '\n';
    }
    return outcome.ok ? 0 : 1;
}

} // namespace vantorel
