/*
 * Composes the spoken summaries by comparing the two records field by field. Each change becomes
 * one translated part, and the parts are kept in a fixed order: the category, the campaign, the
 * limits, up to kMostNamed values with a count of the rest, and then the points pools. Skill rows
 * are looked up in the catalogue, and a row with no name is never spoken. DescribeStep and
 * DescribeChange share DescribeCategory's wording for the category on show.
 */
#include "core/announcements.h"

#include "core/texthelpers.h"
#include "core/translate.h"

#include <vector>

namespace vantorel {

namespace {

// More values than this, and a screen reader user would wait through a list
// they can read on the Sheet tab instead.
constexpr std::size_t kMostNamed = 4;

// Separates the parts with ", "; no parts gives an empty string, which callers take as nothing to
// say.
std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

// "Melee 2 specializations", "Melee 1 specialization", "Melee no specializations".
std::string SpecializationsOf(const std::string& skill, int count)
{
    // A count of 0 or below is spoken as "no specializations", never as a number.
    if (count <= 0) {
        return FormatText(Translate("Announcement", "%1 no specializations"), {skill});
    }
    return FormatText(count == 1 ? Translate("Announcement", "%1 %2 specialization")
                                 : Translate("Announcement", "%1 %2 specializations"),
                      {skill, Decimal(count)});
}

// `one` and `many` say how many points are left ("%1 skill point left").
void AddPointsLeft(int before, int after, const std::string& one, const std::string& many,
                   std::vector<std::string>& parts)
{
    // A pool is spoken only when it changed, and "after" chooses the form: 2 to 1 gives "1 skill
    // point left", and 1 to 0 gives "0 skill points left".
    if (before != after) {
        parts.push_back(FormatText(after == 1 ? one : many, {Decimal(after)}));
    }
}

} // namespace

std::string DescribeChange(const CharacterRules::State& before, const CharacterRules::State& after,
                           const SkillCatalogue& catalogue)
{
    const CharacterRecord& was = before.record;
    const CharacterRecord& now = after.record;
    std::vector<std::string> parts;
    if (now.CurrentCategory != was.CurrentCategory) {
        parts.push_back(DescribeCategory(now, catalogue, now.CurrentCategory));
    }
    if (now.CampaignSetting != was.CampaignSetting) {
        parts.push_back(FormatText(Translate("Announcement", "Campaign level %1"),
                                   {ShownCampaignName(now.CampaignSetting)}));
    }
    if (now.NewPlayerLimits != was.NewPlayerLimits) {
        parts.push_back(now.NewPlayerLimits ? Translate("Announcement", "New Player Limits on")
                                            : Translate("Announcement", "New Player Limits off"));
    }

    // Attributes come first and skill levels follow, each in index order; specialization counts
    // are gathered apart and appended afterwards, so they always come after every level.
    std::vector<std::string> values;
    for (int i = 0; i < kAttributeCount; ++i) {
        if (now.AttributeValue[i] != was.AttributeValue[i]) {
            values.push_back(ShownAttributeName(i) + " " + Decimal(now.AttributeValue[i]));
        }
    }
    std::vector<std::string> counts;
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            const std::string& skill =
                catalogue.NameAt(SkillSlot{static_cast<int16_t>(c), static_cast<int16_t>(r)});
            // A row the catalogue does not name is skipped even when its values changed.
            if (skill.empty()) {
                continue;
            }
            if (now.SkillLevel[c][r] != was.SkillLevel[c][r]) {
                values.push_back(skill + " " + Decimal(now.SkillLevel[c][r]));
            }
            if (now.SpecializationCount[c][r] != was.SpecializationCount[c][r]) {
                counts.push_back(SpecializationsOf(skill, now.SpecializationCount[c][r]));
            }
        }
    }
    values.insert(values.end(), counts.begin(), counts.end());
    // With 6 values the first 4 are kept, and the fourth becomes, for example, "Melee 3 and 2
    // more".
    if (values.size() > kMostNamed) {
        const std::size_t more = values.size() - kMostNamed;
        values.resize(kMostNamed);
        values.back() = FormatText(Translate("Announcement", "%1 and %2 more"),
                                   {values.back(), Decimal(static_cast<long long>(more))});
    }
    parts.insert(parts.end(), values.begin(), values.end());

    AddPointsLeft(was.AttributePointsLeft, now.AttributePointsLeft,
                  Translate("Announcement", "%1 attribute point left"),
                  Translate("Announcement", "%1 attribute points left"), parts);
    AddPointsLeft(was.SkillPointsLeft, now.SkillPointsLeft, Translate("Announcement", "%1 skill point left"),
                  Translate("Announcement", "%1 skill points left"), parts);
    return Joined(parts);
}

std::string DescribeStep(const std::string& step, const std::string& change)
{
    return change.empty() ? step : FormatText(Translate("Announcement", "%1: %2"), {step, change});
}

std::string DescribeCategory(const CharacterRecord& record, const SkillCatalogue& catalogue, int category)
{
    // A category outside 0..8 gives an empty string rather than reading past the arrays.
    if (category < 0 || category >= kSkillCategoryCount) {
        return {};
    }
    int held = 0;
    for (int r = 0; r < kShownRowCount; ++r) {
        const SkillSlot slot{static_cast<int16_t>(category), static_cast<int16_t>(r)};
        // A row counts as held only when the catalogue names it and it has a level above 0 or any
        // specialization.
        if (!catalogue.NameAt(slot).empty() &&
            (record.SkillLevel[category][r] > 0 || record.SpecializationCount[category][r] > 0)) {
            ++held;
        }
    }
    return FormatText(Translate("Announcement", "%1 skills, %2 held"),
                      {CategoryName[static_cast<std::size_t>(category)], Decimal(held)});
}

} // namespace vantorel
