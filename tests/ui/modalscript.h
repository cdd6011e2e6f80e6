#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <utility>

// Answers the modal windows a GUI test expects, in the order it expects them.
// A modal window runs its own event loop, so a timer looks for the active one
// and hands it to the next answer. Any other modal window is closed and
// recorded, so no test can hang on it.
class ModalScript final {
  public:
    using Answer = std::function<void(QWidget*)>;

    ModalScript()
    {
        QObject::connect(&m_watch, &QTimer::timeout, &m_watch, [this] { answerActiveModal(); });
    }

    // Forgets everything from an earlier test and starts watching.
    void start()
    {
        m_script.clear();
        m_answered.clear();
        m_unexpected.clear();
        m_watch.start(10);
    }

    void stop() { m_watch.stop(); }

    // The next modal window to open gets `answer`.
    void expect(Answer answer) { m_script.push_back(std::move(answer)); }

    // Every expected modal window has opened and been answered.
    bool done() const { return m_script.empty(); }

    // "title: text" of each modal window that opened while none was expected.
    const QStringList& unexpected() const { return m_unexpected; }

  private:
    void answerActiveModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            return;
        }
        // An answer may take more than one tick (a file dialog accepting later,
        // say): a dialog that has its answer is left alone until it finishes.
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog && m_answered.contains(dialog)) {
            return;
        }
        if (dialog) {
            m_answered.append(dialog);
            QObject::connect(
                dialog, &QDialog::finished, &m_watch, [this, dialog] { m_answered.removeAll(dialog); },
                Qt::SingleShotConnection);
        }
        if (m_script.empty()) {
            const auto* box = qobject_cast<QMessageBox*>(modal);
            m_unexpected << modal->windowTitle() + QStringLiteral(": ") +
                                (box ? box->text() : modal->objectName());
            modal->close();
            return;
        }
        const Answer answer = std::move(m_script.front());
        m_script.pop_front();
        answer(modal);
    }

    QTimer m_watch;
    std::deque<Answer> m_script;
    QList<QPointer<QDialog>> m_answered;
    QStringList m_unexpected;
};

// A caption as the screen shows it: without the "&" that marks its access
// letter ("&&" shows one "&").
inline QString Shown(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) {
            break;
        }
        shown += caption[i];
    }
    return shown;
}

// Chooses `action` as its menu item does, and lets what it set going run:
// an item that opens a modal window posts that work, so by the time this
// returns its window has opened and been answered.
inline void Choose(QAction* action)
{
    action->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}
