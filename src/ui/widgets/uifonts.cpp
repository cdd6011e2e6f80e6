#include "ui/widgets/uifonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace vantorel {

namespace {

constexpr int kFormPixelSize = 11;

// The first of `wanted` that is installed; where none is, the face Qt and
// fontconfig would pick for the list, worked out once. Asking for an
// installed family by its name spares fontconfig working out a substitute for
// a missing one each time a face is loaded, and gives the same face: a metric
// twin stands in for Arial only where Arial is missing.
QString InstalledFamily(std::initializer_list<QLatin1String> wanted)
{
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QLatin1String family : wanted) {
        const auto found = std::find_if(installed.begin(), installed.end(), [family](const QString& name) {
            return name.compare(family, Qt::CaseInsensitive) == 0;
        });
        if (found != installed.end()) {
            return *found;
        }
        families << family;
    }
    QFont probe = QApplication::font();
    probe.setFamilies(families << QApplication::font().family());
    probe.setPixelSize(kFormPixelSize);
    return QFontInfo(probe).family();
}

QFont MakeFont(const QString& family, bool bold)
{
    QFont font = QApplication::font();
    font.setFamilies({family});
    font.setPixelSize(kFormPixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont FormFont(bool bold)
{
    static const QString family = InstalledFamily({QLatin1String("Arial"), QLatin1String("Liberation Sans"),
                                                   QLatin1String("Arimo"), QLatin1String("Nimbus Sans")});
    return MakeFont(family, bold);
}

QFont NarrowFont(bool bold)
{
    static const QString family =
        InstalledFamily({QLatin1String("Arial Narrow"), QLatin1String("Liberation Sans Narrow"),
                         QLatin1String("Nimbus Sans Narrow")});
    QFont font = MakeFont(family, bold);
    // Lets a fallback face pick its condensed cut where it has one.
    font.setStretch(QFont::Condensed);
    return font;
}

} // namespace vantorel
