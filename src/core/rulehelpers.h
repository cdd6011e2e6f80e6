#pragma once

// Small helpers that the rules' source files (characterrules.cpp for the
// character as a whole, skillrules.cpp for skills and their grid) share.

#include <charconv>
#include <string>
#include <string_view>

namespace vantorel::rulehelpers {

// A number as every box and message writes it.
inline std::string Decimal(long long value)
{
    return std::to_string(value);
}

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

} // namespace vantorel::rulehelpers
