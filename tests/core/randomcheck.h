#pragma once

// What every random character must be, checked the way a player would find
// out: nothing on its sheet breaks a rule, and no "+" or specialization the
// rules take is left that the points pay for. Each candidate the prices leave
// open is really tried, on a silent copy of the character. Standard C++ only,
// so that core and file tests share it.

#include "core/characterrules.h"
#include "core/charactersheet.h"
#include "core/silentscreen.h"

#include <string>

namespace vantorel::testing {

// What a player could still buy, in words; empty when nothing. Without New
// Player Limits the "+" may take a skill past its attribute's cap; such a
// raise leaves a problem on the sheet, so it does not count.
inline std::string LeftToBuy(const CharacterRules& rules)
{
    const CharacterRecord& record = rules.Record();
    const SkillCatalogue& catalogue = rules.Catalogue();
    const auto takes = [&rules](int category, auto&& action) {
        SilentScreen screen;
        CharacterRules copy(screen, rules);
        if (category >= 0) {
            copy.SetSkillCatsSelection(category);
        }
        action(copy);
        return !screen.Refused() && !(copy.Record() == rules.Record()) &&
               MakeCharacterSheet(copy).Problems.empty();
    };
    for (int i = 0; i < kAttributeCount; ++i) {
        const int v = record.AttributeValue[i];
        if (CharacterRules::AttributeCost(v + 1) - CharacterRules::AttributeCost(v) <=
                record.AttributePointsLeft &&
            takes(-1, [i](CharacterRules& copy) { copy.RaiseAttribute(i); })) {
            return "a raise of " + AttributeName(i);
        }
    }
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        const bool lowAttribute = rules.LowAttributeRule(c);
        for (int r = 0; r < kShownRowCount; ++r) {
            const std::string& name = catalogue.SkillName[c][r];
            const int level = record.SkillLevel[c][r];
            if (name.empty()) {
                continue;
            }
            if (level >= 1 && record.SkillPointsLeft >= CharacterRules::kSpecializationCost) {
                return "a specialization of " + name;
            }
            const bool complex = catalogue.SkillComplex[c][r];
            const long long price = CharacterRules::SkillCost(level + 1, complex, lowAttribute, 0) -
                                    CharacterRules::SkillCost(level, complex, lowAttribute, 0);
            if (price <= record.SkillPointsLeft &&
                takes(c, [r](CharacterRules& copy) { copy.RaiseSkillLevel(r); })) {
                return "a raise of " + name;
            }
        }
    }
    return {};
}

} // namespace vantorel::testing
