/*
 * Turns a CharacterSheet into an indented JSON document and writes it to a file. Render builds one
 * array each for attributes, derived values, skills and problems. It pairs attributes and derived
 * values by index with the English captions in AttributeCaption and DerivedNames, then puts
 * everything under fixed keys beside the format, version and program text. Write passes Render's
 * bytes to WriteExportFile and returns its outcome.
 */
#include "sheet/characterjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <string_view>

namespace vantorel {

namespace {

QString Text(std::string_view text)
{
    // The explicit length lets a view without a terminating NUL, or with NULs inside it, convert
    // whole.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Strength (STR)" as its name, "Strength", and its caption.
QJsonObject Named(std::string_view caption)
{
    // Without " (" find gives npos, and the name is then the whole caption.
    return {{QStringLiteral("name"), Text(caption.substr(0, caption.find(" (")))},
            {QStringLiteral("caption"), Text(caption)}};
}

// A box's text as the number it shows, or the text itself when it shows none.
QJsonValue Figure(const std::string& text)
{
    bool number = false;
    // "12" gives the number 12, while empty text or text such as "12+" fails toInt and stays a
    // string.
    const int value = Text(text).toInt(&number);
    return number ? QJsonValue(value) : QJsonValue(Text(text));
}

QJsonObject Points(const SheetPoints& points)
{
    return {{QStringLiteral("pool"), points.Pool},
            {QStringLiteral("spent"), points.Spent},
            {QStringLiteral("left"), points.Left}};
}

QJsonObject Skill(const std::string& category, const SheetSkill& skill)
{
    // One entry per specialization: its name, or null for one without.
    QJsonArray names;
    // The array always has Specializations entries, and none when that count is 0 or less. A
    // missing or empty name becomes null, so two specializations with the names {"Pistols"} give
    // ["Pistols", null].
    for (int k = 0; k < skill.Specializations; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const bool named =
            index < skill.SpecializationNames.size() && !skill.SpecializationNames[index].empty();
        names.append(named ? QJsonValue(Text(skill.SpecializationNames[index]))
                           : QJsonValue(QJsonValue::Null));
    }
    return {{QStringLiteral("category"), Text(category)},
            {QStringLiteral("name"), Text(skill.Name)},
            {QStringLiteral("level"), skill.Level},
            {QStringLiteral("complex"), skill.Complex},
            {QStringLiteral("specializations"), skill.Specializations},
            {QStringLiteral("specializationNames"), names},
            {QStringLiteral("cost"), static_cast<qint64>(skill.Cost)}};
}

} // namespace

QByteArray CharacterJson::Render(const CharacterSheet& sheet)
{
    QJsonArray attributes;
    // The names and captions in English, whatever language the sheet speaks.
    for (std::size_t i = 0; i < sheet.Attributes.size(); ++i) {
        const SheetAttribute& attribute = sheet.Attributes[i];
        QJsonObject entry = Named(AttributeCaption[i]);
        entry.insert(QStringLiteral("value"), attribute.Value);
        entry.insert(QStringLiteral("cost"), attribute.Cost);
        attributes.append(entry);
    }
    QJsonArray derived;
    for (std::size_t k = 0; k < sheet.Derived.size(); ++k) {
        const SheetDerivedValue& value = sheet.Derived[k];
        QJsonObject entry = Named(DerivedNames[k].Caption);
        entry.insert(QStringLiteral("value"), Figure(value.Value));
        derived.append(entry);
    }
    QJsonArray skills;
    // Skills are flattened into one array, each entry carrying its category's name.
    for (const SheetCategory& category : sheet.Categories) {
        for (const SheetSkill& skill : category.Skills) {
            skills.append(Skill(category.Name, skill));
        }
    }
    QJsonArray problems;
    for (const std::string& problem : sheet.ProblemsInEnglish) {
        problems.append(Text(problem));
    }
    // fromRawData borrows the portrait bytes without copying them, and toBase64 produces its own
    // copy. An empty portrait becomes null rather than an empty string.
    const QJsonValue portrait =
        sheet.Portrait.empty() ? QJsonValue(QJsonValue::Null)
                               : QJsonValue(QString::fromLatin1(
                                     QByteArray::fromRawData(sheet.Portrait.data(),
                                                             static_cast<qsizetype>(sheet.Portrait.size()))
                                         .toBase64()));

    // QJsonObject keeps its keys sorted, so the written document lists them alphabetically, not in
    // the order given here.
    const QJsonObject document{
        {QStringLiteral("format"), QLatin1String(kFormat)},
        {QStringLiteral("version"), kVersion},
        {QStringLiteral("program"), Text(kProgramNameAndVersion)},
        {QStringLiteral("name"), Text(sheet.Name)},
        {QStringLiteral("campaignLevel"), Text(CampaignName(sheet.CampaignSetting))},
        {QStringLiteral("newPlayerLimits"), sheet.NewPlayerLimits},
        {QStringLiteral("attributes"), attributes},
        {QStringLiteral("derivedValues"), derived},
        {QStringLiteral("attributePoints"), Points(sheet.AttributePoints)},
        {QStringLiteral("skillPoints"), Points(sheet.SkillPoints)},
        {QStringLiteral("skills"), skills},
        {QStringLiteral("problems"), problems},
        {QStringLiteral("concept"), Text(sheet.Concept)},
        {QStringLiteral("background"), Text(sheet.Background)},
        {QStringLiteral("description"), Text(sheet.Description)},
        {QStringLiteral("notes"), Text(sheet.Notes)},
        {QStringLiteral("portrait"), portrait},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

ExportOutcome CharacterJson::Write(const std::string& fileName, const CharacterSheet& sheet)
{
    const QByteArray bytes = Render(sheet);
    // The UTF-8 bytes that toJson produced are handed on unchanged, and WriteExportFile's outcome
    // is returned as it is.
    return WriteExportFile(fileName,
                           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace vantorel
