#pragma once

#include "core/characterrules.h"
#include "files/bytesource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// The character file: one tagged element per line, Windows-1252 text with CR LF
// line ends. What a save writes loads back to exactly what the screen showed.
// Writing composes the whole file first and replaces the target only once
// everything is on disk; loading streams the file, so memory follows what the
// character keeps, and a file that cannot be read leaves the character as it
// was.
class CharacterFile final {
  public:
    // The file's content for a character.
    struct Composition final {
        // The exact bytes of the file; empty whenever the composition is not complete.
        std::string bytes;
        // Each character (UTF-8) of the name, a skill name or an attribute box
        // that Windows-1252 has no byte for, once each, in order of first appearance.
        std::vector<std::string> unencodable;
        // The name holds "</NAME>": read back, the name would end there.
        bool nameHoldsClosingTag = false;
        // Skills with a level or specializations whose names hold ">" or a line
        // break: read back, their lines would stop the reading. Once each, in
        // slot order.
        std::vector<std::string> unwritableSkillNames;
        // Attributes (0..9) whose box shows a text with a line break or the
        // attribute's own closing tag, which would not read back as shown.
        std::vector<int> unwritableAttributes;

        bool Complete() const
        {
            return unencodable.empty() && !nameHoldsClosingTag && unwritableSkillNames.empty() &&
                   unwritableAttributes.empty();
        }
    };

    struct SaveOutcome final {
        // true: the file holds the character, which now counts as saved.
        // false: nothing was saved and an existing file stays as it was.
        bool ok = false;
        // Saved, but the disk did not confirm the folder's entry for the file:
        // the save is done, and `problem` warns ("Saved ..., but the disk did
        // not confirm the folder: ...") that should the system stop before the
        // disk catches up, the old file may come back.
        bool folderUnconfirmed = false;
        // Naming the file: why nothing was saved, or the warning above; empty
        // when the save went through without a word.
        std::string problem;
    };

    // What reading a content did beyond applying it.
    struct ReadReport final {
        // The 1-based line at which reading gave up while lines with text were
        // still to come; nothing when the whole content was taken in.
        std::optional<int> stoppedAtLine;
        // The first line on which text followed an element's closing tag; that
        // text was dropped, as a line holds one element.
        std::optional<int> textAfterElementLine;
        // The name was longer than kNameLength characters and was cut to that.
        bool nameCut = false;
        // A read failed part-way (ByteSource::Problem() says why); what was
        // applied up to there is on the character.
        bool readFailed = false;
    };

    struct LoadOutcome final {
        bool ok = false; // false: the file could not be read and the character is untouched
        // As in ReadReport.
        std::optional<int> stoppedAtLine;
        std::optional<int> textAfterElementLine;
        bool nameCut = false;
        // When not ok, why the file could not be read; otherwise every warning
        // about what was not loaded as written (an early stop, text after an
        // element, a name cut short), a sentence each on a line of its own.
        // Names the file; empty when there is nothing to say.
        std::string problem;
    };

    CharacterFile() = delete;

    // The file for the character of `rules`: the name, the campaign code, the
    // ten attributes, then one line per skill with a level or specializations
    // (categories in order, rows 0..25), "level" or "level-count". An attribute
    // is written as its box shows it when that differs from its plain value
    // (a fraction such as 2.6 counts rounded down in the derived values). Skills
    // that share a name (letter case aside) are written all together, each
    // with its count, one line per skill in slot order, so that each gets its
    // own line back. Nothing is substituted: text the file cannot hold is
    // reported instead.
    static Composition ComposeCharacterFile(const CharacterRules& rules);

    // Saves the character to `fileName` (the system's bytes) with SaveAtomically. On
    // any failure, text the file cannot hold and a lack of memory included,
    // nothing is saved, an existing file of that name stays as it was, and the
    // outcome says why. A target that is no regular file, a read-only one and
    // a link planted by another user in a shared folder are refused.
    static SaveOutcome WriteCharacterFile(const std::string& fileName, const CharacterRules& rules);

    // The second half of WriteCharacterFile: saves a composition made
    // before, or refuses one that is not complete. Throws nothing.
    static SaveOutcome SaveComposition(const std::string& fileName, const Composition& composition);

    // The outcome of a save whose file could not even be composed for lack of memory.
    static SaveOutcome SaveOutOfMemory(const std::string& fileName);

    // The Load command after the file dialog. A path that cannot be opened or
    // is no regular file (a named pipe, a device, a folder) leaves the
    // character untouched. Otherwise resets the character, clears
    // SuppressChange and applies the file with ReadCharacterFile as it
    // streams in; should a read fail part-way, the character is put back as
    // it was before the command.
    static LoadOutcome LoadCharacterFile(const std::string& fileName, CharacterRules& rules);

    // Applies a character file's content (Windows-1252 bytes; lines ended by
    // CR LF, LF or CR alone; a leading UTF-8 byte order mark skipped) to the
    // character, element by element, through the loading hooks of `rules`, and
    // always ends with FinishLoading. Reading stops at the end of the content or
    // at the first line that cannot be taken apart or converted (a
    // specialization count below 0 included); everything applied before stays.
    // The n-th line of a key that is the whole name of several skills goes to
    // the n-th of them (the first line to all of them). Does not reset the
    // character first.
    static ReadReport ReadCharacterFile(ByteSource& source, CharacterRules& rules);

    // The same for a content in memory; gives only ReadReport::stoppedAtLine.
    static std::optional<int> ReadCharacterFile(std::string_view bytes, CharacterRules& rules);
};

} // namespace vantorel
