#pragma once

// Small helpers that the rules' source files (characterrules.cpp for the
// character as a whole, skillrules.cpp for skills and their grid) share.

#include <string>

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

} // namespace vantorel::rulehelpers
