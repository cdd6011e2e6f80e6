#include "core/characterrecord.h"

namespace vantorel {

const std::array<std::string_view, kSkillCategoryCount> CategoryName = {
    "Agility",   "Appearance", "Build",      "Creativity", "Fitness",
    "Influence", "Knowledge",  "Perception", "Psyche",
};

const std::array<std::string_view, kAttributeCount> AttributeCaption = {
    "Agility (AGI)",   "Appearance (APP)", "Build (BLD)",      "Creativity (CRE)", "Fitness (FIT)",
    "Influence (INF)", "Knowledge (KNO)",  "Perception (PER)", "Psyche (PSY)",     "Willpower (WIL)",
};

const std::array<DerivedValueNames, kDerivedCount> DerivedNames = {{
    {"Strength (STR)", "Strength"},
    {"Health (HEA)", "Health"},
    {"Stamina (STA)", "Stamina"},
    {"Unarmed Dam (UD)", "Unarmed Damage"},
    {"Armed Damage (AD)", "Armed Damage"},
    {"Flesh Wound", "Flesh Wound"},
    {"Deep Wound", "Deep Wound"},
    {"Instant Death", "Instant Death"},
    {"System Shock", "System Shock"},
}};

std::string AttributeName(int i)
{
    if (!IsAttribute(i)) {
        return {};
    }
    const std::string_view caption = AttributeCaption[static_cast<std::size_t>(i)];
    return std::string(caption.substr(0, caption.find(' ')));
}

std::string_view BracketedShortName(std::string_view caption)
{
    const std::size_t open = caption.rfind(" (");
    if (open == std::string_view::npos || !caption.ends_with(')')) {
        return {};
    }
    return caption.substr(open + 2, caption.size() - open - 3);
}

std::string_view AttributeShortName(int i)
{
    return IsAttribute(i) ? BracketedShortName(AttributeCaption[static_cast<std::size_t>(i)])
                          : std::string_view();
}

std::string_view CampaignName(Campaign level)
{
    switch (level) {
    case Campaign::Gritty:
        return "Gritty";
    case Campaign::Cinematic:
        return "Cinematic";
    case Campaign::Adventure:
        break;
    }
    return "Adventure";
}

const std::vector<std::string>& SpecializationNameTable::Of(SkillSlot slot) const
{
    static const std::vector<std::string> none;
    const auto found = m_lists->find(slot);
    return found == m_lists->end() ? none : *found->second;
}

SpecializationNameTable SpecializationNameTable::With(SkillSlot slot, std::vector<std::string> names) const
{
    while (!names.empty() && names.back().empty()) {
        names.pop_back();
    }
    if (names == Of(slot)) {
        return *this;
    }
    auto lists = m_lists.get();
    if (names.empty()) {
        lists.erase(slot);
    } else {
        lists.insert_or_assign(slot, Shared<std::vector<std::string>>(std::move(names)));
    }
    SpecializationNameTable changed;
    changed.m_lists = Shared<std::map<SkillSlot, Shared<std::vector<std::string>>>>(std::move(lists));
    return changed;
}

std::vector<SkillSlot> SpecializationNameTable::Slots() const
{
    std::vector<SkillSlot> slots;
    slots.reserve(m_lists->size());
    for (const auto& entry : *m_lists) {
        slots.push_back(entry.first);
    }
    return slots;
}

CampaignPools PoolsOf(Campaign level)
{
    switch (level) {
    case Campaign::Gritty:
        return {20, 30};
    case Campaign::Cinematic:
        return {50, 60};
    case Campaign::Adventure:
        break;
    }
    // Adventure, and the start-up level for anything that is not a campaign code.
    return {30, 40};
}

} // namespace vantorel
