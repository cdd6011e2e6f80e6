#include "core/characterrules.h"

#include "core/rulehelpers.h"
#include "core/translate.h"

#include <algorithm>

// Specializations: the dialog a click on a skill's name opens, with the
// count and the names it gives back, and the refund when "-" takes a skill
// from level 1 to 0.

namespace vantorel {

std::string CharacterRules::SpecializationCostLine()
{
    return FormatText(Translate("Rules", "Each specialization costs %1 skill points"),
                      {Decimal(kSpecializationCost)});
}

void CharacterRules::EditSpecializations(int row)
{
    if (!IsUsableRow(row)) {
        return;
    }
    const SkillSlot s = SlotOfRow(row);
    if (m_record.SkillLevel[s.category][s.row] <= 0) {
        m_screen.ShowWarning(
            Translate("Rules", "You can't specialize until you have at least 1 level in a skill"),
            FormatText(Translate("Rules", "Raise %1 to level 1 first."), {m_catalogue->NameAt(s)}));
        return;
    }
    int16_t& count = m_record.SpecializationCount[s.category][s.row];
    ScreenFeedback::SpecializationVisit visit = m_screen.RunNamedSpecializationDialog(
        m_catalogue->NameAt(s), {count, m_record.SpecializationName.Of(s)});
    const int16_t chosen = std::max<int16_t>(0, visit.count);
    const long long charge = SpecializationCharge(count, chosen);
    count = chosen;
    // Fewer specializations than before keep the names of the first ones.
    m_record.SpecializationName =
        m_record.SpecializationName.With(s, KeptSpecializationNames(std::move(visit.names), chosen));
    SetSkillPointsLeft(m_record.SkillPointsLeft - charge);
    ShowSkillCaption(row, s);
    if (chosen <= 0 && m_catalogue->SpecializationRequired[s.category][s.row] &&
        m_record.SkillLevel[s.category][s.row] > 2) {
        // Written as if typed, so the level rule charges and checks it.
        WriteSkillBox(row, "2");
    }
}

void CharacterRules::RefundSpecializations(int row, int16_t levelBefore)
{
    const SkillSlot s = SlotOfRow(row);
    int16_t& count = m_record.SpecializationCount[s.category][s.row];
    if (count > 0 && levelBefore == 1) {
        SetSkillPointsLeft(m_record.SkillPointsLeft + static_cast<long long>(kSpecializationCost) * count);
        count = 0;
        m_record.SpecializationName = m_record.SpecializationName.With(s, {});
        ShowSkillCaption(row, s);
    }
}

} // namespace vantorel
