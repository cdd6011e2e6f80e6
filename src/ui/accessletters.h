#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace vantorel {

// The letter of `caption` that Alt (or a letter in an open menu) chooses,
// upper-cased: the character after a lone "&" ("&&" is an ampersand shown as
// such); a null QChar when the caption has none.
QChar AccessLetterOf(const QString& caption);

// A caption that shows `text` as it is: an "&" in a file or character name is
// shown, rather than taken as the mark of an access letter.
QString LiteralCaption(QString text);

// `caption` with an access letter that is not in `taken` (upper-case
// letters), and that letter added to `taken`: a caption that has one keeps it;
// otherwise the first letter of a word is preferred, then any other letter or
// digit. Unchanged when every one of its letters is taken. What the caption
// shows on screen stays the same but for the underline.
QString WithAccessLetter(const QString& caption, QString& taken);

// Gives every menu, menu item and dialog button of the program an access
// letter, unique among its neighbours, as its caption stands at the time,
// whatever language it is in: each menu and the menu bar whenever an item
// is added or its caption changes (an undo caption, a recent file, another
// language), a dialog's push buttons as they are shown (every question's
// Save, Discard, Cancel...), then the captions that name its boxes. The main window's own buttons are left
// alone, so that Alt with a letter opens the menus there.
class AccessLetters final : public QObject {
    Q_OBJECT

  public:
    // Watches the whole application from now on; once, however often called.
    static void Install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    AccessLetters() = default;

    // The actions of a menu or menu bar.
    void letterMenu(QWidget* menu);
    // The push buttons of a dialog, then its captions.
    void letterDialog(QWidget* dialog);

    bool m_busy = false;
};

} // namespace vantorel
