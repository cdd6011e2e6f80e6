#pragma once

#include "core/characterrules.h"

#include <string>

namespace vantorel {

// Short sentences that tell someone who cannot see the screen what an action
// did, composed from the character before and after it, so that every screen
// says the same. UTF-8, one line each.

// What changed from `before` to `after`, as a screen reader says it after an
// action, in this order: the category on show ("Agility skills, 3 held"), the
// campaign level ("Campaign level Gritty"), New Player Limits ("New Player
// Limits off"), each attribute, skill level and specialization count that
// changed ("Agility 2", "Melee 3", "Melee 2 specializations"; at most four of
// these, the rest counted: "and 6 more"), then the points left of each pool
// that changed ("13 attribute points left"). Empty when nothing changed that is
// worth hearing: the name alone (a screen reader speaks what is typed), the
// status line, the derived values (they follow the attributes).
std::string DescribeChange(const CharacterRules::State& before, const CharacterRules::State& after,
                           const SkillCatalogue& catalogue);

// "Undo Raise Agility: Agility 1": a step named before what it changed
// (`change`, from DescribeChange); the step's name alone when `change` is empty.
std::string DescribeStep(const std::string& step, const std::string& change);

// "Agility skills, 3 held": skill category `category` (0..8) and how many of
// the skills it lists the character holds (a level above 0, or specializations).
std::string DescribeCategory(const CharacterRecord& record, const SkillCatalogue& catalogue, int category);

} // namespace vantorel
