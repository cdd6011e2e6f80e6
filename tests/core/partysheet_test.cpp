// The party sheet's model: the columns and what each member's row says, in
// the order given, the problems gathered under the table, and the legend
// for the short headings.

#include "core/partysheet.h"

#include "samplecharacter.h"

#include <gtest/gtest.h>

namespace vantorel::testing {
namespace {

// The screen is declared before the rules, so it is constructed before the rules bind to it.
struct SampleRules {
    QuietSampleScreen screen;
    CharacterRules rules{screen};
    SampleRules() { StartOnSampleCatalogue(rules); }
};

std::vector<std::string> Headings(const PartySheet& party)
{
    std::vector<std::string> headings;
    for (const PartyColumn& column : party.Columns) {
        headings.push_back(column.Heading);
    }
    return headings;
}

TEST(PartySheetTest, aRowPerMemberInTheOrderGiven)
{
    SampleRules iskra;
    MakeSampleCharacter(iskra.rules, iskra.screen);
    SampleRules bren;
    bren.rules.SetCharacterName("Bren");
    bren.rules.SelectCampaignSetting(Campaign::Cinematic);
    // Index 2 is BLD, as the headings' order shows. Raising it costs 3 of the Cinematic pool of
    // 40, per the message below.
    bren.rules.RaiseAttribute(2);

    const PartySheet party =
        MakePartySheet({MakeCharacterSheet(iskra.rules), MakeCharacterSheet(bren.rules)});
    EXPECT_EQ(party.Summary, "2 characters");
    // Twenty-four columns with no Concept one, since no member has a concept. Each row's cells
    // line up with these headings.
    EXPECT_EQ(Headings(party),
              (std::vector<std::string>{"Name", "Level", "AGI", "APP",       "BLD",        "CRE",
                                        "FIT",  "INF",   "KNO", "PER",       "PSY",        "WIL",
                                        "STR",  "HEA",   "STA", "UD",        "AD",         "FW",
                                        "DW",   "ID",    "SS",  "Att. left", "Skill left", "Problems"}));
    ASSERT_EQ(party.Rows.size(), 2U);
    EXPECT_EQ(party.Rows[0].Cells, (std::vector<std::string>{"Iskra Velmorn",
                                                             "Adventure",
                                                             "2",
                                                             "1",
                                                             "1",
                                                             "-1",
                                                             "0",
                                                             "0",
                                                             "1",
                                                             "0",
                                                             "0",
                                                             "0",
                                                             "0",
                                                             "0",
                                                             "30",
                                                             "7",
                                                             "6",
                                                             "15",
                                                             "30",
                                                             "60",
                                                             "5",
                                                             "4",
                                                             "-10",
                                                             "2"}));
    EXPECT_TRUE(party.Rows[0].HasProblems);
    EXPECT_EQ(party.Rows[1].Cells[0], "Bren");
    EXPECT_EQ(party.Rows[1].Cells[1], "Cinematic");
    // Cell 21 is the "Att. left" column.
    EXPECT_EQ(party.Rows[1].Cells[21], "37") << "40 attribute points less the 3 for BLD 1";
    EXPECT_FALSE(party.Rows[1].HasProblems);

    ASSERT_EQ(party.Problems.size(), 2U);
    // A problem carries the member's name, so the list under the table says whose it is.
    EXPECT_EQ(party.Problems[0],
              (PartyProblem{"Iskra Velmorn", "Skill points are overspent: 50 spent of a pool of 40."}));
    EXPECT_EQ(party.Members.size(), 2U);
    EXPECT_EQ(party.Members[1].Name, "Bren");
    // The legend spells out the short headings, and it is checked here only for the wound columns.
    EXPECT_NE(party.Legend.find("FW Flesh Wound, DW Deep Wound, ID Instant Death, SS System Shock."),
              std::string::npos)
        << party.Legend;
}

TEST(PartySheetTest, aConceptColumnFollowsTheNameWhenAnyMemberHasOne)
{
    SampleRules iskra;
    iskra.rules.SetCharacterName("Iskra");
    iskra.rules.SetConcept("Duelist of the Ninth Ward");
    SampleRules bren;
    bren.rules.SetCharacterName("Bren");

    const PartySheet party =
        MakePartySheet({MakeCharacterSheet(iskra.rules), MakeCharacterSheet(bren.rules)});
    ASSERT_GE(party.Columns.size(), 3U);
    // A Concept column goes in at index 1 when any member has a concept, pushing Level to index 2.
    EXPECT_EQ(party.Columns[1].Heading, "Concept");
    EXPECT_TRUE(party.Columns[1].Stretch);
    EXPECT_EQ(party.Rows[0].Cells[1], "Duelist of the Ninth Ward");
    // A member with no concept gets an empty cell, not a missing one.
    EXPECT_EQ(party.Rows[1].Cells[1], "");
    EXPECT_EQ(party.Rows[1].Cells[2], "Adventure");

    const PartySheet without = MakePartySheet({MakeCharacterSheet(bren.rules)});
    // With no concept in the party, Level stays at index 1.
    EXPECT_EQ(without.Columns[1].Heading, "Level");
}

TEST(PartySheetTest, anEmptyPartyHasColumnsButNoRows)
{
    // Even an empty party gets its full columns and a summary of "0 characters".
    const PartySheet party = MakePartySheet({});
    EXPECT_EQ(party.Summary, "0 characters");
    EXPECT_TRUE(party.Rows.empty());
    EXPECT_TRUE(party.Problems.empty());
    EXPECT_EQ(party.Columns.front().Heading, "Name");
    // The Name column stretches even when no concept column exists.
    EXPECT_TRUE(party.Columns.front().Stretch);
}

} // namespace
} // namespace vantorel::testing
