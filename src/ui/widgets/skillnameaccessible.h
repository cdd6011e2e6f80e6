#pragma once

#include <QAccessibleWidget>

namespace vantorel {

class SkillNameLabel;

// What assistive tools see of a SkillNameLabel: a button named after the skill
// (its accessible name, else its text), described by the label's describer,
// whose press action asks for the skill's specializations, exactly as a
// click does.
class SkillNameAccessible final : public QAccessibleWidget {
  public:
    explicit SkillNameAccessible(SkillNameLabel* label);

    // Makes Qt build this interface for every SkillNameLabel. Safe to call
    // more than once.
    static void Register();

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    SkillNameLabel* label() const;
};

} // namespace vantorel
