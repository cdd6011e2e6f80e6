#include "core/derivedvalues.h"

#include "core/characterrules.h"
#include "core/saturate.h"

#include <algorithm>

namespace vantorel {

namespace {

// "Build 2", as an explanation names a number it uses.
std::string Named(std::string_view name, long long value)
{
    return std::string(name) + " " + std::to_string(value);
}

// The caption of derived value k without its abbreviation: "Strength".
std::string DerivedName(std::size_t k)
{
    const std::string_view caption = DerivedCaption[k];
    return std::string(caption.substr(0, caption.find(" (")));
}

constexpr std::string_view kTowardZero = ", rounded toward zero";
constexpr std::string_view kAtLeastOne = ", at least 1";

} // namespace

DerivedValues ComputeDerived(const DerivedInputs& in, bool explain)
{
    DerivedValues out;
    auto& v = out.value;
    v[0] = CharacterRules::Round(static_cast<double>(in.build + in.fitness) / 2);
    v[1] = CharacterRules::Round(static_cast<double>(in.fitness + in.psyche + in.willpower) / 3);
    v[2] = Saturate16((in.build + v[1]) * 5 + 25);
    v[3] = Saturate16(std::max(1LL, in.build + v[0] + in.meleeLevel + 3));
    v[4] = Saturate16(std::max(1LL, in.build + v[0] + in.handToHandLevel + 3));
    v[5] = CharacterRules::Round(static_cast<double>(v[2]) / 2 + 0.5);
    v[6] = v[2];
    v[7] = Saturate16(2LL * v[2]);
    v[8] = Saturate16(std::max(1LL, v[1] + 5LL));
    if (!explain) {
        return out;
    }
    const std::string build = Named("Build", in.build);
    const std::string strength = Named(DerivedName(0), v[0]);
    const std::string health = Named(DerivedName(1), v[1]);
    const std::string stamina = Named(DerivedName(2), v[2]);
    const std::array<std::string, kDerivedCount> sums = {
        "(" + build + " + " + Named("Fitness", in.fitness) + ") ÷ 2" + std::string(kTowardZero),
        "(" + Named("Fitness", in.fitness) + " + " + Named("Psyche", in.psyche) + " + " +
            Named("Willpower", in.willpower) + ") ÷ 3" + std::string(kTowardZero),
        "(" + build + " + " + health + ") × 5 + 25",
        build + " + " + strength + " + " + Named(in.meleeName, in.meleeLevel) + " + 3" +
            std::string(kAtLeastOne),
        build + " + " + strength + " + " + Named(in.handToHandName, in.handToHandLevel) + " + 3" +
            std::string(kAtLeastOne),
        stamina + " ÷ 2 + 0.5" + std::string(kTowardZero),
        stamina,
        stamina + " × 2",
        health + " + 5" + std::string(kAtLeastOne),
    };
    for (std::size_t k = 0; k < kDerivedCount; ++k) {
        out.explanation[k] = Named(DerivedName(k), v[k]) + " = " + sums[k];
    }
    return out;
}

ExplainedFigure SkillMaxOf(std::string_view attributeName, int attributeValue, bool explain)
{
    ExplainedFigure figure{std::max(1, attributeValue + 2), {}};
    if (explain) {
        figure.explanation = Named("Skill Max", figure.value) + " = " + Named(attributeName, attributeValue) +
                             " + 2" + std::string(kAtLeastOne);
    }
    return figure;
}

std::string PointsExplanation(int pool, int left, std::string_view what)
{
    return std::to_string(pool) + " " + std::string(what) + ": " + std::to_string(pool - left) + " spent, " +
           std::to_string(left) + " left";
}

} // namespace vantorel
