// The window's side of a user action: the click reaches the rules, the window
// mirrors what they decided into its widgets and repaints. Runs the real
// window on the offscreen platform, on the full catalogue with a busy
// character built through the window's own controls.

#include "benchfixture.h"
#include "ui/characterwindows.h"
#include "ui/mainwindow.h"
#include "ui/recoverykeeper.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace vantorel::bench {
namespace {

MainWindow* g_window = nullptr;
RecoveryKeeper* g_keeper = nullptr;

template <typename T> T* Find(const QString& name)
{
    T* child = g_window->findChild<T*>(name);
    if (child == nullptr) {
        std::fprintf(stderr, "no control named %s\n", qPrintable(name));
        std::abort();
    }
    return child;
}

// "Att(3)"; a negative index gives the plain name.
QString Indexed(const char* control, int index)
{
    if (index < 0) {
        return QLatin1String(control);
    }
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
}

void Click(const char* control, int index)
{
    Find<QPushButton>(Indexed(control, index))->click();
}

void Type(QLineEdit* box, const QString& text)
{
    box->setText(text);
    emit box->textEdited(text);
}

void ChooseCategory(int entry)
{
    auto* list = Find<QComboBox>(QStringLiteral("SkillCats"));
    list->setCurrentIndex(entry);
    emit list->activated(entry);
}

constexpr int kAttributesTab = 0;
constexpr int kSkillsTab = 1;

void ShowTab(int index)
{
    Find<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(index);
    QApplication::processEvents();
}

// The busy character of the core benchmarks, as far as clicks and typing
// can build it (no specializations: those take the modal dialog).
void MakeBusyThroughWindow()
{
    Find<QAction>(QStringLiteral("Cinematic"))->trigger();
    Type(Find<QLineEdit>(QStringLiteral("CharacterName")), QStringLiteral("Iskra Velmorn of the Ninth Ward"));
    for (int i = 0; i < kAttributeCount; ++i) {
        Type(Find<QLineEdit>(Indexed("Att", i)), QString::number(kBusyAttributes[i]));
    }
    // The Skills tab builds its controls when first shown.
    ShowTab(kSkillsTab);
    for (int c = kSkillCategoryCount - 1; c >= 0; --c) {
        ChooseCategory(c);
        Click("MilitarySkillUp", 0);
    }
    Click("MilitarySkillUp", 0);
    Click("MilitarySkillUp", 1);
    Click("MilitarySkillUp", 1);
    Click("MilitarySkillUp", kWorkRow);
    Click("MilitarySkillUp", kWorkRow);
    QApplication::processEvents();
}

QString BoxText(const char* control, int index)
{
    return Find<QLineEdit>(Indexed(control, index))->text();
}

// Times both halves of a pair that undoes itself, each followed by the
// repaint it causes; the figure is per action. `shown` reads what the pair
// changes on screen: it must change after the first half and come back after
// the second, or the benchmark would time a refused action.
void RunPair(benchmark::State& state, int tab, const std::function<void()>& first,
             const std::function<void()>& second, const std::function<QString()>& shown)
{
    ShowTab(tab);
    const QString before = shown();
    first();
    const QString during = shown();
    second();
    if (during == before || shown() != before) {
        state.SkipWithError("the action was refused or did not undo");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        first();
        QApplication::processEvents();
        second();
        QApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count() / 2);
    }
}

void AttributeStep(benchmark::State& state)
{
    RunPair(
        state, kAttributesTab, [] { Click("AttUp", 0); }, [] { Click("AttDown", 0); },
        [] { return BoxText("Att", 0) + BoxText("AttPoints", -1); });
}

void AttributeTyped(benchmark::State& state)
{
    QLineEdit* box = Find<QLineEdit>(Indexed("Att", 2));
    RunPair(
        state, kAttributesTab, [box] { Type(box, QStringLiteral("2")); },
        [box] { Type(box, QStringLiteral("1")); }, [] { return BoxText("AttPoints", -1); });
}

void SkillStep(benchmark::State& state)
{
    ChooseCategory(0);
    RunPair(
        state, kSkillsTab, [] { Click("MilitarySkillUp", kWorkRow); },
        [] { Click("MilitarySkillDown", kWorkRow); }, [] { return BoxText("MilitarySkillBox", kWorkRow); });
}

void CategorySwitch(benchmark::State& state)
{
    RunPair(
        state, kSkillsTab, [] { ChooseCategory(6); }, [] { ChooseCategory(0); },
        [] { return Find<QLabel>(Indexed("SkillLabel", 0))->text(); });
}

void CampaignSwitch(benchmark::State& state)
{
    RunPair(
        state, kSkillsTab, [] { Find<QAction>(QStringLiteral("Gritty"))->trigger(); },
        [] { Find<QAction>(QStringLiteral("Cinematic"))->trigger(); },
        [] { return BoxText("RemainingSkillPoints", -1); });
}

void NewPlayerLimitsToggle(benchmark::State& state)
{
    QAction* toggle = Find<QAction>(QStringLiteral("EnforceMax"));
    RunPair(
        state, kSkillsTab, [toggle] { toggle->trigger(); }, [toggle] { toggle->trigger(); },
        [] {
            return QString::number(
                static_cast<int>(Find<QLabel>(QStringLiteral("SkillMaxLabel2"))->isHidden()));
        });
}

// What a change costs the window for its recovery copy: the keeper hears of
// it and, with no copy pending, starts the timer. The copy itself is written
// later, on a thread of the keeper's.
void RecoveryScheduled(benchmark::State& state)
{
    Click("AttUp", 0);
    if (!g_window->Document().IsModified()) {
        state.SkipWithError("the character does not count as modified");
        return;
    }
    for (auto _ : state) {
        g_keeper->writeNow(); // nothing pending; unchanged, so nothing written
        const auto start = std::chrono::steady_clock::now();
        g_keeper->noteChange();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    Click("AttDown", 0);
}

// The window's part of writing the copy, once the timer fires: the busy
// character composed in its file format and handed to the writing thread.
void RecoveryComposed(benchmark::State& state)
{
    for (auto _ : state) {
        Click("AttUp", 0);
        const auto start = std::chrono::steady_clock::now();
        g_keeper->writeNow();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        Click("AttDown", 0);
    }
}

// View > Zoom In and Zoom Out: the whole window laid out again at 125 % and
// back, on a screen with room for it.
void ZoomStep(benchmark::State& state)
{
    RunPair(
        state, kAttributesTab, [] { Find<QAction>(QStringLiteral("ZoomIn"))->trigger(); },
        [] { Find<QAction>(QStringLiteral("ZoomOut"))->trigger(); },
        [] { return QString::number(g_window->width()); });
}

// View > Theme: Dark and back to Light, every meaningful colour chosen anew
// for the palette and the window repainted.
void ThemeSwitch(benchmark::State& state)
{
    Find<QAction>(QStringLiteral("ThemeLight"))->trigger();
    QApplication::processEvents();
    RunPair(
        state, kAttributesTab, [] { Find<QAction>(QStringLiteral("ThemeDark"))->trigger(); },
        [] { Find<QAction>(QStringLiteral("ThemeLight"))->trigger(); },
        [] { return QApplication::palette().color(QPalette::Window).name(); });
}

// File > New Window: another window with a fresh character on the catalogue
// the first window read, shown and painted; closed again between rounds.
void SecondWindow(benchmark::State& state)
{
    CharacterWindows windows;
    MainWindow* first = windows.open();
    QApplication::processEvents();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        MainWindow* second = windows.open();
        QApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        second->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace vantorel::bench

using namespace vantorel::bench;

#define ZADUZIR_UI(fn, label) BENCHMARK(fn)->Name(label)->UseManualTime()->Unit(benchmark::kMicrosecond)

ZADUZIR_UI(AttributeStep, "window/attribute + and -");
ZADUZIR_UI(AttributeTyped, "window/attribute typed");
ZADUZIR_UI(SkillStep, "window/skill + and -");
ZADUZIR_UI(CategorySwitch, "window/category switch");
ZADUZIR_UI(CampaignSwitch, "window/campaign switch");
ZADUZIR_UI(NewPlayerLimitsToggle, "window/New Player Limits toggle");
// A fixed count: between two timed calls the keeper composes the character
// (untimed) to stop its timer, which would take millions of iterations long.
ZADUZIR_UI(RecoveryScheduled, "recovery/a change schedules the copy")->Iterations(2000);
ZADUZIR_UI(RecoveryComposed, "recovery/the copy composed when its timer fires");
ZADUZIR_UI(SecondWindow, "window/second window opens");
ZADUZIR_UI(ZoomStep, "window/zoom in and out");
ZADUZIR_UI(ThemeSwitch, "window/theme dark and light");

int main(int argc, char* argv[])
{
    // Settings of the benchmark's own (zoom, theme, language at their
    // defaults), and on the offscreen platform a screen with room to zoom.
    const ScratchDirectory scratch;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((scratch.Path() / "config").string()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const std::filesystem::path screens = scratch.Path() / "screens.json";
        WriteBytes(screens,
                   R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 2560, "height": 1440}]})");
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString("offscreen:configfile=" + screens.string()));
    }
    QApplication app(argc, argv);

    // The window reads skills.txt from the working directory first.
    WriteBytes(scratch.Path() / "skills.txt", FullCatalogueText());
    std::filesystem::current_path(scratch.Path());

    auto window = std::make_unique<vantorel::MainWindow>();
    g_window = window.get();
    window->show();
    QApplication::processEvents();
    MakeBusyThroughWindow();
    vantorel::RecoveryKeeper keeper(window->Document(),
                                    QString::fromStdString((scratch.Path() / "recovery").string()));
    g_keeper = &keeper;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    return 0;
}
