/*
 * Paints the party overview page by page: title, summary, the members' table, its legend and each
 * member's problems. Flow holds the running y and the page count. Every piece asks Flow::Need for
 * room before it paints; when there is none, Need ends the page with its footer and starts
 * another, and the table's callback repeats its heading row there. PaintTable picks the type size
 * by asking ColumnsFor for widths at each candidate size, largest first. Flow::Finish must come
 * last, because it paints the final footer.
 */
#include "sheet/partylayout.h"

#include "sheet/pagepainter.h"

#include <QPagedPaintDevice>

#include <algorithm>
#include <functional>

namespace vantorel {

namespace {

using namespace sheetpaint;

// The table's type, largest first.
constexpr qreal kTableSizes[] = {8, 7.5, 7, 6.5, 6, 5.5, 5};
// The least room a stretch column may get; below it ColumnsFor refuses the type size.
constexpr qreal kNarrowestName = 60; // points
constexpr qreal kCellPadding = 5;    // points between columns

// Pages filled from the top down: a new page, with the footer on the full
// one, whenever the next piece does not fit.
class Flow final {
  public:
    Flow(QPainter& painter, QPagedPaintDevice& device, const QDate& printedOn)
        : m_device(device), m_printedOn(printedOn),
          m_page(painter, QRectF(QPointF(0, 0),
                                 device.pageLayout().paintRectPixels(device.logicalDpiY()).size().toSizeF()))
    {
        // Content stops kGap above the footer's rule, which EndPage puts at Height() -
        // FooterHeight().
        m_bottom = m_page.Height() - FooterHeight(m_page) - kGap;
    }

    Page& page() { return m_page; }
    qreal y = 0;

    // Makes room for `height` below y, on a new page if need be, where
    // `head` paints what every page repeats first.
    void Need(qreal height, const std::function<void()>& head = {})
    {
        // At y == 0 the page is fresh, so a piece taller than a page is painted anyway rather than
        // starting empty pages without end.
        if (y + height <= m_bottom || y == 0) {
            return;
        }
        EndPage();
        m_device.newPage();
        ++m_pages;
        y = 0;
        if (head) {
            head();
        }
    }

    // Ends the last page; gives the number of pages.
    int Finish()
    {
        EndPage();
        return m_pages;
    }

  private:
    void EndPage() { PaintFooter(m_page, m_printedOn, m_page.Height() - FooterHeight(m_page)); }

    QPagedPaintDevice& m_device;
    QDate m_printedOn;
    Page m_page;
    qreal m_bottom = 0;
    // Counts from 1, the page the device was on when the overview began.
    int m_pages = 1;
};

// The columns' left edges and widths in the type of `font`; empty when the
// number columns leave the name too little room.
std::vector<std::pair<qreal, qreal>> ColumnsFor(Page& page, const PartySheet& party, const QFont& font,
                                                const QFont& bold)
{
    const std::size_t count = party.Columns.size();
    std::vector<qreal> widths(count, 0);
    qreal fixed = 0;
    int textColumns = 0;
    // A fixed column gets its widest text, either the heading in bold or any row's cell, plus
    // padding; each row must hold a cell for every column.
    for (std::size_t k = 0; k < count; ++k) {
        const PartyColumn& column = party.Columns[k];
        if (column.Stretch) {
            ++textColumns; // share what is left
            continue;
        }
        qreal width = page.TextWidth(bold, Text(column.Heading));
        for (const PartyRow& row : party.Rows) {
            width = std::max(width, page.TextWidth(font, Text(row.Cells[k])));
        }
        widths[k] = width + kCellPadding;
        fixed += widths[k];
    }
    // Example: a page 500 wide, fixed columns totalling 380 and two stretch columns give 60 each,
    // just accepted; 59 would refuse the size.
    const qreal left = (page.Width() - fixed) / textColumns;
    if (left < kNarrowestName) {
        return {};
    }
    std::vector<std::pair<qreal, qreal>> columns;
    qreal x = 0;
    for (std::size_t k = 0; k < count; ++k) {
        // A zero width marks a stretch column, since every fixed one holds at least kCellPadding.
        const qreal width = widths[k] > 0 ? widths[k] : left;
        columns.emplace_back(x, width);
        x += width;
    }
    return columns;
}

void PaintTableRow(Flow& flow, const PartySheet& party, const std::vector<std::pair<qreal, qreal>>& columns,
                   qreal height, const QFont& font, const std::vector<std::string>& cells,
                   const QColor& colour)
{
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const auto [x, width] = columns[k];
        const bool number = party.Columns[k].Number;
        // A text cell leaves kCellPadding free on its right; a number, right-aligned, uses its
        // full width, so its padding falls on its left, against the column before.
        flow.page().DrawText(QRectF(x, flow.y, width - (number ? 0 : kCellPadding), height), font,
                             Text(cells[k]), number ? Qt::AlignRight : Qt::AlignLeft, colour);
    }
    flow.y += height;
}

void PaintTable(Flow& flow, const PartySheet& party)
{
    Page& page = flow.page();
    qreal size = kTableSizes[0];
    std::vector<std::pair<qreal, qreal>> columns;
    // The first size whose columns fit wins; smaller type is tried only when the larger leaves a
    // name under kNarrowestName.
    for (const qreal candidate : kTableSizes) {
        size = candidate;
        columns = ColumnsFor(page, party, SheetFont(size), SheetFont(size, true));
        if (!columns.empty()) {
            break;
        }
    }
    if (columns.empty()) {
        // Even the smallest type leaves the name little room: it gets what there is.
        columns = ColumnsFor(page, party, SheetFont(size), SheetFont(size, true));
    }
    const QFont font = SheetFont(size);
    const QFont bold = SheetFont(size, true);
    const qreal row = page.LineHeight(font) * kRowSpacing;
    std::vector<std::string> headings;
    for (const PartyColumn& column : party.Columns) {
        headings.push_back(column.Heading);
    }
    // Paints the heading row and its rule at flow.y; it is called once here and again by Need at
    // the top of each page the rows run onto.
    const auto head = [&] {
        PaintTableRow(flow, party, columns, row, bold, headings, kMuted);
        page.DrawRule(flow.y, 0, page.Width());
    };
    head();
    for (const PartyRow& member : party.Rows) {
        flow.Need(row, head);
        PaintTableRow(flow, party, columns, row, font, member.Cells, member.HasProblems ? kWarning : kInk);
    }
    page.DrawRule(flow.y, 0, page.Width());
    flow.y += kGap / 2;
}

// `text` wrapped to the page's width, a line at a time, each line where the
// flow has room for it.
void PaintWrapped(Flow& flow, const QFont& font, const QString& text, qreal indent, const QColor& colour,
                  int maxLines)
{
    Page& page = flow.page();
    const qreal line = page.LineHeight(font);
    // Each wrapped line asks for room by itself, so a paragraph may break across pages.
    for (const QString& part : page.Wrap(font, text, page.Width() - indent, maxLines)) {
        flow.Need(line);
        page.DrawText(QRectF(indent, flow.y, page.Width() - indent, line), font, part, Qt::AlignLeft, colour);
        flow.y += line;
    }
}

void PaintProblems(Flow& flow, const PartySheet& party)
{
    if (party.Problems.empty()) {
        return;
    }
    Page& page = flow.page();
    const QFont heading = SheetFont(kHeadingSize, true);
    const QFont body = SheetFont(kBodySize);
    const qreal line = page.LineHeight(body);
    const qreal indent = page.TextWidth(body, QStringLiteral("\u2022  "));
    flow.y += kGap;
    // Asks for room for the heading and one line together, so the heading is never left alone at a
    // page's foot.
    flow.Need(page.LineHeight(heading) + line);
    page.DrawText(QRectF(0, flow.y, page.Width(), page.LineHeight(heading)), heading,
                  Text(Translate("Sheet", "Problems")), Qt::AlignLeft, kWarning);
    flow.y += page.LineHeight(heading);
    for (const PartyProblem& problem : party.Problems) {
        flow.Need(line);
        // The bullet sits in the indent, whose width is a bullet and two spaces; the problem's
        // text wraps beside it in at most kProblemLines lines, the last one elided.
        page.DrawText(QRectF(0, flow.y, indent, line), body, QStringLiteral("\u2022"), Qt::AlignLeft,
                      kWarning);
        PaintWrapped(flow, body,
                     Text(FormatText(Translate("Sheet", "%1: %2"), {problem.Member, problem.Text})), indent,
                     kWarning, kProblemLines);
    }
}

} // namespace

int PartyLayout::PaintOverview(QPainter& painter, QPagedPaintDevice& device, const PartySheet& party,
                               const QDate& printedOn)
{
    // Restored before returning, so whatever the caller paints next starts from its own painter
    // state.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Flow flow(painter, device, printedOn);
    Page& page = flow.page();
    const QFont title = SheetFont(kTitleSize, true);
    page.DrawText(QRectF(0, 0, page.Width(), page.LineHeight(title)), title, Text(party.Title),
                  Qt::AlignLeft);
    // Title and summary are placed directly, without Need, at the top of the first page.
    flow.y = page.LineHeight(title);
    const QFont facts = SheetFont(kFactSize);
    page.DrawText(QRectF(0, flow.y, page.Width(), page.LineHeight(facts)), facts, Text(party.Summary),
                  Qt::AlignLeft, kMuted);
    flow.y += page.LineHeight(facts) + kGap / 2;
    page.DrawRule(flow.y, 0, page.Width());
    flow.y += kGap;
    if (!party.Rows.empty()) {
        PaintTable(flow, party);
        // The legend, in the footer's small type, gets at most 6 lines and appears only with the
        // table.
        PaintWrapped(flow, SheetFont(kFooterSize), Text(party.Legend), 0, kMuted, 6);
    }
    PaintProblems(flow, party);
    // Paints the last page's footer; earlier footers were painted by Need.
    const int pages = flow.Finish();
    painter.restore();
    return pages;
}

} // namespace vantorel
