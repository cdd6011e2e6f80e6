#pragma once

#include <QColor>

// The colours that carry a meaning wherever the character is shown: in the
// window, on the Sheet tab, on paper and in PDFs. Here, in the lowest layer
// that paints, so that the window and the sheet take the same ones.
namespace vantorel {

// Points overspent, and the rules a character breaks.
inline const QColor kWarningColour{255, 0, 0};

// A skill name with specializations.
inline const QColor kSpecializedColour{0, 0, 255};

// Text that only explains: the facts under the name, a legend, the foot.
inline const QColor kMutedColour{96, 96, 96};

} // namespace vantorel
