/*
 * Reports on the named catalogue, or the one start-up would read, prints the report and returns 1
 * when it lists a problem, else 0.
 */
#include "app/checkcatalogue.h"

#include "files/cataloguereport.h"

#include <ostream>

namespace vantorel {

int CheckCatalogue(const std::optional<std::string>& path, const std::string& programDirectory,
                   std::ostream& out)
{
    const CatalogueReport report =
        path ? ReportCatalogueFile(*path)
             : ReportStartUpCatalogue(std::string(kCatalogueFileName), programDirectory);
    out << CatalogueReportText(report) << std::flush;
    return report.HasProblems() ? 1 : 0;
}

} // namespace vantorel
