#pragma once

#include "core/characterrecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// What a catalogue line's fields mark: one leading star on the name, a complex
// skill (the star is no part of the name; a second one is); a requirement of
// one star alone, a skill that needs a specialization past level 2 (any other
// requirement is the prerequisite).
inline constexpr char kComplexMark = '*';
inline constexpr std::string_view kSpecializationMark = "*";

// The two skills whose levels the damage values follow, by their exact names.
inline constexpr std::string_view kMeleeName = "Melee";
inline constexpr std::string_view kHandToHandName = "Hand-to-Hand";

// The skills a character can learn, filled once at start-up and only read after.
// Names and prerequisite texts are UTF-8.
struct SkillCatalogue final {
    SlotTable<std::string> SkillName; // "" means the slot holds no skill
    SlotTable<bool> SkillComplex{};
    SlotTable<std::string> SkillPrerequisite; // "" means none
    SlotTable<bool> SpecializationRequired{};

    // Slots of the skills named exactly "Melee" and "Hand-to-Hand"; empty when
    // the catalogue has no such skill.
    std::optional<SkillSlot> MeleeSlot;
    std::optional<SkillSlot> HandToHandSlot;

    // First slot, categories 0..9 and rows 0..25 in order, whose name equals
    // `name` exactly (case-sensitive). An empty name finds the first empty slot.
    std::optional<SkillSlot> FindSkill(std::string_view name) const;

    const std::string& NameAt(SkillSlot slot) const { return SkillName[slot.category][slot.row]; }

    // Puts the skill of a catalogue line into `slot`, replacing what it held:
    // its name field, star and all, and its requirement, both UTF-8.
    void Store(SkillSlot slot, std::string_view nameField, std::string_view requirement);
};

} // namespace vantorel
