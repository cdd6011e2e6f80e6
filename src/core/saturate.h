#pragma once

#include <cstdint>
#include <limits>

namespace vantorel {

// Every stored number is 16-bit. Amounts are worked out in wider arithmetic and
// only the stored result is brought back into range, so nothing ever wraps.
constexpr int16_t Saturate16(long long value)
{
    if (value > std::numeric_limits<int16_t>::max()) {
        return std::numeric_limits<int16_t>::max();
    }
    if (value < std::numeric_limits<int16_t>::min()) {
        return std::numeric_limits<int16_t>::min();
    }
    return static_cast<int16_t>(value);
}

} // namespace vantorel
