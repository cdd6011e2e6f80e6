#pragma once

#include "core/characterrecord.h"
#include "core/programversion.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantorel {

class CharacterRules;

// One attribute as the sheet shows it.
struct SheetAttribute final {
    std::string Caption; // "Agility (AGI)"
    int Value = 0;       // the stored value
    int Cost = 0;        // what holding it at Value costs; below 0 for a refund
    friend bool operator==(const SheetAttribute&, const SheetAttribute&) = default;
};

// One derived value, exactly as the Attributes tab shows it.
struct SheetDerivedValue final {
    std::string Caption; // "Strength (STR)"
    std::string Value;
    friend bool operator==(const SheetDerivedValue&, const SheetDerivedValue&) = default;
};

// One of the two point pools.
struct SheetPoints final {
    std::string Caption; // "Attribute points" or "Skill points"
    int Pool = 0;        // what the campaign level grants
    int Spent = 0;       // Pool - Left
    int Left = 0;        // as the points box shows it; below 0 when overspent
    bool Overspent() const { return Left < 0; }
    // "26 spent, 4 left of 30"
    std::string Summary() const;
    friend bool operator==(const SheetPoints&, const SheetPoints&) = default;
};

// A skill the character holds: a level above 0, or specializations.
struct SheetSkill final {
    std::string Name;
    int Level = 0;
    bool Complex = false; // costs double
    int Specializations = 0;
    long long Cost = 0; // skill points, the specializations included
    // The names given to the specializations, in the order added; fewer
    // than Specializations when the last ones have none, "" for one without.
    std::vector<std::string> SpecializationNames{};
    // The name with the specializations' names that are given, in the order
    // added: "Fencing (Rapier, Sabre)"; the name alone when none has one.
    std::string NameWithSpecializations() const;
    friend bool operator==(const SheetSkill&, const SheetSkill&) = default;
};

// The skills a character holds in one category, in catalogue order.
struct SheetCategory final {
    std::string Name; // "Agility"
    std::vector<SheetSkill> Skills;
    friend bool operator==(const SheetCategory&, const SheetCategory&) = default;
};

// Everything a character sheet shows, worked out once from the rules so that
// the Sheet tab, the printed page, the PDF and the text sheet all say the
// same. Texts are UTF-8.
struct CharacterSheet final {
    std::string Name;  // as typed; may be empty
    std::string Title; // the name with control characters as blanks, or "Unnamed character"
    Campaign CampaignSetting = Campaign::Adventure;
    std::string CampaignLevel; // "Gritty", "Adventure" or "Cinematic", as the reader's language says it
    bool NewPlayerLimits = true;
    // "Campaign level: Adventure" and "New Player Limits: on" (or "off").
    std::vector<std::string> Facts;
    std::array<SheetAttribute, kAttributeCount> Attributes;
    std::array<SheetDerivedValue, kDerivedCount> Derived;
    SheetPoints AttributePoints;
    SheetPoints SkillPoints;
    // Only the categories in which the character holds a skill, in catalogue order.
    std::vector<SheetCategory> Categories;
    // Each rule the character breaks, in one plain sentence: overspent pools
    // first, then the skills in catalogue order. Empty for a sound character.
    std::vector<std::string> Problems;
    // The same sentences in English, whatever language the window speaks,
    // for the files that programs read.
    std::vector<std::string> ProblemsInEnglish;
    // Who the character is, as the record holds it: shared with the record,
    // so a sheet costs nothing for a long text or a portrait.
    SharedText Concept;
    SharedText Background;
    SharedText Description;
    SharedText Notes;
    SharedText Portrait; // the encoded image (PNG); empty for none

    // How many skills the categories hold together.
    int SkillCount() const;

    // The long texts after the skills, in the order every sheet shows them:
    // ("Background", text), ("Description", text), ("Notes", text), only
    // those that are not empty.
    std::vector<std::pair<std::string, const SharedText*>> Writings() const;

    friend bool operator==(const CharacterSheet&, const CharacterSheet&) = default;
};

// One line of the sheet as a screen reader reads it, every figure with the
// name of its column: "Fencing, complex, level 2, 1 specialization, cost 13".
struct SheetReadingLine final {
    // What the line stands for on the sheet as drawn.
    enum class Part {
        ProblemsHeading,
        Problem, // Index: the problem's
        Title,
        Concept,
        Fact, // Index: the fact's
        AttributesHeading,
        Attribute, // Index: the attribute's
        DerivedHeading,
        Derived, // Index: the derived value's
        Points,  // Index: 0 for the attribute points, 1 for the skill points
        SkillsHeading,
        NoSkills,
        Category,       // Index: the category's place among Categories
        Skill,          // Index: the skill's place counted across all Categories
        WritingHeading, // Index: the text's place among Writings()
        Writing,        // Index: as its heading's; one line per paragraph
    };
    Part Of = Part::Title;
    int Index = 0;
    std::string Text;
    friend bool operator==(const SheetReadingLine&, const SheetReadingLine&) = default;
};

// The sheet line by line, top to bottom, as a screen reader walks it: the
// problems, the name, the concept, the facts, the attributes, then the derived
// values (which the drawn sheet puts beside them), the pools, the skills by
// category, and the long texts, each under its heading a paragraph a line. A
// complex skill says so in words, and a count of 0 is left out.
std::vector<SheetReadingLine> ReadingLines(const CharacterSheet& sheet);

// The sheet of the character of `rules`: record, catalogue and the derived
// values as shown. Changes nothing. Problems reported: either pool overspent;
// a skill above level 0 whose prerequisites are not met; a skill above the cap
// its attribute sets, New Player Limits or not (that cap is never above the
// highest level); a skill past level 2 that needs a specialization and has none;
// specializations on a skill without a level.
CharacterSheet MakeCharacterSheet(const CharacterRules& rules);

} // namespace vantorel
