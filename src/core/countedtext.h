#pragma once

#include "core/texthelpers.h"
#include "core/translate.h"

#include <string>
#include <vector>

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

// A report's list of problem lines, each "  Line 12: why." on a line of its
// own, then "  … and 5 more, not listed." when `leftOut` were only counted.
// `line` ("Line %1: %2.") and `more` ("… and %1 more, not listed.") come
// translated, so that each report keeps its own wording. A problem has a
// `line` number and a `text`.
template <typename Problem>
std::string ProblemList(const std::vector<Problem>& problems, long long leftOut, const std::string& line,
                        const std::string& more)
{
    std::string text;
    for (const Problem& problem : problems) {
        text += "  " + FormatText(line, {std::to_string(problem.line), problem.text}) + "\n";
    }
    if (leftOut > 0) {
        text += "  " + FormatText(more, {std::to_string(leftOut)}) + "\n";
    }
    return text;
}

} // namespace vantorel
