/*
 * Draws a CharacterSheet as a read-only, vertically scrolling page and offers it to assistive
 * technology as text. `setSheet` keeps the sheet and marks both the layout and the reading stale;
 * while hidden, building the lines (`SheetPageLines::Of`) and placing them waits until
 * `showEvent`. `place` gives each line its top and, for wrapped lines, its rows for the current
 * width; painting, hit-testing and scrolling all use those tops, and `m_placed[i]` always pairs
 * with `m_lines[i]`. A `SheetReading` of the sheet is built on first use after a change; the caret
 * is a line index into it, and `drawnRect` finds the drawn line of a reading line through each
 * line's `reads` keys.
 */
#include "ui/sheetpage.h"

#include "files/sheettext.h"
#include "sheet/colours.h"
#include "sheet/sheetlayout.h"
#include "ui/colourtheme.h"
#include "ui/formwidgets.h"
#include "ui/sheetpagelines.h"
#include "ui/widgets/accessiblefactory.h"
#include "ui/widgets/linesaccessible.h"
#include "ui/widgets/uifonts.h"
#include "ui/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace vantorel {

namespace {

// Kept on both sides: the usable width is the viewport width less twice this.
constexpr int kMargin = 6;
constexpr int kNumberWidth = 40;     // each number column of the skill table
constexpr int kPairNumberWidth = 32; // each number column beside the attributes
constexpr int kTableGap = 12;
// Passed as the row limit to the title's wrapping.
constexpr int kTitleLines = 3; // a longer name is cut with an ellipsis
constexpr int kTitlePixelSize = 15;
constexpr int kHeadingPixelSize = 13;

// The page's measures at 100 %, at the zoom in force.
int Px(int pixels)
{
    return Zoom::Scaled(pixels);
}

// Room for a bullet before the text it marks.
int MarkerWidth(const QFont& font)
{
    // The same width is used when wrapping in `place` and when drawing in `paintLine`, so the
    // wrapped text fits beside the marker.
    return QFontMetrics(font).horizontalAdvance(QStringLiteral("\u2022  "));
}

} // namespace

SheetPage::SheetPage(QWidget* parent) : QAbstractScrollArea(parent)
{
    InstallAccessibleFactory<SheetPage, LinesAccessible>();
    setObjectName(QStringLiteral("SheetPage"));
    setAccessibleName(tr("Character sheet"));
    setFont(FormFont());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Lines are wrapped or elided to the viewport width, so the page never needs to scroll
    // sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void SheetPage::setSheet(const CharacterSheet& sheet)
{
    // The empty check makes the first call build even when the sheet equals the one held from
    // construction.
    if (sheet == m_sheet && !m_stale && !m_lines.empty()) {
        return;
    }
    m_sheet = sheet;
    m_stale = true;
    // The reading is rebuilt lazily, on the next offset or text query.
    m_readingStale = true;
    // A hidden page does no layout; `showEvent` finds `m_stale` set and does it then.
    if (isVisible()) {
        buildLines();
        place();
    }
}

void SheetPage::showEvent(QShowEvent* event)
{
    if (m_stale) {
        buildLines();
        place();
    }
    QAbstractScrollArea::showEvent(event);
}

void SheetPage::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // While stale, nothing placed is current; the next `showEvent` builds and places.
    if (!m_stale) {
        place();
    }
}

void SheetPage::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new zoom comes as a new face: the lines are placed again.
    if (event->type() == QEvent::FontChange && !m_stale && !m_lines.empty()) {
        place();
    }
}

// ------------------------------------------------------------------ lines

void SheetPage::buildLines()
{
    m_lines = SheetPageLines::Of(m_sheet);
}

QFont SheetPage::fontOf(Style style, bool bold) const
{
    // Bold for Bold, Title, Heading and Category lines, or when a cell asks for it.
    QFont font = FormFont(bold || style == Style::Bold || style == Style::Title || style == Style::Heading ||
                          style == Style::Category);
    if (style == Style::Concept) {
        font.setItalic(true);
    }
    if (style == Style::Title) {
        font.setPixelSize(Px(kTitlePixelSize));
    } else if (style == Style::Heading) {
        font.setPixelSize(Px(kHeadingPixelSize));
    } else {
        // Every other style keeps the form font's own pixel size, scaled by the zoom.
        font.setPixelSize(Px(font.pixelSize()));
        font.setItalic(style == Style::Category);
    }
    return font;
}

int SheetPage::lineHeight(Style style) const
{
    // Each row is the font's height plus 2 px at 100 %, scaled.
    return QFontMetrics(fontOf(style)).height() + Px(2);
}

// Works out where each line goes for the page's width; only the wrapped
// lines (the name and the problems) need their text measured.
void SheetPage::place()
{
    const int width = viewport()->width() - 2 * Px(kMargin);
    m_placed.clear();
    m_placed.reserve(m_lines.size());
    int top = Px(kMargin);
    const Line* previous = nullptr;
    for (const Line& line : m_lines) {
        // A little air above each new part of the sheet.
        const bool newPart =
            line.style == Style::Title || line.style == Style::Heading ||
            (line.shape == Shape::TwoTables && line.style == Style::Bold) ||
            (previous && previous->shape == Shape::TwoTables && line.shape != Shape::TwoTables) ||
            (line.style == Style::Category && previous && previous->style != Style::Bold);
        // The first line gets no extra space above it; the top margin already separates it.
        if (newPart && previous) {
            top += Px(6);
        }
        Placed placed{top, {}};
        if (line.shape == Shape::Wrapped) {
            // A text after a marker (a problem's bullet) wraps beside it.
            const QFont font = fontOf(line.style);
            // The text is the last cell; with two cells the first is a marker, and `value` gives
            // an empty string on a line with no cells.
            const QString text = line.cells.value(line.cells.size() - 1);
            const int indent = line.cells.size() > 1 ? MarkerWidth(font) : 0;
            // 1000 rows is far more than the page needs, so only the title is effectively capped.
            const int most = line.style == Style::Title ? kTitleLines : 1000;
            placed.wrapped = SheetLayout::Wrap(text, font, width - indent, most);
            // A line wrapped to 3 rows takes 3 row heights; one that wraps to nothing still takes
            // one.
            top += lineHeight(line.style) * static_cast<int>(std::max<qsizetype>(1, placed.wrapped.size()));
        } else {
            top += lineHeight(line.style);
        }
        previous = &line;
        m_placed.push_back(std::move(placed));
    }
    // Content 900 px tall in a 600 px viewport gives a scroll range of 0 to 300; shorter content
    // gives 0 to 0.
    m_height = top + Px(kMargin);
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(lineHeight(Style::Plain));
    verticalScrollBar()->setRange(0, std::max(0, m_height - viewport()->height()));
    m_stale = false;
    viewport()->update();
}

// One entry per drawn row: a wrapped line gives one per row, with its marker and a space only
// before the first; other lines join their cells with tabs.
std::vector<SheetPage::ShownLine> SheetPage::shownLines() const
{
    std::vector<ShownLine> shown;
    for (std::size_t i = 0; i < m_placed.size(); ++i) {
        const Line& line = m_lines[i];
        const bool bold = line.firstBold || line.style == Style::Bold || line.style == Style::Title ||
                          line.style == Style::Heading || line.style == Style::Category;
        if (line.shape == Shape::Wrapped) {
            QString marker = line.cells.size() > 1 ? line.cells.value(0) + QLatin1Char(' ') : QString();
            for (const QString& text : m_placed[i].wrapped) {
                shown.push_back({marker + text, bold, line.warning, inkOf(line)});
                marker.clear();
            }
        } else {
            shown.push_back({line.cells.join(QLatin1Char('\t')), bold, line.warning, inkOf(line)});
        }
    }
    return shown;
}

// ------------------------------------------------------------------ drawing

QColor SheetPage::inkOf(const Line& line) const
{
    if (line.warning) {
        // Warnings and muted text get their colours adjusted against the page's background, so
        // they stay readable in light and dark palettes.
        return ColourTheme::OnSurface(kWarningColour, palette().color(QPalette::Base));
    }
    return line.style == Style::Muted ? mutedInk() : palette().color(QPalette::Text);
}

QColor SheetPage::mutedInk() const
{
    return ColourTheme::OnSurface(kMutedColour, palette().color(QPalette::Base));
}

void SheetPage::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const int scrolled = verticalScrollBar()->value();
    // The exposed rectangle is in viewport coordinates; shifting it by the scroll value puts it in
    // page coordinates, the same as the stored tops.
    const QRect visible = event->rect().translated(0, scrolled);
    painter.translate(0, -scrolled);
    for (std::size_t i = 0; i < m_placed.size(); ++i) {
        const Placed& placed = m_placed[i];
        // A line reaches down to the next line's top (the last to the page's end); since tops only
        // grow, drawing stops at the first line below the exposed area.
        const int bottom = i + 1 < m_placed.size() ? m_placed[i + 1].top : m_height;
        if (bottom < visible.top()) {
            continue;
        }
        if (placed.top > visible.bottom()) {
            break;
        }
        paintLine(painter, m_lines[i], placed);
    }
}

void SheetPage::paintLine(QPainter& painter, const Line& line, const Placed& placed) const
{
    const int margin = Px(kMargin);
    const int width = viewport()->width() - 2 * margin;
    // Every row of a line, wrapped or not, uses this one height.
    const int height = lineHeight(line.style);
    painter.setPen(inkOf(line));
    const auto cell = [&](int left, int right, const QString& text, Qt::Alignment alignment,
                          bool bold = false) {
        const QFont font = fontOf(line.style, bold);
        painter.setFont(font);
        const QRect box(margin + left, placed.top, right - left, height);
        // Text longer than its cell is cut with an ellipsis instead of running into the next
        // column.
        painter.drawText(box, static_cast<int>(alignment | Qt::AlignVCenter),
                         QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width()));
    };

    switch (line.shape) {
    case Shape::Wrapped: {
        const QFont font = fontOf(line.style);
        painter.setFont(font);
        const int indent = line.cells.size() > 1 ? MarkerWidth(font) : 0;
        if (indent > 0) {
            painter.drawText(QRect(margin, placed.top, indent, height), Qt::AlignLeft | Qt::AlignVCenter,
                             line.cells.value(0));
        }
        int top = placed.top;
        for (const QString& text : placed.wrapped) {
            painter.drawText(QRect(margin + indent, top, width - indent, height),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
            top += height;
        }
        break;
    }
    case Shape::Table: {
        const int number = Px(kNumberWidth);
        // Three equal number columns at the right edge: at a width of 500 and 100 %, they span
        // 380–420, 420–460 and 460–500, and the name cell 0–376. A line with a single cell gets
        // the whole width.
        const int firstNumber = width - 3 * number;
        cell(0, line.cells.size() > 1 ? firstNumber - Px(4) : width, line.cells.value(0), Qt::AlignLeft,
             line.firstBold);
        for (int k = 1; k < line.cells.size(); ++k) {
            cell(firstNumber + (k - 1) * number, firstNumber + k * number, line.cells[k], Qt::AlignRight);
        }
        break;
    }
    case Shape::TwoTables: {
        const int gap = Px(kTableGap);
        const int number = Px(kPairNumberWidth);
        // With a width of 500 and a gap of 12 at 100 %, half is 244: left name 0–178, its numbers
        // 180–212 and 212–244; right name 256–466, its number 468–500.
        const int half = (width - gap) / 2;
        cell(0, half - 2 * number - Px(2), line.cells.value(0), Qt::AlignLeft);
        cell(half - 2 * number, half - number, line.cells.value(1), Qt::AlignRight);
        cell(half - number, half, line.cells.value(2), Qt::AlignRight);
        cell(half + gap, width - number - Px(2), line.cells.value(3), Qt::AlignLeft);
        cell(width - number, width, line.cells.value(4), Qt::AlignRight);
        break;
    }
    // Cells follow one another, each advancing by its width plus a space; in a Heading, the cells
    // after the first switch to the muted font and ink for the rest of the line.
    case Shape::Run: {
        int left = 0;
        for (int k = 0; k < line.cells.size(); ++k) {
            const bool bold = k == 0 && line.firstBold;
            Style style = line.style;
            if (k > 0 && style == Style::Heading) {
                style = Style::Muted;
                painter.setPen(mutedInk());
            }
            const QFont font = fontOf(style, bold);
            const int advance = QFontMetrics(font).horizontalAdvance(line.cells[k] + QLatin1Char(' '));
            painter.setFont(font);
            painter.drawText(QRect(margin + left, placed.top, width - left, height),
                             Qt::AlignLeft | Qt::AlignVCenter, line.cells[k]);
            left += advance;
        }
        break;
    }
    }
}

// ------------------------------------------------------------------ reading

const SheetReading& SheetPage::reading() const
{
    // Rebuilt only after `setSheet` marked it stale, so repeated queries from assistive technology
    // reuse one reading.
    if (m_readingStale) {
        m_reading = SheetReading(m_sheet);
        m_readingStale = false;
    }
    return m_reading;
}

QString SheetPage::ReadingText() const
{
    return reading().text();
}

int SheetPage::CaretOffset() const
{
    return reading().startOf(m_caretLine);
}

void SheetPage::SetCaretOffset(int offset)
{
    moveCaret(reading().lineAt(offset));
}

void SheetPage::ShowOffset(int offset)
{
    showLine(reading().lineAt(offset));
}

QRect SheetPage::LineRectAt(int offset) const
{
    const QRect rect = drawnRect(reading().lineAt(offset));
    // An empty rectangle stays empty instead of being moved to a global position.
    return rect.isEmpty() ? rect : QRect(viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

QRect SheetPage::drawnRect(int line) const
{
    // Nothing is placed while stale, so no rectangle can be given.
    if (m_stale || line < 0 || line >= reading().lineCount()) {
        return {};
    }
    const SheetReading::Key key = reading().keyOf(line);
    std::size_t drawn = m_lines.size();
    bool right = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::vector<SheetReading::Key>& reads = m_lines[i].reads;
        if (const auto found = std::find(reads.begin(), reads.end(), key); found != reads.end()) {
            drawn = i;
            // A key found past the first in `reads` belongs to the right-hand table.
            right = found != reads.begin();
            break;
        }
        // A long text's paragraphs past what the page shows: its last one.
        if (key.part == SheetReadingLine::Part::Writing && !reads.empty() && reads.front().part == key.part &&
            reads.front().index == key.index) {
            // The loop goes on, so a later exact match still wins, and otherwise the last line of
            // that text is kept.
            drawn = i;
        }
    }
    if (drawn >= m_placed.size()) {
        return {};
    }
    const int margin = Px(kMargin);
    const int width = viewport()->width() - 2 * margin;
    const int scrolled = verticalScrollBar()->value();
    const int top = m_placed[drawn].top - scrolled;
    // For the last line the bottom margin is left out of the rectangle.
    const int bottom = (drawn + 1 < m_placed.size() ? m_placed[drawn + 1].top : m_height - margin) - scrolled;
    QRect rect(margin, top, width, bottom - top);
    // Two tables side by side: the left one's line, or the right one's.
    if (m_lines[drawn].shape == Shape::TwoTables) {
        const int half = (width - Px(kTableGap)) / 2;
        rect.setWidth(half);
        if (right) {
            rect.moveLeft(margin + half + Px(kTableGap));
        }
    }
    return rect;
}

int SheetPage::OffsetAt(QPoint point) const
{
    if (m_stale) {
        return -1;
    }
    const QPoint at = viewport()->mapFromGlobal(point) + QPoint(0, verticalScrollBar()->value());
    // The point comes in global coordinates; one outside the visible viewport maps to no offset.
    if (!viewport()->rect().contains(viewport()->mapFromGlobal(point))) {
        return -1;
    }
    for (std::size_t i = 0; i < m_lines.size() && i < m_placed.size(); ++i) {
        const int bottom = i + 1 < m_placed.size() ? m_placed[i + 1].top : m_height;
        const std::vector<SheetReading::Key>& reads = m_lines[i].reads;
        if (at.y() < m_placed[i].top || at.y() >= bottom || reads.empty()) {
            continue;
        }
        // Two tables side by side: the right one's line right of the middle.
        const bool right = reads.size() > 1 && at.x() > viewport()->width() / 2;
        const SheetReading::Key key = reads[right ? 1 : 0];
        // The first reading line with the drawn line's key gives the offset.
        for (int line = 0; line < reading().lineCount(); ++line) {
            if (reading().keyOf(line) == key) {
                return reading().startOf(line);
            }
        }
    }
    return -1;
}

void SheetPage::showLine(int line)
{
    const QRect rect = drawnRect(line);
    if (rect.isEmpty()) {
        return;
    }
    QScrollBar* scroll = verticalScrollBar();
    // Scrolls the least that brings the line into view: up so its top shows, or down so its bottom
    // does; for a line taller than the viewport, the top wins.
    if (rect.top() < 0) {
        scroll->setValue(scroll->value() + rect.top());
    } else if (rect.bottom() >= viewport()->height()) {
        scroll->setValue(scroll->value() + rect.bottom() + 1 - viewport()->height());
    }
}

void SheetPage::moveCaret(int line)
{
    // Kept between the first and last reading line; with no lines the caret stays at 0.
    m_caretLine = std::clamp(line, 0, std::max(0, reading().lineCount() - 1));
    showLine(m_caretLine);
    // Tells assistive technology the caret's new offset after each move, even when clamping left
    // it in place.
    QAccessibleTextCursorEvent moved(this, CaretOffset());
    QAccessible::updateAccessibility(&moved);
}

// ------------------------------------------------------------------ copying

void SheetPage::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySheet();
        return;
    }
    // Can be -1 for an empty reading; `moveCaret` clamps it to 0.
    const int last = reading().lineCount() - 1;
    if (event->matches(QKeySequence::MoveToNextLine)) {
        moveCaret(m_caretLine + 1);
    } else if (event->matches(QKeySequence::MoveToPreviousLine)) {
        moveCaret(m_caretLine - 1);
    } else if (event->matches(QKeySequence::MoveToStartOfDocument) || event->key() == Qt::Key_Home) {
        moveCaret(0);
    } else if (event->matches(QKeySequence::MoveToEndOfDocument) || event->key() == Qt::Key_End) {
        moveCaret(last);
    } else {
        // Page Up and Page Down scroll; the caret goes to the first line in view.
        const int scrolled = verticalScrollBar()->value();
        QAbstractScrollArea::keyPressEvent(event);
        if (verticalScrollBar()->value() != scrolled) {
            int line = 0;
            while (line < last && drawnRect(line).bottom() < 0) {
                ++line;
            }
            moveCaret(line);
        }
    }
}

void SheetPage::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("SheetPageMenu"));
    QAction* copy = menu.addAction(tr("Copy Sheet as Text"));
    copy->setObjectName(QStringLiteral("CopySheet"));
    // Only shows the key in the menu; the key itself is handled in `keyPressEvent`.
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &SheetPage::copySheet);
    menu.exec(event->globalPos());
}

void SheetPage::copySheet() const
{
    // The text comes from the held sheet, not from the drawn lines, so wrapping and elision do not
    // affect it.
    QApplication::clipboard()->setText(QString::fromStdString(SheetText(m_sheet)));
}

} // namespace vantorel
