#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

namespace vantorel {

// Tells screen readers what just happened without showing it: an object that
// assistive tools meet as a notification, named by the text, which appears
// anew for every text. A notification that appears is what a screen reader
// reads out wherever the focus is, so a change away from the focus (the
// value beside a "+", the points left) is heard. It draws nothing, takes no
// focus and no click, and sighted users never see it.
//
// Use: one per window, made on a widget that is always on show; say(text)
// after each change the user should hear of.
class Announcer final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

  public:
    // Hidden until the first text. `host` must not be null.
    explicit Announcer(QWidget* host);

    // Appears with `text` (replacing the one before, which is not read
    // further), and goes again a few seconds later. An empty text says nothing.
    void say(const QString& text);

    // The text last said.
    const QString& text() const { return m_text; }

  signals:
    // As `text` appears, for whoever keeps a record of what was said.
    void said(const QString& text);

  protected:
    // Nothing to draw: the notification is for assistive tools only.
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_text;
    QTimer m_timer;
};

} // namespace vantorel
