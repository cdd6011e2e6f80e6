#include "core/datafilereport.h"

#include "core/archetype.h"

#include <algorithm>

namespace vantorel {

namespace {

std::string Counted(long long count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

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
    return lines == 0 ? "No problems found." : Counted(lines, "line needs", "lines need") + " a look.";
}

// Every place tried and, for the file read, every line that needs a look.
std::string Attempts(const DataFileReport& report)
{
    std::string text;
    for (const DataFileAttempt& attempt : report.attempts) {
        text += '\n' + attempt.path + (attempt.where.empty() ? "" : " (" + attempt.where + ")") + ": ";
        switch (attempt.outcome) {
        case DataFileAttempt::Outcome::Missing:
            text += "not found.\n";
            continue;
        case DataFileAttempt::Outcome::Unreadable:
            text += "cannot be read: " + attempt.whyUnreadable + ".\n";
            continue;
        case DataFileAttempt::Outcome::Read:
            break;
        }
        const DataFileCheck& check = attempt.check;
        text += "read to the end, " + Counted(check.lineCount, "line", "lines") + ".\n";
        if (!check.HasProblems()) {
            text += "No problems found.\n";
            continue;
        }
        const long long total = static_cast<long long>(check.problems.size()) + check.problemsLeftOut;
        text += Counted(total, "line needs", "lines need") + " a look:\n";
        for (const DataFileCheck::Problem& problem : check.problems) {
            text += "  Line " + std::to_string(problem.line) + ": " + problem.text + ".\n";
        }
        if (check.problemsLeftOut > 0) {
            text += "  … and " + std::to_string(check.problemsLeftOut) + " more, not listed.\n";
        }
    }
    return text;
}

std::string NoNames(const DataFileReport& report, const std::string& fallbackExample)
{
    const DataFileAttempt* inUse = report.InUse();
    const std::string head = inUse ? inUse->path + " holds no names" : "No name list could be read";
    return head + ": random characters are named after their archetype and seed, such as \"" +
           fallbackExample + "\".";
}

} // namespace

void DataFileCheck::AddProblem(long long line, std::string text)
{
    if (problems.size() < kListedProblems) {
        problems.push_back({line, std::move(text)});
    } else {
        ++problemsLeftOut;
    }
}

const DataFileAttempt* DataFileReport::InUse() const
{
    const auto read = std::find_if(attempts.begin(), attempts.end(), [](const DataFileAttempt& attempt) {
        return attempt.outcome == DataFileAttempt::Outcome::Read;
    });
    return read == attempts.end() ? nullptr : &*read;
}

bool DataFileReport::HasProblems() const
{
    return !InUse() || std::any_of(attempts.begin(), attempts.end(), [](const DataFileAttempt& attempt) {
        return attempt.outcome == DataFileAttempt::Outcome::Unreadable || attempt.check.HasProblems();
    });
}

std::string ArchetypeReportText(const DataFileReport& report, const std::vector<Archetype>& archetypes)
{
    std::string text = "Archetype file report\n\n" + ArchetypeReportSummary(report) + "\n" + Attempts(report);
    text += "\nArchetypes to choose from (" + std::to_string(archetypes.size()) + "):";
    for (std::size_t k = 0; k < archetypes.size(); ++k) {
        text += (k == 0 ? " " : ", ") + archetypes[k].Name + (archetypes[k].BuiltIn ? " (built in)" : "");
    }
    return text + ".\n";
}

std::string NameListReportText(const DataFileReport& report, const std::string& fallbackExample)
{
    return "Name list report\n\n" + NameListReportSummary(report, fallbackExample) + "\n" + Attempts(report);
}

std::string ArchetypeReportSummary(const DataFileReport& report)
{
    const DataFileAttempt* inUse = report.InUse();
    if (!inUse) {
        return "No archetype file could be read: only the built-in " + std::string(kBalancedArchetypeName) +
               " archetype is available.";
    }
    return Counted(inUse->check.itemCount, "archetype", "archetypes") + " from " + inUse->path + ". " +
           Verdict(report);
}

std::string NameListReportSummary(const DataFileReport& report, const std::string& fallbackExample)
{
    const DataFileAttempt* inUse = report.InUse();
    if (!inUse || inUse->check.itemCount == 0) {
        const std::string none = NoNames(report, fallbackExample);
        return ProblemLines(report) == 0 ? none : none + " " + Verdict(report);
    }
    return Counted(inUse->check.itemCount, "name", "names") + " from " + inUse->path + ". " + Verdict(report);
}

} // namespace vantorel
