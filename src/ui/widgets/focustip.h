#pragma once

#include <Qt>

#include <functional>

class QString;
class QWidget;

namespace vantorel {

// Whether a control that gets the focus for `reason` was reached without the
// mouse: by Tab, a shortcut, code, or the window coming back to the front.
// A menu closing hands the focus back too, but that is no reason to explain
// the control again.
bool IsKeyboardFocus(Qt::FocusReason reason);

// Shows `text` as the tooltip of `control`, placed as if the mouse pointer
// rested on the middle of the control: just below it, wherever the pointer
// really is. An empty text hides the tooltip. Screen readers are not told:
// Qt does not announce tooltip windows, and the control's accessible
// description already carries the text, so nothing is read twice.
void ShowTipBeside(QWidget* control, const QString& text);

// Shows the tooltip `text` gives as above, as soon as the focus has settled
// on `control`: a window's focus change hides any tooltip on its way, so it
// is shown as the next thing the event loop does, and not at all once the
// focus has moved on by then.
void ShowTipOnceFocused(QWidget* control, const std::function<QString()>& text);

// From now on `control` shows its own tooltip as above whenever it gets the
// keyboard focus, follows a change of the tooltip while it keeps the focus,
// and hides the tooltip when the focus leaves.
void ShowToolTipOnFocus(QWidget* control);

} // namespace vantorel
