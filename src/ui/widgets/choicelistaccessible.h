#pragma once

#include <QAccessibleWidget>

namespace vantorel {

class ChoiceList;

// What assistive tools see of a ChoiceList: a combo box named by its
// accessible name (else the caption whose buddy it is), whose value is the
// entry on show, whose one child is its list of entries, and whose press
// action opens that list.
class ChoiceListAccessible final : public QAccessibleWidget {
  public:
    explicit ChoiceListAccessible(ChoiceList* list);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    ChoiceList* list() const;
};

} // namespace vantorel
