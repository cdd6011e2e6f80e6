#pragma once

#include "core/sharedtext.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vantorel {

class CharacterDocument;

// The Notes tab: who the character is. The concept on one line, the
// background, the description (looks and manner) and the notes as plain
// text that scrolls, and the portrait with "Choose Picture..." and "Remove
// Picture". Hands every edit to the document, where a run of typing in one
// box is one step of undo, and mirrors the document after every change
// (undo, redo, load, reset), writing a box only when its text differs.
//
// Like the Skills tab it builds its controls when first shown, so it costs
// start-up nothing; built, it shows the document as it stands.
class NotesPage final : public QWidget {
    Q_OBJECT

  public:
    // An empty page that builds its controls (Concept, Background,
    // Description, Notes, Portrait, ChoosePortrait, RemovePortrait) when
    // first shown and follows `document` from then on. `startFolder` gives
    // the folder the picture's file dialog opens in.
    NotesPage(CharacterDocument& document, std::function<QString()> startFolder, QWidget* parent = nullptr);

    // Whether the controls exist yet: from the page's first showing on.
    bool IsBuilt() const { return m_built; }

    // Mirrors the document's texts and portrait; nothing while not built.
    void Refresh();

    // Makes the picture file `path` the portrait, one step of undo; a file
    // that is no usable picture gets a warning box and changes nothing.
    // What "Choose Picture..." does once the file dialog has given a file.
    void choosePortraitFile(const QString& path);

  protected:
    // The first showing builds the controls.
    void showEvent(QShowEvent* event) override;

  private:
    // A multi-line box and what it last showed of the document.
    struct TextBox final {
        QPlainTextEdit* edit = nullptr;
        SharedText shown;
    };

    void build();
    TextBox makeTextBox(const QString& objectName, const QString& caption,
                        void (CharacterDocument::*set)(const QString&), int row);
    void mirror(TextBox& box, const SharedText& text);
    void showPortrait(const SharedText& png);
    void choosePortrait();

    CharacterDocument& m_document;
    std::function<QString()> m_startFolder;
    bool m_built = false;
    bool m_mirroring = false; // writes of the page's own, not the user's typing
    QLineEdit* m_concept = nullptr;
    TextBox m_background;
    TextBox m_description;
    TextBox m_notes;
    QLabel* m_portrait = nullptr;
    SharedText m_shownPortrait;
    bool m_portraitMirrored = false; // whether m_shownPortrait is on show
    QPushButton* m_choose = nullptr;
    QPushButton* m_remove = nullptr;
};

} // namespace vantorel
