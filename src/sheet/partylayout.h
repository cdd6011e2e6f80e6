#pragma once

#include "core/partysheet.h"

#include <QDate>

class QPainter;
class QPagedPaintDevice;

namespace vantorel {

// The party sheet's first pages: the table of the whole party, its legend
// and every member's problems, on as many pages as they need.
class PartyLayout final {
  public:
    PartyLayout() = delete;

    // Paints the overview of `party` from the current page of `device` (a
    // QPdfWriter or a QPrinter, already begun by `painter`) on, inside the
    // page's margins, starting a new page whenever one is full; each page
    // ends with the footer of `printedOn` and the program. The table takes
    // the largest type in which its columns fit the page's width; names too
    // long for their column are cut with an ellipsis, and a member with
    // problems is in the warning colour. Gives the number of pages painted.
    static int PaintOverview(QPainter& painter, QPagedPaintDevice& device, const PartySheet& party,
                             const QDate& printedOn);
};

} // namespace vantorel
