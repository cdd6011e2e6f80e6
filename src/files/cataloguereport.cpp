#include "files/cataloguereport.h"

#include "files/windows1252.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vantorel {

namespace {

namespace fs = std::filesystem;

fs::path PathFromUtf8(const std::string& name)
{
    return fs::path(std::u8string(name.begin(), name.end()));
}

std::string Utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Reads `path` the way the catalogue reader does, beside it. Only regular
// files are opened: a pipe or a device could keep the report waiting or
// reading for ever.
CatalogueAttempt Attempt(const fs::path& path, std::string where)
{
    CatalogueAttempt attempt;
    std::error_code error;
    const fs::path shown = fs::absolute(path, error);
    attempt.path = Utf8Of(error ? path : shown);
    attempt.where = std::move(where);

    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        attempt.outcome = CatalogueAttempt::Outcome::Missing;
        return attempt;
    }
    attempt.outcome = CatalogueAttempt::Outcome::Unreadable;
    if (error) {
        attempt.whyUnreadable = error.message();
        return attempt;
    }
    if (status.type() == fs::file_type::directory) {
        attempt.whyUnreadable = "it is a directory";
        return attempt;
    }
    if (status.type() != fs::file_type::regular) {
        attempt.whyUnreadable = "it is not a regular file";
        return attempt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        attempt.whyUnreadable = "it cannot be opened (no permission?)";
        return attempt;
    }
    CatalogueChecker checker;
    std::array<char, 65536> buffer{};
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0) {
        checker.Feed(
            Windows1252::Decode(std::string_view(buffer.data(), static_cast<std::size_t>(file.gcount()))));
    }
    if (file.bad()) {
        attempt.whyUnreadable = "reading it failed partway";
        return attempt;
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
