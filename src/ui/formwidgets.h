#pragma once

#include "ui/utf8text.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <string>

class QDialog;
class QDialogButtonBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

// The building blocks the window's pages, menus and boxes are made of, and
// the write-only-what-differs setters the pages mirror the rules' shown
// values with.
namespace vantorel {

// The program's name as the window title and message boxes carry it.
QString ProgramTitle();

// A warning box over `parent` with `text`, and `detail` beneath it when not
// empty, under the program's title with one OK button; returns once closed.
void ShowWarningBox(QWidget* parent, const QString& text, const QString& detail = {});

// A new action `text` named `objectName` in `menu`, before `before` when
// given, else at the end.
QAction* MakeAction(QMenu* menu, const char* objectName, const QString& text, QAction* before = nullptr);

// Runs `work` (a member of `context`, or a callable) each time `action` is
// chosen, but only once the choice itself has returned, as the next thing
// the event loop does: for work that opens a modal window (a dialog, a file
// dialog, a question), whose event loop must not run inside whoever chose.
// An assistive tool that chooses the item through the accessibility
// interface gets its answer at once rather than when the window closes; keys,
// clicks and shortcuts work as before.
template <typename Context, typename Work>
void ConnectOpeningModal(QAction* action, const Context* context, Work work)
{
    QObject::connect(action, &QAction::triggered, context, work, Qt::QueuedConnection);
}

// A new menu `title` named `objectName`, owned by `parent`.
QMenu* MakeMenu(QWidget* parent, const char* objectName, const QString& title);

// The buttons of a dialog that only shows something: one Close button
// (CloseButton) that rejects `dialog`, as Escape does.
QDialogButtonBox* MakeCloseButtons(QDialog* dialog);

// The objectName of element `index` of a control array, such as "Att(3)".
QString IndexedName(const char* control, int index);

// A rectangle given in twips, in pixels at 96 dots per inch.
QRect FromTwips(int left, int top, int width, int height);

// The read-only boxes take the menu's background so that they read as not editable.
QColor ReadOnlyBackground();
// The colour of figures that are not red, and of skill names that are not blue.
QColor MenuTextColour();
QColor WindowTextColour();

// Sets up an existing label: name, text, face, alignment and place.
void SetUpLabel(QLabel* label, const QString& objectName, const QString& text, const QRect& geometry,
                const QFont& font, Qt::Alignment alignment);

// A new label on `parent`, right-aligned unless told otherwise.
QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                  const QFont& font, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);

// A bold caption that names `buddy` for screen readers.
QLabel* MakeCaption(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                    QWidget* buddy);

// A centred editable box, and its read-only kind.
QLineEdit* MakeBox(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                   const QString& accessibleName);
QLineEdit* MakeReadOnlyBox(QWidget* parent, const QString& objectName, const QString& text,
                           const QRect& geometry, const QString& accessibleName);

// A small "+" or "-" button that Tab reaches but a click does not focus, so
// the box being typed in keeps the focus. Reached by the keyboard, it shows
// its tooltip beside it, as the mouse would.
QPushButton* MakeStepButton(QWidget* parent, const QString& objectName, const QString& text,
                            const QRect& geometry, bool bold, const QString& accessibleName);

// An untitled etched frame. QFrame draws it itself: the style's own panel
// loses its top line at fractional scale factors such as 150 %.
QFrame* MakeFrame(QWidget* parent, const QString& objectName, const QRect& geometry);

// Leaves the window's undo and redo keys (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y and
// the platform's own) to the window while `box` has the focus: a box being
// typed in must not take them for its private undo of its own text, as the
// character's undo covers the box's edits already.
void LeaveUndoKeysToWindow(QWidget* box);

// Setters that touch the widget only when the value differs, so a box being
// typed in keeps its cursor and nothing repaints for nothing.
void SetTextIfChanged(QLineEdit* box, const std::string& text);
void SetTextIfChanged(QLabel* label, const std::string& text);
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// A points-left box: its figure, in the warning colour while overspent, as
// that reads on the box in the palette in use.
void SetPointsLeft(QLineEdit* box, const std::string& text, bool overspent);
void SetBold(QWidget* widget, bool bold);
void SetAccessibleName(QWidget* widget, const QString& name);
void SetAccessibleDescription(QWidget* widget, const QString& description);
// The tooltip and the accessible description together, as a figure or a
// button explains itself to the mouse and to screen readers alike.
void SetExplanation(QWidget* widget, const QString& text);

} // namespace vantorel
