// Every user action on the rules, on the full catalogue with a busy character.
// Each benchmark times one action and undoes it untimed (or times both halves
// of a pair that undoes itself), so the character is the same at every
// iteration; a refused action or a drifted character fails the benchmark.

#include "benchfixture.h"
#include "core/clickpreview.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace vantorel::bench {
namespace {

constexpr int kAgility = 0;
constexpr int kBuild = 2;
constexpr int kKnowledgeCategory = 6;

struct BusyRules : StartedRules {
    explicit BusyRules(const std::string& catalogue) : StartedRules(catalogue)
    {
        MakeBusy(rules);
        screen.refusals = 0;
    }
};

using Step = std::function<void(BusyRules&)>;

// The catalogue the benchmark running now works on (see CATALOGUE_RUN).
const std::string* g_catalogue = nullptr;

// Times `timed` and runs `untimed` after it, each iteration. With `bothTimed`
// the second half is timed as well and the figure is per action.
void RunPair(benchmark::State& state, const Step& timed, const Step& untimed, bool bothTimed = false)
{
    BusyRules busy(*g_catalogue);
    const CharacterRecord before = busy.rules.Record();
    const int actionsPerIteration = bothTimed ? 2 : 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        timed(busy);
        auto end = std::chrono::steady_clock::now();
        if (bothTimed) {
            untimed(busy);
            end = std::chrono::steady_clock::now();
        } else {
            untimed(busy);
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count() / actionsPerIteration);
    }
    if (busy.screen.refusals != 0) {
        state.SkipWithError("an action was refused: the benchmark did not time the rule it names");
    } else if (!SameCharacter(before, busy.rules.Record())) {
        state.SkipWithError("the action pair did not leave the character as it found it");
    }
}

void AttributeRaise(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.RaiseAttribute(kAgility); },
        [](BusyRules& b) { b.rules.LowerAttribute(kAgility); });
}

void AttributeLower(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.LowerAttribute(kBuild); },
        [](BusyRules& b) { b.rules.RaiseAttribute(kBuild); });
}

void AttributeTyped(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.SetAttributeText(kBuild, "2"); },
        [](BusyRules& b) { b.rules.SetAttributeText(kBuild, "1"); }, true);
}

void SkillRaise(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.RaiseSkillLevel(kWorkRow); },
        [](BusyRules& b) { b.rules.LowerSkillLevel(kWorkRow); });
}

// From level 2 down, so the rule searches the whole catalogue for a skill
// that depends on this one.
void SkillLower(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.LowerSkillLevel(kWorkRow); },
        [](BusyRules& b) { b.rules.RaiseSkillLevel(kWorkRow); });
}

void SkillTyped(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.SetSkillLevelText(kWorkRow, "1"); },
        [](BusyRules& b) { b.rules.SetSkillLevelText(kWorkRow, "2"); }, true);
}

// A click on the skill's name; the dialog comes back with one more, then one
// fewer specialization.
void NameClick(benchmark::State& state)
{
    RunPair(
        state,
        [](BusyRules& b) {
            b.screen.answer = 2;
            b.rules.EditSpecializations(kWorkRow);
        },
        [](BusyRules& b) {
            b.screen.answer = 1;
            b.rules.EditSpecializations(kWorkRow);
        },
        true);
}

void CategorySwitch(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.SetSkillCatsSelection(kKnowledgeCategory); },
        [](BusyRules& b) { b.rules.SetSkillCatsSelection(kAgility); }, true);
}

void CampaignSwitch(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.SelectCampaignSetting(Campaign::Gritty); },
        [](BusyRules& b) { b.rules.SelectCampaignSetting(Campaign::Cinematic); }, true);
}

void NewPlayerLimitsToggle(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.ToggleNewPlayerLimits(); },
        [](BusyRules& b) { b.rules.ToggleNewPlayerLimits(); }, true);
}

void StatusLine(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.SetStatus(kWorkRow); }, [](BusyRules& b) { b.rules.SetStatus(4); },
        true);
}

void NameTyped(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.SetCharacterName("Iskra Velmorn of the Ninth Ward!"); },
        [](BusyRules& b) { b.rules.SetCharacterName("Iskra Velmorn of the Ninth Ward"); }, true);
}

// The reset is undone by loading the busy character back, untimed.
void Reset(benchmark::State& state)
{
    BusyRules probe(*g_catalogue);
    const std::string saved = CharacterFile::ComposeCharacterFile(probe.rules).bytes;
    RunPair(
        state, [](BusyRules& b) { b.rules.ResetCharacter(); },
        [&saved](BusyRules& b) {
            b.rules.ClearSuppressChange();
            CharacterFile::ReadCharacterFile(saved, b.rules);
        });
}

// The full skill recalculation that every attribute change ends with: clamps,
// points from scratch, the grid of the category on show, the derived values.
void FullRecalculation(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.RecalcSkillPoints(); },
        [](BusyRules& b) { b.rules.RecalcSkillPoints(); }, true);
}

// The grid filled with another category's skills and back.
void GridRefresh(benchmark::State& state)
{
    RunPair(
        state, [](BusyRules& b) { b.rules.ShowSkillCategory(kKnowledgeCategory); },
        [](BusyRules& b) { b.rules.ShowSkillCategory(kAgility); }, true);
}

// What each "+" and "-" of both pages would do, worked out again as the window
// does after every action: each click tried on a silent copy of the rules.
void TimePreviews(benchmark::State& state, const CharacterRules& rules)
{
    const CharacterRules::State before = rules.Snapshot();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const AttributeClickPreviews attributes = PreviewAttributeClicks(rules);
        const SkillClickPreviews skills = PreviewSkillClicks(rules);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(attributes);
        benchmark::DoNotOptimize(skills);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    if (!(rules.Snapshot() == before)) {
        state.SkipWithError("the previews changed the character");
    }
}

// On the full catalogue: every grid row holds a skill.
void ClickPreviewsFull(benchmark::State& state)
{
    BusyRules busy(*g_catalogue);
    TimePreviews(state, busy.rules);
}

// On the sample catalogue, with its largest category on show and a
// character with levels in it.
void ClickPreviewsSample(benchmark::State& state)
{
    QuietScreen screen;
    CharacterRules rules(screen);
    rules.StartUp("/nonexistent", [](const std::string& directory, SkillCatalogue& catalogue) {
        LoadSkillCatalogue(ZADUZIR_SAMPLE_CATALOGUE, directory, catalogue);
    });
    rules.SelectCampaignSetting(Campaign::Cinematic);
    for (int i = 0; i < kAttributeCount; ++i) {
        rules.SetAttributeText(i, std::to_string(kBusyAttributes[i]));
    }
    for (int row = 0; row < 6; ++row) {
        rules.RaiseSkillLevel(row);
        rules.RaiseSkillLevel(row);
    }
    if (screen.refusals > 0 || rules.Shown().Rows[17].Visible == false) {
        state.SkipWithError("the sample character could not be made");
        return;
    }
    TimePreviews(state, rules);
}

} // namespace
} // namespace vantorel::bench

// Every action twice: on the full catalogue ("action/", "part/"), and on the
// one whose work row may follow any of a million alternatives ("million/").
const std::string& FullCatalogue()
{
    static const std::string text = vantorel::bench::FullCatalogueText();
    return text;
}

const std::string& MillionAlternativesCatalogue()
{
    static const std::string text = vantorel::bench::MillionAlternativesCatalogueText();
    return text;
}

void OnBothCatalogues(void (*action)(benchmark::State&), const std::string& kind, const std::string& label)
{
    benchmark::RegisterBenchmark((kind + "/" + label).c_str(), [action](benchmark::State& state) {
        vantorel::bench::g_catalogue = &FullCatalogue();
        action(state);
    })->UseManualTime();
    benchmark::RegisterBenchmark(("million/" + label).c_str(), [action](benchmark::State& state) {
        vantorel::bench::g_catalogue = &MillionAlternativesCatalogue();
        action(state);
    })->UseManualTime();
}

const bool g_registered = [] {
    using namespace vantorel::bench;
    OnBothCatalogues(AttributeRaise, "action", "attribute +");
    OnBothCatalogues(AttributeLower, "action", "attribute -");
    OnBothCatalogues(AttributeTyped, "action", "attribute typed");
    OnBothCatalogues(SkillRaise, "action", "skill +");
    OnBothCatalogues(SkillLower, "action", "skill -");
    OnBothCatalogues(SkillTyped, "action", "skill level typed");
    OnBothCatalogues(NameClick, "action", "name click (dialog answers)");
    OnBothCatalogues(CategorySwitch, "action", "category switch");
    OnBothCatalogues(CampaignSwitch, "action", "campaign switch");
    OnBothCatalogues(NewPlayerLimitsToggle, "action", "New Player Limits toggle");
    OnBothCatalogues(Reset, "action", "reset");
    OnBothCatalogues(StatusLine, "action", "status line (mouse over a row)");
    OnBothCatalogues(NameTyped, "action", "character name typed");
    OnBothCatalogues(FullRecalculation, "part", "full skill recalculation");
    OnBothCatalogues(GridRefresh, "part", "grid refresh (other category)");
    benchmark::RegisterBenchmark("part/every click preview of both pages (sample catalogue)",
                                 ClickPreviewsSample)
        ->UseManualTime();
    OnBothCatalogues(ClickPreviewsFull, "part", "every click preview of both pages (9 x 27 skills)");
    return true;
}();

BENCHMARK_MAIN();
