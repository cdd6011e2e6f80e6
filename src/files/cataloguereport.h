#pragma once

#include "core/cataloguereport.h"
#include "files/cataloguefile.h"

#include <string>

namespace vantorel {

// The report on the catalogue that start-up reads: the files
// SearchStartUpCatalogue looks at, each read through the same streaming
// reader as LoadSkillCatalogue, so that a file's size costs time but not
// memory, and a named pipe or a device is never opened.
CatalogueReport ReportStartUpCatalogue(const std::string& name, const std::string& programDirectory);

// The report on one file (a UTF-8 path), taken as given and nothing else.
CatalogueReport ReportCatalogueFile(const std::string& path);

} // namespace vantorel
