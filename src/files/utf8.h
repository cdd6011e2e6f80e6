#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 one code point at a time, for the conversions that must say what to
// do with bytes that are not UTF-8 (Windows-1252 text, file names).
namespace vantorel {

// One step through a UTF-8 text. A malformed sequence is reported as its
// longest valid-looking start (at least one byte), so that decoding resumes
// at the first byte that cannot belong to it. Overlong forms, surrogates and
// code points above U+10FFFF are malformed.
struct Utf8Step final {
    bool valid = false;
    char32_t codePoint = 0;
    std::size_t length = 1;
};

// The step at `position` (< text.size()) of `text`.
Utf8Step NextUtf8(std::string_view text, std::size_t position);

// Appends the UTF-8 bytes of `codePoint` to `text`.
void AppendUtf8(std::string& text, char32_t codePoint);

} // namespace vantorel
