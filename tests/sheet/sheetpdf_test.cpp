// The printed sheet as a PDF, read back with poppler's tools: what a game
// master must find on it, the paper of the user's country, one page whatever
// the character, and nothing painted off the page.

#include "sheet/sheetlayout.h"
#include "sheet/sheetpdf.h"
#include "sheet/sheetwritings.h"

#include "core/characterrules.h"
#include "files/catalogueloader.h"

#include "childprocess.h"
#include "poppler.h"
#include "samplecharacter.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using vantorel::CharacterRules;
using vantorel::CharacterSheet;
using vantorel::SheetLayout;
using vantorel::SheetPdf;
using vantorel::SkillCatalogue;
using vantorel::testing::PdfInfo;
using vantorel::testing::PdfText;
using vantorel::testing::QuietSampleScreen;

// A fixed printing date, so the checks can look for the date printed on the sheet.
const QDate kPrintedOn(2026, 12, 17);

// Rules on their own screen, started on a catalogue.
struct Character final {
    QuietSampleScreen screen;
    CharacterRules rules{screen};

    // The loader callback ignores the path it is given and lets `fill` set up the catalogue.
    // `fill` is only used during StartUp, which runs inside this constructor.
    explicit Character(const std::function<void(SkillCatalogue&)>& fill)
    {
        rules.StartUp("/opt/vantorel",
                      [&fill](const std::string&, SkillCatalogue& catalogue) { fill(catalogue); });
    }
};

// Returned through a pointer, so the rules keep referring to the screen that lives beside them.
std::unique_ptr<Character> SampleCharacter()
{
    auto character = std::make_unique<Character>(
        [](SkillCatalogue& catalogue) { catalogue = vantorel::testing::SampleCatalogue(); });
    vantorel::testing::MakeSampleCharacter(character->rules, character->screen);
    return character;
}

// Nine categories of 26 skills with long names, every one bought up to its
// cap with specializations; every third needs a skill that is not there.
std::unique_ptr<Character> EverySkillAtItsCap(const std::string& name)
{
    // Row pattern: even rows are complex, rows 0, 3, 6… need "Missing Teacher", and rows 1, 4, 7…
    // require a specialization. For example, row 0 is complex and has the missing prerequisite,
    // row 1 needs a specialization, and row 2 is complex only.
    auto character = std::make_unique<Character>([](SkillCatalogue& catalogue) {
        for (int c = 0; c < vantorel::kSkillCategoryCount; ++c) {
            for (int r = 0; r < vantorel::kShownRowCount; ++r) {
                // Names run from "<category> Exercise of Rather Long Name 1" to the row count,
                // because the number is r + 1.
                catalogue.SkillName[c][r] = std::string(vantorel::CategoryName[c]) +
                                            " Exercise of Rather Long Name " + std::to_string(r + 1);
                catalogue.SkillComplex[c][r] = r % 2 == 0;
                catalogue.SkillPrerequisite[c][r] = r % 3 == 0 ? "Missing Teacher" : "";
                catalogue.SpecializationRequired[c][r] = r % 3 == 1;
            }
        }
    });
    vantorel::testing::BuyEverySkill(character->rules, 7, 2, name);
    return character;
}

// One Agility skill of `length` letters, at level 1.
std::unique_ptr<Character> OneSkillNamed(std::size_t length)
{
    // Only the first skill of the first category is named; every other entry keeps the catalogue's
    // default.
    auto character = std::make_unique<Character>(
        [length](SkillCatalogue& catalogue) { catalogue.SkillName[0][0] = std::string(length, 'm'); });
    vantorel::testing::BuyEverySkill(character->rules, 1, 0, "Long Name");
    return character;
}

std::unique_ptr<Character> NamedOnEmptyCatalogue(const std::string& name)
{
    // The fill does nothing, so the catalogue stays as a default-constructed SkillCatalogue.
    auto character = std::make_unique<Character>([](SkillCatalogue&) {});
    character->rules.SetCharacterName(name);
    return character;
}

// Runs of blanks as one blank: a line of the sheet, whatever its columns.
QString Simplified(const QString& text)
{
    // Line breaks become blanks as well, so a phrase that pdftotext splits over two lines still
    // matches.
    return text.simplified();
}

// A row of a table on the page: its cells in order, any space between them.
bool HasRow(const QString& text, const QStringList& cells)
{
    // Each cell is escaped, so characters such as the "." in captions match only themselves.
    QStringList escaped;
    for (const QString& cell : cells) {
        escaped << QRegularExpression::escape(cell);
    }
    // The blank or text edge required on both sides stops "1" from matching inside "13". Without
    // the multiline option, ^ and $ mark only the ends of the whole text. Because \s+ also takes
    // line breaks, {"Fencing", "2", "1", "13"} matches "Fencing   2   1   13".
    const QRegularExpression row(QStringLiteral("(^|\\s)") + escaped.join(QStringLiteral("\\s+")) +
                                 QStringLiteral("(\\s|$)"));
    return row.match(text).hasMatch();
}

// The bytes of address space this process takes now.
std::size_t AddressSpaceInUse()
{
    // Stays 0 if /proc/self/statm cannot be opened or read, and then the result is 0 bytes.
    std::size_t pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        // The first field of statm is the total program size, counted in pages.
        if (std::fscanf(statm, "%zu", &pages) != 1) {
            pages = 0;
        }
        std::fclose(statm);
    }
    // Pages times the page size gives bytes.
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Takes every byte the process may still have, but `leftFree`: what is
// left to a process at its memory limit. Never given back; for a child process.
void UseUpMemory(std::size_t leftFree)
{
    // At most 2^18 pieces of 16 KiB, so up to 4 GiB is taken.
    constexpr std::size_t kPiece = 16 * 1024;
    // The array is static, so the taken blocks stay referenced after the function returns.
    static std::array<void*, 1 << 18> taken{};
    std::size_t count = 0;
    while (count < taken.size() && (taken[count] = std::malloc(kPiece)) != nullptr) {
        ++count;
    }
    // Frees whole pieces until at least leftFree bytes have been given back. For 64 KiB, that is 4
    // pieces of 16 KiB.
    for (std::size_t freed = 0; freed < leftFree && count > 0; freed += kPiece) {
        std::free(taken[--count]);
    }
}

} // namespace

// Lets QTest data columns, and QFETCH, carry characters as shared_ptr. The data rows turn each
// unique_ptr into one.
Q_DECLARE_METATYPE(std::shared_ptr<Character>)

class SheetPdfTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void sampleCharacter_readsBackWithEverythingAGameMasterNeeds();
    void paper_followsTheLocale_data();
    void paper_followsTheLocale();
    void badInput_staysOnOnePage_data();
    void badInput_staysOnOnePage();
    void badInput_nothingPaintedOffThePage_data();
    void badInput_nothingPaintedOffThePage();
    void write_givesAFileThatIsAPdf();
    void skillTable_headingsAreWhole_data();
    void skillTable_headingsAreWhole();
    void write_outOfMemory_endsWithAMessageAndWritesNothing_data();
    void write_outOfMemory_endsWithAMessageAndWritesNothing();
    void wholeCharacter_flowsOntoFurtherPagesOnlyWhenNeeded_data();
    void wholeCharacter_flowsOntoFurtherPagesOnlyWhenNeeded();
    void portrait_standsAtTheFirstPagesTopRight();

  private:
    // By default the page size is taken from the German locale, which the paper test expects to be
    // A4.
    QString RenderToFile(const CharacterSheet& sheet,
                         const QPageSize& pageSize = SheetLayout::PageSize(QLocale(QLocale::German)));

    QTemporaryDir m_scratch;
    int m_files = 0;
};

void SheetPdfTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
}

QString SheetPdfTest::RenderToFile(const CharacterSheet& sheet, const QPageSize& pageSize)
{
    // Each render gets the next number, sheet-1.pdf and onward, so no earlier file is overwritten.
    const QString path = m_scratch.filePath(QStringLiteral("sheet-%1.pdf").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SheetPdf::Render(sheet, kPrintedOn, pageSize)) < 0) {
        return {};
    }
    return path;
}

// Checks that every attribute, derived value, skill and problem on the sheet appears in the text
// read back from the PDF.
void SheetPdfTest::sampleCharacter_readsBackWithEverythingAGameMasterNeeds()
{
    const auto character = SampleCharacter();
    const CharacterSheet sheet = MakeCharacterSheet(character->rules);
    const QString path = RenderToFile(sheet);
    QVERIFY(!path.isEmpty());

    QCOMPARE(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    // The PDF's title is the character's name.
    QCOMPARE(PdfInfo(path, QStringLiteral("Title")), QStringLiteral("Iskra Velmorn"));
    const QString text = PdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");

    QVERIFY2(text.contains(QStringLiteral("Iskra Velmorn")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Campaign level: Adventure")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("New Player Limits: on")), qPrintable(text));
    // Each attribute must read as one row: caption, value and cost.
    for (const vantorel::SheetAttribute& attribute : sheet.Attributes) {
        QVERIFY2(HasRow(text, {QString::fromStdString(attribute.Caption), QString::number(attribute.Value),
                               QString::number(attribute.Cost)}),
                 qPrintable(QString::fromStdString(attribute.Caption) + QStringLiteral(" in\n") + text));
    }
    for (const vantorel::SheetDerivedValue& derived : sheet.Derived) {
        QVERIFY2(
            HasRow(text, {QString::fromStdString(derived.Caption), QString::fromStdString(derived.Value)}),
            qPrintable(QString::fromStdString(derived.Caption)));
    }
    // 26 spent and 4 left make up the pool of 30.
    QVERIFY2(Simplified(text).contains(QStringLiteral("Attribute points: 26 spent, 4 left of 30")),
             qPrintable(text));
    // 50 spent against a pool of 40 leaves -10, an overspend that still prints as it stands.
    QVERIFY2(Simplified(text).contains(QStringLiteral("Skill points: 50 spent, -10 left of 40")),
             qPrintable(text));
    QCOMPARE(sheet.SkillCount(), 9);
    for (const vantorel::SheetCategory& category : sheet.Categories) {
        QVERIFY2(text.contains(QString::fromStdString(category.Name)),
                 qPrintable(QString::fromStdString(category.Name)));
        for (const vantorel::SheetSkill& skill : category.Skills) {
            QVERIFY2(HasRow(text, {QString::fromStdString(skill.Name), QString::number(skill.Level)}),
                     qPrintable(QString::fromStdString(skill.Name) + QStringLiteral(" in\n") + text));
        }
    }
    // Fencing's row with all four of its cells in order.
    QVERIFY2(HasRow(text, {QStringLiteral("Fencing"), QStringLiteral("2"), QStringLiteral("1"),
                           QStringLiteral("13")}),
             qPrintable(text));
    // The sheet holds two problems, and each must be printed.
    QCOMPARE(sheet.Problems.size(), std::size_t{2});
    for (const std::string& problem : sheet.Problems) {
        QVERIFY2(Simplified(text).contains(QString::fromStdString(problem)),
                 qPrintable(QString::fromStdString(problem)));
    }
    QVERIFY(text.contains(QStringLiteral("2026-12-17")));
    QVERIFY(text.contains(QStringLiteral("Vantorel Character Generation 1.0")));
}

void SheetPdfTest::paper_followsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pageSize");
    // The expected strings are pdfinfo's "Page size" output: points, then the paper's name.
    QTest::newRow("United States: Letter")
        << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("612 x 792 pts (letter)");
    QTest::newRow("United Kingdom: A4")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << QStringLiteral("595 x 842 pts (A4)");
    QTest::newRow("Germany: A4") << QLocale(QLocale::German, QLocale::Germany)
                                 << QStringLiteral("595 x 842 pts (A4)");
}

void SheetPdfTest::paper_followsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pageSize);
    const auto character = SampleCharacter();
    // Passes the locale's page size rather than the default German one.
    const QString path = RenderToFile(MakeCharacterSheet(character->rules), SheetLayout::PageSize(locale));
    QCOMPARE(PdfInfo(path, QStringLiteral("Page size")), pageSize);
}

void SheetPdfTest::badInput_staysOnOnePage_data()
{
    QTest::addColumn<std::shared_ptr<Character>>("character");
    QTest::addColumn<QString>("mustRead");
    // Far too long for one line, so the sheet must cut it and end it with an ellipsis.
    const std::string longName(10'000, 'W');
    // Too many skills for the page, so the sheet must show the note that points to the text sheet.
    QTest::newRow("every skill at its cap")
        << std::shared_ptr<Character>(EverySkillAtItsCap("Cap Everything"))
        << QStringLiteral("more skills: the text sheet lists them all");
    QTest::newRow("a name of 10,000 characters, cut")
        << std::shared_ptr<Character>(NamedOnEmptyCatalogue(longName)) << QStringLiteral("WWWW\u2026");
    // Greek and Cyrillic letters must come back whole, so the sheet needs fonts that cover both
    // scripts.
    QTest::newRow("names in other scripts")
        << std::shared_ptr<Character>(NamedOnEmptyCatalogue("Ἀλέξανδρος Дарья"))
        << QStringLiteral("Ἀλέξανδρος Дарья");
    QTest::newRow("a catalogue with no skills")
        << std::shared_ptr<Character>(NamedOnEmptyCatalogue("Nobody")) << QStringLiteral("No skills.");
}

// However bad the input, the sheet keeps to one page and its footer.
void SheetPdfTest::badInput_staysOnOnePage()
{
    QFETCH(std::shared_ptr<Character>, character);
    QFETCH(QString, mustRead);
    const QString path = RenderToFile(MakeCharacterSheet(character->rules));

    QCOMPARE(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    const QString text = PdfText(path);
    QVERIFY2(text.contains(mustRead), qPrintable(text.left(4000)));
    QVERIFY2(text.contains(QStringLiteral("Vantorel Character Generation 1.0")), "the footer is still there");
}

void SheetPdfTest::badInput_nothingPaintedOffThePage_data()
{
    // Uses the same rows. This test ignores the mustRead column.
    badInput_staysOnOnePage_data();
}

// Painted onto a picture with a white border around the page's area, the
// sheet leaves the border white: nothing runs off the page.
void SheetPdfTest::badInput_nothingPaintedOffThePage()
{
    QFETCH(std::shared_ptr<Character>, character);
    constexpr int kBorder = 40;
    // Example: the picture is 760 × 1080, and ink is allowed from 38 to 721 across and from 38 to
    // 1041 down.
    constexpr int kSlack = 2;    // anti-aliasing may touch a pixel or two beyond a glyph's box
    const QSize area(680, 1000); // an A4 page's printable area at 96 dots per inch
    QImage picture(area + QSize(2 * kBorder, 2 * kBorder), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The painter is scoped, so painting ends before the pixels are read.
        QPainter painter(&picture);
        SheetLayout::Paint(painter, QRectF(QPointF(kBorder, kBorder), QSizeF(area)),
                           MakeCharacterSheet(character->rules), kPrintedOn);
    }
    // The page's area, grown by kSlack on each side.
    const QRect allowed = QRect(QPoint(kBorder, kBorder), area).adjusted(-kSlack, -kSlack, kSlack, kSlack);
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only pure white counts as empty, so even faint anti-aliased grey counts as ink.
            if (picture.pixel(x, y) == qRgb(255, 255, 255)) {
                continue;
            }
            QVERIFY2(allowed.contains(x, y), qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
            ++inked;
        }
    }
    // Guards against a sheet that painted nothing, which would pass the border check trivially.
    QVERIFY2(inked > 1000, "the sheet was painted");
}

void SheetPdfTest::write_givesAFileThatIsAPdf()
{
    const auto character = SampleCharacter();
    const QString path = m_scratch.filePath(QStringLiteral("Iskra.pdf"));
    // Write prints the current date, unlike Render with kPrintedOn, so today's date must appear.
    const vantorel::ExportOutcome outcome =
        SheetPdf::Write(path.toStdString(), MakeCharacterSheet(character->rules));
    QVERIFY2(outcome.ok, outcome.problem.c_str());
    QCOMPARE(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(PdfText(path).contains(QDate::currentDate().toString(Qt::ISODate)));

    // The scratch folder's own path is given as the file, and the write is refused.
    const vantorel::ExportOutcome refused =
        SheetPdf::Write(m_scratch.path().toStdString(), MakeCharacterSheet(character->rules));
    QVERIFY(!refused.ok);
    QVERIFY2(refused.problem.ends_with("it is a folder."), refused.problem.c_str());
}

void SheetPdfTest::skillTable_headingsAreWhole_data()
{
    QTest::addColumn<std::shared_ptr<Character>>("character");
    QTest::addColumn<QString>("firstSkill");
    // firstSkill is text that must survive in the skill table, whole or as the start of a cut
    // name.
    QTest::newRow("an ordinary character")
        << std::shared_ptr<Character>(SampleCharacter()) << QStringLiteral("Melee");
    // A million-letter name must be cut inside its column.
    QTest::newRow("a skill name of a million letters")
        << std::shared_ptr<Character>(OneSkillNamed(1'000'000)) << QStringLiteral("mmmm");
    QTest::newRow("every skill at its cap, in the smallest type")
        << std::shared_ptr<Character>(EverySkillAtItsCap("Cap Everything"))
        << QStringLiteral("Agility Exercise of Rather Long Name 1");
}

// Long skill names are cut, never the headings of the columns beside them.
void SheetPdfTest::skillTable_headingsAreWhole()
{
    QFETCH(std::shared_ptr<Character>, character);
    QFETCH(QString, firstSkill);
    const QString text = PdfText(RenderToFile(MakeCharacterSheet(character->rules)));

    // Each column of skills starts with the four headings, whole.
    const auto count = [&text](const QString& pattern) {
        // Each match must stand between blanks or the text's ends, so words inside longer words
        // are not counted.
        return text.count(
            QRegularExpression(QStringLiteral("(^|\\s)") + pattern + QStringLiteral("(\\s|$)")));
    };
    // Counts the "Skill" column headings. The lookahead leaves out the "Skill points" summary
    // line.
    const qsizetype columns = count(QStringLiteral("Skill(?!\\s+points)"));
    QVERIFY2(columns >= 1, qPrintable(text.left(3000)));
    // Every "Skill" heading must be followed by Level, Sp. and Cost, whole, in that order.
    QCOMPARE(count(QStringLiteral("Skill\\s+Level\\s+Sp\\.\\s+Cost")), columns);
    QVERIFY2(text.contains(firstSkill), qPrintable(text.left(3000)));
}

void SheetPdfTest::write_outOfMemory_endsWithAMessageAndWritesNothing_data()
{
    // How much memory is given back before the write: 64 KiB, or 8 MiB.
    QTest::addColumn<qsizetype>("leftFree");
    QTest::newRow("nothing to spare") << qsizetype{64 * 1024};
    QTest::newRow("a few megabytes to spare") << qsizetype{8 * 1024 * 1024};
}

// A process at its memory limit (ulimit -v) gets a message instead of an
// abort or a crash, and no file and no temporary file.
void SheetPdfTest::write_outOfMemory_endsWithAMessageAndWritesNothing()
{
    QFETCH(qsizetype, leftFree);
    const auto character = SampleCharacter();
    const CharacterSheet sheet = MakeCharacterSheet(character->rules);
    // A folder of its own, so the check at the end sees only what this write left.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("Iskra.pdf")).toStdString();
    // The fonts are found first: the font libraries crash under a memory limit,
    // and could leave their shared cache of the system's fonts half written.
    QVERIFY(!SheetPdf::Render(sheet, kPrintedOn, SheetLayout::PageSize()).isEmpty());

    // The address-space limit is the usage at the moment the limit lambda runs. According to the
    // check below, `seen` is empty when the child process died.
    const auto seen = vantorel::testing::RunWithLimit(
        RLIMIT_AS, [] { return static_cast<rlim_t>(AddressSpaceInUse()); },
        [&] {
            // In the child, all memory but leftFree is taken, so Write runs with almost no room to
            // grow.
            UseUpMemory(static_cast<std::size_t>(leftFree));
            const vantorel::ExportOutcome outcome = SheetPdf::Write(path, sheet);
            // The result comes back as two lines: the status, then the problem.
            return std::string(outcome.ok ? "written" : "refused") + "\n" + outcome.problem;
        });

    QVERIFY2(seen.has_value(), "the child process died");
    QCOMPARE(QString::fromStdString(*seen),
             QString::fromStdString("refused\nCould not write \"" + path + "\": out of memory."));
    // Hidden entries are listed too, so a leftover temporary file would show up here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// ------------------------------------------------------------------ the whole character

namespace {

// The sample character's sheet with a concept, names for its first
// specialized skill, a red portrait and `notesLines` numbered lines of notes.
CharacterSheet WholeSample(int notesLines)
{
    const auto character = SampleCharacter();
    CharacterSheet sheet = MakeCharacterSheet(character->rules);
    // The ampersand and angle brackets must be printed literally, as mustRead below requires.
    sheet.Concept = "Exiled duellist & <cartographer>";
    // The blank line splits the background into two paragraphs, each checked on its own.
    sheet.Background = "Born in the salt marshes.\n\nTrained by her aunt.";
    for (vantorel::SheetCategory& category : sheet.Categories) {
        for (vantorel::SheetSkill& skill : category.Skills) {
            // Only specialized skills with no names yet are named "Rapier", so the sheet shows
            // "(Rapier)".
            if (skill.Specializations > 0 && skill.SpecializationNames.empty()) {
                skill.SpecializationNames = {"Rapier"};
            }
        }
    }
    // 300 × 400 is 3 wide to 4 high, the proportion the portrait test checks.
    QImage red(300, 400, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "png");
    // The PNG's bytes, held in a std::string.
    sheet.Portrait = png.toStdString();
    std::string notes;
    // Numbered lines, so the checks can tell which page each line reached.
    for (int line = 1; line <= notesLines; ++line) {
        notes += "Diary line " + std::to_string(line) + ": the road north, the inn, the ferry.\n";
    }
    sheet.Notes = notes;
    return sheet;
}

} // namespace

void SheetPdfTest::wholeCharacter_flowsOntoFurtherPagesOnlyWhenNeeded_data()
{
    QTest::addColumn<int>("notesLines");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("mustRead");

    // Three lines of notes fit beside everything else on one page.
    QTest::newRow("a few notes fit on the first page") << 3 << 1
                                                       << QStringList{"Exiled duellist & <cartographer>",
                                                                      "(Rapier)",
                                                                      "Background",
                                                                      "Born in the salt marshes.",
                                                                      "Trained by her aunt.",
                                                                      "Notes",
                                                                      "Diary line 3:"};
    // The skills share two columns evenly, so the texts find room below them.
    QTest::newRow("notes beside a page of skills stay on it") << 25 << 1 << QStringList{"Diary line 25:"};
    // Sixty lines spill onto a second page, which is headed with the name and "(continued)".
    QTest::newRow("long notes flow onto a second page")
        << 60 << 2 << QStringList{"Diary line 1:", "Iskra Velmorn (continued)", "Diary line 60:"};
    // The pages of writings are capped: one page for the character plus kMostWritingPages, however
    // long the notes are.
    QTest::newRow("endless notes stop after a bounded number of pages")
        << 20000 << 1 + vantorel::sheetpaint::kMostWritingPages
        << QStringList{"the rest is on the text sheet."};
}

void SheetPdfTest::wholeCharacter_flowsOntoFurtherPagesOnlyWhenNeeded()
{
    QFETCH(int, notesLines);
    QFETCH(int, pages);
    QFETCH(QStringList, mustRead);
    const QString path = RenderToFile(WholeSample(notesLines));
    QCOMPARE(PdfInfo(path, QStringLiteral("Pages")), QString::number(pages));
    const QString text = PdfText(path);
    for (const QString& wanted : mustRead) {
        QVERIFY2(text.contains(wanted), qPrintable(wanted + QStringLiteral(" in ") + text.left(3000)));
    }
    // Every page has its foot.
    QCOMPARE(text.count(QStringLiteral("Vantorel Character Generation 1.0")), pages);
}

void SheetPdfTest::portrait_standsAtTheFirstPagesTopRight()
{
    // 120 lines of notes make several pages. With -singlefile, pdftoppm renders only the first
    // page, at 30 dots per inch, to "page.png".
    const QString path = RenderToFile(WholeSample(120));
    const QString picture = m_scratch.filePath(QStringLiteral("page"));
    vantorel::testing::Poppler(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                QStringLiteral("-singlefile"), path, picture});
    const QImage page(picture + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    QRect reds;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            // Strongly red pixels are taken to be the portrait.
            if (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60) {
                // The union grows into the bounding box of every red pixel.
                reds |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY(!reds.isEmpty());
    // The box must lie right of two thirds of the width and above the first quarter of the height.
    QVERIFY2(reds.left() > page.width() * 2 / 3 && reds.bottom() < page.height() / 4,
             qPrintable(QDebug::toString(reds) + QDebug::toString(page.size())));
    // Proportions kept: 3 wide to 4 high.
    QVERIFY(qAbs(reds.width() * 4 - reds.height() * 3) <= 8);
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(SheetPdfTest)
#include "sheetpdf_test.moc"
