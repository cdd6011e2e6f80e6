#include "sheet/batchexport.h"

#include "core/characterrules.h"
#include "core/charactersheet.h"
#include "core/filenames.h"
#include "core/silentscreen.h"
#include "files/catalogueloader.h"
#include "files/cataloguereport.h"
#include "files/characterfile.h"
#include "files/exportfile.h"
#include "files/exportformat.h"
#include "files/fileidentity.h"
#include "files/sheettext.h"
#include "sheet/sheetlayout.h"
#include "sheet/sheetpdf.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

namespace vantorel {

namespace {

// The catalogue a request names, read as given; a problem when it cannot be.
std::string ReadNamedCatalogue(const std::string& path, SkillCatalogue& catalogue)
{
    const CatalogueFileOutcome read = LoadCatalogueFile(path, catalogue);
    if (read.outcome == CatalogueOutcome::Complete) {
        return {};
    }
    return "Could not read the catalogue " + QuotedFileName(path) + ": " +
           (read.outcome == CatalogueOutcome::Stopped ? "a category holds more than 27 skills."
                                                      : read.problem);
}

// Files whose writing may wait for the disk at the same time, and sheets made
// but not yet written, at most.
constexpr int kWriters = 8;
constexpr int kSheetsInFlight = 32;

// What became of one pair: the lines to tell, in order, and whether it failed.
struct PairOutcome final {
    std::vector<std::string> lines;
    bool failed = false;

    void Fail(const std::string& problem)
    {
        lines.push_back(problem);
        failed = true;
    }
};

bool HoldsSkills(const SkillCatalogue& catalogue)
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

BatchExport::Result BatchExport::Run(const Request& request, const std::string& programDirectory)
{
    auto catalogue = std::make_shared<SkillCatalogue>();
    if (request.catalogue) {
        if (const std::string problem = ReadNamedCatalogue(*request.catalogue, *catalogue);
            !problem.empty()) {
            return {Outcome::CatalogueUnreadable, {problem}};
        }
    } else {
        LoadSkillCatalogue(std::string(kCatalogueFileName), programDirectory, *catalogue);
    }
    // Nothing the export reads is written over: not a character file, not
    // the catalogue (wherever start-up would look for it).
    CommandInputs inputs;
    for (const Pair& pair : request.pairs) {
        inputs.Add(pair.character, "the character file");
    }
    if (request.catalogue) {
        inputs.Add(*request.catalogue, "the catalogue");
    } else {
        SearchStartUpPlaces(std::string(kCatalogueFileName), programDirectory,
                            [&inputs](const StartUpPlace& place) {
                                inputs.Add(place.path, "the catalogue");
                                return false;
                            });
    }
    Result result;
    if (!HoldsSkills(*catalogue)) {
        result.problems.push_back("the skill catalogue holds no skills, so the sheets show none");
    }

    // Nobody sees a batch export's screen: a beep while loading (an attribute
    // out of range in the file) is answered as the window answers it, unheard.
    SilentScreen screen;
    CharacterRules started(screen);
    started.StartUp(programDirectory, [&catalogue](const std::string&, SkillCatalogue& filled) {
        filled = std::move(*catalogue);
    });

    // Making the sheets takes little; writing each takes a wait until it is
    // on the disk, so several writes wait at once while the next sheets are
    // made. Each pair's lines are kept and told in order at the end.
    std::vector<PairOutcome> outcomes(request.pairs.size());
    QThreadPool writers;
    writers.setMaxThreadCount(kWriters);
    QSemaphore room(kSheetsInFlight);
    const QDate today = QDate::currentDate();
    const QPageSize paper = SheetLayout::PageSize();
    for (std::size_t i = 0; i < request.pairs.size(); ++i) {
        const Pair& pair = request.pairs[i];
        PairOutcome& outcome = outcomes[i];
        const std::optional<ExportFormat> format = ExportFormatOf(pair.output);
        if (!format) {
            outcome.Fail(NoExportFormat(pair.output));
            continue;
        }
        if (const std::string refusal = inputs.Refusal(pair.output); !refusal.empty()) {
            outcome.Fail(refusal);
            continue;
        }
        // Each file on a fresh character: the campaign level and New Player
        // Limits of one file never carry over to the next.
        CharacterRules rules(screen, started);
        const CharacterFile::LoadOutcome loaded = CharacterFile::LoadCharacterFile(pair.character, rules);
        if (!loaded.ok) {
            outcome.Fail(loaded.problem);
            continue;
        }
        if (loaded.stoppedAtLine) {
            outcome.lines.push_back(loaded.problem);
        }
        const CharacterSheet sheet = MakeCharacterSheet(rules);
        std::string bytes;
        if (*format == ExportFormat::Pdf) {
            const QByteArray pdf = SheetPdf::Render(sheet, today, paper);
            bytes.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
        } else {
            bytes = SheetText(sheet);
        }
        room.acquire();
        writers.start([&outcome, &room, output = pair.output, bytes = std::move(bytes)] {
            if (const ExportOutcome written = WriteExportFile(output, bytes); !written.ok) {
                outcome.Fail(written.problem);
            }
            room.release();
        });
    }
    writers.waitForDone();

    for (const PairOutcome& outcome : outcomes) {
        result.problems.insert(result.problems.end(), outcome.lines.begin(), outcome.lines.end());
        if (outcome.failed) {
            result.outcome = Outcome::SomeNotWritten;
        }
    }
    return result;
}

} // namespace vantorel
