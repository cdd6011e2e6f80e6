#include "files/characterfile.h"

#include "core/filenames.h"
#include "core/texthelpers.h"
#include "core/translate.h"
#include "files/atomicsave.h"
#include "files/characterdetails.h"
#include "files/characterfileformat.h"
#include "files/windows1252.h"

#include <algorithm>
#include <array>
#include <new>

// Composing and saving a character file.

namespace vantorel {

using characterfileformat::ElementLine;
using characterfileformat::kAttributePrefix;
using characterfileformat::kNameClosingTag;
using characterfileformat::kSkillPrefix;
using characterfileformat::SkillKeys;

namespace {

// The tags of the ten attribute lines: "ATT_" and the first word of the
// attribute's caption, upper-cased.
const std::array<std::string, kAttributeCount>& AttributeTags()
{
    static const std::array<std::string, kAttributeCount> tags = [] {
        std::array<std::string, kAttributeCount> made;
        for (int i = 0; i < kAttributeCount; ++i) {
            made[static_cast<std::size_t>(i)] = std::string(kAttributePrefix) + ToUpper(AttributeName(i));
        }
        return made;
    }();
    return tags;
}

std::string CampaignCode(Campaign level)
{
    return std::to_string(static_cast<int>(level));
}

// The attribute as its box shows it. A box may show its value in another
// form (2.6, 03, a blank before it) or a text that is no number (which counts
// as 0); loaded, that text runs the typed-value rule again and gives the same
// value, points and derived values. A box that reads as another value than
// the one stored never occurs; should it, the stored value is written.
std::string AttributeText(const CharacterRules& rules, int i)
{
    const int16_t value = rules.Record().AttributeValue[i];
    const std::string& shown = rules.Shown().Att[i];
    return GetNum(shown) == value ? shown : std::to_string(value);
}

std::string SkillValue(int16_t level, int16_t count, bool alwaysWithCount)
{
    std::string value = std::to_string(level);
    if (count > 0 || alwaysWithCount) {
        value += '-';
        value += std::to_string(count);
    }
    return value;
}

bool HoldsLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool HasLevelOrSpecializations(const CharacterRecord& record, SkillSlot slot)
{
    return record.SkillLevel[slot.category][slot.row] > 0 ||
           record.SpecializationCount[slot.category][slot.row] > 0;
}

// For each slot: whether any slot with the same key holds a level or
// specializations, and if so, whether another slot has that key.
struct KeySharing final {
    SlotTable<bool> shared{};
    SlotTable<bool> keyInUse{};
};

KeySharing ShareKeys(SkillKeys& keys, const CharacterRecord& record)
{
    KeySharing sharing;
    // Only the few skills in use need their key compared with every other.
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            const SkillSlot slot{static_cast<int16_t>(c), static_cast<int16_t>(r)};
            if (!HasLevelOrSpecializations(record, slot) || sharing.keyInUse[c][r] || keys.Of(c, r).empty()) {
                continue;
            }
            std::vector<SkillSlot> sameKey;
            const std::string key = keys.Of(c, r);
            for (int c2 = 0; c2 < kCategoryCount; ++c2) {
                for (int r2 = 0; r2 < kShownRowCount; ++r2) {
                    if (keys.Is(c2, r2, key)) {
                        sameKey.push_back(SkillSlot{static_cast<int16_t>(c2), static_cast<int16_t>(r2)});
                    }
                }
            }
            for (const SkillSlot other : sameKey) {
                sharing.keyInUse[other.category][other.row] = true;
                sharing.shared[other.category][other.row] = sameKey.size() > 1;
            }
        }
    }
    return sharing;
}

void ComposeText(const CharacterRules& rules, std::string& text, CharacterFile::Composition& composition)
{
    const CharacterRecord& record = rules.Record();
    const SkillCatalogue& catalogue = rules.Catalogue();
    text = ElementLine("NAME", record.Name);
    text += ElementLine("SETTING", CampaignCode(record.CampaignSetting));
    for (int i = 0; i < kAttributeCount; ++i) {
        const std::string& tag = AttributeTags()[static_cast<std::size_t>(i)];
        const std::string value = AttributeText(rules, i);
        if (HoldsLineBreak(value) || value.find("</" + tag + ">") != std::string::npos) {
            composition.unwritableAttributes.push_back(i);
        }
        text += ElementLine(tag, value);
    }
    SkillKeys keys(catalogue);
    const KeySharing sharing = ShareKeys(keys, record);
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            const std::string& name = catalogue.SkillName[c][r];
            // A level in a slot without a skill would come back as an element
            // with an empty key, which sets every skill: leave it out. Skills
            // sharing a key are all written once one of them is in use: the
            // reader gives the n-th line of a key to the n-th of them.
            if (name.empty() || !sharing.keyInUse[c][r]) {
                continue;
            }
            const std::string& key = keys.Of(c, r);
            const bool shared = sharing.shared[c][r];
            if (name.find('>') != std::string::npos || HoldsLineBreak(name)) {
                if (std::find(composition.unwritableSkillNames.begin(),
                              composition.unwritableSkillNames.end(),
                              name) == composition.unwritableSkillNames.end()) {
                    composition.unwritableSkillNames.push_back(name);
                }
            }
            text +=
                ElementLine(std::string(kSkillPrefix) + key,
                            SkillValue(record.SkillLevel[c][r], record.SpecializationCount[c][r], shared));
        }
    }
}

std::string QuotedList(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items) {
        if (!list.empty()) {
            list += ", ";
        }
        list += '"' + item + '"';
    }
    return list;
}

std::string SaveProblem(const std::string& fileName, const std::string& reason)
{
    return FormatText(Translate("Files", "Could not save %1: %2"), {QuotedFileName(fileName), reason});
}

// Why a composition is not complete, as the end of a sentence; empty when it is.
std::string IncompleteReason(const CharacterFile::Composition& composition)
{
    if (!composition.unencodable.empty()) {
        return FormatText(Translate("Files", "a character file cannot hold the characters %1."),
                          {QuotedList(composition.unencodable)});
    }
    if (composition.nameHoldsClosingTag) {
        return FormatText(Translate("Files", "a character file cannot hold \"%1\" inside the name."),
                          {kNameClosingTag});
    }
    if (!composition.unwritableSkillNames.empty()) {
        return FormatText(Translate("Files",
                                    "a character file cannot hold the skill names %1: a name with \">\" "
                                    "or a line break would stop the loading at its line."),
                          {QuotedList(composition.unwritableSkillNames)});
    }
    if (!composition.unwritableAttributes.empty()) {
        std::vector<std::string> names;
        for (const int i : composition.unwritableAttributes) {
            names.push_back(AttributeName(i));
        }
        return FormatText(Translate("Files",
                                    "the boxes of %1 hold a line break or their own closing tag, which a "
                                    "character file cannot hold; correct them first."),
                          {QuotedList(names)});
    }
    return {};
}

} // namespace

CharacterFile::Composition CharacterFile::ComposeCharacterFile(const CharacterRules& rules)
{
    Composition composition;
    std::string text;
    ComposeText(rules, text, composition);
    Windows1252::Encoded encoded = Windows1252::Encode(text);
    composition.unencodable = std::move(encoded.unencodable);
    // A NAME element read with other capitals in its tag can leave "</NAME>"
    // inside a name; written back, the name would stop there.
    composition.nameHoldsClosingTag = rules.Record().Name.find(kNameClosingTag) != std::string::npos;
    if (composition.Complete()) {
        composition.bytes = std::move(encoded.bytes);
        // Escaped as they are written, these lines are bytes already.
        SkillKeys keys(rules.Catalogue());
        characterdetails::AppendElements(rules.Record(), keys, composition.bytes);
        composition.bytes += rules.Record().KeptFileElements.str();
    }
    return composition;
}

CharacterFile::SaveOutcome CharacterFile::WriteCharacterFile(const std::string& fileName,
                                                             const CharacterRules& rules)
{
    try {
        return SaveComposition(fileName, ComposeCharacterFile(rules));
    } catch (const std::bad_alloc&) {
        // A name of many megabytes, say, and a process with a memory limit.
        return SaveOutOfMemory(fileName);
    }
}

CharacterFile::SaveOutcome CharacterFile::SaveComposition(const std::string& fileName,
                                                          const Composition& composition)
{
    try {
        if (!composition.Complete()) {
            return {false, false, SaveProblem(fileName, IncompleteReason(composition))};
        }
        const AtomicSaveOutcome saved = SaveAtomically(fileName, composition.bytes);
        switch (saved.result) {
        case AtomicSaveOutcome::Result::Saved:
            return {true, false, {}};
        case AtomicSaveOutcome::Result::SavedFolderUnconfirmed:
            return {true, true,
                    FormatText(Translate("Files", "Saved %1, but the disk did not confirm the folder: %2"),
                               {QuotedFileName(fileName), saved.problem})};
        case AtomicSaveOutcome::Result::NotSaved:
            break;
        }
        return {false, false, SaveProblem(fileName, saved.problem)};
    } catch (const std::bad_alloc&) {
        return SaveOutOfMemory(fileName);
    }
}

CharacterFile::SaveOutcome CharacterFile::SaveOutOfMemory(const std::string& fileName)
{
    return {false, false, SaveProblem(fileName, Translate("Files", "out of memory"))};
}

} // namespace vantorel
