#pragma once

#include "core/cataloguelines.h"
#include "files/bytesource.h"
#include "files/startupsearch.h"

#include <functional>
#include <optional>
#include <string>

namespace vantorel {

// The name under which start-up looks for the skill catalogue.
inline constexpr std::string_view kCatalogueFileName = "skills.txt";

// How reading one catalogue file went, and why it could not be read.
struct CatalogueFileOutcome final {
    CatalogueOutcome outcome = CatalogueOutcome::Missing;
    std::string problem; // for Missing, Unreadable and FailedPartway: a few words
};

// Reads the catalogue file `path` (UTF-8, relative to the working directory)
// with `read`, which takes the open file and tells whether it read it to its
// end (Complete), up to a 28th skill (Stopped) or until a read failed
// (FailedPartway). Only a regular file is opened: a named pipe could keep the
// program waiting and a device reading for ever.
CatalogueFileOutcome ReadCatalogueFile(const std::string& path,
                                       const std::function<CatalogueOutcome(ByteSource&)>& read);

// Where start-up looks for the catalogue `name`, as SearchStartUpPlaces
// looks: calls `look` on each place until a file is read to its end. `look`
// reads the file and tells how that went. Gives which call's file start-up
// keeps the skills of (0 or 1; see ServingFile); none when no file opened,
// and the catalogue then stays empty.
std::optional<std::size_t>
SearchStartUpCatalogue(const std::string& name, const std::string& programDirectory,
                       const std::function<CatalogueOutcome(const StartUpPlace& place)>& look);

} // namespace vantorel
