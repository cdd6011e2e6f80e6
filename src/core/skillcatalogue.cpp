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

} // namespace vantorel
