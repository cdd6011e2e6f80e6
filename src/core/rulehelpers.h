#pragma once

// Small helpers that the rules' source files (characterrules.cpp for the
// character as a whole, skillrules.cpp for skills, skillgrid.cpp for the
// grid on show) share.

#include "core/texthelpers.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace vantorel::rulehelpers {

// Whether `text` is exactly what Decimal(value) writes; makes no string, so
// that a box refreshed with the number it already shows costs next to nothing.
inline bool ShowsDecimal(std::string_view text, long long value)
{
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return text == std::string_view(digits, static_cast<std::size_t>(written.ptr - digits));
}

inline long long Square(long long value)
{
    return value * value;
}

// The most of one catalogue text (a prerequisite, a name in it) that a line
// on screen spells out, in bytes. A line has room for a hundred characters
// or so; a catalogue line may hold a million alternatives, whose megabytes
// would otherwise be laid out on every hover, copied into every hint and
// warning, and kept in every undo step taken while the mouse rests on the row.
inline constexpr std::size_t kShownCatalogueTextBytes = 1000;

// The first kShownCatalogueTextBytes of `text` at most, cut at the start of a
// character.
inline std::string_view ShownPart(std::string_view text)
{
    return text.substr(0, CharacterStart(text, kShownCatalogueTextBytes));
}

// `text` whole, or its shown part and "…".
inline std::string Shortened(std::string_view text)
{
    const std::string_view part = ShownPart(text);
    return part.size() == text.size() ? std::string(text) : std::string(part) + "…";
}

} // namespace vantorel::rulehelpers
