#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vantorel {

struct Archetype;

// What became of one line-by-line data file beside the catalogue (the
// archetypes, the name list): the lines that define nothing and why, as the
// catalogue report gives them.
struct DataFileCheck final {
    // At most this many problem lines are listed; the rest are only counted.
    static constexpr std::size_t kListedProblems = 1000;

    struct Problem final {
        long long line = 0; // counted from 1
        std::string text;   // UTF-8: why the line defines nothing, or what is odd about it
        friend bool operator==(const Problem&, const Problem&) = default;
    };

    long long lineCount = 0;
    long long itemCount = 0; // archetypes or names taken from the file
    std::vector<Problem> problems;
    long long problemsLeftOut = 0;

    // Lists the problem of `line`, or counts it once kListedProblems are listed.
    void AddProblem(long long line, std::string text);
    bool HasProblems() const { return !problems.empty() || problemsLeftOut > 0; }
};

// One file the program looked for, and what came of it.
struct DataFileAttempt final {
    enum class Outcome {
        Missing,    // no file of that name
        Unreadable, // there, but no regular file, or it cannot be opened or read to the end
        Read,       // read to the end
    };

    std::string path;  // as messages show a file name (ShownFileName)
    std::string where; // "in the working directory", "beside the program" or empty
    Outcome outcome = Outcome::Missing;
    std::string whyUnreadable; // for Unreadable: what went wrong, as a phrase
    DataFileCheck check;       // for Read
};

// The places tried for one data file, in order, up to the first that could
// be read.
struct DataFileReport final {
    std::vector<DataFileAttempt> attempts;

    // The attempt the data comes from: the one read to its end; none when no
    // file could be read.
    const DataFileAttempt* InUse() const;
    bool HasProblems() const;
};

// The archetype file's report as plain text (UTF-8, lines ended by '\n'),
// the same for a dialog and for the command line: where the archetypes come
// from, the names of `archetypes` (the built-in one marked), and every line that
// defines none, with its number and why.
std::string ArchetypeReportText(const DataFileReport& report, const std::vector<Archetype>& archetypes);

// The name list's report in the same form; `fallbackExample` is a name such
// as a random character gets when the list gives none.
std::string NameListReportText(const DataFileReport& report, const std::string& fallbackExample);

// The verdict in one or two sentences, for the head of a dialog or one line
// of the command line. For the name list it says plainly when there are no
// names and what random characters are called instead.
std::string ArchetypeReportSummary(const DataFileReport& report);
std::string NameListReportSummary(const DataFileReport& report, const std::string& fallbackExample);

} // namespace vantorel
