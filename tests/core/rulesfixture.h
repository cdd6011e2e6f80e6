#pragma once

// Shared harness for the character rule tests: a screen that records what the
// rules ask of it, a builder for small skill catalogues, and helpers that drive
// the rules the way the window does.

#include "core/characterrules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantorel::testing {

inline const std::string kPrerequisiteWarning = "You have not met the prerequisites for this skill";
inline const std::string kDependentWarningStart = "This skill is a prerequisite for ";
inline const std::string kNoLevelWarning = "You can't specialize until you have at least 1 level in a skill";

enum Attribute : int { AGI = 0, APP, BLD, CRE, FIT, INF, KNO, PER, PSY, WIL };

// Records every request in order as "beep", "warning:<text>",
// "dialog:<name>:<count>" or "front"; the reasons given with beeps and the
// details given with warnings are kept apart, in order. The dialog answers from a script; with
// the script used up it hands back the count it was given (closed untouched).
class RecordingScreen final : public ScreenFeedback {
  public:
    void Beep(const std::string& reason) override
    {
        m_events.emplace_back("beep");
        m_reasons.push_back(reason);
    }

    void ShowWarning(const std::string& text, const std::string& detail) override
    {
        m_events.push_back("warning:" + text);
        m_details.push_back(detail);
        if (whileModal) {
            whileModal();
        }
    }

    int16_t RunSpecializationDialog(const std::string& skillName, int16_t count) override
    {
        m_events.push_back("dialog:" + skillName + ":" + std::to_string(count));
        if (whileModal) {
            whileModal();
        }
        if (dialogAnswers.empty()) {
            return count;
        }
        const int16_t answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        return answer;
    }

    // The count comes from RunSpecializationDialog's script; the names from
    // `dialogNames` when it holds an answer, else they come back as given.
    SpecializationVisit RunNamedSpecializationDialog(const std::string& skillName,
                                                     const SpecializationVisit& start) override
    {
        namesGiven.push_back(start.names);
        SpecializationVisit visit{RunSpecializationDialog(skillName, start.count), start.names};
        if (!dialogNames.empty()) {
            visit.names = dialogNames.front();
            dialogNames.pop_front();
        }
        return visit;
    }

    void BringAttributesTabToFront() override { m_events.emplace_back("front"); }

    const std::vector<std::string>& Events() const { return m_events; }
    const std::vector<std::string>& BeepReasons() const { return m_reasons; }
    const std::vector<std::string>& WarningDetails() const { return m_details; }
    void Clear()
    {
        m_events.clear();
        m_reasons.clear();
        m_details.clear();
    }

    int Beeps() const
    {
        int n = 0;
        for (const auto& e : m_events) {
            n += e == "beep" ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> out;
        for (const auto& e : m_events) {
            if (e.rfind("warning:", 0) == 0) {
                out.push_back(e.substr(8));
            }
        }
        return out;
    }

    std::deque<int16_t> dialogAnswers;
    std::deque<std::vector<std::string>> dialogNames;
    std::vector<std::vector<std::string>> namesGiven; // the names each dialog opened with
    std::function<void()> whileModal;                 // runs while a warning or the dialog is open

  private:
    std::vector<std::string> m_events;
    std::vector<std::string> m_reasons;
    std::vector<std::string> m_details;
};

// Builds a catalogue row by row, the way the catalogue file lists skills: each
// skill goes to the next free row of its category. The slots of "Melee" and
// "Hand-to-Hand" are set only when a skill has exactly that name.
class CatalogueBuilder final {
  public:
    CatalogueBuilder& Add(int category, const std::string& name)
    {
        const int row = m_nextRow.at(static_cast<size_t>(category))++;
        m_last = SkillSlot{static_cast<int16_t>(category), static_cast<int16_t>(row)};
        m_catalogue.SkillName[category][row] = name;
        if (name == "Melee" && !m_catalogue.MeleeSlot) {
            m_catalogue.MeleeSlot = m_last;
        }
        if (name == "Hand-to-Hand" && !m_catalogue.HandToHandSlot) {
            m_catalogue.HandToHandSlot = m_last;
        }
        m_slots.emplace(name, m_last); // keeps the first of equal names
        return *this;
    }

    // The following mark the skill added last.
    CatalogueBuilder& Complex()
    {
        m_catalogue.SkillComplex[m_last.category][m_last.row] = true;
        return *this;
    }
    CatalogueBuilder& Needs(const std::string& prerequisite)
    {
        m_catalogue.SkillPrerequisite[m_last.category][m_last.row] = prerequisite;
        return *this;
    }
    CatalogueBuilder& NeedsSpecialization()
    {
        m_catalogue.SpecializationRequired[m_last.category][m_last.row] = true;
        return *this;
    }

    SkillSlot SlotOf(const std::string& name) const
    {
        const auto it = m_slots.find(name);
        if (it == m_slots.end()) {
            ADD_FAILURE() << "no skill named " << name << " in the test catalogue";
            return SkillSlot{};
        }
        return it->second;
    }

    CharacterRules::CatalogueLoader Loader() const
    {
        return [catalogue = m_catalogue](const std::string&, SkillCatalogue& out) { out = catalogue; };
    }

  private:
    SkillCatalogue m_catalogue{};
    std::array<int, kCategoryCount> m_nextRow{};
    SkillSlot m_last{};
    std::map<std::string, SkillSlot> m_slots;
};

// Agility skills of every kind a refusal can come from: plain, complex with a
// prerequisite, "either", "both", a prerequisite no skill has, one that needs
// a specialization, both damage skills; and one Build skill, so that the two
// categories show different rows.
inline CatalogueBuilder SkillsOfEveryKind()
{
    CatalogueBuilder skills;
    skills.Add(0, "Acrobatics")
        .Add(0, "Climbing")
        .Add(0, "Melee")
        .Add(0, "Fencing")
        .Complex()
        .Needs("Melee")
        .Add(0, "Knife Fighting")
        .Needs("Melee|Hand-to-Hand")
        .Add(0, "Riposte")
        .Needs("Melee&Fencing")
        .Add(0, "Feint")
        .Needs("Meele")
        .Add(0, "Lockpicking")
        .NeedsSpecialization()
        .Add(0, "Hand-to-Hand")
        .Add(2, "Wrestling")
        .Needs("Hand-to-Hand");
    return skills;
}

inline const std::string kProgramDirectory = "/opt/vantorel";

// The rules with a recording screen, started on a catalogue, and the user's
// actions by skill name. Skill actions expect the skill's category on screen,
// as the grid only offers the rows of the current category.
struct RulesHarness {
    RecordingScreen screen;
    CharacterRules rules{screen};
    CatalogueBuilder catalogue;

    void Start(const CatalogueBuilder& skills)
    {
        catalogue = skills;
        rules.StartUp(kProgramDirectory, skills.Loader());
        screen.Clear();
    }

    const CharacterRecord& Rec() const { return rules.Record(); }
    const ShownValues& Shown() const { return rules.Shown(); }

    void SelectCinematic() { rules.SelectCampaignSetting(Campaign::Cinematic); }

    // --- attributes ---------------------------------------------------------

    // One change of the box's text, as by pasting.
    void Paste(int attribute, const std::string& text) { rules.SetAttributeText(attribute, text); }

    // Typing `text` a character at a time into a box the user has just emptied.
    void TypeKeys(int attribute, const std::string& text)
    {
        rules.SetAttributeText(attribute, "");
        for (size_t k = 1; k <= text.size(); ++k) {
            rules.SetAttributeText(attribute, text.substr(0, k));
        }
    }

    void RaiseAttr(int attribute, int times = 1)
    {
        for (int k = 0; k < times; ++k) {
            rules.RaiseAttribute(attribute);
        }
    }
    void LowerAttr(int attribute, int times = 1)
    {
        for (int k = 0; k < times; ++k) {
            rules.LowerAttribute(attribute);
        }
    }

    std::array<std::string, 9> Derived() const
    {
        std::array<std::string, 9> out;
        for (size_t k = 0; k < out.size(); ++k) {
            out[k] = Shown().Att[10 + k];
        }
        return out;
    }

    // --- skills ---------------------------------------------------------------

    void ShowCategory(int category) { rules.SetSkillCatsSelection(category); }

    SkillSlot Slot(const std::string& name) const { return catalogue.SlotOf(name); }

    int RowOnScreen(const std::string& name) const
    {
        const SkillSlot slot = Slot(name);
        EXPECT_EQ(slot.category, Rec().CurrentCategory) << name << " is not in the category on screen";
        return slot.row;
    }

    int16_t Level(const std::string& name) const
    {
        const SkillSlot s = Slot(name);
        return Rec().SkillLevel[s.category][s.row];
    }
    int16_t Specs(const std::string& name) const
    {
        const SkillSlot s = Slot(name);
        return Rec().SpecializationCount[s.category][s.row];
    }
    const SkillRowView& Row(const std::string& name) const
    {
        return Shown().Rows.at(static_cast<size_t>(RowOnScreen(name)));
    }

    void Raise(const std::string& name, int times = 1)
    {
        const int row = RowOnScreen(name);
        for (int k = 0; k < times; ++k) {
            rules.RaiseSkillLevel(row);
        }
    }
    void Lower(const std::string& name, int times = 1)
    {
        const int row = RowOnScreen(name);
        for (int k = 0; k < times; ++k) {
            rules.LowerSkillLevel(row);
        }
    }
    void Type(const std::string& name, const std::string& text)
    {
        rules.SetSkillLevelText(RowOnScreen(name), text);
    }

    // A click on the skill's name, with the count the user leaves in the dialog.
    void Specialize(const std::string& name, int16_t answer)
    {
        screen.dialogAnswers.push_back(answer);
        rules.EditSpecializations(RowOnScreen(name));
    }

    // The same, the user also leaving `names` in the dialog.
    void Specialize(const std::string& name, int16_t answer, const std::vector<std::string>& names)
    {
        screen.dialogNames.push_back(names);
        Specialize(name, answer);
    }

    const std::vector<std::string>& NamesOf(const std::string& name) const
    {
        return Rec().SpecializationName.Of(Slot(name));
    }

    struct LoadedSkill {
        std::string name;
        int16_t level = 0;
        int16_t count = 0; // 0: the file line carries no count
    };

    // What the character file reader does for skill lines, then the end of loading.
    void LoadSkills(const std::vector<LoadedSkill>& skills)
    {
        for (const auto& s : skills) {
            rules.StoreLoadedSkill(Slot(s.name), s.level,
                                   s.count > 0 ? std::optional<int16_t>(s.count) : std::nullopt);
        }
        rules.FinishLoading();
    }

    int16_t SkillPoints() const { return Rec().SkillPointsLeft; }
    int16_t AttributePoints() const { return Rec().AttributePointsLeft; }
};

class RulesTest : public ::testing::Test, protected RulesHarness {};

template <typename Param>
class RulesParamTest : public ::testing::TestWithParam<Param>, protected RulesHarness {
};

// Parameterised cases print as their name. Test files bring this into the
// namespace of their case types with a using-declaration.
template <typename Case>
requires requires(const Case& c)
{
    c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Test names for parameterised cases that carry a `name` field.
struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const { return info.param.name; }
};

// Every skill name a catalogue offers, category by category, in row order.
inline std::vector<std::string> SkillNamesOf(const SkillCatalogue& catalogue)
{
    std::vector<std::string> names;
    for (const auto& category : catalogue.SkillName) {
        for (const auto& name : category) {
            if (!name.empty()) {
                names.push_back(name);
            }
        }
    }
    return names;
}

} // namespace vantorel::testing
