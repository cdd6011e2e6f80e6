#pragma once

// Small helpers that the rules' source files (characterrules.cpp for the
// character as a whole, skillrules.cpp for skill levels, skillgrid.cpp for
// the grid on show, specializationrules.cpp for specializations) share.

#include <cstddef>
#include <string>
#include <string_view>

namespace vantorel::rulehelpers {

// A number as every box and message writes it.
inline std::string Decimal(long long value)
{
    return std::to_string(value);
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
    if (text.size() <= kShownCatalogueTextBytes) {
        return text;
    }
    std::size_t cut = kShownCatalogueTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut);
}

} // namespace vantorel::rulehelpers
