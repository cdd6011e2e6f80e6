#include "core/specializationcounter.h"

#include "core/characterrules.h"
#include "core/texthelpers.h"

#include <limits>

namespace vantorel {

namespace {

// "5 skill points": what one specialization costs, and gives back.
std::string EachSpecialization()
{
    return Counted(CharacterRules::SpecializationCharge(0, 1), "skill point", "skill points");
}

} // namespace

void SpecializationCounter::SetValues(const std::string& name, int16_t count)
{
    m_skillName = name;
    m_count = count;
    m_startCount = count;
    m_pointsLeftAtStart.reset();
}

void SpecializationCounter::Add()
{
    if (m_count < std::numeric_limits<int16_t>::max()) {
        ++m_count;
    }
}

void SpecializationCounter::Remove()
{
    const int lowered = m_count - 1;
    m_count = static_cast<int16_t>(lowered < 1 ? 0 : lowered);
}

std::string SpecializationCounter::TitleLine() const
{
    return "Specializations for " + m_skillName + ": " + std::to_string(m_count);
}

std::string SpecializationCounter::CountLine() const
{
    std::string line = m_skillName + ", " + Counted(m_count, "specialization", "specializations");
    if (m_pointsLeftAtStart) {
        const long long left =
            *m_pointsLeftAtStart - CharacterRules::SpecializationCharge(m_startCount, m_count);
        line += ", " + Decimal(left) + (left == 1 ? " skill point left" : " skill points left");
    }
    return line;
}

std::string SpecializationCounter::NothingToRemoveLine() const
{
    return m_skillName + " has no specializations to remove";
}

std::string SpecializationCounter::AddDescription() const
{
    return "costs " + EachSpecialization();
}

std::string SpecializationCounter::RemoveDescription() const
{
    if (m_count <= 0) {
        return "no specialization to remove";
    }
    return "gives back " + EachSpecialization();
}

} // namespace vantorel
