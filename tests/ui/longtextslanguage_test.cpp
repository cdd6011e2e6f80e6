// The long texts in the languages the program ships, from their real
// translation files: the quick guide, the catalogue's report, the sheet, the
// text sheet and a save's failure reason come in the language installed, with
// the figures and names where that language puts them, while the character
// file and the JSON export stay byte for byte what they are in English.

#include "core/cataloguereport.h"
#include "core/charactersheet.h"
#include "core/quickguide.h"
#include "files/characterfile.h"
#include "files/sheettext.h"
#include "samplecharacter.h"
#include "sheet/characterjson.h"
#include "ui/language.h"

#include <QtTest>

#include <string>

using vantorel::Language;

namespace {

using namespace vantorel;

// Each call builds the rules, loads the sample catalogue, then makes the sample character and its
// sheet, so the sheet's texts come out in whatever language is installed at that moment.
CharacterSheet SampleSheet()
{
    testing::QuietSampleScreen screen;
    CharacterRules rules(screen);
    testing::StartOnSampleCatalogue(rules);
    testing::MakeSampleCharacter(rules, screen);
    return MakeCharacterSheet(rules);
}

// The sample character as a character file and as a JSON export.
QByteArray SampleFiles()
{
    testing::QuietSampleScreen screen;
    CharacterRules rules(screen);
    testing::StartOnSampleCatalogue(rules);
    testing::MakeSampleCharacter(rules, screen);
    const CharacterFile::Composition composition = CharacterFile::ComposeCharacterFile(rules);
    // The file bytes come first and the JSON follows with nothing between them, so a change in
    // either part changes the single array the test compares.
    return QByteArray::fromStdString(composition.bytes) + CharacterJson::Render(MakeCharacterSheet(rules));
}

// What each sample is: a text the program works out afresh in the language installed.
enum class Sample { GuideHeading, CatalogueLine, SheetHeading, SheetLine, TextSheetLine, SaveFailure };

// Each case builds its text from scratch under the current language. Both sheet cases take the
// same path, the reading lines joined with newlines, since headings and lines both appear there. A
// value outside the enum falls out of the switch and gives an empty string.
std::string TextOf(Sample sample)
{
    switch (sample) {
    case Sample::GuideHeading:
        return QuickGuideHtml(MeasureQuickGuideFigures());
    case Sample::CatalogueLine: {
        CatalogueReport report;
        CatalogueAttempt attempt;
        attempt.path = "\"/home/ana/skills.txt\"";
        attempt.outcome = CatalogueOutcome::Complete;
        attempt.check = CheckCatalogueText("Fencing\tAgility\nStealth\n");
        report.attempts.push_back(attempt);
        return CatalogueReportText(report);
    }
    case Sample::SheetHeading:
    case Sample::SheetLine: {
        std::string lines;
        for (const SheetReadingLine& line : ReadingLines(SampleSheet())) {
            // Every line ends in a newline, so an expected part bounded by newlines on both sides,
            // such as "\nAttributes\n", matches a whole line and not part of a longer one.
            lines += line.Text + '\n';
        }
        return lines;
    }
    case Sample::TextSheetLine:
        return SheetText(SampleSheet());
    case Sample::SaveFailure: {
        CharacterFile::Composition composition;
        // Only this flag is set and the bytes stay empty; the expected reasons show the save is
        // refused for a name holding the closing tag, with the path quoted in the message.
        composition.nameHoldsClosingTag = true;
        return CharacterFile::SaveComposition("/nowhere/iskra.chr", composition).problem;
    }
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Sample)

class LongTextsLanguageTest final : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();
    void samplesComeInTheLanguageInstalled_data();
    void samplesComeInTheLanguageInstalled();
    void filesStayTheSameInEveryLanguage_data();
    void filesStayTheSameInEveryLanguage();
};

void LongTextsLanguageTest::cleanup()
{
    // Returns to English after every row, so a German, French or Spanish row cannot leave its
    // language in force for the next row or the next test.
    Language::Install(QStringLiteral("en"));
}

void LongTextsLanguageTest::samplesComeInTheLanguageInstalled_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Sample>("sample");
    QTest::addColumn<QString>("expected"); // a part of the text
    // The French rows need a no-break space before ":" and ";", so it is built from its character
    // code and joined into those strings.
    const QString nbsp(QChar(0x00A0));
    struct Row {
        const char* label;
        Sample sample;
        QString english, german, french, spanish;
    };
    const Row rows[] = {
        {"quick guide heading", Sample::GuideHeading, "<h2>How points work</h2>",
         "<h2>So funktionieren Punkte</h2>", "<h2>Fonctionnement des points</h2>",
         "<h2>Cómo funcionan los puntos</h2>"},
        {"catalogue report line", Sample::CatalogueLine,
         "  Line 2: no tab, so no category; the line stores nothing.\n",
         "  Zeile 2: kein Tabulator, also keine Kategorie; die Zeile speichert nichts.\n",
         "  Ligne 2" + nbsp + ": pas de tabulation, donc pas de catégorie" + nbsp +
             "; la ligne n’enregistre rien.\n",
         "  Línea 2: no hay tabulador, así que no hay categoría; la línea no guarda nada.\n"},
        {"sheet heading", Sample::SheetHeading, "\nAttributes\n", "\nAttribute\n", "\nAttributs\n",
         "\nAtributos\n"},
        {"sheet line", Sample::SheetLine, "\nAgility (AGI), value 2, cost 9\n",
         "\nGewandtheit (GEW), Wert 2, Kosten 9\n", "\nAgilité (AGI), valeur 2, coût 9\n",
         "\nAgilidad (AGI), valor 2, coste 9\n"},
        {"text sheet line", Sample::TextSheetLine,
         "- Skill points are overspent: 50 spent of a pool of 40.\n",
         "- Fertigkeitspunkte sind überzogen: 50 ausgegeben von einem Vorrat von 40.\n",
         "- Les points de compétence sont dépassés" + nbsp + ": 50 dépensés sur une réserve de 40.\n",
         "- Los puntos de habilidad están sobregastados: 50 gastados de una reserva de 40.\n"},
        {"save failure reason", Sample::SaveFailure,
         "Could not save \"/nowhere/iskra.chr\": a character file cannot hold \"</NAME>\" inside the name.",
         "\"/nowhere/iskra.chr\" konnte nicht gespeichert werden: eine Charakterdatei kann \"</NAME>\" im "
         "Namen "
         "nicht enthalten.",
         "Impossible d’enregistrer \"/nowhere/iskra.chr\"" + nbsp +
             ": un fichier de personnage ne peut pas contenir \"</NAME>\" dans le nom.",
         "No se pudo guardar \"/nowhere/iskra.chr\": un archivo de personaje no puede contener \"</NAME>\" "
         "dentro "
         "del nombre."},
    };
    // Each row fans out into four data rows, one per language code, named like "sheet line, fr": 6
    // rows give 24 cases.
    for (const Row& row : rows) {
        const std::pair<const char*, QString> languages[] = {
            {"en", row.english}, {"de", row.german}, {"fr", row.french}, {"es", row.spanish}};
        for (const auto& [code, expected] : languages) {
            QTest::addRow("%s, %s", row.label, code) << QString::fromLatin1(code) << row.sample << expected;
        }
    }
}

void LongTextsLanguageTest::samplesComeInTheLanguageInstalled()
{
    QFETCH(QString, code);
    QFETCH(Sample, sample);
    QFETCH(QString, expected);
    // The install must succeed; otherwise the row would go on to read English under another
    // language's name.
    QVERIFY(Language::Install(code));
    const QString text = QString::fromStdString(TextOf(sample));
    // Only containment is checked, so the text may hold other lines; on failure the whole text is
    // printed.
    QVERIFY2(text.contains(expected), qPrintable(text));
}

void LongTextsLanguageTest::filesStayTheSameInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    // English is left out, since its row would only compare the English files with themselves.
    for (const char* code : {"de", "fr", "es"}) {
        QTest::newRow(code) << QString::fromLatin1(code);
    }
}

void LongTextsLanguageTest::filesStayTheSameInEveryLanguage()
{
    QFETCH(QString, code);
    // Taken before the other language is installed; at this point English is in force, as cleanup
    // restored it after the previous test.
    const QByteArray english = SampleFiles();
    QVERIFY(Language::Install(code));
    const CharacterSheet sheet = SampleSheet();
    // Without this check, a language that changed nothing would let the comparison below pass for
    // free.
    QVERIFY(sheet.Problems != sheet.ProblemsInEnglish); // the language is in force
    QCOMPARE(SampleFiles(), english);
}

QTEST_MAIN(LongTextsLanguageTest)
#include "longtextslanguage_test.moc"
