#pragma once

#include "core/characterrules.h"
#include "core/randomcharacter.h"
#include "core/screenfeedback.h"
#include "core/undohistory.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace vantorel {

// The character being edited: the rules that hold it, its undo history, the
// file it was last loaded from or saved to, and whether it differs from that
// file. Every user action of every view comes here; after each one the
// document emits changed(), on which views mirror the rules' shown values.
// It holds state and gives results: it asks no question and opens no dialog
// or box (DocumentCommands does, over its window), so each window can hold a
// document of its own, and a document needs no window at all. It decides
// nothing about the character itself.
class CharacterDocument final : public QObject {
    Q_OBJECT

  public:
    // What became of loading or saving a file.
    struct FileOutcome final {
        // Loaded: the character is now the file's. Saved: the file holds the
        // character. Otherwise nothing changed, on screen or on disk.
        bool ok = false;
        // What the user should be told, naming the file (bytes that are no
        // UTF-8 shown as "\xFF"): why nothing was done, what of a loaded file
        // was not read as written, or that a saved file's folder was not
        // confirmed by the disk. Empty when there is nothing to tell.
        QString problem;
    };

    // `screen` answers what the rules ask of a screen: their beeps and
    // warnings, the specialization dialog, the Attributes tab. Nothing is
    // loaded until StartUp.
    explicit CharacterDocument(ScreenFeedback& screen, QObject* parent = nullptr);

    // A document whose character is a copy of `started`'s, sharing its
    // catalogue, so that another window needs no catalogue read of its own.
    // Nothing is shown until StartFresh.
    CharacterDocument(ScreenFeedback& screen, const CharacterRules& started, QObject* parent = nullptr);

    // The start-up sequence of the rules, reading "skills.txt" from the working
    // directory, else from the program's directory. The character it leaves
    // counts as saved, and the history is empty. Ends with changed().
    void StartUp();

    // The character as it stands counts as saved, and the history is
    // empty, as after StartUp, without reading the catalogue again. Ends
    // with changed().
    void StartFresh();

    // The character and what the screen should show of it.
    const CharacterRules& Rules() const { return m_rules; }

    // --- user actions: each runs one rule, records a step of undo when the
    // character changed, then emits changed() --------------------------------

    // "+" and "-" beside attribute i (0..9), and the user typing into Att(i).
    void RaiseAttribute(int i);
    void LowerAttribute(int i);
    void SetAttributeText(int i, const QString& text);

    // "+" and "-" of grid row `row`, the user typing into its level box, and a
    // click on its name (the specialization dialog).
    void RaiseSkillLevel(int row);
    void LowerSkillLevel(int row);
    void SetSkillLevelText(int row, const QString& text);
    void EditSpecializations(int row);

    // The category list's choice, and the mouse over a control of grid row
    // `row`; neither changes the character, so neither is a step.
    void SelectCategory(int entry);
    void ShowStatus(int row);

    // The user typing into the name box.
    void SetName(const QString& name);

    // The Notes tab: typing into the Concept, Background, Description and
    // Notes boxes (a typing run each, as for the name), and "Choose
    // Picture..." with the picture as the window encoded it (PNG, scaled to
    // at most 512 pixels on its longer side) and "Remove Picture" (a step
    // each). SetPortrait gives false, and changes nothing, for a picture
    // larger than the character keeps (kPortraitBytes).
    void SetConcept(const QString& text);
    void SetBackground(const QString& text);
    void SetDescription(const QString& text);
    void SetNotes(const QString& text);
    bool SetPortrait(const QByteArray& png);
    void RemovePortrait();

    // The menu commands. Reset leaves the document without a file (undone,
    // the file comes back); work it replaces unsaved stays counted as
    // modified, whatever the fresh character, until it is saved or discarded.
    void SelectCampaign(Campaign level);
    void ToggleNewPlayerLimits();
    void Reset();

    // Options > Random Character...: the character becomes a random one
    // (MakeRandomCharacter) under the campaign level and New Player Limits
    // in force, one step of undo ("Random Character").
    void MakeRandom(const RandomCharacterRequest& request);

    // The focus left a box being typed in: the next edit starts a new step.
    void EndTypingRun() { m_history.EndTypingRun(); }

    // --- undo -----------------------------------------------------------------

    // Brings back the whole state from before the newest step, or from after
    // the next undone one; for a Load also the file and what it held, so the
    // modified state comes back with it. Nothing happens when there is no
    // such step.
    void Undo();
    void Redo();

    // Labels of the steps Undo and Redo would take ("Raise Agility"); empty
    // when there is none.
    QString UndoLabel() const { return QString::fromStdString(m_history.UndoLabel()); }
    QString RedoLabel() const { return QString::fromStdString(m_history.RedoLabel()); }

    // --- files ------------------------------------------------------------------

    // The file the character belongs to (absolute; FileNameBytes gives its
    // bytes): the one last loaded or saved; empty before any, and after a
    // Reset.
    const QString& FilePath() const { return m_filePath; }

    // The folder of the file the document last belonged to, kept after a
    // Reset; empty before any.
    const QString& Folder() const { return m_folder; }

    // Whether the character holds work that no file holds: it differs from
    // the one last loaded or saved (at start-up, from the fresh character),
    // or work was reset before it was saved.
    bool IsModified() const { return m_modified; }

    // Loads `path` as one step of undo: reads it into a copy of the
    // character first, so a file that cannot be read, or is not a character
    // file at all, is refused and the character stays as it was. A file that
    // stops making sense part-way is loaded up to that line, and the outcome
    // says so. The rules' own beeps and warnings reach the screen as the file
    // is read. Once the file has been read, and before it replaces the
    // character, `mayReplace` (when given) is asked; when it says no, nothing
    // changes and the outcome is not ok, with nothing to tell.
    FileOutcome LoadFile(const QString& path, const std::function<bool()>& mayReplace = {});

    // Loads the recovery copy `copy` as LoadFile does, but as work that no
    // file holds yet: the character belongs to `belongsTo` (empty: to no
    // file) and counts as modified; that file is not read, nor touched until
    // a save.
    FileOutcome RestoreCopy(const QString& copy, const QString& belongsTo);

    // Writes the character to `path`, which then is the document's file; a
    // failure never costs the file on disk. Not a step of undo, and ends
    // any typing run.
    FileOutcome SaveFile(const QString& path);

  signals:
    // After every action, whether or not it changed anything.
    void changed();

    // After changed(), when an action changed something worth hearing, and
    // after every Undo, Redo, Load and Reset: what it changed, in a few words
    // for a screen reader ("Agility 2, 13 attribute points left"; "Undo Raise
    // Agility: Agility 1, 16 attribute points left"). Composed by the core
    // (DescribeChange), so every screen says the same.
    void announced(const QString& text);

  private:
    // Runs one action on the rules, records it as a step labelled `label`
    // when it changed the character, and tells the views.
    template <typename Action> void apply(const QString& label, Action&& action);

    // One edit of a run of typing into the box `box`.
    template <typename Action> void type(const std::string& box, const QString& label, Action&& action);

    // Undo and Redo: puts back the state on one side of `step` (`after` for
    // a redo), with the file and saved state of that side for a Load.
    void restore(const UndoHistory::Step* step, bool after);

    // After an action: the modified state from the state it left, then
    // changed(), then announced() with what changed from `before`; after the
    // name `step` when it is not empty, and then even when nothing changed.
    void finish(const CharacterRules::State& before, const CharacterRules::State& after,
                const QString& step = {});

    // The document's file becomes `path` (made absolute; empty for none).
    void setFilePath(const QString& path);

    // Records a step that also takes the document to the file `path` and
    // the saved state `saved`, and takes them on when it was recorded.
    bool recordWithFile(const QString& label, const CharacterRules::State& before,
                        const CharacterRules::State& after, const QString& path,
                        std::optional<CharacterRules::State> saved);

    // LoadFile and RestoreCopy: reads `path` and, once `mayReplace` agrees,
    // takes it on as a step labelled `label`, belonging to `belongsTo` and
    // counted as saved when `saved`.
    FileOutcome load(const QString& path, const QString& label, const QString& belongsTo, bool saved,
                     const std::function<bool()>& mayReplace);

    QString skillName(int row) const;

    ScreenFeedback& m_screen;
    CharacterRules m_rules;
    UndoHistory m_history;
    QString m_filePath;
    QString m_folder;
    // The character as last loaded or saved; none when no file holds what
    // was last worked on (it was reset unsaved).
    std::optional<CharacterRules::State> m_saved;
    bool m_modified = false;
};

} // namespace vantorel
