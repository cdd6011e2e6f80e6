#pragma once

#include "core/charactersheet.h"
#include "files/exportfile.h"

#include <QByteArray>
#include <QDate>
#include <QPageSize>

#include <functional>
#include <string>

class QPainter;
class QPdfWriter;

namespace vantorel {

// The character sheet as a one-page PDF, laid out by SheetLayout. Needs a
// QGuiApplication (the offscreen platform will do) for its fonts.
class SheetPdf final {
  public:
    SheetPdf() = delete;

    // The PDF's bytes: one page of `pageSize` with 15 mm margins, titled with
    // the character's name, `printedOn` in the footer. Throws std::bad_alloc
    // when memory runs out part-way (a process with a memory limit), and
    // nothing else.
    static QByteArray Render(const CharacterSheet& sheet, const QDate& printedOn, const QPageSize& pageSize);

    // The bytes of a PDF titled `title` on `pageSize` with 15 mm margins,
    // whose pages `paint` paints: the writer is begun by the painter, with
    // the first page open.
    static QByteArray RenderWith(const std::string& title, const QPageSize& pageSize,
                                 const std::function<void(QPainter&, QPdfWriter&)>& paint);

    // Writes the PDF, on the paper of the system's locale and dated today, to
    // `fileName` as WriteExportFile does; running out of memory while making
    // it is an outcome too (ExportOutOfMemory), and nothing is written.
    static ExportOutcome Write(const std::string& fileName, const CharacterSheet& sheet);
};

} // namespace vantorel
