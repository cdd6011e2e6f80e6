#include "core/characterrules.h"

#include "core/derivedvalues.h"
#include "core/rulehelpers.h"

#include <algorithm>
#include <string_view>

// The grid of the category on show: the category list, the rows with their
// captions and level boxes, the Skill Max caption and the status line.

namespace vantorel {

using rulehelpers::Decimal;
using rulehelpers::ShownPart;

namespace {

// Appends "A|B" and "A&B" as the status line reads them, "A or B" and
// "A and B", in one pass; a long prerequisite is cut as Shortened cuts it.
void AppendReadablePrerequisite(std::string& text, std::string_view prerequisite)
{
    const std::string_view shown = ShownPart(prerequisite);
    if (shown.size() < prerequisite.size()) {
        AppendReadablePrerequisite(text, shown);
        text += "…";
        return;
    }
    static constexpr std::string_view kOr = " or ";
    static constexpr std::string_view kAnd = " and ";
    const auto ors = static_cast<std::size_t>(std::count(prerequisite.begin(), prerequisite.end(), '|'));
    const auto ands = static_cast<std::size_t>(std::count(prerequisite.begin(), prerequisite.end(), '&'));
    const std::size_t start = text.size();
    text.resize(start + prerequisite.size() + ors * (kOr.size() - 1) + ands * (kAnd.size() - 1));
    auto out = text.begin() + static_cast<std::ptrdiff_t>(start);
    for (const char c : prerequisite) {
        if (c == '|') {
            out = std::copy(kOr.begin(), kOr.end(), out);
        } else if (c == '&') {
            out = std::copy(kAnd.begin(), kAnd.end(), out);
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
    const int category = SelectedCategory();
    m_shown.SkillMaxLabel2 = Decimal(SkillMaxOf({}, m_record.AttributeValue[category], false).value);
}

void CharacterRules::ShowSkillCategory(int category)
{
    if (category < 0 || category >= kCategoryCount) {
        return;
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
        WriteSkillBox(r, Decimal(m_record.SkillLevel[category][r]));
        row.Bold = m_catalogue->SkillComplex[category][r];
        ShowSkillCaption(r, SkillSlot{static_cast<int16_t>(category), static_cast<int16_t>(r)});
    }
    m_record.SuppressChange = false;
}

void CharacterRules::ShowSkillCaption(int row, SkillSlot slot)
{
    const std::string& name = m_catalogue->NameAt(slot);
    const int16_t count = m_record.SpecializationCount[slot.category][slot.row];
    SkillRowView& view = m_shown.Rows[row];
    view.Blue = count > 0;
    std::string caption;
    if (count > 0) {
        caption.append("[").append(Decimal(count)).append("] ");
    }
    caption.append(name);
    // An unchanged caption keeps its text, which earlier snapshots share.
    if (view.Caption != caption) {
        view.Caption = std::move(caption);
    }
}

void CharacterRules::SetStatus(int row)
{
    if (!IsUsableRow(row)) {
        return;
    }
    m_shown.StatusBar = StatusText(row);
}

std::string CharacterRules::StatusText(int row) const
{
    if (!IsUsableRow(row)) {
        return {};
    }
    const SkillSlot s = SlotOfRow(row);
    const int16_t count = m_record.SpecializationCount[s.category][s.row];
    std::string status = m_catalogue->NameAt(s);
    if (count > 0) {
        status += " (" + Decimal(count) + " specialization" + (count > 1 ? "s" : "") + ")";
    }
    status += ": Click to specialize\r\n";
    const std::string& prerequisite = m_catalogue->SkillPrerequisite[s.category][s.row];
    const bool specialization = m_catalogue->SpecializationRequired[s.category][s.row];
    if (!prerequisite.empty()) {
        status.append("    Prerequisites: ");
        AppendReadablePrerequisite(status, prerequisite);
        status.append(" at level 2");
    }
    if (specialization) {
        status += "    Specialization required to excel past level 2";
    }
    if (prerequisite.empty() && !specialization) {
        status += "    No special requirements";
    }
    return status;
}

} // namespace vantorel
