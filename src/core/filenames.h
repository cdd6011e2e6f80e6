#pragma once

// File names as the system keeps them: bytes, most often UTF-8 but not
// always. A name is taken and passed on as its bytes, never through a
// conversion that could change them; these helpers show one in a message and
// carry one through a Qt text without loss.

#include <string>
#include <string_view>

namespace vantorel {

// `name` as a message shows it, always valid UTF-8 on one line: its
// characters where it is well-formed UTF-8, and each byte that belongs to no
// well-formed character, and each control character, written as \xNN (the
// byte 0xFF as "\xFF"), so that a name that is not UTF-8 still shows which
// bytes it holds.
std::string ShownFileName(std::string_view name);

// ShownFileName in double quotes, as messages name a file.
std::string QuotedFileName(std::string_view name);

// `name` in UTF-16 without loss, for a Qt text: each well-formed character as
// itself, and each byte b that belongs to no well-formed character as the
// lone surrogate U+DC00 + b, which no well-formed text holds.
// FileNameFromUtf16 gives the bytes back exactly.
std::u16string FileNameToUtf16(std::string_view name);

// The bytes of a name that FileNameToUtf16 gave, or of any text as UTF-8;
// a lone surrogate that stands for no byte becomes U+FFFD.
std::string FileNameFromUtf16(std::u16string_view text);

} // namespace vantorel
