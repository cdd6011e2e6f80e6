#pragma once

#include "core/characterrules.h"
#include "core/silentscreen.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QMenu;

namespace vantorel {

class MainWindow;

// Every character window of the program. Each window is a character of its
// own, with its own undo history, file, title, modified marker and question
// before closing; the catalogue is read once, by the first window's
// start-up, and shared by the others. To each window this adds File > "New
// Window" (NewWindow, Ctrl+N), the menu "Window" (Window: the open
// characters by name and file, WindowItem(i), the window it belongs to
// checked), File > Export > "Party Sheet..." (ExportParty), and a Quit that
// closes every window.
//
//   CharacterWindows windows;
//   windows.open(file);   // the first window, on the catalogue start-up reads
class CharacterWindows final : public QObject {
    Q_OBJECT

  public:
    CharacterWindows();
    ~CharacterWindows() override;

    // A new window with a fresh character, shown, placed down and right of
    // the window opened last (never exactly on top of an open one), and
    // `file` loaded in it once it is up, when given. A file already open in
    // a window brings that window to the front instead. Gives the window,
    // which deletes itself once closed.
    MainWindow* open(const QString& file = {});

    // The same for each of `files` (the system's bytes, absolute), or one
    // fresh window when there are none: what a second start of the program
    // hands over.
    void openHandedOver(const QStringList& files);

    // Whether each window opened from now on keeps recovery copies of its
    // unsaved work (a RecoveryKeeper, a child of its document): the program
    // does; tests of the windows leave the user's state folder alone.
    void setKeepsRecoveryCopies(bool keeps) { m_keepsRecoveryCopies = keeps; }

    // The open windows, in the order they were opened.
    QList<MainWindow*> windows() const;

    // Quit: closes every window in turn, each asking about its unsaved
    // changes; the first Cancel stops, leaving that window and the ones not
    // yet asked open. Gives whether every window closed.
    bool closeAll();

    // Shows `window` in front of the others and gives it the focus.
    static void bringToFront(MainWindow* window);

  private:
    // The window holding `file` (an absolute path), if any.
    MainWindow* windowOf(const QString& file) const;
    void addCommands(MainWindow* window);
    void place(MainWindow* window) const;
    // The Window menu of `window` as it opens.
    void fillWindowMenu(QMenu* menu, MainWindow* window);

    QList<QPointer<MainWindow>> m_windows;
    SilentScreen m_silent;
    // The rules as the first window's start-up left them, which the later
    // windows' fresh characters are copies of.
    std::unique_ptr<CharacterRules> m_started;
    bool m_keepsRecoveryCopies = false;
};

} // namespace vantorel
