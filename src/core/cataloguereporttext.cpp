// The report's whole text, a file tried after another, and its one-line
// summary for the status bar and the command line, from the findings the
// checks gathered (cataloguereport.cpp) in the sentences of
// cataloguewording.cpp.

#include "core/cataloguereport.h"
#include "core/countedtext.h"
#include "core/translate.h"

#include <algorithm>
#include <string>

namespace vantorel {

namespace {

// "path (where): " before what became of a file tried.
std::string FileLead(const std::string& path, const std::string& where)
{
    // When `where` is empty the parentheses are left out, giving "path: " rather than "path (): ".
    return where.empty() ? FormatText(Translate("CatalogueReport", "%1: "), {path})
                         : FormatText(Translate("CatalogueReport", "%1 (%2): "), {path, where});
}

// Makes one line per file tried: the lead from FileLead, then a sentence chosen by the attempt's
// outcome. Unreadable and FailedPartway share one sentence built from whyUnreadable.
std::string Describe(const CatalogueAttempt& attempt)
{
    std::string text = FileLead(attempt.path, attempt.where);
    switch (attempt.outcome) {
    case CatalogueOutcome::Missing:
        return text + Translate("CatalogueReport", "not found.") + "\n";
    case CatalogueOutcome::Unreadable:
    case CatalogueOutcome::FailedPartway:
        return text +
               FormatText(Translate("CatalogueReport", "cannot be read: %1."), {attempt.whyUnreadable}) +
               "\n";
    // A stopped file names the line where reading ended and how many lines the file has, both
    // taken from the attempt's check.
    case CatalogueOutcome::Stopped:
        return text +
               FormatText(
                   Translate("CatalogueReport",
                             "read up to line %1 of %2, where a category gets a 28th skill."),
                   {std::to_string(*attempt.check.stopLine), std::to_string(attempt.check.lineCount)}) +
               "\n";
    // Complete breaks out of the switch, and its sentence is built after it. CountedText picks the
    // singular or plural form from the line count.
    case CatalogueOutcome::Complete:
        break;
    }
    return text +
           CountedText(attempt.check.lineCount, Translate("CatalogueReport", "read to the end, %1 line."),
                       Translate("CatalogueReport", "read to the end, %1 lines.")) +
           "\n";
}

// `fileFailed`: a file the report covers could not be read, so that even
// when each of this file's lines is fine, the report has found a problem.
std::string Details(const CatalogueFileCheck& check, bool fileFailed)
{
    // A heading gives SkillCount for the whole file, then each entry of CategoryName follows in
    // order with its count.
    std::string text = FormatText(Translate("CatalogueReport", "Skills per category (%1 in all):"),
                                  {std::to_string(check.SkillCount())}) +
                       "\n";
    for (std::size_t c = 0; c < CategoryName.size(); ++c) {
        std::string name(CategoryName[c]);
        // resize pads each name with blanks to 12 bytes, and cuts a longer one, so the counts line
        // up in one column.
        name.resize(12, ' ');
        text += "  " + name + std::to_string(check.skillsPerCategory[c]) + "\n";
    }
    if (check.blankLines > 0) {
        text += CountedText(check.blankLines, Translate("CatalogueReport", "%1 blank line stores nothing."),
                            Translate("CatalogueReport", "%1 blank lines store nothing.")) +
                "\n";
    }
    // With no problems, the closing sentence depends on fileFailed. Once any file tried has
    // failed, even a clean file gets "No line needs a look" instead of "No problems found".
    if (!check.HasProblems()) {
        return text +
               (fileFailed ? Translate("CatalogueReport", "No line needs a look.")
                           : Translate("CatalogueReport", "No problems found.")) +
               "\n";
    }
    // The heading counts the listed problems plus problemsLeftOut. With 20 listed and 5 left out
    // it says 25 lines, beside the "and 5 more" sentence passed to ProblemList.
    const long long total = static_cast<long long>(check.problems.size()) + check.problemsLeftOut;
    text += CountedText(total, Translate("CatalogueReport", "%1 line needs a look:"),
                        Translate("CatalogueReport", "%1 lines need a look:")) +
            "\n";
    return text + ProblemList(check.problems, check.problemsLeftOut,
                              Translate("CatalogueReport", "Line %1: %2."),
                              Translate("CatalogueReport", "… and %1 more, not listed."));
}

// startUp picks between the start-up wording, which says the program starts with no skills, and
// the plain sentence for a single file.
std::string NoCatalogue(const CatalogueReport& report)
{
    return report.startUp ? Translate("CatalogueReport",
                                      "No skill catalogue could be read: the program starts with no skills.")
                          : Translate("CatalogueReport", "The file could not be read.");
}

// Counts every attempt in the report whose Failed() is true.
long long FailedFiles(const CatalogueReport& report)
{
    return std::count_if(report.attempts.begin(), report.attempts.end(),
                         [](const CatalogueAttempt& attempt) { return attempt.Failed(); });
}

} // namespace

// Builds a heading, then the source of the skills in use (or NoCatalogue when there is none), then
// one block per attempt in the order tried.
std::string CatalogueReportText(const CatalogueReport& report)
{
    std::string text = Translate("CatalogueReport", "Skill catalogue report") + "\n\n";
    const CatalogueAttempt* inUse = report.InUse();
    text += (inUse ? FormatText(Translate("CatalogueReport", "The skills come from %1."), {inUse->path})
                   : NoCatalogue(report)) +
            "\n";
    for (const CatalogueAttempt& attempt : report.attempts) {
        text += '\n';
        text += Describe(attempt);
        // The fallback note goes only under the file in use, and only when that file is not the
        // first attempt.
        if (&attempt == inUse && &attempt != &report.attempts.front()) {
            text += Translate("CatalogueReport",
                              "Start-up turned to this file because the one before could not serve.") +
                    "\n";
        }
        // Details appear for files read in whole or up to a stop, and for the file in use whatever
        // its outcome. Any other file gets only its one line.
        if (attempt.outcome == CatalogueOutcome::Stopped || attempt.outcome == CatalogueOutcome::Complete ||
            &attempt == inUse) {
            text += Details(attempt.check, FailedFiles(report) > 0);
        }
    }
    return text;
}

// Builds the one-line summary: the skill count and path of the file in use, then a verdict on
// problem lines and failed files.
std::string CatalogueReportSummary(const CatalogueReport& report)
{
    // Problem lines are summed over every attempt, not only the one in use, and include those left
    // out of the list.
    long long lines = 0;
    for (const CatalogueAttempt& attempt : report.attempts) {
        lines += static_cast<long long>(attempt.check.problems.size()) + attempt.check.problemsLeftOut;
    }
    std::string verdict = lines == 0
                              ? ""
                              : CountedText(lines, Translate("CatalogueReport", "%1 line needs a look"),
                                            Translate("CatalogueReport", "%1 lines need a look"));
    const CatalogueAttempt* inUse = report.InUse();
    // Without a file in use there is no skill count to give, so the summary is NoCatalogue
    // followed by the problem count, if any.
    if (!inUse) {
        return NoCatalogue(report) + (verdict.empty() ? "" : " " + verdict + ".");
    }
    // Failed files join the verdict after "; ". For example, 3 problem lines and 1 failed file
    // give "3 lines need a look; 1 file could not be read".
    if (const long long files = FailedFiles(report); files > 0) {
        const std::string failed =
            CountedText(files, Translate("CatalogueReport", "%1 file could not be read"),
                        Translate("CatalogueReport", "%1 files could not be read"));
        verdict =
            verdict.empty() ? failed : FormatText(Translate("CatalogueReport", "%1; %2"), {verdict, failed});
    }
    const int skills = inUse->check.SkillCount();
    const std::string from = FormatText(OneOrMany(skills, Translate("CatalogueReport", "%1 skill from %2."),
                                                  Translate("CatalogueReport", "%1 skills from %2.")),
                                        {Decimal(skills), inUse->path});
    // An empty verdict becomes "No problems found."; otherwise the verdict gets a closing period.
    return from + " " +
           (verdict.empty() ? Translate("CatalogueReport", "No problems found.") : verdict + ".");
}

} // namespace vantorel
