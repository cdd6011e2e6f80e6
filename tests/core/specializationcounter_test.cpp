// The specialization dialog's count for one visit.

#include "core/specializationcounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantorel {
namespace {

struct CounterCase {
    std::string name;
    int16_t start;
    std::string clicks; // 'a' for "Add Specialization", 'r' for "Remove Specialization"
    int16_t count;
};

class SpecializationCounterTest : public ::testing::TestWithParam<CounterCase> {};

TEST_P(SpecializationCounterTest, clicksChangeTheCountAndTheTitleLineFollows)
{
    const CounterCase& c = GetParam();
    SpecializationCounter counter;
    counter.SetValues("Melee", c.start);
    for (const char click : c.clicks) {
        if (click == 'a') {
            counter.Add();
        } else {
            counter.Remove();
        }
    }
    EXPECT_EQ(counter.GetValues(), c.count);
    EXPECT_EQ(counter.TitleLine(), "Specializations for Melee: " + std::to_string(c.count));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecializationCounterTest,
    ::testing::Values(CounterCase{"closedAtOnce_keepsTheGivenCount", 2, "", 2},
                      CounterCase{"removeAtZero_staysZero", 0, "r", 0},
                      CounterCase{"removeFromOne_thenAgain_staysZero", 1, "rr", 0},
                      CounterCase{"threeAddsFromZero", 0, "aaa", 3},
                      CounterCase{"addsAndRemovesMixed", 2, "araar", 3},
                      CounterCase{"removeBelowZeroNeverNegative", 0, "rrra", 1},
                      CounterCase{"addAtTheLargestCount_staysThere", 32767, "a", 32767},
                      CounterCase{"addThenRemoveAtTheLargestCount", 32766, "aar", 32766},
                      // a count below 0 handed in comes back as 0 on the first remove, without wrapping
                      CounterCase{"removeFromTheLowestCount", -32768, "r", 0}),
    [](const ::testing::TestParamInfo<CounterCase>& param) { return param.param.name; });

TEST(SpecializationCounterVisitTest, everyVisitStartsFromItsOwnValues)
{
    SpecializationCounter counter;
    counter.SetValues("Melee", 1);
    counter.Add();
    counter.Add();
    counter.SetValues("Hand-to-Hand", 0);
    EXPECT_EQ(counter.GetValues(), 0);
    EXPECT_EQ(counter.TitleLine(), "Specializations for Hand-to-Hand: 0");
}

TEST(SpecializationCounterVisitTest, titleLineOfTheGivenCount)
{
    SpecializationCounter counter;
    counter.SetValues("Sword & Shield", 12);
    EXPECT_EQ(counter.TitleLine(), "Specializations for Sword & Shield: 12");
}

// What the dialog tells a screen reader as the count changes: the points are
// those the rules would charge if the dialog closed now.
struct SpokenCase {
    std::string name;
    int16_t start;
    std::optional<long long> pointsLeft; // at the start of the visit
    std::string clicks;
    std::string countLine;
    std::string removeDescription;
};

class SpecializationCounterSpeechTest : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpecializationCounterSpeechTest, saysTheCountAndThePointsLeft)
{
    const SpokenCase& c = GetParam();
    SpecializationCounter counter;
    counter.SetValues("Melee", c.start);
    if (c.pointsLeft) {
        counter.SetSkillPointsLeft(*c.pointsLeft);
    }
    for (const char click : c.clicks) {
        click == 'a' ? counter.Add() : counter.Remove();
    }
    EXPECT_EQ(counter.CountLine(), c.countLine);
    EXPECT_EQ(counter.AddDescription(), "costs 5 skill points");
    EXPECT_EQ(counter.RemoveDescription(), c.removeDescription);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecializationCounterSpeechTest,
    ::testing::Values(SpokenCase{"added", 1, 30, "a", "Melee, 2 specializations, 25 skill points left",
                                 "gives back 5 skill points"},
                      SpokenCase{"removedToNone", 1, 30, "r",
                                 "Melee, 0 specializations, 35 skill points left",
                                 "no specialization to remove"},
                      SpokenCase{"addedPastThePool", 0, 4, "a",
                                 "Melee, 1 specialization, -1 skill points left",
                                 "gives back 5 skill points"},
                      SpokenCase{"addedAndRemoved_backWhereItStarted", 2, 1, "ar",
                                 "Melee, 2 specializations, 1 skill point left", "gives back 5 skill points"},
                      SpokenCase{"pointsUnknown_leftOut", 0, std::nullopt, "aa", "Melee, 2 specializations",
                                 "gives back 5 skill points"}),
    [](const ::testing::TestParamInfo<SpokenCase>& param) { return param.param.name; });

TEST(SpecializationCounterSpeechVisitTest, nothingToRemove_namesTheSkill_andANewVisitForgetsThePoints)
{
    SpecializationCounter counter;
    counter.SetValues("Melee", 0);
    counter.SetSkillPointsLeft(12);
    EXPECT_EQ(counter.NothingToRemoveLine(), "Melee has no specializations to remove");
    counter.SetValues("Stealth", 1);
    EXPECT_EQ(counter.CountLine(), "Stealth, 1 specialization");
}

} // namespace
} // namespace vantorel
