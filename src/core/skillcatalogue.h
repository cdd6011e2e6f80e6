#pragma once

#include "core/characterrecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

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
};

} // namespace vantorel
