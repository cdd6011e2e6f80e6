#pragma once

#include "core/cataloguelines.h"
#include "core/characterrecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// One line of a catalogue file that stores nothing, or something its writer
// would not expect, and why.
struct CatalogueProblem final {
    long long line = 0; // counted from 1
    std::string text;   // UTF-8: one or more reasons, joined by "; "

    friend bool operator==(const CatalogueProblem&, const CatalogueProblem&) = default;
};

// What the catalogue reader makes of one file, worked out beside it (the
// reader itself says nothing): how many skills each category receives, and
// every line that needs a second look.
struct CatalogueFileCheck final {
    // At most this many problem lines are listed; the rest are only counted.
    static constexpr std::size_t kListedProblems = 1000;

    long long lineCount = 0;
    long long blankLines = 0; // empty or only blanks and tabs: harmless, not listed
    std::array<int, kSkillCategoryCount> skillsPerCategory{};
    std::optional<long long> stopLine;      // a 28th skill of a category: no line after it is read
    std::vector<CatalogueProblem> problems; // the first problem lines, in line order
    long long problemsLeftOut = 0;          // problem lines after those listed

    int SkillCount() const;
    bool HasProblems() const { return !problems.empty() || problemsLeftOut > 0; }
};

// Checks a catalogue file's text, given piece by piece as it is read, in time
// linear in its length and memory bounded whatever it holds: each field of a
// line is kept up to kKeptBytes (names compare in full all the same).
class CatalogueChecker final {
  public:
    static constexpr std::size_t kKeptBytes = 1024;

    CatalogueChecker();
    ~CatalogueChecker();
    CatalogueChecker(const CatalogueChecker&) = delete;
    CatalogueChecker& operator=(const CatalogueChecker&) = delete;

    // The next piece of the file's text, in UTF-8 (the catalogue's code page
    // decoded); a line may run across pieces.
    void Feed(std::string_view text);

    // The end of the file: checks what needs every line (names used twice,
    // prerequisites) and gives the result. Call once.
    CatalogueFileCheck Finish();

  private:
    class State;
    std::unique_ptr<State> m_state;
};

// The whole text at once.
CatalogueFileCheck CheckCatalogueText(std::string_view text);

// One file the program looked for, and what came of it.
struct CatalogueAttempt final {
    using Outcome = CatalogueOutcome;

    std::string path;  // as messages show a file name (ShownFileName)
    std::string where; // "in the working directory", "beside the program" or empty
    Outcome outcome = Outcome::Missing;
    std::string whyUnreadable; // for Unreadable and FailedPartway: what went wrong, as a phrase
    CatalogueFileCheck check;  // of what was read, for a file that opened

    // Whether it is a file there that could not be read to its end.
    bool Failed() const { return outcome == Outcome::Unreadable || outcome == Outcome::FailedPartway; }
};

// The files start-up tries, in order (one when a file was named outright), and
// which of them the skills come from.
struct CatalogueReport final {
    std::vector<CatalogueAttempt> attempts;
    bool startUp = false; // the files start-up looks for, rather than one named file

    // The attempt whose skills the program uses (ServingFile); none when no
    // file could be opened at all.
    const CatalogueAttempt* InUse() const;

    // A problem line in any file tried, a file there that could not be read,
    // or no catalogue at all.
    bool HasProblems() const;
};

// The report as plain text (UTF-8, lines ended by '\n'), the same for the
// dialog and for the command line.
std::string CatalogueReportText(const CatalogueReport& report);

// The verdict in one or two sentences, for the head of a dialog: where the
// skills come from, how many, and whether any line needs a look.
std::string CatalogueReportSummary(const CatalogueReport& report);

} // namespace vantorel
