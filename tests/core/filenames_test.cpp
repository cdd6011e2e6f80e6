// File names as bytes: how a message shows one, and its way through a Qt
// text and back.

#include "core/filenames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantorel {
namespace {

struct NameCase {
    const char* label;
    std::string name;  // the bytes the system holds
    std::string shown; // in a message
};

const std::vector<NameCase>& Names()
{
    static const std::vector<NameCase> cases = {
        {"plain", "hero.chr", "hero.chr"},
        {"UTF-8 letters",
         "\xC5\xBD"
         "eljka.chr",
         "\xC5\xBD"
         "eljka.chr"},
        {"beyond U+FFFF", "\xF0\x9F\x90\x89.chr", "\xF0\x9F\x90\x89.chr"},
        {"bytes of no character", "\xFF\xFE.chr", "\\xFF\\xFE.chr"},
        {"Windows-1252 letter", "caf\xE9.md", "caf\\xE9.md"},
        {"a character cut short at the end", "a\xC3", "a\\xC3"},
        {"an overlong slash",
         "a\xC0\xAF"
         "b",
         "a\\xC0\\xAFb"},
        {"an encoded surrogate", "\xED\xB3\xBF", "\\xED\\xB3\\xBF"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"a line break", "two\nlines.chr", "two\\x0Alines.chr"},
        {"an escape character", "\x1B[31mred", "\\x1B[31mred"},
        {"delete", "a\x7F", "a\\x7F"},
        {"a backslash as it is", "a\\xFF", "a\\xFF"},
    };
    return cases;
}

TEST(FileNames, shownValidAndOnOneLine_everyOtherByteEscaped)
{
    for (const NameCase& c : Names()) {
        EXPECT_EQ(ShownFileName(c.name), c.shown) << c.label;
    }
}

TEST(FileNames, throughUtf16AndBack_everyByteKept)
{
    for (const NameCase& c : Names()) {
        EXPECT_EQ(FileNameFromUtf16(FileNameToUtf16(c.name)), c.name) << c.label;
    }
}

// A Qt text of a UTF-8 name is that name's ordinary text, so the window shows
// it and compares it as any other.
TEST(FileNames, utf8Names_areTheirOrdinaryUtf16)
{
    EXPECT_EQ(FileNameToUtf16("\xC5\xBD"
                              "eljka.chr"),
              u"\u017Deljka.chr");
    EXPECT_EQ(FileNameToUtf16("\xF0\x9F\x90\x89"), u"\U0001F409");
    EXPECT_EQ(FileNameFromUtf16(u"\u017Deljka.chr"), "\xC5\xBD"
                                                     "eljka.chr");
    EXPECT_EQ(FileNameToUtf16("\xFF"), u"\xDCFF");
    // A lone surrogate that stands for no byte (typed, not read from the system).
    EXPECT_EQ(FileNameFromUtf16(u"a\xD800"
                                "b"),
              "a\xEF\xBF\xBD"
              "b");
}

} // namespace
} // namespace vantorel
