/*
 * Adds Random Character to the Options menu and runs it. run reloads the archetypes and names from
 * the program directory, builds the dialog's note and problem text, and shows
 * RandomCharacterDialog. Only after the user accepts does it ask DocumentCommands whether the
 * character may be replaced, and then MakeRandom changes it. The archetype last accepted is kept
 * for the next run even when the replacement is then refused.
 */
#include "ui/randomcharactercommand.h"

#include "core/datafilereport.h"
#include "core/randomcharacter.h"
#include "core/seededrandom.h"
#include "files/randomdatafiles.h"
#include "ui/characterdocument.h"
#include "ui/documentcommands.h"
#include "ui/formwidgets.h"
#include "ui/randomcharacterdialog.h"
#include "ui/utf8text.h"

#include <QAction>
#include <QMenu>

namespace vantorel {

RandomCharacterCommand::RandomCharacterCommand(CharacterDocument& document, DocumentCommands& files,
                                               QMenu* menu, QWidget* window)
    : QObject(window), m_document(document), m_files(files), m_window(window)
{
    menu->addSeparator();
    QAction* action = MakeAction(menu, "RandomCharacter", tr("Random Character..."));
    connect(action, &QAction::triggered, this, &RandomCharacterCommand::run);
}

void RandomCharacterCommand::run()
{
    const CharacterRecord& record = m_document.Rules().Record();
    const ArchetypeFile archetypes = LoadArchetypes(std::string(kArchetypeFileName), record.ProgramDirectory);
    const NameList names = LoadNameList(std::string(kNameListFileName), record.ProgramDirectory);

    const QString note =
        (record.NewPlayerLimits ? tr("A whole character at the campaign level %1, within New Player Limits.")
                                : tr("A whole character at the campaign level %1."))
            .arg(ToQString(ShownCampaignName(record.CampaignSetting))) +
        QLatin1Char(' ') + tr("The same seed and archetype give the same character again.");
    QStringList problems;
    if (archetypes.report.HasProblems()) {
        problems << ToQString(ArchetypeReportSummary(archetypes.report));
    }
    // An empty name list is reported even without file problems, and the summary names the
    // fallback name that FallbackName gives for the first archetype.
    if (names.names.empty() || names.report.HasProblems()) {
        problems << ToQString(
            NameListReportSummary(names.report, FallbackName(archetypes.archetypes.front(), 0)));
    }

    RandomCharacterDialog dialog(archetypes.archetypes, note, problems.join(QLatin1Char('\n')), m_window);
    // On the first run in this window the balanced archetype is offered; an unknown name falls
    // back to the first entry inside selectArchetype.
    dialog.selectArchetype(m_lastArchetype.isEmpty() ? ToQString(kBalancedArchetypeName) : m_lastArchetype);
    dialog.setSeed(FreshSeed());
    // A missing seed ends the command just as Cancel does.
    if (dialog.exec() != QDialog::Accepted || !dialog.seed()) {
        return;
    }
    const Archetype& archetype = archetypes.archetypes.at(static_cast<std::size_t>(dialog.archetypeIndex()));
    // The choice is remembered before mayReplace, so a refused replacement still keeps it for the
    // next run.
    m_lastArchetype = ToQString(archetype.Name);
    if (!m_files.mayReplace()) {
        return;
    }
    m_document.MakeRandom({archetype, *dialog.seed(), names.names});
}

} // namespace vantorel
