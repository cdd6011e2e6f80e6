#pragma once

// Small helpers that the rules' source files (characterrules.cpp for the
// character as a whole, skillrules.cpp for skills and their grid) share.

#include "core/characterrecord.h"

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

// "Agility (AGI)" -> "Agility".
inline std::string AttributeName(int i)
{
    const std::string_view caption = AttributeCaption[static_cast<std::size_t>(i)];
    return std::string(caption.substr(0, caption.find(' ')));
}

} // namespace vantorel::rulehelpers
