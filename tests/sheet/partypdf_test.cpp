// The party sheet as a PDF, read back with poppler's tools: every member in
// the party's table and on a page of their own, a table that runs over
// several pages for a large party, and the export from character files in
// both formats, which writes nothing unless every file could be read.

#include "sheet/partypdf.h"

#include "core/randomcharacter.h"
#include "files/characterfile.h"

#include "poppler.h"
#include "samplecharacter.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using vantorel::CharacterRules;
using vantorel::CharacterSheet;
using vantorel::PartySheet;
using vantorel::testing::PdfInfo;
using vantorel::testing::PdfText;
using vantorel::testing::QuietSampleScreen;

// A fixed printing date, so the date printed on every sheet is known to the checks below.
const QDate kPrintedOn(2026, 12, 17);

// Rules started on the sample catalogue, with a screen that is kept quiet.
struct Sample final {
    QuietSampleScreen screen;
    // `rules` is built from `screen`, and members are initialized in the order they are declared,
    // so `screen` must stay declared first.
    CharacterRules rules{screen};
    Sample() { vantorel::testing::StartOnSampleCatalogue(rules); }
};

// `count` random characters on the sample catalogue, the first the rich
// sample character, named "Member 1" to "Member <count>" after it.
std::vector<CharacterSheet> Party(int count)
{
    // Each call builds its own Sample, so parties made by separate calls share no rules.
    Sample sample;
    std::vector<CharacterSheet> sheets;
    vantorel::testing::MakeSampleCharacter(sample.rules, sample.screen);
    sheets.push_back(MakeCharacterSheet(sample.rules));
    // Runs count - 1 times after the sample character. For count 4 the party is the sample
    // character plus "Member 1" to "Member 3", four sheets in all. A count of 1 gives only the
    // sample character.
    for (int k = 1; k <= count - 1; ++k) {
        // Each random member gets its own seed, k, along with its name.
        vantorel::MakeRandomCharacter(
            sample.rules,
            {vantorel::BalancedArchetype(), static_cast<std::uint64_t>(k), {"Member " + std::to_string(k)}});
        sheets.push_back(MakeCharacterSheet(sample.rules));
    }
    return sheets;
}

} // namespace

// Renders party sheets into a scratch folder and checks them through the text and metadata that
// poppler's tools read back.
class PartyPdfTest final : public QObject {
    Q_OBJECT

  private slots:
    // Every test writes into m_scratch, so the run stops here if the temporary folder could not be
    // made.
    void initTestCase() { QVERIFY(m_scratch.isValid()); }
    void party_everyMemberInTheTableAndOnAPageOfTheirOwn();
    void largeParty_theTableRunsOverPages();
    void export_fromCharacterFilesInBothFormats();
    void export_nothingWrittenUnlessEveryFileIsRead();

  private:
    // Returns an empty path if the file cannot be opened or written. Poppler then reads nothing,
    // and the comparisons that follow fail.
    QString RenderToFile(const PartySheet& party)
    {
        // The counter is incremented before use, so the first render is party-1.pdf, and no render
        // overwrites an earlier one.
        const QString path = m_scratch.filePath(QStringLiteral("party-%1.pdf").arg(++m_files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(vantorel::PartyPdf::Render(party, kPrintedOn, QPageSize(QPageSize::A4))) < 0) {
            return {};
        }
        return path;
    }

    QTemporaryDir m_scratch;
    int m_files = 0;
};

void PartyPdfTest::party_everyMemberInTheTableAndOnAPageOfTheirOwn()
{
    // A party of four: the sample character and three random members.
    const PartySheet party = vantorel::MakePartySheet(Party(4));
    const QString path = RenderToFile(party);
    // One overview page plus one page per member: 1 + 4 = 5.
    QCOMPARE(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("5"));
    QCOMPARE(PdfInfo(path, QStringLiteral("Title")), QStringLiteral("Party sheet"));
    const QString text = PdfText(path);
    // pdftotext ends each page with a form feed, so splitting can leave an empty piece after the
    // last page. That is why the check is at least 5 pieces and not exactly 5.
    const QStringList pages = text.split(QLatin1Char('\f'));
    QVERIFY2(pages.size() >= 5, qPrintable(text));

    // simplified() collapses the layout's column spacing into single blanks, so table rows can be
    // matched as plain strings.
    const QString overview = pages[0].simplified();
    QVERIFY2(overview.contains(QStringLiteral("Party sheet 4 characters")), qPrintable(overview));
    QVERIFY2(overview.contains(
                 QStringLiteral("Name Level AGI APP BLD CRE FIT INF KNO PER PSY WIL STR HEA STA UD AD "
                                "FW DW ID SS Att. left Skill left Problems")),
             qPrintable(overview));
    // The sample character's row, its cells in the order of the heading above.
    QVERIFY2(overview.contains(QStringLiteral(
                 "Iskra Velmorn Adventure 2 1 1 -1 0 0 1 0 0 0 0 0 30 7 6 15 30 60 5 4 -10 2")),
             qPrintable(overview));
    // In the overview, each problem is prefixed with the member's name.
    QVERIFY2(overview.contains(
                 QStringLiteral("Iskra Velmorn: Skill points are overspent: 50 spent of a pool of 40.")),
             qPrintable(overview));
    QVERIFY(overview.contains(QStringLiteral("2026-12-17")));
    // Page 0 is the overview, so member k's own page is pages[k + 1].
    for (int k = 0; k < 4; ++k) {
        const QString title = QString::fromStdString(party.Members[static_cast<std::size_t>(k)].Title);
        // The title followed by " Adventure " is the start of the member's row in the table.
        QVERIFY2(overview.contains(title + QStringLiteral(" Adventure ")), qPrintable(title));
        QVERIFY2(pages[k + 1].trimmed().startsWith(title), qPrintable(pages[k + 1].left(200)));
        QVERIFY(pages[k + 1].contains(QStringLiteral("Vantorel Character Generation 1.0")));
    }
}

void PartyPdfTest::largeParty_theTableRunsOverPages()
{
    // Ninety members, too many for one overview page.
    const PartySheet party = vantorel::MakePartySheet(Party(90));
    const QString path = RenderToFile(party);
    const int pages = PdfInfo(path, QStringLiteral("Pages")).toInt();
    // 90 member pages plus at least two overview pages.
    QVERIFY2(pages >= 92, qPrintable(QString::number(pages)));
    const QStringList texts = PdfText(path).split(QLatin1Char('\f'));
    // The pages that are not a member's make up the table. For example, 93 pages gives 3 overview
    // pages.
    const int overviewPages = pages - 90;
    QString overview;
    for (int k = 0; k < overviewPages; ++k) {
        QVERIFY2(texts[k].simplified().contains(QStringLiteral("Name Level AGI")),
                 "the table's heading on each of its pages");
        overview += texts[k];
    }
    // Members 1 to 89 are the random ones; member 0 is the sample character under its own name.
    // The trailing blank keeps "Member 1" from being matched by "Member 10".
    for (int k = 1; k <= 89; ++k) {
        QVERIFY2(overview.contains(QStringLiteral("Member %1 ").arg(k)), qPrintable(QString::number(k)));
    }
}

void PartyPdfTest::export_fromCharacterFilesInBothFormats()
{
    // Each character is written with these rules, one after another, before the export reads the
    // files.
    Sample sample;
    QStringList files;
    for (int k = 1; k <= 3; ++k) {
        vantorel::MakeRandomCharacter(sample.rules, {vantorel::BalancedArchetype(),
                                                     static_cast<std::uint64_t>(k),
                                                     {"Traveller " + std::to_string(k)}});
        files << m_scratch.filePath(QStringLiteral("traveller-%1.chr").arg(k));
        // Writes the character currently held by the rules to its own .chr file.
        QVERIFY(vantorel::CharacterFile::WriteCharacterFile(files.back().toStdString(), sample.rules).ok);
    }
    std::vector<std::string> paths;
    for (const QString& file : files) {
        paths.push_back(file.toStdString());
    }
    // A separately started set of rules does the export, so the PDF is built only from what the
    // files hold.
    Sample started;
    // The upper-case extension still selects the PDF format, as the page count below requires.
    const QString pdf = m_scratch.filePath(QStringLiteral("Party.PDF"));
    const vantorel::PartyExportOutcome written =
        vantorel::ExportParty(pdf.toStdString(), paths, started.rules);
    // On failure, the first line of the outcome is shown as the message.
    QVERIFY2(written.ok && written.lines.empty(), written.lines.empty() ? "" : written.lines.front().c_str());
    // One overview page plus three member pages.
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("4"));
    const QString text = PdfText(pdf);

    const QString markdown = m_scratch.filePath(QStringLiteral("party.md"));
    QVERIFY(vantorel::ExportParty(markdown.toStdString(), paths, started.rules).ok);
    QFile file(markdown);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written_text = QString::fromUtf8(file.readAll());
    for (int k = 1; k <= 3; ++k) {
        const QString name = QStringLiteral("Traveller %1").arg(k);
        // Each name appears twice in the PDF: once in the table and once at the head of the
        // member's page.
        QCOMPARE(text.count(name), 2);
        // In Markdown, each member is a table row followed by the level, and has a heading of its
        // own.
        QVERIFY2(written_text.contains(QStringLiteral("| ") + name + QStringLiteral(" | Adventure |")),
                 qPrintable(written_text));
        QVERIFY(written_text.contains(QStringLiteral("# ") + name + QStringLiteral("\n")));
    }

    // The .doc ending selects no format, so the export is refused with a single line naming the
    // file.
    const vantorel::PartyExportOutcome refused = vantorel::ExportParty(
        m_scratch.filePath(QStringLiteral("party.doc")).toStdString(), paths, started.rules);
    QVERIFY(!refused.ok);
    QCOMPARE(refused.lines.size(), std::size_t{1});
    QVERIFY2(refused.lines[0].ends_with(
                 "party.doc\": end its name in .pdf, .txt or .md to choose the sheet's format."),
             refused.lines[0].c_str());
}

// Exports one readable file and one that was never written.
void PartyPdfTest::export_nothingWrittenUnlessEveryFileIsRead()
{
    Sample started;
    const QString good = m_scratch.filePath(QStringLiteral("good.chr"));
    QVERIFY(vantorel::CharacterFile::WriteCharacterFile(good.toStdString(), started.rules).ok);
    const QString missing = m_scratch.filePath(QStringLiteral("gone.chr"));
    const QString out = m_scratch.filePath(QStringLiteral("incomplete.pdf"));
    const vantorel::PartyExportOutcome outcome =
        vantorel::ExportParty(out.toStdString(), {good.toStdString(), missing.toStdString()}, started.rules);
    QVERIFY(!outcome.ok);
    // The PDF must not exist even partly, because one of the two files could not be read.
    QVERIFY(!QFile::exists(out));
    // One line naming the unreadable file, then one saying that the sheet needs every file.
    QCOMPARE(outcome.lines.size(), std::size_t{2});
    QVERIFY2(outcome.lines[0].find("gone.chr") != std::string::npos, outcome.lines[0].c_str());
    QVERIFY2(outcome.lines[1].ends_with("the party sheet needs every character file."),
             outcome.lines[1].c_str());

    // An empty list of files is refused as well, and leaves no file behind.
    const vantorel::PartyExportOutcome none = vantorel::ExportParty(out.toStdString(), {}, started.rules);
    QVERIFY(!none.ok);
    QVERIFY(!QFile::exists(out));
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PartyPdfTest)
#include "partypdf_test.moc"
