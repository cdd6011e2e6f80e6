#include "ui/widgets/refusalnoticeaccessible.h"

#include "ui/widgets/accessiblefactory.h"
#include "ui/widgets/refusalnotice.h"

namespace vantorel {

RefusalNoticeAccessible::RefusalNoticeAccessible(RefusalNotice* notice)
    : QAccessibleWidget(notice, QAccessible::Notification)
{
}

void RefusalNoticeAccessible::Register()
{
    InstallAccessibleFactory<RefusalNotice, RefusalNoticeAccessible>();
}

QString RefusalNoticeAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
}

} // namespace vantorel
