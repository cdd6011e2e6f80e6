#pragma once

// What the character file's tests share: a small catalogue with its slots, a
// screen that counts beeps, and a character on it (CharacterFileTest).

#include "files/characterfile.h"

#include "core/characterrules.h"

#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::testing {

inline constexpr int kAgility = 0;
inline constexpr int kAppearance = 1;
inline constexpr int kKnowledge = 6;

// Slots of the test catalogue.
inline constexpr SkillSlot kAcrobatics{0, 0};
inline constexpr SkillSlot kPilot{0, 1};
inline constexpr SkillSlot kPilotStarship{0, 2};
inline constexpr SkillSlot kEmptyAgilityRow{0, 3};
inline constexpr SkillSlot kDisguise{1, 0};
inline constexpr SkillSlot kAstronomy{6, 0};
inline constexpr SkillSlot kComputers{6, 1};
inline constexpr SkillSlot kZen{8, 0};
inline constexpr SkillSlot kHiddenYoga{8, 26}; // a row the grid never shows

inline const std::vector<SkillSlot> kNamedShownSlots = {
    kAcrobatics, kPilot, kPilotStarship, kDisguise, kAstronomy, kComputers, kZen};

class RecordingScreen final : public ScreenFeedback {
  public:
    void Beep(const std::string&) override { ++m_beeps; }
    void ShowWarning(const std::string& text, const std::string&) override { m_warnings.push_back(text); }
    int16_t RunSpecializationDialog(const std::string&, int16_t count) override { return count; }
    void BringAttributesTabToFront() override {}

    int Beeps() const { return m_beeps; }

  private:
    int m_beeps = 0;
    std::vector<std::string> m_warnings;
};

// Joins lines with CR LF after each, as the writer ends them.
inline std::string CrLfLines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const auto line : lines) {
        text.append(line).append("\r\n");
    }
    return text;
}

class CharacterFileTest : public ::testing::Test {
  protected:
    CharacterFileTest()
    {
        m_rules.StartUp(m_directory.Path().string(), [](const std::string&, SkillCatalogue& catalogue) {
            const auto name = [&catalogue](SkillSlot slot, const char* text) {
                catalogue.SkillName[slot.category][slot.row] = text;
            };
            name(kAcrobatics, "Acrobatics");
            name(kPilot, "Pilot");
            name(kPilotStarship, "Pilot Starship");
            name(kDisguise, "Disguise");
            name(kAstronomy, "Astronomy");
            catalogue.SkillComplex[kAstronomy.category][kAstronomy.row] = true;
            name(kComputers, "Computers");
            name(kZen, "Zen");
            name(kHiddenYoga, "Yoga");
        });
    }

    const CharacterRecord& Record() const { return m_rules.Record(); }
    int16_t Level(SkillSlot slot) const { return Record().SkillLevel[slot.category][slot.row]; }
    int16_t Count(SkillSlot slot) const { return Record().SpecializationCount[slot.category][slot.row]; }
    int16_t Attribute(int i) const { return Record().AttributeValue[i]; }

    // What the Load command does once the file's bytes are in hand.
    std::optional<int> Load(std::string_view bytes)
    {
        m_rules.ResetCharacter();
        m_rules.ClearSuppressChange();
        return CharacterFile::ReadCharacterFile(bytes, m_rules);
    }

    // A character with a name, a campaign level, attributes away from 0 and
    // skills with and without specializations.
    void BuildSampleCharacter(const std::string& name)
    {
        m_rules.SetCharacterName(name);
        m_rules.SelectCampaignSetting(Campaign::Cinematic);
        m_rules.SetAttributeText(kAgility, "3");
        m_rules.SetAttributeText(kBuild, "-2");
        m_rules.SetAttributeText(kKnowledge, "1");
        m_rules.SetAttributeText(kWillpower, "5");
        m_rules.StoreLoadedSkill(kPilot, 4, 1);
        m_rules.StoreLoadedSkill(kPilotStarship, 2, 0);
        m_rules.StoreLoadedSkill(kAstronomy, 3, 2);
        m_rules.StoreLoadedSkill(kComputers, 0, 3); // specializations without a level are kept too
        m_rules.FinishLoading();
    }

    ScratchDirectory m_directory;
    RecordingScreen m_screen;
    CharacterRules m_rules{m_screen};
};

} // namespace vantorel::testing
