#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantorel {

// zaduzir --party OUT FILE.chr [FILE.chr ...] [--catalogue PATH]
struct PartyRequest final {
    std::string output;               // the system's bytes; .pdf, .md or .txt
    std::vector<std::string> members; // the character files, in the order given
    std::optional<std::string> catalogue;
};

// Writes the party sheet of the request's members to its output (ExportParty),
// on the catalogue --catalogue names or the one start-up reads, and tells
// each of its problems on `errors`, one line each. Gives the exit status: 0
// when the party sheet was written, 1 when it was not (a member that could
// not be read, an output that cannot be written or is one of the files the
// command reads), 2 when the catalogue named cannot be read.
int RunParty(const PartyRequest& request, const std::string& programDirectory, std::ostream& errors);

} // namespace vantorel
