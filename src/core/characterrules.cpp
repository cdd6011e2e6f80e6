/*
 * Keeps the character record and the shown box texts together and applies every rule that moves
 * points between them. Programmatic writes go through WriteAttributeBox, which runs the box's
 * change rule nested inside the writer only when the text changes. RaiseAttribute and
 * LowerAttribute set SuppressChange around their write, so the nested rule only refreshes the
 * colour and the skill points instead of charging again. Derived values are worked out from the
 * boxes' shown text and are skipped entirely while m_loading is set. Points left are kept
 * saturated to 16 bits, and copies made for trial actions share the read-only catalogue.
 */
#include "core/characterrules.h"

#include "core/derivedvalues.h"
#include "core/rulehelpers.h"
#include "core/saturate.h"
#include "core/texthelpers.h"
#include "core/translate.h"

#include <algorithm>
#include <cmath>
#include <string_view>

// The character as a whole: start-up, attributes and derived values, the
// campaign level, New Player Limits, Reset and the end of loading. Skills
// are in skillrules.cpp, and the grid on show in skillgrid.cpp.

namespace vantorel {

using rulehelpers::ShowsDecimal;
using rulehelpers::Square;

// Starts with the record's defaults and the default empty catalogue, so m_catalogue is never null.
CharacterRules::CharacterRules(ScreenFeedback& screen) : m_screen(screen)
{
}

// Copies the catalogue pointer, not the catalogue. m_charges and m_loading are not copied, so the
// copy starts with no known category charges and not loading.
CharacterRules::CharacterRules(ScreenFeedback& screen, const CharacterRules& other)
    : m_record(other.m_record), m_catalogue(other.m_catalogue), m_shown(other.m_shown), m_screen(screen)
{
}

// m_catalogue, m_charges and m_loading are left as they are.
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
    // Adventure's attribute pool of 30 leaves 20 points to spend, the same as the record's
    // default.
    SetAttributePointsLeft(m_record.AttributePool - 10);
    m_record.SkillPool = PoolsOf(Campaign::Adventure).skillPool;
    m_screen.BringAttributesTabToFront();
    m_record.ProgramDirectory = programDirectory;
    SetSkillCatsSelection(0);
    // The catalogue is filled in a fresh object and swapped in only afterwards, so rules sharing
    // the old one never see it change. Without a loader the empty default stays. It must be in
    // place before ShowSkillCategory(0) below.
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
    // Signed square of v + 1: v = 0 costs 1, v = 2 costs 9, v = -1 costs 0, v = -2 costs -1.
    // Raising 0 to 1 therefore charges 4 - 1 = 3.
    const int square = (v + 1) * (v + 1);
    return v >= 0 ? square : -square;
}

int16_t CharacterRules::Round(double x)
{
    // Fractions move toward zero unless the fraction is under 0.01 below zero: 2.5 gives 2, -2.5
    // gives floor(-1.51) = -2, -2.3 gives -2. Clamping to ±1e9 keeps the conversion to long long
    // in range.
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
    // The limit is tested before the cost, so at the maximum the message names the limit rather
    // than the price.
    if (v >= m_record.AttributeMax) {
        m_screen.Beep(
            FormatText(Translate("Rules", "Cannot raise %1 past %2: that is the highest an attribute may be"),
                       {ShownAttributeName(i), Decimal(m_record.AttributeMax)}));
        return;
    }
    if (cost > m_record.AttributePointsLeft) {
        m_screen.Beep(FormatText(
            Translate("Rules", "Cannot raise %1 to %2: needs %3 attribute points, %4 left"),
            {ShownAttributeName(i), Decimal(v + 1), Decimal(cost), Decimal(m_record.AttributePointsLeft)}));
        return;
    }
    // Widening to long long keeps the subtraction from overflowing before Saturate16 clamps it.
    SetAttributePointsLeft(static_cast<long long>(m_record.AttributePointsLeft) - cost);
    m_record.AttributeValue[i] = static_cast<int16_t>(v + 1);
    // The nested change rule sees SuppressChange and only refreshes the colour
    // and the skill points.
    m_record.SuppressChange = true;
    // Under SuppressChange the nested AttributeTextChanged only validates the colour and
    // recalculates skill points; without the flag it would charge the step a second time.
    WriteAttributeBox(i, Decimal(v + 1));
    m_record.SuppressChange = false;
    // Runs after the box is written, because the derived values read the shown text.
    CalculateDerived();
}

void CharacterRules::LowerAttribute(int i)
{
    if (!IsAttribute(i)) {
        return;
    }
    const int v = m_record.AttributeValue[i];
    // There is no points check when lowering: it always gives points back, such as cost(1) -
    // cost(0) = 3 for 1 to 0.
    if (v <= m_record.AttributeMin) {
        m_screen.Beep(
            FormatText(Translate("Rules", "Cannot lower %1 below %2: that is the lowest an attribute may be"),
                       {ShownAttributeName(i), Decimal(m_record.AttributeMin)}));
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
    // Boxes 10..18 (derived) are accepted too; their change rule returns at once, so only the
    // shown text changes.
    if (i < 0 || i >= kAttributeBoxCount) {
        return;
    }
    WriteAttributeBox(i, text);
}

void CharacterRules::WriteAttributeBox(int i, const SharedText& text)
{
    // Skipping unchanged text is what stops a nested write-back from running the rule again.
    if (m_shown.Att[i] == text) {
        return;
    }
    m_shown.Att[i] = text;
    AttributeTextChanged(i);
}

void CharacterRules::WriteAttributeNumber(int i, long long value)
{
    // Avoids building the decimal string when the box already shows the value.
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
    // An out-of-range value beeps and puts back the stored value under SuppressChange; with a
    // maximum of 5, typing 7 restores the old number.
    if (typed > m_record.AttributeMax || typed < m_record.AttributeMin) {
        m_screen.Beep(
            FormatText(Translate("Rules", "Cannot set %1 to %2: an attribute must be between %3 and %4"),
                       {ShownAttributeName(i), Decimal(typed), Decimal(m_record.AttributeMin),
                        Decimal(m_record.AttributeMax)}));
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
    // When both parses succeed, a box showing -1.5 counts as floor(-1.5) = -2, not -1.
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
    // A catalogue without that skill counts its level as 0.
    return slot ? m_record.SkillLevel[slot->category][slot->row] : int16_t{0};
}

DerivedInputs CharacterRules::CurrentDerivedInputs(bool withNames) const
{
    DerivedInputs inputs;
    inputs.build = DerivedInput(kBuild);
    inputs.fitness = DerivedInput(kFitness);
    inputs.psyche = DerivedInput(kPsyche);
    inputs.willpower = DerivedInput(kWillpower);
    inputs.meleeLevel = DamageSkillLevel(m_catalogue->MeleeSlot);
    inputs.handToHandLevel = DamageSkillLevel(m_catalogue->HandToHandSlot);
    if (!withNames) {
        return inputs; // the names only explain, and cost a copy each
    }
    if (m_catalogue->MeleeSlot) {
        inputs.meleeName = m_catalogue->NameAt(*m_catalogue->MeleeSlot);
    }
    if (m_catalogue->HandToHandSlot) {
        inputs.handToHandName = m_catalogue->NameAt(*m_catalogue->HandToHandSlot);
    }
    return inputs;
}

void CharacterRules::CalculateDerived()
{
    if (m_loading) {
        return; // shown by FinishLoading
    }
    const DerivedValues derived = ComputeDerived(CurrentDerivedInputs(false), false);
    for (int k = 0; k < kDerivedCount; ++k) {
        // Derived value k goes to box kAttributeCount + k. The change rule ignores those boxes, so
        // these writes never recurse.
        WriteAttributeNumber(kAttributeCount + k, derived.value[static_cast<std::size_t>(k)]);
    }
}

Explanations CharacterRules::Explain() const
{
    Explanations explanations;
    explanations.Derived = ComputeDerived(CurrentDerivedInputs(true), true).explanation;
    explanations.AttPoints = PointsExplanation(m_record.AttributePool, m_record.AttributePointsLeft,
                                               Translate("Explain", "attribute points"));
    explanations.RemainingSkillPoints =
        PointsExplanation(m_record.SkillPool, m_record.SkillPointsLeft, Translate("Explain", "skill points"));
    // Category c's attribute is attribute c, so the category index is used directly as the
    // attribute index.
    const int category = SelectedCategory();
    explanations.SkillMaxLabel2 =
        SkillMaxOf(ShownAttributeName(category), m_record.AttributeValue[category], true).explanation;
    return explanations;
}

void CharacterRules::ValidateAttributePoints()
{
    // Red only when overspent, e.g. at -3.
    m_shown.AttPointsRed = m_record.AttributePointsLeft < 0;
}

void CharacterRules::SetAttributePointsLeft(long long value)
{
    // The shown text follows the saturated value, not the requested one.
    m_record.AttributePointsLeft = Saturate16(value);
    m_shown.AttPoints = Decimal(m_record.AttributePointsLeft);
}

// ---------------------------------------------------------------- campaign, limits, reset

void CharacterRules::SetAttributePool(int16_t pool)
{
    // Points already spent carry over: pool 30 with 12 left means 18 spent, so moving to pool 20
    // leaves 2. The result may go negative, and then the colour turns red.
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
    // Only the pools change; AttributeMax, AttributeMin and SkillLevelCap stay as they are.
    m_record.CampaignSetting = level;
    const CampaignPools pools = PoolsOf(level);
    SetAttributePool(pools.attributePool);
    SetSkillPool(pools.skillPool);
}

void CharacterRules::ToggleNewPlayerLimits()
{
    m_record.NewPlayerLimits = !m_record.NewPlayerLimits;
    // Skill points are recalculated because the low-attribute rule depends on this switch.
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
    // Clears rows 0..25 of categories 0..8; row 26 and category 9 are left untouched.
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            m_record.SkillLevel[c][r] = 0;
            m_record.SpecializationCount[c][r] = 0;
        }
    }
    // Sets an absolute value, so whatever the refunds above added up to is replaced by pool minus
    // 10.
    SetAttributePointsLeft(m_record.AttributePool - 10);
    m_record.Name.clear();
    m_record.Concept.clear();
    m_record.Background.clear();
    m_record.Description.clear();
    m_record.Notes.clear();
    m_record.Portrait.clear();
    m_record.SpecializationName = SpecializationNameTable();
    m_record.KeptFileElements.clear();
    m_shown.SkillCats = 0;
    SelectCategory();
    SetSkillPointsLeft(m_record.SkillPool);
    ShowSkillCategory(0);
    // Runs last, once every attribute box shows "0".
    CalculateDerived();
}

void CharacterRules::SetCharacterName(const std::string& name)
{
    std::string line = LineBreaksToBlanks(name);
    CutToUtf16Length(line, kNameLength);
    m_record.Name = std::move(line);
}

// ---------------------------------------------------------------- who the character is

namespace {

// `text` as a box of the Notes tab holds it: valid UTF-8, one line (line
// breaks as blanks, cut to `longest` UTF-16 code units) or lines ended by
// line feeds.
std::string PlainText(std::string_view text, bool oneLine, std::size_t longest = 0)
{
    // Repairing UTF-8 first means line handling and the UTF-16 cut work on whole characters.
    std::string plain = ValidUtf8(text);
    if (oneLine) {
        plain = LineBreaksToBlanks(plain);
        CutToUtf16Length(plain, longest);
    } else if (plain.find('\r') != std::string::npos) {
        plain = LineFeedsOnly(plain);
    }
    return plain;
}

// Replaces `field` only when the text differs, so that an unchanged text
// stays shared with the snapshots that hold it.
void Replace(SharedText& field, std::string text)
{
    if (field != text) {
        field = std::move(text);
    }
}

} // namespace

void CharacterRules::SetConcept(const std::string& text)
{
    Replace(m_record.Concept, PlainText(text, true, kConceptLength));
}

void CharacterRules::SetBackground(const std::string& text)
{
    Replace(m_record.Background, PlainText(text, false));
}

void CharacterRules::SetDescription(const std::string& text)
{
    Replace(m_record.Description, PlainText(text, false));
}

void CharacterRules::SetNotes(const std::string& text)
{
    Replace(m_record.Notes, PlainText(text, false));
}

bool CharacterRules::SetPortrait(SharedText png)
{
    // An oversized image is refused before anything changes; an empty one clears the portrait.
    if (png.size() > kPortraitBytes) {
        return false;
    }
    if (m_record.Portrait != png) {
        m_record.Portrait = std::move(png);
    }
    return true;
}

std::vector<std::string> CharacterRules::KeptSpecializationNames(std::vector<std::string> names,
                                                                 int16_t count)
{
    // A negative count counts as 0. The list is only ever shortened, never padded: 3 names with
    // count 1 keep the first.
    names.resize(std::min(names.size(), static_cast<std::size_t>(std::max<int16_t>(count, 0))));
    for (std::string& name : names) {
        name = PlainText(name, true, kSpecializationNameLength);
    }
    return names;
}

// ---------------------------------------------------------------- loading

void CharacterRules::ShiftAttributePointsLeft(int delta)
{
    // Unlike the other point changes, this does not call ValidateAttributePoints; FinishLoading
    // checks the colour.
    SetAttributePointsLeft(static_cast<long long>(m_record.AttributePointsLeft) + delta);
}

void CharacterRules::StoreLoadedSkill(SkillSlot slot, int16_t level, std::optional<int16_t> count)
{
    m_record.SkillLevel[slot.category][slot.row] = level;
    // With no count, the stored count stays. A lower count trims the names: count 2 with 3 names
    // keeps the first 2.
    if (count) {
        m_record.SpecializationCount[slot.category][slot.row] = *count;
        const std::vector<std::string>& names = m_record.SpecializationName.Of(slot);
        if (names.size() > static_cast<std::size_t>(std::max<int16_t>(*count, 0))) {
            m_record.SpecializationName =
                m_record.SpecializationName.With(slot, KeptSpecializationNames(names, *count));
        }
    }
}

std::size_t CharacterRules::StoreLoadedSpecializationNames(SkillSlot slot, std::vector<std::string> names)
{
    // Reads the count already stored, so StoreLoadedSkill with a count must come first. Otherwise
    // the count is whatever the reset left, and names beyond it are dropped.
    const int16_t count = m_record.SpecializationCount[slot.category][slot.row];
    const std::size_t fit = static_cast<std::size_t>(std::max<int16_t>(count, 0));
    // Counts only non-empty names beyond the fit. With count 1 and names {"A", "", "B"}, the
    // result is 1 ("B"), and the table keeps {"A"}.
    const auto leftOut = static_cast<std::size_t>(
        std::count_if(names.begin() + static_cast<std::ptrdiff_t>(std::min(fit, names.size())), names.end(),
                      [](const std::string& name) { return !name.empty(); }));
    names = KeptSpecializationNames(std::move(names), count);
    m_record.SpecializationName = m_record.SpecializationName.With(slot, std::move(names));
    return leftOut;
}

void CharacterRules::FinishLoading()
{
    // Cleared first, because CalculateDerived returns early while it is set.
    m_loading = false;
    m_shown.SkillCats = 0;
    SelectCategory();
    RecalcSkillPoints();
    ValidateAttributePoints();
}

} // namespace vantorel
