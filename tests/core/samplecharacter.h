#pragma once

// A rich character for the tests of the sheet and its outputs, built through
// the same user actions the window forwards: complex skills, specializations,
// all three forms of prerequisite, a skill whose prerequisite an attribute
// clamp took away, and an overspent skill pool. Standard C++ only, so that
// core, file and window tests share one character.

#include "core/characterrules.h"
#include "core/screenfeedback.h"

#include <cstdint>
#include <deque>
#include <string>

namespace vantorel::testing {

// A screen that hears nothing and answers the specialization dialog from a queue
// (with the queue empty, it keeps the count it was given).
class QuietSampleScreen final : public ScreenFeedback {
  public:
    void Beep(const std::string&) override { ++refusals; }
    void ShowWarning(const std::string&, const std::string&) override { ++refusals; }
    int16_t RunSpecializationDialog(const std::string&, int16_t count) override
    {
        if (answers.empty()) {
            return count;
        }
        const int16_t answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void BringAttributesTabToFront() override {}

    std::deque<int16_t> answers;
    int refusals = 0;
};

// Agility: Melee, Hand-to-Hand, *Fencing (Melee), Lockpicking (a specialization
// past 2), Knife Fighting (Melee|Hand-to-Hand), Stealth. Appearance: Disguise,
// *Impersonation (Disguise&Acting), Charm. Build: Lifting. Creativity: Acting,
// Painting. Knowledge: *Alchemy, History. Psyche: Meditation.
inline SkillCatalogue SampleCatalogue()
{
    SkillCatalogue catalogue;
    const auto add = [&catalogue](int category, int row, const char* name, bool complex = false,
                                  const char* prerequisite = "", bool specialization = false) {
        catalogue.SkillName[category][row] = name;
        catalogue.SkillComplex[category][row] = complex;
        catalogue.SkillPrerequisite[category][row] = prerequisite;
        catalogue.SpecializationRequired[category][row] = specialization;
    };
    add(0, 0, "Melee");
    add(0, 1, "Hand-to-Hand");
    add(0, 2, "Fencing", true, "Melee");
    add(0, 3, "Lockpicking", false, "", true);
    add(0, 4, "Knife Fighting", false, "Melee|Hand-to-Hand");
    add(0, 5, "Stealth");
    add(1, 0, "Disguise");
    add(1, 1, "Impersonation", true, "Disguise&Acting");
    add(1, 2, "Charm");
    add(2, 0, "Lifting");
    add(3, 0, "Acting");
    add(3, 1, "Painting");
    add(6, 0, "Alchemy", true);
    add(6, 1, "History");
    add(8, 0, "Meditation");
    catalogue.MeleeSlot = SkillSlot{0, 0};
    catalogue.HandToHandSlot = SkillSlot{0, 1};
    return catalogue;
}

// Rows of the sample catalogue's skills in their categories.
namespace sample {
inline constexpr int kMelee = 0, kHandToHand = 1, kFencing = 2, kLockpicking = 3, kKnifeFighting = 4;
inline constexpr int kDisguise = 0, kImpersonation = 1;
inline constexpr int kActing = 0;
inline constexpr int kAlchemy = 0;
} // namespace sample

// Starts `rules` on the sample catalogue: a fresh Adventure character.
inline void StartOnSampleCatalogue(CharacterRules& rules)
{
    rules.StartUp("/opt/vantorel", [](const std::string&, SkillCatalogue& out) { out = SampleCatalogue(); });
}

// Makes the fresh character of `rules` (started on the sample catalogue) into
// Iskra Velmorn: AGI 2, APP 1, BLD 1, CRE -1, KNO 1, the rest 0 (4 attribute
// points left); Melee 3, Hand-to-Hand 2, Fencing 2 with one specialization,
// Lockpicking 3 with one, Knife Fighting 1, Disguise 2, Impersonation 1,
// Acting 1 (held there by CRE -1, which leaves Impersonation short of its
// prerequisite), Alchemy 1: 50 of 40 skill points spent. `screen` must be the
// one `rules` reports to.
inline void MakeSampleCharacter(CharacterRules& rules, QuietSampleScreen& screen)
{
    using namespace sample;
    constexpr int kAgility = 0, kAppearance = 1, kBuild = 2, kCreativity = 3, kKnowledge = 6;
    rules.SetCharacterName("Iskra Velmorn");
    for (const int attribute : {kAgility, kAgility, kAppearance, kCreativity, kKnowledge, kBuild}) {
        rules.RaiseAttribute(attribute);
    }

    rules.SetSkillCatsSelection(kAgility);
    for (int k = 0; k < 3; ++k) {
        rules.RaiseSkillLevel(kMelee);
    }
    rules.RaiseSkillLevel(kHandToHand);
    rules.RaiseSkillLevel(kHandToHand);
    rules.RaiseSkillLevel(kFencing);
    rules.RaiseSkillLevel(kFencing);
    screen.answers.push_back(1);
    rules.EditSpecializations(kFencing);
    rules.RaiseSkillLevel(kLockpicking);
    rules.RaiseSkillLevel(kLockpicking);
    screen.answers.push_back(1);
    rules.EditSpecializations(kLockpicking);
    rules.RaiseSkillLevel(kLockpicking);
    // Typed levels are not held to the points left.
    rules.SetSkillLevelText(kKnifeFighting, "1");

    rules.SetSkillCatsSelection(kCreativity);
    rules.SetSkillLevelText(kActing, "2");
    rules.SetSkillCatsSelection(kAppearance);
    rules.SetSkillLevelText(kDisguise, "2");
    rules.SetSkillLevelText(kImpersonation, "1");
    rules.SetSkillCatsSelection(kKnowledge);
    rules.SetSkillLevelText(kAlchemy, "1");

    // Creativity -1 caps Acting at 1: Impersonation keeps its level without it.
    rules.LowerAttribute(kCreativity);
    rules.LowerAttribute(kCreativity);
    rules.SetSkillCatsSelection(kAgility);
}

// The fullest character a catalogue allows, as a loaded file would leave it:
// Cinematic, every attribute at 5, every skill of the catalogue at `level`
// (the recalculation holds it to its cap) with `specializations` each, named
// `name`. Starts from a reset; the catalogue is the one `rules` started on.
inline void BuyEverySkill(CharacterRules& rules, int16_t level, int16_t specializations,
                          const std::string& name)
{
    rules.ResetCharacter();
    rules.ClearSuppressChange();
    rules.SelectCampaignSetting(Campaign::Cinematic);
    rules.SetCharacterName(name);
    for (int i = 0; i < kAttributeCount; ++i) {
        rules.SetAttributeText(i, "5");
    }
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            if (!rules.Catalogue().SkillName[c][r].empty()) {
                rules.StoreLoadedSkill(SkillSlot{static_cast<int16_t>(c), static_cast<int16_t>(r)}, level,
                                       specializations);
            }
        }
    }
    rules.FinishLoading();
}

} // namespace vantorel::testing
