#include "sheet/sheetlayout.h"

#include "sheet/colours.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantorel {

namespace {

// The layout is worked out in points (1/72 inch) from the top left of the
// area; Page turns them into the device's own units.
constexpr qreal kTitleSize = 18;
constexpr qreal kFactSize = 9;
constexpr qreal kHeadingSize = 10;
constexpr qreal kBodySize = 8.5;
constexpr qreal kFooterSize = 7;
constexpr qreal kGap = 6;
constexpr qreal kColumnGap = 14;
constexpr int kTitleLines = 2;
constexpr int kProblemLines = 3;      // lines one problem may take before it is cut
constexpr qreal kProblemShare = 0.22; // of the page's height, at most, for the problems
constexpr qreal kRowSpacing = 1.18;   // a table row's height, in lines of its type
// The skill table's type, largest first, and how many columns it may take.
constexpr qreal kSkillSizes[] = {8.5, 8, 7.5, 7, 6.5, 6, 5.5, 5};
constexpr int kMaxSkillColumns = 4;

const QColor kInk{0, 0, 0};
const QColor kRule{170, 170, 170};

const QString kEllipsis = QStringLiteral("\u2026");

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QFont SheetFont(qreal points, bool bold = false)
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

// The painter, seen in points from the area's top left corner.
class Page final {
  public:
    Page(QPainter& painter, const QRectF& area)
        : m_painter(painter), m_area(area), m_scale(painter.device()->logicalDpiY() / 72.0)
    {
    }

    qreal Width() const { return m_area.width() / m_scale; }
    qreal Height() const { return m_area.height() / m_scale; }

    qreal LineHeight(const QFont& font) const { return Metrics(font).height() / m_scale; }
    qreal TextWidth(const QFont& font, const QString& text) const
    {
        return Metrics(font).horizontalAdvance(text) / m_scale;
    }

    // One line in `box`, cut with an ellipsis where it is wider.
    void DrawText(const QRectF& box, const QFont& font, const QString& text, Qt::Alignment alignment,
                  const QColor& colour = kInk)
    {
        const QString shown = Metrics(font).elidedText(text, Qt::ElideRight, box.width() * m_scale);
        m_painter.setFont(font);
        m_painter.setPen(colour);
        m_painter.drawText(ToDevice(box), static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                           shown);
    }

    void DrawRule(qreal y, qreal left, qreal right, const QColor& colour = kRule)
    {
        m_painter.setPen(QPen(colour, 0.5 * m_scale));
        m_painter.drawLine(ToDevice(QPointF(left, y)), ToDevice(QPointF(right, y)));
    }

    // `text` broken into lines of at most `width` (SheetLayout::Wrap).
    QStringList Wrap(const QFont& font, const QString& text, qreal width, int maxLines) const
    {
        return SheetLayout::Wrap(text, font, width * m_scale, maxLines, m_painter.device());
    }

  private:
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, m_painter.device()); }

    QPointF ToDevice(QPointF point) const { return m_area.topLeft() + point * m_scale; }
    QRectF ToDevice(const QRectF& box) const { return {ToDevice(box.topLeft()), box.size() * m_scale}; }

    QPainter& m_painter;
    QRectF m_area;
    qreal m_scale;
};

// ------------------------------------------------------------------ top of the page

qreal PaintTitle(Page& page, const CharacterSheet& sheet, qreal y)
{
    const QFont title = SheetFont(kTitleSize, true);
    const qreal titleLine = page.LineHeight(title);
    for (const QString& line : page.Wrap(title, Text(sheet.Title), page.Width(), kTitleLines)) {
        page.DrawText(QRectF(0, y, page.Width(), titleLine), title, line, Qt::AlignLeft);
        y += titleLine;
    }
    QStringList facts;
    for (const std::string& fact : sheet.Facts) {
        facts << Text(fact);
    }
    const QFont factFont = SheetFont(kFactSize);
    const qreal factLine = page.LineHeight(factFont);
    page.DrawText(QRectF(0, y, page.Width(), factLine), factFont, facts.join(QStringLiteral("     ")),
                  Qt::AlignLeft, kMutedColour);
    y += factLine + kGap / 2;
    page.DrawRule(y, 0, page.Width());
    return y + kGap;
}

qreal PaintProblems(Page& page, const CharacterSheet& sheet, qreal y)
{
    if (sheet.Problems.empty()) {
        return y;
    }
    const QFont heading = SheetFont(kHeadingSize, true);
    const QFont body = SheetFont(kBodySize);
    const qreal headingLine = page.LineHeight(heading);
    const qreal line = page.LineHeight(body);
    const qreal bottom = y + page.Height() * kProblemShare;
    const qreal indent = page.TextWidth(body, QStringLiteral("\u2022  "));

    page.DrawText(QRectF(0, y, page.Width(), headingLine), heading, QStringLiteral("Problems"), Qt::AlignLeft,
                  kWarningColour);
    y += headingLine;
    const int count = static_cast<int>(sheet.Problems.size());
    for (int i = 0; i < count; ++i) {
        const QStringList lines =
            page.Wrap(body, Text(sheet.Problems[i]), page.Width() - indent, kProblemLines);
        const bool lastOne = i == count - 1;
        if (y + line * static_cast<qreal>(lines.size()) + (lastOne ? 0 : line) > bottom) {
            page.DrawText(QRectF(0, y, page.Width(), line), body,
                          QStringLiteral("%1 and %2 more: the Sheet tab and the text sheet list them all.")
                              .arg(kEllipsis)
                              .arg(count - i),
                          Qt::AlignLeft, kWarningColour);
            y += line;
            break;
        }
        page.DrawText(QRectF(0, y, indent, line), body, QStringLiteral("\u2022"), Qt::AlignLeft,
                      kWarningColour);
        for (const QString& text : lines) {
            page.DrawText(QRectF(indent, y, page.Width() - indent, line), body, text, Qt::AlignLeft,
                          kWarningColour);
            y += line;
        }
    }
    return y + kGap;
}

// ------------------------------------------------------------------ tables

// A table of a text column and number columns, `width` wide at `left`.
struct Table final {
    qreal left;
    qreal width;
    QStringList headings; // the first is the text column's
    qreal numberWidth;    // each number column's width
};

void PaintRow(Page& page, const Table& table, qreal y, qreal height, const QFont& font,
              const QStringList& cells, const QColor& colour = kInk)
{
    const int numbers = static_cast<int>(table.headings.size()) - 1;
    const qreal textWidth = table.width - numbers * table.numberWidth;
    page.DrawText(QRectF(table.left, y, textWidth - 2, height), font, cells.value(0), Qt::AlignLeft, colour);
    for (int k = 1; k <= numbers; ++k) {
        const qreal x = table.left + textWidth + (k - 1) * table.numberWidth;
        page.DrawText(QRectF(x, y, table.numberWidth, height), font, cells.value(k), Qt::AlignRight, colour);
    }
}

qreal PaintAttributes(Page& page, const CharacterSheet& sheet, qreal y)
{
    const QFont heading = SheetFont(kBodySize, true);
    const QFont body = SheetFont(kBodySize);
    const qreal row = page.LineHeight(body) * kRowSpacing;
    const qreal half = (page.Width() - kColumnGap) / 2;
    const qreal number = page.TextWidth(heading, QStringLiteral("Value")) + 8;
    const Table attributes{
        0, half, {QStringLiteral("Attribute"), QStringLiteral("Value"), QStringLiteral("Cost")}, number};
    const Table derived{
        half + kColumnGap, half, {QStringLiteral("Derived value"), QStringLiteral("Value")}, number};

    PaintRow(page, attributes, y, row, heading, attributes.headings);
    PaintRow(page, derived, y, row, heading, derived.headings);
    page.DrawRule(y + row, 0, half);
    page.DrawRule(y + row, derived.left, page.Width());
    qreal rowTop = y + row;
    for (const SheetAttribute& attribute : sheet.Attributes) {
        PaintRow(
            page, attributes, rowTop, row, body,
            {Text(attribute.Caption), QString::number(attribute.Value), QString::number(attribute.Cost)});
        rowTop += row;
    }
    rowTop = y + row;
    for (const SheetDerivedValue& value : sheet.Derived) {
        PaintRow(page, derived, rowTop, row, body, {Text(value.Caption), Text(value.Value)});
        rowTop += row;
    }
    y += row * static_cast<qreal>(1 + std::max(sheet.Attributes.size(), sheet.Derived.size())) + kGap / 2;

    // Both pools on one line, an overspent one in the warning colour.
    const QFont pointsFont = SheetFont(kBodySize, true);
    const qreal pointsLine = page.LineHeight(pointsFont);
    qreal left = 0;
    for (const SheetPoints* points : {&sheet.AttributePoints, &sheet.SkillPoints}) {
        const QString text = Text(points->Caption + ": " + points->Summary());
        page.DrawText(QRectF(left, y, half, pointsLine), pointsFont, text, Qt::AlignLeft,
                      points->Overspent() ? kWarningColour : kInk);
        left += half + kColumnGap;
    }
    y += pointsLine + kGap / 2;
    page.DrawRule(y, 0, page.Width());
    return y + kGap;
}

// ------------------------------------------------------------------ skills

// One line of the skill columns: a category's name, or a skill.
struct SkillLine final {
    const SheetCategory* category = nullptr;
    const SheetSkill* skill = nullptr;
};

std::vector<SkillLine> SkillLines(const CharacterSheet& sheet)
{
    std::vector<SkillLine> lines;
    for (const SheetCategory& category : sheet.Categories) {
        lines.push_back({&category, nullptr});
        for (const SheetSkill& skill : category.Skills) {
            lines.push_back({nullptr, &skill});
        }
    }
    return lines;
}

// Where each line goes: (column, row), or nothing past the last place. A
// category's name never ends a column.
struct Placement final {
    std::vector<std::pair<int, int>> places;
    std::size_t placed = 0;
};

Placement Place(const std::vector<SkillLine>& lines, int columns, int rows)
{
    Placement placement;
    int column = 0;
    int row = 0;
    for (const SkillLine& line : lines) {
        if (row == rows - 1 && line.category != nullptr) {
            row = 0;
            ++column;
        }
        if (row >= rows) {
            row = 0;
            ++column;
        }
        if (column >= columns || rows <= 0) {
            break;
        }
        placement.places.emplace_back(column, row);
        ++placement.placed;
        ++row;
    }
    return placement;
}

struct SkillGrid final {
    qreal size = kSkillSizes[0];
    int columns = 1;
    int rows = 0; // below each column's heading row
    Placement placement;
};

// The largest type, and then the fewest columns, that hold every line in
// `height`; failing that, the smallest type in the most columns.
SkillGrid ChooseGrid(const Page& page, const std::vector<SkillLine>& lines, qreal height)
{
    SkillGrid grid;
    for (const qreal size : kSkillSizes) {
        const qreal row = page.LineHeight(SheetFont(size)) * kRowSpacing;
        const int rows = static_cast<int>(std::floor(height / row)) - 1;
        for (int columns = 2; columns <= kMaxSkillColumns; ++columns) {
            grid = SkillGrid{size, columns, rows, Place(lines, columns, rows)};
            if (grid.placement.placed == lines.size()) {
                return grid;
            }
        }
    }
    return grid;
}

void PaintSkills(Page& page, const CharacterSheet& sheet, qreal y, qreal bottom)
{
    const QFont heading = SheetFont(kHeadingSize, true);
    const qreal headingLine = page.LineHeight(heading);
    page.DrawText(QRectF(0, y, page.Width(), headingLine), heading, QStringLiteral("Skills"), Qt::AlignLeft);
    const QFont legend = SheetFont(kFooterSize);
    page.DrawText(QRectF(page.Width() / 3, y, page.Width() * 2 / 3, headingLine), legend,
                  QStringLiteral("Bold: complex skill (double cost).   Sp.: specializations."),
                  Qt::AlignRight, kMutedColour);
    y += headingLine;

    const std::vector<SkillLine> lines = SkillLines(sheet);
    if (lines.empty()) {
        const QFont body = SheetFont(kBodySize);
        page.DrawText(QRectF(0, y, page.Width(), page.LineHeight(body)), body, QStringLiteral("No skills."),
                      Qt::AlignLeft, kMutedColour);
        return;
    }

    SkillGrid grid = ChooseGrid(page, lines, bottom - y);
    const bool cut = grid.placement.placed < lines.size();
    if (cut && grid.placement.placed > 0) {
        // The last place says how many skills did not fit.
        --grid.placement.placed;
    }
    const QFont body = SheetFont(grid.size);
    const QFont bold = SheetFont(grid.size, true);
    const qreal row = page.LineHeight(body) * kRowSpacing;
    const qreal columnWidth = (page.Width() - (grid.columns - 1) * kColumnGap) / grid.columns;
    const qreal number = page.TextWidth(bold, QStringLiteral("Sp.")) + 4;
    const auto tableOf = [&](int column) {
        return Table{
            column * (columnWidth + kColumnGap),
            columnWidth,
            {QStringLiteral("Skill"), QStringLiteral("Level"), QStringLiteral("Sp."), QStringLiteral("Cost")},
            number};
    };
    const int usedColumns =
        grid.placement.placed == 0 ? 1 : grid.placement.places[grid.placement.placed - 1].first + 1;
    for (int column = 0; column < usedColumns; ++column) {
        const Table table = tableOf(column);
        PaintRow(page, table, y, row, bold, table.headings, kMutedColour);
        page.DrawRule(y + row, table.left, table.left + table.width);
    }
    for (std::size_t i = 0; i < grid.placement.placed; ++i) {
        const auto [column, rowIndex] = grid.placement.places[i];
        const Table table = tableOf(column);
        const qreal top = y + row * (1 + rowIndex);
        if (const SheetCategory* category = lines[i].category) {
            page.DrawText(QRectF(table.left, top, table.width, row), bold, Text(category->Name),
                          Qt::AlignLeft);
            continue;
        }
        const SheetSkill& skill = *lines[i].skill;
        PaintRow(page, table, top, row, skill.Complex ? bold : body,
                 {Text(skill.Name), QString::number(skill.Level),
                  skill.Specializations > 0 ? QString::number(skill.Specializations) : QString(),
                  QString::number(skill.Cost)});
    }
    if (cut && !grid.placement.places.empty()) {
        int left = 0;
        for (std::size_t i = grid.placement.placed; i < lines.size(); ++i) {
            left += lines[i].skill != nullptr ? 1 : 0;
        }
        const auto [column, rowIndex] = grid.placement.places[grid.placement.placed];
        const Table table = tableOf(column);
        page.DrawText(
            QRectF(table.left, y + row * (1 + rowIndex), table.width, row), body,
            QStringLiteral("%1 and %2 more skills: the text sheet lists them all.").arg(kEllipsis).arg(left),
            Qt::AlignLeft, kMutedColour);
    }
}

void PaintFooter(Page& page, const QDate& printedOn, qreal top)
{
    const QFont font = SheetFont(kFooterSize);
    const qreal line = page.LineHeight(font);
    page.DrawRule(top, 0, page.Width());
    const QRectF box(0, top + 2, page.Width(), line);
    page.DrawText(box, font, printedOn.toString(Qt::ISODate), Qt::AlignLeft, kMutedColour);
    page.DrawText(box, font, SheetLayout::Creator(), Qt::AlignRight, kMutedColour);
}

} // namespace

QStringList SheetLayout::Wrap(const QString& text, const QFont& font, qreal width, int maxLines,
                              const QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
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

QString SheetLayout::Creator()
{
    return QString::fromUtf8(kProgramNameAndVersion.data(),
                             static_cast<qsizetype>(kProgramNameAndVersion.size()));
}

QPageSize SheetLayout::PageSize(const QLocale& locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

void SheetLayout::Paint(QPainter& painter, const QRectF& area, const CharacterSheet& sheet,
                        const QDate& printedOn)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Page page(painter, area);
    const qreal footerTop = page.Height() - page.LineHeight(SheetFont(kFooterSize)) - 2;
    qreal y = PaintTitle(page, sheet, 0);
    y = PaintProblems(page, sheet, y);
    y = PaintAttributes(page, sheet, y);
    PaintSkills(page, sheet, y, footerTop - kGap);
    PaintFooter(page, printedOn, footerTop);
    painter.restore();
}

void SheetLayout::PaintPage(QPainter& painter, const QPagedPaintDevice& device, const CharacterSheet& sheet,
                            const QDate& printedOn)
{
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiY());
    Paint(painter, QRectF(QPointF(0, 0), paintRect.size()), sheet, printedOn);
}

} // namespace vantorel
