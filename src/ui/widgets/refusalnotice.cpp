#include "ui/widgets/refusalnotice.h"

#include "ui/widgets/accessiblefactory.h"
#include "ui/widgets/notificationaccessible.h"
#include "ui/widgets/uifonts.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace vantorel {

namespace {

constexpr int kWidest = 300; // px: wrapped beyond that
constexpr int kMargin = 4;
constexpr int kGap = 2; // between the control and the notice

} // namespace

RefusalNotice::RefusalNotice(QWidget* host) : QLabel(host)
{
    InstallAccessibleFactory<RefusalNotice, NotificationAccessible>();
    setObjectName(QStringLiteral("RefusalNotice"));
    setFont(FormFont());
    setWordWrap(true);
    setMargin(kMargin);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    // It may stand over other controls: clicks go through to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    // Watches every press from now on, to know which control was used last
    // and to end a notice once the user moves on.
    qApp->installEventFilter(this);
}

int RefusalNotice::displayMilliseconds(const QString& reason)
{
    return static_cast<int>(std::min<qsizetype>(2500 + 50 * reason.size(), 10000));
}

void RefusalNotice::showReason(const QString& reason, const QWidget* near)
{
    // Hidden first, so that every reason appears anew, for screen readers too.
    hide();
    setText(reason);
    const QFontMetrics metrics(font());
    const int chrome = 2 * (kMargin + frameWidth());
    const auto wrapped = [&metrics, &reason](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, reason);
    };
    // The narrowest width that takes no more lines than the widest: a
    // wrapped reason gets lines of even length, not a word alone at the end.
    const int lines = wrapped(kWidest - chrome).height();
    int narrow = (kWidest - chrome) / 2;
    int wide = kWidest - chrome;
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (wrapped(middle).height() <= lines) {
            wide = middle;
        } else {
            narrow = middle + 1;
        }
    }
    const QRect text = wrapped(wide);
    resize(text.width() + chrome + 1, text.height() + chrome);
    placeBeside(near);
    raise();
    show();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    m_timer.start(displayMilliseconds(reason));
}

void RefusalNotice::placeBeside(const QWidget* near)
{
    QWidget* host = parentWidget();
    const QRect room = host->rect();
    QPoint place(room.left(), room.bottom() + 1 - height());
    if (near && host->isAncestorOf(near)) {
        const QRect control(near->mapTo(host, QPoint(0, 0)), near->size());
        place = QPoint(control.left(), control.bottom() + 1 + kGap);
        if (place.y() + height() > room.bottom() + 1) {
            place.setY(control.top() - kGap - height());
        }
    }
    place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
    place.setY(std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    move(place);
}

bool RefusalNotice::eventFilter(QObject* watched, QEvent* event)
{
    // The user has moved on: the next press ends the notice (and still
    // reaches its target).
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        if (isVisible()) {
            hide();
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == window()) {
            m_lastTouched = widget;
        }
    }
    return QLabel::eventFilter(watched, event);
}

void RefusalNotice::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QLabel::hideEvent(event);
}

} // namespace vantorel
