// What a screen reader is told after an action: the values the action changed
// and the points left, composed from the character before and after it.

#include "core/announcements.h"
#include "rulesfixture.h"

#include <functional>
#include <string>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

// One announcement case: setUp runs before the "before" snapshot, so what it changes is never
// announced; only what action changes between the two snapshots is compared with expected.
struct ChangeCase {
    std::string name;
    std::function<void(RulesHarness&)> setUp;
    std::function<void(RulesHarness&)> action;
    std::string expected;
};

// Each case starts from the catalogue with skills of every kind, on a fresh character.
class AnnouncementTest : public RulesParamTest<ChangeCase> {};

TEST_P(AnnouncementTest, saysWhatTheActionChanged)
{
    const ChangeCase& c = GetParam();
    Start(SkillsOfEveryKind());
    c.setUp(*this);
    // The snapshot comes after setUp, so the expected text shows only what the action changed,
    // with the points left counted after it.
    const CharacterRules::State before = rules.Snapshot();
    c.action(*this);
    EXPECT_EQ(DescribeChange(before, rules.Snapshot(), rules.Catalogue()), c.expected);
}

// A setUp that leaves the freshly started character as it is.
const auto kNothing = [](RulesHarness&) {};

// The numbers come from a fresh character's 20 attribute and 40 skill points: Agility 1 leaves 17,
// Agility 2 leaves 12, and Melee 1 leaves 39.
INSTANTIATE_TEST_SUITE_P(
    Actions, AnnouncementTest,
    ::testing::Values(
        ChangeCase{"raisedAttribute", kNothing, [](RulesHarness& h) { h.RaiseAttr(AGI); },
                   "Agility 1, 17 attribute points left"},
        ChangeCase{"typedAttribute", kNothing, [](RulesHarness& h) { h.Paste(AGI, "2"); },
                   "Agility 2, 12 attribute points left"},
        ChangeCase{"raisedSkill", kNothing, [](RulesHarness& h) { h.Raise("Melee"); },
                   "Melee 1, 39 skill points left"},
        ChangeCase{"typedSkillLevel", kNothing, [](RulesHarness& h) { h.Type("Climbing", "2"); },
                   "Climbing 2, 36 skill points left"},
        ChangeCase{"raisedAttribute_onePointLeft",
                   [](RulesHarness& h) {
                       // Two Agility-2 purchases at 8 points each (20 to 12 in typedAttribute)
                       // leave 4, so Build 1 leaves exactly one point and the singular "point" is
                       // checked.
                       h.RaiseAttr(AGI, 2);
                       h.RaiseAttr(APP, 2);
                   },
                   [](RulesHarness& h) { h.RaiseAttr(BLD); }, "Build 1, 1 attribute point left"},
        ChangeCase{"specializationsChosenInTheDialog", [](RulesHarness& h) { h.Raise("Melee"); },
                   [](RulesHarness& h) { h.Specialize("Melee", 2); },
                   "Melee 2 specializations, 29 skill points left"},
        ChangeCase{"specializationsGivenBack",
                   [](RulesHarness& h) {
                       // Melee 1 with one specialization, so giving it back announces "no
                       // specializations" and returns to the 39 left after Melee 1 alone.
                       h.Raise("Melee");
                       h.Specialize("Melee", 1);
                   },
                   [](RulesHarness& h) { h.Specialize("Melee", 0); },
                   "Melee no specializations, 39 skill points left"},
        // A lower cap takes Melee down with the attribute, and the low-attribute rule
        // doubles what its one level costs.
        ChangeCase{"loweredAttribute_lowersASkill", [](RulesHarness& h) { h.Raise("Melee", 2); },
                   [](RulesHarness& h) { h.LowerAttr(AGI, 2); },
                   "Agility -2, Melee 1, 22 attribute points left, 38 skill points left"},
        ChangeCase{"campaignLevel", kNothing, [](RulesHarness& h) { h.SelectCinematic(); },
                   "Campaign level Cinematic, 40 attribute points left, 60 skill points left"},
        ChangeCase{"newPlayerLimits", kNothing, [](RulesHarness& h) { h.rules.ToggleNewPlayerLimits(); },
                   "New Player Limits off"},
        ChangeCase{"categoryShown_countsTheSkillsHeld",
                   [](RulesHarness& h) {
                       // Another category is shown first so that showing category 0 is a change;
                       // "2 held" counts Melee and Climbing.
                       h.Raise("Melee");
                       h.Raise("Climbing");
                       h.ShowCategory(2);
                   },
                   [](RulesHarness& h) { h.ShowCategory(0); }, "Agility skills, 2 held"},
        ChangeCase{"resetOfManyValues_namesFourAndCountsTheRest",
                   [](RulesHarness& h) {
                       // Six values differ from a fresh character, so the reset names four and
                       // counts the other two as "2 more".
                       h.RaiseAttr(AGI);
                       h.RaiseAttr(BLD);
                       h.Raise("Melee");
                       h.Raise("Climbing");
                       h.Raise("Acrobatics");
                       h.Specialize("Melee", 1);
                   },
                   [](RulesHarness& h) { h.rules.ResetCharacter(); },
                   "Agility 0, Build 0, Acrobatics 0, Climbing 0 and 2 more, 20 attribute points left, "
                   "40 skill points left"},
        ChangeCase{"nameAlone_saysNothing", kNothing,
                   [](RulesHarness& h) { h.rules.SetCharacterName("Iskra"); }, ""},
        ChangeCase{"refusedClick_saysNothing", kNothing, [](RulesHarness& h) { h.Raise("Fencing"); }, ""}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) { return param.param.name; });

TEST_F(RulesTest, undoneStep_isNamedBeforeWhatItChangedBack)
{
    Start(SkillsOfEveryKind());
    // Taken before the raise, this state is what an undo would bring back.
    const CharacterRules::State before = rules.Snapshot();
    RaiseAttr(AGI);
    // Before and after are swapped: the raised state comes first, and the older state is the
    // result, so the text describes the undo.
    const std::string change = DescribeChange(rules.Snapshot(), before, rules.Catalogue());
    EXPECT_EQ(DescribeStep("Undo Raise Agility", change),
              "Undo Raise Agility: Agility 0, 20 attribute points left");
    // With an empty change, the step name stands alone, with no colon.
    EXPECT_EQ(DescribeStep("Undo Edit Name", ""), "Undo Edit Name");
}

} // namespace
} // namespace vantorel::testing
