#pragma once

#include "core/charactersheet.h"
#include "ui/sheetpagelines.h"
#include "ui/sheetreading.h"
#include "ui/widgets/readablelines.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace vantorel {

// The Sheet tab: the whole character on one read-only page that scrolls
// downward, the problems at the top in the warning colour. The page draws its
// lines itself, so that following the character costs next to nothing: a
// text document takes milliseconds to lay out a full character's tables.
// Ctrl+C, or "Copy Sheet as Text" in its context menu, copies the text sheet.
//
// Screen readers meet it as a read-only text of the sheet's reading lines
// (SheetReading), current even while the tab is hidden, with a caret that Up
// and Down move a line at a time (Home and End, with Ctrl, to either end)
// and that the page follows; nothing marks the caret on screen.
//
// Use: add it as a tab and call setSheet(MakeCharacterSheet(rules)) after
// every action; while the tab is not on show that only keeps the sheet.
class SheetPage final : public QAbstractScrollArea, public ReadableLines {
    Q_OBJECT

  public:
    // One line of the page as it is drawn: its cells joined by tabs.
    struct ShownLine final {
        QString text;
        bool bold = false;    // the whole line, or its first cell
        bool warning = false; // in the warning colour
        QColor ink;           // the colour its text is drawn in
    };

    // An empty page named "SheetPage" until the first setSheet.
    explicit SheetPage(QWidget* parent = nullptr);

    // Shows `sheet`: at once while the page is on show, else when it is next
    // shown. A sheet equal to the one held changes nothing.
    void setSheet(const CharacterSheet& sheet);

    // The sheet last given.
    const CharacterSheet& sheet() const { return m_sheet; }

    // The lines the page draws now, top to bottom, wrapped lines as drawn.
    std::vector<ShownLine> shownLines() const;

    // The sheet as screen readers read it (see ReadableLines).
    QString ReadingText() const override;
    int CaretOffset() const override;
    void SetCaretOffset(int offset) override;
    void ShowOffset(int offset) override;
    QRect LineRectAt(int offset) const override;
    int OffsetAt(QPoint point) const override;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    using Style = SheetPageLine::Style;
    using Shape = SheetPageLine::Shape;
    using Line = SheetPageLine;

    // A line placed on the page: its top, and for a wrapped line its lines.
    struct Placed final {
        int top = 0;
        QStringList wrapped;
    };

    void buildLines();
    void place();
    void paintLine(QPainter& painter, const Line& line, const Placed& placed) const;
    // The colour of `line`'s text: the warning colour or the muted one as
    // they read on the page in the palette in use, else the palette's text.
    QColor inkOf(const Line& line) const;
    QColor mutedInk() const;
    void copySheet() const;
    const SheetReading& reading() const;
    // Where reading line `line` is drawn, in the viewport's coordinates as
    // scrolled now; empty while the page is not laid out for the sheet held.
    QRect drawnRect(int line) const;
    // Puts the caret on reading line `line` (clamped), brings it into view
    // and tells assistive tools.
    void moveCaret(int line);
    void showLine(int line);
    QFont fontOf(Style style, bool bold = false) const;
    int lineHeight(Style style) const;

    CharacterSheet m_sheet;
    bool m_stale = false;
    // Read from m_sheet when first asked for after a change.
    mutable SheetReading m_reading;
    mutable bool m_readingStale = true;
    int m_caretLine = 0;
    std::vector<Line> m_lines;
    std::vector<Placed> m_placed;
    int m_height = 0;
};

} // namespace vantorel
