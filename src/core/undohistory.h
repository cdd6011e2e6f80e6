#pragma once

#include "core/characterrules.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace vantorel {

// Whether two states hold the same character: the record without what only
// concerns the view (the category on screen, SuppressChange, the program's
// directory) and, of the shown values, the attribute and derived boxes and
// both points-left figures with their colours. The category list, the grid's
// texts and the status line are views of the character, not part of it.
bool SameCharacter(const CharacterRules::State& a, const CharacterRules::State& b);

// The undo and redo history of one character. Each step is a change of the
// character: its label (UI text, "Raise Agility"), the whole state before and
// after, and for steps that change the document's file (Load) the file and
// its content before and after. Whole snapshots are kept rather than inverse
// actions, so undoing can never drift from what the screen showed; they stay
// small because every text in them is a SharedText: a long box text, the
// notes, the portrait are held once, however many steps leave them alone,
// and a step costs a few kilobytes and what it changed. Past the limit the
// oldest steps are dropped.
class UndoHistory final {
  public:
    using State = CharacterRules::State;

    // What a step that changes the document's file changes besides the
    // character: the file's path (the system's bytes, empty for none) and the
    // character as last loaded or saved, against which the document counts as
    // modified; none when no saved character matches, as after work was reset
    // without being saved, so that the document counts as modified whatever
    // the character.
    struct FileChange final {
        std::string pathBefore;
        std::string pathAfter;
        std::optional<State> savedBefore;
        std::optional<State> savedAfter;
    };

    struct Step final {
        std::string label;
        State before;
        State after;
        // Only for steps that change the file; kept apart, so that the many
        // other steps do not carry room for it.
        std::unique_ptr<const FileChange> file;
    };

    // Enough for a long session of clicks; about 10 kB a step, so at most
    // some 10 MB.
    static constexpr std::size_t kDefaultLimit = 1000;

    // `limit` steps at most (at least 1).
    explicit UndoHistory(std::size_t limit = kDefaultLimit);

    // Ends any typing run, then records `step` as the newest step, dropping the
    // steps that could have been redone. Records nothing, and keeps those, when
    // the step leaves the character as it was (SameCharacter): a refused
    // action or one without effect is no step. Gives whether it recorded.
    bool Record(Step step);

    // One edit of a run of typing into the box `box` (any key that names the
    // box). Consecutive edits of the same box are one step, labelled `label`,
    // from the state before the run's first edit to the state after its latest;
    // the step stands in the history, undoable, from the first edit that
    // changes the character, and leaves it again while the run is back where
    // it started. An edit of another box ends the run first.
    void RecordTyping(const std::string& box, const std::string& label, const State& before,
                      const State& after);

    // Ends the current typing run, if any: the next edit starts a new step.
    void EndTypingRun() { m_run.reset(); }

    bool CanUndo() const { return m_next > 0; }
    bool CanRedo() const { return m_next < m_steps.size(); }

    // Labels of the steps Undo and Redo would take; empty when there is none.
    std::string UndoLabel() const;
    std::string RedoLabel() const;

    // Ends any typing run and steps back over the newest step, or forward over
    // the next undone one; gives that step, whose `before` (undo) or `after`
    // (redo) the caller restores, or nothing when there is no such step.
    const Step* Undo();
    const Step* Redo();

    // Steps that can be undone and redone.
    std::size_t UndoCount() const { return m_next; }
    std::size_t RedoCount() const { return m_steps.size() - m_next; }

    // Forgets every step.
    void Clear();

  private:
    struct TypingRun final {
        std::string box;
        State before;
        bool stepStands = false; // the run's step is the newest in the history
    };

    void push(Step step);

    std::deque<Step> m_steps;
    std::size_t m_next = 0; // steps [0, m_next) can be undone, [m_next, end) redone
    std::size_t m_limit;
    std::optional<TypingRun> m_run;
};

} // namespace vantorel
