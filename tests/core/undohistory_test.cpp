// The undo history on its own: which changes become steps, how typing runs
// merge, what undo and redo hand back, and where the history stops growing.

#include "core/undohistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantorel {
namespace {

using State = UndoHistory::State;

// A state whose character differs from the default by its name alone.
State Named(const std::string& name)
{
    // A default State with only its name set, so tests can tell states apart by name.
    State state;
    state.record.Name = name;
    return state;
}

UndoHistory::Step StepTo(const std::string& label, const State& before, const State& after)
{
    // A step with no file change, as every step is except Load.
    return UndoHistory::Step{label, before, after, nullptr};
}

// Undoes every step, newest first, and gives their labels.
std::vector<std::string> UndoLabels(UndoHistory& history)
{
    std::vector<std::string> labels;
    // Undo returns null once nothing is left, so this also empties the undo side completely.
    while (const UndoHistory::Step* step = history.Undo()) {
        labels.push_back(step->label);
    }
    return labels;
}

// ---------------------------------------------------------------- SameCharacter

struct ContentCase {
    const char* name;
    // change is applied to a default State, and sameCharacter is what SameCharacter must answer
    // when comparing the result with an untouched default.
    std::function<void(State&)> change;
    bool sameCharacter;
};

class SameCharacterTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(SameCharacterTest, countsWhatTheCharacterIsAndNotHowItIsViewed)
{
    const State plain;
    State changed;
    GetParam().change(changed);
    // Both orders are checked, so the comparison must be symmetric.
    EXPECT_EQ(SameCharacter(plain, changed), GetParam().sameCharacter);
    EXPECT_EQ(SameCharacter(changed, plain), GetParam().sameCharacter);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SameCharacterTest,
    ::testing::Values(
        ContentCase{"categoryOnScreen", [](State& s) { s.record.CurrentCategory = 4; }, true},
        ContentCase{"categoryList", [](State& s) { s.shown.SkillCats = 4; }, true},
        ContentCase{"statusLine", [](State& s) { s.shown.StatusBar = "Melee: Click to specialize"; }, true},
        ContentCase{"gridRow", [](State& s) { s.shown.Rows[3].LevelText = "2"; }, true},
        ContentCase{"skillMax", [](State& s) { s.shown.SkillMaxLabel2 = "5"; }, true},
        ContentCase{"suppressChange", [](State& s) { s.record.SuppressChange = true; }, true},
        ContentCase{"programDirectory", [](State& s) { s.record.ProgramDirectory = "/elsewhere"; }, true},
        ContentCase{"name", [](State& s) { s.record.Name = "Ann"; }, false},
        ContentCase{"attribute", [](State& s) { s.record.AttributeValue[3] = 1; }, false},
        ContentCase{"skillLevel", [](State& s) { s.record.SkillLevel[6][2] = 1; }, false},
        ContentCase{"specializations", [](State& s) { s.record.SpecializationCount[0][0] = 1; }, false},
        ContentCase{"campaign", [](State& s) { s.record.CampaignSetting = Campaign::Gritty; }, false},
        ContentCase{"newPlayerLimits", [](State& s) { s.record.NewPlayerLimits = false; }, false},
        ContentCase{"attributeBoxText", [](State& s) { s.shown.Att[2] = "x"; }, false},
        ContentCase{"derivedBox", [](State& s) { s.shown.Att[12] = "30"; }, false},
        ContentCase{"attributePointsColour", [](State& s) { s.shown.AttPointsRed = true; }, false},
        ContentCase{"skillPointsText", [](State& s) { s.shown.RemainingSkillPoints = "39"; }, false},
        ContentCase{"skillPointsColour", [](State& s) { s.shown.RemainingSkillPointsRed = true; }, false}),
    [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- steps

TEST(UndoHistoryTest, changeWithoutEffect_isNoStepAndKeepsRedo)
{
    UndoHistory history;
    // Record returns true when it made a step.
    EXPECT_TRUE(history.Record(StepTo("Edit Name", Named(""), Named("Ann"))));
    history.Undo();
    State viewedElsewhere = Named("");
    viewedElsewhere.record.CurrentCategory = 5;
    // Only the category on screen differs, so Record refuses the change and returns false. The
    // redo of "Edit Name" survives, and UndoCount stays 0 because the one step lies on the redo
    // side.
    EXPECT_FALSE(history.Record(StepTo("Agility", Named(""), viewedElsewhere)));
    EXPECT_EQ(history.RedoLabel(), "Edit Name");
    EXPECT_EQ(history.UndoCount(), 0u);
}

TEST(UndoHistoryTest, undoAndRedo_handBackEachStepInTurn)
{
    UndoHistory history;
    // On an empty history both calls return null.
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_EQ(history.Redo(), nullptr);
    history.Record(StepTo("first", Named(""), Named("a")));
    history.Record(StepTo("second", Named("a"), Named("ab")));
    EXPECT_EQ(history.UndoLabel(), "second");

    // Undo hands back the step it undid. Its before state is what the caller must restore, as "a"
    // is here.
    const UndoHistory::Step* undone = history.Undo();
    ASSERT_NE(undone, nullptr);
    EXPECT_EQ(undone->before.record.Name, "a");
    EXPECT_EQ(history.UndoLabel(), "first");
    EXPECT_EQ(history.RedoLabel(), "second");
    EXPECT_EQ(history.Undo()->before.record.Name, "");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Redo()->after.record.Name, "a");
    EXPECT_EQ(history.Redo()->after.record.Name, "ab");
    EXPECT_FALSE(history.CanRedo());
    // With nothing to redo, RedoLabel is empty rather than failing.
    EXPECT_EQ(history.RedoLabel(), "");
}

TEST(UndoHistoryTest, newStepAfterUndo_dropsWhatCouldBeRedone)
{
    UndoHistory history;
    history.Record(StepTo("first", Named(""), Named("a")));
    history.Record(StepTo("second", Named("a"), Named("ab")));
    history.Undo();
    // Recording after an undo throws away "second", so only "other" and "first" can be undone.
    history.Record(StepTo("other", Named("a"), Named("ac")));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(UndoLabels(history), (std::vector<std::string>{"other", "first"}));
}

TEST(UndoHistoryTest, pastTheLimit_theOldestStepsGo)
{
    // With a limit of 3, five steps leave only the newest three.
    UndoHistory history(3);
    for (const char* name : {"a", "ab", "abc", "abcd", "abcde"}) {
        history.Record(StepTo(name, Named(""), Named(name)));
    }
    EXPECT_EQ(UndoLabels(history), (std::vector<std::string>{"abcde", "abcd", "abc"}));

    UndoHistory standard;
    // The default history keeps at least 600 steps.
    for (int i = 1; i <= 600; ++i) {
        standard.Record(StepTo(std::to_string(i), Named(std::to_string(i - 1)), Named(std::to_string(i))));
    }
    EXPECT_EQ(standard.UndoCount(), 600u);
}

// ---------------------------------------------------------------- typing runs

// One thing the user does: a typed edit of `box` giving `text`, focus leaving
// the box, or another action that changes the name to `text`.
struct Typed {
    // Edit is a typed change of box to text, Leave ends the typing run, and Other is a plain step
    // that changes the name to text.
    enum Kind { Edit, Leave, Other } kind;
    std::string box;
    std::string text;
};

struct RunCase {
    const char* name;
    std::vector<Typed> actions;
    // undoLabels lists what UndoLabels returns, newest first. redoKept says whether the "Edit
    // Name" step put on the redo side at the start survives the actions.
    std::vector<std::string> undoLabels; // newest first
    bool redoKept;
};

class TypingRunTest : public ::testing::TestWithParam<RunCase> {};

// The boxes' text is kept in the name, which is enough to tell states apart.
TEST_P(TypingRunTest, mergesEditsOfOneBoxUntilSomethingElseHappens)
{
    UndoHistory history;
    // Putting a step on the redo side first lets each case check whether its actions recorded
    // anything, since any new step drops the redo.
    history.Record(StepTo("Edit Name", Named("start"), Named("redo me")));
    history.Undo();
    std::string text = "start";
    for (const Typed& action : GetParam().actions) {
        switch (action.kind) {
        case Typed::Edit:
            history.RecordTyping(action.box, "Edit " + action.box, Named(text), Named(action.text));
            break;
        case Typed::Leave:
            history.EndTypingRun();
            break;
        case Typed::Other:
            history.Record(StepTo("Other", Named(text), Named(action.text)));
            break;
        }
        // text follows the name after each action, so the next action's before state matches.
        // Leave does not change the name.
        text = action.kind == Typed::Leave ? text : action.text;
    }
    EXPECT_EQ(history.RedoLabel() == "Edit Name", GetParam().redoKept);
    EXPECT_EQ(UndoLabels(history), GetParam().undoLabels);
}

// In backToTheStartIsNoStep, "start" becomes "star" and then "start" again. The run's before and
// after are equal, so nothing is left to undo, yet the first edit already dropped the redo. Going
// on to "starts" leaves one "Edit A" step. An edit that changes nothing records nothing and keeps
// the redo.
INSTANTIATE_TEST_SUITE_P(
    Runs, TypingRunTest,
    ::testing::Values(
        RunCase{"oneBoxIsOneStep",
                {{Typed::Edit, "A", "1"}, {Typed::Edit, "A", "12"}, {Typed::Edit, "A", "123"}},
                {"Edit A"},
                false},
        RunCase{"anotherBoxIsAnotherStep",
                {{Typed::Edit, "A", "1"}, {Typed::Edit, "B", "12"}},
                {"Edit B", "Edit A"},
                false},
        RunCase{"leavingTheBoxEndsTheRun",
                {{Typed::Edit, "A", "1"}, {Typed::Leave, "", ""}, {Typed::Edit, "A", "12"}},
                {"Edit A", "Edit A"},
                false},
        RunCase{"anotherActionEndsTheRun",
                {{Typed::Edit, "A", "1"}, {Typed::Other, "", "2"}, {Typed::Edit, "A", "21"}},
                {"Edit A", "Other", "Edit A"},
                false},
        RunCase{
            "backToTheStartIsNoStep", {{Typed::Edit, "A", "star"}, {Typed::Edit, "A", "start"}}, {}, false},
        RunCase{"awayAgainAfterTheStart",
                {{Typed::Edit, "A", "star"}, {Typed::Edit, "A", "start"}, {Typed::Edit, "A", "starts"}},
                {"Edit A"},
                false},
        RunCase{"anEditThatChangesNothingIsNoStep", {{Typed::Edit, "A", "start"}}, {}, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(UndoHistoryTest, typingRun_spansFromBeforeItsFirstEditToAfterItsLast)
{
    UndoHistory history;
    // The three edits form one run, from "" to "Ann".
    history.RecordTyping("name", "Edit Name", Named(""), Named("A"));
    history.RecordTyping("name", "Edit Name", Named("A"), Named("An"));
    history.RecordTyping("name", "Edit Name", Named("An"), Named("Ann"));
    const UndoHistory::Step* step = history.Undo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->before.record.Name, "");
    EXPECT_EQ(step->after.record.Name, "Ann");
    // Undo ended the run: typing on is a new step after the redo.
    history.Redo();
    history.RecordTyping("name", "Edit Name", Named("Ann"), Named("Anna"));
    // Two steps remain: the merged run from "" to "Ann", and the new edit to "Anna", which was not
    // joined to it.
    EXPECT_EQ(history.UndoCount(), 2u);
}

} // namespace
} // namespace vantorel
