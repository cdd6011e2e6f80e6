#pragma once

#include "ui/characterdocument.h"
#include "ui/windowfeedback.h"

#include <QMainWindow>

class QAction;
class QMenu;
class QTabWidget;

namespace vantorel {

class AttributesPage;
class SheetPage;
class SkillsPage;

// The program's one window: the menus, the two tabs and the wiring between
// them and the character document, which it owns for the whole run; the
// title with the file's name and the unsaved-changes marker; the question
// before closing over unsaved changes; character files dropped on it. It
// decides nothing about the character itself.
class MainWindow final : public QMainWindow {
    Q_OBJECT

  public:
    // Puts the program's style on the application (once, see ProgramStyle),
    // builds the menus and the tabs (the Skills and Sheet pages fill in when
    // first shown), runs the start-up sequence (which reads "skills.txt" from
    // the working directory, else from the program's directory), and leaves
    // the window at a fixed size, centred on the screen, not yet shown.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The character on screen and its commands.
    CharacterDocument& Document() { return m_document; }

  protected:
    // With unsaved changes, asks whether to save them first (Save, Discard,
    // Cancel); closes only on Discard, or on Save once the file is written.
    void closeEvent(QCloseEvent* event) override;

    // A local file dragged over the window may be dropped; dropping one
    // character file loads it, one step of undo. A folder, several files or
    // a file that is no character get a message and change nothing.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildOptionsMenu();
    void fillRecentFiles();
    // Tab moves through each tab page in reading order (see the pages); again
    // once the Skills tab has built its controls.
    void chainFocusInReadingOrder();
    void fixSizeAndCentre();
    // After every change: check marks, undo captions and the title.
    void refreshWindow();
    void showAbout();
    // Help > Skill Catalogue...: the report on the catalogue start-up reads.
    void showCatalogueReport();

    WindowFeedback m_feedback{*this};
    CharacterDocument m_document{m_feedback, this};

    QTabWidget* m_tabs = nullptr;
    AttributesPage* m_attributes = nullptr;
    SkillsPage* m_skills = nullptr;
    SheetPage* m_sheet = nullptr;

    QMenu* m_recentFiles = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_gritty = nullptr;
    QAction* m_adventure = nullptr;
    QAction* m_cinematic = nullptr;
    QAction* m_enforceMax = nullptr;
};

} // namespace vantorel
