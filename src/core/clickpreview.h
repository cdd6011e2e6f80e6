#pragma once

#include "core/characterrecord.h"
#include "core/characterrules.h"

#include <array>
#include <string>

namespace vantorel {

// What one "+" or "-" button would do if it were clicked now, in words: for a
// tooltip and for the button's accessible description.
struct ClickPreview final {
    // UTF-8; the first line says what the click does or why the rules would
    // refuse it, each further line (after '\n') one side effect. Empty for a
    // button that is not shown (a grid row without a skill).
    std::string Text;
    // The rules would refuse the click (beep or warning).
    bool Refused = false;

    friend bool operator==(const ClickPreview&, const ClickPreview&) = default;
};

// The previews of every button of one page.
struct AttributeClickPreviews final {
    std::array<ClickPreview, kAttributeCount> Raise; // "+" beside attribute i
    std::array<ClickPreview, kAttributeCount> Lower; // "-" beside attribute i
};

struct SkillClickPreviews final {
    std::array<ClickPreview, kShownRowCount> Raise; // MilitarySkillUp(row)
    std::array<ClickPreview, kShownRowCount> Lower; // MilitarySkillDown(row)
};

// Each preview runs the click on a copy of `rules` that reports to a silent
// screen and compares the character before and after, so the numbers are the
// ones the click would really charge, refund or refuse with. `rules` itself is
// left exactly as it was. Call again after every action: a preview is only
// true for the character it was made from.

// The "+" and "-" of the ten attributes (Attributes tab).
AttributeClickPreviews PreviewAttributeClicks(const CharacterRules& rules);

// The "+" and "-" of the grid rows of the category on show (Skills tab);
// rows without a skill get empty previews.
SkillClickPreviews PreviewSkillClicks(const CharacterRules& rules);

// Single buttons: attribute i (0..9), grid row `row` (0..25).
ClickPreview PreviewRaiseAttribute(const CharacterRules& rules, int i);
ClickPreview PreviewLowerAttribute(const CharacterRules& rules, int i);
ClickPreview PreviewRaiseSkill(const CharacterRules& rules, int row);
ClickPreview PreviewLowerSkill(const CharacterRules& rules, int row);

} // namespace vantorel
