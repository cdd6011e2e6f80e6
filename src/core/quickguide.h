#pragma once

#include "core/characterrecord.h"

#include <array>
#include <string>
#include <vector>

namespace vantorel {

// The numbers the guide to points quotes, each taken from the rules: the
// attribute cost table and limits, the campaign pools, and what raising
// skills costs and allows, found by raising skills on a character nobody sees.
struct QuickGuideFigures final {
    int attributeMin = 0;
    int attributeMax = 0;
    std::vector<int> attributeCost; // total cost of each value, attributeMin to attributeMax
    int freshAttributeCost = 0;     // what ten attributes at 0 take from the pool
    std::array<CampaignPools, kCampaigns.size()> pools{}; // in the order of kCampaigns

    int skillLevelCap = 0;
    std::vector<int> skillCost;         // total cost of levels 0 to skillLevelCap
    std::vector<int> complexSkillCost;  // the same for a complex skill
    std::vector<int> skillMax;          // highest level "+" reaches under New Player Limits,
                                        // for each attribute value attributeMin to attributeMax
    std::vector<int> firstLevelCost;    // cost of level 1 of a plain skill under New Player
                                        // Limits, for each attribute value as above
    int prerequisiteLevel = 0;          // the level at which a prerequisite counts as met
    int levelWithoutSpecialization = 0; // highest level of a skill that needs a specialization,
                                        // while it has none
    int specializationCost = 0;

    friend bool operator==(const QuickGuideFigures&, const QuickGuideFigures&) = default;
};

// Works the figures out from the rules.
QuickGuideFigures MeasureQuickGuideFigures();

// The guide as one short page of simple HTML (headings, paragraphs, small
// tables), UTF-8, no links or pictures.
std::string QuickGuideHtml(const QuickGuideFigures& figures);

} // namespace vantorel
