#pragma once

#include "core/contrast.h"

#include <QColor>

// The colours that carry a meaning wherever the character is shown: in the
// window, on the Sheet tab, on paper and in PDFs. Here, in the lowest layer
// that paints, so that the window and the sheet take the same ones. Each is
// drawn as ReadableOn gives it for what it stands on: on paper, and on
// screen for the palette in use (see the window's theme).
namespace vantorel {

// Points overspent, and the rules a character breaks.
inline const QColor kWarningColour{255, 0, 0};

// A skill name with specializations.
inline const QColor kSpecializedColour{0, 0, 255};

// Text that only explains: the facts under the name, a legend, the foot.
inline const QColor kMutedColour{96, 96, 96};

// The printed sheet and its PDF are on white paper, whatever the screen shows.
inline const QColor kPaperColour{255, 255, 255};

// `colour` without its transparency, for the contrast functions.
inline Rgb ToRgb(const QColor& colour)
{
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// `colour` where it has the contrast of normal text (kReadableContrast)
// against `background`, else the nearest colour of its hue that has.
inline QColor ReadableOn(const QColor& colour, const QColor& background)
{
    const Rgb readable = ReadableOn(ToRgb(colour), ToRgb(background));
    return {readable.red, readable.green, readable.blue};
}

} // namespace vantorel
