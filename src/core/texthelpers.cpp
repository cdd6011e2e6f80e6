#include "core/texthelpers.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

namespace vantorel {

namespace {

// A number as written: sign and the two digit runs, not yet converted, so that
// rounding and range checks can work on the digits themselves.
struct DecimalText final {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string_view TakeDigits(std::string_view& text)
{
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    const auto digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// Blanks, an optional sign, digits with an optional "." fraction, blanks.
// "2." and ".5" are numbers; "." and "" are not.
std::optional<DecimalText> SplitDecimal(std::string_view value)
{
    std::string_view text = TrimBlanks(value);
    DecimalText number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    number.integerDigits = TakeDigits(text);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        number.fractionDigits = TakeDigits(text);
    }
    if (!text.empty() || (number.integerDigits.empty() && number.fractionDigits.empty())) {
        return std::nullopt;
    }
    return number;
}

// Rounds the fraction away: nearest integer, an exact half to the even one.
// Only the first fraction digit and whether any later one is non-zero matter.
bool RoundsUp(long magnitude, std::string_view fractionDigits)
{
    if (fractionDigits.empty() || fractionDigits.front() < '5') {
        return false;
    }
    if (fractionDigits.front() > '5') {
        return true;
    }
    const bool aboveHalf = fractionDigits.substr(1).find_first_not_of('0') != std::string_view::npos;
    return aboveHalf || magnitude % 2 != 0;
}

// The value of at most five decimal digits.
long DigitsValue(std::string_view digits)
{
    long value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
    }
    return value;
}

// `magnitude` with its sign, where that fits in 16 bits.
std::optional<int16_t> Signed16(long magnitude, bool negative)
{
    const long result = negative ? -magnitude : magnitude;
    if (result < std::numeric_limits<int16_t>::min() || result > std::numeric_limits<int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int16_t>(result);
}

// The length in bytes of the well-formed UTF-8 sequence at the start of
// `text`, 1 for a byte that starts none; `units` gets its UTF-16 length.
std::size_t SequenceAt(std::string_view text, std::size_t& units)
{
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    units = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (length == 1 || text.size() < length) {
        return 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (!ContinuesCharacter(text[k])) {
            return 1;
        }
    }
    units = length == 4 ? 2 : 1;
    return length;
}

// `text` with each line break (CR LF, a lone CR or a lone LF) made `mark`.
std::string EachLineBreakAs(std::string_view text, char mark)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto lineBreak = text.find_first_of("\r\n");
        result.append(text.substr(0, lineBreak));
        if (lineBreak == std::string_view::npos) {
            break;
        }
        result += mark;
        const bool crLf =
            text[lineBreak] == '\r' && lineBreak + 1 < text.size() && text[lineBreak + 1] == '\n';
        text.remove_prefix(lineBreak + (crLf ? 2 : 1));
    }
    return result;
}

} // namespace

bool ContinuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t CharacterCount(std::string_view text)
{
    // Eight bytes a step: a continuation byte has its top bit set and the
    // bit below it clear, which the word shifted by one bit lines up.
    constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
    const std::size_t size = text.size();
    std::size_t continuations = 0;
    for (; text.size() >= 8; text.remove_prefix(8)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data(), sizeof word);
        // A one in each byte that continues a character, summed by a multiply.
        const std::uint64_t ones = (word & ~(word << 1) & kTopBits) >> 7;
        continuations += static_cast<std::size_t>((ones * 0x0101010101010101ULL) >> 56);
    }
    continuations += static_cast<std::size_t>(std::count_if(text.begin(), text.end(), ContinuesCharacter));
    return size - continuations;
}

std::size_t CharacterStart(std::string_view text, std::size_t at)
{
    std::size_t start = std::min(at, text.size());
    while (start > 0 && start < text.size() && ContinuesCharacter(text[start])) {
        --start;
    }
    return start;
}

std::string Decimal(long long value)
{
    return std::to_string(value);
}

std::string Counted(long long count, std::string_view one, std::string_view many)
{
    return Decimal(count) + " " + std::string(count == 1 || count == -1 ? one : many);
}

std::string_view TrimBlanksAndTabs(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string GetToken(std::string& value, char del)
{
    const auto position = value.find(del);
    if (position == std::string::npos) {
        std::string token = std::move(value);
        value.clear();
        return token;
    }
    std::string token = value.substr(0, position);
    const auto rest = value.find_first_not_of(del, position + 1);
    if (rest == std::string::npos) {
        value.clear();
    } else {
        value.erase(0, rest);
    }
    return token;
}

std::optional<int16_t> ParseNum(std::string_view value)
{
    // A sign and at most five digits, as every box the program writes holds,
    // read directly: the same value the general reading below gives them.
    if (const std::size_t digitsAt = !value.empty() && (value.front() == '-' || value.front() == '+') ? 1 : 0;
        value.size() > digitsAt && value.size() - digitsAt <= 5 &&
        std::all_of(value.begin() + static_cast<std::ptrdiff_t>(digitsAt), value.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
        return Signed16(DigitsValue(value.substr(digitsAt)), value.front() == '-');
    }
    const auto number = SplitDecimal(value);
    if (!number) {
        return std::nullopt;
    }
    std::string_view digits = number->integerDigits;
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    // Six significant digits are already far outside 16 bits, and checking the
    // count first keeps the conversion below from overflowing on long inputs.
    if (digits.size() > 5) {
        return std::nullopt;
    }
    long magnitude = DigitsValue(digits);
    if (RoundsUp(magnitude, number->fractionDigits)) {
        ++magnitude;
    }
    return Signed16(magnitude, number->negative);
}

int16_t GetNum(std::string_view value)
{
    return ParseNum(value).value_or(0);
}

std::optional<double> ParseReal(std::string_view value)
{
    const auto number = SplitDecimal(value);
    if (!number) {
        return std::nullopt;
    }
    // from_chars reads the digits without a sign and independent of the locale.
    std::string digits = number->integerDigits.empty() ? "0" : std::string(number->integerDigits);
    if (!number->fractionDigits.empty()) {
        digits += '.';
        digits += number->fractionDigits;
    }
    double magnitude = 0.0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too many digits for a double either way: huge when the integer part
        // has a non-zero digit, else too small to tell from zero.
        const bool huge = number->integerDigits.find_first_not_of('0') != std::string_view::npos;
        magnitude = huge ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number->negative ? -magnitude : magnitude;
}

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const auto byte = static_cast<unsigned char>(upper[i]);
        if (byte >= 'a' && byte <= 'z') {
            upper[i] = static_cast<char>(byte - 0x20);
            continue;
        }
        // Lead bytes 0xC3 and 0xC5 never occur inside another sequence, so a
        // pair starting with one is a whole character whatever comes before it.
        if (i + 1 >= upper.size() || (byte != 0xC3 && byte != 0xC5)) {
            continue;
        }
        const auto next = static_cast<unsigned char>(upper[i + 1]);
        if (byte == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            upper[i + 1] = static_cast<char>(next - 0x20); // U+00E0..U+00FE, not the division sign
            ++i;
        } else if (byte == 0xC3 && next == 0xBF) {
            upper[i] = static_cast<char>(0xC5); // y with diaeresis becomes U+0178
            upper[i + 1] = static_cast<char>(0xB8);
            ++i;
        } else if (byte == 0xC5 && (next == 0xA1 || next == 0x93 || next == 0xBE)) {
            upper[i + 1] = static_cast<char>(next - 1); // s caron, oe, z caron
            ++i;
        }
    }
    return upper;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && ToUpper(a) == ToUpper(b);
}

std::string LineBreaksToBlanks(std::string_view text)
{
    return EachLineBreakAs(text, ' ');
}

std::string LineFeedsOnly(std::string_view text)
{
    return EachLineBreakAs(text, '\n');
}

Utf8Character Utf8CharacterAt(std::string_view text, std::size_t position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        return {true, lead, 1};
    }
    std::size_t continuations = 0;
    unsigned char secondLow = 0x80;  // the second byte's range excludes overlong
    unsigned char secondHigh = 0xBF; // forms, surrogates and code points above U+10FFFF
    char32_t codePoint = 0;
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

void AppendUtf8(std::string& text, char32_t codePoint)
{
    const auto put = [&text](char32_t value) { text += static_cast<char>(value); };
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

std::string ValidUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    std::size_t copied = 0; // text[copied, position) is valid and not yet copied
    for (std::size_t position = 0; position < text.size();) {
        if (static_cast<unsigned char>(text[position]) < 0x80) {
            ++position;
            continue;
        }
        const Utf8Character character = Utf8CharacterAt(text, position);
        if (!character.valid) {
            valid.append(text.substr(copied, position - copied));
            AppendUtf8(valid, U'\uFFFD');
            copied = position + character.length;
        }
        position += character.length;
    }
    valid.append(text.substr(copied));
    return valid;
}

std::size_t Utf16Length(std::string_view text)
{
    std::size_t total = 0;
    while (!text.empty()) {
        std::size_t units = 0;
        text.remove_prefix(SequenceAt(text, units));
        total += units;
    }
    return total;
}

bool CutToUtf16Length(std::string& text, std::size_t units)
{
    // Every character takes at least one byte per unit, so a text of no more
    // bytes than units fits: the common case costs nothing.
    if (text.size() <= units) {
        return false;
    }
    std::string_view rest = text;
    std::size_t used = 0;
    while (!rest.empty()) {
        std::size_t needed = 0;
        const std::size_t length = SequenceAt(rest, needed);
        if (used + needed > units) {
            text.resize(text.size() - rest.size());
            return true;
        }
        used += needed;
        rest.remove_prefix(length);
    }
    return false;
}

std::size_t WellFormedCharacterLength(std::string_view bytes)
{
    if (bytes.empty()) {
        return 0;
    }
    const Utf8Character character = Utf8CharacterAt(bytes, 0);
    return character.valid ? character.length : 0;
}

bool IsWellFormedUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t length = WellFormedCharacterLength(bytes);
        if (length == 0) {
            return false;
        }
        bytes.remove_prefix(length);
    }
    return true;
}

} // namespace vantorel
