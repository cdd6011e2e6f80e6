/*
 * Helpers for every printed page: the sheet's typeface, wrapping capped at a number of lines, a
 * table's number-column width, one table row, and the footer. Sizes are points that a Page scales
 * to its device. PaintFooter and FooterHeight must agree, so that a footer placed at Height() -
 * FooterHeight() ends at the area's bottom.
 */
#include "sheet/pagepainter.h"

#include "core/programversion.h"

#include <algorithm>

namespace vantorel::sheetpaint {

QFont SheetFont(qreal points, bool bold)
{
    QFont font;
    // Arial's widths, as on screen; other scripts fall back to whatever the
    // system has for them.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QStringList WrapText(const QString& text, const QFont& font, qreal width, int maxLines,
                     const QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // Each line must get its width before the next is created, since that width decides where it
    // ends. With maxLines 3, the first two lines are the layout's own and the third takes
    // everything from its start, whitespace collapsed and elided to `width`.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            lines << QFontMetricsF(font, device)
                         .elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

qreal NumberWidth(const Page& page, const QFont& headingFont, const QStringList& headings)
{
    // Starts from "-999", the widest number allowed for, and skips headings[0], which is the text
    // column's heading; the 4 points keep neighbouring numbers apart.
    qreal widest = page.TextWidth(headingFont, QStringLiteral("-999"));
    for (qsizetype k = 1; k < headings.size(); ++k) {
        widest = std::max(widest, page.TextWidth(headingFont, headings[k]));
    }
    return widest + 4;
}

void PaintRow(Page& page, const Table& table, qreal y, qreal height, const QFont& font,
              const QStringList& cells, const QColor& colour)
{
    const int numbers = static_cast<int>(table.headings.size()) - 1;
    // Example: width 200, three headings and numberWidth 30 give two number columns at left+140
    // and left+170, and a text cell 138 wide, 2 points short of the first number.
    const qreal textWidth = table.width - numbers * table.numberWidth;
    page.DrawText(QRectF(table.left, y, textWidth - 2, height), font, cells.value(0), Qt::AlignLeft, colour);
    for (int k = 1; k <= numbers; ++k) {
        const qreal x = table.left + textWidth + (k - 1) * table.numberWidth;
        page.DrawText(QRectF(x, y, table.numberWidth, height), font, cells.value(k), Qt::AlignRight, colour);
    }
}

void PaintFooter(Page& page, const QDate& printedOn, qreal top)
{
    const QFont font = SheetFont(kFooterSize);
    const qreal line = page.LineHeight(font);
    page.DrawRule(top, 0, page.Width());
    // The date and the program share one box, one left-aligned and one right-aligned; the 2-point
    // drop under the rule is the + 2 in FooterHeight.
    const QRectF box(0, top + 2, page.Width(), line);
    page.DrawText(box, font, printedOn.toString(Qt::ISODate), Qt::AlignLeft, kMuted);
    page.DrawText(box, font, Text(std::string(kProgramNameAndVersion)), Qt::AlignRight, kMuted);
}

qreal FooterHeight(const Page& page)
{
    return page.LineHeight(SheetFont(kFooterSize)) + 2;
}

} // namespace vantorel::sheetpaint
