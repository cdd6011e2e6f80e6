/*
 * Asks `look` about the name as given and, only when `look` refuses it, about the same name under
 * the program's directory.
 */
#include "files/startupsearch.h"

#include "core/translate.h"
#include <filesystem>

namespace vantorel {

void SearchStartUpPlaces(const std::string& name, const std::string& programDirectory,
                         const std::function<bool(const StartUpPlace& place)>& look)
{
    const std::filesystem::path asGiven(name);
    // An absolute name gets an empty place description, since the working directory plays no part
    // in finding it.
    if (look({name, asGiven.is_absolute() ? std::string() : Translate("Files", "in the working directory"),
              false})) {
        return;
    }
    // For an absolute name the / operator yields that name itself, so this second try looks at the
    // same path again.
    look({(std::filesystem::path(programDirectory) / asGiven).native(),
          Translate("Files", "beside the program"), true});
}

} // namespace vantorel
