/*
 * Turns file names held as raw bytes into text for messages and into UTF-16 for Qt, and back
 * again. ShownFileName walks the name one well-formed character at a time and writes every other
 * byte as \xNN, and QuotedFileName only wraps that result. FileNameToUtf16 and FileNameFromUtf16
 * work as a pair: a byte that starts no valid UTF-8 character travels as one UTF-16 unit at U+DC00
 * plus the byte, and comes back as that same byte.
 */
#include "core/filenames.h"

#include "core/texthelpers.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace vantorel {

namespace {

// Base of the lone-surrogate units that carry undecodable bytes; FileNameFromUtf16 turns back into
// bytes only the units from this base + 0x80 to this base + 0xFF.
constexpr char16_t kEscapedByte = 0xDC00;

} // namespace

std::string ShownFileName(std::string_view name)
{
    std::string shown;
    shown.reserve(name.size());
    while (!name.empty()) {
        const std::size_t length = WellFormedCharacterLength(name);
        const auto first = static_cast<unsigned char>(name.front());
        // A length of 0, or a control byte, is escaped one byte at a time so that the rest is
        // still read as UTF-8. For example, bytes 0x41 0xFF 0x0A show as A\xFF\x0A.
        if (length == 0 || first < 0x20 || first == 0x7F) {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X", static_cast<unsigned>(first));
            shown += escaped.data();
            name.remove_prefix(1);
            continue;
        }
        shown.append(name.substr(0, length));
        name.remove_prefix(length);
    }
    return shown;
}

std::string QuotedFileName(std::string_view name)
{
    return '"' + ShownFileName(name) + '"';
}

std::u16string FileNameToUtf16(std::string_view name)
{
    std::u16string text;
    text.reserve(name.size());
    while (!name.empty()) {
        const Utf8Character character = Utf8CharacterAt(name, 0);
        if (!character.valid) {
            text += static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(name.front()));
            name.remove_prefix(1);
            continue;
        }
        const char32_t code = character.codePoint;
        if (code >= 0x10000) {
            // A character above U+FFFF becomes a surrogate pair. For U+1F600 the subtraction
            // leaves 0xF600, which gives 0xD800 + 0x3D and then 0xDC00 + 0x200.
            text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(code);
        }
        name.remove_prefix(character.length);
    }
    return text;
}

std::string FileNameFromUtf16(std::u16string_view text)
{
    std::string name;
    name.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        // A high surrogate joins the next unit only when that unit is a low surrogate. This test
        // comes before the escaped-byte range, so a real pair is never read as a byte.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            AppendUtf8(name, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00));
            ++i;
        } else if (unit >= kEscapedByte + 0x80 && unit <= kEscapedByte + 0xFF) {
            name += static_cast<char>(unit - kEscapedByte);
        } else if (high || (unit >= 0xDC00 && unit < 0xE000)) {
            AppendUtf8(name, 0xFFFD);
        } else {
            AppendUtf8(name, unit);
        }
    }
    return name;
}

} // namespace vantorel
