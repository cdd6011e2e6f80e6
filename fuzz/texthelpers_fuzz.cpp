// Fuzz target for the text helpers. The first byte of an input is the
// delimiter for GetToken; the rest is the text every helper is given.

#include "core/texthelpers.h"
#include "fuzzcheck.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vantorel::fuzz {
namespace {

void CheckGetToken(const std::string& text, char del)
{
    std::string rest = text;
    const std::string token = GetToken(rest, del);

    Require(token.find(del) == std::string::npos, "a token never holds the delimiter");
    Require(rest.empty() || rest.front() != del, "the rest never starts with the delimiter");
    if (text.find(del) == std::string::npos) {
        Require(token == text && rest.empty(), "without a delimiter the whole text is the token");
        return;
    }
    // The text is the token, a run of one or more delimiters, then the rest.
    Require(text.starts_with(token + del), "the token is what comes before the first delimiter");
    Require(text.ends_with(rest), "the rest is the end of the text");
    const std::size_t runLength = text.size() - token.size() - rest.size();
    Require(runLength >= 1 && text.substr(token.size(), runLength) == std::string(runLength, del),
            "only a run of delimiters lies between token and rest");
}

void CheckNumbers(const std::string& text)
{
    const auto number = ParseNum(text);
    const auto real = ParseReal(text);

    Require(GetNum(text) == number.value_or(0), "GetNum is ParseNum with 0 for a failure");
    if (!real) {
        Require(!number, "a text that is no number gives no 16-bit number either");
        return;
    }
    Require(!std::isnan(*real), "a number read is never NaN");
    if (*real >= -32768.0 && *real <= 32767.0) {
        Require(number.has_value(), "a number inside the 16-bit range is read");
    }
    if (number) {
        // The 1e-9 allows for the double nearest a long fraction, which may
        // sit a hair beyond the half that the digits themselves fall short of.
        Require(std::fabs(*real - *number) <= 0.5 + 1e-9, "rounding moves a number by half at most");
        Require(ParseNum(std::to_string(*number)) == number, "a number written in decimal reads back");
    }
}

void CheckToUpper(const std::string& text)
{
    const std::string upper = ToUpper(text);

    Require(upper.size() == text.size(), "upper-casing keeps the length in bytes");
    Require(ToUpper(upper) == upper, "upper-casing twice changes nothing more");
    for (const char c : upper) {
        Require(c < 'a' || c > 'z', "no ASCII small letter is left");
    }
    if (IsUtf8(text)) {
        Require(IsUtf8(upper), "well-formed UTF-8 stays well-formed");
    }
}

} // namespace
} // namespace vantorel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantorel::fuzz;
    if (size == 0) {
        return 0;
    }
    const char del = static_cast<char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckGetToken(text, del);
    CheckNumbers(text);
    CheckToUpper(text);
    return 0;
}
