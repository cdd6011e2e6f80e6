#pragma once

#include "core/characterrules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// The character file: one tagged element per line, Windows-1252 text with CR LF
// line ends. Writing composes the whole file first and replaces the target only
// once everything is on disk; loading reads the whole file before it touches
// the character.
class CharacterFile final {
public:
    // The file's content for a character.
    struct Composition final {
        // The exact bytes of the file; empty whenever the composition is not complete.
        std::string bytes;
        // Each character (UTF-8) of the name or a skill name that Windows-1252
        // has no byte for, once each, in order of first appearance.
        std::vector<std::string> unencodable;
        // The name holds "</NAME>": read back, the name would end there.
        bool nameHoldsClosingTag = false;

        bool Complete() const { return unencodable.empty() && !nameHoldsClosingTag; }
    };

    struct SaveOutcome final {
        bool ok = false;
        std::string problem;  // why nothing was saved, naming the file; empty when ok
    };

    struct LoadOutcome final {
        bool ok = false;  // false: the file could not be read and the character is untouched
        // The 1-based line at which reading gave up while lines with text were
        // still to come; nothing when the whole file was taken in.
        std::optional<int> stoppedAtLine;
        // When not ok, why the file could not be read; when reading stopped
        // early, a warning saying where. Names the file; empty otherwise.
        std::string problem;
    };

    CharacterFile() = delete;

    // The file for the character of `rules`: the name, the campaign code, the ten
    // stored attribute values, then one line per skill above level 0 (categories
    // 0..8, rows 0..25), each with "-count" when it has specializations. Nothing
    // is substituted: text that Windows-1252 cannot hold, and a name that would
    // not read back whole, are reported instead.
    static Composition ComposeCharacterFile(const CharacterRules& rules);

    // Saves the character to `fileName` (UTF-8 path) through a temporary file in
    // the same directory that replaces the target only when fully written. On
    // any failure, unencodable text included, nothing is saved, an existing file
    // of that name stays as it was, and the outcome says why.
    static SaveOutcome WriteCharacterFile(const std::string& fileName, const CharacterRules& rules);

    // The Load command after the file dialog: reads all of `fileName` (UTF-8
    // path) first; when that fails the character is left untouched. Otherwise
    // resets the character, clears SuppressChange and applies the content with
    // ReadCharacterFile.
    static LoadOutcome LoadCharacterFile(const std::string& fileName, CharacterRules& rules);

    // Applies a character file's content (Windows-1252 bytes, lines ended by
    // CR LF or LF alone) to the character, line by line, through the loading
    // hooks of `rules`, and always ends with FinishLoading. Reading stops at the
    // end of the content or at the first line that cannot be taken apart or
    // converted (a specialization count below 0 included); everything applied
    // before stays. Gives the 1-based line where
    // reading stopped when a line with text was left unapplied from there on
    // (an element never closed counts from its opening line); nothing when the
    // content was read to its end or only empty lines were left.
    // Does not reset the character first.
    static std::optional<int> ReadCharacterFile(std::string_view bytes, CharacterRules& rules);
};

}  // namespace vantorel
