#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantorel {

// The counting behind the specialization dialog: one skill's working count for
// one visit, and what the dialog tells a screen reader about it. It never
// touches the character; the points it names are those the rules would charge
// if the dialog closed now.
class SpecializationCounter final {
  public:
    // Starts a visit with the skill's name and current count; forgets the
    // points left of the last visit.
    void SetValues(const std::string& name, int16_t count);

    // The skill points left as the visit starts, so that the sentences below
    // can name them; without it they leave the points out.
    void SetSkillPointsLeft(long long left) { m_pointsLeftAtStart = left; }

    // The working count as the user left it.
    int16_t GetValues() const { return m_count; }

    // "Add Specialization": one more, held at 32767.
    void Add();

    // "Remove Specialization": one fewer, never below 0.
    void Remove();

    // "Specializations for <name>: <count>".
    std::string TitleLine() const;

    // Said after Add or Remove: "Melee, 3 specializations, 25 skill points left".
    std::string CountLine() const;

    // Said when Remove finds nothing to remove: "Melee has no specializations to remove".
    std::string NothingToRemoveLine() const;

    // What each button would do now, as its description: "costs 5 skill
    // points"; "gives back 5 skill points", or "no specialization to remove" at 0.
    std::string AddDescription() const;
    std::string RemoveDescription() const;

  private:
    std::string m_skillName;
    int16_t m_count = 0;
    int16_t m_startCount = 0;
    std::optional<long long> m_pointsLeftAtStart;
};

} // namespace vantorel
