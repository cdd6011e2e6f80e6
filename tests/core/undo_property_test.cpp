// A property of the undo history as the program uses it: after any sequence
// of user actions (undo and redo among them), undoing every step gives back
// the character the session started with, byte for byte in its saved file and
// in every value the screen shows of it, and redoing them gives back the end.
// The session below records steps the way the character document does:
// snapshots around every action, typing runs per box, Load with its file.

#include "core/undohistory.h"
#include "files/characterfile.h"
#include "rulesfixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

// INSTANTIATE_TEST_SUITE_P uses Range(0, 8), so the suite runs eight batches of 25 seeds, covering
// seeds 0 to 199, with 300 random actions each.
constexpr int kSeedsPerBatch = 25;
constexpr int kActionsPerSeed = 300;

// The catalogue puts skills into categories 0, 1, 2, 6 and 8 and uses every builder mark (Complex,
// Needs with "|" and "&", NeedsSpecialization), so random actions reach the rules that depend on
// them.
CatalogueBuilder TestCatalogue()
{
    CatalogueBuilder skills;
    skills.Add(0, "Melee").Add(0, "Acrobatics").Complex().Add(0, "Stealth").Needs("Melee");
    skills.Add(0, "Lockpicking").NeedsSpecialization().Add(2, "Hand-to-Hand").Add(2, "Wrestling").Complex();
    skills.Add(1, "Charm").Add(1, "Disguise").Needs("Charm|Stealth");
    skills.Add(6, "Lore").Add(6, "Law").Needs("Lore&Charm").Add(8, "Meditation");
    return skills;
}

std::string FileOf(const CharacterRules& rules)
{
    // Only the composed bytes are kept, so the property compares saved files byte for byte.
    return CharacterFile::ComposeCharacterFile(rules).bytes;
}

// One user's session: the rules, the history and the document's file name.
class Session final : public RulesHarness {
  public:
    // Seeding the mt19937 makes each seed replay the same session, so a failing seed can be
    // reproduced from the trace. The catalogue is started before any action.
    explicit Session(unsigned seed) : m_random(seed) { Start(TestCatalogue()); }

    // One random action of a user, undo and redo included.
    void Act()
    {
        // pick(18) gives 0 to 17, and 17 falls to the default case (redo), so undo and redo each
        // come up about one time in eighteen.
        switch (pick(18)) {
        case 0:
            step("Raise", [&] { rules.RaiseAttribute(pick(kAttributeCount)); });
            break;
        case 1:
            step("Lower", [&] { rules.LowerAttribute(pick(kAttributeCount)); });
            break;
        case 2: {
            const int i = pick(kAttributeCount);
            // The box name includes the attribute index, so typing into a different attribute box
            // starts a new typing run.
            typing("attribute " + std::to_string(i), [&] { rules.SetAttributeText(i, typedText()); });
            break;
        }
        case 3:
            step("Raise skill", [&] { rules.RaiseSkillLevel(pick(kShownRowCount)); });
            break;
        case 4:
            step("Lower skill", [&] { rules.LowerSkillLevel(pick(kShownRowCount)); });
            break;
        case 5: {
            const int row = pick(6);
            // The label uses the category on screen as well as the row, so the same row in another
            // category counts as another box and another run.
            typing("skill " + std::to_string(Rec().CurrentCategory) + " " + std::to_string(row),
                   [&] { rules.SetSkillLevelText(row, typedText()); });
            break;
        }
        case 6:
            // The dialog's answer is queued before EditSpecializations runs and cleared
            // afterwards, whether or not the dialog took it, so no leftover answer reaches a later
            // action.
            screen.dialogAnswers.push_back(static_cast<int16_t>(pick(4)));
            step("Specializations", [&] { rules.EditSpecializations(pick(6)); });
            screen.dialogAnswers.clear();
            break;
        case 7:
            step("Category", [&] { rules.SetSkillCatsSelection(pick(kSkillCategoryCount)); });
            break;
        case 8:
            // This change is not recorded. The undo history's own tests show that the status line
            // does not count for SameCharacter.
            rules.SetStatus(pick(kShownRowCount)); // the mouse passing by ends no run
            break;
        case 9:
            typing("name", [&] {
                std::string name = Rec().Name;
                // When the name is not empty, one time in three it loses its last letter.
                // Otherwise a random lower-case letter is added.
                if (!name.empty() && pick(3) == 0) {
                    name.pop_back();
                } else {
                    name += static_cast<char>('a' + pick(26));
                }
                rules.SetCharacterName(name);
            });
            break;
        case 10:
            // 1 + pick(3) gives only the values 1 to 3 of Campaign.
            step("Campaign", [&] { rules.SelectCampaignSetting(static_cast<Campaign>(1 + pick(3))); });
            break;
        case 11:
            step("Limits", [&] { rules.ToggleNewPlayerLimits(); });
            break;
        case 12:
            step("Reset", [&] { rules.ResetCharacter(); });
            break;
        case 13:
            // Saving records no step. The document's name becomes "saved N" after the count of
            // saved files, which load() rebuilds from the chosen index.
            m_files.push_back(FileOf(rules));
            m_file = "saved " + std::to_string(m_files.size());
            break;
        case 14:
            load();
            break;
        case 15:
            history.EndTypingRun(); // the focus leaves the box
            break;
        case 16:
            // Undo returns null when there is nothing to undo. For a Load step, the document's
            // name also goes back to the one it had before the load. Other steps keep the current
            // name.
            if (const UndoHistory::Step* undone = history.Undo()) {
                rules.Restore(undone->before);
                m_file = undone->file ? undone->file->pathBefore : m_file;
            }
            break;
        default:
            // Redo mirrors undo: it restores the state after the step and, for a Load, the name
            // the load gave.
            if (const UndoHistory::Step* redone = history.Redo()) {
                rules.Restore(redone->after);
                m_file = redone->file ? redone->file->pathAfter : m_file;
            }
            break;
        }
        screen.Clear();
    }

    UndoHistory history;

  private:
    // The distribution is inclusive, so the result lies from 0 to count - 1. count must be at
    // least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    std::string typedText()
    {
        // The texts cover an empty box, a lone sign, negatives, a fraction, a non-number and two
        // digits, so typed values reach the number parser's failing and rounding paths.
        static const char* const kTexts[] = {"",  "-",  "0",  "1", "2",   "3", "5",
                                             "6", "-4", "-5", "x", "1.5", "12"};
        return kTexts[pick(static_cast<int>(std::size(kTexts)))];
    }

    template <typename Action> void step(const std::string& label, Action action)
    {
        // Record itself decides whether the before and after snapshots make a step. A change that
        // leaves the character the same records nothing.
        const CharacterRules::State before = rules.Snapshot();
        action();
        history.Record(UndoHistory::Step{label, before, rules.Snapshot(), nullptr});
    }

    template <typename Action> void typing(const std::string& box, Action action)
    {
        const CharacterRules::State before = rules.Snapshot();
        action();
        // RecordTyping joins this edit to a running edit of the same box, so a burst of typing
        // undoes as one step.
        history.RecordTyping(box, "Edit " + box, before, rules.Snapshot());
    }

    void load()
    {
        // With nothing saved there is nothing to load, and no step is recorded.
        if (m_files.empty()) {
            return;
        }
        const std::size_t chosen = static_cast<std::size_t>(pick(static_cast<int>(m_files.size())));
        const std::string file = "saved " + std::to_string(chosen + 1);
        const CharacterRules::State before = rules.Snapshot();
        // The character is reset, and the suppress flag cleared, before the file is read, so the
        // loaded state comes from the file alone and not from what was there before.
        rules.ResetCharacter();
        rules.ClearSuppressChange();
        CharacterFile::ReadCharacterFile(m_files[chosen], rules);
        const CharacterRules::State after = rules.Snapshot();
        // The Load step carries a FileChange with the names before and after, which undo and redo
        // in Act use to put the document's name back.
        history.Record(UndoHistory::Step{"Load", before, after,
                                         std::make_unique<const UndoHistory::FileChange>(
                                             UndoHistory::FileChange{m_file, file, before, after})});
        m_file = file;
    }

    std::mt19937 m_random;
    std::vector<std::string> m_files;
    std::string m_file;
};

class UndoPropertyTest : public ::testing::TestWithParam<int> {};

TEST_P(UndoPropertyTest, undoingEverythingGivesBackTheStart_redoingGivesBackTheEnd)
{
    // Batch p covers seeds 25p to 25p + 24.
    for (int seed = GetParam() * kSeedsPerBatch; seed < (GetParam() + 1) * kSeedsPerBatch; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Session session(static_cast<unsigned>(seed));
        const CharacterRules::State start = session.rules.Snapshot();
        const std::string startFile = FileOf(session.rules);
        for (int action = 0; action < kActionsPerSeed; ++action) {
            session.Act();
        }
        const CharacterRules::State end = session.rules.Snapshot();
        const std::string endFile = FileOf(session.rules);
        // The step count is taken before undoing, so the redo loop below calls Redo exactly this
        // many times.
        const std::size_t steps = session.history.UndoCount();

        // Steps come back newest first, and each one restores its before state, so the last one
        // restores the start.
        while (const UndoHistory::Step* undone = session.history.Undo()) {
            session.rules.Restore(undone->before);
        }
        // The start is checked both as what the character is (SameCharacter) and as the bytes it
        // saves to.
        ASSERT_TRUE(SameCharacter(session.rules.Snapshot(), start));
        ASSERT_EQ(FileOf(session.rules), startFile);

        for (std::size_t i = 0; i < steps; ++i) {
            session.rules.Restore(session.history.Redo()->after);
        }
        ASSERT_TRUE(SameCharacter(session.rules.Snapshot(), end));
        ASSERT_EQ(FileOf(session.rules), endFile);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoPropertyTest, ::testing::Range(0, 8));

} // namespace
} // namespace vantorel::testing
