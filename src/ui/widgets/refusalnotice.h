#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace vantorel {

// A refusal said where the user is looking, not only heard: a small note,
// styled like a tooltip, beside the control that was refused. It stays for
// long enough to read (longer for a longer reason) or until the next key or
// mouse press, never takes the focus or a click, and is no modal box. Screen
// readers meet it as a notification that appears, so they read it out.
//
// Use: one notice per window, made on the widget it may cover (the central
// widget, say); when a rule refuses, showReason(reason, the control the user
// clicked or typed in), after the beep.
class RefusalNotice final : public QLabel {
    Q_OBJECT

  public:
    // Hidden until the first reason. `host` must not be null.
    explicit RefusalNotice(QWidget* host);

    // Shows `reason` just below `near` (above it where there is no room
    // below), kept inside the host; along the host's bottom edge when `near`
    // is null or not inside the host. A notice already showing is replaced.
    void showReason(const QString& reason, const QWidget* near);

    // How long a reason of this length stays: 2.5 s, and 50 ms a character
    // more, at most 10 s.
    static int displayMilliseconds(const QString& reason);

    // The control of the host's window that the user last pressed a mouse
    // button or a key on, or null: where a refusal is best said, since the
    // rules that refuse do not know which control asked them.
    const QWidget* lastTouched() const { return m_lastTouched; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void placeBeside(const QWidget* near);

    QTimer m_timer;
    QPointer<QWidget> m_lastTouched;
};

} // namespace vantorel
