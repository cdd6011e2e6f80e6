#pragma once

#include <cstdint>
#include <string>

namespace vantorel {

// The counting behind the specialization dialog: one skill's working count for
// one visit. It knows no costs and never touches the character.
class SpecializationCounter final {
  public:
    // Starts a visit with the skill's name and current count.
    void SetValues(const std::string& name, int16_t count);

    // The working count as the user left it.
    int16_t GetValues() const { return m_count; }

    // "Add Specialization": one more, held at 32767.
    void Add();

    // "Remove Specialization": one fewer, never below 0.
    void Remove();

    // "Specializations for <name>: <count>".
    std::string TitleLine() const;

  private:
    std::string m_skillName;
    int16_t m_count = 0;
};

} // namespace vantorel
