#pragma once

#include "core/charactersheet.h"
#include "files/exportfile.h"

#include <QByteArray>

#include <string>

namespace vantorel {

// The character as one JSON document, for other programs and game masters'
// tools: the format "vantorel-character", version 1, described in
// docs/character.schema.json. Everything the sheet shows (name, campaign
// level, New Player Limits, each attribute with its cost, the derived values,
// both pools, each skill held with its category, level, complexity,
// specializations and their names, and cost, the problems) and who the
// character is (concept, background, description, notes, the portrait in
// base64). UTF-8, indented.
class CharacterJson final {
  public:
    CharacterJson() = delete;

    // The format's name and version, as the document states them.
    static constexpr const char* kFormat = "vantorel-character";
    static constexpr int kVersion = 1;

    static QByteArray Render(const CharacterSheet& sheet);

    // Writes Render(sheet) to `fileName` as WriteExportFile does: through a
    // temporary file that replaces the target once it is on disk.
    static ExportOutcome Write(const std::string& fileName, const CharacterSheet& sheet);
};

} // namespace vantorel
