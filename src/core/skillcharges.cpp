/*
 * Works out the cost of one category's skills and keeps the last answer per category in m_charges,
 * so only changed categories are charged again.
 */
#include "core/characterrules.h"

// The charge of one category's skills in the full recalculation, worked out
// again only when something it depends on has changed.

namespace vantorel {

long long CharacterRules::ChargeCategory(int category)
{
    const int16_t attribute = m_record.AttributeValue[category];
    auto& levels = m_record.SkillLevel[category];
    const auto& counts = m_record.SpecializationCount[category];
    const auto& complex = m_catalogue->SkillComplex[category];
    CategoryCharge& last = m_charges[category];
    if (last.known && last.attribute == attribute && last.newPlayerLimits == m_record.NewPlayerLimits &&
        last.levels == levels && last.counts == counts && last.complex == complex) {
        return last.cost;
    }
    // At attribute -1 or above, each level is cut to attribute + 2 (attribute 1: at most 3); below
    // -1 with New Player Limits, any raised level becomes 1. The record's levels are changed in
    // place.
    const bool capped = attribute >= -1;
    const bool heldToOne = attribute < -1 && m_record.NewPlayerLimits;
    long long cost = 0;
    for (int r = 0; r < kRowCount; ++r) {
        int16_t& level = levels[r];
        if (capped && level > attribute + 2) {
            level = static_cast<int16_t>(attribute + 2);
        }
        if (heldToOne && level > 0) {
            level = 1;
        }
        cost += SkillCost(level, complex[r], heldToOne, counts[r]);
    }
    // The clamped levels are what gets kept, so the next call with an unchanged record hits the
    // cache.
    last = CategoryCharge{true, attribute, m_record.NewPlayerLimits, levels, counts, complex, cost};
    return cost;
}

} // namespace vantorel
