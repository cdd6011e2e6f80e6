/*
 * Checks the text helpers against tables of cases, labelling each failure with its case. GetToken
 * splits a leading field off a string and changes that string in place. ParseNum and GetNum read
 * decimal text into a 16-bit integer, and ParseReal reads the same forms into a double. ToUpper
 * upper-cases UTF-8 text, LineBreaksToBlanks flattens line breaks, and Utf16Length and
 * CutToUtf16Length measure and cut text in UTF-16 code units. GetNum is checked on every ParseNum
 * row and must give 0 wherever ParseNum gives no value.
 */
#include "core/texthelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vantorel {
namespace {

// One GetToken row: value is the text handed in, token is what the call must return, and rest is
// what value must hold afterwards.
struct TokenCase {
    const char* label;
    std::string value;
    char del;
    std::string token;
    std::string rest;
};

TEST(GetToken, splitsOffFirstToken_andDropsOnlyTheRunAfterIt)
{
    // Only the run of delimiters right after the token is dropped. "x\t\t\ty" gives "x" and leaves
    // "y", but "x\ty\t\tz" keeps its inner run and leaves "y\t\tz". A leading run such as "\t\ty"
    // gives an empty token and drops both tabs.
    const std::vector<TokenCase> cases = {
        {"three fields", "x\ty\tz", '\t', "x", "y\tz"},
        {"run of delimiters after token", "x\t\t\ty", '\t', "x", "y"},
        {"only delimiters after token", "x\t\t", '\t', "x", ""},
        {"leading delimiter", "\ty", '\t', "", "y"},
        {"leading run of delimiters", "\t\ty", '\t', "", "y"},
        {"no delimiter", "x", '\t', "x", ""},
        {"empty text", "", '\t', "", ""},
        {"only a delimiter", "\t", '\t', "", ""},
        {"later run kept", "x\ty\t\tz", '\t', "x", "y\t\tz"},
        {"other delimiters untouched", "a b\tc", '\t', "a b", "c"},
        {"blank delimiter", "Agility (AGI)", ' ', "Agility", "(AGI)"},
        {"bar delimiter", "Dodge||Climbing", '|', "Dodge", "Climbing"},
        {"dash delimiter", "3--2", '-', "3", "2"},
        {"empty token before dash", "-2", '-', "", "2"},
        {"NUL inside token", std::string("a\0b\tc", 5), '\t', std::string("a\0b", 3), "c"},
    };
    for (const auto& c : cases) {
        // GetToken changes its argument, and the case table is const, so it works on a copy.
        std::string value = c.value;
        EXPECT_EQ(GetToken(value, c.del), c.token) << c.label;
        EXPECT_EQ(value, c.rest) << c.label;
    }
}

TEST(GetToken, repeatedCalls_walkThroughAllFields)
{
    // The second call takes the last field and empties the string. After that a call still returns
    // an empty token rather than failing, so a loop must stop on the empty string and not on an
    // empty token.
    std::string value = "x\ty";
    EXPECT_EQ(GetToken(value, '\t'), "x");
    EXPECT_EQ(GetToken(value, '\t'), "y");
    EXPECT_EQ(value, "");
    EXPECT_EQ(GetToken(value, '\t'), "");
}

TEST(GetToken, textLongerThan16BitPositions_splitsCorrectly)
{
    // Each part is 40000 characters long, so the delimiter run and the rest lie past 32767, the
    // top of a signed 16-bit integer.
    std::string value = std::string(40000, 'x') + "\t\t" + std::string(40000, 'y');
    EXPECT_EQ(GetToken(value, '\t'), std::string(40000, 'x'));
    EXPECT_EQ(value, std::string(40000, 'y'));
}

struct NumCase {
    const char* text;
    // An empty expected value means ParseNum must refuse the text, either because it is not a
    // number or because it falls out of range.
    std::optional<int16_t> expected;
};

TEST(ParseNum, readsDecimalNumbers_roundingHalvesToEven)
{
    // Halves round to the even neighbour: "2.5" gives 2, "3.5" gives 4, "-2.5" gives -2, "-3.5"
    // gives -4, and ".5" and "-0.5" give 0. Anything above a half rounds up, as "2.5000001" gives
    // 3. Blanks around the number, a leading "+", leading zeros and a trailing "." are accepted,
    // while "40000" is out of range.
    const std::vector<NumCase> cases = {
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"2.5", 2},
        {"3.5", 4},
        {"-4", -4},
        {" 7 ", 7},
        {"   7", 7},
        {"40000", std::nullopt},
        {"0", 0},
        {"+5", 5},
        {"2.", 2},
        {".5", 0},
        {".51", 1},
        {"1.5", 2},
        {"0.5", 0},
        {"-0.5", 0},
        {"-0.4", 0},
        {"-2.5", -2},
        {"-3.5", -4},
        {"2.4999", 2},
        {"2.5000001", 3},
        {"2.50000", 2},
        {"03", 3},
        {"2.6", 3},
        // Digits beyond what a double holds still decide the rounding.
        {"3.49999999999999999999", 3},
        {"2.50000000000000000001", 3},
        {"0000000000000000000000000042", 42},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNum(c.text), c.expected) << '"' << c.text << '"';
        // GetNum is expected to be ParseNum with 0 in place of failure, so callers of GetNum
        // cannot tell "0" apart from text that is not a number.
        EXPECT_EQ(GetNum(c.text), c.expected.value_or(0)) << '"' << c.text << '"';
    }
}

TEST(ParseNum, rangeIsCheckedAfterRounding_outOfRangeFails)
{
    // The rounded value is what is checked. "32767.5" rounds to the even 32768 and fails, while
    // "32766.5" rounds to 32766. "-32768.5" rounds to the even -32768 and passes, but
    // "-32768.50001" rounds to -32769 and fails. Huge digit strings fail instead of wrapping.
    const std::vector<NumCase> cases = {
        {"32767", 32767},
        {"32767.4", 32767},
        {"32767.5", std::nullopt},
        {"32768", std::nullopt},
        {"32766.5", 32766},
        {"-32768", -32768},
        {"-32768.5", -32768},
        {"-32768.50001", std::nullopt},
        {"-32767.5", -32768},
        {"-32769", std::nullopt},
        {"99999", std::nullopt},
        {"100000", std::nullopt},
        {"1000000000000000000000000000000", std::nullopt},
        {"-99999999999999999999999999999.9", std::nullopt},
        {"000000000000000000000032767", 32767},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNum(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(GetNum(c.text), c.expected.value_or(0)) << '"' << c.text << '"';
    }
}

TEST(ParseNum, otherWrittenForms_areNotNumbers)
{
    // Rejected forms include a sign with nothing after it, two signs, a blank inside the number,
    // exponents, a decimal comma, hex, two points, trailing letters and a no-break space (U+00A0)
    // before the digits.
    for (const char* text : {".", "-", "+", "   ", "- 5", "--5", "+-5", "5a", "1 2", "1e3", "1,5", "0x10",
                             "2..5", "1.2.3", "\u00A05", "five"}) {
        EXPECT_EQ(ParseNum(text), std::nullopt) << '"' << text << '"';
        EXPECT_EQ(GetNum(text), 0) << '"' << text << '"';
    }
}

TEST(ParseReal, readsTheSameFormsWithoutRoundingOrRange)
{
    // ParseReal neither rounds nor checks a range, so "40000" gives 40000.0 here, whereas ParseNum
    // refuses it.
    const std::vector<std::pair<const char*, double>> cases = {
        {"2.5", 2.5}, {"-0.25", -0.25}, {" 3 ", 3.0},       {"2.", 2.0},
        {".5", 0.5},  {"+1", 1.0},      {"40000", 40000.0},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseReal(text), expected) << '"' << text << '"';
    }
    // "inf" and "nan" are refused even though some double parsers read them.
    for (const char* text : {"", "abc", ".", "1e3", "1,5", "- 1", "inf", "nan"}) {
        EXPECT_EQ(ParseReal(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(ParseReal, digitsBeyondDoubleRange_giveInfinityOrZero)
{
    // Text that is all digits never fails: 10^400 comes back as +infinity and 10^-401 comes back
    // as 0.0.
    const auto huge = ParseReal("1" + std::string(400, '0'));
    ASSERT_TRUE(huge.has_value());
    EXPECT_TRUE(std::isinf(*huge) && *huge > 0);

    const auto tiny = ParseReal("0." + std::string(400, '0') + "1");
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0.0);
}

TEST(ToUpper, upperCasesAsciiAndWindows1252Letters_only)
{
    // Only letters that have an upper case in Windows-1252 change. À to Þ come from à to þ, Ÿ from
    // ÿ, and Š Œ Ž from š œ ž. ÷ ß × µ, letters outside the code page such as ж and ā, and invalid
    // or cut UTF-8 bytes stay as they are. ASCII after such bytes is still upper-cased, so "\xC3z"
    // gives "\xC3Z", and an embedded NUL does not stop the work.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc xyz", "ABC XYZ"},
        {"Hand-to-Hand 2", "HAND-TO-HAND 2"},
        {"`{@[", "`{@["},
        {"àéîõü", "ÀÉÎÕÜ"},
        {"àþ", "ÀÞ"},     // both ends of the Latin-1 lower-case block
        {"÷ß×µ", "÷ß×µ"}, // no upper case in the code page
        {"ÿ", "Ÿ"},
        {"šœž", "ŠŒŽ"},
        {"ÀŠŸ", "ÀŠŸ"},
        {"жā€", "жā€"},   // outside the code page
        {"\xC3", "\xC3"}, // truncated sequence at the end
        {"\xC3z", "\xC3Z"},
        {"\xE0\xA0y", "\xE0\xA0Y"},
        {"\xA0\xBF\xFF", "\xA0\xBF\xFF"},
        {std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ToUpper(text), expected) << text;
    }
}

TEST(LineBreaksToBlanks, eachLineBreakBecomesOneBlank)
{
    // "\r\n" counts as one break and gives one blank. "\n\r" is two breaks and gives two blanks,
    // and "\r\r\n" is a lone "\r" followed by a "\r\n", so it also gives two.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Ann\r\nBell", "Ann Bell"},    {"Ann\nBell", "Ann Bell"},
        {"Ann\rBell", "Ann Bell"},      {"Ann\n\rBell", "Ann  Bell"},
        {"Ann\r\r\nBell", "Ann  Bell"}, {"\r\nAnn\n", " Ann "},
        {"Ann Bell", "Ann Bell"},       {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(LineBreaksToBlanks(text), expected) << text;
    }
}

struct Utf16Case {
    const char* label;
    std::string text;
    // A character beyond U+FFFF counts as two units, the rest count as one, and each byte of
    // invalid UTF-8 counts as one.
    std::size_t units; // its length in UTF-16 code units
    std::size_t cutTo; // a limit
    std::string cut;   // the text cut to that limit
};

TEST(Utf16Length, countsAsATextBoxCounts_andCutsBetweenCharacters)
{
    // The emoji takes four UTF-8 bytes and two UTF-16 units. With a limit of 3, "ab" plus the
    // emoji keeps only "ab", because the pair would need units 3 and 4.
    const std::string emoji = "\xF0\x9F\x98\x80"; // U+1F600, two code units
    const std::vector<Utf16Case> cases = {
        {"ASCII", "Ann", 3, 2, "An"},
        {"two-byte letters", "\xC3\xA9\xC3\xA9\xC3\xA9", 3, 2, "\xC3\xA9\xC3\xA9"},
        {"three-byte sign", std::string("\xE2\x82\xAC") + "5", 2, 1, "\xE2\x82\xAC"},
        {"a character beyond U+FFFF is never halved", "ab" + emoji, 4, 3, "ab"},
        {"room for the whole pair", "ab" + emoji, 4, 4, "ab" + emoji},
        {"a truncated sequence counts a unit a byte", "a\xF0\x9F", 3, 2, "a\xF0"},
        {"a stray continuation byte", "\x80z", 2, 1, "\x80"},
        {"within the limit", "Ann", 3, 3, "Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Utf16Length(c.text), c.units);
        std::string cut = c.text;
        // CutToUtf16Length returns true only when it shortened the text, so a text already within
        // the limit returns false and stays unchanged.
        EXPECT_EQ(CutToUtf16Length(cut, c.cutTo), c.cut != c.text);
        EXPECT_EQ(cut, c.cut);
    }
}

} // namespace
} // namespace vantorel
