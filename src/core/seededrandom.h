#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantorel {

// A fixed pseudo-random sequence: xoshiro256** started from SplitMix64, both
// written out here, and choices made from its raw 64-bit output with our own
// arithmetic. The standard library's distributions differ between libraries;
// this does not, so a seed gives the same choices on every machine and build.
class SeededRandom final {
  public:
    // The sequence of `seed`; each `stream` of one seed is a sequence of its
    // own, so that one choice (a name) does not shift the others.
    explicit SeededRandom(std::uint64_t seed, std::uint64_t stream = 0);

    // The next raw 64-bit number.
    std::uint64_t Next();

    // A number from 0 to bound - 1, each as likely (by rejection, no modulo
    // bias); 0 when `bound` is 0.
    std::uint64_t Below(std::uint64_t bound);

    // An index into `weights`, each taken with a chance proportional to its
    // weight; a weight of 0 is never taken. The weights must add up to more
    // than 0 without overflowing 64 bits.
    std::size_t Weighted(std::span<const std::uint64_t> weights);

  private:
    std::uint64_t m_state[4];
};

// A seed for the player who gives none: from the system's random source,
// 1 to 999,999,999, so that it is short to read out and to type again.
std::uint64_t FreshSeed();

// A seed as a person types it: decimal digits, blanks around allowed, from 0
// to 18446744073709551615; nothing for any other text.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

} // namespace vantorel
