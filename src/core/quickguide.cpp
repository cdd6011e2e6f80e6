/*
 * Works out the numbers for the points guide by driving the rules on a silent screen, then writes
 * the guide as HTML around them. The rules start with a five-skill trial catalogue in category 0.
 * Each probe raises a skill with "+" and lowers it back to 0, so the next probe gets its points
 * back. The order of probes matters: costs and the specialization limit are measured with New
 * Player Limits off, Skill Max and the level-1 cost with them on, and the prerequisite level last,
 * with the attribute at its highest. QuickGuideHtml only formats figures that measurement gave.
 */
#include "core/quickguide.h"

#include "core/characterrules.h"
#include "core/silentscreen.h"
#include "core/texthelpers.h"
#include "core/translate.h"

#include <string_view>

namespace vantorel {

namespace {

// Grid rows of the trial catalogue, all in category 0.
enum TrialRow : int { kPlain, kComplex, kNeeded, kDependent, kSpecial };
// Skill rows and the attribute are read with the same index, since the Skill Max under test
// follows the attribute of category 0.
constexpr int kTrialAttribute = 0; // category 0 follows attribute 0
constexpr int16_t kPlentyOfPoints = 30000;

// Each skill carries one trait the guide measures. Complex is charged as complex, Special needs a
// specialization, and Dependent names Needed as its prerequisite, so the prerequisite loop can
// find the level at which Needed counts.
SkillCatalogue TrialCatalogue()
{
    SkillCatalogue catalogue;
    auto& names = catalogue.SkillName[kTrialAttribute];
    names[kPlain] = "Plain";
    names[kComplex] = "Complex";
    names[kNeeded] = "Needed";
    names[kDependent] = "Dependent";
    names[kSpecial] = "Special";
    catalogue.SpecializationRequired[kTrialAttribute][kSpecial] = true;
    catalogue.SkillComplex[kTrialAttribute][kComplex] = true;
    catalogue.SkillPrerequisite[kTrialAttribute][kDependent] = "Needed";
    return catalogue;
}

int Level(const CharacterRules& rules, int row)
{
    return rules.Record().SkillLevel[kTrialAttribute][row];
}

// Undoes a probe, so the next one starts at level 0 with its points given back.
void LowerToZero(CharacterRules& rules, int row)
{
    while (Level(rules, row) > 0) {
        rules.LowerSkillLevel(row);
    }
}

// Total cost of each level from 0 up to the level cap, bought with "+"
// while the limits are off and points are plenty.
std::vector<int> LevelCosts(CharacterRules& rules, int row)
{
    // Each entry is the points spent so far, measured against the points left before the first
    // raise. With steps of 1, 3 and 5, the list reads 0, 1, 4, 9.
    const int start = rules.Record().SkillPointsLeft;
    std::vector<int> costs{0};
    for (int level = 1; level <= rules.Record().SkillLevelCap; ++level) {
        rules.RaiseSkillLevel(row);
        costs.push_back(start - rules.Record().SkillPointsLeft);
    }
    LowerToZero(rules, row);
    return costs;
}

// The highest level "+" reaches with the attribute at `value`.
int HighestRaise(CharacterRules& rules, SilentScreen& screen, int value)
{
    // The attribute is set through typed text and stays at `value` afterwards. The caller relies
    // on that to price level 1 at the same value.
    rules.SetAttributeText(kTrialAttribute, std::to_string(value));
    // Clearing first matters, because a refusal left over from an earlier probe would end the loop
    // before any raise.
    screen.Clear();
    while (!screen.Refused()) {
        rules.RaiseSkillLevel(kPlain);
    }
    const int highest = Level(rules, kPlain);
    LowerToZero(rules, kPlain);
    return highest;
}

std::string Cell(long long value, const char* tag = "td")
{
    // Numbers are right-aligned so the cost columns line up.
    return std::string("<") + tag + " align=\"right\">" + std::to_string(value) + "</" + tag + ">";
}

std::string Row(const std::string& heading, const std::vector<int>& values, std::size_t from = 0)
{
    std::string row = "<tr><th align=\"left\">" + heading + "</th>";
    // `from` skips leading entries. The skill cost lists start at level 0, which costs 0, so
    // passing 1 lines them up under levels 1 to the cap.
    for (std::size_t k = from; k < values.size(); ++k) {
        row += Cell(values[k]);
    }
    return row + "</tr>";
}

// Gives the differences of neighbouring totals, one fewer than there are totals: 0, 1, 4 gives 1,
// 3. In a Row, the step under value v is the price of going from v to v + 1, and the highest value
// gets no cell.
std::vector<int> Steps(const std::vector<int>& totals)
{
    std::vector<int> steps;
    for (std::size_t k = 1; k < totals.size(); ++k) {
        steps.push_back(totals[k] - totals[k - 1]);
    }
    return steps;
}

const char* const kTable = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">";

} // namespace

QuickGuideFigures MeasureQuickGuideFigures()
{
    SilentScreen screen;
    CharacterRules rules(screen);
    // The loader ignores the name it is handed and replaces the catalogue with the trial one.
    rules.StartUp({}, [](const std::string&, SkillCatalogue& catalogue) { catalogue = TrialCatalogue(); });
    const CharacterRecord& record = rules.Record();

    QuickGuideFigures figures;
    figures.attributeMin = record.AttributeMin;
    figures.attributeMax = record.AttributeMax;
    for (int value = figures.attributeMin; value <= figures.attributeMax; ++value) {
        figures.attributeCost.push_back(CharacterRules::AttributeCost(value));
    }
    // This is read right after start-up, before any change, so it is what the starting attributes
    // take from the pool.
    figures.freshAttributeCost = record.AttributePool - record.AttributePointsLeft;
    for (std::size_t k = 0; k < kCampaigns.size(); ++k) {
        figures.pools[k] = PoolsOf(kCampaigns[k]);
    }
    figures.skillLevelCap = record.SkillLevelCap;
    figures.specializationCost = CharacterRules::kSpecializationCost;

    // Set first so that points never refuse a raise while costs and the specialization limit are
    // measured.
    rules.SetSkillPool(kPlentyOfPoints);
    rules.ToggleNewPlayerLimits(); // off: "+" is held back by nothing but points
    figures.skillCost = LevelCosts(rules, kPlain);
    figures.complexSkillCost = LevelCosts(rules, kComplex);
    screen.Clear();
    // With the limits off and points plenty, Special is stopped by its need for a specialization,
    // as no specialization is ever bought here.
    while (!screen.Refused()) {
        rules.RaiseSkillLevel(kSpecial);
    }
    figures.levelWithoutSpecialization = Level(rules, kSpecial);
    LowerToZero(rules, kSpecial);
    // Limits go back on, as start-up left them, for the Skill Max and level-1 cost probes below.
    rules.ToggleNewPlayerLimits();

    for (int value = figures.attributeMin; value <= figures.attributeMax; ++value) {
        figures.skillMax.push_back(HighestRaise(rules, screen, value));
        // HighestRaise has left the attribute at `value`, so this prices level 1 of a plain skill
        // at that attribute value, with limits on.
        const int before = record.SkillPointsLeft;
        rules.RaiseSkillLevel(kPlain);
        figures.firstLevelCost.push_back(before - record.SkillPointsLeft);
        LowerToZero(rules, kPlain);
    }

    // Raise the needed skill until the one that needs it may rise.
    rules.SetAttributeText(kTrialAttribute, std::to_string(figures.attributeMax));
    // The attribute is at its highest so that Skill Max does not stop Needed first. Each pass
    // tries Dependent once, and while that is refused, Needed rises one level. The loop ends at
    // the first accepted raise or when Needed reaches the cap. The level Needed then holds is the
    // one the guide quotes.
    for (;;) {
        screen.Clear();
        rules.RaiseSkillLevel(kDependent);
        if (!screen.Refused() || Level(rules, kNeeded) >= record.SkillLevelCap) {
            break;
        }
        rules.RaiseSkillLevel(kNeeded);
    }
    figures.prerequisiteLevel = Level(rules, kNeeded);
    return figures;
}

std::string QuickGuideHtml(const QuickGuideFigures& f)
{
    // Figures go into the translated sentences through FormatText's %1, %2 and %3 placeholders.
    const auto n = [](long long value) { return std::to_string(value); };
    const auto heading = [](const std::string& text) { return "<h3>" + text + "</h3>"; };
    const auto paragraph = [](const std::string& text) { return "<p>" + text + "</p>"; };
    std::string html = "<h2>" + Translate("QuickGuide", "How points work") + "</h2>";

    html += heading(Translate("QuickGuide", "Campaign level")) +
            paragraph(Translate("QuickGuide", "The campaign level (Options menu) sets both pools:"));
    html += kTable;
    html += "<tr><th></th><th>" + Translate("QuickGuide", "Attribute points") + "</th><th>" +
            Translate("QuickGuide", "Skill points") + "</th></tr>";
    // Row k names kCampaigns[k], the same order in which MeasureQuickGuideFigures filled the
    // pools.
    for (std::size_t k = 0; k < f.pools.size(); ++k) {
        html += std::string("<tr><th align=\"left\">") + ShownCampaignName(kCampaigns[k]) + "</th>" +
                Cell(f.pools[k].attributePool) + Cell(f.pools[k].skillPool) + "</tr>";
    }
    html +=
        "</table>" + paragraph(Translate("QuickGuide", "Changing the level moves the points left by the "
                                                       "difference; they may drop below 0, shown in red."));

    html +=
        heading(Translate("QuickGuide", "Attributes")) +
        paragraph(FormatText(Translate("QuickGuide",
                                       "Each of the ten attributes runs from %1 to %2. Its price grows with "
                                       "the square of the value; below 0 an attribute gives points back. A "
                                       "fresh character, every attribute at 0, has already spent %3 points."),
                             {n(f.attributeMin), n(f.attributeMax), n(f.freshAttributeCost)}));
    html += kTable;
    // Holds the values attributeMin to attributeMax, the range over which attributeCost, skillMax
    // and firstLevelCost were measured, so every row of both tables lines up.
    std::vector<int> values;
    for (int value = f.attributeMin; value <= f.attributeMax; ++value) {
        values.push_back(value);
    }
    html += Row(Translate("QuickGuide", "Value"), values) +
            Row(Translate("QuickGuide", "Total cost"), f.attributeCost) +
            Row(Translate("QuickGuide", "One step up costs"), Steps(f.attributeCost)) + "</table>";
    html += paragraph(Translate(
        "QuickGuide",
        "\"+\" needs the step's cost in points left; a typed value is always taken and may overspend."));

    html +=
        heading(Translate("QuickGuide", "Skills")) +
        paragraph(FormatText(
            Translate("QuickGuide", "A skill costs the square of its level in skill points; a complex skill "
                                    "(its name in bold) costs twice as much. Each specialization costs %1 "
                                    "skill points more; click a skill's name to add one once the skill has "
                                    "a level. \"-\" gives each step back."),
            {n(f.specializationCost)}));
    html += kTable;
    std::vector<int> skillLevels;
    // Levels start at 1 because the cost rows below skip level 0.
    for (int level = 1; level <= f.skillLevelCap; ++level) {
        skillLevels.push_back(level);
    }
    html += Row(Translate("QuickGuide", "Level"), skillLevels) +
            Row(Translate("QuickGuide", "Total cost"), f.skillCost, 1) +
            Row(Translate("QuickGuide", "Complex skill"), f.complexSkillCost, 1) + "</table>";

    html += heading(Translate("QuickGuide", "New Player Limits")) +
            paragraph(Translate(
                "QuickGuide",
                "On at start (Options menu). While on, \"+\" stops at the Skill Max shown above the "
                "grid, which follows the category's attribute, and a low attribute doubles what "
                "its skills cost:"));
    // kTable is a C string, so this sum only works because Row's std::string stands on its right.
    html += kTable + Row(Translate("QuickGuide", "Attribute"), values) +
            Row(Translate("QuickGuide", "Skill Max"), f.skillMax) +
            Row(Translate("QuickGuide", "Level 1 costs"), f.firstLevelCost) + "</table>";
    html += paragraph(FormatText(
        Translate("QuickGuide",
                  "With the limits off, \"+\" is held back only by points, prerequisites and "
                  "specializations, but a typed level still may not pass the attribute's cap or %1, "
                  "and the next change of the attribute lowers levels above its cap."),
        {n(f.skillLevelCap)}));

    // Both %1 marks take the measured prerequisite level, and %2 takes the highest level reached
    // without a specialization.
    html +=
        heading(Translate("QuickGuide", "Prerequisites")) +
        paragraph(FormatText(
            Translate("QuickGuide",
                      "The line under the grid names a skill's prerequisites. A skill can be raised only "
                      "while they stand at level %1 or more: <i>A</i> needs A, <i>A or B</i> either one, "
                      "<i>A and B</i> both. While a skill with a level names another in its prerequisites, "
                      "that one cannot go below %1. A skill marked \"Specialization required\" cannot pass "
                      "level %2 without one."),
            {n(f.prerequisiteLevel), n(f.levelWithoutSpecialization)}));
    html += paragraph(Translate(
        "QuickGuide",
        "Hold the mouse over any \"+\" or \"-\" to see what it would cost, or why it cannot be clicked."));
    return html;
}

} // namespace vantorel
