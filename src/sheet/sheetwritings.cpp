#include "sheet/sheetwritings.h"

#include <QStringList>

#include <optional>

namespace vantorel::sheetpaint {

namespace {

// More than kMostWritingPages pages can hold: no text is laid out further.
constexpr qsizetype kMostCharactersLaidOut = 200000;

} // namespace

qreal PaintWritings(Page& page, const CharacterSheet& sheet, qreal y, qreal bottom, const TurnPage& turnPage)
{
    const QFont heading = SheetFont(kHeadingSize, true);
    const QFont body = SheetFont(kBodySize);
    const qreal headingLine = page.LineHeight(heading);
    const qreal line = page.LineHeight(body);
    int pagesTurned = 0;
    // Makes room for `height` below y, on a new page when this one is full;
    // false when there is none to be had.
    const auto roomFor = [&](qreal height) {
        if (y + height <= bottom) {
            return true;
        }
        std::optional<qreal> top;
        if (pagesTurned < kMostWritingPages && turnPage) {
            top = turnPage();
        }
        if (!top) {
            return false;
        }
        ++pagesTurned;
        y = *top;
        return true;
    };
    const auto cutHere = [&] {
        page.DrawText(QRectF(0, std::min(y, bottom - line), page.Width(), line), body,
                      Text(Translate("Sheet", "%1 the rest is on the text sheet.")).arg(kEllipsis),
                      Qt::AlignLeft, kMuted);
        return y + line;
    };

    for (const auto& [title, writing] : sheet.Writings()) {
        // A heading never ends a page: it goes with its first line.
        if (!roomFor(kGap + headingLine + line)) {
            return cutHere();
        }
        y += kGap;
        page.DrawText(QRectF(0, y, page.Width(), headingLine), heading,
                      QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())), Qt::AlignLeft);
        y += headingLine;
        QString text = Text(writing->str());
        const bool tooLong = text.size() > kMostCharactersLaidOut;
        if (tooLong) {
            text.truncate(kMostCharactersLaidOut);
        }
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            const QStringList lines = paragraph.isEmpty() ? QStringList{QString()}
                                                          : page.Wrap(body, paragraph, page.Width(), 1 << 20);
            for (const QString& shown : lines) {
                if (!roomFor(line)) {
                    return cutHere();
                }
                page.DrawText(QRectF(0, y, page.Width(), line), body, shown, Qt::AlignLeft);
                y += line;
            }
        }
        if (tooLong) {
            if (!roomFor(line)) {
                return cutHere();
            }
            y = cutHere();
        }
    }
    return y;
}

} // namespace vantorel::sheetpaint
