#include "ui/widgets/skillnameaccessible.h"

#include "ui/widgets/accessiblefactory.h"
#include "ui/widgets/skillnamelabel.h"

namespace vantorel {

SkillNameAccessible::SkillNameAccessible(SkillNameLabel* label)
    : QAccessibleWidget(label, QAccessible::Button)
{
}

void SkillNameAccessible::Register()
{
    InstallAccessibleFactory<SkillNameLabel, SkillNameAccessible>();
}

SkillNameLabel* SkillNameAccessible::label() const
{
    return static_cast<SkillNameLabel*>(widget());
}

QString SkillNameAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && label()->accessibleName().isEmpty()) {
        return label()->text();
    }
    if (t == QAccessible::Description) {
        return label()->Description();
    }
    return QAccessibleWidget::text(t);
}

QStringList SkillNameAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void SkillNameAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction()) {
        // Queued: the click may open a modal dialog, whose event loop must
        // not run inside the assistive tool's request.
        QMetaObject::invokeMethod(label(), &SkillNameLabel::activate, Qt::QueuedConnection);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList SkillNameAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction()) {
        return {QStringLiteral("Space")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace vantorel
