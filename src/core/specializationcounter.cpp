/*
 * Keeps one skill's specialization count for a single dialog visit and builds the sentences the
 * dialog speaks, without changing the character. SetValues starts a visit and clears the
 * remembered points, so SetSkillPointsLeft must be called after it for CountLine to name points.
 * Add and Remove change only the working count. CountLine works out the points left as the
 * starting points minus CharacterRules::SpecializationCharge(startCount, count), the same sum
 * EditSpecializations takes when the dialog closes. GetValues returns the count the visit ended
 * with.
 */
#include "core/specializationcounter.h"

#include "core/characterrules.h"
#include "core/texthelpers.h"
#include "core/translate.h"

#include <limits>

namespace vantorel {

namespace {

// "5 skill points": what one specialization costs, and gives back.
std::string EachSpecialization()
{
    // The charge for going from 0 specializations to 1. The singular wording is used only when
    // that charge is exactly 1.
    const long long charge = CharacterRules::SpecializationCharge(0, 1);
    return FormatText(charge == 1 ? Translate("Specialization", "%1 skill point")
                                  : Translate("Specialization", "%1 skill points"),
                      {std::to_string(charge)});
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
    // The count stops at the int16_t maximum instead of wrapping.
    if (m_count < std::numeric_limits<int16_t>::max()) {
        ++m_count;
    }
}

void SpecializationCounter::Remove()
{
    // The subtraction is done in int so that 0 does not wrap, and any result below 1 is stored as
    // 0.
    const int lowered = m_count - 1;
    m_count = static_cast<int16_t>(lowered < 1 ? 0 : lowered);
}

std::string SpecializationCounter::TitleLine() const
{
    return FormatText(Translate("Specialization", "Specializations for %1: %2"),
                      {m_skillName, std::to_string(m_count)});
}

std::string SpecializationCounter::CountLine() const
{
    const std::string count = std::to_string(m_count);
    // With no starting points given, the sentence names only the skill and the count.
    if (!m_pointsLeftAtStart) {
        return FormatText(m_count == 1 ? Translate("Specialization", "%1, %2 specialization")
                                       : Translate("Specialization", "%1, %2 specializations"),
                          {m_skillName, count});
    }
    // Only the net change from the count at the start is charged. Adding one and then removing one
    // therefore leaves the starting points unchanged.
    const long long left = *m_pointsLeftAtStart - CharacterRules::SpecializationCharge(m_startCount, m_count);
    // Each of the two numbers has its own singular and plural.
    const std::string counted = FormatText(m_count == 1 ? Translate("Specialization", "%1 specialization")
                                                        : Translate("Specialization", "%1 specializations"),
                                           {count});
    return FormatText(left == 1 ? Translate("Specialization", "%1, %2, %3 skill point left")
                                : Translate("Specialization", "%1, %2, %3 skill points left"),
                      {m_skillName, counted, Decimal(left)});
}

std::string SpecializationCounter::NothingToRemoveLine() const
{
    return FormatText(Translate("Specialization", "%1 has no specializations to remove"), {m_skillName});
}

std::string SpecializationCounter::AddDescription() const
{
    return FormatText(Translate("Specialization", "costs %1"), {EachSpecialization()});
}

std::string SpecializationCounter::RemoveDescription() const
{
    // A count of 0 or less offers nothing to remove.
    if (m_count <= 0) {
        return Translate("Specialization", "no specialization to remove");
    }
    return FormatText(Translate("Specialization", "gives back %1"), {EachSpecialization()});
}

} // namespace vantorel
