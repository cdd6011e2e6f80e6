#include "core/cataloguereport.h"

#include "core/cataloguenames.h"
#include "core/cataloguewording.h"

#include <algorithm>
#include <map>
#include <utility>

namespace vantorel {

namespace {

using catalogue::Field;
using catalogue::kFirstUnshownRow;
using catalogue::StoredSkill;

std::optional<int> CategoryIndex(std::string_view text)
{
    const auto found = std::find(CategoryName.begin(), CategoryName.end(), text);
    if (found == CategoryName.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - CategoryName.begin());
}

} // namespace

// ------------------------------------------------------------------ the checker

class CatalogueChecker::State final {
  public:
    // Runs of ordinary characters go to the field being read in one piece;
    // only tabs and line ends are looked at one by one.
    void Feed(std::string_view text)
    {
        while (!text.empty()) {
            if (m_pendingReturn) {
                m_pendingReturn = false;
                if (text.front() == '\n') {
                    text.remove_prefix(1);
                    EndLine();
                    continue;
                }
                TakeRun("\r");
            }
            if (m_check.stopLine) {
                CountUnreadLines(text);
                return;
            }
            const std::size_t special = text.find_first_of("\t\r\n");
            TakeRun(text.substr(0, special));
            if (special == std::string_view::npos) {
                return;
            }
            const char mark = text[special];
            text.remove_prefix(special + 1);
            if (mark == '\n') {
                EndLine();
            } else if (mark == '\r') {
                m_pendingReturn = true; // dropped when it ends the line
            } else {
                TakeTab();
            }
        }
    }

    CatalogueFileCheck Finish()
    {
        // A last line without a line break still counts; a line ending in a
        // lone carriage return loses it, as the reader's does.
        if (m_pendingReturn || m_lineStarted) {
            m_pendingReturn = false;
            EndLine();
        }
        m_check.lineCount = m_lineNumber;
        if (m_check.stopLine) {
            const long long unread = m_lineNumber - *m_check.stopLine;
            AddSkillProblem(*m_check.stopLine, wording::StopsHere(m_stopCategory, unread));
        }
        catalogue::NameCheck(m_skills, m_check.stopLine, [this](long long line, std::string text) {
            AddSkillProblem(line, std::move(text));
        }).Run();
        ListProblems();
        return std::move(m_check);
    }

  private:
    enum class Part { Name, TabsAfterName, Category, TabsAfterCategory, Requirement };

    void TakeRun(std::string_view run)
    {
        if (run.empty()) {
            return;
        }
        m_lineStarted = true;
        if (m_blank && run.find_first_not_of(' ') != std::string_view::npos) {
            m_blank = false;
        }
        switch (m_part) {
        case Part::Name:
            m_name.AddRun(run);
            return;
        case Part::TabsAfterName:
            m_part = Part::Category;
            [[fallthrough]];
        case Part::Category:
            m_category.AddRun(run);
            return;
        case Part::TabsAfterCategory:
            m_part = Part::Requirement;
            [[fallthrough]];
        case Part::Requirement:
            m_requirement.AddRun(run);
            return;
        }
    }

    // A tab ends the name or the category, and the tabs right after either
    // count as one; within the requirement it is kept.
    void TakeTab()
    {
        m_lineStarted = true;
        switch (m_part) {
        case Part::Name:
            m_hasTab = true;
            m_part = Part::TabsAfterName;
            return;
        case Part::Category:
            m_part = Part::TabsAfterCategory;
            return;
        case Part::TabsAfterName:
        case Part::TabsAfterCategory:
            return;
        case Part::Requirement:
            m_requirement.AddRun("\t");
            return;
        }
    }

    // Nothing after the 28th skill is read: its lines are only counted.
    void CountUnreadLines(std::string_view text)
    {
        for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
            m_lineStarted = false;
            ++m_lineNumber;
            text.remove_prefix(end + 1);
        }
        if (!text.empty()) {
            // A lone carriage return at the very end still makes a line.
            m_lineStarted = true;
        }
    }

    void EndLine()
    {
        ++m_lineNumber;
        if (!m_check.stopLine) {
            m_name.EndAtCharacter();
            m_category.EndAtCharacter();
            m_requirement.EndAtCharacter();
            ReadLine();
        }
        m_name.Clear();
        m_category.Clear();
        m_requirement.Clear();
        m_part = Part::Name;
        m_hasTab = false;
        m_blank = true;
        m_lineStarted = false;
    }

    // What the reader does with the line, and what is worth saying about it.
    void ReadLine()
    {
        const std::optional<int> category = m_category.Cut() ? std::nullopt : CategoryIndex(m_category.kept);
        if (!category) {
            if (m_blank) {
                ++m_check.blankLines;
            } else {
                AddLineProblem();
            }
            return;
        }
        const int row = m_nextRow[static_cast<std::size_t>(*category)];
        if (row >= kRowCount) {
            m_check.stopLine = m_lineNumber;
            m_stopCategory = *category;
            return;
        }
        ++m_nextRow[static_cast<std::size_t>(*category)];
        ++m_check.skillsPerCategory[static_cast<std::size_t>(*category)];

        StoredSkill skill;
        skill.line = m_lineNumber;
        skill.category = *category;
        skill.row = row;
        // Only one leading star marks a complex skill; the reader drops it.
        const bool complex = !m_name.kept.empty() && m_name.kept.front() == '*';
        skill.name.AddRun(std::string_view(m_name.kept).substr(complex ? 1 : 0));
        if (m_name.Cut()) {
            // Names past what is kept still compare in full, by length and hash.
            skill.name.length = m_name.length - (complex ? 1 : 0);
            skill.name.characters = m_name.characters - (complex ? 1 : 0);
            skill.name.hash = complex ? m_name.hashAfterFirst : m_name.hash;
        }
        const bool specializationMark = m_requirement.length == 1 && m_requirement.kept == "*";
        if (!specializationMark) {
            skill.prerequisite = m_requirement;
        }
        skill.blankedStar = !specializationMark && wording::Trimmed(m_requirement.kept) == "*";

        std::vector<std::string> reasons = wording::SkillLineReasons(
            skill.name.kept, skill.name.characters, m_name.kept.starts_with("**"), row >= kFirstUnshownRow,
            CategoryName[static_cast<std::size_t>(*category)],
            skill.blankedStar ? std::string_view(m_requirement.kept) : std::string_view());
        for (std::string& reason : reasons) {
            AddSkillProblem(m_lineNumber, std::move(reason));
        }
        m_skills.push_back(std::move(skill));
    }

    // ---------------------------------------------------------- the list

    // Lines that store no skill can be any number; only the first are kept.
    // Skill lines are at most 9 x 27 + 1 and gather reasons until the end.
    // The sentence is only put together for a line that will be listed.
    void AddLineProblem()
    {
        if (m_lineProblems.size() < CatalogueFileCheck::kListedProblems) {
            m_lineProblems.push_back({m_lineNumber, wording::NoCategory(m_name.kept, m_category.kept,
                                                                        m_category.length, m_hasTab)});
        } else {
            ++m_lineProblemsLeftOut;
        }
    }

    void AddSkillProblem(long long line, std::string text)
    {
        std::string& reasons = m_skillProblems[line];
        reasons += (reasons.empty() ? "" : "; ") + text;
    }

    void ListProblems()
    {
        std::vector<CatalogueProblem>& list = m_check.problems;
        list.reserve(
            std::min(CatalogueFileCheck::kListedProblems, m_lineProblems.size() + m_skillProblems.size()));
        auto lines = m_lineProblems.begin();
        auto skills = m_skillProblems.begin();
        long long total = 0;
        while (lines != m_lineProblems.end() || skills != m_skillProblems.end()) {
            const bool takeLine = skills == m_skillProblems.end() ||
                                  (lines != m_lineProblems.end() && lines->line < skills->first);
            CatalogueProblem next =
                takeLine ? std::move(*lines++) : CatalogueProblem{skills->first, skills->second};
            if (!takeLine) {
                ++skills;
            }
            if (list.size() < CatalogueFileCheck::kListedProblems) {
                list.push_back(std::move(next));
            }
            ++total;
        }
        m_check.problemsLeftOut = total - static_cast<long long>(list.size()) + m_lineProblemsLeftOut;
    }

    CatalogueFileCheck m_check;
    std::vector<StoredSkill> m_skills;
    std::array<int, kSkillCategoryCount> m_nextRow{};
    int m_stopCategory = 0;

    std::vector<CatalogueProblem> m_lineProblems;
    long long m_lineProblemsLeftOut = 0;
    std::map<long long, std::string> m_skillProblems;

    long long m_lineNumber = 0;
    Part m_part = Part::Name;
    Field m_name;
    Field m_category;
    Field m_requirement;
    bool m_hasTab = false;
    bool m_blank = true;
    bool m_lineStarted = false;
    bool m_pendingReturn = false;
};

CatalogueChecker::CatalogueChecker() : m_state(std::make_unique<State>())
{
}

CatalogueChecker::~CatalogueChecker() = default;

void CatalogueChecker::Feed(std::string_view text)
{
    m_state->Feed(text);
}

CatalogueFileCheck CatalogueChecker::Finish()
{
    return m_state->Finish();
}

CatalogueFileCheck CheckCatalogueText(std::string_view text)
{
    CatalogueChecker checker;
    checker.Feed(text);
    return checker.Finish();
}

int CatalogueFileCheck::SkillCount() const
{
    int count = 0;
    for (const int n : skillsPerCategory) {
        count += n;
    }
    return count;
}

// ------------------------------------------------------------------ the report

const CatalogueAttempt* CatalogueReport::InUse() const
{
    // Start-up keeps the first file when it reads to its end; else the next
    // one that opens, whole or up to a 28th skill of a category; and when
    // none opens, what the first gave up to its 28th skill.
    if (attempts.empty()) {
        return nullptr;
    }
    if (attempts.front().outcome == CatalogueAttempt::Outcome::Complete) {
        return &attempts.front();
    }
    for (std::size_t i = 1; i < attempts.size(); ++i) {
        if (attempts[i].outcome == CatalogueAttempt::Outcome::Complete ||
            attempts[i].outcome == CatalogueAttempt::Outcome::Stopped) {
            return &attempts[i];
        }
    }
    if (attempts.front().outcome == CatalogueAttempt::Outcome::Stopped) {
        return &attempts.front();
    }
    return nullptr;
}

bool CatalogueReport::HasProblems() const
{
    if (!InUse()) {
        return true;
    }
    return std::any_of(attempts.begin(), attempts.end(), [](const CatalogueAttempt& attempt) {
        return attempt.outcome == CatalogueAttempt::Outcome::Unreadable || attempt.check.HasProblems();
    });
}

} // namespace vantorel
