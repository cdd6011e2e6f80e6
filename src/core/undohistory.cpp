/*
 * Keeps whole-state steps in a deque with a cursor m_next between the undoable and the redoable
 * ones; push drops the redo tail, appends, and trims the oldest steps past the limit. A typing run
 * folds edits of one box into the newest step, which RecordTyping creates, updates or removes;
 * Record, Undo, Redo and Clear end any run first.
 */
#include "core/undohistory.h"

#include <algorithm>
#include <utility>

namespace vantorel {

bool SameCharacter(const CharacterRules::State& a, const CharacterRules::State& b)
{
    const ShownValues& x = a.shown;
    const ShownValues& y = b.shown;
    if (x.Att != y.Att || x.AttPoints != y.AttPoints || x.AttPointsRed != y.AttPointsRed ||
        x.RemainingSkillPoints != y.RemainingSkillPoints ||
        x.RemainingSkillPointsRed != y.RemainingSkillPointsRed) {
        return false;
    }
    // Every field but the view's counts, including any added later.
    CharacterRecord record = a.record;
    // Copying b's view-only fields into a's copy makes the comparison skip them, so any other
    // record field counts.
    record.CurrentCategory = b.record.CurrentCategory;
    record.SuppressChange = b.record.SuppressChange;
    record.ProgramDirectory = b.record.ProgramDirectory;
    return record == b.record;
}

UndoHistory::UndoHistory(std::size_t limit) : m_limit(std::max<std::size_t>(limit, 1))
{
}

bool UndoHistory::Record(Step step)
{
    EndTypingRun();
    if (SameCharacter(step.before, step.after)) {
        return false;
    }
    push(std::move(step));
    return true;
}

void UndoHistory::RecordTyping(const std::string& box, const std::string& label, const State& before,
                               const State& after)
{
    if (!m_run || m_run->box != box) {
        m_run = TypingRun{box, before, false};
    }
    // When the run is back where it started, its step leaves the history so that undo never lands
    // on a step without effect; the run itself goes on.
    if (SameCharacter(m_run->before, after)) {
        if (m_run->stepStands) {
            m_steps.pop_back();
            m_next = m_steps.size();
            m_run->stepStands = false;
        }
        return;
    }
    if (m_run->stepStands) {
        // Only the end moves; `before` stays the state before the run's first edit.
        m_steps.back().after = after;
        return;
    }
    push(Step{label, m_run->before, after, nullptr});
    m_run->stepStands = true;
}

void UndoHistory::push(Step step)
{
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_next), m_steps.end());
    m_steps.push_back(std::move(step));
    // With limit 1000, the 1001st step drops the oldest; since m_limit is at least 1, the newest
    // step always stays.
    while (m_steps.size() > m_limit) {
        m_steps.pop_front();
    }
    m_next = m_steps.size();
}

std::string UndoHistory::UndoLabel() const
{
    return CanUndo() ? m_steps[m_next - 1].label : std::string();
}

std::string UndoHistory::RedoLabel() const
{
    return CanRedo() ? m_steps[m_next].label : std::string();
}

const UndoHistory::Step* UndoHistory::Undo()
{
    EndTypingRun();
    // With m_next 3, Undo gives step 2 and leaves m_next at 2, so a Redo gives that same step
    // back.
    return CanUndo() ? &m_steps[--m_next] : nullptr;
}

const UndoHistory::Step* UndoHistory::Redo()
{
    EndTypingRun();
    return CanRedo() ? &m_steps[m_next++] : nullptr;
}

void UndoHistory::Clear()
{
    EndTypingRun();
    m_steps.clear();
    m_next = 0;
}

} // namespace vantorel
