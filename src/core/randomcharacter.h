#pragma once

#include "core/archetype.h"
#include "core/characterrules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vantorel {

// What a random character is made from besides the catalogue, the campaign
// level and New Player Limits of the rules it is made on.
struct RandomCharacterRequest final {
    Archetype archetype = BalancedArchetype();
    std::uint64_t seed = 0;
    // The names to pick from; none: FallbackName.
    std::vector<std::string> names;
};

// The name a random character gets when no name list gives one: the
// archetype's name and the seed, "Warrior 48213".
std::string FallbackName(const Archetype& archetype, std::uint64_t seed);

// Makes the character of `rules` a random one, as one change: a reset (the
// campaign level, New Player Limits and the catalogue stay), then the rules'
// own raises (attribute "+", skill "+", and a specialization through the
// rule the specialization dialog serves) in an order drawn from the seed,
// each raise picked with a chance that follows the archetype's weight for its
// attribute or skill category, skills already learnt more often than new
// ones and specializations least. Only raises that the rules allow and the
// points pay for are tried, and no skill goes past the cap its attribute
// sets, so the character never breaks a rule; it stops once nothing more can
// be bought. A name is drawn from `request.names` on a stream of its own (the
// list does not change the rest of the character), else FallbackName. The
// same seed, archetype, names, catalogue, campaign level and New Player
// Limits give the same character whatever `rules` held before, and so the
// same saved file. The screen of `rules` hears nothing: the work is done on
// a silent copy, then put in place; category 0 is on show afterwards.
void MakeRandomCharacter(CharacterRules& rules, const RandomCharacterRequest& request);

} // namespace vantorel
