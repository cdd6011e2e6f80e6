#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace vantorel::bench {

// Ends the application once `window` has painted for the first time, that is
// as soon as the user would see it. Gives up with exit code 1 after ten
// seconds, so a window that never shows cannot hang a timing run.
class QuitWhenShown final : public QObject {
  public:
    explicit QuitWhenShown(QWidget& window) : m_window(window)
    {
        m_window.installEventFilter(this);
        QTimer::singleShot(10000, QCoreApplication::instance(), [] { QCoreApplication::exit(1); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint && !m_quitting) {
            m_quitting = true;
            // Queued, so that the paint under way finishes first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& m_window;
    bool m_quitting = false;
};

} // namespace vantorel::bench
