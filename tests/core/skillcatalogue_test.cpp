#include "core/skillcatalogue.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

class FindSkillTest : public ::testing::Test {
  protected:
    void Put(int category, int row, const std::string& name) { m_catalogue.SkillName[category][row] = name; }

    SkillCatalogue m_catalogue;
};

TEST_F(FindSkillTest, matchesWholeNameCaseSensitively)
{
    Put(2, 3, "Melee");
    EXPECT_EQ(m_catalogue.FindSkill("Melee"), (SkillSlot{2, 3}));
    EXPECT_EQ(m_catalogue.FindSkill("melee"), std::nullopt);
    EXPECT_EQ(m_catalogue.FindSkill("Mele"), std::nullopt);
    EXPECT_EQ(m_catalogue.FindSkill("Melee "), std::nullopt);
}

TEST_F(FindSkillTest, duplicateName_givesFirstByCategoryThenRow)
{
    Put(3, 0, "Dodge");
    Put(1, 5, "Dodge");
    Put(1, 7, "Dodge");
    EXPECT_EQ(m_catalogue.FindSkill("Dodge"), (SkillSlot{1, 5}));
}

TEST_F(FindSkillTest, coversRowsUpTo25AndCategory9_butNotRow26)
{
    Put(4, 25, "Last shown");
    Put(4, 26, "Hidden");
    Put(9, 0, "Spare");
    EXPECT_EQ(m_catalogue.FindSkill("Last shown"), (SkillSlot{4, 25}));
    EXPECT_EQ(m_catalogue.FindSkill("Hidden"), std::nullopt);
    EXPECT_EQ(m_catalogue.FindSkill("Spare"), (SkillSlot{9, 0}));
}

TEST_F(FindSkillTest, emptyName_findsFirstSlotWithoutSkill)
{
    EXPECT_EQ(m_catalogue.FindSkill(""), (SkillSlot{0, 0}));
    Put(0, 0, "Acrobatics");
    Put(0, 1, "Climbing");
    EXPECT_EQ(m_catalogue.FindSkill(""), (SkillSlot{0, 2}));
}

} // namespace
} // namespace vantorel
