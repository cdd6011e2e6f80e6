/*
 * Builds the plain-text reports and the short summaries for the archetype file and the name list,
 * all from one DataFileReport. InUse picks the attempt the data came from, and each summary names
 * that file and its item count. Verdict then counts problem lines over every attempt. Attempts
 * walks the places tried in order and gives each one's outcome and, for a file read, its problem
 * list. Every phrase goes through Translate and FormatText, and counts pick their singular or
 * plural wording through CountedText or OneOrMany.
 */
#include "core/datafilereport.h"

#include "core/archetype.h"
#include "core/countedtext.h"

#include <algorithm>

namespace vantorel {

namespace {

// Adds the listed problems and the only-counted ones, so one attempt with 1000 listed and 5 left
// out gives 1005.
long long ProblemLines(const DataFileReport& report)
{
    long long lines = 0;
    for (const DataFileAttempt& attempt : report.attempts) {
        lines += static_cast<long long>(attempt.check.problems.size()) + attempt.check.problemsLeftOut;
    }
    return lines;
}

std::string Verdict(const DataFileReport& report)
{
    const long long lines = ProblemLines(report);
    return lines == 0 ? Translate("DataFileReport", "No problems found.")
                      : CountedText(lines, Translate("DataFileReport", "%1 line needs a look."),
                                    Translate("DataFileReport", "%1 lines need a look."));
}

// Every place tried and, for the file read, every line that needs a look.
std::string Attempts(const DataFileReport& report)
{
    std::string text;
    for (const DataFileAttempt& attempt : report.attempts) {
        // The leading newline lets each attempt's paragraph follow the summary's own closing
        // newline with a blank line between.
        text += '\n';
        text += attempt.where.empty()
                    ? FormatText(Translate("DataFileReport", "%1: "), {attempt.path})
                    : FormatText(Translate("DataFileReport", "%1 (%2): "), {attempt.path, attempt.where});
        // Missing and Unreadable end the attempt with `continue`; only Read falls through to the
        // line count and problem list below.
        switch (attempt.outcome) {
        case DataFileAttempt::Outcome::Missing:
            text += Translate("DataFileReport", "not found.") + "\n";
            continue;
        case DataFileAttempt::Outcome::Unreadable:
            text += FormatText(Translate("DataFileReport", "cannot be read: %1."), {attempt.whyUnreadable}) +
                    "\n";
            continue;
        case DataFileAttempt::Outcome::Read:
            break;
        }
        const DataFileCheck& check = attempt.check;
        text += CountedText(check.lineCount, Translate("DataFileReport", "read to the end, %1 line."),
                            Translate("DataFileReport", "read to the end, %1 lines.")) +
                "\n";
        if (!check.HasProblems()) {
            text += Translate("DataFileReport", "No problems found.") + "\n";
            continue;
        }
        // The header counts left-out lines too, so it can say 1005 while only kListedProblems
        // lines follow.
        const long long total = static_cast<long long>(check.problems.size()) + check.problemsLeftOut;
        text += CountedText(total, Translate("DataFileReport", "%1 line needs a look:"),
                            Translate("DataFileReport", "%1 lines need a look:")) +
                "\n";
        text +=
            ProblemList(check.problems, check.problemsLeftOut, Translate("DataFileReport", "Line %1: %2."),
                        Translate("DataFileReport", "… and %1 more, not listed."));
    }
    return text;
}

std::string NoNames(const DataFileReport& report, const std::string& fallbackExample)
{
    // With a file in use but holding no names, the sentence names that file; with nothing read, it
    // says no list could be read.
    const DataFileAttempt* inUse = report.InUse();
    return inUse ? FormatText(Translate("DataFileReport",
                                        "%1 holds no names: random characters are named after "
                                        "their archetype and seed, such as \"%2\"."),
                              {inUse->path, fallbackExample})
                 : FormatText(Translate("DataFileReport",
                                        "No name list could be read: random characters are named "
                                        "after their archetype and seed, such as \"%1\"."),
                              {fallbackExample});
}

// "3 archetypes from path." and the like.
std::string CountFrom(long long count, const std::string& one, const std::string& many,
                      const std::string& path)
{
    // The chosen wording takes the count as %1 and the path as %2.
    return FormatText(OneOrMany(count, one, many), {Decimal(count), path});
}

} // namespace

void DataFileCheck::AddProblem(long long line, std::string text)
{
    // Once kListedProblems entries are listed, each further problem only raises the count, so the
    // 1001st line is counted but not kept.
    if (problems.size() < kListedProblems) {
        problems.push_back({line, std::move(text)});
    } else {
        ++problemsLeftOut;
    }
}

const DataFileAttempt* DataFileReport::InUse() const
{
    // The first attempt read to its end, which is the one the data comes from.
    const auto read = std::find_if(attempts.begin(), attempts.end(), [](const DataFileAttempt& attempt) {
        return attempt.outcome == DataFileAttempt::Outcome::Read;
    });
    return read == attempts.end() ? nullptr : &*read;
}

bool DataFileReport::HasProblems() const
{
    // True when nothing could be read, and also when any place tried was unreadable or any check
    // found problems, even if a later place was read cleanly.
    return !InUse() || std::any_of(attempts.begin(), attempts.end(), [](const DataFileAttempt& attempt) {
        return attempt.outcome == DataFileAttempt::Outcome::Unreadable || attempt.check.HasProblems();
    });
}

std::string ArchetypeReportText(const DataFileReport& report, const std::vector<Archetype>& archetypes)
{
    std::string text = Translate("DataFileReport", "Archetype file report") + "\n\n" +
                       ArchetypeReportSummary(report) + "\n" + Attempts(report);
    std::string names;
    // Names are separated by ", ", and a built-in archetype gets the "(built in)" wording around
    // its name.
    for (std::size_t k = 0; k < archetypes.size(); ++k) {
        names += (k == 0 ? "" : ", ") +
                 (archetypes[k].BuiltIn
                      ? FormatText(Translate("DataFileReport", "%1 (built in)"), {archetypes[k].Name})
                      : archetypes[k].Name);
    }
    const std::string count = std::to_string(archetypes.size());
    // An empty list still gives its count, as "(0):.", so the line is never left out.
    return text + "\n" +
           (archetypes.empty()
                ? FormatText(Translate("DataFileReport", "Archetypes to choose from (%1):."), {count})
                : FormatText(Translate("DataFileReport", "Archetypes to choose from (%1): %2."),
                             {count, names})) +
           "\n";
}

std::string NameListReportText(const DataFileReport& report, const std::string& fallbackExample)
{
    return Translate("DataFileReport", "Name list report") + "\n\n" +
           NameListReportSummary(report, fallbackExample) + "\n" + Attempts(report);
}

std::string ArchetypeReportSummary(const DataFileReport& report)
{
    const DataFileAttempt* inUse = report.InUse();
    // With no readable file, the summary names only the built-in archetype,
    // kBalancedArchetypeName.
    if (!inUse) {
        return FormatText(
            Translate("DataFileReport",
                      "No archetype file could be read: only the built-in %1 archetype is available."),
            {kBalancedArchetypeName});
    }
    return CountFrom(inUse->check.itemCount, Translate("DataFileReport", "%1 archetype from %2."),
                     Translate("DataFileReport", "%1 archetypes from %2."), inUse->path) +
           " " + Verdict(report);
}

std::string NameListReportSummary(const DataFileReport& report, const std::string& fallbackExample)
{
    const DataFileAttempt* inUse = report.InUse();
    // A read file with no names is reported like a missing one; the verdict is added only when
    // some attempt has problem lines, so a clean empty file gives the no-names sentence alone.
    if (!inUse || inUse->check.itemCount == 0) {
        const std::string none = NoNames(report, fallbackExample);
        return ProblemLines(report) == 0 ? none : none + " " + Verdict(report);
    }
    return CountFrom(inUse->check.itemCount, Translate("DataFileReport", "%1 name from %2."),
                     Translate("DataFileReport", "%1 names from %2."), inUse->path) +
           " " + Verdict(report);
}

} // namespace vantorel
