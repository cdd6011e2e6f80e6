/*
 * Keeps every character window the program has open and gives each one the commands that act
 * across windows. Windows are held through guarded pointers, so a window that deleted itself on
 * closing reads as null. windows() skips those entries, and open() clears them out before it adds
 * a new window. open() reuses the window that already holds the same file. Otherwise it builds a
 * new window, adds the shared commands to it, places it and shows it, and loads the file only
 * after that. The Window menu, Quit and the party export all read the live list at the moment they
 * run, so windows opened or closed later are counted.
 */
#include "ui/characterwindows.h"

#include "ui/accessletters.h"
#include "ui/characterdocument.h"
#include "ui/documentcommands.h"
#include "ui/formwidgets.h"
#include "ui/mainwindow.h"
#include "ui/partyexportcommand.h"
#include "ui/recoverykeeper.h"
#include "ui/utf8text.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vantorel {

namespace {

// How far down and right a new window goes from the one opened last.
constexpr int kWindowOffset = 32;

// "Aria Vell — aria.chr*": the character's name and its file, as the Window
// menu lists it, with the title's marker of unsaved changes.
QString WindowLabel(const CharacterDocument& document)
{
    const std::string& name = document.Rules().Record().Name;
    const QString file = QFileInfo(document.FilePath()).fileName();
    // An unnamed character that has never been saved reads "Unnamed character — not saved", with
    // "*" added once it has unsaved changes.
    return QObject::tr("%1 — %2%3")
        .arg(name.empty() ? QObject::tr("Unnamed character") : ToQString(name),
             file.isEmpty() ? QObject::tr("not saved") : file,
             document.IsModified() ? QStringLiteral("*") : QString());
}

} // namespace

CharacterWindows::CharacterWindows() = default;

CharacterWindows::~CharacterWindows()
{
    // A window that already deleted itself gives a null data(), and deleting null does nothing, so
    // only the windows still open are destroyed.
    for (const QPointer<MainWindow>& window : std::as_const(m_windows)) {
        delete window.data();
    }
}

QList<MainWindow*> CharacterWindows::windows() const
{
    QList<MainWindow*> open;
    // Entries keep the order open() appended them in, so the result lists the open windows from
    // oldest to newest.
    for (const QPointer<MainWindow>& window : m_windows) {
        if (window) {
            open << window.data();
        }
    }
    return open;
}

MainWindow* CharacterWindows::windowOf(const QString& file) const
{
    // The same file however it is named: device and inode, after links.
    const std::filesystem::path wanted(FileNameBytes(file));
    for (MainWindow* window : windows()) {
        const QString held = window->Document().FilePath();
        std::error_code error;
        // The error_code overload gives false instead of throwing when either path is missing or
        // unreadable. Windows whose character has never been saved have no path and are skipped.
        if (!held.isEmpty() && std::filesystem::equivalent(wanted, FileNameBytes(held), error)) {
            return window;
        }
    }
    return nullptr;
}

MainWindow* CharacterWindows::open(const QString& file)
{
    // An empty name never matches a window, so each open() without a file makes a new window.
    if (MainWindow* holding = file.isEmpty() ? nullptr : windowOf(file)) {
        bringToFront(holding);
        return holding;
    }
    MainWindow* window = nullptr;
    if (m_started) {
        // Later windows start from a copy of the rules saved after the first window's start-up,
        // not from a start-up of their own.
        window = new MainWindow(*m_started);
    } else {
        window = new MainWindow;
        // Before anything can change it: the fresh character of every later window.
        m_started = std::make_unique<CharacterRules>(m_silent, window->Document().Rules());
    }
    // Once the window is closed and deleted, its guarded entry in m_windows turns null.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (m_keepsRecoveryCopies) {
        // Deleted with the document, whose changes it follows.
        new RecoveryKeeper(window->Document(), QString(), &window->Document());
    }
    addCommands(window);
    place(window);
    // Clears out the entries of windows closed since the last call, so the list does not keep
    // growing.
    m_windows.removeAll(nullptr);
    m_windows << window;
    window->show();
    bringToFront(window);
    if (!file.isEmpty()) {
        // Once the window is up, so that a warning about the file opens over it.
        QTimer::singleShot(0, window, [window, file] { window->Commands().loadFile(file); });
    }
    return window;
}

void CharacterWindows::openHandedOver(const QStringList& files)
{
    if (files.isEmpty()) {
        open();
    }
    for (const QString& file : files) {
        open(file);
    }
}

bool CharacterWindows::closeAll()
{
    // Works on a list taken once before the loop. It stops at the first window that refuses to
    // close and brings that window to the front, so the windows after it are never asked.
    for (MainWindow* window : windows()) {
        if (!window->close()) {
            bringToFront(window);
            return false;
        }
    }
    return true;
}

void CharacterWindows::bringToFront(MainWindow* window)
{
    // A minimized window is restored first, because raising it alone would leave it minimized.
    if (window->isMinimized()) {
        window->showNormal();
    }
    window->raise();
    window->activateWindow();
}

void CharacterWindows::addCommands(MainWindow* window)
{
    auto* file = window->findChild<QMenu*>(QStringLiteral("File"));
    // value(0) gives null when the File menu has no actions yet.
    QAction* newWindow = MakeAction(file, "NewWindow", tr("New Window"), file->actions().value(0));
    newWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // Every window's New Window calls the same open(), so the new window joins the one shared
    // list.
    connect(newWindow, &QAction::triggered, this, [this] { open(); });

    // Quit leaves the program, so it closes every window, not only its own.
    if (auto* quit = window->findChild<QAction*>(QStringLiteral("Quit"))) {
        // Removes every connection the window made to Quit, so that triggering it no longer closes
        // only that window.
        disconnect(quit, &QAction::triggered, nullptr, nullptr);
        ConnectOpeningModal(quit, this, &CharacterWindows::closeAll);
    }

    if (auto* exports = window->findChild<QMenu*>(QStringLiteral("Export"))) {
        new PartyExportCommand(
            exports, window, window->Document(),
            [this] {
                // Collected each time the export runs, so it covers the windows open at that
                // moment, in the order they were opened.
                std::vector<const CharacterDocument*> documents;
                for (MainWindow* open : windows()) {
                    documents.push_back(&open->Document());
                }
                return documents;
            },
            [window] { return window->Commands().dialogFolder(); });
    }

    QMenu* list = MakeMenu(window, "Window", tr("Window"));
    // The menu is filled again each time it is about to show, so it lists the windows and their
    // titles as they stand then.
    connect(list, &QMenu::aboutToShow, this, [this, list, window] { fillWindowMenu(list, window); });
    const auto* help = window->findChild<QMenu*>(QStringLiteral("Help"));
    // The menu goes in before Help, or at the end of the menu bar when there is no Help menu,
    // since inserting before null appends.
    window->menuBar()->insertMenu(help != nullptr ? help->menuAction() : nullptr, list);
}

void CharacterWindows::fillWindowMenu(QMenu* menu, MainWindow* window)
{
    menu->clear();
    const QList<MainWindow*> open = windows();
    for (qsizetype i = 0; i < open.size(); ++i) {
        MainWindow* shown = open[i];
        // Object names follow each window's place in the list: WindowItem(0) is the oldest window
        // open.
        const std::string name = "WindowItem(" + std::to_string(i) + ")";
        QAction* item = MakeAction(menu, name.c_str(), LiteralCaption(WindowLabel(shown->Document())));
        item->setCheckable(true);
        item->setChecked(shown == window);
        // The connection's context is the listed window, so the entry does nothing once that
        // window is gone.
        connect(item, &QAction::triggered, shown, [shown] { bringToFront(shown); });
    }
}

void CharacterWindows::place(MainWindow* window) const
{
    const QList<MainWindow*> open = windows();
    if (open.isEmpty()) {
        return; // the first stays centred
    }
    const QScreen* screen = open.constLast()->screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    const QPoint step(kWindowOffset, kWindowOffset);
    // A last window at (100, 100) puts the new one at (132, 132).
    QPoint at = open.constLast()->pos() + step;
    // If the new window would run past the usable area of the last window's screen, it starts
    // again near that area's corner. For an area starting at (0, 0), that is (32, 32).
    if (area.isValid() && !area.contains(QRect(at, window->frameGeometry().size()))) {
        at = area.topLeft() + step;
    }
    // Never exactly on top of a window that is open.
    for (qsizetype tries = 0; tries <= open.size(); ++tries) {
        const bool taken = std::any_of(open.begin(), open.end(),
                                       [at](const MainWindow* other) { return other->pos() == at; });
        if (!taken) {
            break;
        }
        at += step;
    }
    window->move(at);
}

} // namespace vantorel
