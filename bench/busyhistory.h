#pragma once

// The busy character of the benchmarks with a history of every kind of step
// behind it, recorded the way the character document records them.

#include "benchfixture.h"
#include "core/undohistory.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace vantorel::bench {

inline constexpr int kHistorySteps = 500;

struct BusyHistory : StartedRules {
    UndoHistory history;

    BusyHistory()
    {
        MakeBusy(rules);
        screen.refusals = 0;
    }

    // One action as the document records it.
    void Step(const std::string& label, const std::function<void()>& action)
    {
        const CharacterRules::State before = rules.Snapshot();
        action();
        history.Record(UndoHistory::Step{label, before, rules.Snapshot(), nullptr});
    }

    // Steps of every kind that leave the busy character where it was every
    // few steps, so the history can grow without the character drifting.
    void Fill(int steps)
    {
        int recorded = 0;
        while (recorded < steps) {
            const std::size_t countBefore = history.UndoCount();
            switch (recorded % 8) {
            case 0:
                Step("Raise Agility", [this] { rules.RaiseAttribute(0); });
                break;
            case 1:
                Step("Lower Agility", [this] { rules.LowerAttribute(0); });
                break;
            case 2:
                Step("Raise skill", [this] { rules.RaiseSkillLevel(kWorkRow); });
                break;
            case 3:
                Step("Lower skill", [this] { rules.LowerSkillLevel(kWorkRow); });
                break;
            case 4:
                Step("Campaign Level Gritty", [this] { rules.SelectCampaignSetting(Campaign::Gritty); });
                break;
            case 5:
                Step("Campaign Level Cinematic",
                     [this] { rules.SelectCampaignSetting(Campaign::Cinematic); });
                break;
            case 6:
                Step("Edit Name", [this] { rules.SetCharacterName(rules.Record().Name + "!"); });
                break;
            default:
                Step("Edit Name", [this] { rules.SetCharacterName("Iskra Velmorn of the Ninth Ward"); });
                break;
            }
            recorded += history.UndoCount() > countBefore ? 1 : 0;
            if (history.UndoCount() == countBefore && screen.refusals > 0) {
                std::abort(); // an action of the mix was refused: the fill would never end
            }
        }
    }
};

} // namespace vantorel::bench
