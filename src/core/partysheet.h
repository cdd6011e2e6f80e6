#pragma once

#include "core/charactersheet.h"

#include <string>
#include <vector>

namespace vantorel {

// One column of the party table.
struct PartyColumn final {
    std::string Heading;  // "Name", "AGI", "FW", "Att. left"
    bool Number = false;  // right-aligned
    bool Stretch = false; // shares the room the other columns leave (the name, the concept)
    friend bool operator==(const PartyColumn&, const PartyColumn&) = default;
};

// One member's row: a text per column, as every output shows it.
struct PartyRow final {
    std::vector<std::string> Cells;
    bool HasProblems = false;
    friend bool operator==(const PartyRow&, const PartyRow&) = default;
};

// A problem of one member, for the list under the table.
struct PartyProblem final {
    std::string Member; // the member's title
    std::string Text;
    friend bool operator==(const PartyProblem&, const PartyProblem&) = default;
};

// The party sheet: a table of the whole party, then each member's own sheet.
// Worked out once here, so that the PDF and the text say the same. Texts are
// UTF-8.
struct PartySheet final {
    std::string Title = "Party sheet";
    std::string Summary; // "4 characters"
    // Name, the concept when any member has one, campaign level, the ten
    // attributes, the nine derived values, attribute and skill points left,
    // and the number of problems.
    std::vector<PartyColumn> Columns;
    std::vector<PartyRow> Rows; // one per member, in the order given
    // What the short headings stand for, in one sentence.
    std::string Legend;
    // Every problem of every member, members in order.
    std::vector<PartyProblem> Problems;
    // Each member's own sheet, in the order given.
    std::vector<CharacterSheet> Members;

    friend bool operator==(const PartySheet&, const PartySheet&) = default;
};

// The party of `members`' sheets, in that order.
PartySheet MakePartySheet(std::vector<CharacterSheet> members);

} // namespace vantorel
