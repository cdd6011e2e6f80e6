#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// What an export writes, chosen by the output's extension.
enum class ExportFormat {
    Pdf,  // .pdf
    Text, // .txt, .md: Markdown
};

// The format the extension of `fileName` (the system's bytes) asks for,
// letter case aside; none for any other extension or none at all. Every
// export that chooses its format by name chooses it here.
std::optional<ExportFormat> ExportFormatOf(std::string_view fileName);

// Why nothing can be exported to `fileName` when ExportFormatOf gives none: a
// sentence naming the file, which says it is a folder, or which extensions
// to end its name in.
std::string NoExportFormat(const std::string& fileName);

} // namespace vantorel
