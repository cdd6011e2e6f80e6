#pragma once

#include <functional>
#include <string>

namespace vantorel {

// A place where start-up looks for one of its files (the skill catalogue,
// the archetypes, the name list).
struct StartUpPlace final {
    std::string path; // the system's bytes
    // As a report says where it looked: "in the working directory", "beside
    // the program", or empty for a name given whole (absolute).
    std::string where;
    bool besideProgram = false;
};

// Where start-up looks for the file `name`: as given, relative names against
// the working directory, then inside `programDirectory` (where the build and
// the install put the shipped files). Calls `look` on each place in turn
// until it tells that the file there serves.
void SearchStartUpPlaces(const std::string& name, const std::string& programDirectory,
                         const std::function<bool(const StartUpPlace& place)>& look);

} // namespace vantorel
