/*
 * Applies the rules for a skill row in the category on show, whether the level comes from "+"
 * (RaiseSkillLevel), "-" (LowerSkillLevel) or typed text (SetSkillLevelText, WriteSkillBox, then
 * EnterSkillLevel). Each path maps the grid row to a slot in m_record.CurrentCategory. It refuses
 * with a beep or warning, putting the old level back in the box, or else pays or refunds
 * LevelsCost through SetSkillPointsLeft and stores the level. m_record.SuppressChange is shared
 * state: while it is set, a box write skips the typed-level rules, so the system's own writes are
 * not charged a second time. A change to Melee or Hand-to-Hand runs CalculateDerived.
 */
#include "core/characterrules.h"

#include "core/rulehelpers.h"
#include "core/saturate.h"
#include "core/texthelpers.h"
#include "core/translate.h"

#include <algorithm>
#include <string_view>

// Skills: levels raised, lowered and typed, their caps and prerequisites,
// and the recalculation of skill points. The grid of the category on show
// is in skillgrid.cpp, specializations in specializationrules.cpp.

namespace vantorel {

using rulehelpers::Shortened;
using rulehelpers::ShownPart;
using rulehelpers::Square;

// ---------------------------------------------------------------- skill levels

SkillSlot CharacterRules::SlotOfRow(int row) const
{
    // The row is a grid row, so it always refers to the category currently selected, never to
    // another one.
    return SkillSlot{m_record.CurrentCategory, static_cast<int16_t>(row)};
}

bool CharacterRules::IsUsableRow(int row) const
{
    // Hidden rows take no input: they hold no skill.
    return row >= 0 && row < kShownRowCount && m_shown.Rows[row].Visible;
}

bool CharacterRules::IsDamageSkill(SkillSlot slot) const
{
    return m_catalogue->MeleeSlot == slot || m_catalogue->HandToHandSlot == slot;
}

int16_t CharacterRules::LevelOf(const std::string& skillName) const
{
    // A name that no skill carries can never be met.
    const auto slot = m_catalogue->FindSkill(skillName);
    return slot ? m_record.SkillLevel[slot->category][slot->row] : int16_t{0};
}

// Only one operator is honoured, and '|' is tested first. For "Melee|Brawling", GetToken returns
// "Melee" and leaves "Brawling" in rest, so the test passes if either is at level 2 or more. In
// "A|B&C", "B&C" is looked up as a single name.
bool CharacterRules::PrerequisitesMet(SkillSlot slot) const
{
    std::string rest = m_catalogue->SkillPrerequisite[slot.category][slot.row];
    if (rest.empty()) {
        return true;
    }
    if (rest.find('|') != std::string::npos) {
        const std::string first = GetToken(rest, '|');
        return LevelOf(first) >= 2 || LevelOf(rest) >= 2;
    }
    if (rest.find('&') != std::string::npos) {
        const std::string first = GetToken(rest, '&');
        return LevelOf(first) >= 2 && LevelOf(rest) >= 2;
    }
    return LevelOf(rest) >= 2;
}

// The match is a substring search, so a prerequisite that only contains this skill's name inside a
// longer name also counts. Only skills above level 0 are considered, and the first found in
// category-then-row order is returned.
std::optional<SkillSlot> CharacterRules::FindDependentSkill(SkillSlot slot) const
{
    const std::string& name = m_catalogue->NameAt(slot);
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            if (m_record.SkillLevel[c][r] != 0 &&
                m_catalogue->SkillPrerequisite[c][r].find(name) != std::string::npos) {
                return SkillSlot{static_cast<int16_t>(c), static_cast<int16_t>(r)};
            }
        }
    }
    return std::nullopt;
}

void CharacterRules::WarnPrerequisiteFor(SkillSlot skill, SkillSlot dependent)
{
    const std::string& name = m_catalogue->NameAt(dependent);
    m_screen.ShowWarning(FormatText(Translate("Rules", kPrerequisiteForWarning), {name}),
                         FormatText(Translate("Rules", "%1 is at level %2 and names %3 in its prerequisites; "
                                                       "lower %1 to 0 first."),
                                    {name, Decimal(m_record.SkillLevel[dependent.category][dependent.row]),
                                     m_catalogue->NameAt(skill)}));
}

void CharacterRules::WarnPrerequisitesMissing(SkillSlot slot)
{
    m_screen.ShowWarning(Translate("Rules", kPrerequisitesNotMetWarning), MissingPrerequisites(slot));
}

// With '|', both names are listed whatever their levels. With '&', only the names below level 2
// are listed, and the result is empty when both are met.
std::string CharacterRules::MissingPrerequisites(SkillSlot slot) const
{
    // Read the way PrerequisitesMet reads it, so the sentence names exactly
    // the names it looked up.
    const auto needed = [this](const std::string& name) {
        if (!m_catalogue->FindSkill(name)) {
            return FormatText(
                Translate("Rules", "%1 at level 2 (no skill of that name is on the skill list)"),
                {Shortened(name)});
        }
        return FormatText(Translate("Rules", "%1 at level 2 (now %2)"),
                          {Shortened(name), Decimal(LevelOf(name))});
    };
    std::string rest = m_catalogue->SkillPrerequisite[slot.category][slot.row];
    if (rest.empty()) {
        return {};
    }
    if (rest.find('|') != std::string::npos) {
        const std::string first = GetToken(rest, '|');
        return FormatText(Translate("Rules", "Needs %1 or %2"), {needed(first), needed(rest)});
    }
    if (rest.find('&') != std::string::npos) {
        const std::string first = GetToken(rest, '&');
        std::vector<std::string> missing;
        for (const std::string& name : {first, rest}) {
            if (LevelOf(name) < 2) {
                missing.push_back(needed(name));
            }
        }
        if (missing.size() == 2) {
            return FormatText(Translate("Rules", "Needs %1 and %2"), {missing[0], missing[1]});
        }
        return missing.empty() ? std::string() : FormatText(Translate("Rules", "Needs %1"), {missing[0]});
    }
    return FormatText(Translate("Rules", "Needs %1"), {needed(rest)});
}

// Takes the difference of two cumulative SkillCost values with no specializations, so
// specialization charges never enter a level change. With to below from, the result is negative,
// which is a refund: for example, from 3 to 2 it is SkillCost(2) minus SkillCost(3).
long long CharacterRules::LevelsCost(SkillSlot slot, int from, int to) const
{
    const bool complex = m_catalogue->SkillComplex[slot.category][slot.row];
    const bool lowAttribute = LowAttributeRule(slot.category);
    return SkillCost(to, complex, lowAttribute, 0) - SkillCost(from, complex, lowAttribute, 0);
}

void CharacterRules::RaiseSkillLevel(int row)
{
    if (!IsUsableRow(row)) {
        return;
    }
    const SkillSlot s = SlotOfRow(row);
    const int level = m_record.SkillLevel[s.category][s.row];
    if (!PrerequisitesMet(s)) {
        WarnPrerequisitesMissing(s);
        WriteSkillBoxQuietly(row, Decimal(level));
        return;
    }
    // The cost is computed before the checks, but points are only taken once every check has
    // passed.
    const long long amount = LevelsCost(s, level, level + 1);
    const int cap = SkillCap(s.category);
    const std::string& name = m_catalogue->NameAt(s);
    // Without New Player Limits, neither this cap nor SkillLevelCap is checked on "+".
    if (m_record.NewPlayerLimits && level >= cap) {
        m_screen.Beep(FormatText(Translate("Rules", "Cannot raise %1 past %2: %3"),
                                 {name, Decimal(cap), CapReason(s.category)}));
        return;
    }
    // A skill that requires a specialization stops at 2 until it has at least one.
    if (m_catalogue->SpecializationRequired[s.category][s.row] && level == 2 &&
        m_record.SpecializationCount[s.category][s.row] == 0) {
        m_screen.Beep(FormatText(
            Translate("Rules", "Cannot raise %1 past 2 without a specialization: click its name to add one"),
            {name}));
        return;
    }
    // Spending exactly the points left is allowed, which leaves 0.
    if (amount > m_record.SkillPointsLeft) {
        m_screen.Beep(
            FormatText(Translate("Rules", "Cannot raise %1 to %2: needs %3 skill points, %4 left"),
                       {name, Decimal(level + 1), Decimal(amount), Decimal(m_record.SkillPointsLeft)}));
        return;
    }
    if (m_record.NewPlayerLimits && level >= m_record.SkillLevelCap) {
        m_screen.Beep(
            FormatText(Translate("Rules", "Cannot raise %1 past %2: New Player Limits cap every skill there"),
                       {name, Decimal(m_record.SkillLevelCap)}));
        return;
    }
    // With SuppressChange set, the box write below runs only the damage refresh in EnterSkillLevel
    // and charges nothing. Points are paid here instead.
    m_record.SuppressChange = true;
    SetSkillPointsLeft(m_record.SkillPointsLeft - amount);
    WriteSkillBox(row, Decimal(level + 1));
    m_record.SkillLevel[s.category][s.row] = Saturate16(level + 1LL);
    m_record.SuppressChange = false;
    // EnterSkillLevel recalculated while the box was written, before the new level was stored, so
    // this call uses the stored level.
    if (IsDamageSkill(s)) {
        CalculateDerived();
    }
}

void CharacterRules::LowerSkillLevel(int row)
{
    if (!IsUsableRow(row)) {
        return;
    }
    const SkillSlot s = SlotOfRow(row);
    const int level = m_record.SkillLevel[s.category][s.row];
    if (level <= 0) {
        m_screen.Beep(FormatText(Translate("Rules", "Cannot lower %1 below 0"), {m_catalogue->NameAt(s)}));
        return;
    }
    // Prerequisites need level 2, so going from 2 to 1 is refused while any skill above 0 names
    // this one.
    if (level == 2) {
        if (const auto dependent = FindDependentSkill(s)) {
            WarnPrerequisiteFor(s, *dependent);
            WriteSkillBoxQuietly(row, Decimal(level));
            return;
        }
    }
    m_record.SuppressChange = true;
    // Specializations are refunded only when levelBefore is 1, meaning the step that takes the
    // skill to 0.
    RefundSpecializations(row, static_cast<int16_t>(level));
    SetSkillPointsLeft(m_record.SkillPointsLeft + LevelsCost(s, level - 1, level));
    WriteSkillBox(row, Decimal(level - 1));
    m_record.SkillLevel[s.category][s.row] = static_cast<int16_t>(level - 1);
    m_record.SuppressChange = false;
    if (IsDamageSkill(s)) {
        CalculateDerived();
    }
}

// The box is written as typed. Since SuppressChange is normally clear, EnterSkillLevel applies the
// full rules.
void CharacterRules::SetSkillLevelText(int row, const std::string& text)
{
    if (!IsUsableRow(row)) {
        return;
    }
    WriteSkillBox(row, text);
}

void CharacterRules::WriteSkillBox(int row, const std::string& text)
{
    // Writing the text already shown does nothing. This keeps redisplays of the grid from
    // re-entering the level rules.
    if (m_shown.Rows[row].LevelText == text) {
        return;
    }
    m_shown.Rows[row].LevelText = text;
    EnterSkillLevel(row, text);
}

// Puts a level back in the box without it being taken as an entry, and leaves SuppressChange clear
// afterwards.
void CharacterRules::WriteSkillBoxQuietly(int row, const std::string& text)
{
    m_record.SuppressChange = true;
    WriteSkillBox(row, text);
    m_record.SuppressChange = false;
}

void CharacterRules::EnterSkillLevel(int row, const std::string& text)
{
    const SkillSlot s = SlotOfRow(row);
    // The damage values follow this box even for the system's own writes.
    if (m_catalogue->HandToHandSlot == s) {
        CalculateDerived();
    }
    if (m_catalogue->MeleeSlot == s) {
        CalculateDerived();
    }
    if (m_record.SuppressChange) {
        return;
    }
    const int level = m_record.SkillLevel[s.category][s.row];
    const std::optional<int16_t> parsed = ParseNum(text);
    // ParseNum rounds a fraction to the nearest integer, with halves going to the even one: "2.5"
    // becomes 2 and "3.5" becomes 4. Unreadable text counts as 0.
    int entry = parsed.value_or(0);
    if (entry < 2) {
        if (const auto dependent = FindDependentSkill(s)) {
            WarnPrerequisiteFor(s, *dependent);
            WriteSkillBoxQuietly(row, Decimal(level));
            return;
        }
    }
    // Text that could not be read is shown as "0" and then treated as an entry of 0.
    if (!parsed) {
        WriteSkillBoxQuietly(row, "0");
    }
    // A negative entry becomes 0.
    entry = std::max(entry, 0);
    // Here the entry is lowered to 2 and processing goes on, instead of being refused.
    if (entry > 2 && m_catalogue->SpecializationRequired[s.category][s.row] &&
        m_record.SpecializationCount[s.category][s.row] == 0) {
        m_screen.Beep(
            FormatText(Translate("Rules", "%1 cannot pass level 2 without a specialization: set to 2"),
                       {m_catalogue->NameAt(s)}));
        entry = 2;
        WriteSkillBoxQuietly(row, "2");
    }
    if (!PrerequisitesMet(s)) {
        WarnPrerequisitesMissing(s);
        WriteSkillBoxQuietly(row, Decimal(level));
        return;
    }
    // Negative when the entry is below the current level, so the subtraction below then adds
    // points back.
    const long long amount = LevelsCost(s, level, entry);
    const int cap = SkillCap(s.category);
    const bool lowAttribute = LowAttributeRule(s.category);
    // Unlike "+", both caps apply here with or without New Player Limits. For example, with the
    // attribute at 1 the cap is 3, so typing 4 is refused with "…, which is 3". A breach of
    // SkillLevelCap is the reason given first.
    if (entry > cap || entry > m_record.SkillLevelCap) {
        const std::string why =
            entry > m_record.SkillLevelCap ? FormatText(Translate("Rules", "no skill goes past level %1"),
                                                        {Decimal(m_record.SkillLevelCap)})
            : lowAttribute
                ? CapReason(s.category)
                : FormatText(Translate("Rules", "%1, which is %2"), {CapReason(s.category), Decimal(cap)});
        m_screen.Beep(FormatText(Translate("Rules", "Cannot set %1 to %2: %3"),
                                 {m_catalogue->NameAt(s), Decimal(entry), why}));
        WriteSkillBoxQuietly(row, Decimal(level));
        return;
    }
    // No check against the points left, and no colour refresh: a typed level
    // may overspend until the next recalculation shows it.
    SetSkillPointsLeft(m_record.SkillPointsLeft - amount);
    m_record.SkillLevel[s.category][s.row] = static_cast<int16_t>(entry);
    if (IsDamageSkill(s)) {
        CalculateDerived();
    }
}

// True only under New Player Limits with the attribute below -1. For example, at -2, -2 + 2 = 0,
// which is below 1.
bool CharacterRules::LowAttributeRule(int category) const
{
    return m_record.NewPlayerLimits && m_record.AttributeValue[category] + 2 < 1;
}

int CharacterRules::SkillCap(int category) const
{
    // For example, attribute 1 gives 3; attribute -2 gives 1 under New Player Limits and 0 without
    // them.
    return LowAttributeRule(category) ? 1 : m_record.AttributeValue[category] + 2;
}

std::string CharacterRules::CapReason(int category) const
{
    const std::string attribute = ShownAttributeName(category);
    if (LowAttributeRule(category)) {
        return FormatText(Translate("Rules", "New Player Limits cap it at 1 while %1 is below -1"),
                          {attribute});
    }
    return FormatText(m_record.NewPlayerLimits ? Translate("Rules", "New Player Limits cap it at %1 + 2")
                                               : Translate("Rules", "it may not pass %1 + 2"),
                      {attribute});
}

void CharacterRules::SetSkillPointsLeft(long long value)
{
    // The shown text is made from the stored Saturate16 value, so the two always agree.
    m_record.SkillPointsLeft = Saturate16(value);
    m_shown.RemainingSkillPoints = Decimal(m_record.SkillPointsLeft);
}

// ---------------------------------------------------------------- recalculation

void CharacterRules::RecalcSkillPoints()
{
    // Starts from the pool and takes off each category's charge. ChargeCategory also clamps levels
    // to their caps, which is why the grid is redrawn afterwards.
    long long total = m_record.SkillPool;
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        total -= ChargeCategory(c);
    }
    ShowSkillMax();
    // The points are set before the grid is redrawn and before the colour is set, so both see the
    // new total.
    SetSkillPointsLeft(total);
    ShowSkillCategory(SelectedCategory());
    ValidateSkillPoints();
    // A clamp may have lowered the Melee or Hand-to-Hand level outside the
    // category on show; never leave the damage values stale.
    CalculateDerived();
}

void CharacterRules::ValidateSkillPoints()
{
    // Only a negative total shows red; 0 does not.
    m_shown.RemainingSkillPointsRed = m_record.SkillPointsLeft < 0;
}

} // namespace vantorel
