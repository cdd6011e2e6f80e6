/*
 * Builds and writes the party PDF and chooses a party export's format by file extension. Render
 * hands SheetPdf::RenderWith a callback that paints the overview, then each member's sheet on a
 * new page. Write dates the PDF today and saves it through WriteExportFile. The second ExportParty
 * checks the output name and reads every character file, then hands the loaded party to the first,
 * which does the writing.
 */
#include "sheet/partypdf.h"

#include "core/filenames.h"
#include "files/exportformat.h"
#include "files/partyfiles.h"
#include "sheet/partylayout.h"
#include "sheet/sheetlayout.h"
#include "sheet/sheetpdf.h"

#include <QPainter>
#include <QPdfWriter>

#include <new>
#include <optional>

namespace vantorel {

QByteArray PartyPdf::Render(const PartySheet& party, const QDate& printedOn, const QPageSize& pageSize)
{
    return SheetPdf::RenderWith(party.Title, pageSize, [&](QPainter& painter, QPdfWriter& writer) {
        PartyLayout::PaintOverview(painter, writer, party, printedOn);
        for (const CharacterSheet& member : party.Members) {
            // Each member starts a fresh page after whichever page the overview or the previous
            // member ended on.
            writer.newPage();
            SheetLayout::PaintPage(painter, writer, member, printedOn);
        }
    });
}

ExportOutcome PartyPdf::Write(const std::string& fileName, const PartySheet& party)
{
    const QByteArray bytes = Render(party, QDate::currentDate(), SheetLayout::PageSize());
    // The view borrows the storage of `bytes`, which lives until WriteExportFile returns.
    return WriteExportFile(fileName,
                           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

PartyExportOutcome ExportParty(const std::string& output, const PartySheet& party)
{
    PartyExportOutcome outcome;
    const std::optional<ExportFormat> format = ExportFormatOf(output);
    if (!format) {
        outcome.lines.push_back(NoExportFormat(output));
        return outcome;
    }
    ExportOutcome written;
    try {
        switch (*format) {
        case ExportFormat::Pdf:
            written = PartyPdf::Write(output, party);
            break;
        case ExportFormat::Text:
            written = WritePartyText(output, party);
            break;
        }
    } catch (const std::bad_alloc&) {
        // The PDF's or the text's bytes could not be made; nothing was written.
        written = ExportOutOfMemory(output);
    }
    // A file written with its folder unconfirmed is ok and still carries its problem line.
    outcome.ok = written.ok;
    // Why nothing was written, or, written, that the disk did not confirm the folder.
    if (!written.problem.empty()) {
        outcome.lines.push_back(written.problem);
    }
    return outcome;
}

PartyExportOutcome ExportParty(const std::string& output, const std::vector<std::string>& characterFiles,
                               const CharacterRules& started, CommandInputs alsoRead)
{
    PartyExportOutcome outcome;
    // The extension is checked before anything is read, so a refused name costs no loading.
    if (!ExportFormatOf(output)) {
        outcome.lines.push_back(NoExportFormat(output));
        return outcome;
    }
    if (characterFiles.empty()) {
        outcome.lines.push_back("Could not write " + QuotedFileName(output) +
                                ": no character files were given.");
        return outcome;
    }
    // alsoRead is a copy; adding the inputs lets Refusal reject an output that is the same file as
    // any of them.
    for (const std::string& member : characterFiles) {
        alsoRead.Add(member, "the character file");
    }
    if (const std::string refusal = alsoRead.Refusal(output); !refusal.empty()) {
        outcome.lines.push_back(refusal);
        return outcome;
    }
    PartyLoad loaded = LoadPartyMembers(characterFiles, started);
    outcome.lines = loaded.failures;
    // Load failures come first, then warnings, then whatever the write adds.
    outcome.lines.insert(outcome.lines.end(), loaded.warnings.begin(), loaded.warnings.end());
    if (!loaded.Complete()) {
        outcome.lines.push_back("Did not write " + QuotedFileName(output) +
                                ": the party sheet needs every character file.");
        return outcome;
    }
    // The first overload checks the format again and does the writing; its ok becomes this
    // outcome's.
    const PartyExportOutcome written = ExportParty(output, MakePartySheet(std::move(loaded.sheets)));
    outcome.ok = written.ok;
    outcome.lines.insert(outcome.lines.end(), written.lines.begin(), written.lines.end());
    return outcome;
}

} // namespace vantorel
