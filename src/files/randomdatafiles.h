#pragma once

#include "core/archetype.h"
#include "core/datafilereport.h"
#include "files/bytesource.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// The data files beside the catalogue that random characters are made from.
// Each is plain text, one entry a line, read as a stream (memory stays
// bounded whatever the file holds), only from a regular file: a line that is
// valid UTF-8 is read as UTF-8, any other line as Windows-1252 like the
// catalogue. Lines end with CR LF, LF or CR alone; a UTF-8 byte order mark at
// the start is skipped. Nothing in them is ever translated.
inline constexpr std::string_view kArchetypeFileName = "archetypes.txt";
inline constexpr std::string_view kNameListFileName = "names.txt";

struct ArchetypeFile final {
    // At least the built-in Balanced archetype, whatever the file held.
    std::vector<Archetype> archetypes;
    DataFileReport report;
};

struct NameList final {
    static constexpr std::size_t kMostNames = 10000;
    static constexpr std::size_t kLongestName = 100; // characters

    // Each fit to be a character's name and saved in a character file; empty
    // when the list gives none (random characters then get FallbackName).
    std::vector<std::string> names;
    DataFileReport report;
};

// The archetype file as start-up finds the catalogue: `name` (UTF-8, normally
// kArchetypeFileName) as given, relative names against the working directory,
// and when that file is missing or cannot be read to its end, `name` inside
// `programDirectory`. The format: see ArchetypeReader.
ArchetypeFile LoadArchetypes(const std::string& name, const std::string& programDirectory);

// One archetype file (a UTF-8 path), taken as given and nothing else.
ArchetypeFile LoadArchetypeFile(const std::string& path);

// The archetypes of a content already open. When a read fails part-way the
// report's one attempt is Unreadable and only the built-in archetype is given.
ArchetypeFile ReadArchetypes(ByteSource& source);

// The name list, found as LoadArchetypes finds its file (`name` normally
// kNameListFileName). One name a line, blanks at either end dropped; blank
// lines and lines that begin with "#" are skipped. A line is reported with
// its number, and gives no name, when the name is longer than kLongestName
// characters, holds a control character, a character that Windows-1252 (so a
// character file) cannot hold, or "</NAME>". The list ends after kMostNames
// names; that is reported once.
NameList LoadNameList(const std::string& name, const std::string& programDirectory);

// One name list (a UTF-8 path), taken as given and nothing else.
NameList LoadNameListFile(const std::string& path);

// The names of a content already open; a read that fails part-way gives none.
NameList ReadNameList(ByteSource& source);

} // namespace vantorel
