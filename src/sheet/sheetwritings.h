#pragma once

#include "core/charactersheet.h"
#include "sheet/pagepainter.h"

#include <functional>
#include <optional>

namespace vantorel::sheetpaint {

// Starts the next page of a sheet: paints the foot of the page being left,
// begins a new one and gives the top its text may start at; nothing when no
// further page can be begun (then the text is cut with a line that says so).
using TurnPage = std::function<std::optional<qreal>()>;

// The background, the description and the notes (the sheet's Writings), each
// under its heading, from `y` down to `bottom`, then onto further pages
// through `turnPage`: every line as the player wrote it, wrapped to the
// page's width. A text longer than a printed sheet can sensibly hold is
// cut with a line that points to the text sheet, after kMostWritingPages.
// Gives the y below the last line.
qreal PaintWritings(Page& page, const CharacterSheet& sheet, qreal y, qreal bottom, const TurnPage& turnPage);

// The most pages the writings flow onto after the first.
constexpr int kMostWritingPages = 20;

} // namespace vantorel::sheetpaint
