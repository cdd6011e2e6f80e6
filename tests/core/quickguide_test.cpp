// The guide to points quotes the rules' own numbers: each figure is found by
// asking the rules, and the page shows each of them.

#include "core/quickguide.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace vantorel {
namespace {

TEST(QuickGuideTest, figuresAreTheRulesNumbers)
{
    const QuickGuideFigures f = MeasureQuickGuideFigures();
    EXPECT_EQ(f.attributeMin, -4);
    EXPECT_EQ(f.attributeMax, 5);
    EXPECT_EQ(f.attributeCost, (std::vector<int>{-9, -4, -1, 0, 1, 4, 9, 16, 25, 36}));
    EXPECT_EQ(f.freshAttributeCost, 10);
    EXPECT_EQ(f.pools[0].attributePool, 20);
    EXPECT_EQ(f.pools[0].skillPool, 30);
    EXPECT_EQ(f.pools[1].attributePool, 30);
    EXPECT_EQ(f.pools[1].skillPool, 40);
    EXPECT_EQ(f.pools[2].attributePool, 50);
    EXPECT_EQ(f.pools[2].skillPool, 60);
    EXPECT_EQ(f.skillLevelCap, 7);
    EXPECT_EQ(f.skillCost, (std::vector<int>{0, 1, 4, 9, 16, 25, 36, 49}));
    EXPECT_EQ(f.complexSkillCost, (std::vector<int>{0, 2, 8, 18, 32, 50, 72, 98}));
    EXPECT_EQ(f.skillMax, (std::vector<int>{1, 1, 1, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(f.firstLevelCost, (std::vector<int>{2, 2, 2, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(f.prerequisiteLevel, 2);
    EXPECT_EQ(f.levelWithoutSpecialization, 2);
    EXPECT_EQ(f.specializationCost, 5);
}

// The page as a reader sees it: tags gone, one blank between words.
std::string Words(const std::string& html)
{
    const std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

TEST(QuickGuideTest, pageShowsEveryFigure)
{
    QuickGuideFigures f = MeasureQuickGuideFigures();
    // Figures of another set of rules: the page must follow them, not its own.
    f.attributeMin = -1;
    f.attributeMax = 1;
    f.attributeCost = {-2, 3, 11};
    f.freshAttributeCost = 17;
    f.pools = {CampaignPools{21, 31}, CampaignPools{32, 42}, CampaignPools{53, 63}};
    f.skillLevelCap = 3;
    f.skillCost = {0, 2, 5, 10};
    f.complexSkillCost = {0, 4, 10, 20};
    f.skillMax = {1, 3, 3};
    f.firstLevelCost = {6, 2, 2};
    f.prerequisiteLevel = 3;
    f.levelWithoutSpecialization = 4;
    f.specializationCost = 8;

    const std::string page = Words(QuickGuideHtml(f));
    for (const std::string expected :
         {"Gritty 21 31 ", "Adventure 32 42 ", "Cinematic 53 63 ", "runs from -1 to 1",
          "already spent 17 points", "Value -1 0 1 ", "Total cost -2 3 11 ", "One step up costs 5 8 ",
          "costs 8 skill points more", "Level 1 2 3 ", "Total cost 2 5 10 ", "Complex skill 4 10 20 ",
          "Attribute -1 0 1 Skill Max 1 3 3 ", "Level 1 costs 6 2 2 ", "or 3,", "at level 3 or more",
          "cannot go below 3", "cannot pass level 4"}) {
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
    }
}

} // namespace
} // namespace vantorel
