/*
 * Looks skills up by name and stores catalogue lines into slots, reading the marks that a line's
 * fields carry.
 */
#include "core/skillcatalogue.h"

namespace vantorel {

std::optional<SkillSlot> SkillCatalogue::FindSkill(std::string_view name) const
{
    // Row 26 can hold a skill, but it is never shown and so never looked up.
    for (int category = 0; category < kCategoryCount; ++category) {
        for (int row = 0; row < kShownRowCount; ++row) {
            if (SkillName[category][row] == name) {
                return SkillSlot{static_cast<int16_t>(category), static_cast<int16_t>(row)};
            }
        }
    }
    return std::nullopt;
}

void SkillCatalogue::Store(SkillSlot slot, std::string_view nameField, std::string_view requirement)
{
    const bool complex = nameField.starts_with(kComplexMark);
    // Only the first star is taken off, so "**Axe" is a complex skill named "*Axe".
    const std::string_view name = complex ? nameField.substr(1) : nameField;
    const bool specializationRequired = requirement == kSpecializationMark;
    SkillName[slot.category][slot.row] = name;
    SkillComplex[slot.category][slot.row] = complex;
    SpecializationRequired[slot.category][slot.row] = specializationRequired;
    // A requirement of exactly "*" leaves the prerequisite empty, so the two never hold together.
    SkillPrerequisite[slot.category][slot.row] = specializationRequired ? std::string_view() : requirement;
    // A later store of the same name moves the slot there.
    if (name == kMeleeName) {
        MeleeSlot = slot;
    } else if (name == kHandToHandName) {
        HandToHandSlot = slot;
    }
}

} // namespace vantorel
