#include "ui/characterdocument.h"

#include "core/announcements.h"
#include "core/silentscreen.h"
#include "files/catalogueloader.h"
#include "files/cataloguereport.h"
#include "files/characterfile.h"
#include "ui/utf8text.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>
#include <utility>

namespace vantorel {

namespace {

// The screen of a copy of the character that a file is tried out on: beeps
// and warnings reach the user as they happen, the specialization dialog is
// never asked for while loading, and a request to bring the Attributes tab
// forward is kept until the load is accepted.
class TrialScreen final : public ScreenFeedback {
  public:
    explicit TrialScreen(ScreenFeedback& target) : m_target(target) {}

    void Beep(const std::string& reason) override { m_target.Beep(reason); }
    void ShowWarning(const std::string& text, const std::string& detail) override
    {
        m_target.ShowWarning(text, detail);
    }
    int16_t RunSpecializationDialog(const std::string& /*skillName*/, int16_t count) override
    {
        return count;
    }
    void BringAttributesTabToFront() override { broughtFront = true; }

    bool broughtFront = false;

  private:
    ScreenFeedback& m_target;
};

} // namespace

CharacterDocument::CharacterDocument(ScreenFeedback& screen, QObject* parent)
    : QObject(parent), m_screen(screen), m_rules(screen)
{
}

CharacterDocument::CharacterDocument(ScreenFeedback& screen, const CharacterRules& started, QObject* parent)
    : QObject(parent), m_screen(screen), m_rules(screen, started)
{
}

void CharacterDocument::StartUp()
{
    m_rules.StartUp(QCoreApplication::applicationDirPath().toStdString(),
                    [](const std::string& programDirectory, SkillCatalogue& catalogue) {
                        LoadSkillCatalogue(std::string(kCatalogueFileName), programDirectory, catalogue);
                    });
    StartFresh();
}

void CharacterDocument::StartFresh()
{
    m_history.Clear();
    m_saved = m_rules.Snapshot();
    finish(*m_saved, *m_saved);
}

template <typename Action> void CharacterDocument::apply(const QString& label, Action&& action)
{
    const CharacterRules::State before = m_rules.Snapshot();
    std::forward<Action>(action)();
    CharacterRules::State after = m_rules.Snapshot();
    m_history.Record(UndoHistory::Step{label.toStdString(), before, after, nullptr});
    finish(before, after);
}

template <typename Action>
void CharacterDocument::type(const std::string& box, const QString& label, Action&& action)
{
    const CharacterRules::State before = m_rules.Snapshot();
    std::forward<Action>(action)();
    const CharacterRules::State after = m_rules.Snapshot();
    m_history.RecordTyping(box, label.toStdString(), before, after);
    finish(before, after);
}

void CharacterDocument::finish(const CharacterRules::State& before, const CharacterRules::State& after,
                               const QString& step)
{
    m_modified = !m_saved || !SameCharacter(after, *m_saved);
    emit changed();
    const std::string change = DescribeChange(before, after, m_rules.Catalogue());
    if (!step.isEmpty()) {
        emit announced(QString::fromStdString(DescribeStep(step.toStdString(), change)));
    } else if (!change.empty()) {
        emit announced(QString::fromStdString(change));
    }
}

QString CharacterDocument::skillName(int row) const
{
    if (row < 0 || row >= kShownRowCount) {
        return {};
    }
    const SkillSlot slot{m_rules.Record().CurrentCategory, static_cast<int16_t>(row)};
    return QString::fromStdString(m_rules.Catalogue().NameAt(slot));
}

// ---------------------------------------------------------------- user actions

void CharacterDocument::RaiseAttribute(int i)
{
    apply(tr("Raise %1").arg(ToQString(ShownAttributeName(i))), [this, i] { m_rules.RaiseAttribute(i); });
}

void CharacterDocument::LowerAttribute(int i)
{
    apply(tr("Lower %1").arg(ToQString(ShownAttributeName(i))), [this, i] { m_rules.LowerAttribute(i); });
}

void CharacterDocument::SetAttributeText(int i, const QString& text)
{
    type("attribute " + std::to_string(i), tr("Edit %1").arg(ToQString(ShownAttributeName(i))),
         [this, i, &text] { m_rules.SetAttributeText(i, text.toStdString()); });
}

void CharacterDocument::RaiseSkillLevel(int row)
{
    apply(tr("Raise %1").arg(skillName(row)), [this, row] { m_rules.RaiseSkillLevel(row); });
}

void CharacterDocument::LowerSkillLevel(int row)
{
    apply(tr("Lower %1").arg(skillName(row)), [this, row] { m_rules.LowerSkillLevel(row); });
}

void CharacterDocument::SetSkillLevelText(int row, const QString& text)
{
    // The same box shows another skill once the category changes.
    const std::string box =
        "skill " + std::to_string(m_rules.Record().CurrentCategory) + " " + std::to_string(row);
    type(box, tr("Edit %1 Level").arg(skillName(row)),
         [this, row, &text] { m_rules.SetSkillLevelText(row, text.toStdString()); });
}

void CharacterDocument::EditSpecializations(int row)
{
    apply(tr("%1 Specializations").arg(skillName(row)), [this, row] { m_rules.EditSpecializations(row); });
}

void CharacterDocument::SelectCategory(int entry)
{
    // Showing a category changes the character only where the rules refresh
    // a stale derived value on the way; then it is a step like any other.
    const QString category = entry >= 0 && entry < kSkillCategoryCount
                                 ? ToQString(CategoryName[static_cast<std::size_t>(entry)])
                                 : QString();
    apply(tr("Skill Type %1").arg(category), [this, entry] { m_rules.SetSkillCatsSelection(entry); });
}

void CharacterDocument::ShowStatus(int row)
{
    // Runs often and changes only the status line: no step, no snapshot, and
    // a typing run goes on under a passing mouse.
    m_rules.SetStatus(row);
    emit changed();
}

void CharacterDocument::SetName(const QString& name)
{
    type("name", tr("Edit Name"), [this, &name] { m_rules.SetCharacterName(name.toStdString()); });
}

void CharacterDocument::SetConcept(const QString& text)
{
    type("concept", tr("Edit Concept"), [this, &text] { m_rules.SetConcept(text.toStdString()); });
}

void CharacterDocument::SetBackground(const QString& text)
{
    type("background", tr("Edit Background"), [this, &text] { m_rules.SetBackground(text.toStdString()); });
}

void CharacterDocument::SetDescription(const QString& text)
{
    type("description", tr("Edit Description"),
         [this, &text] { m_rules.SetDescription(text.toStdString()); });
}

void CharacterDocument::SetNotes(const QString& text)
{
    type("notes", tr("Edit Notes"), [this, &text] { m_rules.SetNotes(text.toStdString()); });
}

bool CharacterDocument::SetPortrait(const QByteArray& png)
{
    bool kept = false;
    apply(tr("Choose Picture"), [this, &png, &kept] {
        kept = m_rules.SetPortrait(std::string(png.constData(), static_cast<std::size_t>(png.size())));
    });
    return kept;
}

void CharacterDocument::RemovePortrait()
{
    apply(tr("Remove Picture"), [this] { m_rules.SetPortrait({}); });
}

void CharacterDocument::SelectCampaign(Campaign level)
{
    apply(tr("Campaign Level %1").arg(ToQString(ShownCampaignName(level))),
          [this, level] { m_rules.SelectCampaignSetting(level); });
}

void CharacterDocument::ToggleNewPlayerLimits()
{
    apply(tr("New Player Limits"), [this] { m_rules.ToggleNewPlayerLimits(); });
}

void CharacterDocument::Reset()
{
    // The fresh character belongs to no file, so that a Save cannot put it
    // over the one just left. Work the reset replaces was never saved: it
    // stays to be saved or discarded, and the question before closing asks.
    const CharacterRules::State before = m_rules.Snapshot();
    m_rules.ResetCharacter();
    const CharacterRules::State after = m_rules.Snapshot();
    std::optional<CharacterRules::State> saved;
    if (!m_modified) {
        saved = after;
    }
    recordWithFile(tr("Reset"), before, after, QString(), std::move(saved));
    finish(before, after, tr("Reset"));
}

void CharacterDocument::MakeRandom(const RandomCharacterRequest& request)
{
    apply(tr("Random Character"), [this, &request] { MakeRandomCharacter(m_rules, request); });
}

// ---------------------------------------------------------------------- undo

void CharacterDocument::Undo()
{
    restore(m_history.Undo(), false);
}

void CharacterDocument::Redo()
{
    restore(m_history.Redo(), true);
}

void CharacterDocument::restore(const UndoHistory::Step* step, bool after)
{
    if (step == nullptr) {
        return;
    }
    const CharacterRules::State& state = after ? step->after : step->before;
    const CharacterRules::State before = m_rules.Snapshot();
    m_rules.Restore(state);
    if (const UndoHistory::FileChange* file = step->file.get()) {
        setFilePath(FileNameToQString(after ? file->pathAfter : file->pathBefore));
        m_saved = after ? file->savedAfter : file->savedBefore;
    }
    const QString label = QString::fromStdString(step->label);
    finish(before, state, after ? tr("Redo %1").arg(label) : tr("Undo %1").arg(label));
}

// ------------------------------------------------------------ character files

void CharacterDocument::setFilePath(const QString& path)
{
    m_filePath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (!m_filePath.isEmpty()) {
        m_folder = QFileInfo(m_filePath).absolutePath();
    }
}

bool CharacterDocument::recordWithFile(const QString& label, const CharacterRules::State& before,
                                       const CharacterRules::State& after, const QString& path,
                                       std::optional<CharacterRules::State> saved)
{
    auto file = std::make_unique<UndoHistory::FileChange>();
    file->pathBefore = FileNameBytes(m_filePath);
    file->savedBefore = m_saved;
    file->pathAfter = FileNameBytes(path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath());
    file->savedAfter = saved;
    if (!m_history.Record(UndoHistory::Step{label.toStdString(), before, after, std::move(file)})) {
        return false;
    }
    setFilePath(path);
    m_saved = std::move(saved);
    return true;
}

CharacterDocument::FileOutcome CharacterDocument::LoadFile(const QString& path,
                                                           const std::function<bool()>& mayReplace)
{
    return load(path, tr("Load %1").arg(ShownPath(QFileInfo(path).fileName())), path, true, mayReplace);
}

CharacterDocument::FileOutcome CharacterDocument::RestoreCopy(const QString& copy, const QString& belongsTo)
{
    return load(copy, tr("Restore"), belongsTo, false, {});
}

CharacterDocument::FileOutcome CharacterDocument::load(const QString& path, const QString& label,
                                                       const QString& belongsTo, bool saved,
                                                       const std::function<bool()>& mayReplace)
{
    m_history.EndTypingRun();
    const std::string fileName = FileNameBytes(path);
    TrialScreen trialScreen(m_screen);
    CharacterRules loaded(trialScreen, m_rules);
    const CharacterFile::LoadOutcome outcome = CharacterFile::LoadCharacterFile(fileName, loaded);
    if (!outcome.ok) {
        return {false, ToQString(outcome.problem)};
    }
    if (outcome.stoppedAtLine) {
        // Reading gave up and left nothing but the reset that starts every
        // load: this is some other kind of file, and it must not cost the
        // character on screen.
        SilentScreen silent;
        CharacterRules fresh(silent, m_rules);
        fresh.ResetCharacter();
        fresh.ClearSuppressChange();
        CharacterFile::ReadCharacterFile({}, fresh);
        // Elements a later version might have written make no character.
        CharacterRules::State read = loaded.Snapshot();
        read.record.KeptFileElements.clear();
        if (SameCharacter(fresh.Snapshot(), read)) {
            return {false, tr("%1 is not a character file; the character on screen stays as it was.")
                               .arg(ShownPath(path))};
        }
    }

    // Asked only now, of a file that loads: the answer may save the
    // character on screen first, which the step then starts from.
    if (mayReplace && !mayReplace()) {
        return {false, {}};
    }
    const CharacterRules::State before = m_rules.Snapshot();
    m_rules.Restore(loaded.Snapshot());
    if (trialScreen.broughtFront) {
        m_screen.BringAttributesTabToFront();
    }
    const CharacterRules::State after = m_rules.Snapshot();
    std::optional<CharacterRules::State> savedState;
    if (saved) {
        savedState = after;
    }
    if (!recordWithFile(label, before, after, belongsTo, savedState)) {
        // The screen shows what was read already: no step, but the file is
        // the document's now.
        setFilePath(belongsTo);
        m_saved = savedState;
    }
    finish(before, after, label);
    return {true, ToQString(outcome.problem)};
}

CharacterDocument::FileOutcome CharacterDocument::SaveFile(const QString& path)
{
    m_history.EndTypingRun();
    const CharacterFile::SaveOutcome outcome =
        CharacterFile::WriteCharacterFile(FileNameBytes(path), m_rules);
    if (outcome.ok) {
        // Also when only the folder's entry is unconfirmed: the file holds
        // the character, and the outcome carries the warning.
        setFilePath(path);
        m_saved = m_rules.Snapshot();
        finish(*m_saved, *m_saved);
    }
    return {outcome.ok, ToQString(outcome.problem)};
}

} // namespace vantorel
