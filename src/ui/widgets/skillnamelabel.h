#pragma once

#include <QLabel>

#include <functional>

namespace vantorel {

// A skill's name on the Skills tab. Clicking it asks for that skill's
// specializations; so that this works without a mouse too, the name takes the
// keyboard focus by Tab, shows a focus frame and its description as a
// tooltip, answers Space and Enter like a button, and presents itself to
// assistive tools as a button.
class SkillNameLabel final : public QLabel {
    Q_OBJECT

  public:
    explicit SkillNameLabel(QWidget* parent = nullptr);

    // Does what a click does: emits activated().
    void activate();

    // What describes the skill to assistive tools. Composed only when a tool
    // asks, since most users never need it; without a describer, the
    // accessible description set on the label.
    void SetDescriber(std::function<QString()> describe) { m_describe = std::move(describe); }
    QString Description() const { return m_describe ? m_describe() : accessibleDescription(); }

  signals:
    // A left click on the name, Space or Enter while it has the focus, or the
    // press action of its accessible interface.
    void activated();

  protected:
    // Reached by the keyboard, the name explains itself as the status line
    // does under the mouse: its description, as a tooltip beside it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<QString()> m_describe;
};

} // namespace vantorel
