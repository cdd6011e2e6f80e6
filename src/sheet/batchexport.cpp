#include "sheet/batchexport.h"

#include "core/charactersheet.h"
#include "files/characterfile.h"
#include "files/commandcatalogue.h"
#include "files/exportfile.h"
#include "files/exportformat.h"
#include "files/fileidentity.h"
#include "files/sheettext.h"
#include "files/writerthreads.h"
#include "sheet/sheetlayout.h"
#include "sheet/sheetpdf.h"

#include <new>
#include <optional>

namespace vantorel {

namespace {

// Files whose writing may wait for the disk at the same time, and sheets made
// but not yet written, at most.
constexpr std::size_t kWriters = 8;
constexpr std::size_t kSheetsInFlight = 32;

// What became of one pair: the lines to tell, in order, and whether it
// failed. A writer thread sets `written`; everything else is the caller's.
struct PairOutcome final {
    std::vector<std::string> lines;
    bool failed = false;
    bool outOfMemory = false;
    ExportOutcome written{true, false, {}};

    void Fail(const std::string& problem)
    {
        lines.push_back(problem);
        failed = true;
    }
};

// What every pair shares.
struct Batch final {
    const CommandCatalogue& catalogue;
    CommandInputs inputs;
    WriterThreads writers;
    QDate today = QDate::currentDate();
    // The paper of PDFs, asked for with the first: a batch of text sheets
    // needs nothing of Qt Gui.
    std::optional<QPageSize> paper;
};

// Loads one pair's character file, makes its sheet and hands it to a writer.
// Throws only std::bad_alloc.
void ExportPair(const BatchExport::Pair& pair, Batch& batch, PairOutcome& outcome)
{
    const std::optional<ExportFormat> format = ExportFormatOf(pair.output);
    if (!format) {
        outcome.Fail(NoExportFormat(pair.output));
        return;
    }
    if (const std::string refusal = batch.inputs.Refusal(pair.output); !refusal.empty()) {
        outcome.Fail(refusal);
        return;
    }
    // Each file on a fresh character: the campaign level and New Player
    // Limits of one file never carry over to the next.
    SilentScreen screen;
    CharacterRules rules(screen, batch.catalogue.Started());
    const CharacterFile::LoadOutcome loaded = CharacterFile::LoadCharacterFile(pair.character, rules);
    if (!loaded.ok) {
        outcome.Fail(loaded.problem);
        return;
    }
    if (loaded.stoppedAtLine) {
        outcome.lines.push_back(loaded.problem);
    }
    const CharacterSheet sheet = MakeCharacterSheet(rules);
    std::string bytes;
    switch (*format) {
    case ExportFormat::Pdf: {
        if (!batch.paper) {
            batch.paper = SheetLayout::PageSize();
        }
        // Throws std::bad_alloc only when it cannot even start.
        const QByteArray pdf = SheetPdf::Render(sheet, batch.today, *batch.paper);
        bytes.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
        break;
    }
    case ExportFormat::Text:
        bytes = SheetText(sheet);
        break;
    }
    batch.writers.Run([&outcome, &output = pair.output, bytes = std::move(bytes)]() noexcept {
        outcome.written = WriteExportFile(output, bytes);
    });
}

} // namespace

BatchExport::Result BatchExport::Run(const Request& request, const std::string& programDirectory)
{
    const CommandCatalogue catalogue(request.catalogue, programDirectory);
    if (!catalogue.Problem().empty()) {
        return {Outcome::CatalogueUnreadable, {catalogue.Problem()}};
    }
    Result result;
    if (!catalogue.HoldsSkills()) {
        result.problems.emplace_back(kNoSkillsOnSheets);
    }

    // Making the sheets takes little; writing each takes a wait until it is
    // on the disk, so several writes wait at once while the next sheets are
    // made. Each pair's lines are kept and told in order at the end.
    std::vector<PairOutcome> outcomes(request.pairs.size());
    {
        Batch batch{catalogue, {}, WriterThreads(WritersForDescriptors(kWriters), kSheetsInFlight), {}, {}};
        // Nothing the export reads is written over: not a character file,
        // not the catalogue (wherever start-up would look for it).
        for (const Pair& pair : request.pairs) {
            batch.inputs.Add(pair.character, "the character file");
        }
        catalogue.AddTo(batch.inputs);
        for (std::size_t i = 0; i < request.pairs.size(); ++i) {
            try {
                ExportPair(request.pairs[i], batch, outcomes[i]);
            } catch (const std::bad_alloc&) {
                outcomes[i].outOfMemory = true;
            }
        }
    }

    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        PairOutcome& outcome = outcomes[i];
        if (outcome.outOfMemory) {
            outcome.Fail(ExportOutOfMemory(request.pairs[i].output).problem);
        } else if (!outcome.written.ok) {
            outcome.Fail(outcome.written.problem);
        } else if (outcome.written.folderUnconfirmed) {
            // Written: the warning is worth a line, not a failure.
            outcome.lines.push_back(outcome.written.problem);
        }
        result.problems.insert(result.problems.end(), outcome.lines.begin(), outcome.lines.end());
        if (outcome.failed) {
            result.outcome = Outcome::SomeNotWritten;
        }
    }
    return result;
}

} // namespace vantorel
