#include "core/specializationcounter.h"

#include <limits>

namespace vantorel {

void SpecializationCounter::SetValues(const std::string& name, int16_t count)
{
    m_skillName = name;
    m_count = count;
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

} // namespace vantorel
