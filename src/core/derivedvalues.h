#pragma once

#include "core/characterrecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantorel {

// What the nine derived values are worked out from: the four attributes as
// their boxes count them and the levels of the two damage skills.
struct DerivedInputs final {
    long long build = 0;
    long long fitness = 0;
    long long psyche = 0;
    long long willpower = 0;
    long long meleeLevel = 0;      // the skill at the catalogue's Melee slot
    long long handToHandLevel = 0; // the skill at its Hand-to-Hand slot
    std::string meleeName = "Melee";
    std::string handToHandName = "Hand-to-Hand";
};

// The nine derived values, Strength to System Shock, and, when asked for,
// how each came about: "Strength 1 = (Build 2 + Fitness 1) ÷ 2, rounded
// toward zero". One computation gives both, so an explanation never tells
// another sum than the box shows.
struct DerivedValues final {
    std::array<int16_t, kDerivedCount> value{};
    std::array<std::string, kDerivedCount> explanation; // empty unless asked for
};

DerivedValues ComputeDerived(const DerivedInputs& inputs, bool explain);

// One figure the window shows beside the derived values, and how it came about.
struct ExplainedFigure final {
    int value = 0;
    std::string explanation; // empty unless asked for
};

// The Skill Max caption: the highest level New Player Limits let a skill of
// the category on show reach, its attribute + 2 but at least 1.
// "Skill Max 4 = Agility 2 + 2, at least 1".
ExplainedFigure SkillMaxOf(std::string_view attributeName, int attributeValue, bool explain);

// How a points-left figure stands: "30 attribute points: 28 spent, 2 left"
// (`what` is "attribute points" or "skill points", in the player's language).
std::string PointsExplanation(int pool, int left, std::string_view what);

// How the rules worked out each figure of the Attributes and Skills tabs, a
// sentence each with the numbers in use, for tooltips and screen readers.
struct Explanations final {
    std::array<std::string, kDerivedCount> Derived; // Att(10)..Att(18)
    std::string AttPoints;
    std::string RemainingSkillPoints;
    std::string SkillMaxLabel2;
};

} // namespace vantorel
