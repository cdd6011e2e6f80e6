#pragma once

#include "core/screenfeedback.h"
#include "core/specializationcounter.h"

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vantorel {

class Announcer;

// The small modal dialog in which the user sets one skill's number of
// specializations and may name each one. It only counts, and says what each
// one costs; the caller charges the points. Screen readers hear each Add
// and Remove (the new count and the points closing would leave), why Remove
// at 0 does nothing, and what each button costs as its description.
//
// Below the counting controls, which keep their places, a list
// (SpecializationNames) holds one line for each specialization, in the
// order added, numbered, each editable; it is hidden while the count is 0.
// The dialog grows with the list up to a few lines and scrolls beyond that,
// so a count in the thousands costs no more than a few lines. "Remove
// Specialization" removes the last line, and asks first when that one has a
// name.
// Use: SetValues or SetVisit, SetSkillPointsLeft, exec(), GetValues or GetVisit. Every way of
// closing keeps the count and the names.
class SpecialForm final : public QDialog {
    Q_OBJECT

  public:
    explicit SpecialForm(QWidget* parent = nullptr);

    // Starts a visit for `skillName` (UTF-8) at `count`, and puts the
    // keyboard focus back on Close.
    void SetValues(const std::string& skillName, int16_t count);

    // The skill points left as the visit starts, for what screen readers
    // are told; SetValues forgets them.
    void SetSkillPointsLeft(long long left) { m_counter.SetSkillPointsLeft(left); }

    // The count as the user left it; still valid after the dialog has closed.
    int16_t GetValues() const { return m_counter.GetValues(); }

    // Starts a visit for `skillName` (UTF-8) from `start`: its count, and its
    // names on the first lines (names beyond the count are not shown).
    void SetVisit(const std::string& skillName, const ScreenFeedback::SpecializationVisit& start);

    // The count and the names as the user left them, one for each line in
    // order ("" for a line left empty), without the empty ones at the end.
    ScreenFeedback::SpecializationVisit GetVisit() const;

  protected:
    // Every way of closing keeps a name still being typed.
    void done(int result) override;

  private:
    void onAdd();
    void onRemove();
    // The title line and the buttons' descriptions, after every change.
    void refreshTitleLine();
    // The list follows the count: a line for each specialization, the
    // dialog as tall as the lines need up to kMostShownLines.
    void fitNameList();
    QString nameAt(int line) const;

    SpecializationCounter m_counter;
    QLabel* m_titleLine = nullptr;
    QLabel* m_costLine = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    Announcer* m_announcer = nullptr;
    QTableWidget* m_names = nullptr;
};

} // namespace vantorel
