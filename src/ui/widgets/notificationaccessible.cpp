#include "ui/widgets/notificationaccessible.h"

#include <QVariant>
#include <QWidget>

namespace vantorel {

NotificationAccessible::NotificationAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Notification)
{
}

QString NotificationAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        return widget()->property("text").toString();
    }
    return QAccessibleWidget::text(t);
}

} // namespace vantorel
