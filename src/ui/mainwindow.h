#pragma once

#include "ui/characterdocument.h"
#include "ui/windowfeedback.h"

#include <QMainWindow>

class QAction;
class QTabWidget;

namespace vantorel {

class AttributesPage;
class SkillsPage;

// The program's one window: the menus, the two tabs and the wiring between
// them and the character document, which it owns for the whole run. It
// decides nothing about the character itself.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // Builds the menus and both pages, runs the start-up sequence (which reads
    // "skills.txt" from the working directory, else from the program's
    // directory), and leaves the window at a fixed size, centred on the
    // screen, not yet shown.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The character on screen and its commands.
    CharacterDocument& Document() { return m_document; }

private:
    void buildMenus();
    // Tab moves through each tab page in reading order (see the pages).
    void chainFocusInReadingOrder();
    void fixSizeAndCentre();
    void refreshMenus();
    void showAbout();

    WindowFeedback m_feedback{*this};
    CharacterDocument m_document{m_feedback, this};

    QTabWidget* m_tabs = nullptr;
    AttributesPage* m_attributes = nullptr;
    SkillsPage* m_skills = nullptr;

    QAction* m_gritty = nullptr;
    QAction* m_adventure = nullptr;
    QAction* m_cinematic = nullptr;
    QAction* m_enforceMax = nullptr;
};

} // namespace vantorel
