#include "files/cataloguereport.h"

#include "files/bytesource.h"
#include "files/inputfile.h"
#include "files/windows1252.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

namespace vantorel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

fs::path PathFromUtf8(const std::string& name)
{
    return fs::path(std::u8string(name.begin(), name.end()));
}

std::string Utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Reads `path` the way the catalogue reader does, beside it: only a regular
// file is opened (a pipe or a device could keep the report waiting or
// reading for ever), as a stream, and a leading UTF-8 byte order mark is no
// part of the first line.
CatalogueAttempt Attempt(const fs::path& path, std::string where)
{
    CatalogueAttempt attempt;
    std::error_code error;
    const fs::path shown = fs::absolute(path, error);
    attempt.path = Utf8Of(error ? path : shown);
    attempt.where = std::move(where);

    std::string problem;
    std::optional<InputFile> file = InputFile::Open(Utf8Of(path), &problem);
    if (!file) {
        if (fs::status(path, error).type() == fs::file_type::not_found) {
            attempt.outcome = CatalogueAttempt::Outcome::Missing;
        } else {
            attempt.outcome = CatalogueAttempt::Outcome::Unreadable;
            attempt.whyUnreadable = problem;
        }
        return attempt;
    }
    CatalogueChecker checker;
    ReadBuffer buffer;
    bool first = true;
    for (;;) {
        const std::span<char> room = buffer.Next();
        const std::ptrdiff_t count =
            first ? ReadAtLeast(*file, room, kByteOrderMark.size()) : file->Read(room);
        if (count < 0) {
            attempt.outcome = CatalogueAttempt::Outcome::Unreadable;
            attempt.whyUnreadable = "reading it failed partway (" + file->Problem() + ")";
            return attempt;
        }
        if (count == 0) {
            break;
        }
        std::string_view chunk = buffer.Took(count);
        if (first && chunk.starts_with(kByteOrderMark)) {
            chunk.remove_prefix(kByteOrderMark.size());
        }
        first = false;
        checker.Feed(Windows1252::Decode(chunk));
    }
    attempt.check = checker.Finish();
    attempt.outcome =
        attempt.check.stopLine ? CatalogueAttempt::Outcome::Stopped : CatalogueAttempt::Outcome::Complete;
    return attempt;
}

} // namespace

CatalogueReport ReportStartUpCatalogue(const std::string& name, const std::string& programDirectory)
{
    CatalogueReport report;
    report.startUp = true;
    const fs::path asGiven = PathFromUtf8(name);
    report.attempts.push_back(Attempt(asGiven, asGiven.is_absolute() ? "" : "in the working directory"));
    if (report.attempts.front().outcome != CatalogueAttempt::Outcome::Complete) {
        report.attempts.push_back(Attempt(PathFromUtf8(programDirectory) / asGiven, "beside the program"));
    }
    return report;
}

CatalogueReport ReportCatalogueFile(const std::string& path)
{
    CatalogueReport report;
    report.attempts.push_back(Attempt(PathFromUtf8(path), ""));
    return report;
}

} // namespace vantorel
