/*
 * Lays out the party table from the members' finished sheets. All columns are pushed first, then
 * one row per member, with the cells pushed in the same order, so the two must stay in step. The
 * concepts flag decides both the Concept column and every row's Concept cell. The legend is built
 * while the derived headings are made. Problems are flattened into one list that carries the
 * member's title, and the sheets move into the party last, after every row has read them.
 */
#include "core/partysheet.h"

#include "core/archetype.h"
#include "core/countedtext.h"

#include <algorithm>

namespace vantorel {

namespace {

// The short heading of a derived value: the letters in brackets of its
// caption ("Strength (STR)"), else the first letter of each word ("FW").
std::string ShortHeading(std::string_view caption)
{
    if (const std::string_view bracketed = BracketedShortName(caption); !bracketed.empty()) {
        return std::string(bracketed);
    }
    std::string initials;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A character counts when it is not a space and either starts the caption or follows a
        // space. So "System Shock" without brackets gives "SS".
        if (caption[i] != ' ' && (i == 0 || caption[i - 1] == ' ')) {
            initials += caption[i];
        }
    }
    return initials;
}

// The character's concept, for the party table's "Concept" column, which
// it gains after the name wherever any member has one.
std::string ConceptOf(const CharacterSheet& sheet)
{
    return sheet.Concept.str();
}

} // namespace

PartySheet MakePartySheet(std::vector<CharacterSheet> members)
{
    PartySheet party;
    party.Title = Translate("PartySheet", "Party sheet");
    party.Summary =
        CountedText(static_cast<long long>(members.size()), Translate("PartySheet", "%1 character"),
                    Translate("PartySheet", "%1 characters"));
    // A single member with a concept is enough to give every row the column; members without one
    // get an empty cell.
    const bool concepts = std::any_of(members.begin(), members.end(),
                                      [](const CharacterSheet& sheet) { return !ConceptOf(sheet).empty(); });

    party.Columns.push_back({Translate("PartySheet", "Name"), false, true});
    if (concepts) {
        party.Columns.push_back({Translate("PartySheet", "Concept"), false, true});
    }
    // Level is left-aligned text: its cell is the sheet's campaign level as given, not a number.
    party.Columns.push_back({Translate("PartySheet", "Level"), false});
    for (int i = 0; i < kAttributeCount; ++i) {
        party.Columns.push_back({std::string(BracketedShortName(ShownAttributeCaption(i))), true});
    }
    const std::string levelLegend = Translate("PartySheet", "Level: the campaign level.");
    std::string derived;
    for (int k = 0; k < kDerivedCount; ++k) {
        const std::string heading = ShortHeading(ShownDerivedCaption(k));
        party.Columns.push_back({heading, true});
        // The first pair gets a leading space and later ones a comma, as in " STR Strength, ...".
        // The closing sentence below then adds the full stop.
        derived += (derived.empty() ? " " : ", ") + heading + " " + ShownDerivedName(k);
    }
    party.Legend =
        levelLegend + derived +
        Translate("PartySheet", ". Att. left, Skill left: attribute and skill points not spent, below 0 "
                                "when overspent. Problems: the rules the character breaks, listed below.");
    // These last three columns match the three cells pushed after the derived values in each row.
    // The points-left figures may be negative.
    party.Columns.push_back({Translate("PartySheet", "Att. left"), true});
    party.Columns.push_back({Translate("PartySheet", "Skill left"), true});
    party.Columns.push_back({Translate("PartySheet", "Problems"), true});

    for (const CharacterSheet& sheet : members) {
        PartyRow row;
        row.Cells.push_back(sheet.Title);
        if (concepts) {
            row.Cells.push_back(ConceptOf(sheet));
        }
        row.Cells.push_back(sheet.CampaignLevel);
        for (const SheetAttribute& attribute : sheet.Attributes) {
            row.Cells.push_back(std::to_string(attribute.Value));
        }
        for (const SheetDerivedValue& value : sheet.Derived) {
            row.Cells.push_back(value.Value);
        }
        row.Cells.push_back(std::to_string(sheet.AttributePoints.Left));
        row.Cells.push_back(std::to_string(sheet.SkillPoints.Left));
        // The cell holds only how many problems there are; their texts go to the list under the
        // table.
        row.Cells.push_back(std::to_string(sheet.Problems.size()));
        row.HasProblems = !sheet.Problems.empty();
        party.Rows.push_back(std::move(row));
        for (const std::string& problem : sheet.Problems) {
            party.Problems.push_back({sheet.Title, problem});
        }
    }
    // The move comes only here, because the loop above reads the sheets through references.
    party.Members = std::move(members);
    return party;
}

} // namespace vantorel
