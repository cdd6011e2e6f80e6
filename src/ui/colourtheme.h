#pragma once

#include <QColor>
#include <QPalette>

class QTabWidget;

namespace vantorel {

// The palette the whole program is drawn in, and the colours that carry a
// meaning (sheet/colours.h) as they are drawn in it: each stays as the sheet
// names it where it reads well enough on what it stands on, and becomes the
// nearest colour of its hue that does where it does not (ReadableOn). So
// overspent points stay red and a specialized skill blue in a light palette
// and a dark one, the desktop's included.
//
// What a page does with it: take every meaningful colour through OnSurface in
// its refresh, and be refreshed when the palette changes (the window does
// both for its pages). A palette's own pairs (text on its window, on its
// boxes, on its tooltips) are the palette's to get right.
class ColourTheme final {
  public:
    enum class Choice {
        System, // the desktop's palette, whatever it is, following its changes
        Light,  // the style's own light palette
        Dark,   // the program's dark palette
    };

    ColourTheme() = delete;

    // Draws the whole program in `choice`'s palette; the desktop's palette
    // comes back with System.
    static void Apply(Choice choice);

    // The choice in force; System until one is applied.
    static Choice Current();

    // The program's dark palette: light text on dark grey, every role and
    // colour group set.
    static QPalette DarkPalette();

    // `meaning` as it reads on `surface` (ReadableOn), remembered for the
    // palette in use, so that a page may ask on every refresh.
    static QColor OnSurface(const QColor& meaning, const QColor& surface);

    // What `tabs` draws behind its pages in the palette in use, as its style
    // paints it: the surface of a page's captions and skill names.
    static QColor TabPageSurface(const QTabWidget& tabs);
};

} // namespace vantorel
