/*
 * Presents a ChoiceList to assistive tools as a combo box. Its value is the current entry's text,
 * its state reports expanded while the popup view is visible, and the popup view is its only
 * child. The show-menu and press actions both open the popup, are listed ahead of the base class's
 * actions, and are bound to Alt+Down.
 */
#include "ui/widgets/choicelistaccessible.h"

#include "ui/widgets/choicelist.h"

#include <QAbstractItemView>

namespace vantorel {

ChoiceListAccessible::ChoiceListAccessible(ChoiceList* list) : QAccessibleWidget(list, QAccessible::ComboBox)
{
}

ChoiceList* ChoiceListAccessible::list() const
{
    // The cast holds because the constructor takes only a ChoiceList and hands it to the base as
    // the widget.
    return static_cast<ChoiceList*>(widget());
}

QString ChoiceListAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return list()->currentText();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State ChoiceListAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Always expandable; expanded and collapsed are opposites, read from whether the popup view is
    // visible when asked.
    state.expandable = true;
    state.expanded = list()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
}

int ChoiceListAccessible::childCount() const
{
    // The one child is the popup view, reported even while the list is closed.
    return 1;
}

QAccessibleInterface* ChoiceListAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

int ChoiceListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Any other interface, or null, gets -1, meaning it is not a child.
    return child != nullptr && child->object() == list()->view() ? 0 : -1;
}

QStringList ChoiceListAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void ChoiceListAccessible::doAction(const QString& actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction()) {
        list()->showPopup();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QStringList ChoiceListAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == showMenuAction() || actionName == pressAction()) {
        return {QStringLiteral("Alt+Down")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace vantorel
