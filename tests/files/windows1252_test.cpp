/*
 * Tests the Windows-1252 conversion both ways. Decode turns every byte into UTF-8 text. Encode
 * turns text back into bytes, writing '?' for each character or invalid UTF-8 piece that has no
 * byte and listing each of these once in `unencodable`; Complete() holds just when that list is
 * empty.
 */
#include "files/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantorel {
namespace {

// The round trip covers all 256 bytes. This includes the five bytes that Decode maps to the C1
// controls of the same number, which Encode must therefore map back to those bytes.
TEST(Windows1252, everyByte_survivesDecodeAndEncode)
{
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte) {
        allBytes += static_cast<char>(byte);
    }
    const auto encoded = Windows1252::Encode(Windows1252::Decode(allBytes));
    EXPECT_TRUE(encoded.Complete());
    EXPECT_EQ(encoded.bytes, allBytes);
}

TEST(Windows1252, decode_mapsCodePageCharacters)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Abc", "Abc"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"\x80", "€"},
        {"\x8A\x9A\x8C\x9C\x8E\x9E\x9F", "ŠšŒœŽžŸ"},
        {"\x96\x97\x93\x94", "–—“”"},
        {"Caf\xE9", "Café"},
        {"\xA0\xFF", "\u00A0ÿ"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Windows1252::Decode(bytes), text) << text;
    }
}

struct EncodeCase {
    const char* label;
    std::string text;
    std::string bytes;
    std::vector<std::string> unencodable;
};

TEST(Windows1252, encode_listsEachUnencodableCharacterOnce)
{
    const std::vector<EncodeCase> cases = {
        {"plain", "Dodge", "Dodge", {}},
        {"code page letters", "Zoë € Ÿ", "Zo\xEB \x80 \x9F", {}},
        {"outside the code page", "Zoë 😀 ж", "Zo\xEB ? ?", {"😀", "ж"}},
        {"repeated character listed once", "жaж", "?a?", {"ж"}},
        {"C1 control without a byte", "\u0080", "?", {"\u0080"}},
        {"lone continuation byte", "a\x80z", "a?z", {"\x80"}},
        {"truncated sequence", "\xE2\x82Z", "?Z", {"\xE2\x82"}},
        {"truncated at the end", "A\xE2\x82", "A?", {"\xE2\x82"}},
        {"overlong slash", "\xC0\xAF", "??", {"\xC0", "\xAF"}},
        {"surrogate", "\xED\xA0\x80", "???", {"\xED", "\xA0", "\x80"}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????", {"\xF4", "\x90", "\x80"}},
        {"invalid byte", "\xFF", "?", {"\xFF"}},
    };
    // Invalid UTF-8 is counted per piece. A truncated sequence such as E2 82 before 'Z' gives one
    // '?' and one entry. A surrogate such as ED A0 80 gives three of each, because every byte
    // there is refused on its own.
    for (const auto& c : cases) {
        const auto encoded = Windows1252::Encode(c.text);
        EXPECT_EQ(encoded.bytes, c.bytes) << c.label;
        EXPECT_EQ(encoded.unencodable, c.unencodable) << c.label;
        EXPECT_EQ(encoded.Complete(), c.unencodable.empty()) << c.label;
    }
}

} // namespace
} // namespace vantorel
