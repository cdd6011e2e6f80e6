#include "core/cataloguewording.h"

#include "core/cataloguereport.h"
#include "core/characterrecord.h"
#include "core/skillcatalogue.h"
#include "core/texthelpers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace vantorel::wording {

namespace {

constexpr std::size_t kShownCharacters = 60;
constexpr std::size_t kLongestCompared = 64; // longer names get no spelling suggestion

// The derived value that follows each of the two named skills.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kDamageOf = {
    {{kMeleeName, "Unarmed Damage"}, {kHandToHandName, "Armed Damage"}}};

std::string Hex(unsigned value)
{
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "\\x%02X", value & 0xFFU);
    return buffer.data();
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Edits (insert, delete, replace, ignoring case) from `a` to `b`, or more than
// `limit` when that is all that matters.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit)
{
    if (a.size() > b.size() + limit || b.size() > a.size() + limit) {
        return limit + 1;
    }
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The closest of `candidates` to `text` within two edits, for "did you mean".
std::optional<std::string_view> Nearest(std::string_view text,
                                        const std::vector<std::string_view>& candidates)
{
    if (text.size() > kLongestCompared || text.size() < 3) {
        return std::nullopt;
    }
    std::optional<std::string_view> best;
    std::size_t bestDistance = 3;
    for (const std::string_view candidate : candidates) {
        if (candidate.size() > kLongestCompared) {
            continue;
        }
        const std::size_t distance = EditDistance(text, candidate, 2);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<std::string_view> Categories()
{
    return {CategoryName.begin(), CategoryName.end()};
}

const std::string kStoresNothing = "; the line stores nothing";

} // namespace

std::string Quoted(std::string_view text)
{
    const std::size_t characters = CharacterCount(text);
    std::string quoted = "\"";
    std::size_t shown = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (!ContinuesCharacter(text[k])) {
            if (characters > kShownCharacters && shown == kShownCharacters - 3) {
                break;
            }
            ++shown;
        }
        if (byte == '\t') {
            quoted += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += Hex(byte);
        } else if (byte == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) < 0xA0 &&
                   ContinuesCharacter(text[k + 1])) {
            quoted += Hex(static_cast<unsigned char>(text[++k])); // a C1 control character
        } else {
            quoted += static_cast<char>(byte);
        }
    }
    if (characters > kShownCharacters) {
        return quoted + "…\" (" + Decimal(static_cast<long long>(characters)) + " characters)";
    }
    return quoted + "\"";
}

std::string NoCategory(std::string_view name, std::string_view category, std::size_t categoryLength,
                       bool hasTab)
{
    if (!hasTab) {
        const std::size_t lastBlank = name.find_last_of(' ');
        const bool blanksForTabs = lastBlank != std::string_view::npos &&
                                   std::find(CategoryName.begin(), CategoryName.end(),
                                             TrimBlanksAndTabs(name.substr(lastBlank))) != CategoryName.end();
        return blanksForTabs ? "no tab: the fields are separated by blanks, but only a tab separates them" +
                                   kStoresNothing
                             : "no tab, so no category" + kStoresNothing;
    }
    if (categoryLength == 0) {
        return "nothing after the tab, so no category" + kStoresNothing;
    }
    const std::string quoted =
        categoryLength > category.size() ? Quoted(std::string(category) + "…") : Quoted(category);
    if (name.empty()) {
        return "the line begins with a tab, so the name is empty and " + quoted + " is read as the category" +
               kStoresNothing;
    }
    for (const std::string_view known : CategoryName) {
        if (EqualIgnoringCase(category, known)) {
            return "the category " + quoted + " is not written exactly " + Quoted(known) +
                   " (capitals matter)" + kStoresNothing;
        }
        if (EqualIgnoringCase(TrimBlanksAndTabs(category), known)) {
            return "the category " + quoted + " has blanks around it, which belong to it" + kStoresNothing;
        }
    }
    if (const auto near = Nearest(category, Categories())) {
        return "the category " + quoted + " is not one of the nine (did you mean " + Quoted(*near) + "?)" +
               kStoresNothing;
    }
    return quoted + " is not one of the nine categories" + kStoresNothing;
}

std::string StopsHere(int category, long long unread)
{
    std::string text = "a 28th " + std::string(CategoryName[static_cast<std::size_t>(category)]) +
                       " skill, but a category holds 27: reading stops here, so this line stores nothing";
    if (unread > 0) {
        text += " and the " + Counted(unread, "line", "lines") + " after it " + (unread == 1 ? "is" : "are") +
                " never read";
    }
    return text;
}

std::vector<std::string> SkillLineReasons(std::string_view name, std::size_t nameLength, bool secondStar,
                                          bool unshown, std::string_view category,
                                          std::string_view blankedStar)
{
    std::vector<std::string> reasons;
    if (unshown) {
        reasons.push_back(
            "the 27th " + std::string(category) +
            " skill: stored, but the grid has 26 rows, so it is never shown and no prerequisite "
            "can name it");
    }
    if (nameLength == 0) {
        reasons.emplace_back("the skill has no name, so its row stays empty");
    } else if (TrimBlanksAndTabs(name) != name) {
        reasons.push_back("the name " + Quoted(name) + " has blanks at its ends, which belong to the name");
    }
    if (secondStar) {
        reasons.push_back("the name " + Quoted(name) +
                          " keeps a second star: only one star marks a complex skill");
    }
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        reasons.push_back("the name " + Quoted(name) + " holds control characters");
    }
    if (nameLength > CharacterCount(name)) {
        reasons.push_back("the name is " + Decimal(static_cast<long long>(nameLength)) + " characters long");
    }
    for (const auto& [special, value] : kDamageOf) {
        if (name != special && EqualIgnoringCase(name, special)) {
            reasons.push_back(Quoted(name) + " is not written exactly " + Quoted(special) + ", so " +
                              std::string(value) + " does not follow its level");
        }
    }
    if (!blankedStar.empty()) {
        reasons.push_back(
            "the requirement " + Quoted(blankedStar) +
            " has blanks around the star, so it is read as the name of a prerequisite, not as the "
            "mark that a specialization is needed, and the skill can never be raised");
    }
    return reasons;
}

std::string PrerequisiteTooLong(std::size_t length)
{
    return "a prerequisite text of " + Decimal(static_cast<long long>(length)) +
           " characters: no name that long is checked, and the skill is taken to be out of reach";
}

std::string UsedTwice(std::string_view name, long long firstLine, std::optional<long long> foundLine)
{
    std::string text = Quoted(name) + " is already the name of the skill on line " + Decimal(firstLine);
    if (foundLine) {
        text += "; prerequisites look only at the one on line " + Decimal(*foundLine);
    }
    text += ", and a character file cannot tell the two apart";
    for (const auto& [special, value] : kDamageOf) {
        if (name == special) {
            text += "; " + std::string(value) + " follows the last one in the file";
        }
    }
    return text;
}

std::string CapitalsTwice(std::string_view name, std::string_view other, long long otherLine)
{
    return Quoted(name) + " differs from " + Quoted(other) + " (line " + Decimal(otherLine) +
           ") only in capitals, which a character file does not tell apart";
}

std::string UnknownPrerequisite(std::string_view name, char joint, std::optional<long long> unshownLine,
                                const std::function<bool(std::string_view)>& isSkill,
                                const std::vector<std::string_view>& names, std::optional<long long> stopLine)
{
    if (name.empty()) {
        return std::string("an empty name beside \"") + joint + "\"";
    }
    const std::string quoted = Quoted(name);
    if (name.find_first_of("|&") != std::string_view::npos) {
        return quoted + " is looked up as one name: a prerequisite joins two names, by one \"|\" or one "
                        "\"&\", and no more";
    }
    if (name.find('\t') != std::string_view::npos) {
        return quoted + " holds a tab, which becomes part of the name";
    }
    if (TrimBlanksAndTabs(name) != name && isSkill(TrimBlanksAndTabs(name))) {
        return quoted + " has blanks around it, which belong to the name";
    }
    if (name.front() == '*' && isSkill(name.substr(1))) {
        return quoted + " carries a star: prerequisites name a complex skill without it";
    }
    if (unshownLine) {
        return quoted + " is the 27th skill of its category (line " + Decimal(*unshownLine) +
               "), which no prerequisite can name";
    }
    for (const std::string_view known : names) {
        if (EqualIgnoringCase(name, known)) {
            return "no skill is named " + quoted + " (did you mean " + Quoted(known) + "? capitals matter)";
        }
    }
    if (const auto near = Nearest(name, names)) {
        return "no skill is named " + quoted + " (did you mean " + Quoted(*near) + "?)";
    }
    if (stopLine) {
        return "no skill is named " + quoted + " in the lines read before line " + Decimal(*stopLine);
    }
    return "no skill is named " + quoted;
}

std::string PrerequisiteOutcome(const std::vector<std::string>& reasons, std::string_view skill,
                                std::string_view stillMetBy)
{
    std::string text = "prerequisite: ";
    for (std::size_t k = 0; k < reasons.size(); ++k) {
        text += (k == 0 ? "" : ", and ") + reasons[k];
    }
    if (stillMetBy.empty()) {
        return text + ", so " + Quoted(skill) + " can never be raised";
    }
    return text + ", so only " + Quoted(stillMetBy) + " can meet it";
}

std::string WaitsOnUnknown(std::string_view blocker, long long blockerLine)
{
    return "needs " + Quoted(blocker) + " (line " + Decimal(blockerLine) +
           "), which can never be raised, so it can never be raised either";
}

std::string InCircle(std::string_view skill, const std::vector<std::string>& circle, bool startsHere)
{
    if (circle.size() == 1) {
        const std::string names = Quoted(circle.front());
        return startsHere ? names + " names itself as its prerequisite, so it can never be raised"
                          : "needs " + names + ", which names itself as its prerequisite, so " +
                                Quoted(skill) + " can never be raised";
    }
    constexpr std::size_t kLinksShown = 6;
    std::string links;
    for (std::size_t k = 0; k < circle.size() && k < kLinksShown; ++k) {
        links +=
            (k == 0 ? "" : ", ") + Quoted(circle[k]) + " needs " + Quoted(circle[(k + 1) % circle.size()]);
    }
    if (circle.size() > kLinksShown) {
        links += ", … (" + Decimal(static_cast<long long>(circle.size())) + " skills in all)";
    }
    if (startsHere) {
        return "its prerequisites go round in a circle (" + links + "), so none of them can ever be raised";
    }
    return "needs " + Quoted(circle.front()) + ", whose prerequisites go round in a circle (" + links +
           "), so " + Quoted(skill) + " can never be raised";
}

std::string NameInsideAnother(std::string_view name, std::string_view other,
                              std::string_view otherPrerequisite, long long otherLine)
{
    return Quoted(name) + " stands inside the prerequisite " + Quoted(otherPrerequisite) + " of " +
           Quoted(other) + " (line " + Decimal(otherLine) + ") as part of another name, so while " +
           Quoted(other) + " has a level, " + Quoted(name) + " cannot be lowered below 2";
}

} // namespace vantorel::wording

namespace vantorel {

namespace {

std::string Describe(const CatalogueAttempt& attempt)
{
    std::string text = attempt.path + (attempt.where.empty() ? "" : " (" + attempt.where + ")") + ": ";
    switch (attempt.outcome) {
    case CatalogueOutcome::Missing:
        return text + "not found.\n";
    case CatalogueOutcome::Unreadable:
    case CatalogueOutcome::FailedPartway:
        return text + "cannot be read: " + attempt.whyUnreadable + ".\n";
    case CatalogueOutcome::Stopped:
        return text + "read up to line " + std::to_string(*attempt.check.stopLine) + " of " +
               std::to_string(attempt.check.lineCount) + ", where a category gets a 28th skill.\n";
    case CatalogueOutcome::Complete:
        break;
    }
    return text + "read to the end, " + Counted(attempt.check.lineCount, "line", "lines") + ".\n";
}

// `fileFailed`: a file the report covers could not be read, so that even
// when each of this file's lines is fine, the report has found a problem.
std::string Details(const CatalogueFileCheck& check, bool fileFailed)
{
    std::string text = "Skills per category (" + std::to_string(check.SkillCount()) + " in all):\n";
    for (std::size_t c = 0; c < CategoryName.size(); ++c) {
        std::string name(CategoryName[c]);
        name.resize(12, ' ');
        text += "  " + name + std::to_string(check.skillsPerCategory[c]) + "\n";
    }
    if (check.blankLines > 0) {
        text += Counted(check.blankLines, "blank line stores", "blank lines store") + " nothing.\n";
    }
    if (!check.HasProblems()) {
        return text + (fileFailed ? "No line needs a look.\n" : "No problems found.\n");
    }
    const long long total = static_cast<long long>(check.problems.size()) + check.problemsLeftOut;
    text += Counted(total, "line needs", "lines need") + " a look:\n";
    for (const CatalogueProblem& problem : check.problems) {
        text += "  Line " + std::to_string(problem.line) + ": " + problem.text + ".\n";
    }
    if (check.problemsLeftOut > 0) {
        text += "  … and " + std::to_string(check.problemsLeftOut) + " more, not listed.\n";
    }
    return text;
}

std::string NoCatalogue(const CatalogueReport& report)
{
    return report.startUp ? "No skill catalogue could be read: the program starts with no skills."
                          : "The file could not be read.";
}

long long FailedFiles(const CatalogueReport& report)
{
    return std::count_if(report.attempts.begin(), report.attempts.end(),
                         [](const CatalogueAttempt& attempt) { return attempt.Failed(); });
}

} // namespace

std::string CatalogueReportText(const CatalogueReport& report)
{
    std::string text = "Skill catalogue report\n\n";
    const CatalogueAttempt* inUse = report.InUse();
    text += (inUse ? "The skills come from " + inUse->path + "." : NoCatalogue(report)) + "\n";
    for (const CatalogueAttempt& attempt : report.attempts) {
        text += '\n';
        text += Describe(attempt);
        if (&attempt == inUse && &attempt != &report.attempts.front()) {
            text += "Start-up turned to this file because the one before could not serve.\n";
        }
        if (attempt.outcome == CatalogueOutcome::Stopped || attempt.outcome == CatalogueOutcome::Complete ||
            &attempt == inUse) {
            text += Details(attempt.check, FailedFiles(report) > 0);
        }
    }
    return text;
}

std::string CatalogueReportSummary(const CatalogueReport& report)
{
    long long lines = 0;
    for (const CatalogueAttempt& attempt : report.attempts) {
        lines += static_cast<long long>(attempt.check.problems.size()) + attempt.check.problemsLeftOut;
    }
    std::string verdict = lines == 0 ? "" : Counted(lines, "line needs", "lines need") + " a look";
    const CatalogueAttempt* inUse = report.InUse();
    if (!inUse) {
        return NoCatalogue(report) + (verdict.empty() ? "" : " " + verdict + ".");
    }
    if (const long long files = FailedFiles(report); files > 0) {
        verdict += (verdict.empty() ? "" : "; ") + Counted(files, "file", "files") + " could not be read";
    }
    return Counted(inUse->check.SkillCount(), "skill", "skills") + " from " + inUse->path + ". " +
           (verdict.empty() ? "No problems found." : verdict + ".");
}

} // namespace vantorel
