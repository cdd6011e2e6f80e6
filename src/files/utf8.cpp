/*
 * Encodes one code point as one to four UTF-8 bytes, and decodes UTF-8 one step at a time. Each
 * byte is checked against the ranges valid at its position, so a caller can walk any byte string
 * by adding each step's length, valid or not.
 */
#include "files/utf8.h"

namespace vantorel {

void AppendUtf8(std::string& text, char32_t codePoint)
{
    const auto put = [&text](unsigned value) { text += static_cast<char>(value); };
    // Each range needs one more byte: U+00E9 is below 0x800, so it becomes 0xC3 (0xC0 | 0xE9 >> 6)
    // and then 0xA9 (0x80 | 0x29).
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
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and leads from 0xF5 could only
    // start code points past U+10FFFF, so both fall to the final branch and become an invalid step
    // of length 1.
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
        // When the text ends part-way through a sequence, the step is malformed and its length
        // counts the bytes seen so far: 0xE2 0x82 at the very end gives length 2.
        if (position + length >= text.size()) {
            return {false, 0, length};
        }
        const auto byte = static_cast<unsigned char>(text[position + length]);
        const unsigned char low = length == 1 ? secondLow : 0x80;
        const unsigned char high = length == 1 ? secondHigh : 0xBF;
        if (byte < low || byte > high) {
            return {false, 0, length};
        }
        // The bytes E2 82 AC build 0x2, then 0x82, then 0x20AC, and the loop leaves length at 3.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {true, codePoint, length};
}

} // namespace vantorel
