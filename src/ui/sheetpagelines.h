#pragma once

#include "core/charactersheet.h"
#include "ui/sheetreading.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace vantorel {

// One line of the Sheet page before it is placed: its cells, how they stand
// and in which face, and which of the sheet's reading lines it shows.
struct SheetPageLine final {
    enum class Style { Plain, Bold, Title, Heading, Category, Muted, Concept };
    enum class Shape {
        Wrapped,   // one text, broken to the page's width
        Table,     // a text and up to three numbers at fixed columns
        TwoTables, // an attribute's three cells beside a derived value's two
        Run,       // cells one after another, the first in bold
    };

    QStringList cells;
    Shape shape = Shape::Table;
    Style style = Style::Plain;
    bool warning = false;
    bool firstBold = false; // a complex skill's name in a plain line
    // The reading lines it shows: of two tables side by side, the left's first.
    std::vector<SheetReading::Key> reads;
};

// What the Sheet page draws of a sheet, line by line; its texts translate
// as the page's own.
class SheetPageLines final {
    Q_DECLARE_TR_FUNCTIONS(vantorel::SheetPage)

  public:
    // The lines of `sheet`, top to bottom: the problems, the name, the
    // concept, the facts, the attributes beside the derived values, the
    // pools, the skills by category, and the long texts (each cut where
    // laying it out would stall the window).
    static std::vector<SheetPageLine> Of(const CharacterSheet& sheet);
};

} // namespace vantorel
