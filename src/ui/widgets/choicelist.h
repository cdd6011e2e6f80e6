#pragma once

#include <QComboBox>

namespace vantorel {

// A drop-down list of fixed entries that screen readers hear as a list named
// for what it chooses ("Skill Type"), holding the entry on show as its value
// and as the one selected entry among its items (ChoiceListAccessible). Qt's
// own list on Linux is named by its entry instead, and its items carry no
// selection until the list is first opened. It looks and acts as a QComboBox.
class ChoiceList final : public QComboBox {
    Q_OBJECT

  public:
    explicit ChoiceList(QWidget* parent = nullptr);

    // Shows entry `index` as the program's choice rather than a user's: no
    // signal goes out, and screen readers hear it as the list's entry.
    void ShowEntry(int index);

  private:
    // The entry on show, selected among the items.
    void selectCurrent();
};

} // namespace vantorel
