/*
 * Chooses an export's format from the extension at the end of its file name, and words the refusal
 * when none fits. Both walk one table of extensions, and a party export takes all but its last
 * entry, so the endings accepted and the list the refusal offers always agree.
 */
#include "files/exportformat.h"

#include "core/filenames.h"
#include "core/texthelpers.h"
#include "core/translate.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

namespace vantorel {

namespace {

// Each extension and its format, in the order a refusal lists them.
constexpr std::array<std::pair<std::string_view, ExportFormat>, 4> kExtensions = {{
    {"pdf", ExportFormat::Pdf},
    {"txt", ExportFormat::Text},
    {"md", ExportFormat::Text},
    {"json", ExportFormat::Json},
}};

// The extensions `what` is exported in: the first this many of kExtensions.
std::size_t ExtensionCount(ExportOf what)
{
    // Party exports stop before json: 3 of the 4 entries, so a party may end in .pdf, .txt or .md.
    return what == ExportOf::Party ? kExtensions.size() - 1 : kExtensions.size();
}

} // namespace

std::optional<ExportFormat> ExportFormatOf(std::string_view fileName, ExportOf what)
{
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole name is kept; a dot in
    // a folder's name is never taken for the extension.
    const std::string_view name = fileName.substr(fileName.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    // Only the text after the last dot counts: "notes.tar.PDF" gives "PDF", which matches pdf; a
    // name ending in a dot gives an empty extension that matches none.
    const std::string_view extension = name.substr(dot + 1);
    for (std::size_t k = 0; k < ExtensionCount(what); ++k) {
        if (EqualIgnoringCase(extension, kExtensions[k].first)) {
            return kExtensions[k].second;
        }
    }
    return std::nullopt;
}

std::string NoExportFormat(const std::string& fileName, ExportOf what)
{
    std::error_code error;
    std::string reason = Translate("Files", "it is a folder.");
    // A failed check (error set) counts as no folder, so the list of endings is given.
    if (!std::filesystem::is_directory(fileName, error)) {
        std::string endings;
        const std::size_t count = ExtensionCount(what);
        for (std::size_t k = 0; k < count; ++k) {
            const std::string ending = "." + std::string(kExtensions[k].first);
            // k == 0 is tested first, so four endings build .pdf, then .pdf, .txt, then .pdf,
            // .txt, .md, and last .pdf, .txt, .md or .json.
            endings = k == 0           ? ending
                      : k + 1 == count ? FormatText(Translate("Files", "%1 or %2"), {endings, ending})
                                       : endings + ", " + ending;
        }
        reason =
            FormatText(Translate("Files", "end its name in %1 to choose the sheet's format."), {endings});
    }
    return FormatText(Translate("Files", "Could not write %1: %2"), {QuotedFileName(fileName), reason});
}

} // namespace vantorel
