// Reading the catalogue, the Save and Load commands from and to disk, for a
// normal character file and for files of 1 MB and 10 MB (many elements, one
// very long value, an element whose closing tag never comes), and the
// catalogue report of large and hostile catalogues.

#include "benchfixture.h"
#include "core/texthelpers.h"
#include "files/cataloguereport.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace vantorel::bench {
namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

std::string BusyFile()
{
    StartedRules started;
    MakeBusy(started.rules);
    return CharacterFile::ComposeCharacterFile(started.rules).bytes;
}

// The busy character's lines again and again until `size` bytes.
std::string ManyElements(std::size_t size)
{
    const std::string one = BusyFile();
    std::string text;
    text.reserve(size + one.size());
    while (text.size() < size) {
        text += one;
    }
    return text;
}

// The name element opens and never closes: every further line is swallowed.
std::string NeverClosed(std::size_t size)
{
    std::string text = "<NAME>Iskra\r\n";
    const std::string filler = "a line of notes that never ends the element <SKILL_MELEE>3</SKILL_MELEE>\r\n";
    while (text.size() < size) {
        text += filler;
    }
    return text;
}

// One attribute value of `size` bytes on a single line: the box keeps it
// whole, so the reader must too (a name is cut to what the name box holds).
std::string LongValue(std::size_t size)
{
    const std::string busy = BusyFile();
    return busy + "<ATT_APPEARANCE>" + std::string(size, 'n') + "</ATT_APPEARANCE>\r\n";
}

// Worst cases: every line does as much work as a line can. Attribute lines
// whose values change each time, so every line runs the typed-value rule
// with its full skill recalculation...
std::string AttributeFlood(std::size_t size)
{
    std::string text;
    for (int round = 0; text.size() < size; ++round) {
        for (int i = 0; i < kAttributeCount; ++i) {
            const std::string key =
                "ATT_" + ToUpper(std::string(AttributeCaption[static_cast<std::size_t>(i)]).substr(0, 3));
            text += "<" + key + ">" + std::to_string(round % 2) + "</" + key + ">\r\n";
        }
    }
    return text;
}

// ...and skill lines whose key is part of nearly every skill's name.
std::string SkillFlood(std::size_t size)
{
    std::string text;
    while (text.size() < size) {
        text += "<SKILL_DRILL>1-1</SKILL_DRILL>\r\n";
    }
    return text;
}

void CatalogueRead(benchmark::State& state)
{
    ScratchDirectory scratch;
    const std::string name = (scratch.Path() / "skills.txt").string();
    WriteBytes(name, FullCatalogueText());
    for (auto _ : state) {
        SkillCatalogue catalogue;
        LoadSkillCatalogue(name, "/nonexistent", catalogue);
        benchmark::DoNotOptimize(catalogue);
    }
    SkillCatalogue check;
    LoadSkillCatalogue(name, "/nonexistent", check);
    if (check.SkillName[8][26] != SkillNameAt(8, 26)) {
        state.SkipWithError("the catalogue was not read in full");
    }
}

// Hands the memory freed by the last iteration back to the system, untimed,
// so that every iteration touches fresh pages as the program's first load or
// save of a big file does. Without it, buffers below the allocator's trim
// threshold are reused warm and small files look cheaper per byte than big.
void ReleaseFreedMemory()
{
    malloc_trim(0);
}

// The Load command: read the file, reset, apply every line, finish.
void Load(benchmark::State& state, const std::string& content)
{
    ScratchDirectory scratch;
    const std::string path = (scratch.Path() / "character.chr").string();
    WriteBytes(path, content);
    StartedRules started;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto outcome = CharacterFile::LoadCharacterFile(path, started.rules);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!outcome.ok) {
            state.SkipWithError("the file could not be loaded");
            break;
        }
        ReleaseFreedMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}

// The Save command, timed: every save waits for the disk to confirm the file
// and its folder.
void TimeSaves(benchmark::State& state, const CharacterRules& rules)
{
    ScratchDirectory scratch;
    const std::string path = (scratch.Path() / "character.chr").string();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto outcome = CharacterFile::WriteCharacterFile(path, rules);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!outcome.ok) {
            state.SkipWithError("the file could not be saved");
            break;
        }
        ReleaseFreedMemory();
    }
}

// The busy character with an attribute box showing a text of `boxSize`
// bytes (none: the busy character as it is), written as shown.
void Save(benchmark::State& state, std::size_t boxSize)
{
    StartedRules started;
    MakeBusy(started.rules);
    if (boxSize > 0) {
        started.rules.SetAttributeText(3, std::string(boxSize, 'n'));
    }
    TimeSaves(state, started.rules);
}

// The busy character with a 300 KB portrait, 100 KB of notes and a named
// specialization.
void SaveWhole(benchmark::State& state)
{
    StartedRules started;
    MakeWhole(started.rules, started.screen);
    TimeSaves(state, started.rules);
}

std::string WholeFile()
{
    StartedRules started;
    MakeWhole(started.rules, started.screen);
    return CharacterFile::ComposeCharacterFile(started.rules).bytes;
}

// Catalogues for the report: 100,000 lines, the first nine times 26 of them
// skills with prerequisites and the rest lines with a misspelt category, so
// that the list fills up and every further line is still looked at...
std::string ManyCatalogueLines()
{
    std::string text;
    for (int row = 0; row < kShownRowCount; ++row) {
        for (int category = 0; category < kSkillCategoryCount; ++category) {
            text += SkillNameAt(category, row) + '\t' +
                    std::string(CategoryName[static_cast<std::size_t>(category)]) + '\t' +
                    RequirementAt(category, row) + "\r\n";
        }
    }
    for (int line = kShownRowCount * kSkillCategoryCount; line < 100000; ++line) {
        text += "Skill " + std::to_string(line) + "\tAgilty\tMelee\r\n";
    }
    return text;
}

// ...one line of a million characters that names a category...
std::string MillionCharacterLine()
{
    return std::string(1000000, 'n') + "\tAgility\tMelee\r\n";
}

// ...and bytes of every value, `size` of them.
std::string RandomBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 20261217;
    for (char& byte : bytes) {
        state = state * 1664525U + 1013904223U;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// The catalogue report of a file on disk, as the dialog and the command
// line make it.
void ReportOnCatalogue(benchmark::State& state, const std::string& content)
{
    ScratchDirectory scratch;
    const std::string path = (scratch.Path() / "skills.txt").string();
    WriteBytes(path, content);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const vantorel::CatalogueReport report = ReportCatalogueFile(path);
        const std::string text = CatalogueReportText(report);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(text);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (report.attempts.front().outcome == CatalogueAttempt::Outcome::Missing) {
            state.SkipWithError("the catalogue was not read");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}

} // namespace
} // namespace vantorel::bench

using namespace vantorel::bench;

#define ZADUZIR_LOAD(id, content, label, unit)                                                               \
    BENCHMARK_CAPTURE(Load, id, content)->Name(label)->UseManualTime()->Unit(benchmark::unit)
#define ZADUZIR_SAVE(id, nameSize, label, unit)                                                              \
    BENCHMARK_CAPTURE(Save, id, nameSize)->Name(label)->UseManualTime()->Unit(benchmark::unit)

BENCHMARK(CatalogueRead)
    ->Name("file/catalogue read (9 x 27 skills)")
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

ZADUZIR_LOAD(normal, BusyFile(), "file/load normal", kMicrosecond);
ZADUZIR_LOAD(whole, WholeFile(), "file/load whole character (300 KB portrait and 100 KB of notes)",
             kMillisecond);
BENCHMARK(SaveWhole)
    ->Name("file/save whole character (300 KB portrait and 100 KB of notes)")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
ZADUZIR_LOAD(elements1, ManyElements(kMegabyte), "file/load elements 1 MB", kMillisecond);
ZADUZIR_LOAD(elements10, ManyElements(10 * kMegabyte), "file/load elements 10 MB", kMillisecond);
ZADUZIR_LOAD(value1, LongValue(kMegabyte), "file/load one long value 1 MB", kMillisecond);
ZADUZIR_LOAD(value10, LongValue(10 * kMegabyte), "file/load one long value 10 MB", kMillisecond);
ZADUZIR_LOAD(open1, NeverClosed(kMegabyte), "file/load tag never closed 1 MB", kMillisecond);
ZADUZIR_LOAD(open10, NeverClosed(10 * kMegabyte), "file/load tag never closed 10 MB", kMillisecond);

// Seconds each: three runs are enough to show where they stand.
ZADUZIR_LOAD(attributes1, AttributeFlood(kMegabyte), "file/load worst case attribute lines 1 MB",
             kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
ZADUZIR_LOAD(attributes10, AttributeFlood(10 * kMegabyte), "file/load worst case attribute lines 10 MB",
             kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
ZADUZIR_LOAD(skills1, SkillFlood(kMegabyte), "file/load worst case skill lines 1 MB", kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
ZADUZIR_LOAD(skills10, SkillFlood(10 * kMegabyte), "file/load worst case skill lines 10 MB", kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// No commas in the names: scripts/bench.sh reads them from CSV.
BENCHMARK_CAPTURE(ReportOnCatalogue, lines, ManyCatalogueLines())
    ->Name("report/100000 lines")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportOnCatalogue, longLine, MillionCharacterLine())
    ->Name("report/one line of a million characters")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportOnCatalogue, bytes1, RandomBytes(kMegabyte))
    ->Name("report/random bytes 1 MB")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportOnCatalogue, bytes10, RandomBytes(10 * kMegabyte))
    ->Name("report/random bytes 10 MB")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

ZADUZIR_SAVE(normal, 0, "file/save normal", kMicrosecond);
ZADUZIR_SAVE(box1, kMegabyte, "file/save box text 1 MB", kMillisecond);
ZADUZIR_SAVE(box10, 10 * kMegabyte, "file/save box text 10 MB", kMillisecond);

BENCHMARK_MAIN();
