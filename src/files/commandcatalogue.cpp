/*
 * Reads the skill catalogue for a windowless command once, from the named file or through the
 * start-up search, and starts the rules on it. StartUp's loader callback ignores the name it is
 * given and moves the already-read catalogue in, so nothing is read twice. A named catalogue that
 * does not read completely only records a problem. AddTo lists the same files as the command's
 * inputs.
 */
#include "files/commandcatalogue.h"

#include "core/filenames.h"
#include "files/catalogueloader.h"

#include <memory>

namespace vantorel {

namespace {

bool AnySkill(const SkillCatalogue& catalogue)
{
    for (const auto& category : catalogue.SkillName) {
        for (const std::string& name : category) {
            if (!name.empty()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

CommandCatalogue::CommandCatalogue(const std::optional<std::string>& named,
                                   const std::string& programDirectory)
    : m_named(named), m_programDirectory(programDirectory), m_started(m_screen)
{
    auto catalogue = std::make_shared<SkillCatalogue>();
    if (named) {
        const CatalogueFileOutcome read = LoadCatalogueFile(*named, *catalogue);
        if (read.outcome != CatalogueOutcome::Complete) {
            m_problem = "Could not read the catalogue " + QuotedFileName(*named) + ": " +
                        (read.outcome == CatalogueOutcome::Stopped ? "a category holds more than 27 skills."
                                                                   : read.problem);
            // Returns before StartUp, so the rules are then never started on a catalogue.
            return;
        }
    } else {
        LoadSkillCatalogue(std::string(kCatalogueFileName), programDirectory, *catalogue);
    }
    // Counted before StartUp, since the callback moves the catalogue's contents away.
    m_holdsSkills = AnySkill(*catalogue);
    m_started.StartUp(programDirectory, [&catalogue](const std::string&, SkillCatalogue& filled) {
        filled = std::move(*catalogue);
    });
}

void CommandCatalogue::AddTo(CommandInputs& inputs) const
{
    if (m_named) {
        inputs.Add(*m_named, "the catalogue");
        return;
    }
    SearchStartUpPlaces(std::string(kCatalogueFileName), m_programDirectory,
                        [&inputs](const StartUpPlace& place) {
                            inputs.Add(place.path, "the catalogue");
                            // Returning false for each place adds every place start-up looks at,
                            // not just the first.
                            return false;
                        });
}

} // namespace vantorel
