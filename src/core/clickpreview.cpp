/*
 * Works out, without changing the rules it is given, what each raise or lower click on an
 * attribute or a shown skill row would do, as tooltip text. Trial builds a second CharacterRules
 * tied to a SilentScreen and keeps a snapshot taken at construction. Before each click, Run
 * restores that copy to the snapshot and clears the screen, so each preview starts from the same
 * state whatever the order. A refused click becomes one "Cannot ..." line. An accepted click gives
 * the new value and the change in points, then wrapped lists of the other skill levels,
 * specializations and derived values that changed. The batch functions share one Trial; the single
 * ones build their own.
 */
#include "core/clickpreview.h"

#include "core/silentscreen.h"
#include "core/texthelpers.h"
#include "core/translate.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace vantorel {

namespace {

// `count` in the pattern for one ("%1 skill point") or for more.
std::string CountOf(long long count, const std::string& one, const std::string& many)
{
    // Only exactly 1 takes the singular, so 0 reads "0 skill points".
    return FormatText(count == 1 ? one : many, {std::to_string(count)});
}

// Which points a click spends or gives back.
enum class Points { Attribute, Skill };

// "3 attribute points", "1 skill point".
std::string PointsOf(long long count, Points points)
{
    return points == Points::Attribute ? CountOf(count, Translate("Preview", "%1 attribute point"),
                                                 Translate("Preview", "%1 attribute points"))
                                       : CountOf(count, Translate("Preview", "%1 skill point"),
                                                 Translate("Preview", "%1 skill points"));
}

// "costs 3 attribute points (17 left)", "refunds 1 skill point (41 left)".
std::string PointsPhrase(long long before, long long after, Points points)
{
    // Spending lowers the points left, so a negative change is a cost. Example: 20 left before and
    // 17 after gives -3, which reads "costs 3 attribute points (17 left)".
    const long long change = after - before;
    const std::string left = std::to_string(after);
    if (change < 0) {
        return FormatText(Translate("Preview", "costs %1 (%2 left)"), {PointsOf(-change, points), left});
    }
    if (change > 0) {
        return FormatText(Translate("Preview", "refunds %1 (%2 left)"), {PointsOf(change, points), left});
    }
    return FormatText(points == Points::Attribute
                          ? Translate("Preview", "costs no attribute points (%1 left)")
                          : Translate("Preview", "costs no skill points (%1 left)"),
                      {left});
}

// "Raise Agility to 3: ..." or "Lower ...".
std::string ClickLine(bool raise, const std::string& name, long long target, const std::string& effect)
{
    return FormatText(raise ? Translate("Preview", "Raise %1 to %2: %3")
                            : Translate("Preview", "Lower %1 to %2: %3"),
                      {name, std::to_string(target), effect});
}

// A line that starts with `head` and lists `items`, broken into lines of
// about 60 characters, as a tooltip does not wrap by itself.
std::string ListLines(const std::string& head, const std::vector<std::string>& items)
{
    constexpr std::size_t kLineLength = 60;
    // Starts with a newline so the list sits below whatever text it is appended to.
    std::string text = "\n" + head;
    std::size_t lineStart = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) {
            text += ",";
            // lineStart holds the position of the newline that began the current line, so this is
            // that line's length plus a space and the next item. Example: a 55-character line and
            // an 8-character item give 64, over 60, so the item goes on a new line. The first item
            // is never measured, so one item longer than 60 stays whole.
            const bool full = text.size() - lineStart + 1 + items[k].size() > kLineLength;
            text += full ? "\n" : " ";
            if (full) {
                // Points at the newline just added, matching the starting lineStart of 0, which is
                // the opening newline.
                lineStart = text.size() - 1;
            }
        }
        text += items[k];
    }
    return text;
}

// The refusal as one line: a beep's reason already is one ("Cannot raise
// ..."); a warning's detail is put behind what the click would have done.
std::string RefusalLine(const SilentScreen& screen, bool raise, const std::string& name, long long target)
{
    if (screen.Warning().empty()) {
        // Without a warning the refusal is a beep whose reason is already a whole sentence.
        return screen.Reason();
    }
    // The reason is preferred; the warning text stands in when the reason is empty.
    std::string detail = screen.Reason().empty() ? screen.Warning() : screen.Reason();
    if (!detail.empty() && detail.back() == '.') {
        // The detail's own full stop is dropped before it is placed after the colon.
        detail.pop_back();
    }
    // "Needs ..." goes on in the middle of the sentence.
    if (screen.Warning() == Translate("Rules", CharacterRules::kPrerequisitesNotMetWarning) &&
        !detail.empty() && detail[0] >= 'A' && detail[0] <= 'Z') {
        detail[0] = static_cast<char>(detail[0] - 'A' + 'a');
    }
    return FormatText(raise ? Translate("Preview", "Cannot raise %1 to %2: %3")
                            : Translate("Preview", "Cannot lower %1 to %2: %3"),
                      {name, std::to_string(target), detail});
}

// One copy of the rules on which each click is tried from the same start.
class Trial final {
  public:
    // Run needs m_screen to exist before m_copy, which member order ensures. The snapshot comes
    // from the rules passed in, so it is the start state for every click.
    explicit Trial(const CharacterRules& rules) : m_copy(m_screen, rules), m_before(rules.Snapshot()) {}

    template <typename Click> const CharacterRules& Run(Click&& click)
    {
        // Restoring first means a raise and a lower of the same item both start from the same
        // values. Clearing means a refusal left by the previous click is not read as this one's.
        m_copy.Restore(m_before);
        m_screen.Clear();
        std::forward<Click>(click)(m_copy);
        return m_copy;
    }

    // Reads the snapshot, because the copy has already been changed by the last Run.
    const CharacterRecord& Before() const { return m_before.record; }
    const ShownValues& ShownBefore() const { return m_before.shown; }

    ClickPreview Attribute(int i, bool raise)
    {
        const CharacterRules& after = Run(
            [i, raise](CharacterRules& copy) { raise ? copy.RaiseAttribute(i) : copy.LowerAttribute(i); });
        const int value = Before().AttributeValue[i];
        if (m_screen.Refused()) {
            // A refused click changed nothing, so the target shown is the stored value plus or
            // minus 1.
            return {RefusalLine(m_screen, raise, ShownAttributeName(i), raise ? value + 1 : value - 1), true};
        }
        const CharacterRecord& record = after.Record();
        std::string text = ClickLine(
            raise, ShownAttributeName(i), record.AttributeValue[i],
            PointsPhrase(Before().AttributePointsLeft, record.AttributePointsLeft, Points::Attribute));
        // No slot is passed, because an attribute click clicks no skill, so every changed skill
        // level is listed.
        AddSkillEffects(after, std::nullopt, text);
        // A positive change means skill points came back. Example: 40 left before and 38 after
        // gives -2, which reads "Takes 2 more skill points (38 left)".
        if (const long long change = record.SkillPointsLeft - Before().SkillPointsLeft; change != 0) {
            const std::string left = std::to_string(record.SkillPointsLeft);
            text +=
                "\n" +
                (change > 0
                     ? FormatText(Translate("Preview", "Gives back %1 (%2 left)"),
                                  {PointsOf(change, Points::Skill), left})
                     : FormatText(-change == 1 ? Translate("Preview", "Takes %1 more skill point (%2 left)")
                                               : Translate("Preview", "Takes %1 more skill points (%2 left)"),
                                  {std::to_string(-change), left}));
        }
        AddDerivedEffects(after, text);
        // The flag is true only on the refusal path above.
        return {text, false};
    }

    ClickPreview Skill(int row, bool raise)
    {
        // The row refers to the category current before the click, which is the one the grid
        // shows.
        const SkillSlot slot{Before().CurrentCategory, static_cast<int16_t>(row)};
        const CharacterRules& after = Run([row, raise](CharacterRules& copy) {
            raise ? copy.RaiseSkillLevel(row) : copy.LowerSkillLevel(row);
        });
        const std::string& name = after.Catalogue().NameAt(slot);
        const int level = Before().SkillLevel[slot.category][slot.row];
        if (m_screen.Refused()) {
            return {RefusalLine(m_screen, raise, name, raise ? level + 1 : level - 1), true};
        }
        const CharacterRecord& record = after.Record();
        std::string text =
            ClickLine(raise, name, record.SkillLevel[slot.category][slot.row],
                      PointsPhrase(Before().SkillPointsLeft, record.SkillPointsLeft, Points::Skill));
        // The clicked slot is left out of the level list because ClickLine already states its
        // level; its specializations are still listed if they change.
        AddSkillEffects(after, slot, text);
        AddDerivedEffects(after, text);
        return {text, false};
    }

  private:
    // Levels and specializations that change besides those of `clicked`'s
    // level: skills lowered by the recalculation, specializations given back.
    void AddSkillEffects(const CharacterRules& after, std::optional<SkillSlot> clicked,
                         std::string& text) const
    {
        const CharacterRecord& record = after.Record();
        std::vector<std::string> levels;
        std::vector<std::string> specializations;
        // Every category and row is compared, not only the shown ones, since the recalculation can
        // lower skills anywhere.
        for (int c = 0; c < kCategoryCount; ++c) {
            for (int r = 0; r < kRowCount; ++r) {
                const SkillSlot slot{static_cast<int16_t>(c), static_cast<int16_t>(r)};
                const std::string& name = after.Catalogue().NameAt(slot);
                const int16_t levelBefore = Before().SkillLevel[c][r];
                const int16_t levelAfter = record.SkillLevel[c][r];
                if (levelBefore != levelAfter && clicked != slot) {
                    levels.push_back(
                        FormatText(Translate("Preview", "%1 %2 to %3"),
                                   {name, std::to_string(levelBefore), std::to_string(levelAfter)}));
                }
                const int16_t countBefore = Before().SpecializationCount[c][r];
                const int16_t countAfter = record.SpecializationCount[c][r];
                if (countBefore != countAfter) {
                    // The count before picks singular or plural. Example: 3 down to 1 reads
                    // "<name> 3 specializations to 1", and 1 down to 0 reads "<name> loses its 1
                    // specialization".
                    const std::string count = std::to_string(countBefore);
                    specializations.push_back(
                        countAfter == 0
                            ? FormatText(countBefore == 1
                                             ? Translate("Preview", "%1 loses its %2 specialization")
                                             : Translate("Preview", "%1 loses its %2 specializations"),
                                         {name, count})
                            : FormatText(countBefore == 1
                                             ? Translate("Preview", "%1 %2 specialization to %3")
                                             : Translate("Preview", "%1 %2 specializations to %3"),
                                         {name, count, std::to_string(countAfter)}));
                }
            }
        }
        if (!levels.empty()) {
            text += ListLines(Translate("Preview", "Skill levels: "), levels);
        }
        if (!specializations.empty()) {
            // An empty head makes the specialization list start on its own new line with no label.
            text += ListLines("", specializations);
        }
    }

    // Compares the shown strings, not numbers, so only a change that the screen would show is
    // listed; derived value k is at kAttributeCount + k.
    void AddDerivedEffects(const CharacterRules& after, std::string& text) const
    {
        std::vector<std::string> changes;
        for (std::size_t k = 0; k < DerivedNames.size(); ++k) {
            const std::string& before = ShownBefore().Att[kAttributeCount + k];
            const std::string& now = after.Shown().Att[kAttributeCount + k];
            if (before != now) {
                changes.push_back(FormatText(Translate("Preview", "%1 %2 to %3"),
                                             {ShownDerivedName(static_cast<int>(k)), before, now}));
            }
        }
        if (!changes.empty()) {
            text += ListLines(Translate("Preview", "Derived values: "), changes);
        }
    }

    // Declared before m_copy, which is constructed with it; moving it after m_copy would hand the
    // copy a screen not yet built.
    SilentScreen m_screen;
    CharacterRules m_copy;
    CharacterRules::State m_before;
};

bool IsShownRow(const CharacterRules& rules, int row)
{
    // The range is checked before Rows is indexed. Hidden rows are not previewed and keep a
    // default ClickPreview.
    return row >= 0 && row < kShownRowCount && rules.Shown().Rows[static_cast<std::size_t>(row)].Visible;
}

} // namespace

AttributeClickPreviews PreviewAttributeClicks(const CharacterRules& rules)
{
    // One Trial serves all the clicks, since each Run restores the same snapshot before it.
    Trial trial(rules);
    AttributeClickPreviews previews;
    for (int i = 0; i < kAttributeCount; ++i) {
        previews.Raise[static_cast<std::size_t>(i)] = trial.Attribute(i, true);
        previews.Lower[static_cast<std::size_t>(i)] = trial.Attribute(i, false);
    }
    return previews;
}

SkillClickPreviews PreviewSkillClicks(const CharacterRules& rules)
{
    Trial trial(rules);
    SkillClickPreviews previews;
    for (int row = 0; row < kShownRowCount; ++row) {
        // Hidden rows are skipped, so their Raise and Lower entries keep their default
        // ClickPreview.
        if (IsShownRow(rules, row)) {
            previews.Raise[static_cast<std::size_t>(row)] = trial.Skill(row, true);
            previews.Lower[static_cast<std::size_t>(row)] = trial.Skill(row, false);
        }
    }
    return previews;
}

ClickPreview PreviewRaiseAttribute(const CharacterRules& rules, int i)
{
    // An index that IsAttribute rejects gives a default ClickPreview, and no Trial is built for
    // it.
    return IsAttribute(i) ? Trial(rules).Attribute(i, true) : ClickPreview{};
}

ClickPreview PreviewLowerAttribute(const CharacterRules& rules, int i)
{
    return IsAttribute(i) ? Trial(rules).Attribute(i, false) : ClickPreview{};
}

ClickPreview PreviewRaiseSkill(const CharacterRules& rules, int row)
{
    // As for attributes, a row that is not shown gives a default ClickPreview without building a
    // Trial.
    return IsShownRow(rules, row) ? Trial(rules).Skill(row, true) : ClickPreview{};
}

ClickPreview PreviewLowerSkill(const CharacterRules& rules, int row)
{
    return IsShownRow(rules, row) ? Trial(rules).Skill(row, false) : ClickPreview{};
}

} // namespace vantorel
