// Why a change was refused, in the words a screen shows beside the beep or
// under the warning. The "+" and "-" refusals are also checked, through the
// click previews, in clickpreview_test.cpp; here are the typed values, the
// warning details and the name click.

#include "rulesfixture.h"

#include <functional>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

struct ReasonCase {
    std::string name;
    std::function<void(RulesHarness&)> setUp;
    std::function<void(RulesHarness&)> action;
    std::string event;  // what the screen was asked: "beep" or "warning:<text>"
    std::string reason; // the beep's reason or the warning's detail
};

class RefusalReasonTest : public RulesParamTest<ReasonCase> {};

TEST_P(RefusalReasonTest, namesTheRuleAndItsNumbers)
{
    const ReasonCase& c = GetParam();
    Start(SkillsOfEveryKind());
    c.setUp(*this);
    screen.Clear();

    c.action(*this);
    ASSERT_EQ(screen.Events(), std::vector<std::string>{c.event});
    const std::vector<std::string>& said = c.event == "beep" ? screen.BeepReasons() : screen.WarningDetails();
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said.front(), c.reason);
}

void Nothing(RulesHarness&)
{
}

const std::string kDependent = kDependentWarningStart;

INSTANTIATE_TEST_SUITE_P(
    TypedValues, RefusalReasonTest,
    ::testing::Values(
        ReasonCase{"attributeOutOfRange", Nothing, [](RulesHarness& h) { h.Paste(AGI, "6"); }, "beep",
                   "Cannot set Agility to 6: an attribute must be between -4 and 5"},
        ReasonCase{"levelAboveTheAttributeCap", Nothing, [](RulesHarness& h) { h.Type("Climbing", "3"); },
                   "beep", "Cannot set Climbing to 3: New Player Limits cap it at Agility + 2, which is 2"},
        ReasonCase{"levelAboveTheCapWithTheLimitsOff",
                   [](RulesHarness& h) {
                       h.rules.ToggleNewPlayerLimits();
                       h.Paste(AGI, "-3");
                   },
                   [](RulesHarness& h) { h.Type("Climbing", "1"); }, "beep",
                   "Cannot set Climbing to 1: it may not pass Agility + 2, which is -1"},
        ReasonCase{"levelAboveTheCapOfALowAttribute", [](RulesHarness& h) { h.Paste(AGI, "-2"); },
                   [](RulesHarness& h) { h.Type("Climbing", "2"); }, "beep",
                   "Cannot set Climbing to 2: New Player Limits cap it at 1 while Agility is below -1"},
        ReasonCase{"levelAboveTheHighestOfAll",
                   [](RulesHarness& h) {
                       h.SelectCinematic();
                       h.Paste(AGI, "5");
                   },
                   [](RulesHarness& h) { h.Type("Climbing", "8"); }, "beep",
                   "Cannot set Climbing to 8: no skill goes past level 7"},
        ReasonCase{"levelPast2WithoutASpecialization", [](RulesHarness& h) { h.RaiseAttr(AGI); },
                   [](RulesHarness& h) { h.Type("Lockpicking", "3"); }, "beep",
                   "Lockpicking cannot pass level 2 without a specialization: set to 2"}),
    CaseName{});

INSTANTIATE_TEST_SUITE_P(
    WarningDetails, RefusalReasonTest,
    ::testing::Values(
        ReasonCase{"onePrerequisite", [](RulesHarness& h) { h.Raise("Melee"); },
                   [](RulesHarness& h) { h.Type("Fencing", "1"); }, "warning:" + kPrerequisiteWarning,
                   "Needs Melee at level 2 (now 1)"},
        ReasonCase{"bothPrerequisitesOneShort",
                   [](RulesHarness& h) {
                       h.Raise("Melee", 2);
                       h.Raise("Fencing");
                   },
                   [](RulesHarness& h) { h.Raise("Riposte"); }, "warning:" + kPrerequisiteWarning,
                   "Needs Fencing at level 2 (now 1)"},
        ReasonCase{"bothPrerequisitesBothShort", Nothing, [](RulesHarness& h) { h.Raise("Riposte"); },
                   "warning:" + kPrerequisiteWarning,
                   "Needs Melee at level 2 (now 0) and Fencing at level 2 (now 0)"},
        ReasonCase{"aPrerequisiteNoSkillHas", Nothing, [](RulesHarness& h) { h.Raise("Feint"); },
                   "warning:" + kPrerequisiteWarning,
                   "Needs Meele at level 2 (no skill of that name is on the skill list)"},
        ReasonCase{"aSkillInUseDependsOnItTyped",
                   [](RulesHarness& h) {
                       h.Raise("Melee", 2);
                       h.Raise("Fencing");
                   },
                   [](RulesHarness& h) { h.Type("Melee", "1"); }, "warning:" + kDependent + "Fencing",
                   "Fencing is at level 1 and names Melee in its prerequisites; lower Fencing to 0 first."},
        ReasonCase{"specializingWithoutALevel", Nothing,
                   [](RulesHarness& h) { h.rules.EditSpecializations(h.RowOnScreen("Acrobatics")); },
                   "warning:" + kNoLevelWarning, "Raise Acrobatics to level 1 first."}),
    CaseName{});

} // namespace
} // namespace vantorel::testing
