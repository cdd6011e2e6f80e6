#include "ui/accessletters.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextDocument>

namespace vantorel {

namespace {

// Where each shown character of `caption` stands in it: "&&" shows one "&",
// a lone "&" shows nothing.
QList<qsizetype> ShownPositions(const QString& caption)
{
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                shown << i++;
            }
            continue;
        }
        shown << i;
    }
    return shown;
}

// Adds the access letter of `caption`, if it has one, to `taken`.
void TakeLetterOf(const QString& caption, QString& taken)
{
    const QChar letter = AccessLetterOf(caption);
    if (!letter.isNull()) {
        taken += letter;
    }
}

// Gives `control` (an action, a button, a caption) an access letter not in
// `taken` unless it has one already; see WithAccessLetter.
template <typename Control> void GiveLetter(Control* control, QString& taken)
{
    if (!AccessLetterOf(control->text()).isNull()) {
        return;
    }
    const QString lettered = WithAccessLetter(control->text(), taken);
    if (lettered != control->text()) {
        control->setText(lettered);
    }
}

// Marks the flag for whatever the filter has already looked at: a change it
// makes itself raises the same events again.
class Busy final {
  public:
    explicit Busy(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Busy() { m_flag = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    bool& m_flag;
};

} // namespace

QString LiteralCaption(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QChar AccessLetterOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            continue;
        }
        if (caption[i + 1] != QLatin1Char('&')) {
            return caption[i + 1].toUpper();
        }
        ++i;
    }
    return {};
}

QString WithAccessLetter(const QString& caption, QString& taken)
{
    const QChar own = AccessLetterOf(caption);
    if (!own.isNull()) {
        taken += own;
        return caption;
    }
    const QList<qsizetype> shown = ShownPositions(caption);
    const auto isFree = [&caption, &taken](qsizetype at) {
        return caption[at].isLetterOrNumber() && !taken.contains(caption[at].toUpper());
    };
    qsizetype chosen = -1;
    // A word's first letter reads best underlined; any other will do.
    for (qsizetype k = 0; k < shown.size() && chosen < 0; ++k) {
        const bool startsWord = k == 0 || !caption[shown[k - 1]].isLetterOrNumber();
        if (startsWord && isFree(shown[k])) {
            chosen = shown[k];
        }
    }
    for (qsizetype k = 0; k < shown.size() && chosen < 0; ++k) {
        if (isFree(shown[k])) {
            chosen = shown[k];
        }
    }
    if (chosen < 0) {
        return caption;
    }
    taken += caption[chosen].toUpper();
    QString lettered = caption;
    lettered.insert(chosen, QLatin1Char('&'));
    return lettered;
}

void AccessLetters::Install()
{
    static AccessLetters* const installed = [] {
        auto* filter = new AccessLetters;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    (void)installed;
}

bool AccessLetters::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_busy || (type != QEvent::ActionAdded && type != QEvent::ActionChanged && type != QEvent::Show)) {
        return false;
    }
    if (type == QEvent::Show) {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button != nullptr && qobject_cast<QDialog*>(button->window()) != nullptr) {
            letterDialog(button->window());
        }
    } else if (qobject_cast<QMenu*>(watched) != nullptr || qobject_cast<QMenuBar*>(watched) != nullptr) {
        letterMenu(static_cast<QWidget*>(watched));
    }
    return false;
}

void AccessLetters::letterMenu(QWidget* menu)
{
    const Busy busy(m_busy);
    const QList<QAction*> actions = menu->actions();
    QString taken;
    for (const QAction* action : actions) {
        TakeLetterOf(action->text(), taken);
    }
    for (QAction* action : actions) {
        if (!action->isSeparator()) {
            GiveLetter(action, taken);
        }
    }
}

void AccessLetters::letterDialog(QWidget* dialog)
{
    const Busy busy(m_busy);
    // Only this window's own: a question asked over a dialog is a window of
    // its own, with letters of its own.
    QString taken;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->window() == dialog) {
            TakeLetterOf(button->text(), taken);
        }
    }
    // A caption's letter moves the focus to the control it names.
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr && label->window() == dialog) {
            TakeLetterOf(label->text(), taken);
        }
    }
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->window() == dialog) {
            GiveLetter(button, taken);
        }
    }
    // Then the captions of the boxes and lists, whose letters move the focus
    // there: only plain text shows a letter.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        const bool plain = label->textFormat() == Qt::PlainText ||
                           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
        if (label->buddy() != nullptr && label->window() == dialog && plain) {
            GiveLetter(label, taken);
        }
    }
}

} // namespace vantorel
