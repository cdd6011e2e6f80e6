#pragma once

// Shared pieces of the benchmarks: a full skill catalogue of our own making,
// a screen that answers without waiting for anyone, and a busy character that
// every action can be repeated on without its state drifting.

#include "core/characterrules.h"
#include "core/screenfeedback.h"
#include "files/catalogueloader.h"
#include "files/characterfile.h"
#include "scratchfiles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::bench {

// The full catalogue: nine categories of 27 skills each. Agility opens with the
// two damage skills; every fourth skill is complex; the others carry single,
// "either" and "both" prerequisites or the specialization mark in a fixed
// pattern, some pointing into the last category so that look-ups scan far.
inline std::string SkillNameAt(int category, int row)
{
    if (category == 0 && row == 0) {
        return "Melee";
    }
    if (category == 0 && row == 1) {
        return "Hand-to-Hand";
    }
    const int number = row + 1;
    std::string name(CategoryName[static_cast<std::size_t>(category)]);
    name += " Drill ";
    name += static_cast<char>('0' + number / 10);
    name += static_cast<char>('0' + number % 10);
    return name;
}

inline std::string RequirementAt(int category, int row)
{
    if (row < 2) {
        return {};
    }
    switch (row % 6) {
    case 2:
        return SkillNameAt(category, row - 2);
    case 4:
        return SkillNameAt(8, 25) + "|" + SkillNameAt(category, 0);
    case 5:
        return SkillNameAt(category, 0) + "&" + SkillNameAt(category, 1);
    default:
        break;
    }
    return row % 9 == 0 ? "*" : std::string();
}

inline bool IsComplexAt(int row)
{
    return row % 4 == 3;
}

// The catalogue file's text: one tab-separated line per skill, CR LF ends,
// categories interleaved the way hand-kept files tend to be.
inline std::string FullCatalogueText()
{
    std::string text;
    for (int row = 0; row < kRowCount; ++row) {
        for (int category = 0; category < kSkillCategoryCount; ++category) {
            if (IsComplexAt(row)) {
                text += '*';
            }
            text += SkillNameAt(category, row);
            text += '\t';
            text += CategoryName[static_cast<std::size_t>(category)];
            if (const std::string requirement = RequirementAt(category, row); !requirement.empty()) {
                text += '\t' + requirement;
            }
            text += "\r\n";
        }
    }
    return text;
}

// A screen nobody looks at: counts refusals, and the specialization dialog
// hands back whatever the benchmark has set as its answer.
class QuietScreen final : public ScreenFeedback {
  public:
    void Beep(const std::string&) override { ++refusals; }
    void ShowWarning(const std::string&, const std::string&) override { ++refusals; }
    int16_t RunSpecializationDialog(const std::string&, int16_t) override { return answer; }
    SpecializationVisit RunNamedSpecializationDialog(const std::string&,
                                                     const SpecializationVisit& start) override
    {
        return {answer, names ? *names : start.names};
    }
    void BringAttributesTabToFront() override {}

    int refusals = 0;
    int16_t answer = 0;
    std::optional<std::vector<std::string>> names; // nothing: the dialog leaves the names alone
};

// Attribute values of the busy character: spent deep into the Cinematic pool
// yet with room for one more "+" on Agility.
inline constexpr int16_t kBusyAttributes[kAttributeCount] = {2, 1, 1, 0, 1, 0, 2, 0, 1, 0};

// Row of the Agility skill the skill actions work on: it needs both damage
// skills at level 2, holds level 2 and one specialization.
inline constexpr int kWorkRow = 5;

// Makes the rules' character busy: Cinematic, every attribute typed in, levels
// in every category (the damage skills and the work row at 2), a few
// specializations, category 0 on screen, New Player Limits on.
inline void MakeBusy(CharacterRules& rules)
{
    rules.ResetCharacter();
    rules.ClearSuppressChange();
    rules.SelectCampaignSetting(Campaign::Cinematic);
    rules.SetCharacterName("Iskra Velmorn of the Ninth Ward");
    for (int i = 0; i < kAttributeCount; ++i) {
        rules.SetAttributeText(i, std::to_string(kBusyAttributes[i]));
    }
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        rules.StoreLoadedSkill(SkillSlot{static_cast<int16_t>(c), 0}, 1, std::nullopt);
    }
    rules.StoreLoadedSkill(SkillSlot{0, 0}, 2, std::nullopt);
    rules.StoreLoadedSkill(SkillSlot{0, 1}, 2, std::nullopt);
    rules.StoreLoadedSkill(SkillSlot{0, kWorkRow}, 2, int16_t{1});
    rules.StoreLoadedSkill(SkillSlot{0, 2}, 1, std::nullopt);
    rules.StoreLoadedSkill(SkillSlot{6, 1}, 2, std::nullopt);
    rules.StoreLoadedSkill(SkillSlot{8, 25}, 1, int16_t{1});
    rules.StoreLoadedSkill(SkillSlot{4, 1}, 1, std::nullopt);
    rules.FinishLoading();
}

// A portrait as large as a 512-pixel picture's PNG tends to be: 300 KB of
// bytes of every value, after a PNG's signature.
inline std::string PortraitBytes()
{
    std::string bytes("\x89PNG\r\n\x1A\n", 8);
    for (std::size_t k = 0; bytes.size() < 300'000; ++k) {
        bytes += static_cast<char>((k * 7919) % 256);
    }
    return bytes;
}

// 100 KB of notes in lines, with the markup and letters a file must escape.
inline std::string HundredKilobytesOfNotes()
{
    std::string notes;
    while (notes.size() < 100'000) {
        notes += "Owes Mirek 3 crowns & a favour; fears <deep water>. \xC3\xA9t\xC3\xA9 \xCE\xBB\n";
    }
    return notes;
}

// The busy character, and who it is: a concept, a background, the 300 KB
// portrait, 100 KB of notes and a named specialization.
inline void MakeWhole(CharacterRules& rules, QuietScreen& screen)
{
    MakeBusy(rules);
    rules.SetConcept("Duelist of the Ninth Ward");
    rules.SetBackground("Born in Vantor.\nRaised by wolves.");
    rules.SetNotes(HundredKilobytesOfNotes());
    rules.SetPortrait(PortraitBytes());
    screen.answer = 1;
    screen.names = {"Rapier"};
    rules.EditSpecializations(kWorkRow);
    screen.names.reset();
}

// Whether two records hold the same character: a repeated action pair must
// leave the busy character as it found it.
inline bool SameCharacter(const CharacterRecord& a, const CharacterRecord& b)
{
    return a.AttributeValue == b.AttributeValue && a.SkillLevel == b.SkillLevel &&
           a.SpecializationCount == b.SpecializationCount && a.AttributePointsLeft == b.AttributePointsLeft &&
           a.SkillPointsLeft == b.SkillPointsLeft && a.CampaignSetting == b.CampaignSetting &&
           a.CurrentCategory == b.CurrentCategory && a.NewPlayerLimits == b.NewPlayerLimits &&
           a.Name == b.Name;
}

// The full catalogue, but the skill of the work row may follow any of a
// million alternatives: Melee, or a skill of a one-letter name that no
// catalogue line gives, a million times over.
inline std::string MillionAlternativesCatalogueText()
{
    const std::string full = FullCatalogueText();
    const std::string line = SkillNameAt(0, kWorkRow) + "\tAgility\t" + RequirementAt(0, kWorkRow) + "\r\n";
    std::string alternatives = "Melee";
    alternatives.reserve(2'000'010);
    for (int i = 0; i < 1'000'000; ++i) {
        alternatives += "|Z";
    }
    std::string text = full;
    text.replace(full.find(line), line.size(),
                 SkillNameAt(0, kWorkRow) + "\tAgility\t" + alternatives + "\r\n");
    return text;
}

// Rules started on a catalogue (the full one unless told) with a fresh character.
struct StartedRules {
    QuietScreen screen;
    CharacterRules rules{screen};

    explicit StartedRules(const std::string& catalogue = FullCatalogueText())
    {
        rules.StartUp("/opt/zaduzir", [&catalogue](const std::string&, SkillCatalogue& out) {
            ReadSkillCatalogue(catalogue, out);
        });
    }
};

// Scratch directories and whole-file writes come from the file tests' helpers.
using testing::ScratchDirectory;
using testing::WriteBytes;

} // namespace vantorel::bench
