/*
 * Writes and reads a character file's detail elements: the four texts, the portrait and the names
 * of specializations. AppendElements escapes each text into Windows-1252 values, or base64-encodes
 * the portrait. It splits long values into parts tagged FIELD_N_OF_M so every line fits, and
 * writes each specialization name as KEY|n|p|name. DetailReader gathers elements through
 * TakeDetail and TakeUnknown, joining parts and parsing names. Apply then hands the finished
 * values to CharacterRules and lists what could not be read; it moves gathered names and unknown
 * elements out, so it runs after all the Take calls.
 */
#include "files/characterdetails.h"

#include "core/texthelpers.h"
#include "core/translate.h"
#include "files/windows1252.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace vantorel::characterdetails {

using characterfileformat::ElementLine;

namespace {

// The tag of each element that carries one specialization's name.
constexpr std::string_view kSpecializationTag = "SPECIALIZATION";
// Separates a part's number from the total in a split detail's tag, as in NOTES_2_OF_3.
constexpr std::string_view kPartsOf = "_OF_";

// The texts and the portrait: tag, what a warning calls it, where the record
// keeps it and, for a text, the rule that takes it in.
struct Detail final {
    std::string_view tag;
    const char* words; // for Translate
    SharedText CharacterRecord::*field;
    void (CharacterRules::*set)(const std::string&); // nothing: the portrait, in base64
};

// The order here is the order details are written in and the order Apply hands them to the rules.
constexpr std::array<Detail, 5> kDetails = {{
    {"CONCEPT", TranslatableText("Files", "the concept"), &CharacterRecord::Concept,
     &CharacterRules::SetConcept},
    {"BACKGROUND", TranslatableText("Files", "the background"), &CharacterRecord::Background,
     &CharacterRules::SetBackground},
    {"DESCRIPTION", TranslatableText("Files", "the description"), &CharacterRecord::Description,
     &CharacterRules::SetDescription},
    {"NOTES", TranslatableText("Files", "the notes"), &CharacterRecord::Notes, &CharacterRules::SetNotes},
    {"PORTRAIT", TranslatableText("Files", "the portrait"), &CharacterRecord::Portrait, nullptr},
}};

// Exact match only, so ParseTag uses it both for whole tags and for the field before a part
// number.
const Detail* DetailNamed(std::string_view tag)
{
    const auto found =
        std::find_if(kDetails.begin(), kDetails.end(), [tag](const Detail& d) { return d.tag == tag; });
    return found == kDetails.end() ? nullptr : &*found;
}

// ---------------------------------------------------------------- escaping

void AppendReference(std::string& bytes, char32_t codePoint)
{
    // A decimal reference: U+2603 becomes "&#9731;".
    bytes += "&#";
    bytes += std::to_string(static_cast<unsigned long>(codePoint));
    bytes += ';';
}

// Appends one character (UTF-8 `text` at `position`) to `bytes` as a value
// holds it; gives the length of the character in `text`.
std::size_t AppendEscaped(std::string& bytes, std::string_view text, std::size_t position, bool field)
{
    const Utf8Character character = Utf8CharacterAt(text, position);
    // A byte sequence that is no valid UTF-8 is written as U+FFFD.
    const char32_t c = character.valid ? character.codePoint : U'\uFFFD';
    switch (c) {
    case U'&':
        bytes += "&amp;";
        break;
    case U'<':
        bytes += "&lt;";
        break;
    case U'>':
        bytes += "&gt;";
        break;
    default:
        // Control characters (the tab aside) and those Windows-1252 leaves
        // to control codes read back only as references.
        const bool control = (c < 0x20 && c != U'\t') || (c >= 0x7F && c <= 0x9F) || (field && c == U'|');
        // A character with a Windows-1252 byte is written as that byte; any other, such as U+2603,
        // is written as a reference.
        const auto byte = control ? std::nullopt : Windows1252::ByteOf(c);
        if (byte) {
            bytes += static_cast<char>(*byte);
        } else {
            AppendReference(bytes, c);
        }
    }
    return character.length;
}

// `text` (UTF-8) escaped, in values of at most `most` bytes each, split
// between characters; one empty value for an empty text.
std::vector<std::string> EscapedValues(std::string_view text, std::size_t most)
{
    // Starts with one empty value, so an empty text still yields one element.
    std::vector<std::string> values(1);
    std::string character;
    for (std::size_t position = 0; position < text.size();) {
        character.clear();
        position += AppendEscaped(character, text, position, false);
        // Each character goes whole into the next value when it would overflow the current one, so
        // a reference is never split. With most 10 and 8 bytes in hand, a 7-byte "&#9731;" starts
        // a new value.
        if (values.back().size() + character.size() > most) {
            values.emplace_back();
        }
        values.back() += character;
    }
    return values;
}

std::string EscapedField(std::string_view text)
{
    std::string bytes;
    for (std::size_t position = 0; position < text.size();) {
        position += AppendEscaped(bytes, text, position, true);
    }
    return bytes;
}

// Accepts only plain decimal digits in [least, most] with no leading zero, so each number has one
// spelling: "7" is taken, but "07" and "+7" are not.
std::optional<long> ParsedNumber(std::string_view digits, long least, long most)
{
    long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < least ||
        value > most || (digits.size() > 1 && digits.front() == '0')) {
        return std::nullopt;
    }
    return value;
}

// The UTF-8 text of an escaped value (Windows-1252 bytes); nothing when it
// holds an "&" that starts no reference this format writes.
std::optional<std::string> Unescaped(std::string_view bytes)
{
    // Decoding happens first, so references are resolved in UTF-8 text and a plain byte reads back
    // the same as a reference to its character.
    const std::string text = Windows1252::Decode(bytes);
    std::string plain;
    plain.reserve(text.size());
    std::size_t from = 0;
    // Each pass copies the text before an "&", resolves one reference and resumes past its ";".
    for (auto amp = text.find('&'); amp != std::string::npos; amp = text.find('&', from)) {
        plain.append(text, from, amp - from);
        const auto semicolon = text.find(';', amp);
        if (semicolon == std::string::npos) {
            return std::nullopt;
        }
        const std::string_view name = std::string_view(text).substr(amp + 1, semicolon - amp - 1);
        if (name == "amp" || name == "lt" || name == "gt") {
            plain += name == "amp" ? '&' : name == "lt" ? '<' : '>';
        } else {
            // Past the "#" and the "x" of a numeric reference; an empty or
            // other name ("&;", "&bogus;") is none.
            if (!name.starts_with('#')) {
                return std::nullopt;
            }
            // "&#x2603;", "&#X2603;" and "&#9731;" all give U+2603.
            const bool hex = name.starts_with("#x") || name.starts_with("#X");
            const std::string_view digits = name.substr(hex ? 2 : 1);
            unsigned long codePoint = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, hex ? 16 : 10);
            // An empty number, a stray character after the digits, a value past U+10FFFF or a
            // surrogate rejects the whole value, not just this reference.
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
                codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
                return std::nullopt;
            }
            AppendUtf8(plain, static_cast<char32_t>(codePoint));
        }
        from = semicolon + 1;
    }
    plain.append(text, from);
    return plain;
}

// ---------------------------------------------------------------- base64

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Base64 with "=" padding: each 3 bytes become 4 characters. A last group of 1 byte gives 2
// characters and "==", and one of 2 bytes gives 3 characters and "=".
std::string Base64(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
        unsigned long group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Bytes missing from a short last group count as zero.
            group = (group << 8) | (k < left ? static_cast<unsigned char>(bytes[i + k]) : 0U);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            text += k <= left ? kBase64[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return text;
}

// The bytes of base64 text with padding; nothing for anything else.
std::optional<std::string> FromBase64(std::string_view text)
{
    // Base64 without its padding, whose length is no multiple of 4, is refused.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        // Only the last group may end in one or two "=".
        std::size_t padding = 0;
        // Padding is looked for only in the last group; an "=" anywhere else is not in kBase64, so
        // the find fails.
        if (i + 4 == text.size() && text[i + 3] == '=') {
            padding = text[i + 2] == '=' ? 2 : 1;
        }
        unsigned long group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Padded positions count as zero digits.
            const auto digit = k < 4 - padding ? kBase64.find(text[i + k]) : 0;
            if (digit == std::string_view::npos) {
                return std::nullopt;
            }
            group = (group << 6) | digit;
        }
        // Only 3 minus padding bytes come out, so "TQ==" gives the single byte "M".
        for (std::size_t k = 0; k < 3 - padding; ++k) {
            bytes += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
        }
    }
    return bytes;
}

// ---------------------------------------------------------------- tags

struct DetailTag final {
    const Detail* detail = nullptr; // nothing: a SPECIALIZATION element
    // A whole, unsplit detail counts as part 1 of 1.
    long part = 1;
    long total = 1;
    bool numbered = true; // the part numbers read as numbers
};

// What a tag names: one of the details, whole or a part of it, or a
// specialization's name; nothing for any other tag.
std::optional<DetailTag> ParseTag(std::string_view tag)
{
    if (tag == kSpecializationTag) {
        return DetailTag{};
    }
    if (const Detail* whole = DetailNamed(tag)) {
        return DetailTag{whole};
    }
    // FIELD_N_OF_M
    const auto of = tag.rfind(kPartsOf);
    // The last "_OF_" and the "_" before it split NOTES_2_OF_3 into NOTES, 2 and 3.
    const auto underscore = of == std::string_view::npos ? of : tag.rfind('_', of - 1);
    if (underscore == std::string_view::npos) {
        return std::nullopt;
    }
    const Detail* detail = DetailNamed(tag.substr(0, underscore));
    const std::string_view part = tag.substr(underscore + 1, of - underscore - 1);
    const std::string_view total = tag.substr(of + kPartsOf.size());
    const auto digits = [](std::string_view t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Digits only, so a sign or space never reaches ParsedNumber, and the field must be one of the
    // five detail tags.
    if (detail == nullptr || !digits(part) || !digits(total)) {
        return std::nullopt;
    }
    constexpr long kMostParts = 1'000'000;
    const auto n = ParsedNumber(part, 1, kMostParts);
    const auto m = ParsedNumber(total, 1, kMostParts);
    // Digits that break the rules still make a detail tag, only marked not numbered. This covers a
    // leading zero, 0, more than a million, or a part past its total (NOTES_3_OF_2). TakeDetail
    // then reports that detail as wrongly numbered instead of keeping the element as unknown.
    return DetailTag{detail, n.value_or(0), m.value_or(0), n && m && *n <= *m};
}

std::string PartTag(std::string_view tag, std::size_t part, std::size_t total)
{
    // A detail that fits in one value keeps its plain tag, such as NOTES; otherwise the tags run
    // NOTES_1_OF_3, NOTES_2_OF_3, and so on.
    if (total == 1) {
        return std::string(tag);
    }
    return std::string(tag) + "_" + std::to_string(part) + std::string(kPartsOf) + std::to_string(total);
}

// Room for a value on a line whose tags are at most this long.
constexpr std::size_t kLongestTag = 64;
// Subtracts two tags of the longest allowed length and five further bytes from the longest line.
constexpr std::size_t kValueRoom = kLongestLine - 2 * kLongestTag - 5;

// The n-th (1-based) skill whose key is `key`, in slot order.
std::optional<SkillSlot> NthSkillOfKey(characterfileformat::SkillKeys& keys, const std::string& key, long n)
{
    // Scans category by category, row by row, counting matches until the n-th. This must follow
    // the same order AppendElements uses to number a skill, or a name would land on another skill
    // with the same key.
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            if (keys.Is(c, r, key) && --n == 0) {
                return SkillSlot{static_cast<int16_t>(c), static_cast<int16_t>(r)};
            }
        }
    }
    return std::nullopt;
}

} // namespace

void AppendElements(const CharacterRecord& record, characterfileformat::SkillKeys& keys, std::string& text)
{
    for (const Detail& detail : kDetails) {
        const SharedText& value = record.*detail.field;
        // An empty detail writes no element, so on reading it is simply absent.
        if (value.empty()) {
            continue;
        }
        std::vector<std::string> values;
        if (detail.set != nullptr) {
            values = EscapedValues(value, kValueRoom);
        } else {
            // The portrait's raw bytes become base64, cut every kValueRoom characters; base64
            // needs no escaping.
            const std::string base64 = Base64(value);
            for (std::size_t at = 0; at < base64.size(); at += kValueRoom) {
                values.push_back(base64.substr(at, kValueRoom));
            }
        }
        for (std::size_t k = 0; k < values.size(); ++k) {
            text += ElementLine(PartTag(detail.tag, k + 1, values.size()), values[k]);
        }
    }
    for (const SkillSlot slot : record.SpecializationName.Slots()) {
        const std::string& key = keys.Of(slot.category, slot.row);
        if (key.empty()) {
            continue; // no skill there: its names could never be tied to one
        }
        long skill = 0;
        // Counts the slots that hold this key, up to and including this one by SkillSlot's
        // ordering, over the same scan NthSkillOfKey makes. The first skill with a key gets 1, the
        // second 2.
        for (int c = 0; c < kCategoryCount; ++c) {
            for (int r = 0; r < kShownRowCount; ++r) {
                skill +=
                    keys.Is(c, r, key) && SkillSlot{static_cast<int16_t>(c), static_cast<int16_t>(r)} <= slot;
            }
        }
        // The key is escaped with any bar turned into a reference, so the bars written here stay
        // the separators.
        const std::string prefix = EscapedField(key) + "|" + std::to_string(skill) + "|";
        const std::vector<std::string>& names = record.SpecializationName.Of(slot);
        // Positions are 1-based and kept after gaps: names {"", "Swords"} write only position 2.
        for (std::size_t position = 0; position < names.size(); ++position) {
            if (!names[position].empty()) {
                text += ElementLine(kSpecializationTag, prefix + std::to_string(position + 1) + "|" +
                                                            EscapedField(names[position]));
            }
        }
    }
}

bool IsDetailTag(std::string_view tag)
{
    return ParseTag(tag).has_value();
}

// ---------------------------------------------------------------- reading

std::size_t DetailReader::BytesToKeep(bool isDetail) const
{
    // One byte past the limit tells that a value was longer.
    return isDetail ? kLongestDetail + 1
                    : kMostKeptElementBytes - std::min(kMostKeptElementBytes, m_unknown.size());
}

void DetailReader::TakeDetail(const Element& element)
{
    const std::optional<DetailTag> tag = ParseTag(element.tag);
    if (!tag) {
        return;
    }
    // The reader kept less of the value than its full length, so the value is cut.
    const bool cut = element.valueLength > element.value.size();
    if (tag->detail != nullptr) {
        // Parts are filed under the detail's whole tag, so NOTES and NOTES_1_OF_2 share one entry.
        Parts& parts = m_fields[std::string(tag->detail->tag)];
        if (!tag->numbered) {
            parts = Parts{{}, 0, 0, Translate("Files", "its parts are numbered wrongly")};
        } else if (tag->part == 1) {
            // Part 1 always starts the detail afresh, dropping what an earlier run of parts
            // gathered and clearing any broken mark.
            parts = Parts{element.value, static_cast<int>(tag->total), 1, {}};
        } else if (parts.broken.empty() && (tag->total != parts.total || tag->part != parts.taken + 1)) {
            parts.broken = Translate("Files", "some of its parts are missing or out of order");
        } else if (parts.broken.empty()) {
            parts.value += element.value;
            ++parts.taken;
        }
        if (parts.broken.empty() && (cut || parts.value.size() > kLongestDetail)) {
            parts.broken = Translate("Files", "it is longer than a character file may hold");
        }
        // A broken detail keeps none of its bytes, so later parts of it cost no memory.
        if (!parts.broken.empty()) {
            parts.value.clear();
            parts.value.shrink_to_fit();
        }
        return;
    }
    // KEY|n|p|name
    std::string_view rest = element.value;
    std::array<std::string_view, 3> fields;
    // Splits off three bar-separated fields; everything after the third bar, bars included, is the
    // name. A missing bar leaves empty fields, which fail parsing below.
    for (std::string_view& field : fields) {
        const auto bar = rest.find('|');
        field = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    const auto key = Unescaped(fields[0]);
    // n runs up to the number of slots, kCategoryCount * kShownRowCount; a position runs from 1 to
    // 32767.
    const auto skill = ParsedNumber(fields[1], 1, kCategoryCount * kShownRowCount);
    const auto position = ParsedNumber(fields[2], 1, 32767);
    const auto name = Unescaped(rest);
    // A cut value, a bad reference in the key or name, or a number out of range makes the whole
    // name unread, reported with the element's opening line.
    if (cut || !key || !skill || !position || !name) {
        m_unreadNames.push_back(FormatText(
            Translate("Files",
                      "a specialization's name on line %1: it is not written as a character file writes one"),
            {std::to_string(element.openingLine)}));
        return;
    }
    // The key is kept upper-cased for the lookup in Apply.
    m_names.push_back({ToUpper(*key), static_cast<int>(*skill), static_cast<int>(*position), *name});
}

void DetailReader::TakeUnknown(const Element& element)
{
    // Set even when the element is not kept, so the report tells of unknown elements that were all
    // too large.
    m_unknownMet = true;
    std::string line = ElementLine(element.tag, element.value);
    // A cut value, or one that would push the kept lines past kMostKeptElementBytes, is dropped
    // whole rather than trimmed. Smaller elements after it may still be kept.
    if (element.valueLength > element.value.size() ||
        m_unknown.size() + line.size() > kMostKeptElementBytes) {
        m_unknownTooLarge = true;
        return;
    }
    m_unknown += line;
}

void DetailReader::Apply(CharacterRules& rules, CharacterFile::ReadReport& report)
{
    for (const Detail& detail : kDetails) {
        const auto found = m_fields.find(std::string(detail.tag));
        // A detail with no element in the file leaves that rule's value as it was.
        if (found == m_fields.end()) {
            continue;
        }
        Parts& parts = found->second;
        const std::string what = Translate("Files", detail.words);
        const auto unread = [&](const std::string& why) {
            report.unreadDetails.push_back(FormatText(Translate("Files", "%1: %2"), {what, why}));
        };
        if (!parts.broken.empty()) {
            unread(parts.broken);
        } else if (parts.taken < parts.total) {
            unread(FormatText(Translate("Files", "it is cut short, %1 of its %2 parts are missing"),
                              {std::to_string(parts.total - parts.taken), std::to_string(parts.total)}));
        } else if (detail.set != nullptr) {
            // Only now is the joined text unescaped and handed to the detail's rule.
            if (const auto text = Unescaped(parts.value)) {
                (rules.*detail.set)(*text);
            } else {
                unread(Translate("Files", "it holds an \"&\" that starts no character reference"));
            }
        } else {
            // The portrait is decoded from base64; SetPortrait then refuses an image larger than
            // allowed.
            const auto image = FromBase64(parts.value);
            if (!image) {
                unread(Translate("Files", "it is not written in base64"));
            } else if (!rules.SetPortrait(*image)) {
                unread(Translate("Files", "it is larger than a portrait may be"));
            }
        }
    }

    // Keys are resolved against the catalogue the rules hold now, so names land only on skills it
    // has.
    characterfileformat::SkillKeys keys(rules.Catalogue());
    std::map<SkillSlot, std::vector<std::string>> names;
    for (NamedSpecialization& named : m_names) {
        // A name whose n-th skill of its key does not exist is reported and dropped: n 2 when the
        // catalogue has just one skill with that key.
        const auto slot = NthSkillOfKey(keys, named.key, named.skill);
        if (!slot) {
            report.unreadDetails.push_back(FormatText(
                Translate("Files",
                          "the name \"%1\" of a specialization of %2: the skill list holds no such skill"),
                {named.name, named.key}));
            continue;
        }
        std::vector<std::string>& list = names[*slot];
        // The list grows to the highest position seen, with gaps left empty. Positions 3 then 1
        // give {name1, "", name3}, and a repeated position keeps the last name.
        list.resize(std::max(list.size(), static_cast<std::size_t>(named.position)));
        list[static_cast<std::size_t>(named.position) - 1] = std::move(named.name);
    }
    for (auto& [slot, list] : names) {
        // The rules give back how many names of this slot they could not place, and any such count
        // is reported.
        if (const std::size_t leftOut = rules.StoreLoadedSpecializationNames(slot, std::move(list))) {
            report.unreadDetails.push_back(
                FormatText(leftOut == 1 ? Translate("Files", "%1 name of specializations %2 does not have")
                                        : Translate("Files", "%1 names of specializations %2 does not have"),
                           {std::to_string(leftOut), rules.Catalogue().NameAt(slot)}));
        }
    }
    // Names that could not be parsed come after those tied to no skill, in the order met.
    report.unreadDetails.insert(report.unreadDetails.end(), m_unreadNames.begin(), m_unreadNames.end());

    if (m_unknownMet) {
        // When every unknown element was too large, this hands over an empty text, but the report
        // still flags them.
        rules.KeepFileElements(std::move(m_unknown));
        report.unknownElements = true;
        report.unknownElementsTooLarge = m_unknownTooLarge;
    }
}

} // namespace vantorel::characterdetails
