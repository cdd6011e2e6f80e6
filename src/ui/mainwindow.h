#pragma once

#include "core/characterrecord.h"
#include "core/characterrules.h"
#include "core/screenfeedback.h"

#include <QFileDialog>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <string>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vantorel {

class SkillNameLabel;
class SpecialForm;

// The program's one window. It owns the character rules for the whole run,
// hands every user action to them and afterwards mirrors what they want shown
// into the widgets; it decides nothing about the character itself.
class MainWindow final : public QMainWindow, private ScreenFeedback {
    Q_OBJECT

public:
    // Builds the widgets, runs the start-up sequence (which reads "skills.txt"
    // from the working directory, else from the program's directory), and
    // leaves the window at a fixed size, centred on the screen, not yet shown.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

protected:
    // Turns mouse movement over skill rows into status line updates.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One line of the skill grid.
    struct SkillRow final {
        SkillNameLabel* label = nullptr;
        QPushButton* down = nullptr;
        QLineEdit* box = nullptr;
        QPushButton* up = nullptr;
    };

    // What the rules ask of the screen.
    void Beep(const std::string& reason) override;
    void ShowWarning(const std::string& text, const std::string& detail) override;
    int16_t RunSpecializationDialog(const std::string& skillName, int16_t count) override;
    void BringAttributesTabToFront() override;

    void buildMenus();
    QWidget* buildAttributesTab();
    void buildAttributeLine(QWidget* parent, int index, QPoint origin);
    void buildDerivedLine(QWidget* parent, int boxIndex, int labelIndex, QPoint origin);
    QWidget* buildSkillsTab();
    void buildSkillRow(QWidget* page, int row, QPoint pageOrigin);
    // Tab moves through each tab page in reading order: top line first, then
    // each column of the blocks from top to bottom, each line from left to right.
    void chainFocusInReadingOrder();
    void fixSizeAndCentre();

    // Runs one user action on the rules and shows the outcome.
    template <typename Action>
    void apply(Action&& action);

    void showAbout();

    // File > Load and File > Save: ask for a file name in the program's
    // directory, then load or save; a failure is shown as a warning and never
    // costs the character on screen or the file on disk.
    void loadCharacter();
    void saveCharacter();
    QString askForCharacterFile(QFileDialog::AcceptMode mode);

    // Mirrors the rules' record and shown values into the widgets. Writes only
    // what differs, so a box being typed in keeps its cursor.
    void refresh();
    void refreshAttributes();
    void refreshSkillHeader();
    void refreshSkillRows();
    void refreshMenus();

    // Grid row of a skill row control, or -1.
    int rowOf(const QObject* object) const;

    CharacterRules m_rules{*this};

    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_characterName = nullptr;
    QLineEdit* m_attPoints = nullptr;
    std::array<QLineEdit*, kAttributeBoxCount> m_att{};
    std::array<QPushButton*, kAttributeCount> m_attDown{};
    std::array<QPushButton*, kAttributeCount> m_attUp{};

    QComboBox* m_skillCats = nullptr;
    QLineEdit* m_remainingSkillPoints = nullptr;
    QLabel* m_skillMaxLabel1 = nullptr;
    QLabel* m_skillMaxLabel2 = nullptr;
    QLabel* m_statusBar = nullptr;
    std::array<SkillRow, kShownRowCount> m_rows{};

    QAction* m_gritty = nullptr;
    QAction* m_adventure = nullptr;
    QAction* m_cinematic = nullptr;
    QAction* m_enforceMax = nullptr;

    SpecialForm* m_specialForm = nullptr;
};

} // namespace vantorel
