#pragma once

#include "core/texthelpers.h"
#include "core/translate.h"

#include <string>

namespace vantorel {

// ONE or MANY, whichever fits COUNT (one for 1 and -1, as Counted chooses).
// Both come translated, so that each language words its own "1 line" and
// "3 lines".
inline const std::string& OneOrMany(long long count, const std::string& one, const std::string& many)
{
    return count == 1 || count == -1 ? one : many;
}

// OneOrMany with COUNT in decimal for its "%1".
inline std::string CountedText(long long count, const std::string& one, const std::string& many)
{
    return FormatText(OneOrMany(count, one, many), {Decimal(count)});
}

} // namespace vantorel
