#pragma once

#include "core/charactersheet.h"

#include <QDate>
#include <QLocale>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QFont;
class QPaintDevice;
class QPainter;
class QPagedPaintDevice;

namespace vantorel {

// The printed character sheet: a page, and more for long texts, shared by the printer, the print
// preview and the PDF export.
class SheetLayout final {
  public:
    SheetLayout() = delete;

    // The program and version a sheet names at its foot, and a PDF or a
    // print job as its creator.
    static QString Creator();

    // `text` broken into lines of at most `width` pixels of `device` (of the
    // screen without one), at word boundaries where there are any; past
    // `maxLines` the last line takes the rest, cut with an ellipsis. For the
    // sheet's long lines (the name, the problems) on paper and on screen.
    static QStringList Wrap(const QString& text, const QFont& font, qreal width, int maxLines,
                            const QPaintDevice* device = nullptr);

    // The paper a sheet goes on where `locale` is used: Letter where it measures
    // in US units, A4 everywhere else.
    static QPageSize PageSize(const QLocale& locale = QLocale::system());

    // Paints `sheet` into `area` (device coordinates of the painter's device,
    // which must be active) as one page: the name as the title, the facts, the
    // problems in red, attributes and derived values side by side, both pools,
    // the skills by category in as many columns and as small a type as they
    // need, and a footer with `printedOn` and the program's name and version.
    // Nothing is drawn outside `area`: a long name wraps to two lines and is
    // cut with an ellipsis after that, long skill names are cut the same way,
    // and what cannot fit even so (hundreds of problems or skills) is summed
    // up in a last line saying how many were left out.
    //
    // The concept stands under the name and the portrait at the top right.
    // The background, the description and the notes follow the skills; where
    // they do not fit, `newPage` (when given) begins another page in the same
    // area and they flow on there, each page with the footer and the name at
    // its top; without it, or once it fails, they are cut with a line that
    // points to the text sheet.
    static void Paint(QPainter& painter, const QRectF& area, const CharacterSheet& sheet,
                      const QDate& printedOn, const std::function<bool()>& newPage = {});

    // Paints `sheet` onto the current page of `device` (a QPdfWriter or a
    // QPrinter, already begun by `painter`), inside the page's margins, and
    // onto further pages of it as the texts after the skills need them.
    static void PaintPage(QPainter& painter, QPagedPaintDevice& device, const CharacterSheet& sheet,
                          const QDate& printedOn);
};

} // namespace vantorel
