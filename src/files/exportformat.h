#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// What an export writes, chosen by the output's extension.
enum class ExportFormat {
    Pdf,  // .pdf
    Text, // .txt, .md: Markdown
    Json, // .json: the whole character, for other programs
};

// What is exported: one character's sheet, or the party sheet, which has no
// JSON form.
enum class ExportOf { Character, Party };

// The format the extension of `fileName` (the system's bytes) asks for,
// letter case aside, among those `what` is exported in; none for any other
// extension or none at all. Every
// export that chooses its format by name chooses it here.
std::optional<ExportFormat> ExportFormatOf(std::string_view fileName, ExportOf what = ExportOf::Character);

// Why nothing can be exported to `fileName` when ExportFormatOf gives none: a
// sentence naming the file, which says it is a folder, or which extensions
// to end its name in.
std::string NoExportFormat(const std::string& fileName, ExportOf what = ExportOf::Character);

} // namespace vantorel
