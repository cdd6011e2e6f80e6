#include "ui/widgets/focustip.h"

#include <QEvent>
#include <QFocusEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>

namespace vantorel {

namespace {

// Shows the tooltip of the control it watches while the keyboard focus is on it.
class ToolTipOnFocus final : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* control = qobject_cast<QWidget*>(watched);
        if (control == nullptr) {
            return false;
        }
        switch (event->type()) {
        case QEvent::FocusIn:
            if (IsKeyboardFocus(static_cast<QFocusEvent*>(event)->reason())) {
                ShowTipOnceFocused(control, [control] { return control->toolTip(); });
            }
            break;
        case QEvent::FocusOut:
            QToolTip::hideText();
            break;
        case QEvent::ToolTipChange:
            // A click by Space changes what the next one would do: the tip on
            // show follows, as long as it is this control's.
            if (control->hasFocus() && QToolTip::isVisible()) {
                ShowTipBeside(control, control->toolTip());
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

bool IsKeyboardFocus(Qt::FocusReason reason)
{
    return reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason;
}

void ShowTipBeside(QWidget* control, const QString& text)
{
    const QPoint middle = control->mapToGlobal(control->rect().center());
    QToolTip::showText(middle, text, control);
}

void ShowTipOnceFocused(QWidget* control, const std::function<QString()>& text)
{
    QMetaObject::invokeMethod(
        control,
        [control, text] {
            if (control->hasFocus()) {
                ShowTipBeside(control, text());
            }
        },
        Qt::QueuedConnection);
}

void ShowToolTipOnFocus(QWidget* control)
{
    static ToolTipOnFocus filter;
    control->installEventFilter(&filter);
}

} // namespace vantorel
