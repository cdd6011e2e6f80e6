// What a "+" or "-" says it would do, held against what the click then really
// does on the real rules: the points it charges, the value it sets, the
// refusal it gives.

#include "core/clickpreview.h"
#include "rulesfixture.h"

#include <functional>
#include <regex>
#include <string>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

// The four buttons a case can press. Preview and Click switch on this to call the matching preview
// function and rules method.
enum class Button { RaiseAttribute, LowerAttribute, RaiseSkill, LowerSkill };

// attribute is read only by the attribute buttons and skill only by the skill buttons. expected is
// compared with the whole preview text, later lines included.
struct PreviewCase {
    std::string name;
    std::function<void(RulesHarness&)> setUp;
    Button button;
    int attribute = 0;    // for the attribute buttons
    std::string skill;    // for the skill buttons
    std::string expected; // the whole preview text
};

class ClickPreviewTest : public RulesParamTest<PreviewCase> {
  protected:
    // Skill buttons are addressed by screen row, so a case names the skill and this turns it into
    // the row the rules take.
    int Row(const std::string& skill) const { return RowOnScreen(skill); }

    // Gives each button's preview function the same rules and index that Click passes to the real
    // method.
    ClickPreview Preview(const PreviewCase& c) const
    {
        switch (c.button) {
        case Button::RaiseAttribute:
            return PreviewRaiseAttribute(rules, c.attribute);
        case Button::LowerAttribute:
            return PreviewLowerAttribute(rules, c.attribute);
        case Button::RaiseSkill:
            return PreviewRaiseSkill(rules, Row(c.skill));
        case Button::LowerSkill:
            return PreviewLowerSkill(rules, Row(c.skill));
        }
        // Reached only if button holds none of the four values, and then gives a default preview.
        return {};
    }

    // Presses the real button on the rules, the counterpart of Preview for the same case.
    void Click(const PreviewCase& c)
    {
        switch (c.button) {
        case Button::RaiseAttribute:
            rules.RaiseAttribute(c.attribute);
            break;
        case Button::LowerAttribute:
            rules.LowerAttribute(c.attribute);
            break;
        case Button::RaiseSkill:
            rules.RaiseSkillLevel(Row(c.skill));
            break;
        case Button::LowerSkill:
            rules.LowerSkillLevel(Row(c.skill));
            break;
        }
    }

    bool IsAttributeButton(const PreviewCase& c) const
    {
        return c.button == Button::RaiseAttribute || c.button == Button::LowerAttribute;
    }
};

TEST_P(ClickPreviewTest, saysWhatTheClickThenDoes)
{
    const PreviewCase& c = GetParam();
    Start(SkillsOfEveryKind());
    c.setUp(*this);
    // Cleared after setUp, so only what the preview and the click produce is recorded.
    screen.Clear();
    // before is the state the preview must not change and a refused click must leave as it was.
    const CharacterRules::State before = rules.Snapshot();

    const ClickPreview preview = Preview(c);
    EXPECT_EQ(preview.Text, c.expected);
    EXPECT_EQ(rules.Snapshot(), before) << "the preview touched the character";
    EXPECT_TRUE(screen.Events().empty()) << "the preview was seen or heard";

    Click(c);
    // A click counts as refused exactly when it shows or sounds something, so an accepted click
    // must stay silent.
    const bool refused = !screen.Events().empty();
    EXPECT_EQ(preview.Refused, refused);
    if (refused) {
        // A refusal gives exactly one event and leaves the record as before.
        ASSERT_EQ(screen.Events().size(), 1U);
        EXPECT_EQ(Rec(), before.record);
        // A beep carries the very sentence the preview gave.
        if (screen.Beeps() == 1) {
            EXPECT_EQ(preview.Text, screen.BeepReasons().front());
        } else {
            // The warning's detail, behind what the click would have done.
            std::string detail = screen.WarningDetails().front();
            ASSERT_FALSE(detail.empty());
            // Drops the detail's first character and, when it ends in a period, that period too: a
            // detail "Xabc." of size 5 becomes substr(1, 3), "abc". What remains must appear
            // inside the preview text.
            detail = detail.substr(1, detail.back() == '.' ? detail.size() - 2 : std::string::npos);
            EXPECT_NE(preview.Text.find(detail), std::string::npos) << detail;
        }
        return;
    }
    // The value the first line promises, and the points left it promises.
    std::smatch numbers;
    // Only the first line is parsed. Later lines about derived values, clamped skills or points
    // given back are checked only through the expected text.
    const std::string firstLine = preview.Text.substr(0, preview.Text.find('\n'));
    // Group 1 is the new value after " to " and group 2 the count in the closing "(N left)".
    // "Raise Agility to 1: costs 3 attribute points (17 left)" gives 1 and 17.
    ASSERT_TRUE(std::regex_search(firstLine, numbers, std::regex(R"( to (-?\d+): .*\((-?\d+) left\)$)")))
        << firstLine;
    if (IsAttributeButton(c)) {
        // Attribute buttons promise the attribute's value and the attribute points left; skill
        // buttons promise the skill's level and the skill points left.
        EXPECT_EQ(std::to_string(Rec().AttributeValue[c.attribute]), numbers[1].str());
        EXPECT_EQ(std::to_string(AttributePoints()), numbers[2].str());
    } else {
        EXPECT_EQ(std::to_string(Level(c.skill)), numbers[1].str());
        EXPECT_EQ(std::to_string(SkillPoints()), numbers[2].str());
    }
}

// The setUp for cases that press a button on the bare catalogue.
void Nothing(RulesHarness&)
{
}

// The first line gives the change and the points left after it. Any further line gives a side
// effect: derived values moved, skills clamped, or points of the other pool.
INSTANTIATE_TEST_SUITE_P(
    Attributes, ClickPreviewTest,
    ::testing::Values(PreviewCase{"raise", Nothing, Button::RaiseAttribute, AGI, "",
                                  "Raise Agility to 1: costs 3 attribute points (17 left)"},
                      PreviewCase{"raiseThatMovesTheDerivedValues", Nothing, Button::RaiseAttribute, BLD, "",
                                  "Raise Build to 1: costs 3 attribute points (17 left)\n"
                                  "Derived values: Stamina 25 to 30, Unarmed Damage 3 to 4,\n"
                                  "Armed Damage 3 to 4, Flesh Wound 13 to 15,\n"
                                  "Deep Wound 25 to 30, Instant Death 50 to 60"},
                      PreviewCase{"lowerThatClampsASkill",
                                  [](RulesHarness& h) {
                                      // Agility 2 allows Climbing 4, which costs 16 of 40.
                                      // Lowering Agility caps it at 3, costing 9, so 7 come back
                                      // and 31 are left.
                                      h.Paste(AGI, "2");
                                      h.Raise("Climbing", 4);
                                  },
                                  Button::LowerAttribute, AGI, "",
                                  "Lower Agility to 1: refunds 5 attribute points (17 left)\n"
                                  "Skill levels: Climbing 4 to 3\n"
                                  "Gives back 7 skill points (31 left)"},
                      PreviewCase{"lowerIntoTheDoubledCostOfALowAttribute",
                                  [](RulesHarness& h) {
                                      // Acrobatics at 1 costs 1 while Agility is -1 but 2 once
                                      // Agility reaches -2, so one more skill point is taken and
                                      // 38 are left.
                                      h.LowerAttr(AGI);
                                      h.Raise("Acrobatics");
                                  },
                                  Button::LowerAttribute, AGI, "",
                                  "Lower Agility to -2: refunds 1 attribute point (22 left)\n"
                                  "Takes 1 more skill point (38 left)"},
                      PreviewCase{"refusedTooFewPoints", [](RulesHarness& h) { h.RaiseAttr(AGI, 3); },
                                  Button::RaiseAttribute, AGI, "",
                                  "Cannot raise Agility to 4: needs 9 attribute points, 5 left"},
                      PreviewCase{"refusedAtTheHighestValue",
                                  [](RulesHarness& h) {
                                      // Cinematic is selected before 5 is pasted, so Agility
                                      // reaches 5 and the next raise meets the highest value
                                      // rather than a points limit.
                                      h.SelectCinematic();
                                      h.Paste(AGI, "5");
                                  },
                                  Button::RaiseAttribute, AGI, "",
                                  "Cannot raise Agility past 5: that is the highest an attribute may be"},
                      PreviewCase{"refusedAtTheLowestValue", [](RulesHarness& h) { h.Paste(AGI, "-4"); },
                                  Button::LowerAttribute, AGI, "",
                                  "Cannot lower Agility below -4: that is the lowest an attribute may be"}),
    CaseName{});

// Skill pool of 40. Acrobatics at 1 costs 1, leaving 39. Complex Fencing costs 2 at level 1, and
// with Melee at 2 already costing 4 that leaves 34.
INSTANTIATE_TEST_SUITE_P(
    Skills, ClickPreviewTest,
    ::testing::Values(
        PreviewCase{"raise", Nothing, Button::RaiseSkill, 0, "Acrobatics",
                    "Raise Acrobatics to 1: costs 1 skill point (39 left)"},
        PreviewCase{"raiseAComplexSkill", [](RulesHarness& h) { h.Raise("Melee", 2); }, Button::RaiseSkill, 0,
                    "Fencing", "Raise Fencing to 1: costs 2 skill points (34 left)"},
        PreviewCase{"raiseADamageSkill", Nothing, Button::RaiseSkill, 0, "Melee",
                    "Raise Melee to 1: costs 1 skill point (39 left)\nDerived values: Unarmed Damage 3 to 4"},
        PreviewCase{"raisePastTheCapWithTheLimitsOff",
                    [](RulesHarness& h) {
                        // Climbing 2 to 3 costs 9 - 4 = 5, leaving 40 - 9 = 31. With limits on,
                        // Agility 0 would cap it at 2.
                        h.rules.ToggleNewPlayerLimits();
                        h.Raise("Climbing", 2);
                    },
                    Button::RaiseSkill, 0, "Climbing", "Raise Climbing to 3: costs 5 skill points (31 left)"},
        PreviewCase{"lower", [](RulesHarness& h) { h.Raise("Climbing", 2); }, Button::LowerSkill, 0,
                    "Climbing", "Lower Climbing to 1: refunds 3 skill points (39 left)"},
        PreviewCase{"lowerTo0GivesTheSpecializationsBack",
                    [](RulesHarness& h) {
                        // Acrobatics at 1 plus two specializations at 5 each spends 11, and
                        // lowering to 0 refunds all of it.
                        h.Raise("Acrobatics");
                        h.Specialize("Acrobatics", 2);
                    },
                    Button::LowerSkill, 0, "Acrobatics",
                    "Lower Acrobatics to 0: refunds 11 skill points (40 left)\n"
                    "Acrobatics loses its 2 specializations"},
        PreviewCase{"refusedAPrerequisiteTooLow", [](RulesHarness& h) { h.Raise("Melee"); },
                    Button::RaiseSkill, 0, "Fencing",
                    "Cannot raise Fencing to 1: needs Melee at level 2 (now 1)"},
        PreviewCase{
            "refusedNeitherOfTwoPrerequisites", Nothing, Button::RaiseSkill, 0, "Knife Fighting",
            "Cannot raise Knife Fighting to 1: needs Melee at level 2 (now 0) or Hand-to-Hand at level 2 "
            "(now 0)"},
        PreviewCase{"refusedTheAttributeCap",
                    [](RulesHarness& h) {
                        // Agility 1 caps skills at 1 + 2 = 3, so Climbing at 3 can go no higher.
                        h.RaiseAttr(AGI);
                        h.Raise("Climbing", 3);
                    },
                    Button::RaiseSkill, 0, "Climbing",
                    "Cannot raise Climbing past 3: New Player Limits cap it at Agility + 2"},
        PreviewCase{
            "refusedALowAttribute",
            [](RulesHarness& h) {
                // Below Agility -1 the cap is level 1 instead of Agility + 2, so Acrobatics stops
                // at 1.
                h.Paste(AGI, "-2");
                h.Raise("Acrobatics");
            },
            Button::RaiseSkill, 0, "Acrobatics",
            "Cannot raise Acrobatics past 1: New Player Limits cap it at 1 while Agility is below -1"},
        PreviewCase{"refusedASpecializationNeeded",
                    [](RulesHarness& h) {
                        // Agility 1 would allow level 3, so the refusal is for the missing
                        // specialization alone.
                        h.RaiseAttr(AGI);
                        h.Raise("Lockpicking", 2);
                    },
                    Button::RaiseSkill, 0, "Lockpicking",
                    "Cannot raise Lockpicking past 2 without a specialization: click its name to add one"},
        PreviewCase{"refusedTooFewPoints",
                    [](RulesHarness& h) {
                        h.rules.ToggleNewPlayerLimits();
                        // With limits off no cap applies. Climbing 6 costs 36, leaving 4, and
                        // level 7 costs 49, 13 more.
                        h.Raise("Climbing", 6);
                    },
                    Button::RaiseSkill, 0, "Climbing",
                    "Cannot raise Climbing to 7: needs 13 skill points, 4 left"},
        PreviewCase{"refusedAlreadyAt0", Nothing, Button::LowerSkill, 0, "Acrobatics",
                    "Cannot lower Acrobatics below 0"},
        PreviewCase{
            "refusedASkillInUseDependsOnIt",
            [](RulesHarness& h) {
                // Fencing at 1 needs Melee at 2, so lowering Melee is refused rather than clamping
                // Fencing.
                h.Raise("Melee", 2);
                h.Raise("Fencing");
            },
            Button::LowerSkill, 0, "Melee",
            "Cannot lower Melee to 1: Fencing is at level 1 and names Melee in its prerequisites; lower "
            "Fencing to 0 first"}),
    CaseName{});

// The page-wide calls give the same texts as one button at a time, leave
// hidden rows without a text and touch nothing.
TEST(ClickPreviewPagesTest, matchSingleButtonsAndSkipHiddenRows)
{
    // A plain harness in place of the parameterized fixture. Melee at 2 makes the Fencing row
    // preview an allowed raise, as in raiseAComplexSkill.
    RulesHarness h;
    h.Start(SkillsOfEveryKind());
    h.Raise("Melee", 2);
    h.screen.Clear();
    const CharacterRules::State before = h.rules.Snapshot();

    // The page-wide previews must equal the single-button previews index by index.
    const AttributeClickPreviews attributes = PreviewAttributeClicks(h.rules);
    for (int i = 0; i < kAttributeCount; ++i) {
        EXPECT_EQ(attributes.Raise[i], PreviewRaiseAttribute(h.rules, i)) << i;
        EXPECT_EQ(attributes.Lower[i], PreviewLowerAttribute(h.rules, i)) << i;
    }
    const SkillClickPreviews skills = PreviewSkillClicks(h.rules);
    // Only Agility's nine skills are on show, so every row from 9 up must have an empty text in
    // both columns.
    const int shown = 9; // the Agility skills
    for (int row = 0; row < kShownRowCount; ++row) {
        EXPECT_EQ(skills.Raise[row], PreviewRaiseSkill(h.rules, row)) << row;
        EXPECT_EQ(skills.Lower[row], PreviewLowerSkill(h.rules, row)) << row;
        EXPECT_EQ(skills.Raise[row].Text.empty(), row >= shown) << row;
        EXPECT_EQ(skills.Lower[row].Text.empty(), row >= shown) << row;
    }
    // Building every preview left the character and the screen as they were.
    EXPECT_EQ(h.rules.Snapshot(), before);
    EXPECT_TRUE(h.screen.Events().empty());

    // Another category on show: its own rows.
    h.ShowCategory(BLD);
    const SkillClickPreviews build = PreviewSkillClicks(h.rules);
    EXPECT_EQ(build.Raise[0].Text, "Cannot raise Wrestling to 1: needs Hand-to-Hand at level 2 (now 0)");
    EXPECT_TRUE(build.Raise[1].Text.empty());
}

} // namespace
} // namespace vantorel::testing
