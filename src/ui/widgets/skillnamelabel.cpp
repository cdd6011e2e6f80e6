#include "ui/widgets/skillnamelabel.h"

#include "ui/widgets/focustip.h"
#include "ui/widgets/skillnameaccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolTip>

namespace vantorel {

namespace {

bool IsActivationKey(const QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

} // namespace

SkillNameLabel::SkillNameLabel(QWidget* parent) : QLabel(parent)
{
    SkillNameAccessible::Register();
    // Tab reaches it; a mouse click does not steal the focus from the box
    // being typed in, just as with the step buttons beside it.
    setFocusPolicy(Qt::TabFocus);
}

void SkillNameLabel::activate()
{
    emit activated();
}

void SkillNameLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    if (IsKeyboardFocus(event->reason())) {
        ShowTipOnceFocused(this, [this] { return Description(); });
    }
}

void SkillNameLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    QToolTip::hideText();
}

void SkillNameLabel::keyPressEvent(QKeyEvent* event)
{
    if (IsActivationKey(event)) {
        event->accept();
        // A held key must not reopen the dialog over and over.
        if (!event->isAutoRepeat()) {
            activate();
        }
        return;
    }
    QLabel::keyPressEvent(event);
}

void SkillNameLabel::mousePressEvent(QMouseEvent* event)
{
    // Taking the press is what brings the release, the click, back here.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void SkillNameLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Like a button: letting go outside the name cancels the click.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        if (rect().contains(event->position().toPoint())) {
            activate();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void SkillNameLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // The frame hugs the text rather than the whole, mostly empty, label.
    constexpr int kPadding = 2;
    const QSize textSize(fontMetrics().horizontalAdvance(text()) + 2 * kPadding, height());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect =
        QStyle::alignedRect(layoutDirection(), alignment(), textSize, contentsRect()).intersected(rect());
    option.backgroundColor = palette().color(backgroundRole());
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace vantorel
