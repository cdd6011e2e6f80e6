/*
 * Reads and writes the view's three values in QSettings under fixed keys: the zoom as a number,
 * the theme as one of the lowercase names in kThemeNames, and the place as a QPoint. Each reader
 * turns a value it cannot use into nullopt or System. The zoom and position setters compare with
 * the stored value before writing.
 */
#include "ui/viewsettings.h"

#include "ui/zoom.h"

#include <QLatin1String>
#include <QSettings>
#include <QVariant>

#include <array>
#include <utility>

namespace vantorel {

namespace {

const QString kZoomKey = QStringLiteral("view/zoom");
const QString kThemeKey = QStringLiteral("view/theme");
const QString kPositionKey = QStringLiteral("view/position");

constexpr std::array<std::pair<ColourTheme::Choice, const char*>, 3> kThemeNames{{
    {ColourTheme::Choice::System, "system"},
    {ColourTheme::Choice::Light, "light"},
    {ColourTheme::Choice::Dark, "dark"},
}};

} // namespace

std::optional<int> ViewSettings::ZoomPercent()
{
    bool number = false;
    // Going through toString accepts a number and a string alike; a missing key gives an empty
    // string, which fails toInt and leaves number false.
    const int percent = QSettings().value(kZoomKey).toString().toInt(&number);
    if (!number || percent < Zoom::kSmallest || percent > Zoom::kLargest) {
        return std::nullopt;
    }
    // A value inside the range is still snapped, so a hand-edited number between steps reads as
    // one of Zoom's steps.
    return Zoom::Snapped(percent);
}

void ViewSettings::SetZoomPercent(int percent)
{
    QSettings settings;
    // Compared as text, so a stored string "150" counts as equal to the number 150 and is not
    // rewritten.
    if (settings.value(kZoomKey).toString() != QString::number(percent)) {
        settings.setValue(kZoomKey, percent);
    }
}

ColourTheme::Choice ViewSettings::Theme()
{
    const QString name = QSettings().value(kThemeKey).toString();
    for (const auto& [theme, themeName] : kThemeNames) {
        if (name == QLatin1String(themeName)) {
            return theme;
        }
    }
    return ColourTheme::Choice::System;
}

void ViewSettings::SetTheme(ColourTheme::Choice theme)
{
    // A theme that is not in kThemeNames writes nothing at all.
    for (const auto& [known, name] : kThemeNames) {
        if (known == theme) {
            QSettings().setValue(kThemeKey, QLatin1String(name));
        }
    }
}

std::optional<QPoint> ViewSettings::Position()
{
    const QVariant position = QSettings().value(kPositionKey);
    // Only a value that QSettings gives back as a QPoint counts; anything else, including a
    // missing key, reads as none.
    if (position.typeId() != QMetaType::QPoint) {
        return std::nullopt;
    }
    return position.toPoint();
}

void ViewSettings::SetPosition(QPoint position)
{
    QSettings settings;
    if (settings.value(kPositionKey) != QVariant(position)) {
        settings.setValue(kPositionKey, position);
    }
}

} // namespace vantorel
