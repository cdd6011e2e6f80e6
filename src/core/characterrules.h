#pragma once

#include "core/characterrecord.h"
#include "core/derivedvalues.h"
#include "core/screenfeedback.h"
#include "core/shownvalues.h"
#include "core/skillcatalogue.h"
#include "core/translate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// The character, its catalogue and every rule that changes them, together with
// the values the screen shows. Writing a box's text through this class runs that
// box's change rule at once, nested inside the writer, and only when the text
// really changes; SuppressChange in the record governs those nested runs.
class CharacterRules final {
  public:
    using CatalogueLoader = std::function<void(const std::string& programDirectory, SkillCatalogue&)>;

    // Everything an action can change: the record and what the screen shows.
    // Restoring one brings the character and its screen back exactly.
    struct State final {
        CharacterRecord record;
        ShownValues shown;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit CharacterRules(ScreenFeedback& screen);

    // A copy of `other`'s character and shown values, sharing its catalogue,
    // that reports to `screen` instead: lets an action be tried out without
    // the user seeing or hearing it.
    CharacterRules(ScreenFeedback& screen, const CharacterRules& other);

    CharacterRules(const CharacterRules&) = delete;
    CharacterRules& operator=(const CharacterRules&) = delete;

    // The start-up sequence: limits and pools, the Attributes tab in front, the
    // program directory, category 0 selected, `load` fills the catalogue,
    // category 0 shown, New Player Limits on.
    void StartUp(const std::string& programDirectory, const CatalogueLoader& load);

    const CharacterRecord& Record() const { return m_record; }
    const SkillCatalogue& Catalogue() const { return *m_catalogue; }
    const ShownValues& Shown() const { return m_shown; }

    // The character and its shown values as they stand.
    State Snapshot() const { return {m_record, m_shown}; }

    // Puts back a state taken from this character (the catalogue is not part
    // of it and stays). Runs no rule and asks nothing of the screen.
    void Restore(const State& state);

    // --- user events -------------------------------------------------------

    // "+" and "-" beside attribute i (0..9).
    void RaiseAttribute(int i);
    void LowerAttribute(int i);

    // The text of Att(i) (0..18) becomes `text`, by the user or by a reader.
    void SetAttributeText(int i, const std::string& text);

    // "+" and "-" of grid row `row` (0..25) of the current category.
    void RaiseSkillLevel(int row);
    void LowerSkillLevel(int row);

    // The text of MilitarySkillBox(row) becomes `text`.
    void SetSkillLevelText(int row, const std::string& text);

    // A click on the name of grid row `row`: the specialization dialog.
    void EditSpecializations(int row);

    // The category list's selection becomes `entry` (0..8).
    void SetSkillCatsSelection(int entry);

    // The mouse moves over a control of grid row `row`: composes the status line.
    void SetStatus(int row);

    // How the rules worked out every derived value, both points-left figures
    // and the Skill Max caption as they stand, with the numbers in use: the
    // same computation that fills those boxes, asked to say what it does.
    Explanations Explain() const;

    // The status line text for grid row `row` (0..25) of the current category,
    // without showing it; empty for a row that holds no skill. Lets the screen
    // describe every row to assistive tools while the status line itself
    // keeps following the mouse.
    std::string StatusText(int row) const;

    // What a screen reader or a tooltip says of grid row `row`: the status
    // line's text and, when the skill's specializations have names, a line
    // naming them ("Fencing (Rapier, Sabre)"). Empty for a row not in use.
    std::string SkillDescription(int row) const;

    // The name box's text becomes `name` (UTF-8) as the box can hold it, on
    // every route (typing, pasting, loading): each line break (CR LF, CR or LF)
    // one blank, and cut to kNameLength UTF-16 code units, never inside a
    // character, so that a save writes exactly what the box shows.
    void SetCharacterName(const std::string& name);

    // --- who the character is ---------------------------------------------
    // Each text keeps malformed UTF-8 sequences as U+FFFD, and an unchanged
    // text keeps the copy that earlier snapshots share.

    // The concept becomes `text` as one line: each line break one blank, cut
    // to kConceptLength UTF-16 code units, never inside a character.
    void SetConcept(const std::string& text);

    // The background, the description (looks and manner) and the notes
    // become `text`, each line break (CR LF, CR or LF) one line feed.
    void SetBackground(const std::string& text);
    void SetDescription(const std::string& text);
    void SetNotes(const std::string& text);

    // The portrait becomes `png`, the encoded image as the window made it;
    // an empty one removes it. Gives false, and changes nothing, when it is
    // larger than kPortraitBytes.
    bool SetPortrait(SharedText png);

    // Menu commands.
    void SelectCampaignSetting(Campaign level);
    void ToggleNewPlayerLimits();
    void ResetCharacter();

    // --- what the character file reader needs ------------------------------

    void ClearSuppressChange() { m_record.SuppressChange = false; }

    // The start of loading, after the reset. Until FinishLoading every rule
    // keeps the record as always (charges, clamps, points left, their
    // colours), but what only shows the record (the grid, Skill Max and the
    // derived values) is shown once, by FinishLoading, from the record as
    // loaded: nothing reads it in between, the category on show stays 0, and
    // each of these views is worked out from the record alone, so the outcome
    // is the same as showing them after every line.
    void StartLoading() { m_loading = true; }

    // Moves AttributePointsLeft by `delta` and shows it; no colour check.
    void ShiftAttributePointsLeft(int delta);

    // Stores a level, and a count when given, straight into the slot: nothing is
    // charged, checked or shown until FinishLoading.
    void StoreLoadedSkill(SkillSlot slot, int16_t level, std::optional<int16_t> count);

    // Gives the skill in `slot` the names of its specializations, each made
    // one line as the dialog's are, but no more names than it has
    // specializations; gives how many names were left out for that.
    std::size_t StoreLoadedSpecializationNames(SkillSlot slot, std::vector<std::string> names);

    // Keeps the elements of a loaded file that this version does not read,
    // as they stood, for the next save to write back.
    void KeepFileElements(SharedText elements) { m_record.KeptFileElements = std::move(elements); }

    // The end of loading: category 0 shown, skill points recalculated, both
    // points-left colours checked; the derived values shown again.
    void FinishLoading();

    // --- the rules themselves ----------------------------------------------

    // Skill points each specialization costs, whatever the skill.
    static constexpr int kSpecializationCost = 5;

    // What changing a skill's specializations from `from` to `to` costs
    // (below 0: gives back), before anything else the change leads to.
    static constexpr long long SpecializationCharge(int from, int to)
    {
        return (static_cast<long long>(to) - from) * kSpecializationCost;
    }

    // The warnings a skill change can give, word for word in English (the
    // window shows them translated); the second one's %1 is the name of the
    // skill that depends on this one.
    static constexpr const char* kPrerequisitesNotMetWarning =
        TranslatableText("Rules", "You have not met the prerequisites for this skill");
    static constexpr const char* kPrerequisiteForWarning =
        TranslatableText("Rules", "This skill is a prerequisite for %1");

    // The line under the specialization dialog's caption that gives the price.
    static std::string SpecializationCostLine();

    // Cumulative cost of holding an attribute at v.
    static int AttributeCost(int v);

    // What a skill at `level` costs from the skill pool: the level squared,
    // doubled under the low-attribute rule and again for a complex skill, plus
    // 5 for each specialization. The recalculation charges exactly this.
    static long long SkillCost(int level, bool complex, bool lowAttribute, int specializations)
    {
        // Here rather than in a source file: the recalculation charges every
        // slot of the catalogue after each typed attribute.
        long long cost = static_cast<long long>(level) * level;
        if (lowAttribute) {
            cost *= 2;
        }
        if (complex) {
            cost *= 2;
        }
        if (specializations > 0) {
            cost += static_cast<long long>(kSpecializationCost) * specializations;
        }
        return cost;
    }

    // Whether New Player Limits hold the skills of `category` (0..8) to level 1
    // and double their cost: the switch is on and the category's attribute is
    // below -1.
    bool LowAttributeRule(int category) const;

    // The highest level a skill of `category` (0..8) may be typed to: its
    // attribute + 2, or 1 under the low-attribute rule. May be 0 or less.
    int SkillCap(int category) const;

    // Why a skill of `category` (0..8) cannot go past SkillCap now, for a
    // sentence such as "Cannot raise Climbing past 3: <reason>".
    std::string CapReason(int category) const;

    // Which prerequisites of `slot` fall short, and at what level they stand:
    // "Needs Melee at level 2 (now 1)"; empty when the skill has none.
    std::string MissingPrerequisites(SkillSlot slot) const;

    // Rounds toward zero for the halves and thirds of the derived values:
    // floor for x >= 0, floor(x + 0.99) below; saturated to 16 bits.
    static int16_t Round(double x);

    void CalculateDerived();
    void ValidateAttributePoints();
    void RecalcSkillPoints();
    void ValidateSkillPoints();
    void SetAttributePool(int16_t pool);
    void SetSkillPool(int16_t pool);

    bool PrerequisitesMet(SkillSlot slot) const;
    std::optional<SkillSlot> FindDependentSkill(SkillSlot slot) const;

    void SelectCategory();
    void ShowSkillCategory(int category);
    void ShowSkillMax();

  private:
    void AttributeTextChanged(int i);
    void EnterSkillLevel(int row, const std::string& text);
    void RefundSpecializations(int row, int16_t levelBefore);
    // `names` as the record keeps them for a skill with `count` specializations.
    static std::vector<std::string> KeptSpecializationNames(std::vector<std::string> names, int16_t count);

    // Writes a box; runs its change rule only when the text changes.
    void WriteAttributeBox(int i, const SharedText& text);
    // WriteAttributeBox(i, Decimal(value)), without making the text when the
    // box shows it already.
    void WriteAttributeNumber(int i, long long value);
    void WriteSkillBox(int row, const std::string& text);
    void WriteSkillBoxQuietly(int row, const std::string& text);

    // What the skill in `slot` costs at level `to` beyond its cost at level
    // `from`, as SkillCost charges levels (specializations aside).
    long long LevelsCost(SkillSlot slot, int from, int to) const;

    void SetAttributePointsLeft(long long value);
    void SetSkillPointsLeft(long long value);
    void ShowSkillCaption(int row, SkillSlot slot);

    SkillSlot SlotOfRow(int row) const;
    bool IsUsableRow(int row) const;
    int SelectedCategory() const;
    // The warning that `skill` cannot drop below 2 because `dependent` names it.
    void WarnPrerequisiteFor(SkillSlot skill, SkillSlot dependent);
    void WarnPrerequisitesMissing(SkillSlot slot);
    int16_t LevelOf(const std::string& skillName) const;
    int16_t DamageSkillLevel(const std::optional<SkillSlot>& slot) const;
    bool IsDamageSkill(SkillSlot slot) const;
    int DerivedInput(int attribute) const;
    // What the derived values are worked out from; the damage skills' names
    // only when `withNames`, for an explanation.
    DerivedInputs CurrentDerivedInputs(bool withNames) const;

    // What the recalculation last charged for one category, and for what: the
    // category's attribute, the limits switch, its levels as clamped, its
    // specialization counts and complex marks. A category found just so again
    // clamps to the same levels and costs the same, so its charge stands; a
    // typed attribute then costs one category's sums instead of all nine.
    struct CategoryCharge final {
        bool known = false;
        int16_t attribute = 0;
        bool newPlayerLimits = false;
        std::array<int16_t, kRowCount> levels{};
        std::array<int16_t, kRowCount> counts{};
        std::array<bool, kRowCount> complex{};
        long long cost = 0;
    };
    // Clamps the levels of `category` (0..8) and gives what its skills cost.
    long long ChargeCategory(int category);

    CharacterRecord m_record;
    // Read only after start-up, so copies of the rules share it.
    std::shared_ptr<const SkillCatalogue> m_catalogue = std::make_shared<const SkillCatalogue>();
    ShownValues m_shown;
    ScreenFeedback& m_screen;
    std::array<CategoryCharge, kSkillCategoryCount> m_charges{};
    bool m_loading = false; // between StartLoading and FinishLoading
};

} // namespace vantorel
