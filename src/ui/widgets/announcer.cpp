#include "ui/widgets/announcer.h"

#include "ui/widgets/accessiblefactory.h"
#include "ui/widgets/notificationaccessible.h"

#include <QAccessible>

namespace vantorel {

namespace {

// Long enough for a screen reader to ask for the text after it appears.
constexpr int kShownMilliseconds = 5000;

} // namespace

Announcer::Announcer(QWidget* host) : QWidget(host)
{
    InstallAccessibleFactory<Announcer, NotificationAccessible>();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A point in the corner: a notification of no size may be passed over.
    setGeometry(0, 0, 1, 1);
    hide();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void Announcer::say(const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    // Hidden first, so that every text appears anew.
    hide();
    m_text = text;
    show();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    m_timer.start(kShownMilliseconds);
    emit said(m_text);
}

void Announcer::paintEvent(QPaintEvent* /*event*/)
{
}

} // namespace vantorel
