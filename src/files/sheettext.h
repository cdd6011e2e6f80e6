#pragma once

#include "core/charactersheet.h"
#include "files/exportfile.h"

#include <string>

namespace vantorel {

// The plain-text character sheet, for pasting into a forum or a chat: UTF-8
// Markdown with LF line ends. The name as a heading, the facts, the problems
// (when there are any), tables of the attributes, the derived values and the
// points, one table of skills per category, and the program at the foot.
// Characters that Markdown would read as markup are escaped, so a name such as
// "Ana | *Bold*" reads back as typed and never breaks a table.
std::string SheetText(const CharacterSheet& sheet);

// The text sheet without its foot, and the foot alone (a rule and the
// program's name and version), for a document that holds several sheets.
std::string SheetTextBody(const CharacterSheet& sheet);
std::string SheetTextFooter();

// Writes SheetText(sheet) to `fileName` as WriteExportFile does.
ExportOutcome WriteSheetText(const std::string& fileName, const CharacterSheet& sheet);

} // namespace vantorel
