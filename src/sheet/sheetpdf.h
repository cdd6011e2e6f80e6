#pragma once

#include "core/charactersheet.h"
#include "files/exportfile.h"

#include <QByteArray>
#include <QDate>
#include <QPageSize>

#include <string>

namespace vantorel {

// The character sheet as a one-page PDF, laid out by SheetLayout. Needs a
// QGuiApplication (the offscreen platform will do) for its fonts.
class SheetPdf final {
  public:
    SheetPdf() = delete;

    // The PDF's bytes: one page of `pageSize` with 15 mm margins, titled with
    // the character's name, `printedOn` in the footer.
    static QByteArray Render(const CharacterSheet& sheet, const QDate& printedOn, const QPageSize& pageSize);

    // Writes the PDF, on the paper of the system's locale and dated today, to
    // `fileName` as WriteExportFile does.
    static ExportOutcome Write(const std::string& fileName, const CharacterSheet& sheet);
};

} // namespace vantorel
