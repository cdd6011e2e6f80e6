#include "core/characterrules.h"

#include "core/rulehelpers.h"

#include <algorithm>
#include <string>

// The full skill point recalculation, which reuses the charge of every
// category whose inputs are as it last found them, and the grid of the
// category on show that it refreshes.

namespace vantorel {

using rulehelpers::Decimal;
using rulehelpers::ShowsDecimal;

// ---------------------------------------------------------------- recalculation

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
    last = CategoryCharge{true, attribute, m_record.NewPlayerLimits, levels, counts, complex, cost};
    return cost;
}

void CharacterRules::RecalcSkillPoints()
{
    long long total = m_record.SkillPool;
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        total -= ChargeCategory(c);
    }
    ShowSkillMax();
    SetSkillPointsLeft(total);
    ShowSkillCategory(SelectedCategory());
    ValidateSkillPoints();
    // A clamp may have lowered the Melee or Hand-to-Hand level outside the
    // category on show; never leave the damage values stale.
    CalculateDerived();
}

void CharacterRules::ValidateSkillPoints()
{
    m_shown.RemainingSkillPointsRed = m_record.SkillPointsLeft < 0;
}

// ---------------------------------------------------------------- the skill grid

int CharacterRules::SelectedCategory() const
{
    return m_shown.SkillCats >= 0 ? m_shown.SkillCats : m_record.CurrentCategory;
}

void CharacterRules::SetSkillCatsSelection(int entry)
{
    if (entry < 0 || entry >= kSkillCategoryCount || entry == m_shown.SkillCats) {
        return;
    }
    m_shown.SkillCats = entry;
    SelectCategory();
}

void CharacterRules::SelectCategory()
{
    m_record.CurrentCategory = static_cast<int16_t>(SelectedCategory());
    ShowSkillCategory(m_record.CurrentCategory);
    ShowSkillMax();
}

void CharacterRules::ShowSkillMax()
{
    if (m_loading) {
        return; // shown by FinishLoading
    }
    const int maximum = std::max(1, m_record.AttributeValue[SelectedCategory()] + 2);
    m_shown.SkillMaxLabel2 = Decimal(maximum);
}

void CharacterRules::ShowSkillCategory(int category)
{
    if (category < 0 || category >= kCategoryCount || m_loading) {
        return; // while loading, shown by FinishLoading
    }
    m_record.SuppressChange = true;
    for (int r = 0; r < kShownRowCount; ++r) {
        SkillRowView& row = m_shown.Rows[r];
        const std::string& name = m_catalogue->SkillName[category][r];
        if (name.empty()) {
            row.Visible = false;
            continue;
        }
        row.Visible = true;
        // The grid is shown again after every recalculation; a box that
        // shows its level already is left alone, as writing it would.
        if (const int16_t level = m_record.SkillLevel[category][r]; !ShowsDecimal(row.LevelText, level)) {
            WriteSkillBox(r, Decimal(level));
        }
        row.Bold = m_catalogue->SkillComplex[category][r];
        // A caption without specializations that reads as the name already
        // is what ShowSkillCaption would leave.
        if (m_record.SpecializationCount[category][r] > 0 || row.Blue || row.Caption != name) {
            ShowSkillCaption(r, SkillSlot{static_cast<int16_t>(category), static_cast<int16_t>(r)});
        }
    }
    m_record.SuppressChange = false;
}

void CharacterRules::ShowSkillCaption(int row, SkillSlot slot)
{
    const std::string& name = m_catalogue->NameAt(slot);
    const int16_t count = m_record.SpecializationCount[slot.category][slot.row];
    SkillRowView& view = m_shown.Rows[row];
    view.Blue = count > 0;
    view.Caption.clear();
    if (count > 0) {
        view.Caption.append("[").append(Decimal(count)).append("] ");
    }
    view.Caption.append(name);
}

} // namespace vantorel
