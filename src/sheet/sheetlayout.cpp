/*
 * Lays out a character sheet onto one or more pages of a painter's device. Each Paint helper takes
 * the y it starts at and returns the y below what it drew, so Paint chains them in a fixed order:
 * title block, problems, attribute tables and pools, skills, then the writings. The skills are
 * fitted by trying type sizes and column counts until every line lands in a grid above the footer.
 * When the writings overflow, a TurnPage callback paints the footer at a fixed footerTop, starts a
 * new page through the caller's newPage and heads it with a "continued" line. PaintPage adapts a
 * QPagedPaintDevice to Paint by handing over the device's paint rectangle and its newPage.
 */
#include "sheet/sheetlayout.h"

#include "sheet/colours.h"
#include "sheet/pagepainter.h"
#include "sheet/portraitimage.h"
#include "sheet/sheetwritings.h"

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

using namespace sheetpaint;

// Sizes of the sheet's own parts, in points; the shared ones are in pagepainter.h.
constexpr int kTitleLines = 2;
// Caps the problems list: with a page height of 800, it may run at most 176 points below where it
// starts.
constexpr qreal kProblemShare = 0.22; // of the page's height, at most, for the problems
// The skill table's type, largest first, and how many columns it may take.
constexpr qreal kSkillSizes[] = {8.5, 8, 7.5, 7, 6.5, 6, 5.5, 5};
// ChooseGrid tries column counts from 2 up to this value, never 1.
constexpr int kMaxSkillColumns = 4;
constexpr qreal kPortraitSize = 84; // the portrait's square at the top right
constexpr int kConceptLines = 2;

// ------------------------------------------------------------------ top of the page

// The name, the concept under it and the facts, beside the portrait at the
// top right when there is one.
qreal PaintTitle(Page& page, const CharacterSheet& sheet, qreal y)
{
    // A null image, whether there is no portrait or it fails to decode, leaves the title at full
    // width and skips the height floor below.
    const QImage portrait = DecodePortrait(sheet.Portrait.view());
    const qreal top = y;
    qreal width = page.Width();
    if (!portrait.isNull()) {
        page.DrawImage(QRectF(page.Width() - kPortraitSize, y, kPortraitSize, kPortraitSize), portrait);
        // Narrows the text so the name, concept and facts stop short of the portrait's square.
        width -= kPortraitSize + kColumnGap;
    }
    const QFont title = SheetFont(kTitleSize, true);
    const qreal titleLine = page.LineHeight(title);
    for (const QString& line : page.Wrap(title, Text(sheet.Title), width, kTitleLines)) {
        page.DrawText(QRectF(0, y, width, titleLine), title, line, Qt::AlignLeft);
        y += titleLine;
    }
    if (!sheet.Concept.empty()) {
        QFont conceptFont = SheetFont(kHeadingSize);
        conceptFont.setItalic(true);
        const qreal conceptLine = page.LineHeight(conceptFont);
        for (const QString& line : page.Wrap(conceptFont, Text(sheet.Concept), width, kConceptLines)) {
            page.DrawText(QRectF(0, y, width, conceptLine), conceptFont, line, Qt::AlignLeft);
            y += conceptLine;
        }
    }
    QStringList facts;
    for (const std::string& fact : sheet.Facts) {
        facts << Text(fact);
    }
    const QFont factFont = SheetFont(kFactSize);
    const qreal factLine = page.LineHeight(factFont);
    // The facts are joined with five spaces and drawn on one line without wrapping; with no facts
    // the line stays empty, but y still advances past it.
    page.DrawText(QRectF(0, y, width, factLine), factFont, facts.join(QStringLiteral("     ")), Qt::AlignLeft,
                  kMuted);
    y += factLine + kGap / 2;
    if (!portrait.isNull()) {
        // Keeps the rule below the portrait when the text is shorter. With top 0 and text ending
        // at 40, y becomes 84 + kGap/2.
        y = std::max(y, top + kPortraitSize + kGap / 2);
    }
    page.DrawRule(y, 0, page.Width());
    return y + kGap;
}

// With no problems it draws nothing and returns y unchanged, adding no gap.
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

    page.DrawText(QRectF(0, y, page.Width(), headingLine), heading, Text(Translate("Sheet", "Problems")),
                  Qt::AlignLeft, kWarning);
    y += headingLine;
    const int count = static_cast<int>(sheet.Problems.size());
    for (int i = 0; i < count; ++i) {
        const QStringList lines =
            page.Wrap(body, Text(sheet.Problems[i]), page.Width() - indent, kProblemLines);
        const bool lastOne = i == count - 1;
        if (y + line * static_cast<qreal>(lines.size()) + (lastOne ? 0 : line) > bottom) {
            // count - i counts the problem that did not fit along with those after it.
            page.DrawText(
                QRectF(0, y, page.Width(), line), body,
                Text(Translate("Sheet", "%1 and %2 more: the Sheet tab and the text sheet list them all."))
                    .arg(kEllipsis)
                    .arg(count - i),
                Qt::AlignLeft, kWarning);
            y += line;
            break;
        }
        // The bullet goes only beside a problem's first line; continuation lines sit at the same
        // indent without one.
        page.DrawText(QRectF(0, y, indent, line), body, QStringLiteral("\u2022"), Qt::AlignLeft, kWarning);
        for (const QString& text : lines) {
            page.DrawText(QRectF(indent, y, page.Width() - indent, line), body, text, Qt::AlignLeft,
                          kWarning);
            y += line;
        }
    }
    return y + kGap;
}

// ------------------------------------------------------------------ tables

qreal PaintAttributes(Page& page, const CharacterSheet& sheet, qreal y)
{
    const QFont heading = SheetFont(kBodySize, true);
    const QFont body = SheetFont(kBodySize);
    const qreal row = page.LineHeight(body) * kRowSpacing;
    // The attributes fill the left half and the derived values the right half, with kColumnGap
    // between them.
    const qreal half = (page.Width() - kColumnGap) / 2;
    const QStringList attributeHeadings = {Text(Translate("Sheet", "Attribute")),
                                           Text(Translate("Sheet", "Value")),
                                           Text(Translate("Sheet", "Cost"))};
    const qreal number = NumberWidth(page, heading, attributeHeadings) + 4;
    const Table attributes{0, half, attributeHeadings, number};
    const Table derived{half + kColumnGap,
                        half,
                        {Text(Translate("Sheet", "Derived value")), Text(Translate("Sheet", "Value"))},
                        number};

    // Both heading rows share y, so the two tables start side by side.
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
    // Resets rowTop so the derived values start on the same first row as the attributes.
    rowTop = y + row;
    for (const SheetDerivedValue& value : sheet.Derived) {
        PaintRow(page, derived, rowTop, row, body, {Text(value.Caption), Text(value.Value)});
        rowTop += row;
    }
    // The height follows the longer of the two lists plus the heading row. For example, 8
    // attributes and 5 derived values take 9 rows.
    y += row * static_cast<qreal>(1 + std::max(sheet.Attributes.size(), sheet.Derived.size())) + kGap / 2;

    // Both pools on one line, an overspent one in the warning colour.
    const QFont pointsFont = SheetFont(kBodySize, true);
    const qreal pointsLine = page.LineHeight(pointsFont);
    qreal left = 0;
    // The attribute pool goes in the left half and the skill pool in the right, because left moves
    // by one half plus the gap.
    for (const SheetPoints* points : {&sheet.AttributePoints, &sheet.SkillPoints}) {
        const QString text = Text(points->Caption + ": " + points->Summary());
        page.DrawText(QRectF(left, y, half, pointsLine), pointsFont, text, Qt::AlignLeft,
                      points->Overspent() ? kWarning : kInk);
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

// Flattens the categories into one list, each name followed by its skills; PaintSkills relies on
// lines[i] matching placement.places[i].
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
    // places[i] holds the column and row for lines[i]; Place appends only while it also counts
    // placed, so the two stay equal.
    std::vector<std::pair<int, int>> places;
    std::size_t placed = 0;
};

// Fills each column top to bottom before moving right, and stops at the first line that has no
// column left.
Placement Place(const std::vector<SkillLine>& lines, int columns, int rows)
{
    Placement placement;
    int column = 0;
    int row = 0;
    for (const SkillLine& line : lines) {
        // A category name that would fall on a column's last row moves to the next column. With 3
        // rows and lines C, s, C, the second C goes to column 1, row 0.
        if (row == rows - 1 && line.category != nullptr) {
            row = 0;
            ++column;
        }
        if (row >= rows) {
            row = 0;
            ++column;
        }
        // Zero or negative rows, which happen when the height is less than two rows, place
        // nothing.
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
    // If nothing fits, the grid from the last attempt is returned: the smallest size in
    // kMaxSkillColumns columns, only partly placed.
    SkillGrid grid;
    for (const qreal size : kSkillSizes) {
        const qreal row = page.LineHeight(SheetFont(size)) * kRowSpacing;
        // One row is set aside for each column's heading. With height 300 and row 10, floor gives
        // 30, so 29 rows remain.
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

// Gives the y below the skills' last row. `balanced`: the columns share the
// lines evenly rather than each filling to the bottom, so that what follows
// the skills (the long texts) finds room on the page.
qreal PaintSkills(Page& page, const CharacterSheet& sheet, qreal y, qreal bottom, bool balanced)
{
    const QFont heading = SheetFont(kHeadingSize, true);
    const qreal headingLine = page.LineHeight(heading);
    page.DrawText(QRectF(0, y, page.Width(), headingLine), heading, Text(Translate("Sheet", "Skills")),
                  Qt::AlignLeft);
    const QFont legend = SheetFont(kFooterSize);
    // The legend is right-aligned within the right two thirds, beside the heading.
    page.DrawText(QRectF(page.Width() / 3, y, page.Width() * 2 / 3, headingLine), legend,
                  Text(Translate("Sheet", "Bold: complex skill (double cost).   Sp.: specializations.")),
                  Qt::AlignRight, kMuted);
    y += headingLine;

    const std::vector<SkillLine> lines = SkillLines(sheet);
    // Empty only when there are no categories at all, since each category adds a line for its
    // name.
    if (lines.empty()) {
        const QFont body = SheetFont(kBodySize);
        page.DrawText(QRectF(0, y, page.Width(), page.LineHeight(body)), body,
                      Text(Translate("Sheet", "No skills.")), Qt::AlignLeft, kMuted);
        return y + page.LineHeight(body);
    }

    SkillGrid grid = ChooseGrid(page, lines, bottom - y);
    if (balanced && grid.placement.placed == lines.size()) {
        const int columns = grid.columns;
        // Starts from the fewest rows that could hold every line, ceil(lines/columns); 25 lines in
        // 3 columns start at 9. It grows while the category rule still pushes lines out, and stops
        // short of the full height.
        for (int rows = static_cast<int>((lines.size() + static_cast<std::size_t>(columns) - 1) /
                                         static_cast<std::size_t>(columns));
             rows < grid.rows; ++rows) {
            Placement even = Place(lines, columns, rows);
            if (even.placed == lines.size()) {
                grid.rows = rows;
                grid.placement = std::move(even);
                break;
            }
        }
    }
    const bool cut = grid.placement.placed < lines.size();
    // The slot of the last placed line is freed for the summary, so that line and all after it
    // count as left out.
    if (cut && grid.placement.placed > 0) {
        // The last place says how many skills did not fit.
        --grid.placement.placed;
    }
    const QFont body = SheetFont(grid.size);
    const QFont bold = SheetFont(grid.size, true);
    const qreal row = page.LineHeight(body) * kRowSpacing;
    const qreal columnWidth = (page.Width() - (grid.columns - 1) * kColumnGap) / grid.columns;
    const QStringList headings = {Text(Translate("Sheet", "Skill")), Text(Translate("Sheet", "Level")),
                                  Text(Translate("Sheet", "Sp.")), Text(Translate("Sheet", "Cost"))};
    const qreal number = NumberWidth(page, bold, headings);
    const auto tableOf = [&](int column) {
        return Table{column * (columnWidth + kColumnGap), columnWidth, headings, number};
    };
    // Only columns that received a line get a heading; with nothing placed, one heading is still
    // drawn.
    const int usedColumns =
        grid.placement.placed == 0 ? 1 : grid.placement.places[grid.placement.placed - 1].first + 1;
    for (int column = 0; column < usedColumns; ++column) {
        const Table table = tableOf(column);
        PaintRow(page, table, y, row, bold, table.headings, kMuted);
        page.DrawRule(y + row, table.left, table.left + table.width);
    }
    for (std::size_t i = 0; i < grid.placement.placed; ++i) {
        const auto [column, rowIndex] = grid.placement.places[i];
        const Table table = tableOf(column);
        // The 1 skips the heading row at the top of every column.
        const qreal top = y + row * (1 + rowIndex);
        if (const SheetCategory* category = lines[i].category) {
            page.DrawText(QRectF(table.left, top, table.width, row), bold, Text(category->Name),
                          Qt::AlignLeft);
            continue;
        }
        const SheetSkill& skill = *lines[i].skill;
        PaintRow(page, table, top, row, skill.Complex ? bold : body,
                 {Text(skill.NameWithSpecializations()), QString::number(skill.Level),
                  skill.Specializations > 0 ? QString::number(skill.Specializations) : QString(),
                  QString::number(skill.Cost)});
    }
    if (cut && !grid.placement.places.empty()) {
        int left = 0;
        for (std::size_t i = grid.placement.placed; i < lines.size(); ++i) {
            // Counts only skills, not category names, among the lines left out.
            left += lines[i].skill != nullptr ? 1 : 0;
        }
        // places[placed] is the slot freed above, now holding the summary.
        const auto [column, rowIndex] = grid.placement.places[grid.placement.placed];
        const Table table = tableOf(column);
        page.DrawText(QRectF(table.left, y + row * (1 + rowIndex), table.width, row), body,
                      Text(Translate("Sheet", "%1 and %2 more skills: the text sheet lists them all."))
                          .arg(kEllipsis)
                          .arg(left),
                      Qt::AlignLeft, kMuted);
    }
    int rowsUsed = 0;
    // i <= placed includes the summary's slot when there is one, so the returned y clears it.
    for (std::size_t i = 0; i < grid.placement.places.size() && i <= grid.placement.placed; ++i) {
        rowsUsed = std::max(rowsUsed, grid.placement.places[i].second + 1);
    }
    return y + row * (1 + rowsUsed);
}

} // namespace

QStringList SheetLayout::Wrap(const QString& text, const QFont& font, qreal width, int maxLines,
                              const QPaintDevice* device)
{
    return sheetpaint::WrapText(text, font, width, maxLines, device);
}

QString SheetLayout::Creator()
{
    return QString::fromUtf8(kProgramNameAndVersion.data(),
                             static_cast<qsizetype>(kProgramNameAndVersion.size()));
}

QPageSize SheetLayout::PageSize(const QLocale& locale)
{
    // Letter only for the US imperial measurement system; every other locale gets A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

void SheetLayout::Paint(QPainter& painter, const QRectF& area, const CharacterSheet& sheet,
                        const QDate& printedOn, const std::function<bool()>& newPage)
{
    // save and restore keep the antialiasing hint from outliving this call on the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Page page(painter, area);
    // The footer sits at the same y on every page, and the skills and writings stop kGap above it.
    const qreal footerTop = page.Height() - FooterHeight(page);
    qreal y = PaintTitle(page, sheet, 0);
    y = PaintProblems(page, sheet, y);
    y = PaintAttributes(page, sheet, y);
    // The skills take the page when they need it; the texts follow them,
    // onto further pages when they need those.
    const qreal bottom = footerTop - kGap;
    std::vector<std::pair<std::string, const SharedText*>> writings = sheet.Writings();
    // Balanced columns leave room below the skills when there are writings to follow them.
    y = PaintSkills(page, sheet, y, bottom, !writings.empty());
    const QFont continued = SheetFont(kHeadingSize, true);
    // With no newPage it returns nothing and paints no footer, leaving the final PaintFooter to do
    // that. Otherwise it paints this page's footer before the page is left.
    const sheetpaint::TurnPage turnPage = [&]() -> std::optional<qreal> {
        if (!newPage) {
            return std::nullopt;
        }
        PaintFooter(page, printedOn, footerTop);
        if (!newPage()) {
            return std::nullopt;
        }
        const qreal line = page.LineHeight(continued);
        page.DrawText(QRectF(0, 0, page.Width(), line), continued,
                      Text(FormatText(Translate("Sheet", "%1 (continued)"), {sheet.Title})), Qt::AlignLeft,
                      kMutedColour);
        page.DrawRule(line + kGap / 2, 0, page.Width());
        // The text on the new page starts below the "continued" heading and its rule.
        return line + kGap;
    };
    if (!writings.empty()) {
        PaintWritings(page, sheet, y + kGap, bottom, turnPage);
    }
    // Paints the footer of the last page in use.
    PaintFooter(page, printedOn, footerTop);
    painter.restore();
}

void SheetLayout::PaintPage(QPainter& painter, QPagedPaintDevice& device, const CharacterSheet& sheet,
                            const QDate& printedOn)
{
    // Only the size of the page's paint rectangle, in pixels at the device's vertical logical DPI,
    // is used; the area is placed at the painter's origin.
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiY());
    Paint(painter, QRectF(QPointF(0, 0), paintRect.size()), sheet, printedOn,
          [&device] { return device.newPage(); });
}

} // namespace vantorel
