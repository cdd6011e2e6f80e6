#pragma once

#include <QAccessible>
#include <QLatin1String>

namespace vantorel {

// Makes Qt build an `Interface` (a QAccessibleWidget taking a `Widget*`) for
// every `Widget` it is asked about. Safe to call more than once.
template <typename Widget, typename Interface> void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className != QLatin1String(Widget::staticMetaObject.className())) {
                return nullptr;
            }
            auto* widget = qobject_cast<Widget*>(object);
            return widget ? new Interface(widget) : nullptr;
        });
        return true;
    }();
    (void)installed;
}

} // namespace vantorel
