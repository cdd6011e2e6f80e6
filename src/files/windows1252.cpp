/*
 * Converts between Windows-1252 bytes and UTF-8. Decoding copies each run of ASCII bytes
 * unchanged. Every other byte becomes a code point, taken from the 32-entry table for 0x80..0x9F
 * and equal to the byte otherwise, and is then written as UTF-8. Encoding walks the UTF-8 with
 * NextUtf8 and maps each code point back through ByteOf. It writes '?' for anything without a byte
 * and lists each such character once, in order of first appearance.
 */
#include "files/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>

namespace vantorel {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

char32_t CodePointOf(unsigned char byte)
{
    // Only 0x80..0x9F differ from Latin-1: byte 0x85 reads table entry 5, while byte 0xE9 is
    // U+00E9 as it stands.
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControlBlock[byte - 0x80];
    }
    return byte;
}

void AppendUtf8(std::string& text, char32_t codePoint)
{
    const auto put = [&text](unsigned value) { text += static_cast<char>(value); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

// One step through a UTF-8 text. A malformed sequence is reported as its
// longest valid-looking start (at least one byte), so that decoding resumes
// at the first byte that cannot belong to it.
struct Utf8Step final {
    bool valid = false;
    char32_t codePoint = 0;
    std::size_t length = 1;
};

Utf8Step NextUtf8(std::string_view text, std::size_t position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        return {true, lead, 1};
    }
    std::size_t continuations = 0;
    unsigned char secondLow = 0x80;  // the second byte's range excludes overlong
    unsigned char secondHigh = 0xBF; // forms, surrogates and code points above U+10FFFF
    char32_t codePoint = 0;
    // Second-byte bounds: after 0xE0 at least 0xA0 rules out overlong three-byte forms, after 0xED
    // at most 0x9F rules out surrogates, and after 0xF0 at least 0x90 and after 0xF4 at most 0x8F
    // keep four-byte forms within 0x10000..0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        codePoint = lead & 0x0F;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        codePoint = lead & 0x07;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    std::size_t length = 1;
    for (; length <= continuations; ++length) {
        if (position + length >= text.size()) {
            return {false, 0, length};
        }
        const auto byte = static_cast<unsigned char>(text[position + length]);
        const unsigned char low = length == 1 ? secondLow : 0x80;
        const unsigned char high = length == 1 ? secondHigh : 0xBF;
        if (byte < low || byte > high) {
            return {false, 0, length};
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {true, codePoint, length};
}

// The byte for a code point, or nothing when the code page has none.
std::optional<unsigned char> ByteOf(char32_t codePoint)
{
    // Below 0x80 and in 0xA0..0xFF the byte equals the code point; every other code point must be
    // found in the table, so one in 0x80..0x9F that is not listed there gets no byte.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    const auto found = std::find(kHighControlBlock.begin(), kHighControlBlock.end(), codePoint);
    if (found == kHighControlBlock.end()) {
        return std::nullopt;
    }
    // The table index gives the byte: an entry found at index 12 is byte 0x8C.
    return static_cast<unsigned char>(0x80 + (found - kHighControlBlock.begin()));
}

} // namespace

std::string Windows1252::Decode(std::string_view bytes)
{
    std::string text;
    DecodeInto(bytes, text);
    return text;
}

void Windows1252::DecodeInto(std::string_view bytes, std::string& text)
{
    text.clear();
    // Each high byte grows into two or three UTF-8 bytes, so this reserve is only a floor.
    text.reserve(bytes.size());
    // Runs of ASCII, most of any file, are copied whole.
    while (!bytes.empty()) {
        const auto high = std::find_if(bytes.begin(), bytes.end(),
                                       [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
        text.append(bytes.begin(), high);
        if (high == bytes.end()) {
            break;
        }
        AppendUtf8(text, CodePointOf(static_cast<unsigned char>(*high)));
        // Drops the ASCII run and the high byte just written. For "ab", 0xE9, "c", the first pass
        // appends "ab" and 0xC3 0xA9 and removes three bytes; the next pass copies "c" and stops.
        bytes.remove_prefix(static_cast<std::size_t>(high - bytes.begin()) + 1);
    }
}

Windows1252::Encoded Windows1252::Encode(std::string_view utf8)
{
    Encoded result;
    // Each step writes exactly one byte, so the output is never longer than the input and this
    // reserve suffices.
    result.bytes.reserve(utf8.size());
    std::unordered_set<std::string> listed;
    for (std::size_t position = 0; position < utf8.size();) {
        const Utf8Step step = NextUtf8(utf8, position);
        // A malformed step is never looked up. It becomes a single '?' however many bytes it
        // spans, and its length of at least 1 keeps the loop moving.
        const auto byte = step.valid ? ByteOf(step.codePoint) : std::nullopt;
        if (byte) {
            result.bytes += static_cast<char>(*byte);
        } else {
            result.bytes += '?';
            std::string character(utf8.substr(position, step.length));
            // The set only keeps repeats out; the vector holds the order of first appearance.
            if (listed.insert(character).second) {
                result.unencodable.push_back(std::move(character));
            }
        }
        position += step.length;
    }
    return result;
}

} // namespace vantorel
