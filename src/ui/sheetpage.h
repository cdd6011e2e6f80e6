#pragma once

#include "core/charactersheet.h"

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
// Ctrl+C, or "Copy Sheet as Text" in its context menu, copies the text sheet;
// the page's accessible description reads the whole sheet.
//
// Use: add it as a tab and call setSheet(MakeCharacterSheet(rules)) after
// every action; while the tab is not on show that only keeps the sheet.
class SheetPage final : public QAbstractScrollArea {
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

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    enum class Style { Plain, Bold, Title, Heading, Category, Muted, Concept };
    enum class Shape {
        Wrapped,   // one text, broken to the page's width
        Table,     // a text and up to three numbers at fixed columns
        TwoTables, // an attribute's three cells beside a derived value's two
        Run,       // cells one after another, the first in bold
    };

    // A line of the sheet before it is placed.
    struct Line final {
        QStringList cells;
        Shape shape = Shape::Table;
        Style style = Style::Plain;
        bool warning = false;
        bool firstBold = false; // a complex skill's name in a plain line
    };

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
    QFont fontOf(Style style, bool bold = false) const;
    int lineHeight(Style style) const;

    CharacterSheet m_sheet;
    bool m_stale = false;
    std::vector<Line> m_lines;
    std::vector<Placed> m_placed;
    int m_height = 0;
};

} // namespace vantorel
