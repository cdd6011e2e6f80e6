#include "core/characterrules.h"

#include "core/rulehelpers.h"
#include "core/saturate.h"
#include "core/texthelpers.h"

#include <algorithm>
#include <cmath>
#include <string_view>

// The character as a whole: start-up, attributes and derived values, the
// campaign level, New Player Limits, Reset and the end of loading. Skills
// are in skillrules.cpp, and the grid on show in skillgrid.cpp.

namespace vantorel {

using rulehelpers::ShowsDecimal;
using rulehelpers::Square;

namespace {

constexpr int kBuild = 2;
constexpr int kFitness = 4;
constexpr int kPsyche = 8;
constexpr int kWillpower = 9;

} // namespace

CharacterRules::CharacterRules(ScreenFeedback& screen) : m_screen(screen)
{
}

CharacterRules::CharacterRules(ScreenFeedback& screen, const CharacterRules& other)
    : m_record(other.m_record), m_catalogue(other.m_catalogue), m_shown(other.m_shown), m_screen(screen)
{
}

void CharacterRules::Restore(const State& state)
{
    m_record = state.record;
    m_shown = state.shown;
}

// ---------------------------------------------------------------- start-up

void CharacterRules::StartUp(const std::string& programDirectory, const CatalogueLoader& load)
{
    m_record.SkillLevelCap = 7;
    m_record.AttributeMax = 5;
    m_record.AttributeMin = -4;
    m_record.AttributePool = PoolsOf(Campaign::Adventure).attributePool;
    SetAttributePointsLeft(m_record.AttributePool - 10);
    m_record.SkillPool = PoolsOf(Campaign::Adventure).skillPool;
    m_screen.BringAttributesTabToFront();
    m_record.ProgramDirectory = programDirectory;
    SetSkillCatsSelection(0);
    if (load) {
        auto catalogue = std::make_shared<SkillCatalogue>();
        load(m_record.ProgramDirectory, *catalogue);
        m_catalogue = std::move(catalogue);
    }
    ShowSkillCategory(0);
    m_record.NewPlayerLimits = true;
}

// ---------------------------------------------------------------- attributes

int CharacterRules::AttributeCost(int v)
{
    const int square = (v + 1) * (v + 1);
    return v >= 0 ? square : -square;
}

int16_t CharacterRules::Round(double x)
{
    const double rounded = x >= 0 ? std::floor(x) : std::floor(x + 0.99);
    return Saturate16(static_cast<long long>(std::clamp(rounded, -1e9, 1e9)));
}

void CharacterRules::RaiseAttribute(int i)
{
    if (!IsAttribute(i)) {
        return;
    }
    const int v = m_record.AttributeValue[i];
    const int cost = AttributeCost(v + 1) - AttributeCost(v);
    if (v >= m_record.AttributeMax) {
        m_screen.Beep("Cannot raise " + AttributeName(i) + " past " + Decimal(m_record.AttributeMax) +
                      ": that is the highest an attribute may be");
        return;
    }
    if (cost > m_record.AttributePointsLeft) {
        m_screen.Beep("Cannot raise " + AttributeName(i) + " to " + Decimal(v + 1) + ": needs " +
                      Decimal(cost) + " attribute points, " + Decimal(m_record.AttributePointsLeft) +
                      " left");
        return;
    }
    SetAttributePointsLeft(static_cast<long long>(m_record.AttributePointsLeft) - cost);
    m_record.AttributeValue[i] = static_cast<int16_t>(v + 1);
    // The nested change rule sees SuppressChange and only refreshes the colour
    // and the skill points.
    m_record.SuppressChange = true;
    WriteAttributeBox(i, Decimal(v + 1));
    m_record.SuppressChange = false;
    CalculateDerived();
}

void CharacterRules::LowerAttribute(int i)
{
    if (!IsAttribute(i)) {
        return;
    }
    const int v = m_record.AttributeValue[i];
    if (v <= m_record.AttributeMin) {
        m_screen.Beep("Cannot lower " + AttributeName(i) + " below " + Decimal(m_record.AttributeMin) +
                      ": that is the lowest an attribute may be");
        return;
    }
    SetAttributePointsLeft(static_cast<long long>(m_record.AttributePointsLeft) + AttributeCost(v) -
                           AttributeCost(v - 1));
    m_record.AttributeValue[i] = static_cast<int16_t>(v - 1);
    m_record.SuppressChange = true;
    WriteAttributeBox(i, Decimal(v - 1));
    m_record.SuppressChange = false;
    CalculateDerived();
}

void CharacterRules::SetAttributeText(int i, const std::string& text)
{
    if (i < 0 || i >= kAttributeBoxCount) {
        return;
    }
    WriteAttributeBox(i, text);
}

void CharacterRules::WriteAttributeBox(int i, const std::string& text)
{
    if (m_shown.Att[i] == text) {
        return;
    }
    m_shown.Att[i] = text;
    AttributeTextChanged(i);
}

void CharacterRules::WriteAttributeNumber(int i, long long value)
{
    if (!ShowsDecimal(m_shown.Att[i], value)) {
        WriteAttributeBox(i, Decimal(value));
    }
}

void CharacterRules::AttributeTextChanged(int i)
{
    if (!IsAttribute(i)) {
        return;
    }
    if (m_record.SuppressChange) {
        ValidateAttributePoints();
        RecalcSkillPoints();
        return;
    }
    const int typed = GetNum(m_shown.Att[i]);
    if (typed > m_record.AttributeMax || typed < m_record.AttributeMin) {
        m_screen.Beep("Cannot set " + AttributeName(i) + " to " + Decimal(typed) +
                      ": an attribute must be between " + Decimal(m_record.AttributeMin) + " and " +
                      Decimal(m_record.AttributeMax));
        m_record.SuppressChange = true;
        WriteAttributeBox(i, Decimal(m_record.AttributeValue[i]));
        m_record.SuppressChange = false;
        return;
    }
    // No check against the points left: a typed value may overspend.
    const int charge = AttributeCost(typed) - AttributeCost(m_record.AttributeValue[i]);
    SetAttributePointsLeft(static_cast<long long>(m_record.AttributePointsLeft) - charge);
    m_record.AttributeValue[i] = static_cast<int16_t>(typed);
    CalculateDerived();
    ValidateAttributePoints();
    RecalcSkillPoints();
}

int CharacterRules::DerivedInput(int attribute) const
{
    // The derived values follow the box as shown, so a fraction counts rounded
    // down; a text that is no number counts as the stored value (then 0).
    const std::string& text = m_shown.Att[attribute];
    if (const auto number = ParseNum(text)) {
        if (text.find('.') == std::string::npos) {
            return *number; // a whole number: nothing to round down
        }
        if (const auto real = ParseReal(text)) {
            return static_cast<int>(std::floor(*real));
        }
    }
    return m_record.AttributeValue[attribute];
}

int16_t CharacterRules::DamageSkillLevel(const std::optional<SkillSlot>& slot) const
{
    return slot ? m_record.SkillLevel[slot->category][slot->row] : int16_t{0};
}

void CharacterRules::CalculateDerived()
{
    if (m_loading) {
        return; // shown by FinishLoading
    }
    const long long build = DerivedInput(kBuild);
    const long long fitness = DerivedInput(kFitness);
    const long long psyche = DerivedInput(kPsyche);
    const long long willpower = DerivedInput(kWillpower);

    const int16_t strength = Round(static_cast<double>(build + fitness) / 2);
    WriteAttributeNumber(10, strength);
    const int16_t health = Round(static_cast<double>(fitness + psyche + willpower) / 3);
    WriteAttributeNumber(11, health);
    const int16_t stamina = Saturate16((build + health) * 5 + 25);
    WriteAttributeNumber(12, stamina);
    const long long unarmed = build + strength + DamageSkillLevel(m_catalogue->MeleeSlot) + 3;
    WriteAttributeNumber(13, Saturate16(std::max(1LL, unarmed)));
    const long long armed = build + strength + DamageSkillLevel(m_catalogue->HandToHandSlot) + 3;
    WriteAttributeNumber(14, Saturate16(std::max(1LL, armed)));
    WriteAttributeNumber(15, Round(static_cast<double>(stamina) / 2 + 0.5));
    WriteAttributeBox(16, m_shown.Att[12]);
    WriteAttributeNumber(17, Saturate16(2LL * stamina));
    WriteAttributeNumber(18, Saturate16(std::max(1LL, health + 5LL)));
}

void CharacterRules::ValidateAttributePoints()
{
    m_shown.AttPointsRed = m_record.AttributePointsLeft < 0;
}

void CharacterRules::SetAttributePointsLeft(long long value)
{
    m_record.AttributePointsLeft = Saturate16(value);
    m_shown.AttPoints = Decimal(m_record.AttributePointsLeft);
}

// ---------------------------------------------------------------- campaign, limits, reset

void CharacterRules::SetAttributePool(int16_t pool)
{
    const long long spent = static_cast<long long>(m_record.AttributePool) - m_record.AttributePointsLeft;
    m_record.AttributePool = pool;
    SetAttributePointsLeft(pool - spent);
    ValidateAttributePoints();
}

void CharacterRules::SetSkillPool(int16_t pool)
{
    const long long spent = static_cast<long long>(m_record.SkillPool) - m_record.SkillPointsLeft;
    m_record.SkillPool = pool;
    SetSkillPointsLeft(pool - spent);
    ValidateSkillPoints();
}

void CharacterRules::SelectCampaignSetting(Campaign level)
{
    m_record.CampaignSetting = level;
    const CampaignPools pools = PoolsOf(level);
    SetAttributePool(pools.attributePool);
    SetSkillPool(pools.skillPool);
}

void CharacterRules::ToggleNewPlayerLimits()
{
    m_record.NewPlayerLimits = !m_record.NewPlayerLimits;
    m_shown.SkillMaxVisible = m_record.NewPlayerLimits;
    RecalcSkillPoints();
}

void CharacterRules::ResetCharacter()
{
    m_screen.BringAttributesTabToFront();
    m_record.CurrentCategory = 0;
    // Each changed attribute box runs the typed-value rule, which refunds the
    // attribute; the derived Strength and Health boxes run nothing.
    for (int i = 0; i < 12; ++i) {
        WriteAttributeBox(i, "0");
    }
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            m_record.SkillLevel[c][r] = 0;
            m_record.SpecializationCount[c][r] = 0;
        }
    }
    SetAttributePointsLeft(m_record.AttributePool - 10);
    m_record.Name.clear();
    m_shown.SkillCats = 0;
    SelectCategory();
    SetSkillPointsLeft(m_record.SkillPool);
    ShowSkillCategory(0);
    CalculateDerived();
}

void CharacterRules::SetCharacterName(const std::string& name)
{
    m_record.Name = LineBreaksToBlanks(name);
    CutToUtf16Length(m_record.Name, kNameLength);
}

// ---------------------------------------------------------------- loading

void CharacterRules::ShiftAttributePointsLeft(int delta)
{
    SetAttributePointsLeft(static_cast<long long>(m_record.AttributePointsLeft) + delta);
}

void CharacterRules::StoreLoadedSkill(SkillSlot slot, int16_t level, std::optional<int16_t> count)
{
    m_record.SkillLevel[slot.category][slot.row] = level;
    if (count) {
        m_record.SpecializationCount[slot.category][slot.row] = *count;
    }
}

void CharacterRules::FinishLoading()
{
    m_loading = false;
    m_shown.SkillCats = 0;
    SelectCategory();
    RecalcSkillPoints();
    ValidateAttributePoints();
}

} // namespace vantorel
