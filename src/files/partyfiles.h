#pragma once

#include "core/characterrules.h"
#include "core/partysheet.h"
#include "files/exportfile.h"

#include <string>
#include <vector>

namespace vantorel {

// The party sheet as UTF-8 Markdown with LF line ends: the title and the
// number of characters, the party's table with the legend under it, every
// member's problems, then each member's text sheet (as SheetTextBody gives
// it), and the program at the foot.
std::string PartyText(const PartySheet& party);

// Writes PartyText(party) to `fileName` as WriteExportFile does.
ExportOutcome WritePartyText(const std::string& fileName, const PartySheet& party);

// The sheets of a party's character files.
struct PartyLoad final {
    std::vector<CharacterSheet> sheets; // of the files that could be read, in the order given
    // One sentence each, naming the file: files whose reading stopped
    // part-way (their sheets show what was read) ...
    std::vector<std::string> warnings;
    // ... and files that could not be read at all (they have no sheet).
    std::vector<std::string> failures;

    bool Complete() const { return failures.empty(); }
};

// Loads each of `characterFiles` (the system's bytes) as File > Load does, each onto
// a fresh copy of `started`, whose catalogue and New Player Limits they use
// (the campaign level comes from each file), and makes its sheet. `started`
// itself is left as it was; nobody hears the loads.
PartyLoad LoadPartyMembers(const std::vector<std::string>& characterFiles, const CharacterRules& started);

} // namespace vantorel
