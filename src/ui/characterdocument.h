#pragma once

#include "core/characterrecord.h"
#include "core/characterrules.h"
#include "core/screenfeedback.h"

#include <QFileDialog>
#include <QObject>
#include <QString>

namespace vantorel {

// The character being edited: the rules that hold it, and the commands that
// change, load and save it. Every user action of every view comes here; after
// each one the document emits changed(), on which views mirror the rules'
// shown values. It decides nothing about the character itself.
class CharacterDocument final : public QObject {
    Q_OBJECT

public:
    // `screen` answers what the rules ask of a screen; file dialogs open over
    // `dialogParent`. Nothing is loaded until StartUp.
    CharacterDocument(ScreenFeedback& screen, QWidget* dialogParent);

    // The start-up sequence of the rules, reading "skills.txt" from the working
    // directory, else from the program's directory; ends with changed().
    void StartUp();

    // The character and what the screen should show of it.
    const CharacterRules& Rules() const { return m_rules; }

    // --- user actions: each runs one rule, then emits changed() ---------------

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

    // The category list's choice, and the mouse over a control of grid row `row`.
    void SelectCategory(int entry);
    void ShowStatus(int row);

    // The user typing into the name box.
    void SetName(const QString& name);

    // The menu commands.
    void SelectCampaign(Campaign level);
    void ToggleNewPlayerLimits();
    void Reset();

    // File > Load and File > Save: ask for a file name in the program's
    // directory, then load or save; a failure is shown as a warning and never
    // costs the character on screen or the file on disk.
    void Load();
    void Save();

signals:
    // After every action, whether or not it changed anything.
    void changed();

private:
    // Runs one action on the rules and tells the views.
    template <typename Action> void apply(Action&& action);

    QString askForCharacterFile(QFileDialog::AcceptMode mode);

    ScreenFeedback& m_screen;
    QWidget* m_dialogParent = nullptr;
    CharacterRules m_rules;
};

} // namespace vantorel
