#pragma once

#include <QAccessibleWidget>

namespace vantorel {

class RefusalNotice;

// What assistive tools see of a RefusalNotice: a notification, named by its
// text. On Linux a notification that appears is read out without the focus
// moving to it.
class RefusalNoticeAccessible final : public QAccessibleWidget {
  public:
    explicit RefusalNoticeAccessible(RefusalNotice* notice);

    // Makes Qt build this interface for every RefusalNotice. Safe to call
    // more than once.
    static void Register();

    QString text(QAccessible::Text t) const override;
};

} // namespace vantorel
