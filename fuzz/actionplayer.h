#pragma once

// Plays bytes as a user's actions on the character rules: the clicks, typing
// and menu commands the window offers, for fuzz targets and property tests.
//
// Contract:
// - Bytes are read front to back. Each action is one byte choosing the kind
//   (its value modulo the number of kinds) and the operand bytes that kind
//   needs; operands cut off by the end of the bytes read as 0, and typed text
//   as what is left. Every byte string decodes, and the same bytes always give
//   the same actions.
// - Operands are taken into range the way the window's controls are: attribute
//   0..9, grid row 0..25 of the category on show (hidden rows included, which
//   the rules ignore), category entry 0..8, campaign level 1..3. Typed text is
//   any bytes; "typed numbers" are short decimal texts, to reach the values
//   the rules take without waiting for the fuzzer to find digits.
// - The specialization dialog's answer travels with the click on the name:
//   Play hands it to the ScriptedScreen, which gives it back when the rules
//   open the dialog. Answers are mostly small, now and then in the thousands.
// - SaveThenLoad is decoded but not played: Play leaves it to the caller, who
//   owns the files layer and the checks that go with a round trip.
// - Who the character is: typed text into the Concept, Background,
//   Description or Notes box; a portrait from a few byte strings (none,
//   which removes it, a PNG's signature, bytes of every value, and one large
//   enough to need several lines of a file); and a click on a row's name
//   whose dialog gives back a count and up to three typed names.
// - New kinds come after the first sixteen, so a kind byte below 16 means
//   what it always meant and older seeds play as they did.

#include "core/characterrules.h"
#include "core/screenfeedback.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantorel::fuzz {

enum class ActionKind : std::uint8_t {
    RaiseAttribute,
    LowerAttribute,
    TypeAttribute,       // any text into Att(i)
    TypeAttributeNumber, // a number from -16 to 15 into Att(i)
    RaiseSkill,
    LowerSkill,
    TypeSkill,       // any text into the level box of a row
    TypeSkillNumber, // a number from -8 to 7 into the level box of a row
    Specialize,      // a click on a row's name, and the dialog's answer
    ChooseCategory,
    ChooseCampaign,
    ToggleLimits,
    Reset,
    TypeName,
    Hover, // the mouse over a row: the status line
    SaveThenLoad,
    TypeDetail,          // any text into the Concept, Background, Description or Notes box
    ChoosePortrait,      // one of kPortraits; the first removes the portrait
    NameSpecializations, // a click on a row's name, the dialog's count and names
    Count
};

// What ChoosePortrait picks from: none, a PNG's signature, every byte value,
// and 50,000 bytes, which a file splits over several lines.
inline const std::array<std::string, 4>& Portraits()
{
    static const std::array<std::string, 4> portraits = [] {
        std::string everyByte;
        for (int b = 0; b < 256; ++b) {
            everyByte += static_cast<char>(b);
        }
        std::string large;
        for (std::size_t k = 0; large.size() < 50'000; ++k) {
            large += static_cast<char>((k * 7919) % 251);
        }
        return std::array<std::string, 4>{std::string(), std::string("\x89PNG\r\n\x1A\n", 8), everyByte,
                                          large};
    }();
    return portraits;
}

struct Action final {
    ActionKind kind = ActionKind::Reset;
    int index = 0;                  // attribute, row, category entry or campaign level, as the kind needs
    std::string text;               // typed text
    int16_t answer = 0;             // the specialization dialog's answer
    std::vector<std::string> names; // and the names it gives back (NameSpecializations)
};

// A screen that stays silent and answers the specialization dialog with the
// answer of the action being played.
class ScriptedScreen final : public ScreenFeedback {
  public:
    void Beep(const std::string&) override {}
    void ShowWarning(const std::string&, const std::string&) override {}
    int16_t RunSpecializationDialog(const std::string&, int16_t) override { return answer; }
    SpecializationVisit RunNamedSpecializationDialog(const std::string&,
                                                     const SpecializationVisit& start) override
    {
        return {answer, names ? *names : start.names};
    }
    void BringAttributesTabToFront() override {}

    int16_t answer = 0;
    std::optional<std::vector<std::string>> names; // nothing: the names stay as they were
};

// Decodes actions from bytes, one at a time.
class ActionDecoder final {
  public:
    explicit ActionDecoder(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    // The next action; nothing once the bytes are used up.
    std::optional<Action> Next()
    {
        if (m_next >= m_bytes.size()) {
            return std::nullopt;
        }
        Action action;
        action.kind = static_cast<ActionKind>(Byte() % static_cast<std::uint8_t>(ActionKind::Count));
        switch (action.kind) {
        case ActionKind::RaiseAttribute:
        case ActionKind::LowerAttribute:
            action.index = Byte() % kAttributeCount;
            break;
        case ActionKind::TypeAttribute:
            action.index = Byte() % kAttributeCount;
            action.text = Text();
            break;
        case ActionKind::TypeAttributeNumber:
            action.index = Byte() % kAttributeCount;
            action.text = std::to_string(static_cast<std::int8_t>(Byte()) / 8);
            break;
        case ActionKind::RaiseSkill:
        case ActionKind::LowerSkill:
        case ActionKind::Hover:
            action.index = Byte() % kShownRowCount;
            break;
        case ActionKind::TypeSkill:
            action.index = Byte() % kShownRowCount;
            action.text = Text();
            break;
        case ActionKind::TypeSkillNumber:
            action.index = Byte() % kShownRowCount;
            action.text = std::to_string(static_cast<std::int8_t>(Byte()) / 16);
            break;
        case ActionKind::Specialize:
            action.index = Byte() % kShownRowCount;
            action.answer = Answer();
            break;
        case ActionKind::NameSpecializations:
            action.index = Byte() % kShownRowCount;
            action.answer = Answer();
            for (int names = Byte() % 4; names > 0; --names) {
                action.names.push_back(Text());
            }
            break;
        case ActionKind::TypeDetail:
            action.index = Byte() % 4;
            action.text = Text();
            break;
        case ActionKind::ChoosePortrait:
            action.index = static_cast<int>(Byte() % Portraits().size());
            break;
        case ActionKind::ChooseCategory:
            action.index = Byte() % kSkillCategoryCount;
            break;
        case ActionKind::ChooseCampaign:
            action.index = 1 + Byte() % 3;
            break;
        case ActionKind::TypeName:
            action.text = Text();
            break;
        case ActionKind::ToggleLimits:
        case ActionKind::Reset:
        case ActionKind::SaveThenLoad:
        case ActionKind::Count:
            break;
        }
        return action;
    }

  private:
    std::uint8_t Byte() { return m_next < m_bytes.size() ? m_bytes[m_next++] : 0; }

    // The specialization dialog's count: mostly small, now and then in the thousands.
    int16_t Answer()
    {
        const std::uint8_t answer = Byte();
        return static_cast<int16_t>(answer < 240 ? answer % 8 : (answer - 240) * 2000);
    }

    // A length byte, then that many bytes or what is left.
    std::string Text()
    {
        const std::size_t length = std::min<std::size_t>(Byte(), m_bytes.size() - m_next);
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_next), length);
        m_next += length;
        return text;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_next = 0;
};

// Plays `action` on `rules`, whose screen is `screen`, as the window would
// forward it. SaveThenLoad does nothing here.
inline void Play(const Action& action, CharacterRules& rules, ScriptedScreen& screen)
{
    switch (action.kind) {
    case ActionKind::RaiseAttribute:
        rules.RaiseAttribute(action.index);
        break;
    case ActionKind::LowerAttribute:
        rules.LowerAttribute(action.index);
        break;
    case ActionKind::TypeAttribute:
    case ActionKind::TypeAttributeNumber:
        rules.SetAttributeText(action.index, action.text);
        break;
    case ActionKind::RaiseSkill:
        rules.RaiseSkillLevel(action.index);
        break;
    case ActionKind::LowerSkill:
        rules.LowerSkillLevel(action.index);
        break;
    case ActionKind::TypeSkill:
    case ActionKind::TypeSkillNumber:
        rules.SetSkillLevelText(action.index, action.text);
        break;
    case ActionKind::Specialize:
        screen.answer = action.answer;
        screen.names.reset();
        rules.EditSpecializations(action.index);
        break;
    case ActionKind::NameSpecializations:
        screen.answer = action.answer;
        screen.names = action.names;
        rules.EditSpecializations(action.index);
        break;
    case ActionKind::TypeDetail: {
        using Setter = void (CharacterRules::*)(const std::string&);
        static constexpr Setter kBoxes[] = {&CharacterRules::SetConcept, &CharacterRules::SetBackground,
                                            &CharacterRules::SetDescription, &CharacterRules::SetNotes};
        (rules.*kBoxes[action.index])(action.text);
        break;
    }
    case ActionKind::ChoosePortrait:
        rules.SetPortrait(Portraits()[static_cast<std::size_t>(action.index)]);
        break;
    case ActionKind::ChooseCategory:
        rules.SetSkillCatsSelection(action.index);
        break;
    case ActionKind::ChooseCampaign:
        rules.SelectCampaignSetting(static_cast<Campaign>(action.index));
        break;
    case ActionKind::ToggleLimits:
        rules.ToggleNewPlayerLimits();
        break;
    case ActionKind::Reset:
        rules.ResetCharacter();
        break;
    case ActionKind::TypeName:
        rules.SetCharacterName(action.text);
        break;
    case ActionKind::Hover:
        rules.SetStatus(action.index);
        break;
    case ActionKind::SaveThenLoad:
    case ActionKind::Count:
        break;
    }
}

// One line naming the action, for a reproducer's log.
inline std::string Describe(const Action& action)
{
    static constexpr const char* kNames[] = {"raise attribute",
                                             "lower attribute",
                                             "type into attribute",
                                             "type number into attribute",
                                             "raise skill row",
                                             "lower skill row",
                                             "type into skill row",
                                             "type number into skill row",
                                             "specialize skill row",
                                             "choose category",
                                             "choose campaign level",
                                             "toggle New Player Limits",
                                             "reset",
                                             "type name",
                                             "hover over row",
                                             "save, then load",
                                             "type into Notes tab box",
                                             "choose portrait",
                                             "name specializations of row"};
    std::string line = kNames[static_cast<std::size_t>(action.kind)];
    line += " " + std::to_string(action.index);
    if (action.kind == ActionKind::Specialize || action.kind == ActionKind::NameSpecializations) {
        line += " answering " + std::to_string(action.answer);
    }
    for (const std::string& name : action.names) {
        line += " \"" + name + "\"";
    }
    if (!action.text.empty()) {
        line += " \"" + action.text + "\"";
    }
    return line;
}

} // namespace vantorel::fuzz
