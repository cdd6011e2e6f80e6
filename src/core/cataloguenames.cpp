/*
 * Checks the stored skills against each other once every line is read: names stored twice,
 * prerequisite names no shown skill carries, skills that can never reach level 2, and names found
 * inside another skill's prerequisite text. The constructor loads each name kept in full into a
 * SkillCatalogue, so Find resolves a name with that catalogue's own search. Run drives the checks
 * in a set order, and each finding goes to the report callback with its line.
 */
#include "core/cataloguenames.h"

#include "core/cataloguewording.h"
#include "core/texthelpers.h"

#include <utility>

namespace vantorel::catalogue {

namespace {

// '|' is tried before '&', so "A&B|C" splits at the '|' into "A&B" and "C". A run of the joint
// counts as one, so "A||B" gives "A" and "B". No blanks are trimmed, and a text with neither joint
// is one name.
Prerequisite SplitPrerequisite(const std::string& text)
{
    for (const char joint : {'|', '&'}) {
        const std::size_t at = text.find(joint);
        if (at == std::string::npos) {
            continue;
        }
        std::size_t rest = at + 1;
        while (rest < text.size() && text[rest] == joint) {
            ++rest;
        }
        return {joint, text.substr(0, at), text.substr(rest)};
    }
    return {0, text, {}};
}

} // namespace

NameCheck::NameCheck(const std::vector<StoredSkill>& skills, std::optional<long long> stopLine, Report report)
    : m_skills(skills), m_stopLine(stopLine), m_report(std::move(report))
{
    // A name longer than the report keeps leaves its row empty: no search can
    // be sure to find it.
    for (const StoredSkill& skill : m_skills) {
        if (!skill.name.Cut()) {
            // m_skillAt mirrors m_searched slot for slot, so a slot the search returns maps
            // straight back to its stored skill.
            m_searched.SkillName[skill.category][skill.row] = skill.name.kept;
            m_skillAt[skill.category][skill.row] = &skill;
        }
    }
}

const StoredSkill* NameCheck::Find(std::string_view name) const
{
    // The rules' own search. For an empty name it ends on an empty row, whose
    // level never rises: no skill can be found without a name.
    const std::optional<SkillSlot> slot = name.empty() ? std::nullopt : m_searched.FindSkill(name);
    return slot ? m_skillAt[slot->category][slot->row] : nullptr;
}

const StoredSkill* NameCheck::FindUnshown(std::string_view name) const
{
    // This is the first unshown skill in file order whose kept name equals `name` exactly; a cut
    // name never matches.
    for (const StoredSkill& skill : m_skills) {
        if (skill.row >= kFirstUnshownRow && !skill.name.Cut() && skill.name.kept == name) {
            return &skill;
        }
    }
    return nullptr;
}

void NameCheck::Run()
{
    CheckNamesUsedTwice();
    // `resolvable` records whether every name a prerequisite holds was found, and only then may
    // CheckReachable blame a circle on that skill. Unshown rows and skills without a prerequisite
    // keep an empty Prerequisite and stay resolvable.
    std::vector<Prerequisite> read(m_skills.size());
    std::vector<bool> resolvable(m_skills.size(), true);
    for (std::size_t s = 0; s < m_skills.size(); ++s) {
        const StoredSkill& skill = m_skills[s];
        if (skill.row >= kFirstUnshownRow || skill.prerequisite.length == 0) {
            continue;
        }
        if (skill.prerequisite.Cut()) {
            // A cut text cannot be split with certainty, so the skill is kept out of circle
            // reports.
            resolvable[s] = false;
            m_report(skill.line, wording::PrerequisiteTooLong(skill.prerequisite.characters));
            continue;
        }
        read[s] = SplitPrerequisite(skill.prerequisite.kept);
        // A star with blanks around it was reported with its line.
        resolvable[s] = !skill.blankedStar && CheckPrerequisiteNames(skill, read[s]);
    }
    CheckNamesInsideOthers(read, CheckReachable(read, resolvable));
}

void NameCheck::CheckNamesUsedTwice()
{
    for (std::size_t s = 0; s < m_skills.size(); ++s) {
        const StoredSkill& skill = m_skills[s];
        if (skill.name.length == 0) {
            continue;
        }
        const StoredSkill* first = nullptr;
        const StoredSkill* capitals = nullptr;
        // Only earlier skills are compared, so the first holder of a name is never reported. The
        // loop stops at the first exact match; a match in capitals only is kept as a fallback.
        for (std::size_t t = 0; t < s && !first; ++t) {
            const Field& other = m_skills[t].name;
            if (SameText(other, skill.name)) {
                first = &m_skills[t];
            } else if (!capitals && !other.Cut() && !skill.name.Cut() &&
                       EqualIgnoringCase(other.kept, skill.name.kept)) {
                capitals = &m_skills[t];
            }
        }
        if (!first) {
            if (capitals) {
                m_report(skill.line,
                         wording::CapitalsTwice(skill.name.kept, capitals->name.kept, capitals->line));
            }
            continue;
        }
        // The search may settle on a copy other than this one or the earlier one, so the line it
        // really finds is told too.
        const StoredSkill* found = skill.name.Cut() ? nullptr : Find(skill.name.kept);
        m_report(skill.line, wording::UsedTwice(skill.name.kept, first->line,
                                                found ? std::optional(found->line) : std::nullopt));
    }
}

// Reports each name of the prerequisite that no shown skill carries;
// true when every name it holds is found.
bool NameCheck::CheckPrerequisiteNames(const StoredSkill& skill, const Prerequisite& prerequisite)
{
    std::vector<std::string> names{prerequisite.first};
    if (prerequisite.joint) {
        names.push_back(prerequisite.second);
    }
    bool allFound = true;
    bool anyFound = false;
    std::vector<std::string> reasons;
    for (const std::string& name : names) {
        if (Find(name)) {
            anyFound = true;
            continue;
        }
        allFound = false;
        const StoredSkill* unshown = FindUnshown(name);
        reasons.push_back(wording::UnknownPrerequisite(
            name, prerequisite.joint, unshown ? std::optional(unshown->line) : std::nullopt,
            [this](std::string_view candidate) { return Find(candidate) != nullptr; }, ShownNames(),
            m_stopLine));
    }
    if (reasons.empty()) {
        return true;
    }
    // With "|", one found name still meets the prerequisite, first preferred: for "Sword|Axe" with
    // only Sword shown, Axe is reported and Sword is given as what still meets it. The return is
    // still false.
    const bool stillMet = prerequisite.joint == '|' && anyFound;
    m_report(skill.line, wording::PrerequisiteOutcome(
                             reasons, skill.name.kept,
                             stillMet ? (Find(prerequisite.first) ? prerequisite.first : prerequisite.second)
                                      : std::string()));
    return allFound;
}

std::vector<std::string_view> NameCheck::ShownNames() const
{
    // The views point into m_skills, so they last as long as the stored skills.
    std::vector<std::string_view> names;
    for (const StoredSkill& skill : m_skills) {
        if (skill.row < kFirstUnshownRow && !skill.name.Cut()) {
            names.push_back(skill.name.kept);
        }
    }
    return names;
}

// Which skills can ever reach level 2, with every prerequisite met in
// turn; of the others, the ones whose names are all found go round in a
// circle or wait on one that does.
std::vector<bool> NameCheck::CheckReachable(const std::vector<Prerequisite>& read,
                                            const std::vector<bool>& resolvable)
{
    const std::size_t n = m_skills.size();
    // Find returns a pointer into m_skills, so subtracting the vector's start gives the index.
    const auto index = [this](const std::string& name) -> std::optional<std::size_t> {
        const StoredSkill* found = Find(name);
        return found ? std::optional(static_cast<std::size_t>(found - m_skills.data())) : std::nullopt;
    };
    std::vector<std::optional<std::size_t>> first(n);
    std::vector<std::optional<std::size_t>> second(n);
    std::vector<bool> reachable(n, true);
    for (std::size_t s = 0; s < n; ++s) {
        if (m_skills[s].row >= kFirstUnshownRow) {
            reachable[s] = false;
            continue;
        }
        // A shown skill without a prerequisite is where raising starts: it stays reachable and
        // seeds the passes below.
        if (m_skills[s].prerequisite.length == 0) {
            continue;
        }
        reachable[s] = false;
        // A cut prerequisite gets no indices, so `met` never holds for it.
        if (!m_skills[s].prerequisite.Cut()) {
            first[s] = index(read[s].first);
            second[s] = read[s].joint ? index(read[s].second) : std::nullopt;
        }
    }
    const auto met = [&](std::size_t s) {
        const auto at = [&](const std::optional<std::size_t>& k) { return k && reachable[*k]; };
        switch (read[s].joint) {
        case '|':
            return at(first[s]) || at(second[s]);
        case '&':
            return at(first[s]) && at(second[s]);
        default:
            return at(first[s]);
        }
    };
    // The passes repeat until one changes nothing, so there are at most n + 1 of them. If A has no
    // prerequisite, C needs "B&A" and comes before B, which needs "A", then pass one marks B, pass
    // two marks C, and pass three ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t s = 0; s < n; ++s) {
            if (!reachable[s] && m_skills[s].row < kFirstUnshownRow && !m_skills[s].prerequisite.Cut() &&
                met(s)) {
                reachable[s] = true;
                changed = true;
            }
        }
    }
    // The prerequisite that holds a skill back: one that can never be raised.
    const auto blocker = [&](std::size_t s) -> std::optional<std::size_t> {
        for (const auto& k : {first[s], second[s]}) {
            if (k && !reachable[*k]) {
                return k;
            }
        }
        return std::nullopt;
    };
    for (std::size_t s = 0; s < n; ++s) {
        if (reachable[s] || m_skills[s].row >= kFirstUnshownRow || !resolvable[s]) {
            continue;
        }
        // The loop follows blockers until it returns to a skill already on the path, reaches one
        // that is not resolvable, or finds none. Skills on the path are distinct, so it ends
        // within n steps.
        std::vector<std::size_t> path{s};
        std::optional<std::size_t> next = blocker(s);
        while (next && std::find(path.begin(), path.end(), *next) == path.end() && resolvable[*next]) {
            path.push_back(*next);
            next = blocker(*next);
        }
        if (!next) {
            continue;
        }
        std::vector<std::string> circle;
        const auto start = std::find(path.begin(), path.end(), *next);
        if (start == path.end()) {
            // Waits on a skill whose prerequisite names no skill.
            m_report(m_skills[s].line,
                     wording::WaitsOnUnknown(m_skills[*next].name.kept, m_skills[*next].line));
            continue;
        }
        for (auto k = start; k != path.end(); ++k) {
            circle.push_back(m_skills[*k].name.kept);
        }
        // If A needs B, B needs A and C needs A, then for A the path is A, B and the circle starts
        // at A itself. For C the path is C, A, B, and the same circle starts after C.
        m_report(m_skills[s].line, wording::InCircle(m_skills[s].name.kept, circle, start == path.begin()));
    }
    return reachable;
}

// The protection against lowering a prerequisite looks for the name
// anywhere in another skill's prerequisite text, also inside a longer
// name; it matters where that other skill can have a level.
void NameCheck::CheckNamesInsideOthers(const std::vector<Prerequisite>& read,
                                       const std::vector<bool>& reachable)
{
    for (const StoredSkill& skill : m_skills) {
        if (skill.row >= kFirstUnshownRow || skill.name.length == 0 || skill.name.Cut()) {
            continue;
        }
        for (std::size_t t = 0; t < m_skills.size(); ++t) {
            const StoredSkill& other = m_skills[t];
            // Only reachable skills matter here. A name that the split already reads exactly is
            // fine, so "Bow" inside "Longbow" is told once, for the first such skill.
            if (!reachable[t] || other.prerequisite.Cut() ||
                other.prerequisite.kept.find(skill.name.kept) == std::string::npos ||
                read[t].first == skill.name.kept || read[t].second == skill.name.kept) {
                continue;
            }
            m_report(skill.line, wording::NameInsideAnother(skill.name.kept, other.name.kept,
                                                            other.prerequisite.kept, other.line));
            break;
        }
    }
}

} // namespace vantorel::catalogue
