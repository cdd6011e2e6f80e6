#include "app/exportcommand.h"

#include "core/characterrules.h"
#include "core/charactersheet.h"
#include "core/silentscreen.h"
#include "files/catalogueloader.h"
#include "files/characterfile.h"
#include "files/exportfile.h"
#include "files/sheettext.h"
#include "sheet/characterjson.h"
#include "sheet/sheetlayout.h"
#include "sheet/sheetpdf.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

namespace vantorel {

namespace {

const QString kExport = QStringLiteral("--export");
const QString kCatalogue = QStringLiteral("--catalogue");
constexpr const char* kUsage =
    "usage: zaduzir --export OUT FILE.chr [--export OUT FILE.chr ...] [--catalogue PATH]";

enum class Format { Pdf, Text, Json, Unknown };

Format FormatOf(const std::string& output)
{
    const QString suffix = QFileInfo(QString::fromStdString(output)).suffix().toLower();
    if (suffix == QLatin1String("pdf")) {
        return Format::Pdf;
    }
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("md")) {
        return Format::Text;
    }
    if (suffix == QLatin1String("json")) {
        return Format::Json;
    }
    return Format::Unknown;
}

// The catalogue --catalogue names, read as given; a problem when it cannot be.
std::string ReadNamedCatalogue(const std::string& path, SkillCatalogue& catalogue)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return "Could not read the catalogue \"" + path + "\": " + file.errorString().toStdString();
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return "Could not read the catalogue \"" + path + "\": " + file.errorString().toStdString();
    }
    if (!ReadSkillCatalogue(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                            catalogue)) {
        return "Could not read the catalogue \"" + path + "\": a category holds more than 27 skills.";
    }
    return {};
}

// Files whose writing may wait for the disk at the same time, and sheets made
// but not yet written, at most.
constexpr int kWriters = 8;
constexpr int kSheetsInFlight = 32;

// What became of one pair: the lines to tell, in order, and whether it failed.
struct PairOutcome final {
    std::vector<std::string> lines;
    bool failed = false;

    void Fail(const std::string& problem)
    {
        lines.push_back(problem);
        failed = true;
    }
};

bool HoldsSkills(const SkillCatalogue& catalogue)
{
    for (const auto& category : catalogue.SkillName) {
        for (const std::string& name : category) {
            if (!name.empty()) {
                return true;
            }
        }
    }
    return false;
}

// Qt's own notes (a missing runtime directory, a font it had to substitute)
// mean nothing to someone running a batch; standard error is kept for one
// line per file that went wrong.
void KeepQuiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "zaduzir: " << message.toStdString() << '\n';
    }
}

} // namespace

std::optional<ExportCommand::Parsed> ExportCommand::Parse(const QStringList& arguments)
{
    if (!arguments.contains(kExport)) {
        return std::nullopt;
    }
    Parsed parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == kExport) {
            if (i + 2 >= arguments.size()) {
                parsed.error = "--export needs an output file and a character file";
                return parsed;
            }
            parsed.request.pairs.push_back({arguments[i + 1].toStdString(), arguments[i + 2].toStdString()});
            i += 2;
        } else if (argument == kCatalogue) {
            if (i + 1 >= arguments.size()) {
                parsed.error = "--catalogue needs the path of a skill catalogue";
                return parsed;
            }
            parsed.request.catalogue = arguments[++i].toStdString();
        } else {
            parsed.error = "unexpected argument \"" + argument.toStdString() + "\"";
            return parsed;
        }
    }
    return parsed;
}

int ExportCommand::Run(const Request& request, const std::string& programDirectory, std::ostream& errors)
{
    auto catalogue = std::make_shared<SkillCatalogue>();
    if (request.catalogue) {
        if (const std::string problem = ReadNamedCatalogue(*request.catalogue, *catalogue);
            !problem.empty()) {
            errors << "zaduzir: " << problem << '\n';
            return 2;
        }
    } else {
        LoadSkillCatalogue("skills.txt", programDirectory, *catalogue);
    }
    if (!HoldsSkills(*catalogue)) {
        errors << "zaduzir: the skill catalogue holds no skills, so the sheets show none\n";
    }

    // Nobody sees a batch export's screen: a beep while loading (an attribute
    // out of range in the file) is answered as the window answers it, unheard.
    SilentScreen screen;
    CharacterRules started(screen);
    started.StartUp(programDirectory, [&catalogue](const std::string&, SkillCatalogue& filled) {
        filled = std::move(*catalogue);
    });

    // Making the sheets takes little; writing each takes a wait until it is
    // on the disk, so several writes wait at once while the next sheets are
    // made. Each pair's lines are kept and told in order at the end.
    std::vector<PairOutcome> outcomes(request.pairs.size());
    QThreadPool writers;
    writers.setMaxThreadCount(kWriters);
    QSemaphore room(kSheetsInFlight);
    const QDate today = QDate::currentDate();
    const QPageSize paper = SheetLayout::PageSize();
    for (std::size_t i = 0; i < request.pairs.size(); ++i) {
        const Pair& pair = request.pairs[i];
        PairOutcome& outcome = outcomes[i];
        const Format format = FormatOf(pair.output);
        if (format == Format::Unknown) {
            const bool folder = QFileInfo(QString::fromStdString(pair.output)).isDir();
            outcome.Fail("Could not write \"" + pair.output + "\": " +
                         (folder ? "it is a folder."
                                 : "end its name in .pdf, .txt, .md or .json to choose the sheet's format."));
            continue;
        }
        // Each file on a fresh character: the campaign level and New Player
        // Limits of one file never carry over to the next.
        CharacterRules rules(screen, started);
        const CharacterFile::LoadOutcome loaded = CharacterFile::LoadCharacterFile(pair.character, rules);
        if (!loaded.ok) {
            outcome.Fail(loaded.problem);
            continue;
        }
        if (loaded.stoppedAtLine) {
            outcome.lines.push_back(loaded.problem);
        }
        const CharacterSheet sheet = MakeCharacterSheet(rules);
        std::string bytes;
        if (format == Format::Pdf) {
            const QByteArray pdf = SheetPdf::Render(sheet, today, paper);
            bytes.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
        } else if (format == Format::Json) {
            const QByteArray json = CharacterJson::Render(sheet);
            bytes.assign(json.constData(), static_cast<std::size_t>(json.size()));
        } else {
            bytes = SheetText(sheet);
        }
        room.acquire();
        writers.start([&outcome, &room, output = pair.output, bytes = std::move(bytes)] {
            if (const ExportOutcome written = WriteExportFile(output, bytes); !written.ok) {
                outcome.Fail(written.problem);
            }
            room.release();
        });
    }
    writers.waitForDone();

    int status = 0;
    for (const PairOutcome& outcome : outcomes) {
        for (const std::string& line : outcome.lines) {
            errors << "zaduzir: " << line << '\n';
        }
        status = outcome.failed ? 1 : status;
    }
    return status;
}

std::optional<int> ExportCommand::RunIfAsked(int& argc, char** argv)
{
    const bool asked = std::any_of(
        argv + 1, argv + argc, [](const char* argument) { return std::strcmp(argument, "--export") == 0; });
    if (!asked) {
        return std::nullopt;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepQuiet);
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const auto parsed = Parse(arguments);
    if (!parsed || !parsed->error.empty()) {
        std::cerr << "zaduzir: " << (parsed ? parsed->error : std::string("nothing to export")) << '\n'
                  << kUsage << '\n';
        return 2;
    }
    return Run(parsed->request, QCoreApplication::applicationDirPath().toStdString(), std::cerr);
}

} // namespace vantorel
