// The character sheet: what it shows of a fresh, a rich and an empty
// character, and the sentence for each rule a character can be left breaking.

#include "core/charactersheet.h"

#include "rulesfixture.h"
#include "samplecharacter.h"

#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

// Pulls the Value of each attribute row in sheet order, so a whole column can be compared with one
// vector. A fresh character gives ten zeros.
std::vector<int> AttributeValues(const CharacterSheet& sheet)
{
    std::vector<int> values;
    for (const SheetAttribute& attribute : sheet.Attributes) {
        values.push_back(attribute.Value);
    }
    return values;
}

// Same walk as AttributeValues but over the Cost column. For the rich character these costs add up
// to AttributePoints.Spent.
std::vector<int> AttributeCosts(const CharacterSheet& sheet)
{
    std::vector<int> costs;
    for (const SheetAttribute& attribute : sheet.Attributes) {
        costs.push_back(attribute.Cost);
    }
    return costs;
}

// The sheet holds derived values as text, so this column is compared as strings, not numbers.
std::vector<std::string> DerivedValues(const CharacterSheet& sheet)
{
    std::vector<std::string> values;
    for (const SheetDerivedValue& derived : sheet.Derived) {
        values.push_back(derived.Value);
    }
    return values;
}

// Rules started on the sample catalogue. screen is declared before rules because rules takes it in
// its initializer, and members are built in declaration order.
struct SampleRules {
    QuietSampleScreen screen;
    CharacterRules rules{screen};
    // Starting happens in the constructor, so every test that declares a SampleRules gets a
    // character already on the catalogue.
    SampleRules() { StartOnSampleCatalogue(rules); }
};

TEST(CharacterSheetTest, freshCharacter_showsStartingValuesAndNoSkillsOrProblems)
{
    SampleRules fresh;
    const CharacterSheet sheet = MakeCharacterSheet(fresh.rules);

    // The stored name stays empty while the title falls back to "Unnamed character"; the title
    // cases further down show a blanks-only name doing the same.
    EXPECT_EQ(sheet.Name, "");
    EXPECT_EQ(sheet.Title, "Unnamed character");
    EXPECT_EQ(sheet.CampaignLevel, "Adventure");
    EXPECT_TRUE(sheet.NewPlayerLimits);
    // Facts lists the campaign level and then the New Player Limits state, each as one text line.
    EXPECT_EQ(sheet.Facts, (std::vector<std::string>{"Campaign level: Adventure", "New Player Limits: on"}));
    EXPECT_EQ(sheet.Attributes[0].Caption, "Agility (AGI)");
    EXPECT_EQ(sheet.Attributes[9].Caption, "Willpower (WIL)");
    // Ten attributes at 0 cost 1 point each, which gives the 10 spent in AttributePoints below.
    EXPECT_EQ(AttributeValues(sheet), std::vector<int>(10, 0));
    EXPECT_EQ(AttributeCosts(sheet), std::vector<int>(10, 1));
    EXPECT_EQ(sheet.Derived[0].Caption, "Strength (STR)");
    EXPECT_EQ(sheet.Derived[8].Caption, "System Shock");
    EXPECT_EQ(DerivedValues(sheet),
              (std::vector<std::string>{"0", "0", "25", "3", "3", "13", "25", "50", "5"}));
    // SheetPoints reads as caption, pool, spent, left: 30 in the pool minus 10 spent leaves 20.
    EXPECT_EQ(sheet.AttributePoints, (SheetPoints{"Attribute points", 30, 10, 20}));
    EXPECT_EQ(sheet.SkillPoints, (SheetPoints{"Skill points", 40, 0, 40}));
    EXPECT_TRUE(sheet.Categories.empty());
    EXPECT_EQ(sheet.SkillCount(), 0);
    EXPECT_TRUE(sheet.Problems.empty());
}

TEST(CharacterSheetTest, richCharacter_showsEverySkillHeldWithWhatTheRulesCharge)
{
    SampleRules rich;
    MakeSampleCharacter(rich.rules, rich.screen);
    // Stops here if any step of building the sample was refused, since every figure below assumes
    // the sample exactly as built.
    ASSERT_EQ(rich.screen.refusals, 0) << "the sample character was not built as described";
    // Taken before the sheet is built, so the comparison after it shows MakeCharacterSheet only
    // reads the rules.
    const CharacterRules::State before = rich.rules.Snapshot();

    const CharacterSheet sheet = MakeCharacterSheet(rich.rules);

    EXPECT_EQ(rich.rules.Snapshot(), before) << "building the sheet changed the character";
    // With a name set, the title is the name itself rather than the fallback.
    EXPECT_EQ(sheet.Title, "Iskra Velmorn");
    EXPECT_EQ(AttributeValues(sheet), (std::vector<int>{2, 1, 1, -1, 0, 0, 1, 0, 0, 0}));
    // Cost grows with value: -1 costs 0, 0 costs 1, 1 costs 4 and 2 costs 9, so these ten add up
    // to 26.
    EXPECT_EQ(AttributeCosts(sheet), (std::vector<int>{9, 4, 4, 0, 1, 1, 4, 1, 1, 1}));
    EXPECT_EQ(DerivedValues(sheet),
              (std::vector<std::string>{"0", "0", "30", "7", "6", "15", "30", "60", "5"}));
    EXPECT_EQ(sheet.AttributePoints, (SheetPoints{"Attribute points", 30, 26, 4}));
    // Left may go negative: a pool of 40 minus 50 spent gives -10, and both the fields and Summary
    // report it unclamped.
    EXPECT_EQ(sheet.SkillPoints, (SheetPoints{"Skill points", 40, 50, -10}));
    EXPECT_EQ(sheet.SkillPoints.Summary(), "50 spent, -10 left of 40");

    // Each skill reads as name, level, complex, specializations, cost, grouped under its
    // attribute's category. Fencing, complex at level 2, costs 8 plus 5 for its one
    // specialization, 13. Lockpicking at 3 costs 9 plus 5, 14.
    const std::vector<SheetCategory> expected = {
        {"Agility",
         {{"Melee", 3, false, 0, 9},
          {"Hand-to-Hand", 2, false, 0, 4},
          {"Fencing", 2, true, 1, 13},
          {"Lockpicking", 3, false, 1, 14},
          {"Knife Fighting", 1, false, 0, 1}}},
        {"Appearance", {{"Disguise", 2, false, 0, 4}, {"Impersonation", 1, true, 0, 2}}},
        {"Creativity", {{"Acting", 1, false, 0, 1}}},
        {"Knowledge", {{"Alchemy", 1, true, 0, 2}}},
    };
    EXPECT_EQ(sheet.Categories, expected);
    // SkillCount counts across all categories: 5 + 2 + 1 + 1 = 9.
    EXPECT_EQ(sheet.SkillCount(), 9);
    // The pool problem comes before the skill problem. Impersonation is listed because the sample
    // holds Acting at 1, below the level 2 it needs.
    EXPECT_EQ(sheet.Problems, (std::vector<std::string>{
                                  "Skill points are overspent: 50 spent of a pool of 40.",
                                  "Impersonation is at level 1, but its prerequisites are not met: needs "
                                  "Acting at level 2 (now 1).",
                              }));
}

// What each line of the sheet costs adds up to what the pools say is spent,
// so the sheet explains every point.
TEST(CharacterSheetTest, richCharacter_costsAddUpToThePointsSpent)
{
    SampleRules rich;
    MakeSampleCharacter(rich.rules, rich.screen);
    const CharacterSheet sheet = MakeCharacterSheet(rich.rules);

    const std::vector<int> attributeCosts = AttributeCosts(sheet);
    // Attribute costs summed: 9+4+4+0+1+1+4+1+1+1 = 26, the Spent the pool reports.
    EXPECT_EQ(std::accumulate(attributeCosts.begin(), attributeCosts.end(), 0), sheet.AttributePoints.Spent);
    // The nine skills give 9+4+13+14+1+4+2+1+2 = 50, matching the overspent skill pool.
    long long skillCosts = 0;
    for (const SheetCategory& category : sheet.Categories) {
        for (const SheetSkill& skill : category.Skills) {
            skillCosts += skill.Cost;
        }
    }
    EXPECT_EQ(skillCosts, sheet.SkillPoints.Spent);
}

TEST(CharacterSheetTest, nothingBought_onACatalogueWithoutSkills)
{
    // A RecordingScreen and a loader that adds nothing, in place of SampleRules, so no skill
    // exists and the sheet has no categories.
    RecordingScreen screen;
    CharacterRules rules{screen};
    // The loader lambda leaves the catalogue it is given empty.
    rules.StartUp("/opt/vantorel", [](const std::string&, SkillCatalogue&) {});
    // Gritty gives smaller pools than Adventure: 20 attribute and 30 skill points, as the checks
    // below expect.
    rules.SelectCampaignSetting(Campaign::Gritty);
    for (int i = 0; i < kAttributeCount; ++i) {
        rules.LowerAttribute(i); // -1 costs nothing
    }
    const CharacterSheet sheet = MakeCharacterSheet(rules);

    EXPECT_EQ(sheet.CampaignLevel, "Gritty");
    EXPECT_EQ(AttributeValues(sheet), std::vector<int>(10, -1));
    EXPECT_EQ(AttributeCosts(sheet), std::vector<int>(10, 0));
    // All ten at -1 cost 0 each, so nothing of the 20-point pool is spent.
    EXPECT_EQ(sheet.AttributePoints, (SheetPoints{"Attribute points", 20, 0, 20}));
    EXPECT_EQ(sheet.SkillPoints, (SheetPoints{"Skill points", 30, 0, 30}));
    // Derived values follow the lowered attributes: Stamina is 15 here against 25 for a fresh
    // Adventure character.
    EXPECT_EQ(DerivedValues(sheet),
              (std::vector<std::string>{"-1", "-1", "15", "1", "1", "8", "15", "30", "4"}));
    EXPECT_TRUE(sheet.Categories.empty());
    EXPECT_TRUE(sheet.Problems.empty());
}

// --------------------------------------------------------- read line by line

std::vector<std::string> ReadingTexts(const CharacterSheet& sheet)
{
    std::vector<std::string> texts;
    // ReadingLines flattens the sheet into lines. Only Text is kept here; Part and the index
    // within the part are checked by the next tests.
    for (const SheetReadingLine& line : ReadingLines(sheet)) {
        texts.push_back(line.Text);
    }
    return texts;
}

// Each line says what its figures are, since a screen reader has no columns
// to show: the attributes, then the derived values, then the skills.
TEST(CharacterSheetReadingTest, richCharacter_eachFigureWithItsColumnName)
{
    SampleRules rich;
    MakeSampleCharacter(rich.rules, rich.screen);
    // Problems lead the reading order, headed by their count and placed even before the title. A
    // sheet with no problems has no such lines, as the fresh test shows.
    const std::vector<std::string> expected = {
        "Problems: 2",
        "Skill points are overspent: 50 spent of a pool of 40.",
        "Impersonation is at level 1, but its prerequisites are not met: needs Acting at level 2 (now 1).",
        "Iskra Velmorn",
        "Campaign level: Adventure",
        "New Player Limits: on",
        "Attributes",
        "Agility (AGI), value 2, cost 9",
        "Appearance (APP), value 1, cost 4",
        "Build (BLD), value 1, cost 4",
        "Creativity (CRE), value -1, cost 0",
        "Fitness (FIT), value 0, cost 1",
        "Influence (INF), value 0, cost 1",
        "Knowledge (KNO), value 1, cost 4",
        "Perception (PER), value 0, cost 1",
        "Psyche (PSY), value 0, cost 1",
        "Willpower (WIL), value 0, cost 1",
        "Derived values",
        "Strength (STR), value 0",
        "Health (HEA), value 0",
        "Stamina (STA), value 30",
        "Unarmed Dam (UD), value 7",
        "Armed Damage (AD), value 6",
        "Flesh Wound, value 15",
        "Deep Wound, value 30",
        "Instant Death, value 60",
        "System Shock, value 5",
        "Attribute points: 26 spent, 4 left of 30",
        "Skill points: 50 spent, -10 left of 40",
        "Skills",
        "Agility skills",
        "Melee, level 3, cost 9",
        "Hand-to-Hand, level 2, cost 4",
        "Fencing, complex, level 2, 1 specialization, cost 13",
        "Lockpicking, level 3, 1 specialization, cost 14",
        "Knife Fighting, level 1, cost 1",
        "Appearance skills",
        "Disguise, level 2, cost 4",
        "Impersonation, complex, level 1, cost 2",
        "Creativity skills",
        "Acting, level 1, cost 1",
        "Knowledge skills",
        "Alchemy, complex, level 1, cost 2",
    };
    EXPECT_EQ(ReadingTexts(MakeCharacterSheet(rich.rules)), expected);
}

// Where each line stands on the drawn sheet, so that a page can show the line
// being read: the parts in order, the items counted within their part.
TEST(CharacterSheetReadingTest, freshCharacter_linesKnowTheirPartOfTheSheet)
{
    using Part = SheetReadingLine::Part;
    SampleRules fresh;
    // A fresh character: no problems, no concept and no written texts, so none of those lines
    // appear.
    const std::vector<SheetReadingLine> lines = ReadingLines(MakeCharacterSheet(fresh.rules));
    // 28 lines: the title, two facts, the attributes heading and ten attributes, the derived
    // heading and nine values, two point lines, the skills heading and the single NoSkills line.
    ASSERT_EQ(lines.size(), 28U);
    EXPECT_EQ(lines.front(), (SheetReadingLine{Part::Title, 0, "Unnamed character"}));
    EXPECT_EQ(lines[3], (SheetReadingLine{Part::AttributesHeading, 0, "Attributes"}));
    // The second field counts within its part, so Willpower is item 9 of Attribute while its line
    // index is 13.
    EXPECT_EQ(lines[13], (SheetReadingLine{Part::Attribute, 9, "Willpower (WIL), value 0, cost 1"}));
    EXPECT_EQ(lines[15], (SheetReadingLine{Part::Derived, 0, "Strength (STR), value 0"}));
    // Points lines count from 0: attribute points are 0 and skill points 1.
    EXPECT_EQ(lines[25], (SheetReadingLine{Part::Points, 1, "Skill points: 0 spent, 40 left of 40"}));
    EXPECT_EQ(lines[26], (SheetReadingLine{Part::SkillsHeading, 0, "Skills"}));
    EXPECT_EQ(lines.back(), (SheetReadingLine{Part::NoSkills, 0, "No skills."}));
}

// The concept under the name, and the long texts after the skills, a
// paragraph a line: an empty paragraph stays a line, as it stands on the page.
TEST(CharacterSheetReadingTest, conceptAndTexts_readWhereTheSheetShowsThem)
{
    using Part = SheetReadingLine::Part;
    SampleRules fresh;
    // The sheet is a plain value, so its text fields are set here after building without touching
    // the rules, and ReadingLines reads them as given.
    CharacterSheet sheet = MakeCharacterSheet(fresh.rules);
    sheet.Concept = "Exiled duellist";
    sheet.Background = "Born in Vesk.";
    // Two newlines make an empty middle paragraph, which must come out as its own empty Writing
    // line.
    sheet.Notes = "Owes 3 gold.\n\nTrusts no one.";
    const std::vector<SheetReadingLine> lines = ReadingLines(sheet);

    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[1], (SheetReadingLine{Part::Concept, 0, "Exiled duellist"}));
    // The last six lines are the two texts with their headings. The index on each heading and
    // paragraph counts the texts: Background is 0 and Notes is 1.
    const std::vector<SheetReadingLine> texts(lines.end() - 6, lines.end());
    EXPECT_EQ(texts, (std::vector<SheetReadingLine>{{Part::WritingHeading, 0, "Background"},
                                                    {Part::Writing, 0, "Born in Vesk."},
                                                    {Part::WritingHeading, 1, "Notes"},
                                                    {Part::Writing, 1, "Owes 3 gold."},
                                                    {Part::Writing, 1, ""},
                                                    {Part::Writing, 1, "Trusts no one."}}));
    // The texts come after the skills part, so NoSkills is the line just before them.
    EXPECT_EQ(lines[lines.size() - 7], (SheetReadingLine{Part::NoSkills, 0, "No skills."}));
}

// ------------------------------------------------------------------ problems

// Agility: Acrobatics, *Fencing (Melee), Melee, Hand-to-Hand, Knife Fighting
// (Melee|Hand-to-Hand), Lockpicking (a specialization past 2), Seance (a skill
// nobody has heard of).
CatalogueBuilder ProblemCatalogue()
{
    // Every skill goes under attribute 0. Going by the comment above, Complex, Needs and
    // NeedsSpecialization apply to the skill added just before them.
    CatalogueBuilder skills;
    skills.Add(0, "Acrobatics")
        .Add(0, "Fencing")
        .Complex()
        .Needs("Melee")
        .Add(0, "Melee")
        .Add(0, "Hand-to-Hand");
    // The "|" in Needs separates alternatives: Knife Fighting is satisfied by either skill, and
    // its problem sentence names both.
    skills.Add(0, "Knife Fighting").Needs("Melee|Hand-to-Hand").Add(0, "Lockpicking").NeedsSpecialization();
    // Ghost Lore is never added, so Seance needs a skill missing from the list.
    skills.Add(0, "Seance").Needs("Ghost Lore");
    return skills;
}

// name labels the case, act puts the character into the broken state, and problems is the exact
// list the sheet must give, in order.
struct ProblemCase {
    std::string name;
    std::function<void(RulesHarness&)> act;
    std::vector<std::string> problems;
};

class SheetProblemTest : public RulesParamTest<ProblemCase> {};

TEST_P(SheetProblemTest, saysWhatIsWrongInOneSentence)
{
    Start(ProblemCatalogue());
    GetParam().act(*this);
    // Taken after act, so the check below catches only changes made by building the sheet.
    const CharacterRules::State before = rules.Snapshot();

    EXPECT_EQ(MakeCharacterSheet(rules).Problems, GetParam().problems);
    EXPECT_EQ(rules.Snapshot(), before);
}

// In the first case the other nine attributes at 0 cost 1 each, so Agility at 5 accounts for 36 of
// the 45 spent.
INSTANTIATE_TEST_SUITE_P(
    EveryRuleLeftBroken, SheetProblemTest,
    ::testing::Values(
        ProblemCase{"attributePointsOverspent_byATypedValue",
                    [](RulesHarness& h) { h.Paste(AGI, "5"); },
                    {"Attribute points are overspent: 45 spent of a pool of 30."}},
        ProblemCase{"skillPointsOverspent_byTypedLevels",
                    [](RulesHarness& h) {
                        // Agility 1 lifts the cap to 3, so every level typed is allowed. Melee
                        // comes before Fencing in the loop, so Fencing's prerequisite already
                        // holds. Three plain skills at 9 each plus complex Fencing at 18 make 45.
                        h.Paste(AGI, "1");
                        for (const char* skill : {"Acrobatics", "Melee", "Hand-to-Hand", "Fencing"}) {
                            h.Type(skill, "3");
                        }
                    },
                    {"Skill points are overspent: 45 spent of a pool of 40."}},
        ProblemCase{
            "prerequisiteNotMet_afterLoading",
            [](RulesHarness& h) {
                // Loading puts Fencing at 1 while Melee is 0, a state that a click on Fencing is
                // refused.
                h.LoadSkills({{"Fencing", 1}});
            },
            {"Fencing is at level 1, but its prerequisites are not met: needs Melee at level 2 (now 0)."}},
        ProblemCase{
            "eitherPrerequisiteNotMet_namesBoth",
            [](RulesHarness& h) {
                // Hand-to-Hand at 1 meets neither alternative, so the sentence gives each
                // alternative with its current level.
                h.LoadSkills({{"Hand-to-Hand", 1}, {"Knife Fighting", 2}});
            },
            {"Knife Fighting is at level 2, but its prerequisites are not met: needs Melee at level 2 "
             "(now 0) or Hand-to-Hand at level 2 (now 1)."}},
        ProblemCase{
            "prerequisiteNotOnTheSkillList",
            [](RulesHarness& h) {
                h.LoadSkills({{"Seance", 1}});
            },
            {"Seance is at level 1, but its prerequisites are not met: needs Ghost Lore at level 2 (no "
             "skill of that name is on the skill list)."}},
        ProblemCase{
            "prerequisiteLostToAnAttributeClamp",
            [](RulesHarness& h) {
                h.Raise("Melee", 2);
                h.Raise("Fencing");
                h.LowerAttr(AGI); // cap 1: Melee drops to 1
            },
            {"Fencing is at level 1, but its prerequisites are not met: needs Melee at level 2 (now 1)."}},
        ProblemCase{"specializationRequired_pastLevel2WithNone",
                    [](RulesHarness& h) {
                        // Agility 2 puts the cap at 4, so only the missing specialization is
                        // broken.
                        h.Paste(AGI, "2");
                        h.LoadSkills({{"Lockpicking", 4}});
                    },
                    {"Lockpicking is at level 4, but it cannot pass level 2 without a specialization."}},
        ProblemCase{"aboveTheAttributeCap_raisedWithoutNewPlayerLimits",
                    [](RulesHarness& h) {
                        // With limits off, Acrobatics passes the cap of Agility 0 + 2 = 2, and the
                        // sentence still reports it.
                        h.rules.ToggleNewPlayerLimits();
                        h.Raise("Acrobatics", 3);
                    },
                    {"Acrobatics is at level 3, but it may not pass Agility + 2, which is 2."}},
        ProblemCase{"anyLevel_whenTheAttributeAllowsNone",
                    [](RulesHarness& h) {
                        h.rules.ToggleNewPlayerLimits();
                        // Three lowers take Agility to -3, so the cap is -3 + 2 = -1 and even
                        // level 1 passes it.
                        h.LowerAttr(AGI, 3);
                        h.Raise("Acrobatics");
                    },
                    {"Acrobatics is at level 1, but it may not pass Agility + 2, which is -1."}},
        ProblemCase{"specializationsWithoutALevel",
                    [](RulesHarness& h) {
                        h.Raise("Acrobatics");
                        h.Specialize("Acrobatics", 2);
                        // Typing 0 clears the level but keeps the specializations, which still
                        // cost 5 each: 2 of them give 10.
                        h.Type("Acrobatics", "0");
                    },
                    {"Acrobatics has 2 specializations but no level; they still cost 10 skill points."}},
        ProblemCase{"oneSpecializationWithoutALevel",
                    [](RulesHarness& h) {
                        h.Raise("Acrobatics");
                        h.Specialize("Acrobatics", 1);
                        h.Type("Acrobatics", "0");
                    },
                    {"Acrobatics has 1 specialization but no level; it still costs 5 skill points."}},
        ProblemCase{"newPlayerLimitsOff_isNoProblem",
                    [](RulesHarness& h) {
                        h.rules.ToggleNewPlayerLimits();
                        // Level 2 is within the cap of Agility 0 + 2 anyway, so the only change is
                        // the toggle, and it gives no problem.
                        h.Raise("Acrobatics", 2);
                    },
                    {}},
        ProblemCase{
            "severalAtOnce_poolsFirstThenSkillsInCatalogueOrder",
            [](RulesHarness& h) {
                // Sentences come pools first, then skills in catalogue order: Fencing is reported
                // before Lockpicking even though it is loaded second.
                h.Paste(AGI, "5");
                h.LoadSkills({{"Lockpicking", 3}, {"Fencing", 2}});
            },
            {"Attribute points are overspent: 45 spent of a pool of 30.",
             "Fencing is at level 2, but its prerequisites are not met: needs Melee at level 2 (now 0).",
             "Lockpicking is at level 3, but it cannot pass level 2 without a specialization."}}),
    CaseName());

TEST(CharacterSheetTest, newPlayerLimitsOff_isAFact)
{
    SampleRules rules;
    rules.rules.ToggleNewPlayerLimits();
    const CharacterSheet sheet = MakeCharacterSheet(rules.rules);
    EXPECT_FALSE(sheet.NewPlayerLimits);
    // The second fact follows the toggle, while Problems stays empty.
    EXPECT_EQ(sheet.Facts, (std::vector<std::string>{"Campaign level: Adventure", "New Player Limits: off"}));
    EXPECT_TRUE(sheet.Problems.empty());
}

struct TitleCase {
    std::string name;
    std::string typed;
    std::string title;
};

class SheetTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(SheetTitleTest, isTheNameOnOneLine)
{
    SampleRules rules;
    // Takes the raw typed text. The cases below cover empty and blanks-only names, control
    // characters, odd bytes, other scripts and table characters.
    rules.rules.SetCharacterName(GetParam().typed);
    const CharacterSheet sheet = MakeCharacterSheet(rules.rules);
    // The name as the character holds it (a line break typed in became a blank).
    EXPECT_EQ(sheet.Name, rules.rules.Record().Name);
    EXPECT_EQ(sheet.Title, GetParam().title);
}

// The control-character name is built with an explicit length of 14 so the embedded NUL is kept.
// Tab, newline and NUL each become one blank. Table and markup characters pass through unescaped.
INSTANTIATE_TEST_SUITE_P(
    Names, SheetTitleTest,
    ::testing::Values(TitleCase{"empty", "", "Unnamed character"},
                      TitleCase{"blanksOnly", "   ", "Unnamed character"},
                      TitleCase{"controlCharacters", std::string("Ada\tof\nthe\0Fen", 14), "Ada of the Fen"},
                      TitleCase{"undefinedWindows1252Bytes", "Zo\xC2\x81\xC3\xAB\xC2\x9D", "Zo \xC3\xAB "},
                      TitleCase{"anyScript", "Ἀλέξανδρος 李小龍 Дарья", "Ἀλέξανδρος 李小龍 Дарья"},
                      TitleCase{"tableAndMarkupCharacters", "Ana | *Bold* # 1", "Ana | *Bold* # 1"}),
    CaseName());

} // namespace
} // namespace vantorel::testing
