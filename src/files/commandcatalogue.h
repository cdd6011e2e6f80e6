#pragma once

#include "core/characterrules.h"
#include "core/silentscreen.h"
#include "files/fileidentity.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// What a command that makes sheets says when the catalogue holds no skill.
inline constexpr std::string_view kNoSkillsOnSheets =
    "the skill catalogue holds no skills, so the sheets show none";

// The catalogue a command without a window works on (--export, --party,
// --random), and the rules started on it as the window's start-up starts
// them: the catalogue that --catalogue names, read as given, or else the one
// start-up reads (skills.txt in the working directory, else beside the
// program). Nobody sees the rules' screen: a beep while a file loads is
// answered as the window answers it, unheard.
class CommandCatalogue final {
  public:
    // `named`: the catalogue given (the system's bytes), or none.
    CommandCatalogue(const std::optional<std::string>& named, const std::string& programDirectory);
    CommandCatalogue(const CommandCatalogue&) = delete;
    CommandCatalogue& operator=(const CommandCatalogue&) = delete;

    // Why the catalogue named could not be read, a sentence naming it; the
    // command then does nothing. Empty when it was read.
    const std::string& Problem() const { return m_problem; }

    // Whether the catalogue holds any skill.
    bool HoldsSkills() const { return m_holdsSkills; }

    // The rules, started on the catalogue, for copies to work on.
    const CharacterRules& Started() const { return m_started; }

    // Adds the catalogue's files to what the command reads: the one named,
    // or every place start-up looks for one.
    void AddTo(CommandInputs& inputs) const;

  private:
    std::optional<std::string> m_named;
    std::string m_programDirectory;
    std::string m_problem;
    bool m_holdsSkills = false;
    SilentScreen m_screen;
    CharacterRules m_started;
};

} // namespace vantorel
