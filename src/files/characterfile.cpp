#include "files/characterfile.h"

#include "core/texthelpers.h"
#include "files/windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <array>
#include <unordered_map>

namespace vantorel {

namespace {

// Added to the attribute points left while a loaded attribute value is charged,
// and taken off again afterwards.
constexpr int kAttributeLift = 100;

constexpr std::string_view kAttributePrefix = "ATT_";
constexpr std::string_view kSkillPrefix = "SKILL_";
constexpr std::string_view kNameClosingTag = "</NAME>";

// ---------------------------------------------------------------- writing

std::string ElementLine(std::string_view tag, std::string_view value)
{
    std::string line;
    line.reserve(2 * tag.size() + value.size() + 7);
    line.append("<").append(tag).append(">").append(value);
    line.append("</").append(tag).append(">\r\n");
    return line;
}

// The first word of the attribute's caption, upper-cased.
std::string AttributeKey(int i)
{
    std::string caption(AttributeCaption[i]);
    return ToUpper(GetToken(caption, ' '));
}

std::string CampaignCode(Campaign level)
{
    return std::to_string(static_cast<int>(level));
}

std::string SkillValue(int16_t level, int16_t count)
{
    std::string value = std::to_string(level);
    if (count > 0) {
        value += '-';
        value += std::to_string(count);
    }
    return value;
}

std::string ComposeText(const CharacterRecord& record, const SkillCatalogue& catalogue)
{
    std::string text = ElementLine("NAME", record.Name);
    text += ElementLine("SETTING", CampaignCode(record.CampaignSetting));
    for (int i = 0; i < kAttributeCount; ++i) {
        text += ElementLine(std::string(kAttributePrefix) + AttributeKey(i),
                            std::to_string(record.AttributeValue[i]));
    }
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            const std::string& name = catalogue.SkillName[c][r];
            // A level in a slot without a skill would come back as an element
            // with an empty key, which sets every skill: leave it out.
            if (record.SkillLevel[c][r] <= 0 || name.empty()) {
                continue;
            }
            text += ElementLine(std::string(kSkillPrefix) + ToUpper(name),
                                SkillValue(record.SkillLevel[c][r], record.SpecializationCount[c][r]));
        }
    }
    return text;
}

std::string QuotedList(const std::vector<std::string>& characters)
{
    std::string list;
    for (const std::string& character : characters) {
        if (!list.empty()) {
            list += ", ";
        }
        list += '"' + character + '"';
    }
    return list;
}

// Writes all of `bytes`. A disk that fills up part-way takes a first write only
// in part and gives no reason; writing the rest makes it say why it refuses.
bool WriteAll(QSaveFile& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string SaveProblem(const std::string& fileName, const std::string& reason)
{
    return "Could not save \"" + fileName + "\": " + reason;
}

// ---------------------------------------------------------------- reading

// The physical lines of a content, split at LF, each without one trailing CR.
// A content that ends with LF has no further, empty line after it.
std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto lineFeed = bytes.find('\n');
        std::string_view line = bytes.substr(0, lineFeed);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (lineFeed == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(lineFeed + 1);
    }
    return lines;
}

struct Element final {
    std::string tag;
    std::string value;
};

// Upper-cased captions and skill names, worked out once per load so that a
// file with many lines costs no more than one look-up table per line.
struct MatchTables final {
    std::array<std::string, kAttributeCount> captions;
    SlotTable<std::string> skillNames;
    // The slots each skill key names, in slot order. Every whole upper-cased
    // name is here from the start, as the writer writes its keys that way; a
    // key that is only part of names joins when first met, so a file that
    // repeats it scans the names once. A key that names nothing is not kept:
    // the keys kept are parts of names, so the table stays small.
    std::unordered_map<std::string, std::vector<SkillSlot>> slotsByKey;
};

MatchTables MakeMatchTables(const SkillCatalogue& catalogue)
{
    MatchTables tables;
    for (int i = 0; i < kAttributeCount; ++i) {
        tables.captions[i] = ToUpper(AttributeCaption[i]);
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            tables.skillNames[c][r] = ToUpper(catalogue.SkillName[c][r]);
            if (!tables.skillNames[c][r].empty()) {
                tables.slotsByKey[tables.skillNames[c][r]].push_back(
                    SkillSlot{static_cast<int16_t>(c), static_cast<int16_t>(r)});
            }
        }
    }
    return tables;
}

// Reads lines in order and takes them apart into elements.
class ElementReader final {
public:
    explicit ElementReader(std::string_view bytes) : m_lines(SplitLines(bytes)) {}

    bool AtEnd() const { return m_next >= m_lines.size(); }

    // Index of the line the last element began on.
    std::size_t OpeningLine() const { return m_opening; }

    // Takes the next element apart, reading further lines until its closing tag
    // comes. Nothing when the line has no "<", no ">" after it, or the closing
    // tag never comes; OpeningLine then names the line that failed.
    std::optional<Element> Next()
    {
        m_opening = m_next;
        const std::string line = Windows1252::Decode(m_lines[m_next++]);
        const auto open = line.find('<');
        if (open == std::string::npos) {
            return std::nullopt;
        }
        const auto close = line.find('>', open);
        if (close == std::string::npos) {
            return std::nullopt;
        }
        Element element{line.substr(open + 1, close - open - 1), line.substr(close + 1)};
        const std::string closingTag = "</" + element.tag + ">";
        auto found = element.value.find(closingTag);
        while (found == std::string::npos) {
            if (AtEnd()) {
                return std::nullopt;
            }
            // Only the joined text, and just enough before it to catch a closing
            // tag split across the join, can hold a match not seen before.
            const std::size_t overlap = closingTag.size() - 1;
            const std::size_t from = element.value.size() > overlap ? element.value.size() - overlap : 0;
            element.value += Windows1252::Decode(m_lines[m_next++]);
            found = element.value.find(closingTag, from);
        }
        element.value.resize(found);
        return element;
    }

    // Whether a line with text remains from line `index` on.
    bool TextFrom(std::size_t index) const
    {
        for (std::size_t i = index; i < m_lines.size(); ++i) {
            if (!m_lines[i].empty()) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::string_view> m_lines;
    std::size_t m_next = 0;
    std::size_t m_opening = 0;
};

// Gives false when the value is not a number, which ends the reading.
bool ApplySetting(const std::string& value, CharacterRules& rules)
{
    const auto number = ParseReal(value);
    if (!number) {
        return false;
    }
    for (const Campaign level : {Campaign::Gritty, Campaign::Adventure, Campaign::Cinematic}) {
        if (*number == static_cast<int>(level)) {
            rules.SelectCampaignSetting(level);
            break;
        }
    }
    return true;
}

void ApplyAttribute(const std::string& key, const std::string& value, const MatchTables& tables,
                    CharacterRules& rules)
{
    for (int i = 0; i < kAttributeCount; ++i) {
        if (tables.captions[i].find(key) == std::string::npos) {
            continue;
        }
        // The lift keeps the typed-value rule from seeing points it is about
        // to take; only its colour check sees the difference.
        rules.ShiftAttributePointsLeft(kAttributeLift);
        rules.SetAttributeText(i, value);
        rules.ShiftAttributePointsLeft(-kAttributeLift);
    }
}

// The skills a key names: those whose upper-cased name is the key, or when
// there are none, every skill whose upper-cased name contains it.
const std::vector<SkillSlot>& SkillsFor(const std::string& key, MatchTables& tables)
{
    static const std::vector<SkillSlot> none;
    if (const auto known = tables.slotsByKey.find(key); known != tables.slotsByKey.end()) {
        return known->second;
    }
    std::vector<SkillSlot> containing;
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            const std::string& name = tables.skillNames[c][r];
            if (!name.empty() && name.find(key) != std::string::npos) {
                containing.push_back(SkillSlot{static_cast<int16_t>(c), static_cast<int16_t>(r)});
            }
        }
    }
    if (containing.empty()) {
        return none;
    }
    return tables.slotsByKey.emplace(key, std::move(containing)).first->second;
}

// A skill element's value, "level" or "level-count", taken apart once for
// all the slots its key names. A part that is not a 16-bit number, or a count
// below 0, is left empty.
struct SkillValueParts final {
    std::optional<int16_t> level;
    bool hasCount = false;
    std::optional<int16_t> count;
};

SkillValueParts SplitSkillValue(const std::string& value)
{
    if (value.find('-') == std::string::npos) {
        return {ParseNum(value), false, std::nullopt};
    }
    std::string count = value;
    SkillValueParts parts{ParseNum(GetToken(count, '-')), true, std::nullopt};
    if (parts.level) {
        parts.count = ParseNum(count);
        // The split drops the dashes, but a count such as " -2" keeps its sign. No
        // skill has fewer than no specializations, and the specialization dialog
        // would charge for raising such a count back to 0.
        if (parts.count && *parts.count < 0) {
            parts.count.reset();
        }
    }
    return parts;
}

// Stores the value into one slot. Gives false, after storing the level when
// that part was a number, when a part is not a 16-bit number or the count is
// below 0.
bool StoreSkill(SkillSlot slot, const SkillValueParts& value, CharacterRules& rules)
{
    if (!value.level) {
        return false;
    }
    rules.StoreLoadedSkill(slot, *value.level, value.count);
    return !value.hasCount || value.count.has_value();
}

bool ApplySkill(const std::string& key, const std::string& value, MatchTables& tables, CharacterRules& rules)
{
    // A short key can name most of the catalogue: split the value only once.
    const SkillValueParts parts = SplitSkillValue(value);
    for (const SkillSlot slot : SkillsFor(key, tables)) {
        if (!StoreSkill(slot, parts, rules)) {
            return false;
        }
    }
    return true;
}

// Applies one element. Gives false when its value cannot be converted, which
// ends the reading.
bool ApplyElement(const Element& element, MatchTables& tables, CharacterRules& rules)
{
    const std::string upperTag = ToUpper(element.tag);
    if (upperTag == "NAME") {
        rules.SetCharacterName(element.value);
        return true;
    }
    if (upperTag == "SETTING") {
        return ApplySetting(element.value, rules);
    }
    const std::string_view tag = element.tag;
    if (tag.starts_with(kAttributePrefix)) {
        ApplyAttribute(ToUpper(tag.substr(kAttributePrefix.size())), element.value, tables, rules);
        return true;
    }
    if (tag.starts_with(kSkillPrefix)) {
        return ApplySkill(ToUpper(tag.substr(kSkillPrefix.size())), element.value, tables, rules);
    }
    return true;
}

std::string LoadProblem(const std::string& fileName, const std::string& reason)
{
    return "Could not load \"" + fileName + "\": " + reason;
}

}  // namespace

CharacterFile::Composition CharacterFile::ComposeCharacterFile(const CharacterRules& rules)
{
    Windows1252::Encoded encoded = Windows1252::Encode(ComposeText(rules.Record(), rules.Catalogue()));
    // A NAME element read with other capitals in its tag can leave "</NAME>"
    // inside a name; written back, the name would stop there.
    const bool nameHoldsClosingTag = rules.Record().Name.find(kNameClosingTag) != std::string::npos;
    if (!encoded.Complete() || nameHoldsClosingTag) {
        return {{}, std::move(encoded.unencodable), nameHoldsClosingTag};
    }
    return {std::move(encoded.bytes), {}, false};
}

CharacterFile::SaveOutcome CharacterFile::WriteCharacterFile(const std::string& fileName,
                                                             const CharacterRules& rules)
{
    const Composition composition = ComposeCharacterFile(rules);
    if (!composition.unencodable.empty()) {
        return {false, SaveProblem(fileName, "a character file cannot hold the characters " +
                                                 QuotedList(composition.unencodable) + ".")};
    }
    if (composition.nameHoldsClosingTag) {
        const std::string tag(kNameClosingTag);
        return {false, SaveProblem(fileName, "a character file cannot hold \"" + tag + "\" inside the name.")};
    }
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, SaveProblem(fileName, file.errorString().toStdString())};
    }
    // A failure while the buffer is flushed does not stop commit() from
    // replacing the target, so the flush is done and checked here.
    if (!WriteAll(file, composition.bytes) || !file.flush()) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return {false, SaveProblem(fileName, reason)};
    }
    if (!file.commit()) {
        return {false, SaveProblem(fileName, file.errorString().toStdString())};
    }
    return {true, {}};
}

CharacterFile::LoadOutcome CharacterFile::LoadCharacterFile(const std::string& fileName,
                                                            CharacterRules& rules)
{
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        return {false, std::nullopt, LoadProblem(fileName, file.errorString().toStdString())};
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {false, std::nullopt, LoadProblem(fileName, file.errorString().toStdString())};
    }
    file.close();

    rules.ResetCharacter();
    rules.ClearSuppressChange();
    const auto stopped = ReadCharacterFile(
        std::string_view(content.constData(), static_cast<std::size_t>(content.size())), rules);
    LoadOutcome outcome{true, stopped, {}};
    if (stopped) {
        outcome.problem = "Loading \"" + fileName + "\" stopped at line " + std::to_string(*stopped) +
                          ", which could not be read; the lines from there on were not loaded.";
    }
    return outcome;
}

std::optional<int> CharacterFile::ReadCharacterFile(std::string_view bytes, CharacterRules& rules)
{
    MatchTables tables = MakeMatchTables(rules.Catalogue());
    ElementReader reader(bytes);
    std::optional<int> stoppedAt;
    while (!reader.AtEnd()) {
        const auto element = reader.Next();
        if (!element || !ApplyElement(*element, tables, rules)) {
            if (reader.TextFrom(reader.OpeningLine())) {
                stoppedAt = static_cast<int>(reader.OpeningLine()) + 1;
            }
            break;
        }
    }
    rules.FinishLoading();
    return stoppedAt;
}

}  // namespace vantorel
