#include "files/exportformat.h"

#include "core/filenames.h"
#include "core/texthelpers.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

namespace vantorel {

namespace {

// Each extension and its format, in the order a refusal lists them.
constexpr std::array<std::pair<std::string_view, ExportFormat>, 3> kExtensions = {{
    {"pdf", ExportFormat::Pdf},
    {"txt", ExportFormat::Text},
    {"md", ExportFormat::Text},
}};

} // namespace

std::optional<ExportFormat> ExportFormatOf(std::string_view fileName)
{
    const std::string_view name = fileName.substr(fileName.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view extension = name.substr(dot + 1);
    for (const auto& [known, format] : kExtensions) {
        if (EqualIgnoringCase(extension, known)) {
            return format;
        }
    }
    return std::nullopt;
}

std::string NoExportFormat(const std::string& fileName)
{
    std::error_code error;
    std::string reason = "it is a folder.";
    if (!std::filesystem::is_directory(fileName, error)) {
        reason = "end its name in";
        for (std::size_t k = 0; k < kExtensions.size(); ++k) {
            reason += k == 0 ? " ." : k + 1 == kExtensions.size() ? " or ." : ", .";
            reason += kExtensions[k].first;
        }
        reason += " to choose the sheet's format.";
    }
    return "Could not write " + QuotedFileName(fileName) + ": " + reason;
}

} // namespace vantorel
