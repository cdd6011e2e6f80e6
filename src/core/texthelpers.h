#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// A number as every box, message and sheet writes it.
std::string Decimal(long long value);

// "1 skill", "3 skills": `count` in decimal and the noun for that many (one
// for 1 and -1, many otherwise).
std::string Counted(long long count, std::string_view one, std::string_view many);

// `text` without blanks and tabs at either end.
std::string_view TrimBlanksAndTabs(std::string_view text);

// Splits off the text of `value` before the first `del` and returns it; `value`
// keeps what follows, without the run of `del` characters right after the token.
// A `del` at the very start gives an empty token. Without any `del` the whole
// text is returned and `value` becomes empty.
std::string GetToken(std::string& value, char del);

// Reads `value` as a number: optional blanks, an optional sign, decimal digits
// with an optional fraction, optional blanks. The fraction rounds to the nearest
// integer, ties to the even one. Gives nothing when the text is not such a
// number or the rounded value lies outside the 16-bit signed range.
std::optional<int16_t> ParseNum(std::string_view value);

// ParseNum, with 0 for every text it cannot read.
int16_t GetNum(std::string_view value);

// Reads `value` in the same written forms as ParseNum, as a real number, without
// rounding or range check. Gives nothing when the text is not such a number.
std::optional<double> ParseReal(std::string_view value);

// Upper-cases a UTF-8 text: ASCII letters and the letters of Windows-1252.
std::string ToUpper(std::string_view text);

// Whether two UTF-8 texts are equal but for capitals, as ToUpper sees them.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// `text` with each line break (CR LF, a lone CR or a lone LF) made one blank.
std::string LineBreaksToBlanks(std::string_view text);

// How many characters the UTF-8 `text` holds: its bytes that are not the
// continuation of a character.
std::size_t CharacterCount(std::string_view text);

// Whether `byte` of a UTF-8 text continues a character rather than starting one.
bool ContinuesCharacter(char byte);

// The last position at or before `at` where a character of the UTF-8 `text`
// starts, or its end: where to cut the text short without splitting a character.
std::size_t CharacterStart(std::string_view text, std::size_t at);

// How many UTF-16 code units the UTF-8 `text` takes, as a Qt text box counts
// them: two for a character beyond U+FFFF, one for any other character, and
// one for each byte that is not part of a well-formed sequence.
std::size_t Utf16Length(std::string_view text);

// The length in bytes of the well-formed UTF-8 character at the start of
// `bytes`, or 0 when its first byte starts none: a stray continuation byte,
// a sequence cut short, an overlong form, a surrogate, a code past U+10FFFF.
std::size_t WellFormedCharacterLength(std::string_view bytes);

// Whether `bytes` are well-formed UTF-8 throughout.
bool IsWellFormedUtf8(std::string_view bytes);

// Cuts the UTF-8 `text` to at most `units` UTF-16 code units, never inside a
// character; gives whether anything was cut.
bool CutToUtf16Length(std::string& text, std::size_t units);

} // namespace vantorel
