#pragma once

// What a save and a load must give back: the character and its screen as the
// end of every load shows them. Loading always ends on category 0 with the
// points and their colours worked out afresh and every level held to its cap,
// as the recalculation after any attribute change also does; so a character
// is compared with itself brought to that state, not with a screen that shows
// another category or a colour the next recalculation would change.

#include "core/characterrules.h"
#include "core/silentscreen.h"

#include <cstdint>
#include <string>

namespace vantorel::testing {

// `state` with the texts of hidden grid rows left out: the screen does not
// show them, and they keep whatever an earlier category left there.
inline CharacterRules::State WithoutHiddenRows(CharacterRules::State state)
{
    for (SkillRowView& row : state.shown.Rows) {
        if (!row.Visible) {
            row = SkillRowView{};
            row.Visible = false;
        }
    }
    return state;
}

// The character of `rules` and its screen as a load of its save must show
// them. Changes nothing in `rules`.
inline CharacterRules::State AsLoadingEndsIt(const CharacterRules& rules)
{
    SilentScreen silent;
    CharacterRules settled(silent, rules);
    settled.FinishLoading();
    return WithoutHiddenRows(settled.Snapshot());
}

// The first part in which two states differ, in words; empty when they agree.
inline std::string FirstDifference(const CharacterRules::State& expected, const CharacterRules::State& actual)
{
    const CharacterRecord& a = expected.record;
    const CharacterRecord& b = actual.record;
    const ShownValues& x = expected.shown;
    const ShownValues& y = actual.shown;
    if (a.Name != b.Name) {
        return "the name";
    }
    if (a.CampaignSetting != b.CampaignSetting || a.AttributePool != b.AttributePool ||
        a.SkillPool != b.SkillPool) {
        return "the campaign level";
    }
    if (a.AttributeValue != b.AttributeValue || x.Att != y.Att) {
        return "the attribute boxes";
    }
    if (a.SkillLevel != b.SkillLevel) {
        return "the skill levels";
    }
    if (a.SpecializationCount != b.SpecializationCount) {
        return "the specialization counts";
    }
    if (a.AttributePointsLeft != b.AttributePointsLeft || x.AttPoints != y.AttPoints ||
        a.SkillPointsLeft != b.SkillPointsLeft || x.RemainingSkillPoints != y.RemainingSkillPoints) {
        return "the points left";
    }
    if (x.AttPointsRed != y.AttPointsRed || x.RemainingSkillPointsRed != y.RemainingSkillPointsRed) {
        return "the colours of the points left";
    }
    if (x.Rows != y.Rows) {
        return "the skill grid";
    }
    if (a.Concept != b.Concept || a.Background != b.Background || a.Description != b.Description ||
        a.Notes != b.Notes) {
        return "the Notes tab's texts";
    }
    if (a.Portrait != b.Portrait) {
        return "the portrait";
    }
    if (a.SpecializationName != b.SpecializationName) {
        return "the names of specializations";
    }
    if (expected != actual) {
        return "the rest of the record or the screen";
    }
    return {};
}

} // namespace vantorel::testing
