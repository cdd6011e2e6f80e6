#pragma once

#include "ui/colourtheme.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QScreen;
class QWidget;

namespace vantorel {

// The View menu: "Zoom In" (ZoomIn, Ctrl++ and Ctrl+=), "Zoom Out" (ZoomOut,
// Ctrl+-), "Actual Size" (ZoomReset, Ctrl+0) and the "Theme" submenu (Theme)
// with "Follow System" (ThemeSystem), "Light" (ThemeLight) and "Dark"
// (ThemeDark); the "Language" submenu (Language) with "Follow System"
// (LanguageSystem) and each language by its own name (LanguageEnglish,
// LanguageGerman, LanguageFrench, LanguageSpanish), which takes effect at the
// next start; and the window's place on the screens.
//
// The zoom (Zoom) and the theme (ColourTheme) are the whole program's; this
// class keeps the zoom within what the window's screen can show, on whichever
// screen the window is moved to: the window is never larger than its screen's
// available area, except at 100 % on a screen too small even for that, where
// its title bar at least stays on the screen. The user's choice of zoom is
// kept while a smaller screen shows less, and comes back on a larger one.
// Both, and the window's place, are remembered across runs (ViewSettings).
class ViewCommands final : public QObject {
    Q_OBJECT

  public:
    // Adds the commands to `viewMenu` and draws the program in the theme
    // remembered. `window` is the main window, which owns this object;
    // `fixSize` makes it take its fixed size anew for the zoom in force.
    ViewCommands(QMenu* viewMenu, QWidget* window, std::function<void()> fixSize);

    // Once the window is built at 100 %, before it is shown: the zoom
    // remembered (at the first start, the one at which the window takes
    // about half its screen's height, never below 100 %) as far as the
    // screen allows, the window's fixed size for it, and its place: where it
    // last stood when that is on a screen that exists, else centred on its
    // screen.
    void startUp();

    // The zoom the window is shown at; the largest its screen allows.
    int zoom() const { return m_shown; }
    int zoomLimit() const;

    // The menu's commands. Zooming keeps the window's top left corner where
    // it is, unless the window would then reach past its screen's edge.
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void setTheme(ColourTheme::Choice theme);

    // Keeps the zoom and the window's place for the next run; the window
    // calls it as it closes.
    void remember() const;

  protected:
    // Follows the window from screen to screen once it is shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Shows `percent` (the user's choice from now on when `chosen`), within
    // the limit of the window's screen.
    void showZoom(int percent, bool chosen);
    // Takes the zoom to what the window's present screen allows: at once,
    // and once the events under way are through.
    void followScreen();
    void followScreenSoon();
    void watchScreen(QScreen* screen);
    // The screen with most of the window's title bar, else the one Qt gives it.
    QScreen* screen() const;
    // Where the title bar is, at least, with the window's top left corner at `topLeft`.
    QRect titleBar(QPoint topLeft) const;
    // The window's size at `percent`, its frame included, at most: the parts
    // that do not grow with the zoom (a frame's borders, a menu's margins)
    // are counted as if they did.
    QSize frameSizeAt(int percent) const;
    QSize frameMargins() const;
    // The largest zoom at which the window fits in `room`; 100 % where none does.
    int limitIn(QSize room) const;
    // Moves the window back inside `area` as far as it fits there, its
    // title bar first.
    void keepInside(const QRect& area);
    void refreshActions();
    void addLanguageMenu(QMenu* viewMenu);

    QWidget* m_window;
    std::function<void()> m_fixSize;
    QSize m_clientAt100;
    int m_chosen = 100; // the user's choice
    int m_shown = 100;  // as far as the screen allows
    bool m_following = false;
    bool m_followPending = false;
    QPointer<QScreen> m_watchedScreen;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_zoomReset = nullptr;
    std::array<QAction*, 3> m_themes{}; // System, Light, Dark
};

} // namespace vantorel
