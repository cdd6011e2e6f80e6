/*
 * Turns a seed into a fixed pseudo-random sequence and draws even and weighted choices from it.
 * The constructor fills the four state words from SplitMix64, Next steps them, Below builds an
 * even range on Next by rejection, and Weighted builds on Below; FreshSeed and ParseSeed make and
 * read seeds.
 */
#include "core/seededrandom.h"

#include "core/texthelpers.h"

#include <limits>
#include <random>

namespace vantorel {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t value, int by)
{
    // Only valid for `by` from 1 to 63, since a shift by 64 is undefined; the calls here pass 7
    // and 45.
    return (value << by) | (value >> (64 - by));
}

} // namespace

SeededRandom::SeededRandom(std::uint64_t seed, std::uint64_t stream)
{
    // The stream moves the start far along SplitMix64's own sequence.
    std::uint64_t state = seed ^ (stream * 0xD1B54A32D192ED03ULL);
    for (std::uint64_t& word : m_state) {
        word = SplitMix64(state);
    }
}

std::uint64_t SeededRandom::Next()
{
    // The result comes from the state before this step stirs it.
    const std::uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t shifted = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= shifted;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

std::uint64_t SeededRandom::Below(std::uint64_t bound)
{
    if (bound == 0) {
        return 0;
    }
    // 2^64 is `excess` more than a whole number of `bound`s: the raw numbers
    // from 2^64 - excess up would favour the low results, so draw again.
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    // This is 2^64 mod bound: for bound 3 it is 1, so only the raw maximum is drawn again; a power
    // of two rejects nothing.
    const std::uint64_t excess = (max % bound + 1) % bound;
    for (;;) {
        const std::uint64_t raw = Next();
        if (excess == 0 || raw < std::uint64_t{0} - excess) {
            return raw % bound;
        }
    }
}

std::size_t SeededRandom::Weighted(std::span<const std::uint64_t> weights)
{
    std::uint64_t total = 0;
    for (const std::uint64_t weight : weights) {
        total += weight;
    }
    // For weights {2, 0, 3}, a pick of 3 passes index 0 (leaving 1), skips the zero weight and
    // lands on index 2.
    std::uint64_t pick = Below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (pick < weights[i]) {
            return i;
        }
        pick -= weights[i];
    }
    return weights.empty() ? 0 : weights.size() - 1;
}

std::uint64_t FreshSeed()
{
    std::random_device device;
    const std::uint64_t raw = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    // A remainder from 0 to 999,999,998, moved up by one.
    return 1 + raw % 999'999'999ULL;
}

std::optional<std::uint64_t> ParseSeed(std::string_view text)
{
    text = TrimBlanksAndTabs(text);
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Refuses a digit that would carry the value past 2^64 - 1.
        if (value > (max - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

} // namespace vantorel
