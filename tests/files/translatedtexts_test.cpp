// The long texts in another language: with a translator installed, the quick
// guide, the reports, the sheet, the text sheet and the files' messages come
// translated, each argument where the translation puts it, while the files
// that programs read stay English; with none, every text is English again.

#include "core/cataloguereport.h"
#include "core/charactersheet.h"
#include "core/quickguide.h"
#include "core/translate.h"
#include "files/characterfile.h"
#include "files/sheettext.h"
#include "samplecharacter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vantorel {
namespace {

// A few texts in a made-up language whose word order differs from English's.
struct Translation {
    // The part of the program a text belongs to; MadeUp matches on it as well as on the English,
    // so the same English text could be given a different translation in a different context.
    const char* context;
    const char* english;
    const char* translated;
};

// Each translation puts its arguments in a different order from the English, so a sample can only
// match when the argument numbers are placed where the translation puts them. The long quick guide
// text is split across adjacent literals, which the compiler joins, so it must equal the program's
// text exactly, spaces included.
constexpr Translation kTranslations[] = {
    {"QuickGuide", "How points work", "Wie Punkte gehen"},
    {"QuickGuide",
     "Each of the ten attributes runs from %1 to %2. Its price grows with the square of the value; below 0 "
     "an "
     "attribute gives points back. A fresh character, every attribute at 0, has already spent %3 points.",
     "Schon %3 ausgegeben; Spanne %2 hinab bis %1."},
    {"CatalogueReport", "Skill catalogue report", "Katalogbericht"},
    {"CatalogueReport", "Line %1: %2.", "%2 (Zeile %1)."},
    {"CatalogueReport", "%1; the line stores nothing", "nichts gespeichert: %1"},
    {"CatalogueReport", "no tab, so no category", "kein Tabulator"},
    {"CharacterSheet", "Attributes", "Eigenschaften"},
    {"CharacterSheet", "%1, value %2, cost %3", "%1 kostet %3 bei %2"},
    {"CharacterSheet", "Skill points are overspent: %1 spent of a pool of %2.", "Vorrat %2, ausgegeben %1."},
    {"TextSheet", "Skills", "Fertigkeiten"},
    {"TextSheet", "Skill", "Fertigkeit"},
    {"TextSheet", "Level", "Stufe"},
    {"Files", "Could not save %1: %2", "%2 Nicht gespeichert: %1"},
    {"Files", "a character file cannot hold \"%1\" inside the name.", "\"%1\" im Namen geht nicht."},
};

// A translator for SetTranslator. It scans the table in order, and the first entry whose context
// and English both match with strcmp wins. Any text not in the table comes back unchanged, which
// is why untranslated pieces such as the table head's "Complex" stay English.
std::string MadeUp(const char* context, const char* text)
{
    for (const Translation& translation : kTranslations) {
        if (std::strcmp(translation.context, context) == 0 && std::strcmp(translation.english, text) == 0) {
            return translation.translated;
        }
    }
    return text;
}

// Builds the rules, screen and sheet anew on each call, so the sheet's texts follow whichever
// translator is installed at the moment of the call. Only the sheet outlives the call; it is
// returned by value.
CharacterSheet SampleSheet()
{
    testing::QuietSampleScreen screen;
    CharacterRules rules(screen);
    testing::StartOnSampleCatalogue(rules);
    testing::MakeSampleCharacter(rules, screen);
    return MakeCharacterSheet(rules);
}

// The text of the sample sheet's first reading line of `part`.
template <SheetReadingLine::Part part> std::string FirstReadingLine()
{
    // Returns an empty string when no line is of `part`. No sample's expected text is empty, so
    // that case fails the find in the test instead of passing silently.
    for (const SheetReadingLine& line : ReadingLines(SampleSheet())) {
        if (line.Of == part) {
            return line.Text;
        }
    }
    return {};
}

// The catalogue's second line, "Stealth", has no tab. Its reason is built in two steps: "no tab,
// so no category" goes into "%1; the line stores nothing", and that result goes into "Line %1:
// %2." as %2, with 2 as %1. Under MadeUp this gives "nichts gespeichert: kein Tabulator (Zeile
// 2).".
std::string SampleCatalogueReport()
{
    CatalogueReport report;
    CatalogueAttempt attempt;
    attempt.path = "\"/home/ana/skills.txt\"";
    attempt.outcome = CatalogueOutcome::Complete;
    attempt.check = CheckCatalogueText("Fencing\tAgility\nStealth\n");
    report.attempts.push_back(attempt);
    return CatalogueReportText(report);
}

// The name flag alone supplies the reason, which is nested as %2 in "Could not save %1: %2" with
// the quoted path as %1. Under MadeUp the reason therefore comes first.
std::string SaveFailure()
{
    CharacterFile::Composition composition;
    composition.nameHoldsClosingTag = true;
    return CharacterFile::SaveComposition("/nowhere/iskra.chr", composition).problem;
}

// Each sample text, worked out afresh under whatever translator is installed.
struct Sample {
    const char* label;
    std::string (*text)();
    std::string english;
    std::string translated;
};

// The figures are measured once, when the list is built, and the expected texts are made from
// them. The quick guide lambdas measure again each time they are called. For the sheet line, "%1
// kostet %3 bei %2" turns Agility (AGI) at value 2 and cost 9 into "Agility (AGI) kostet 9 bei 2".
std::vector<Sample> Samples()
{
    const QuickGuideFigures f = MeasureQuickGuideFigures();
    const auto n = [](int value) { return std::to_string(value); };
    return {
        {"a quick guide heading", [] { return QuickGuideHtml(MeasureQuickGuideFigures()); },
         "<h2>How points work</h2>", "<h2>Wie Punkte gehen</h2>"},
        {"a quick guide paragraph with three figures",
         [] { return QuickGuideHtml(MeasureQuickGuideFigures()); },
         "<p>Each of the ten attributes runs from " + n(f.attributeMin) + " to " + n(f.attributeMax) + ".",
         "<p>Schon " + n(f.freshAttributeCost) + " ausgegeben; Spanne " + n(f.attributeMax) + " hinab bis " +
             n(f.attributeMin) + ".</p>"},
        {"the catalogue report's title", &SampleCatalogueReport, "Skill catalogue report\n\n",
         "Katalogbericht\n\n"},
        {"a catalogue report line, its reason built of two texts", &SampleCatalogueReport,
         "  Line 2: no tab, so no category; the line stores nothing.\n",
         "  nichts gespeichert: kein Tabulator (Zeile 2).\n"},
        {"a sheet heading", &FirstReadingLine<SheetReadingLine::Part::AttributesHeading>, "Attributes",
         "Eigenschaften"},
        {"a sheet line", &FirstReadingLine<SheetReadingLine::Part::Attribute>,
         "Agility (AGI), value 2, cost 9", "Agility (AGI) kostet 9 bei 2"},
        {"a sheet problem", [] { return SampleSheet().Problems.front(); },
         "Skill points are overspent: 50 spent of a pool of 40.", "Vorrat 40, ausgegeben 50."},
        {"a text sheet heading", [] { return SheetText(SampleSheet()); }, "\n## Skills\n\n",
         "\n## Fertigkeiten\n\n"},
        {"a text sheet table head", [] { return SheetText(SampleSheet()); }, "| Skill | Level | Complex |",
         "| Fertigkeit | Stufe | Complex |"},
        {"a save failure reason", &SaveFailure,
         "Could not save \"/nowhere/iskra.chr\": a character file cannot hold \"</NAME>\" inside the name.",
         "\"</NAME>\" im Namen geht nicht. Nicht gespeichert: \"/nowhere/iskra.chr\""},
    };
}

class TranslatedTexts : public ::testing::Test {
  protected:
    // The translator is global state. Resetting it here means a test that stops midway cannot
    // leave the made-up language installed for the tests that follow.
    void TearDown() override { SetTranslator(nullptr); }
};

TEST_F(TranslatedTexts, comeInTheTranslatorsWordsAndOrder_andInEnglishWithoutOne)
{
    for (const Sample& sample : Samples()) {
        // The translator must be installed before `text` runs, because every sample works its text
        // out at call time. The same function is then called again with no translator to prove the
        // English comes back.
        SetTranslator(&MadeUp);
        const std::string translated = sample.text();
        EXPECT_NE(translated.find(sample.translated), std::string::npos) << sample.label << ":\n"
                                                                         << translated;
        EXPECT_EQ(translated.find(sample.english), std::string::npos) << sample.label << ":\n" << translated;

        SetTranslator(nullptr);
        const std::string english = sample.text();
        EXPECT_NE(english.find(sample.english), std::string::npos) << sample.label << ":\n" << english;
    }
}

// The sheet holds two lists of problems: Problems follows the translator, while ProblemsInEnglish
// is the same under either, for the files other programs read.
TEST_F(TranslatedTexts, theSheetKeepsItsProblemsInEnglishForTheFilesProgramsRead)
{
    const CharacterSheet english = SampleSheet();
    SetTranslator(&MadeUp);
    const CharacterSheet translated = SampleSheet();

    // Ensures that the front() call below reads an element.
    ASSERT_FALSE(english.Problems.empty());
    EXPECT_EQ(english.ProblemsInEnglish, english.Problems);
    EXPECT_EQ(translated.ProblemsInEnglish, english.Problems);
    EXPECT_EQ(translated.Problems.front(), "Vorrat 40, ausgegeben 50.");
}

} // namespace
} // namespace vantorel
