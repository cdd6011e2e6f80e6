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
