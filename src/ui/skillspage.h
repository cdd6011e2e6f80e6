#pragma once

#include "core/characterrecord.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vantorel {

class CharacterDocument;
class ChoiceList;
class SkillNameLabel;

// The Skills tab: the category list, the skill points, the Skill Max caption,
// the grid of 26 skill rows and the status line. Hands what the user does to
// the document and mirrors the shown values it owns after every change.
//
// The page is a tab the window starts behind another, so it builds its
// controls only when it is first shown: until then it is an empty page that
// costs start-up nothing. Built, it shows the document as it stands and
// follows it from then on, as if it had been there from the start.
class SkillsPage final : public QWidget {
    Q_OBJECT

  public:
    // An empty page, for its spot inside `tabs`, that builds every control
    // (named as the rest of the program and the tests know them) when first
    // shown, and follows `document` from then on.
    SkillsPage(CharacterDocument& document, const QTabWidget& tabs, QWidget* parent = nullptr);

    // Whether the controls exist yet: from the page's first showing on.
    bool IsBuilt() const { return m_built; }

    // The controls of grid row `row` (0..25), for whoever adds to them
    // (tooltips, say); null while the page is not built.
    SkillNameLabel* NameLabel(int row) const { return m_rows.at(static_cast<std::size_t>(row)).label; }
    QPushButton* LowerButton(int row) const { return m_rows.at(static_cast<std::size_t>(row)).down; }
    QLineEdit* LevelBox(int row) const { return m_rows.at(static_cast<std::size_t>(row)).box; }
    QPushButton* RaiseButton(int row) const { return m_rows.at(static_cast<std::size_t>(row)).up; }

    // The controls that take the focus, in reading order: the top line, then
    // each row, the left column before the right. Empty while not built.
    std::vector<QWidget*> FocusOrder() const;

    // Mirrors the rules' record and shown values into the controls; writes
    // only what differs, so a box being typed in keeps its cursor. Nothing
    // while not built.
    void Refresh();

  signals:
    // The controls have just been built and show the document.
    void built();

  protected:
    // The first showing builds the controls.
    void showEvent(QShowEvent* event) override;

    // Turns mouse movement over skill rows into status line updates, describes
    // a level box as it takes the focus, and leaves the undo keys to the
    // window while a level box has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One line of the skill grid.
    struct SkillRow final {
        SkillNameLabel* label = nullptr;
        QPushButton* down = nullptr;
        QLineEdit* box = nullptr;
        QPushButton* up = nullptr;
    };

    void build();
    void buildSkillRow(int row, QPoint pageOrigin);
    void refreshHeader();
    void refreshRows();

    // What the status line would say of grid row `row` under the mouse, for
    // those who reach the row by keyboard or screen reader instead; and that
    // text as the description of the row's level box. Composed only when
    // needed: for a name when a tool asks, for a box when it takes the focus
    // or the row changes under it.
    QString statusFor(int row) const;
    void describeLevelBox(int row);

    // Grid row of a skill row control, or -1.
    static int rowOf(const QObject* object);

    CharacterDocument& m_document;
    const QTabWidget& m_tabs;
    bool m_built = false;
    ChoiceList* m_skillCats = nullptr;
    QLineEdit* m_remainingSkillPoints = nullptr;
    QLabel* m_skillMaxLabel1 = nullptr;
    QLabel* m_skillMaxLabel2 = nullptr;
    QLabel* m_statusBar = nullptr;
    std::array<SkillRow, kShownRowCount> m_rows{};
};

} // namespace vantorel
