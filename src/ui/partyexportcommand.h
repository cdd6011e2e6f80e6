#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QMenu;
class QWidget;

namespace vantorel {

class CharacterDocument;

// File > Export > "Party Sheet..." (ExportParty): one PDF, or Markdown text,
// with a table of the whole party and then each member's own sheet. Asks
// whose party (PartySource: the characters of every open window as they
// stand, or character files chosen in PartyMembersDialog, each read as Load
// reads it), then where to write it (PartyExportDialog); the name's
// extension chooses the form. Changes no character and no file but the one
// written.
//
//   new PartyExportCommand(exportMenu, window, openDocuments, startFolder);
class PartyExportCommand final : public QObject {
    Q_OBJECT

  public:
    using Documents = std::function<std::vector<const CharacterDocument*>()>;

    // Adds the command to the end of `menu`. Character files are read onto
    // the catalogue and New Player Limits of `own`, the window's document.
    // `open` gives the open windows'
    // documents, the window's own among them, in the order the party is
    // listed; `startFolder` where the file dialogs open. Dialogs and boxes
    // open over `window`, which owns this object.
    PartyExportCommand(QMenu* menu, QWidget* window, const CharacterDocument& own, Documents open,
                       std::function<QString()> startFolder);

    // The command, as the menu runs it.
    void run();

    // The party sheet of the open windows' characters, written to `output`;
    // a warning box says what went wrong, if anything.
    void exportOpenWindows(const QString& output);

    // The party sheet of `files`, written to `output`, as above.
    void exportFiles(const QStringList& files, const QString& output);

  private:
    // The file the user chose to write, or empty when cancelled.
    QString askForOutput();
    void tell(bool ok, const std::vector<std::string>& lines);

    QWidget* m_window;
    const CharacterDocument& m_own;
    Documents m_open;
    std::function<QString()> m_startFolder;
};

} // namespace vantorel
