#pragma once

#include "core/characterrecord.h"
#include "core/datafilereport.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// What a random character leans towards: a weight for each attribute and each
// skill category. A raise is picked with a chance that follows its weight;
// a weight of 0 leaves the attribute or category to the end, when nothing
// weighted can be bought any more. Archetypes are data: a translation never
// changes them.
struct Archetype final {
    static constexpr int kMaxWeight = 100;
    static constexpr std::size_t kLongestName = 40; // characters

    std::string Name; // UTF-8, as the file writes it
    std::array<int, kAttributeCount> AttributeWeight{};
    std::array<int, kSkillCategoryCount> CategoryWeight{};
    bool BuiltIn = false; // the Balanced archetype the program brings along

    friend bool operator==(const Archetype&, const Archetype&) = default;
};

inline constexpr std::string_view kBalancedArchetypeName = "Balanced";

// The archetype that is always there: every weight 1.
Archetype BalancedArchetype();

// The archetype of `name` among `archetypes`, letter case aside; none when
// no archetype is called so.
const Archetype* FindArchetype(const std::vector<Archetype>& archetypes, std::string_view name);

// Reads an archetype file line by line: one archetype a line,
//
//   Warrior: AGI 3, BLD 4, FIT 4, WIL 2, Agility 4, Build 3, Fitness 4
//
// a name, a colon and weights separated by commas, each an attribute's short
// name (AGI, APP, BLD, CRE, FIT, INF, KNO, PER, PSY, WIL) or a skill
// category's name (Agility ... Psyche), letter case aside, and a whole
// number from 0 to 100; what is not named weighs 0. Blank lines and lines
// that begin with "#" are skipped. A line with any fault defines nothing and
// is reported with its number; so is a name used before (letter case aside)
// and every archetype past kMostArchetypes. Memory stays bounded whatever the
// file holds.
class ArchetypeReader final {
  public:
    static constexpr std::size_t kMostArchetypes = 100;
    // The longest line read; the reader is given no more of a longer one.
    static constexpr std::size_t kLongestLine = 4096;

    // The next line (UTF-8, without its line end).
    void TakeLine(std::string_view line);

    // The next line, which is `length` bytes long, more than kLongestLine:
    // it defines nothing.
    void TakeOverlongLine(std::size_t length);

    // The end of the file: the archetypes in file order, with the built-in
    // Balanced archetype after them unless the file defines one of that name
    // (which then takes its place), and what was found.
    std::vector<Archetype> Finish(DataFileCheck& check);

  private:
    std::vector<Archetype> m_archetypes;
    std::vector<long long> m_lines; // the line of each archetype
    DataFileCheck m_check;
};

} // namespace vantorel
