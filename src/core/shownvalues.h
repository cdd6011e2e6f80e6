#pragma once

#include "core/characterrecord.h"
#include "core/sharedtext.h"

#include <array>
#include <string>

namespace vantorel {

// One line of the skill grid as the screen shows it.
struct SkillRowView final {
    SharedText Caption = "Skill"; // SkillLabel text
    bool Blue = false;            // blue when the skill has specializations
    bool Bold = false;            // bold for a complex skill
    bool Visible = true;          // hidden rows keep their old texts
    SharedText LevelText = "0";   // MilitarySkillBox text

    friend bool operator==(const SkillRowView&, const SkillRowView&) = default;
};

// Everything the window shows that the rules decide. The window mirrors these
// values into its widgets after every event; the rules never read widgets.
// Texts are shared, not copied, between snapshots: a box may hold whatever
// was typed or loaded into it, a hundred kilobytes included, and every step
// of undo keeps a snapshot before and after.
struct ShownValues final {
    // Att(0)..Att(9): attribute boxes; Att(10)..Att(18): derived values.
    std::array<SharedText, kAttributeBoxCount> Att{"0", "0", "0",  "0", "0", "0",  "0",  "0",  "0", "0",
                                                   "0", "0", "25", "3", "3", "13", "25", "50", "5"};
    SharedText AttPoints = "20";
    bool AttPointsRed = false;
    SharedText RemainingSkillPoints = "40";
    bool RemainingSkillPointsRed = false;

    std::array<SkillRowView, kShownRowCount> Rows{};

    int SkillCats = -1; // selected category list entry; none before start-up
    SharedText SkillMaxLabel2 = "2";
    bool SkillMaxVisible = true; // SkillMaxLabel1 and SkillMaxLabel2 together
    SharedText StatusBar;

    friend bool operator==(const ShownValues&, const ShownValues&) = default;
};

} // namespace vantorel
