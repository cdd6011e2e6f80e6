#pragma once

#include <QProxyStyle>

namespace vantorel {

// The application's own style (Fusion, or whatever the desktop or -style
// chose), unchanged but for when one icon is made. A menu bar makes the
// button it shows when its menus do not fit, with the style's extension
// icon, as soon as it is made; Qt reads that icon by offering the picture to
// every image plugin, so that each plugin (GIF, JPEG, SVG and whatever else
// is installed) is loaded at start-up for a button that is hardly ever seen.
// Here the extension icons are asked of the style only when first drawn or
// measured, and are then the very same icons.
class ProgramStyle final : public QProxyStyle {
    Q_OBJECT

  public:
    // Wraps the style the application uses now, once: a second call, or a
    // style that cannot be made again by its name, leaves it as it is.
    static void Install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

  private:
    explicit ProgramStyle(QStyle* base);
};

} // namespace vantorel
