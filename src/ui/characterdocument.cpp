#include "ui/characterdocument.h"

#include "files/catalogueloader.h"
#include "files/characterfile.h"
#include "ui/formwidgets.h"

#include <QCoreApplication>

#include <utility>

namespace vantorel {

CharacterDocument::CharacterDocument(ScreenFeedback& screen, QWidget* dialogParent)
    : m_screen(screen), m_dialogParent(dialogParent), m_rules(screen)
{
}

void CharacterDocument::StartUp()
{
    apply([this] {
        m_rules.StartUp(QCoreApplication::applicationDirPath().toStdString(),
                        [](const std::string& programDirectory, SkillCatalogue& catalogue) {
                            LoadSkillCatalogue("skills.txt", programDirectory, catalogue);
                        });
    });
}

template <typename Action> void CharacterDocument::apply(Action&& action)
{
    std::forward<Action>(action)();
    emit changed();
}

// ---------------------------------------------------------------- user actions

void CharacterDocument::RaiseAttribute(int i)
{
    apply([this, i] { m_rules.RaiseAttribute(i); });
}

void CharacterDocument::LowerAttribute(int i)
{
    apply([this, i] { m_rules.LowerAttribute(i); });
}

void CharacterDocument::SetAttributeText(int i, const QString& text)
{
    apply([this, i, &text] { m_rules.SetAttributeText(i, text.toStdString()); });
}

void CharacterDocument::RaiseSkillLevel(int row)
{
    apply([this, row] { m_rules.RaiseSkillLevel(row); });
}

void CharacterDocument::LowerSkillLevel(int row)
{
    apply([this, row] { m_rules.LowerSkillLevel(row); });
}

void CharacterDocument::SetSkillLevelText(int row, const QString& text)
{
    apply([this, row, &text] { m_rules.SetSkillLevelText(row, text.toStdString()); });
}

void CharacterDocument::EditSpecializations(int row)
{
    apply([this, row] { m_rules.EditSpecializations(row); });
}

void CharacterDocument::SelectCategory(int entry)
{
    apply([this, entry] { m_rules.SetSkillCatsSelection(entry); });
}

void CharacterDocument::ShowStatus(int row)
{
    apply([this, row] { m_rules.SetStatus(row); });
}

void CharacterDocument::SetName(const QString& name)
{
    apply([this, &name] { m_rules.SetCharacterName(name.toStdString()); });
}

void CharacterDocument::SelectCampaign(Campaign level)
{
    apply([this, level] { m_rules.SelectCampaignSetting(level); });
}

void CharacterDocument::ToggleNewPlayerLimits()
{
    apply([this] { m_rules.ToggleNewPlayerLimits(); });
}

void CharacterDocument::Reset()
{
    apply([this] { m_rules.ResetCharacter(); });
}

// ------------------------------------------------------------ character files

QString CharacterDocument::askForCharacterFile(QFileDialog::AcceptMode mode)
{
    // Built by hand rather than through the static helpers so the dialog keeps
    // a name that tests and accessibility tools can find.
    QFileDialog dialog(m_dialogParent);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(ToQString(m_rules.Record().ProgramDirectory));
    const QString characterFiles = QStringLiteral("Character Files (*.chr)");
    dialog.setNameFilters({QStringLiteral("All Files (*.*)"), characterFiles});
    dialog.selectNameFilter(characterFiles);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void CharacterDocument::Load()
{
    const QString fileName = askForCharacterFile(QFileDialog::AcceptOpen);
    if (fileName.isEmpty()) {
        return;
    }
    CharacterFile::LoadOutcome outcome;
    apply([this, &fileName, &outcome] {
        outcome = CharacterFile::LoadCharacterFile(fileName.toStdString(), m_rules);
    });
    if (!outcome.problem.empty()) {
        m_screen.ShowWarning(outcome.problem, {});
    }
}

void CharacterDocument::Save()
{
    const QString fileName = askForCharacterFile(QFileDialog::AcceptSave);
    if (fileName.isEmpty()) {
        return;
    }
    const CharacterFile::SaveOutcome outcome =
        CharacterFile::WriteCharacterFile(fileName.toStdString(), m_rules);
    if (!outcome.ok) {
        m_screen.ShowWarning(outcome.problem, {});
    }
}

} // namespace vantorel
