#include "app/exportcommand.h"

namespace vantorel {

int RunExport(const BatchExport::Request& request, const std::string& programDirectory, std::ostream& errors)
{
    const BatchExport::Result result = BatchExport::Run(request, programDirectory);
    for (const std::string& problem : result.problems) {
        errors << "zaduzir: " << problem << '\n';
    }
    switch (result.outcome) {
    case BatchExport::Outcome::AllWritten:
        break;
    case BatchExport::Outcome::SomeNotWritten:
        return 1;
    case BatchExport::Outcome::CatalogueUnreadable:
        return 2;
    }
    return 0;
}

} // namespace vantorel
