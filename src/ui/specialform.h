#pragma once

#include "core/specializationcounter.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

namespace vantorel {

class Announcer;

// The small modal dialog in which the user sets one skill's number of
// specializations. It only counts, and says what each one costs; the caller
// charges the points. Screen readers hear each Add and Remove (the new count
// and the points closing would leave), why Remove at 0 does nothing, and
// what each button costs as its description.
// Use: SetValues, SetSkillPointsLeft, exec(), GetValues. Every way of closing
// keeps the count.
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

  private:
    void onAdd();
    void onRemove();
    // The title line and the buttons' descriptions, after every change.
    void refreshTitleLine();

    SpecializationCounter m_counter;
    QLabel* m_titleLine = nullptr;
    QLabel* m_costLine = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    Announcer* m_announcer = nullptr;
};

} // namespace vantorel
