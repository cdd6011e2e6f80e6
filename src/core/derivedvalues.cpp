/*
 * Computes the nine derived values from four attributes and two skill levels, and, on request, one
 * line for each that spells out the formula with the numbers that went into it. The values are
 * built in index order because later ones use earlier ones: v[0] and v[1] feed v[2] to v[4], and
 * v[2] feeds v[5] to v[7]. The skill maximum and the points line use the same "Name value" pieces.
 */
#include "core/derivedvalues.h"

#include "core/characterrules.h"
#include "core/saturate.h"
#include "core/translate.h"

#include <algorithm>
#include <initializer_list>

namespace vantorel {

namespace {

// "Build 2", as an explanation names a number it uses.
std::string Named(std::string_view name, long long value)
{
    std::string named(name);
    named += ' ';
    named += std::to_string(value);
    return named;
}

// The caption of derived value k without its abbreviation, as the window
// shows it: "Unarmed Dam".
std::string DerivedName(std::size_t k)
{
    const std::string caption = ShownDerivedCaption(static_cast<int>(k));
    // When the caption has no " (", find gives npos and substr keeps the whole caption.
    return caption.substr(0, caption.find(" ("));
}

// The parts one after another, in one allocation.
std::string Joined(std::initializer_list<std::string_view> parts)
{
    // The total size is summed first so the string is allocated once by reserve.
    std::size_t size = 0;
    for (const std::string_view part : parts) {
        size += part.size();
    }
    std::string joined;
    joined.reserve(size);
    for (const std::string_view part : parts) {
        joined.append(part);
    }
    return joined;
}

} // namespace

DerivedValues ComputeDerived(const DerivedInputs& in, bool explain)
{
    DerivedValues out;
    auto& v = out.value;
    v[0] = CharacterRules::Round(static_cast<double>(in.build + in.fitness) / 2);
    v[1] = CharacterRules::Round(static_cast<double>(in.fitness + in.psyche + in.willpower) / 3);
    // For build 5 and v[1] 3 this gives (5 + 3) × 5 + 25 = 65, then v[5] is Round(65 / 2 + 0.5) =
    // 33, v[6] is 65, v[7] is 130, and v[8] is 3 + 5 = 8.
    v[2] = Saturate16((in.build + v[1]) * 5 + 25);
    // The sum and the floor of 1 are taken in long long before Saturate16 sees the result.
    v[3] = Saturate16(std::max(1LL, in.build + v[0] + in.meleeLevel + 3));
    v[4] = Saturate16(std::max(1LL, in.build + v[0] + in.handToHandLevel + 3));
    v[5] = CharacterRules::Round(static_cast<double>(v[2]) / 2 + 0.5);
    v[6] = v[2];
    v[7] = Saturate16(2LL * v[2]);
    v[8] = Saturate16(std::max(1LL, v[1] + 5LL));
    // Without `explain`, no strings are built and every explanation keeps its default value.
    if (!explain) {
        return out;
    }
    const std::string kTowardZero = Translate("Explain", ", rounded toward zero");
    const std::string kAtLeastOne = Translate("Explain", ", at least 1");
    const std::string build = Named(ShownAttributeName(kBuild), in.build);
    const std::string fitness = Named(ShownAttributeName(kFitness), in.fitness);
    const std::string strength = Named(DerivedName(0), v[0]);
    const std::string health = Named(DerivedName(1), v[1]);
    const std::string stamina = Named(DerivedName(2), v[2]);
    // Each entry must sit at the same index as the value it explains, because the loop below pairs
    // sums[k] with v[k].
    const std::array<std::string, kDerivedCount> sums = {
        Joined({"(", build, " + ", fitness, ") ÷ 2", kTowardZero}),
        Joined({"(", fitness, " + ", Named(ShownAttributeName(kPsyche), in.psyche), " + ",
                Named(ShownAttributeName(kWillpower), in.willpower), ") ÷ 3", kTowardZero}),
        Joined({"(", build, " + ", health, ") × 5 + 25"}),
        Joined({build, " + ", strength, " + ", Named(in.meleeName, in.meleeLevel), " + 3", kAtLeastOne}),
        Joined({build, " + ", strength, " + ", Named(in.handToHandName, in.handToHandLevel), " + 3",
                kAtLeastOne}),
        Joined({stamina, " ÷ 2 + 0.5", kTowardZero}),
        stamina,
        Joined({stamina, " × 2"}),
        Joined({health, " + 5", kAtLeastOne}),
    };
    for (std::size_t k = 0; k < kDerivedCount; ++k) {
        // Each line reads "<name> <value> = <formula>", with the derived value's caption and
        // result before the sum that produced it.
        out.explanation[k] = Joined({Named(DerivedName(k), v[k]), " = ", sums[k]});
    }
    return out;
}

ExplainedFigure SkillMaxOf(std::string_view attributeName, int attributeValue, bool explain)
{
    // Attribute 3 gives a maximum of 5; attribute -4 would give -2, which is raised to 1.
    ExplainedFigure figure{std::max(1, attributeValue + 2), {}};
    if (explain) {
        figure.explanation =
            Joined({Named(Translate("Explain", "Skill Max"), figure.value), " = ",
                    Named(attributeName, attributeValue), " + 2", Translate("Explain", ", at least 1")});
    }
    return figure;
}

std::string PointsExplanation(int pool, int left, std::string_view what)
{
    // Spent is pool minus left, so pool 20 with 5 left reads "20 …: 15 spent, 5 left", and a
    // negative `left` shows more spent than the pool holds.
    return FormatText(Translate("Explain", "%1 %2: %3 spent, %4 left"),
                      {std::to_string(pool), what, std::to_string(pool - left), std::to_string(left)});
}

} // namespace vantorel
