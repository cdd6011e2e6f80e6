#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// Conversion between Windows-1252 bytes, the code page of the catalogue and
// character files, and the UTF-8 text the program works with.
class Windows1252 final {
  public:
    // The result of encoding: the bytes, and what could not be encoded.
    struct Encoded final {
        std::string bytes; // "?" stands in for each character that could not be encoded
        // Each character without a Windows-1252 byte, as its UTF-8 text, and each
        // malformed UTF-8 sequence, as its raw bytes; once each, in order of
        // first appearance.
        std::vector<std::string> unencodable;

        bool Complete() const { return unencodable.empty(); }
    };

    Windows1252() = delete;

    // Every byte becomes one character. The five bytes the code page leaves
    // undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 and so on, so that
    // Encode gives back exactly the bytes that Decode was given. NUL bytes stay.
    static std::string Decode(std::string_view bytes);

    // The same into `text`, replacing what it held: a reader that decodes
    // chunk after chunk keeps one buffer.
    static void DecodeInto(std::string_view bytes, std::string& text);

    // Encodes a UTF-8 text; complete when every character has a byte.
    static Encoded Encode(std::string_view utf8);

    // The byte of a code point; nothing when the code page has none.
    static std::optional<unsigned char> ByteOf(char32_t codePoint);
};

} // namespace vantorel
