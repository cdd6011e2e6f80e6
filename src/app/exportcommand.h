#pragma once

#include "sheet/batchexport.h"

#include <ostream>
#include <string>

namespace vantorel {

// zaduzir --export OUT FILE.chr [--export OUT FILE.chr ...] [--catalogue PATH]:
// runs the batch export and tells each of its problems on `errors`, one line
// each. Gives the exit status: 0 when every sheet was written, 1 when any
// was not, 2 when the catalogue that --catalogue names cannot be read
// (nothing is written).
int RunExport(const BatchExport::Request& request, const std::string& programDirectory, std::ostream& errors);

} // namespace vantorel
