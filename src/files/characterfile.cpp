#include "files/characterfile.h"

#include "core/filenames.h"
#include "core/texthelpers.h"
#include "core/translate.h"
#include "files/characterdetails.h"
#include "files/characterfileformat.h"
#include "files/elementreader.h"
#include "files/inputfile.h"
#include "files/linestream.h"
#include "files/windows1252.h"

#include <cstdint>
#include <limits>
#include <unordered_map>

// Reading and loading a character file.

namespace vantorel {

using characterfileformat::kAttributePrefix;
using characterfileformat::kSkillPrefix;
using characterfileformat::SkillKeys;

namespace {

// Added to the attribute points left while a loaded attribute value is charged,
// and taken off again afterwards.
constexpr int kAttributeLift = 100;

// Ignored: an attribute or skill element whose key names none. Detail: who
// the character is (characterdetails.h). Unknown: any other tag, kept for
// the next save.
enum class ElementKind { Name, Setting, Attribute, Skill, Ignored, Detail, Unknown };

// The slots a skill key names, and how many lines have named them so far.
struct KeySlots final {
    std::vector<SkillSlot> slots;
    bool wholeName = false; // the key is the whole upper-cased name of each slot
    int linesMet = 0;
};

// Upper-cased captions and skill names, worked out once per load so that a
// file with many lines costs no more than one look-up table per line.
struct MatchTables final {
    explicit MatchTables(const SkillCatalogue& catalogue) : skillKeys(catalogue) {}

    std::array<std::string, kAttributeCount> captions;
    SkillKeys skillKeys;
    // The slots each skill key names, in slot order, kept once met so that a
    // file that repeats a key scans the names once. A key that names nothing
    // is not kept: the keys kept are names or parts of them, so the table
    // stays small.
    std::unordered_map<std::string, KeySlots> slotsByKey;
    // Likewise the attributes each attribute key names, a bit per attribute.
    std::unordered_map<std::string, std::uint16_t> attributesByKey;
};

MatchTables MakeMatchTables(const SkillCatalogue& catalogue)
{
    MatchTables tables(catalogue);
    for (int i = 0; i < kAttributeCount; ++i) {
        tables.captions[i] = ToUpper(AttributeCaption[i]);
    }
    return tables;
}

// The skills a key names: those whose upper-cased name is the key, or when
// there are none, every skill whose upper-cased name contains it. Nothing
// when it names none.
KeySlots* SkillsFor(const std::string& key, MatchTables& tables)
{
    if (const auto known = tables.slotsByKey.find(key); known != tables.slotsByKey.end()) {
        return &known->second;
    }
    KeySlots named;
    for (const bool whole : {true, false}) {
        for (int c = 0; c < kCategoryCount; ++c) {
            for (int r = 0; r < kShownRowCount; ++r) {
                if (whole ? tables.skillKeys.Is(c, r, key) : tables.skillKeys.Contains(c, r, key)) {
                    named.slots.push_back(SkillSlot{static_cast<int16_t>(c), static_cast<int16_t>(r)});
                }
            }
        }
        if (!named.slots.empty()) {
            named.wholeName = whole;
            return &tables.slotsByKey.emplace(key, std::move(named)).first->second;
        }
    }
    return nullptr;
}

// The attributes whose upper-cased caption contains the key, a bit for each.
std::uint16_t AttributesFor(const std::string& key, MatchTables& tables)
{
    if (const auto known = tables.attributesByKey.find(key); known != tables.attributesByKey.end()) {
        return known->second;
    }
    std::uint16_t named = 0;
    for (int i = 0; i < kAttributeCount; ++i) {
        if (tables.captions[i].find(key) != std::string::npos) {
            named = static_cast<std::uint16_t>(named | 1U << i);
        }
    }
    if (named != 0) {
        tables.attributesByKey.emplace(key, named);
    }
    return named;
}

// Whether the tag, read in upper case, is `upper` (ASCII capitals): only ASCII
// letters upper-case to ASCII letters.
bool IsTagIgnoringCase(std::string_view tag, std::string_view upper)
{
    return std::equal(tag.begin(), tag.end(), upper.begin(), upper.end(), [](char t, char u) {
        return (t >= 'a' && t <= 'z' ? static_cast<char>(t - 'a' + 'A') : t) == u;
    });
}

// What an element's tag (in the file's bytes) makes of it, in the order the
// tags are tested; `key` gets the upper-cased key of an attribute or skill.
ElementKind KindOf(std::string_view tag, MatchTables& tables, std::string& key)
{
    if (IsTagIgnoringCase(tag, "NAME")) {
        return ElementKind::Name;
    }
    if (IsTagIgnoringCase(tag, "SETTING")) {
        return ElementKind::Setting;
    }
    if (tag.starts_with(kAttributePrefix)) {
        key = ToUpper(Windows1252::Decode(tag.substr(kAttributePrefix.size())));
        return AttributesFor(key, tables) != 0 ? ElementKind::Attribute : ElementKind::Ignored;
    }
    if (tag.starts_with(kSkillPrefix)) {
        key = ToUpper(Windows1252::Decode(tag.substr(kSkillPrefix.size())));
        return SkillsFor(key, tables) != nullptr ? ElementKind::Skill : ElementKind::Ignored;
    }
    return characterdetails::IsDetailTag(tag) ? ElementKind::Detail : ElementKind::Unknown;
}

// Gives false when the value is not a number, which ends the reading.
bool ApplySetting(const std::string& value, CharacterRules& rules)
{
    const auto number = ParseReal(value);
    if (!number) {
        return false;
    }
    for (const Campaign level : kCampaigns) {
        if (*number == static_cast<int>(level)) {
            rules.SelectCampaignSetting(level);
            break;
        }
    }
    return true;
}

void ApplyAttribute(const std::string& key, const std::string& value, MatchTables& tables,
                    CharacterRules& rules)
{
    const std::uint16_t named = AttributesFor(key, tables);
    for (int i = 0; i < kAttributeCount; ++i) {
        if ((named & 1U << i) == 0) {
            continue;
        }
        // The lift keeps the typed-value rule from seeing points it is about
        // to take; only its colour check sees the difference.
        rules.ShiftAttributePointsLeft(kAttributeLift);
        rules.SetAttributeText(i, value);
        rules.ShiftAttributePointsLeft(-kAttributeLift);
    }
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
    KeySlots* named = SkillsFor(key, tables);
    if (named == nullptr) {
        return true;
    }
    // A short key can name most of the catalogue: split the value only once.
    const SkillValueParts parts = SplitSkillValue(value);
    ++named->linesMet;
    // Skills that share a name each get a line of their own: the first line
    // sets them all, as a file written with one line for the name expects,
    // and every further line the next of them (past the last, the last).
    if (named->wholeName && named->slots.size() > 1 && named->linesMet > 1) {
        const std::size_t index =
            std::min<std::size_t>(static_cast<std::size_t>(named->linesMet), named->slots.size());
        return StoreSkill(named->slots[index - 1], parts, rules);
    }
    for (const SkillSlot slot : named->slots) {
        if (!StoreSkill(slot, parts, rules)) {
            return false;
        }
    }
    return true;
}

// Applies one element of `kind`, with the upper-cased `key` of an attribute
// or skill. Gives false when its value cannot be converted, which ends the
// reading.
bool ApplyElement(ElementKind kind, const std::string& key, const Element& element, MatchTables& tables,
                  characterdetails::DetailReader& details, CharacterRules& rules,
                  CharacterFile::ReadReport& report)
{
    switch (kind) {
    case ElementKind::Detail:
        details.TakeDetail(element);
        return true;
    case ElementKind::Unknown:
        details.TakeUnknown(element);
        return true;
    case ElementKind::Name:
        // Each byte is one character of the name box.
        report.nameCut = report.nameCut || element.valueLength > kNameLength;
        rules.SetCharacterName(Windows1252::Decode(element.value));
        return true;
    case ElementKind::Setting:
        return ApplySetting(Windows1252::Decode(element.value), rules);
    case ElementKind::Attribute:
        ApplyAttribute(key, Windows1252::Decode(element.value), tables, rules);
        return true;
    case ElementKind::Skill:
        return ApplySkill(key, Windows1252::Decode(element.value), tables, rules);
    case ElementKind::Ignored:
        break;
    }
    return true;
}

std::string LoadProblem(const std::string& fileName, const std::string& reason)
{
    return FormatText(Translate("Files", "Could not load %1: %2"), {QuotedFileName(fileName), reason});
}

// Every warning about what was not loaded as written, a sentence a line.
std::string LoadWarnings(const std::string& fileName, const CharacterFile::ReadReport& report)
{
    std::vector<std::string> warnings;
    if (report.stoppedAtLine) {
        warnings.push_back(
            FormatText(Translate("Files", "Loading %1 stopped at line %2, which could not be read; "
                                          "the lines from there on were not loaded."),
                       {QuotedFileName(fileName), std::to_string(*report.stoppedAtLine)}));
    }
    if (report.textAfterElementLine) {
        warnings.push_back(
            FormatText(Translate("Files", "Line %1 of %2 holds text after its element, which was "
                                          "not loaded: a line holds one element."),
                       {std::to_string(*report.textAfterElementLine), QuotedFileName(fileName)}));
    }
    if (report.nameCut) {
        warnings.push_back(
            FormatText(Translate("Files", "The name in %1 is longer than the name box holds; only "
                                          "its first %2 characters were loaded."),
                       {QuotedFileName(fileName), std::to_string(kNameLength)}));
    }
    if (!report.unreadDetails.empty()) {
        std::string unread;
        for (const std::string& detail : report.unreadDetails) {
            unread = unread.empty() ? detail : FormatText(Translate("Files", "%1; %2"), {unread, detail});
        }
        warnings.push_back(
            FormatText(Translate("Files", "Parts of \"%1\" could not be read and were not loaded: %2."),
                       {fileName, unread}));
    }
    if (report.unknownElements) {
        warnings.push_back(FormatText(
            report.unknownElementsTooLarge
                ? Translate("Files",
                            "\"%1\" holds parts that this version of the program does not show; some of "
                            "them are too large to keep, and a save will not write those back.")
                : Translate("Files",
                            "\"%1\" holds parts that this version of the program does not show; they are "
                            "kept, and saved with the character."),
            {fileName}));
    }
    std::string text;
    for (const std::string& warning : warnings) {
        text += text.empty() ? warning : "\n" + warning;
    }
    return text;
}

} // namespace

CharacterFile::LoadOutcome CharacterFile::LoadCharacterFile(const std::string& fileName,
                                                            CharacterRules& rules)
{
    std::string why;
    auto file = InputFile::Open(fileName, &why);
    if (!file) {
        return {false, std::nullopt, std::nullopt, false, {}, false, LoadProblem(fileName, why)};
    }
    const CharacterRules::State before = rules.Snapshot();
    rules.ResetCharacter();
    rules.ClearSuppressChange();
    const ReadReport report = ReadCharacterFile(*file, rules);
    if (report.readFailed) {
        rules.Restore(before);
        return {false, std::nullopt, std::nullopt, false, {}, false, LoadProblem(fileName, file->Problem())};
    }
    return {true,
            report.stoppedAtLine,
            report.textAfterElementLine,
            report.nameCut,
            report.unreadDetails,
            report.unknownElements,
            LoadWarnings(fileName, report)};
}

CharacterFile::ReadReport CharacterFile::ReadCharacterFile(ByteSource& source, CharacterRules& rules)
{
    MatchTables tables = MakeMatchTables(rules.Catalogue());
    characterdetails::DetailReader details;
    LineStream lines(source);
    ElementReader reader(lines);
    ReadReport report;
    ElementKind kind = ElementKind::Ignored;
    std::string key;
    // The value is kept in full only where the rules use it whole; the name
    // box holds kNameLength characters (a byte each) and one more tells that
    // it was cut; of any other element only its end is looked for.
    const auto keep = [&tables, &details, &kind, &key](std::string_view tag) -> std::size_t {
        kind = KindOf(tag, tables, key);
        switch (kind) {
        case ElementKind::Name:
            return kNameLength + 1;
        case ElementKind::Ignored:
            return 0;
        case ElementKind::Detail:
        case ElementKind::Unknown:
            return details.BytesToKeep(kind == ElementKind::Detail);
        default:
            return std::numeric_limits<std::size_t>::max();
        }
    };
    Element element;
    rules.StartLoading();
    for (;;) {
        const ElementReader::Status status = reader.Next(element, keep);
        if (status == ElementReader::Status::End) {
            break;
        }
        if (status == ElementReader::Status::Unreadable) {
            if (reader.TextLeftFromFailedLine()) {
                report.stoppedAtLine = reader.FailedLine();
            }
            break;
        }
        if (!ApplyElement(kind, key, element, tables, details, rules, report)) {
            report.stoppedAtLine = element.openingLine;
            break;
        }
        if (element.textAfterOnLine && !report.textAfterElementLine) {
            report.textAfterElementLine = element.textAfterOnLine;
        }
    }
    report.readFailed = lines.Failed();
    details.Apply(rules, report);
    rules.FinishLoading();
    return report;
}

std::optional<int> CharacterFile::ReadCharacterFile(std::string_view bytes, CharacterRules& rules)
{
    MemorySource source(bytes);
    return ReadCharacterFile(source, rules).stoppedAtLine;
}

} // namespace vantorel
