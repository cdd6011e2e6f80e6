#pragma once

#include <QAccessibleWidget>

namespace vantorel {

// What assistive tools see of a widget that only tells something (a
// RefusalNotice, an Announcer): a notification, named by the widget's "text"
// property. On Linux a notification that appears is read out without the
// focus moving to it.
class NotificationAccessible final : public QAccessibleWidget {
  public:
    explicit NotificationAccessible(QWidget* widget);

    QString text(QAccessible::Text t) const override;
};

} // namespace vantorel
