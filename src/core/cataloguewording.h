#pragma once

// The sentences of the catalogue report, apart from the checks that call for
// them (cataloguereport.cpp); the report's whole text (CatalogueReportText)
// is put together in cataloguereporttext.cpp. Every text is UTF-8; names and fields of the
// file are quoted short, with control characters written out, so that no
// line of a hostile file can flood or garble the report.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::wording {

// `text` in double quotes; control characters as \t, \xNN; more than 60
// characters shortened, with the whole length said.
std::string Quoted(std::string_view text);

// A line that names none of the nine categories, so stores nothing. `name`
// and `category` are the first two fields as the reader splits them (the
// whole line is the name when it holds no tab).
std::string NoCategory(std::string_view name, std::string_view category, std::size_t categoryLength,
                       bool hasTab);

// The line of a 28th skill of `category` (0..8), with `unread` lines after it.
std::string StopsHere(int category, long long unread);

// What is odd about a skill line on its own. `name` is the stored name (the
// complex skill's star removed), `nameLength` its whole length in characters; `secondStar`:
// the name kept a star; `unshown`: the skill landed in row 26;
// `blankedStar`: the requirement field when it is a star with blanks around.
std::vector<std::string> SkillLineReasons(std::string_view name, std::size_t nameLength, bool secondStar,
                                          bool unshown, std::string_view category,
                                          std::string_view blankedStar);

// A prerequisite text longer than the report keeps.
std::string PrerequisiteTooLong(std::size_t length);

// A name stored before on `firstLine`; `foundLine` is the skill the rules'
// search finds for it (none when only row 26 or overlong names carry it).
std::string UsedTwice(std::string_view name, long long firstLine, std::optional<long long> foundLine);

// A name that differs from `other`, stored on `otherLine`, only in capitals.
std::string CapitalsTwice(std::string_view name, std::string_view other, long long otherLine);

// Why the name `name` of a prerequisite joined by `joint` (0, '|' or '&')
// finds no skill. `unshownLine`: a skill of row 26 carries it; `isSkill`
// tells whether a corrected spelling would be found; `names` are the names
// the search covers, for a suggestion; `stopLine`: reading ended early.
std::string UnknownPrerequisite(std::string_view name, char joint, std::optional<long long> unshownLine,
                                const std::function<bool(std::string_view)>& isSkill,
                                const std::vector<std::string_view>& names,
                                std::optional<long long> stopLine);

// The reasons of one prerequisite together, with what follows for `skill`:
// it can never be raised, or only `stillMetBy` can meet it.
std::string PrerequisiteOutcome(const std::vector<std::string>& reasons, std::string_view skill,
                                std::string_view stillMetBy);

// A skill that waits on `blocker` (line `blockerLine`), which can never be raised.
std::string WaitsOnUnknown(std::string_view blocker, long long blockerLine);

// A skill held back by a circle of prerequisites: `circle` in order, each
// needing the next and the last the first. `startsHere`: the skill is part of it.
std::string InCircle(std::string_view skill, const std::vector<std::string>& circle, bool startsHere);

// A skill name found inside another skill's prerequisite text, where it is
// not one of the names.
std::string NameInsideAnother(std::string_view name, std::string_view other,
                              std::string_view otherPrerequisite, long long otherLine);

} // namespace vantorel::wording
