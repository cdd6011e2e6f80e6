#pragma once

#include "ui/colourtheme.h"

#include <QPoint>

#include <optional>

namespace vantorel {

// How the window was last seen, kept between runs in the same settings as
// DesktopSettings: the zoom, the colour theme and where the window stood.
// Whatever a damaged or hand-edited settings file holds instead (a zoom out
// of range or not a number, a theme that does not exist, a place that is no
// point) reads as nothing remembered. A setter writes only a value that
// differs from the one kept: each write rewrites and syncs the whole settings
// file, which a start and quit that changed nothing should not cost.
class ViewSettings final {
  public:
    ViewSettings() = delete;

    // The zoom in percent, one of Zoom's steps; none when nothing valid is
    // remembered.
    static std::optional<int> ZoomPercent();
    static void SetZoomPercent(int percent);

    // The theme chosen; System when nothing valid is remembered.
    static ColourTheme::Choice Theme();
    static void SetTheme(ColourTheme::Choice theme);

    // The window's top left corner, its frame included, in the desktop's
    // coordinates; none when nothing valid is remembered.
    static std::optional<QPoint> Position();
    static void SetPosition(QPoint position);
};

} // namespace vantorel
