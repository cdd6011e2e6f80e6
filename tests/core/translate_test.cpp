/*
 * Checks FormatText, which puts arguments where the %n markers of a pattern say, and Translate,
 * which returns the English text unless a translator function has been installed with
 * SetTranslator. The translator is global state, so each test that installs Shouting sets it back
 * to nullptr before it ends, and later tests see English again. EnglishOnly is checked as a guard
 * that forces English on its own thread only, that nests, and that lets the translation return
 * once the outermost guard is gone.
 */
#include "core/translate.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace vantorel {
namespace {

struct FormatCase {
    const char* label;
    const char* pattern;
    std::vector<std::string> arguments;
    std::string expected;
};

TEST(FormatText, placesArgumentsWhereThePatternSays)
{
    // A marker is "%" followed by a digit naming an argument, and a marker may be used more than
    // once. Markers are replaced in one pass over the pattern, so a "%2" that arrives inside
    // argument 1 stays as it is. A marker with no argument, and a "%" not followed by a digit, are
    // left as written.
    const std::vector<FormatCase> cases = {
        {"in order", "%1 %2 left", {"Agility 2,", "13"}, "Agility 2, 13 left"},
        {"reordered by a translation", "%2 übrig: %1", {"Agility", "13"}, "13 übrig: Agility"},
        {"used twice", "%1/%1", {"x"}, "x/x"},
        {"an argument's own marker is not replaced again", "%1 %2", {"%2", "b"}, "%2 b"},
        {"a number without an argument stays", "%1 %3", {"a"}, "a %3"},
        {"percent signs that are no markers", "100 % and %x and %", {"a"}, "100 % and %x and %"},
        {"no arguments", "plain", {}, "plain"},
    };
    for (const FormatCase& c : cases) {
        std::string result;
        // FormatText is called with a braced list, so the table's vector is turned into a list of
        // its own size. No row has more than two arguments, and the default case passes the first
        // two.
        switch (c.arguments.size()) {
        case 0:
            result = FormatText(c.pattern, {});
            break;
        case 1:
            result = FormatText(c.pattern, {c.arguments[0]});
            break;
        default:
            result = FormatText(c.pattern, {c.arguments[0], c.arguments[1]});
            break;
        }
        EXPECT_EQ(result, c.expected) << c.label;
    }
}

std::string Shouting(const char* /*context*/, const char* text)
{
    return std::string("!") + text;
}

TEST(Translate, isTheEnglishTextUntilATranslatorIsInstalled_andAgainAfterItIsRemoved)
{
    EXPECT_EQ(Translate("Rules", "Skill Max"), "Skill Max");
    SetTranslator(&Shouting);
    EXPECT_EQ(Translate("Rules", "Skill Max"), "!Skill Max");
    SetTranslator(nullptr);
    EXPECT_EQ(Translate("Rules", "Skill Max"), "Skill Max");
}

TEST(EnglishOnly, givesEnglishOnItsThreadWhileItLives_otherThreadsKeepTheTranslation)
{
    SetTranslator(&Shouting);
    {
        const EnglishOnly english;
        EXPECT_EQ(Translate("Rules", "Skill Max"), "Skill Max");
        {
            const EnglishOnly again;
            EXPECT_EQ(Translate("Rules", "Skill Max"), "Skill Max");
        }
        EXPECT_EQ(Translate("Rules", "Skill Max"), "Skill Max") << "still inside the outer one";
        std::string elsewhere;
        // The other thread runs while this thread's guards are still alive and still gets the
        // translation, which shows that EnglishOnly acts on its own thread only.
        std::thread([&elsewhere] { elsewhere = Translate("Rules", "Skill Max"); }).join();
        EXPECT_EQ(elsewhere, "!Skill Max");
    }
    EXPECT_EQ(Translate("Rules", "Skill Max"), "!Skill Max");
    // Removing the translator makes later tests see English again.
    SetTranslator(nullptr);
}

} // namespace
} // namespace vantorel
