#include "ui/widgets/uifonts.h"

#include <QApplication>
#include <QStringList>

namespace vantorel {

namespace {

constexpr int kFormPixelSize = 11;

QFont MakeFont(QStringList families, bool bold)
{
    families << QApplication::font().family();
    QFont font = QApplication::font();
    font.setFamilies(families);
    font.setPixelSize(kFormPixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont FormFont(bool bold)
{
    return MakeFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                     QStringLiteral("Nimbus Sans")},
                    bold);
}

QFont NarrowFont(bool bold)
{
    QFont font = MakeFont({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                           QStringLiteral("Nimbus Sans Narrow")},
                          bold);
    // Lets a fallback face pick its condensed cut where it has one.
    font.setStretch(QFont::Condensed);
    return font;
}

} // namespace vantorel
