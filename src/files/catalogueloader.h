#pragma once

#include "core/skillcatalogue.h"

#include <string>
#include <string_view>

namespace vantorel {

// Fills `catalogue` from the catalogue file `name` (a UTF-8 path), taken as
// given, relative names against the working directory. When that file cannot
// be read or holds a 28th skill of one category, the catalogue is filled
// afresh from `name` inside `programDirectory` instead; should that fail too,
// the catalogue keeps what that second file gave up to the failing line.
// Whatever `catalogue` held before is replaced. Reports nothing.
void LoadSkillCatalogue(const std::string& name, const std::string& programDirectory,
                        SkillCatalogue& catalogue);

// Stores the skills of a catalogue file's content (Windows-1252 bytes, lines
// ended by CR LF or LF) into `catalogue`, which should be empty: one line a
// skill, "name TAB category [TAB requirement]", each category's skills in rows
// 0, 1, ... in file order. Lines naming no category store nothing. Gives false,
// storing nothing of that line and reading no further, at the first line that
// needs row 27 of its category; true when every line was read.
bool ReadSkillCatalogue(std::string_view bytes, SkillCatalogue& catalogue);

} // namespace vantorel
