#pragma once

#include "core/cataloguereport.h"

#include <string>
#include <string_view>

namespace vantorel {

// The name under which start-up looks for the skill catalogue.
inline constexpr std::string_view kCatalogueFileName = "skills.txt";

// The report on the catalogue that start-up reads: `name` (UTF-8) as given,
// relative to the working directory, and when that file cannot serve (missing,
// unreadable, or holding a 28th skill of one category) `name` inside
// `programDirectory`, exactly as LoadSkillCatalogue goes about it. Each file
// is read as a stream in pieces, so its size costs time but not memory.
CatalogueReport ReportStartUpCatalogue(const std::string& name, const std::string& programDirectory);

// The report on one file (a UTF-8 path), taken as given and nothing else.
CatalogueReport ReportCatalogueFile(const std::string& path);

} // namespace vantorel
