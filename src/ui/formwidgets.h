#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The building blocks both pages of the window are made of, and the
// write-only-what-differs setters they mirror the rules' shown values with.
namespace vantorel {

// Red for points below zero, blue for a skill name with specializations.
inline const QColor kShownRed{255, 0, 0};
inline const QColor kShownBlue{0, 0, 255};

// The program's name as the window title and message boxes carry it.
QString ProgramTitle();

// UTF-8 text from the core as a QString.
QString ToQString(std::string_view text);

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
// the box being typed in keeps the focus.
QPushButton* MakeStepButton(QWidget* parent, const QString& objectName, const QString& text,
                            const QRect& geometry, bool bold, const QString& accessibleName);

// An untitled etched frame. QFrame draws it itself: the style's own panel
// loses its top line at fractional scale factors such as 150 %.
QFrame* MakeFrame(QWidget* parent, const QString& objectName, const QRect& geometry);

// Whether `event` is one of the window's undo or redo keys (Ctrl+Z,
// Ctrl+Shift+Z, Ctrl+Y and the platform's own). A box being typed in must not
// take them for its private undo of its own text: the character's undo
// covers the box's edits already.
bool IsUndoOrRedoKey(const QKeyEvent* event);

// Setters that touch the widget only when the value differs, so a box being
// typed in keeps its cursor and nothing repaints for nothing.
void SetTextIfChanged(QLineEdit* box, const std::string& text);
void SetTextIfChanged(QLabel* label, const std::string& text);
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
void SetBold(QWidget* widget, bool bold);
void SetAccessibleName(QWidget* widget, const QString& name);
void SetAccessibleDescription(QWidget* widget, const QString& description);
// The tooltip and the accessible description together, as a figure or a
// button explains itself to the mouse and to screen readers alike.
void SetExplanation(QWidget* widget, const QString& text);

} // namespace vantorel
