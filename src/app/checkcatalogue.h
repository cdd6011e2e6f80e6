#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace vantorel {

// `zaduzir --check-catalogue [PATH]`: writes the skill catalogue report to
// `out` and gives the exit status, 1 when the report lists a problem (or no
// catalogue could be read), else 0, so that a game master can check a
// catalogue from a script. With `path` (the system's bytes) that file alone is checked;
// without, the catalogue start-up would read: skills.txt in the working
// directory, else in `programDirectory`.
int CheckCatalogue(const std::optional<std::string>& path, const std::string& programDirectory,
                   std::ostream& out);

} // namespace vantorel
