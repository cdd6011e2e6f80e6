// The character sheet: what the Sheet tab adds to every action, and the
// outputs for the fullest character the sample catalogue allows (every
// sample skill bought, with a specialization each). Runs on the offscreen
// platform, which the PDF's fonts and the page need. Names hold no commas:
// scripts/bench.sh reads the results as CSV.

#include "benchfixture.h"

#include "core/charactersheet.h"
#include "files/sheettext.h"
#include "sheet/characterjson.h"
#include "sheet/partypdf.h"
#include "sheet/sheetlayout.h"
#include "sheet/sheetpdf.h"
#include "ui/sheetpage.h"

#include "samplecharacter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>

#include <chrono>
#include <memory>

namespace vantorel::bench {
namespace {

constexpr int kAgility = 0;

// Rules started on the sample catalogue, every skill bought.
struct EverySampleSkill {
    QuietScreen screen;
    CharacterRules rules{screen};

    EverySampleSkill()
    {
        rules.StartUp(ZADUZIR_SAMPLE_CATALOGUE_DIR,
                      [](const std::string& directory, SkillCatalogue& catalogue) {
                          LoadSkillCatalogue("skills.txt", directory, catalogue);
                      });
        testing::BuyEverySkill(rules, 3, 1, "Every Sample Skill");
    }
};

struct BusyRules : StartedRules {
    BusyRules() { MakeBusy(rules); }
};

// What every action now also does: the sheet model built afresh and handed to
// the Sheet tab's page, with another tab on show (the page only keeps it) or
// with the Sheet tab on show (the page places its lines; the repaint comes
// later, as for every control). The character alternates between two
// states, so the page always sees a new sheet.
void SheetRefreshPerAction(benchmark::State& state, bool sheetOnShow)
{
    BusyRules busy;
    QTabWidget tabs;
    tabs.resize(378, 396);
    tabs.addTab(new QWidget, QStringLiteral("Attributes"));
    auto* page = new SheetPage;
    tabs.addTab(page, QStringLiteral("Sheet"));
    tabs.setCurrentIndex(sheetOnShow ? 1 : 0);
    tabs.show();
    QApplication::processEvents();
    bool raised = false;
    for (auto _ : state) {
        raised ? busy.rules.LowerAttribute(kAgility) : busy.rules.RaiseAttribute(kAgility);
        raised = !raised;
        const auto start = std::chrono::steady_clock::now();
        page->setSheet(MakeCharacterSheet(busy.rules));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void SheetRefreshOtherTab(benchmark::State& state)
{
    SheetRefreshPerAction(state, false);
}

void SheetRefreshSheetTab(benchmark::State& state)
{
    SheetRefreshPerAction(state, true);
}

void SheetModel(benchmark::State& state)
{
    const EverySampleSkill full;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeCharacterSheet(full.rules));
    }
}

void SheetText(benchmark::State& state)
{
    const EverySampleSkill full;
    const CharacterSheet sheet = MakeCharacterSheet(full.rules);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vantorel::SheetText(sheet));
    }
}

void SheetPdf(benchmark::State& state)
{
    const EverySampleSkill full;
    const CharacterSheet sheet = MakeCharacterSheet(full.rules);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SheetPdf::Render(sheet, QDate(2026, 12, 17), QPageSize(QPageSize::A4)));
    }
}

// The JSON export of the busy character with a 300 KB portrait and 100 KB
// of notes: the model and the document, without the disk.
void WholeCharacterJson(benchmark::State& state)
{
    StartedRules whole;
    MakeWhole(whole.rules, whole.screen);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CharacterJson::Render(MakeCharacterSheet(whole.rules)));
    }
}

// The fullest page laid out, as when the Sheet tab comes to the front.
void SheetPageShown(benchmark::State& state)
{
    const EverySampleSkill full;
    const CharacterSheet sheet = MakeCharacterSheet(full.rules);
    const CharacterSheet other = MakeCharacterSheet(BusyRules().rules);
    SheetPage page;
    page.resize(378, 370);
    page.show();
    QApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        page.setSheet(flip ? other : sheet);
        flip = !flip;
    }
}

// The party sheet of ten character files, each with every sample skill,
// from the files to the written file: loading, the sheets, the table and
// the pages, and the save.
void PartySheet(benchmark::State& state, const char* extension)
{
    const EverySampleSkill full;
    ScratchDirectory scratch;
    std::vector<std::string> files;
    for (int k = 1; k <= 10; ++k) {
        files.push_back((scratch.Path() / ("member-" + std::to_string(k) + ".chr")).string());
        if (!CharacterFile::WriteCharacterFile(files.back(), full.rules).ok) {
            state.SkipWithError("a member could not be saved");
            return;
        }
    }
    const std::string output = (scratch.Path() / (std::string("party.") + extension)).string();
    for (auto _ : state) {
        if (!ExportParty(output, files, full.rules).ok) {
            state.SkipWithError("the party sheet was not written");
            return;
        }
    }
}

void PartyPdf(benchmark::State& state)
{
    PartySheet(state, "pdf");
}

void PartyText(benchmark::State& state)
{
    PartySheet(state, "md");
}

} // namespace
} // namespace vantorel::bench

BENCHMARK(vantorel::bench::PartyPdf)
    ->Name("party/PDF of 10 character files (every sample skill)")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(vantorel::bench::PartyText)
    ->Name("party/text of 10 character files (every sample skill)")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(vantorel::bench::SheetRefreshOtherTab)
    ->Name("sheet/refresh per action (model + page; other tab on show)")
    ->UseManualTime();
BENCHMARK(vantorel::bench::SheetRefreshSheetTab)
    ->Name("sheet/refresh per action (model + page; Sheet tab on show)")
    ->UseManualTime();
BENCHMARK(vantorel::bench::SheetModel)->Name("sheet/model (every sample skill)");
BENCHMARK(vantorel::bench::SheetText)->Name("sheet/text sheet (every sample skill)");
BENCHMARK(vantorel::bench::SheetPdf)->Name("sheet/PDF (every sample skill)")->Unit(benchmark::kMillisecond);
BENCHMARK(vantorel::bench::WholeCharacterJson)
    ->Name("sheet/JSON export (300 KB portrait and 100 KB of notes)")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(vantorel::bench::SheetPageShown)->Name("sheet/Sheet tab placed (every sample skill)");

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
