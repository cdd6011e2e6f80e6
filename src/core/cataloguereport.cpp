/*
 * Checks one catalogue file alongside the reader. The scanner splits the fed text into fields and
 * lines, and State gathers each line's fields up to kKeptBytes plus a hash of the whole name.
 * ReadLine then turns each ended line into a blank count, a listed problem, the stop, or a stored
 * skill. Finish ends the last line, runs NameCheck and merges all reasons into one list in line
 * order. The report part picks the file in use through ServingFile.
 */
#include "core/cataloguereport.h"

#include "core/cataloguenames.h"
#include "core/cataloguewording.h"
#include "core/skillcatalogue.h"
#include "core/texthelpers.h"

#include <algorithm>
#include <map>
#include <utility>

namespace vantorel {

namespace {

using catalogue::Field;
using catalogue::kFirstUnshownRow;
using catalogue::StoredSkill;

} // namespace

// ------------------------------------------------------------------ the checker

class CatalogueChecker::State final : public CatalogueLineSink {
  public:
    void Feed(std::string_view text)
    {
        // Scan's false is ignored: after a stop the scanner still counts lines and tells nothing,
        // so feeding goes on for lineCount.
        m_scanner.Scan(text, m_read);
        m_read += text.size();
    }

    CatalogueFileCheck Finish()
    {
        m_scanner.Finish();
        m_check.lineCount = m_scanner.LineCount();
        if (m_check.stopLine) {
            const long long unread = m_check.lineCount - *m_check.stopLine;
            AddSkillProblem(*m_check.stopLine, wording::StopsHere(m_stopCategory, unread));
        }
        // NameCheck writes into the same per-line map after the stop reason, so on a shared line
        // its reasons follow that one.
        catalogue::NameCheck(m_skills, m_check.stopLine, [this](long long line, std::string text) {
            AddSkillProblem(line, std::move(text));
        }).Run();
        ListProblems();
        return std::move(m_check);
    }

    void TakeField(CatalogueField field, std::string_view piece, std::uint64_t) override
    {
        // Pieces never hold the tabs between fields, so a line of tabs alone gives no pieces and
        // stays blank.
        if (m_blank) {
            m_blank = std::all_of(piece.begin(), piece.end(), [](char c) { return c == ' ' || c == '\t'; });
        }
        switch (field) {
        case CatalogueField::Name:
            // The name as stored, without the star that marks a complex skill.
            m_nameHash.Add(m_name.length == 0 && piece.front() == kComplexMark ? piece.substr(1) : piece);
            m_name.Add(piece);
            return;
        case CatalogueField::Category:
            m_category.Add(piece);
            return;
        case CatalogueField::Requirement:
            m_requirement.Add(piece);
            return;
        }
    }

    void EndLine(const CatalogueLine& line) override
    {
        // The fields are cut before ReadLine uses them and cleared only afterwards, since
        // AddLineProblem reads m_name and m_category.
        m_name.End();
        m_category.End();
        m_requirement.End();
        ReadLine(line);
        m_name = {};
        m_category = {};
        m_requirement = {};
        m_nameHash = {};
        m_blank = true;
    }

  private:
    // What the reader does with the line, and what is worth saying about it.
    void ReadLine(const CatalogueLine& line)
    {
        if (!line.category) {
            if (m_blank) {
                ++m_check.blankLines;
            } else {
                AddLineProblem(line);
            }
            return;
        }
        if (!line.slot) {
            // The scanner tells nothing after this line, so it is the last one read.
            m_check.stopLine = line.number;
            m_stopCategory = *line.category;
            return;
        }
        ++m_check.skillsPerCategory[static_cast<std::size_t>(*line.category)];

        StoredSkill skill;
        skill.line = line.number;
        skill.category = line.slot->category;
        skill.row = line.slot->row;
        skill.name = m_name;
        skill.name.hash = m_nameHash.Value();
        const bool complex = m_name.kept.starts_with(kComplexMark);
        if (complex) {
            // The mark is one byte, taken off kept, length and characters alike, so Cut gives the
            // same answer as before.
            skill.name.kept.erase(0, 1);
            --skill.name.length;
            --skill.name.characters;
        }
        // A requirement that is exactly the mark stores no prerequisite. The mark with blanks or
        // tabs around it is stored as one and flagged as blankedStar.
        const bool specializationMark = !m_requirement.Cut() && m_requirement.kept == kSpecializationMark;
        if (!specializationMark) {
            skill.prerequisite = m_requirement;
        }
        skill.blankedStar =
            !specializationMark && TrimBlanksAndTabs(m_requirement.kept) == kSpecializationMark;

        std::vector<std::string> reasons = wording::SkillLineReasons(
            skill.name.kept, skill.name.characters, complex && skill.name.kept.starts_with(kComplexMark),
            skill.row >= kFirstUnshownRow, CategoryName[static_cast<std::size_t>(skill.category)],
            skill.blankedStar ? std::string_view(m_requirement.kept) : std::string_view());
        for (std::string& reason : reasons) {
            AddSkillProblem(line.number, std::move(reason));
        }
        m_skills.push_back(std::move(skill));
    }

    // ---------------------------------------------------------- the list

    // Lines that store no skill can be any number; only the first are kept.
    // Skill lines are at most 9 x 27 + 1 and gather reasons until the end.
    // The sentence is only put together for a line that will be listed.
    void AddLineProblem(const CatalogueLine& line)
    {
        if (m_lineProblems.size() < CatalogueFileCheck::kListedProblems) {
            m_lineProblems.push_back(
                {line.number,
                 wording::NoCategory(m_name.kept, m_category.kept, m_category.length, line.tabAfterName)});
        } else {
            ++m_lineProblemsLeftOut;
        }
    }

    void AddSkillProblem(long long line, std::string text)
    {
        std::string& reasons = m_skillProblems[line];
        // One line's reasons are joined in the order told: ReadLine's first, then the stop, then
        // NameCheck's.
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
        // Both lists are already in line order, and they never share a line: line problems have no
        // category, skill problems do.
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
        // With 1200 lines lacking a category and 10 skill lines, 1000 line problems are kept, 1010
        // are merged and 1000 listed, so 10 + 200 = 210 are left out.
        m_check.problemsLeftOut = total - static_cast<long long>(list.size()) + m_lineProblemsLeftOut;
    }

    CatalogueLineScanner m_scanner{*this};
    std::uint64_t m_read = 0;
    CatalogueFileCheck m_check;
    std::vector<StoredSkill> m_skills;
    int m_stopCategory = 0;

    std::vector<CatalogueProblem> m_lineProblems;
    long long m_lineProblemsLeftOut = 0;
    std::map<long long, std::string> m_skillProblems;

    // The line being read.
    Field m_name;
    Field m_category;
    Field m_requirement;
    catalogue::TextHash m_nameHash;
    bool m_blank = true; // only blanks and tabs so far
};

CatalogueChecker::CatalogueChecker() : m_state(std::make_unique<State>())
{
}

// The destructor is defined here, where State is complete, because unique_ptr needs the complete
// type to destroy it.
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
    std::vector<CatalogueOutcome> outcomes;
    for (const CatalogueAttempt& attempt : attempts) {
        outcomes.push_back(attempt.outcome);
    }
    const std::optional<std::size_t> serving = ServingFile(outcomes);
    return serving ? &attempts[*serving] : nullptr;
}

bool CatalogueReport::HasProblems() const
{
    // Attempts not in use count too: a failed or faulty file tried earlier is a problem even when
    // a later one serves.
    return !InUse() || std::any_of(attempts.begin(), attempts.end(), [](const CatalogueAttempt& attempt) {
        return attempt.Failed() || attempt.check.HasProblems();
    });
}

} // namespace vantorel
