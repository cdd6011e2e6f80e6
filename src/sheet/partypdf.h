#pragma once

#include "core/characterrules.h"
#include "core/partysheet.h"
#include "files/exportfile.h"
#include "files/fileidentity.h"

#include <QByteArray>
#include <QDate>
#include <QPageSize>

#include <string>
#include <vector>

namespace vantorel {

// The party sheet as one PDF: the party's table, legend and problems
// (PartyLayout), then each member's own sheet on a page of its own
// (SheetLayout). Needs a QGuiApplication (the offscreen platform will do)
// for its fonts.
class PartyPdf final {
  public:
    PartyPdf() = delete;

    // The PDF's bytes, on `pageSize` with 15 mm margins, `printedOn` in every footer.
    static QByteArray Render(const PartySheet& party, const QDate& printedOn, const QPageSize& pageSize);

    // Writes the PDF, on the paper of the system's locale and dated today, to
    // `fileName` as WriteExportFile does.
    static ExportOutcome Write(const std::string& fileName, const PartySheet& party);
};

// What became of a party sheet export.
struct PartyExportOutcome final {
    // The party sheet was written, whole.
    bool ok = false;
    // Every sentence to tell, each naming its file: files that could not be
    // read (nothing is written then), files read only up to a line (written
    // as far as read), why the party sheet itself could not be written, or
    // that the disk did not confirm its folder (written all the same).
    std::vector<std::string> lines;
};

// Writes `party` to `output` (the system's bytes) as a PDF or as Markdown
// text by the name's extension (ExportFormatOf), through the same atomic save
// as every export; any other extension is refused, naming the file. Running
// out of memory is a refusal too. Written but with the folder unconfirmed,
// the outcome is ok and its line is the warning.
PartyExportOutcome ExportParty(const std::string& output, const PartySheet& party);

// The party sheet of `characterFiles` (the system's bytes), each loaded as
// File > Load loads it onto a fresh copy of `started` (LoadPartyMembers),
// written to `output` as above. Nothing is written unless every file could
// be read, and nothing is read when the extension is refused, no file is
// given, or `output` is the same file as one of them or as one of the files
// `alsoRead` holds (the catalogue, say), which writing it would lose.
PartyExportOutcome ExportParty(const std::string& output, const std::vector<std::string>& characterFiles,
                               const CharacterRules& started, CommandInputs alsoRead = {});

} // namespace vantorel
