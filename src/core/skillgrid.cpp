#include "core/characterrules.h"
#include "core/charactersheet.h"

#include "core/derivedvalues.h"
#include "core/rulehelpers.h"
#include "core/texthelpers.h"
#include "core/translate.h"

#include <algorithm>
#include <string_view>

// The grid of the category on show: the category list, the rows with their
// captions and level boxes, the Skill Max caption and the status line.

namespace vantorel {

using rulehelpers::ShownPart;
using rulehelpers::ShowsDecimal;

namespace {

// Appends "A|B" and "A&B" as the status line reads them, "A or B" and
// "A and B" (`orWord` and `andWord` in the player's language), in one pass; a long
// prerequisite is cut as Shortened cuts it.
void AppendReadablePrerequisite(std::string& text, std::string_view prerequisite, std::string_view orWord,
                                std::string_view andWord)
{
    const std::string_view shown = ShownPart(prerequisite);
    if (shown.size() < prerequisite.size()) {
        AppendReadablePrerequisite(text, shown, orWord, andWord);
        text += "…";
        return;
    }
    const auto ors = static_cast<std::size_t>(std::count(prerequisite.begin(), prerequisite.end(), '|'));
    const auto ands = static_cast<std::size_t>(std::count(prerequisite.begin(), prerequisite.end(), '&'));
    const std::size_t start = text.size();
    text.resize(start + prerequisite.size() + ors * (orWord.size() - 1) + ands * (andWord.size() - 1));
    auto out = text.begin() + static_cast<std::ptrdiff_t>(start);
    for (const char c : prerequisite) {
        if (c == '|') {
            out = std::copy(orWord.begin(), orWord.end(), out);
        } else if (c == '&') {
            out = std::copy(andWord.begin(), andWord.end(), out);
        } else {
            *out++ = c;
        }
    }
}

} // namespace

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
    const int category = SelectedCategory();
    m_shown.SkillMaxLabel2 = Decimal(SkillMaxOf({}, m_record.AttributeValue[category], false).value);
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
    std::string prefix;
    if (count > 0) {
        prefix.append("[").append(Decimal(count)).append("] ");
    }
    // An unchanged caption keeps its text, which earlier snapshots share; a
    // changed one is made without a string in between.
    const std::string_view shown = view.Caption.view();
    if (shown.size() != prefix.size() + name.size() || !shown.starts_with(prefix) || !shown.ends_with(name)) {
        view.Caption.Assign(prefix, name);
    }
}

void CharacterRules::SetStatus(int row)
{
    if (!IsUsableRow(row)) {
        return;
    }
    m_shown.StatusBar = StatusText(row);
}

std::string CharacterRules::SkillDescription(int row) const
{
    std::string text = StatusText(row);
    if (text.empty()) {
        return text;
    }
    const SkillSlot s = SlotOfRow(row);
    SheetSkill skill;
    skill.Name = m_catalogue->NameAt(s);
    skill.SpecializationNames = m_record.SpecializationName.Of(s);
    std::string named = skill.NameWithSpecializations();
    if (named != skill.Name) {
        text.append("\r\n").append(named);
    }
    return text;
}

std::string CharacterRules::StatusText(int row) const
{
    if (!IsUsableRow(row)) {
        return {};
    }
    const SkillSlot s = SlotOfRow(row);
    const int16_t count = m_record.SpecializationCount[s.category][s.row];
    std::string named = m_catalogue->NameAt(s);
    if (count > 0) {
        named = FormatText(count > 1 ? Translate("Status", "%1 (%2 specializations)")
                                     : Translate("Status", "%1 (%2 specialization)"),
                           {named, Decimal(count)});
    }
    std::string status = FormatText(Translate("Status", "%1: Click to specialize"), {named}) + "\r\n";
    const std::string& prerequisite = m_catalogue->SkillPrerequisite[s.category][s.row];
    const bool specialization = m_catalogue->SpecializationRequired[s.category][s.row];
    if (!prerequisite.empty()) {
        std::string readable;
        AppendReadablePrerequisite(readable, prerequisite, Translate("Status", " or "),
                                   Translate("Status", " and "));
        status += "    " + FormatText(Translate("Status", "Prerequisites: %1 at level 2"), {readable});
    }
    if (specialization) {
        status += "    " + Translate("Status", "Specialization required to excel past level 2");
    }
    if (prerequisite.empty() && !specialization) {
        status += "    " + Translate("Status", "No special requirements");
    }
    return status;
}

} // namespace vantorel
