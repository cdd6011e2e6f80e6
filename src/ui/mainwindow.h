#pragma once

#include "ui/characterdocument.h"
#include "ui/documentcommands.h"
#include "ui/windowfeedback.h"

#include <QMainWindow>

#include <array>

class QAction;
class QMenu;
class QTabWidget;

namespace vantorel {

class AttributesPage;
class NotesPage;
class SheetPage;
class SkillsPage;
class ViewCommands;

// One character's window (CharacterWindows keeps every open one): the
// menus, the four tabs (Attributes, Skills, Sheet, Notes) and the wiring
// between them and the character document, which it owns for its whole
// life; the title with the file's name and the
// unsaved-changes marker; the question before closing over unsaved changes;
// character files dropped on it; its fixed size at every zoom. It decides
// nothing about the character itself.
class MainWindow final : public QMainWindow {
    Q_OBJECT

  public:
    // Puts the program's style on the application (once, see ProgramStyle),
    // builds the menus and the tabs (the Skills, Sheet and Notes pages fill in when
    // first shown), runs the start-up sequence (which reads "skills.txt" from
    // the working directory, else from the program's directory), and leaves
    // the window at a fixed size for the zoom remembered, where it last
    // stood or centred on the screen (ViewCommands::startUp), not yet shown.
    explicit MainWindow(QWidget* parent = nullptr);

    // Another window, as above, whose fresh character shares the catalogue
    // of `started` (the rules as a first window's start-up left them) rather
    // than reading it again.
    explicit MainWindow(const CharacterRules& started, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The character on screen, and the commands that load and save it.
    CharacterDocument& Document() { return m_document; }
    DocumentCommands& Commands() { return *m_files; }
    ViewCommands& View() { return *m_view; }

  protected:
    // With unsaved changes, asks whether to save them first
    // (DocumentCommands::mayClose); once closing, remembers the window's
    // place and zoom.
    void closeEvent(QCloseEvent* event) override;

    // A new palette (a theme chosen, or the desktop's changed): the pages
    // take their meaningful colours for it.
    void changeEvent(QEvent* event) override;

    // A local file dragged over the window may be dropped; dropping one
    // character file loads it, one step of undo. A folder, several files or
    // a file that is no character get a message and change nothing
    // (DocumentCommands::loadDropped).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    MainWindow(QWidget* parent, const CharacterRules* started);

    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildViewMenu();
    void buildOptionsMenu();
    // Tab moves through each tab page in reading order (see the pages); again
    // once the Skills tab has built its controls.
    void chainFocusInReadingOrder();
    // The fixed size for the zoom in force, the tabs' and the menu bar's.
    void fixSize();
    // After every change: check marks, undo captions and the title.
    void refreshWindow();
    void showAbout();
    // Help > Skill Catalogue...: the report on the catalogue start-up reads.
    void showCatalogueReport();

    WindowFeedback m_feedback{*this};
    CharacterDocument m_document;

    QTabWidget* m_tabs = nullptr;
    AttributesPage* m_attributes = nullptr;
    SkillsPage* m_skills = nullptr;
    SheetPage* m_sheet = nullptr;
    NotesPage* m_notes = nullptr;

    DocumentCommands* m_files = nullptr;
    ViewCommands* m_view = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    std::array<QAction*, kCampaigns.size()> m_campaigns{}; // in the order of kCampaigns
    QAction* m_enforceMax = nullptr;
};

} // namespace vantorel
