#pragma once

// What the printed pages share: sizes, colours and the typeface, the painter
// seen in points, a table row, and the footer with the date and the program.

#include "core/translate.h"
#include "sheet/colours.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <string>

namespace vantorel::sheetpaint {

// The layout is worked out in points (1/72 inch) from the top left of the
// area; Page turns them into the device's own units.
constexpr qreal kTitleSize = 18;
constexpr qreal kFactSize = 9;
constexpr qreal kHeadingSize = 10;
constexpr qreal kBodySize = 8.5;
constexpr qreal kFooterSize = 7;
constexpr qreal kGap = 6;
constexpr qreal kColumnGap = 14;
constexpr qreal kRowSpacing = 1.18; // a table row's height, in lines of its type
constexpr int kProblemLines = 3;    // lines one problem may take before it is cut

inline const QColor kInk{0, 0, 0};
// The meaningful colours as they read on the paper.
inline const QColor kWarning = ReadableOn(kWarningColour, kPaperColour);
inline const QColor kMuted = ReadableOn(kMutedColour, kPaperColour);
inline const QColor kRule{170, 170, 170};

inline const QString kEllipsis = QStringLiteral("\u2026");
// No line of a page holds more than a few hundred characters: eliding a skill
// name of a million of them would lay them all out, for seconds and tens of
// megabytes.
constexpr qsizetype kMostCharactersOnALine = 2000;

inline QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The sheet's typeface at `points`.
QFont SheetFont(qreal points, bool bold = false);

// `text` broken into lines of at most `width` device units for `device`
// (the screen without one), at word boundaries where there are any; past
// `maxLines` the last line takes the rest, cut with an ellipsis.
QStringList WrapText(const QString& text, const QFont& font, qreal width, int maxLines,
                     const QPaintDevice* device);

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
        const QString cut =
            text.size() > kMostCharactersOnALine ? text.left(kMostCharactersOnALine) + kEllipsis : text;
        const QString shown = Metrics(font).elidedText(cut, Qt::ElideRight, box.width() * m_scale);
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

    // `image` as large as fits in `box`, its proportions kept, against the
    // box's top right corner.
    void DrawImage(const QRectF& box, const QImage& image)
    {
        if (image.isNull()) {
            return;
        }
        const QSizeF fitted = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        const QRectF target(box.right() - fitted.width(), box.top(), fitted.width(), fitted.height());
        m_painter.save();
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.drawImage(ToDevice(target), image);
        m_painter.restore();
    }

    // `text` broken into lines of at most `width` (WrapText).
    QStringList Wrap(const QFont& font, const QString& text, qreal width, int maxLines) const
    {
        return WrapText(text, font, width * m_scale, maxLines, m_painter.device());
    }

  private:
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, m_painter.device()); }

    QPointF ToDevice(QPointF point) const { return m_area.topLeft() + point * m_scale; }
    QRectF ToDevice(const QRectF& box) const { return {ToDevice(box.topLeft()), box.size() * m_scale}; }

    QPainter& m_painter;
    QRectF m_area;
    qreal m_scale;
};

// A table of a text column and number columns, `width` wide at `left`.
struct Table final {
    qreal left;
    qreal width;
    QStringList headings; // the first is the text column's
    qreal numberWidth;    // each number column's width
};

// A number column's width: its heading whole in `headingFont`, whatever the
// type, and room for the widest number a cell holds.
qreal NumberWidth(const Page& page, const QFont& headingFont, const QStringList& headings);

// One row of `table` at `y`: the text cell cut to its column, the numbers
// right-aligned in theirs.
void PaintRow(Page& page, const Table& table, qreal y, qreal height, const QFont& font,
              const QStringList& cells, const QColor& colour = kInk);

// A rule at `top`, and under it the date on the left and the program's name
// and version on the right.
void PaintFooter(Page& page, const QDate& printedOn, qreal top);

// How far from the area's bottom the footer's rule lies.
qreal FooterHeight(const Page& page);

} // namespace vantorel::sheetpaint
