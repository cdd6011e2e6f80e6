#pragma once

// Who the character is, in its file: the concept, background, description,
// notes, portrait and specialization names, in elements after the name,
// campaign, attribute and skill lines, whose tags a reader of those lines
// alone skips; and the elements a later version wrote, kept as they stood.
//
// Every element is one line, at most kLongestLine characters, and its value
// holds no raw "<", ">", "&", CR or LF:
//
//   <CONCEPT>text</CONCEPT>, <BACKGROUND>, <DESCRIPTION>, <NOTES>
//       the text escaped: &amp; &lt; &gt; for "&", "<", ">"; &#N; (decimal)
//       for line breaks, other control characters and every character that
//       Windows-1252 has no byte for.
//   <PORTRAIT>base64</PORTRAIT>
//       the encoded image (PNG), in base64 with padding.
//   A value too long for one line is split over numbered elements, part N of
//   M in <NOTES_N_OF_M>, in order; a reader that finds a part missing or out
//   of order loads none of that text, and says so.
//   <SPECIALIZATION>KEY|n|p|name</SPECIALIZATION>
//       the name of specialization p (1-based, in the order added) of the
//       n-th skill (in slot order) whose skill key is KEY, the key the skill
//       lines write ("SKILL_" + KEY), escaped as the texts are and "|" as
//       &#124;; only named specializations are written.

#include "core/characterrules.h"
#include "files/characterfile.h"
#include "files/characterfileformat.h"
#include "files/elementreader.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::characterdetails {

// The longest line an element may take, its tags included.
inline constexpr std::size_t kLongestLine = 32767;

// Appends the elements of everything the character holds beyond its name,
// campaign, attributes and skills to `text` (UTF-8, escaped so that it
// encodes to Windows-1252 whole): nothing for a character without any.
void AppendElements(const CharacterRecord& record, characterfileformat::SkillKeys& keys, std::string& text);

// Whether an element's tag (in the file's bytes) is one of those above.
bool IsDetailTag(std::string_view tag);

// The most bytes of one detail's value, all its parts together, that a
// reader keeps; a longer one is not loaded. A million characters, each
// escaped, and the largest portrait in base64 fit.
inline constexpr std::size_t kLongestDetail = 64u * 1024 * 1024;

// The most bytes of elements this version does not read that a load keeps
// to write back.
inline constexpr std::size_t kMostKeptElementBytes = 16u * 1024 * 1024;

// Collects the detail elements and the unknown ones as a load meets them,
// and puts them on the character at the end, once every skill line has set
// the counts the names belong to.
class DetailReader final {
  public:
    // How many bytes of the value of an element with tag `tag` to keep:
    // `isDetail` tells one of the elements above from an unknown one.
    std::size_t BytesToKeep(bool isDetail) const;

    // A detail element, whole or cut to what BytesToKeep allowed.
    void TakeDetail(const Element& element);

    // An element this version does not read.
    void TakeUnknown(const Element& element);

    // Puts everything read on the character, and notes in `report` what
    // could not be loaded and whether the file holds unknown elements.
    void Apply(CharacterRules& rules, CharacterFile::ReadReport& report);

  private:
    // One text or the portrait, as its parts come in.
    struct Parts final {
        std::string value;
        int total = 0;      // parts announced; 0 before the first
        int taken = 0;      // parts taken in order so far
        std::string broken; // why it cannot be loaded, once it cannot
    };

    struct NamedSpecialization final {
        std::string key;
        int skill = 0;    // the n-th skill of that key
        int position = 0; // 1-based
        std::string name;
    };

    void TakePart(const std::string& field, int part, int total, const Element& element);

    std::map<std::string, Parts> m_fields;
    std::vector<NamedSpecialization> m_names;
    std::vector<std::string> m_unreadNames; // why a SPECIALIZATION element could not be read
    std::string m_unknown;
    bool m_unknownMet = false;
    bool m_unknownTooLarge = false;
};

} // namespace vantorel::characterdetails
