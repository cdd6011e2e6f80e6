// The JSON export: every document is valid under docs/character.schema.json
// (checked by a real validator), and says what the sheet says, with notes,
// names and the portrait exactly as the character holds them.

#include "sheet/characterjson.h"

#include "core/characterrules.h"

#include "samplecharacter.h"
#include "schemacheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using vantorel::CharacterJson;
using vantorel::CharacterRules;
using vantorel::CharacterSheet;
using vantorel::testing::QuietSampleScreen;

// The rich sample character, made through the rules.
struct Sample final {
    // The screen is declared first because members are built in declaration order, and the rules
    // take the screen when they are built.
    QuietSampleScreen screen;
    CharacterRules rules{screen};
    Sample() { vantorel::testing::StartOnSampleCatalogue(rules); }
};

using Make = std::function<void(Sample&)>;
using namespace std::string_literals;

// Text with every kind of character a JSON string must escape or carry.
const std::string kAwkward = "\"quoted\" \\ back\tslash\nline two\x01\0 <b>&amp; \xCE\xBB \xF0\x9F\x97\xA1"s;

// An 8-byte PNG signature, then filler bytes (k * 7919) % 256 until the size reaches 300,000. The
// first filler byte is 0, and the filler runs through many byte values, so the base64 round trip
// checks NUL and high bytes alike.
std::string PortraitBytes()
{
    std::string bytes("\x89PNG\r\n\x1A\n", 8);
    for (std::size_t k = 0; bytes.size() < 300'000; ++k) {
        bytes += static_cast<char>((k * 7919) % 256);
    }
    return bytes;
}

// Passing the length keeps bytes after an embedded NUL, which kAwkward holds because it is a
// std::string literal.
QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Lets QTest data columns hold a Make function.
Q_DECLARE_METATYPE(Make)

class CharacterJsonTest final : public QObject {
    Q_OBJECT

  private slots:
    void everyExport_isValidAndSaysWhatTheSheetSays_data();
    void everyExport_isValidAndSaysWhatTheSheetSays();
    void validator_refusesADocumentOutsideTheSchema();
    void write_putsTheDocumentInTheFile();

  private:
    // One directory per test object, shared by every slot and row. m_written numbers the files
    // export1.json, export2.json, and so on, so no data row overwrites another's file.
    QTemporaryDir m_directory;
    int m_written = 0;
};

void CharacterJsonTest::everyExport_isValidAndSaysWhatTheSheetSays_data()
{
    QTest::addColumn<Make>("make");
    QTest::newRow("fresh") << Make([](Sample&) {});
    QTest::newRow("sample with problems")
        << Make([](Sample& s) { vantorel::testing::MakeSampleCharacter(s.rules, s.screen); });
    QTest::newRow("the whole character") << Make([](Sample& s) {
        vantorel::testing::MakeSampleCharacter(s.rules, s.screen);
        s.rules.SetConcept("Duelist of the Ninth Ward");
        s.rules.SetBackground(kAwkward);
        s.rules.SetDescription("Tall.\nScarred.");
        s.rules.SetNotes(std::string(100'000, 'n') + kAwkward);
        s.rules.SetPortrait(PortraitBytes());
        // Three specializations are given names, the middle one empty; the export must write that
        // one as null.
        s.rules.StoreLoadedSkill({0, vantorel::testing::sample::kFencing}, 2, int16_t{3});
        s.rules.StoreLoadedSpecializationNames({0, vantorel::testing::sample::kFencing},
                                               {"Rapier", "", kAwkward});
    });
}

void CharacterJsonTest::everyExport_isValidAndSaysWhatTheSheetSays()
{
    QFETCH(Make, make);
    Sample sample;
    make(sample);
    const CharacterSheet sheet = vantorel::MakeCharacterSheet(sample.rules);

    const QByteArray json = CharacterJson::Render(sheet);

    const QString path = m_directory.filePath(QStringLiteral("export%1.json").arg(++m_written));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();
    // An empty result means the validator accepted the written file.
    const QString complaints = vantorel::testing::SchemaComplaints({path});
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));

    QJsonParseError error;
    // object() of a document that failed to parse is empty, so the parse error is checked next,
    // before any field.
    const QJsonObject document = QJsonDocument::fromJson(json, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document[QStringLiteral("format")].toString(), QStringLiteral("vantorel-character"));
    QCOMPARE(document[QStringLiteral("version")].toInt(), 1);
    QCOMPARE(document[QStringLiteral("name")].toString(), Text(sheet.Name));
    QCOMPARE(document[QStringLiteral("campaignLevel")].toString(), Text(sheet.CampaignLevel));
    QCOMPARE(document[QStringLiteral("attributePoints")][QStringLiteral("left")].toInt(),
             sheet.AttributePoints.Left);
    QCOMPARE(document[QStringLiteral("skillPoints")][QStringLiteral("spent")].toInt(),
             sheet.SkillPoints.Spent);
    // The sheet holds derived values as text, so each exported number is turned back into text
    // before comparing.
    for (std::size_t k = 0; k < sheet.Derived.size(); ++k) {
        QCOMPARE(
            QString::number(
                document[QStringLiteral("derivedValues")][static_cast<qsizetype>(k)][QStringLiteral("value")]
                    .toInt()),
            Text(sheet.Derived[k].Value));
    }
    QCOMPARE(document[QStringLiteral("notes")].toString(), Text(sheet.Notes));
    QCOMPARE(document[QStringLiteral("background")].toString(), Text(sheet.Background));
    // A null portrait decodes as empty bytes, just as an empty portrait would. The next line tells
    // the two apart by requiring null exactly when the portrait is empty.
    QCOMPARE(QByteArray::fromBase64(document[QStringLiteral("portrait")].toString().toLatin1()),
             QByteArray(sheet.Portrait.data(), static_cast<qsizetype>(sheet.Portrait.size())));
    QCOMPARE(document[QStringLiteral("portrait")].isNull(), sheet.Portrait.empty());
    QCOMPARE(document[QStringLiteral("problems")].toArray().size(),
             static_cast<qsizetype>(sheet.Problems.size()));

    // Each skill held, with one name or null per specialization.
    const QJsonArray skills = document[QStringLiteral("skills")].toArray();
    QCOMPARE(skills.size(), sheet.SkillCount());
    // `at` walks the flat skills array while the loops walk categories in order, so the export
    // must list skills in that same order.
    qsizetype at = 0;
    for (const vantorel::SheetCategory& category : sheet.Categories) {
        for (const vantorel::SheetSkill& skill : category.Skills) {
            const QJsonObject entry = skills[at++].toObject();
            QCOMPARE(entry[QStringLiteral("category")].toString(), Text(category.Name));
            QCOMPARE(entry[QStringLiteral("name")].toString(), Text(skill.Name));
            QCOMPARE(entry[QStringLiteral("level")].toInt(), skill.Level);
            QCOMPARE(entry[QStringLiteral("cost")].toInt(), skill.Cost);
            const QJsonArray names = entry[QStringLiteral("specializationNames")].toArray();
            QCOMPARE(names.size(), skill.Specializations);
            for (qsizetype k = 0; k < names.size(); ++k) {
                const auto index = static_cast<std::size_t>(k);
                // The names list may be shorter than the specialization count; any missing name
                // counts as empty and must be null. A null value's toString() is empty, which
                // matches Text("").
                const std::string name = index < skill.SpecializationNames.size()
                                             ? skill.SpecializationNames[index]
                                             : std::string();
                QCOMPARE(names[k].isNull(), name.empty());
                QCOMPARE(names[k].toString(), Text(name));
            }
        }
    }
}

void CharacterJsonTest::validator_refusesADocumentOutsideTheSchema()
{
    Sample sample;
    QJsonObject document =
        QJsonDocument::fromJson(CharacterJson::Render(vantorel::MakeCharacterSheet(sample.rules))).object();
    // Two fields are broken at once, so each must show up in the complaints as ": field: ".
    document[QStringLiteral("version")] = 2;
    document[QStringLiteral("portrait")] = QStringLiteral("not base64!");
    const QString path = m_directory.filePath(QStringLiteral("wrong.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(document).toJson());
    file.close();

    const QString complaints = vantorel::testing::SchemaComplaints({path});

    QVERIFY2(complaints.contains(QLatin1String(": version: ")), qPrintable(complaints));
    QVERIFY2(complaints.contains(QLatin1String(": portrait: ")), qPrintable(complaints));
}

void CharacterJsonTest::write_putsTheDocumentInTheFile()
{
    Sample sample;
    vantorel::testing::MakeSampleCharacter(sample.rules, sample.screen);
    const CharacterSheet sheet = vantorel::MakeCharacterSheet(sample.rules);
    const QString path = m_directory.filePath(QStringLiteral("iskra.json"));

    QVERIFY(CharacterJson::Write(path.toStdString(), sheet).ok);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Write's file must hold exactly the bytes that Render gives for the same sheet.
    QCOMPARE(file.readAll(), CharacterJson::Render(sheet));
}

QTEST_MAIN(CharacterJsonTest)
#include "characterjson_test.moc"
