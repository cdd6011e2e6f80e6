#pragma once

#include "core/skillcatalogue.h"
#include "files/bytesource.h"
#include "files/cataloguefile.h"

#include <string>
#include <string_view>

namespace vantorel {

// Fills `catalogue` with the catalogue start-up reads, `name` (UTF-8) as
// SearchStartUpCatalogue finds it: as given, relative names against the
// working directory, else the copy inside `programDirectory`. Only a regular
// file is read: a named pipe, a device or a folder counts as no file. When
// the first file cannot be read to its end (a 28th skill of one category, a
// read that fails), the copy is read instead, from an empty catalogue; when
// there is no copy to open, the catalogue keeps what the first file gave.
// Whatever `catalogue` held before is replaced. Reports nothing.
void LoadSkillCatalogue(const std::string& name, const std::string& programDirectory,
                        SkillCatalogue& catalogue);

// Fills `catalogue`, which should be empty, from the one catalogue file
// `path` (UTF-8), taken as given; a regular file only. Gives how that went.
CatalogueFileOutcome LoadCatalogueFile(const std::string& path, SkillCatalogue& catalogue);

// Stores the skills of a catalogue file's content (Windows-1252 bytes, lines
// ended by CR LF or LF; a leading UTF-8 byte order mark is skipped) into
// `catalogue`, which should be empty: one line a skill, "name TAB category
// [TAB requirement]", each category's skills in rows 0, 1, ... in file order
// (CatalogueLineScanner tells the whole format). Lines naming no category
// store nothing. Gives false, storing nothing of that line and reading no
// further, at the first line that needs row 27 of its category; true when
// every line was read.
bool ReadSkillCatalogue(std::string_view bytes, SkillCatalogue& catalogue);

// The same, streamed from `source`: memory follows the skills stored, whatever
// the size of the file or of a line that stores nothing. Also gives false when
// a read fails part-way (`source.Problem()` says why), keeping what was stored.
bool ReadSkillCatalogue(ByteSource& source, SkillCatalogue& catalogue);

} // namespace vantorel
