#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QWidget;

namespace vantorel {

class CharacterDocument;
class DocumentCommands;

// Options > "Random Character..." (RandomCharacter): reads the archetypes
// and the name list beside the catalogue afresh (so an edit of either shows
// at once), asks for an archetype and a seed (RandomCharacterDialog, a fresh
// seed each time, the archetype last chosen in this window), asks about
// unsaved changes (DocumentCommands::mayReplace), then makes the window's
// character a random one, one step of undo.
//
//   new RandomCharacterCommand(document, files, optionsMenu, window);
class RandomCharacterCommand final : public QObject {
    Q_OBJECT

  public:
    // Adds the command to the end of `menu`; the dialog and boxes open over
    // `window`, which owns this object.
    RandomCharacterCommand(CharacterDocument& document, DocumentCommands& files, QMenu* menu,
                           QWidget* window);

    // The command, as the menu runs it.
    void run();

  private:
    CharacterDocument& m_document;
    DocumentCommands& m_files;
    QWidget* m_window;
    QString m_lastArchetype;
};

} // namespace vantorel
