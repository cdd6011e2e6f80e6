#pragma once

// What the writer and the reader of character files share: the tags' fixed
// parts, and skill names as files write them.

#include "core/skillcatalogue.h"
#include "core/texthelpers.h"

#include <string>
#include <string_view>

namespace vantorel::characterfileformat {

constexpr std::string_view kAttributePrefix = "ATT_";
constexpr std::string_view kSkillPrefix = "SKILL_";
constexpr std::string_view kNameClosingTag = "</NAME>";

// One line of a file: "<tag>value</tag>" and CR LF.
inline std::string ElementLine(std::string_view tag, std::string_view value)
{
    std::string line;
    line.reserve(2 * tag.size() + value.size() + 7);
    line.append("<").append(tag).append(">").append(value);
    line.append("</").append(tag).append(">\r\n");
    return line;
}

// The skill names upper-cased, as files write their skill keys, worked out
// when first needed: upper-casing keeps a name's length, so most comparisons
// end at the lengths. Skills whose names differ only in letter case share a
// key.
class SkillKeys final {
  public:
    explicit SkillKeys(const SkillCatalogue& catalogue) : m_catalogue(catalogue) {}

    // The key of the skill in slot (c, r); empty for a slot without a skill.
    const std::string& Of(int c, int r)
    {
        if (!m_known[c][r]) {
            m_keys[c][r] = ToUpper(m_catalogue.SkillName[c][r]);
            m_known[c][r] = true;
        }
        return m_keys[c][r];
    }

    // Whether slot (c, r) holds a skill whose key is `key`.
    bool Is(int c, int r, std::string_view key)
    {
        return !key.empty() && m_catalogue.SkillName[c][r].size() == key.size() && Of(c, r) == key;
    }

    // Whether slot (c, r) holds a skill whose key contains `key`.
    bool Contains(int c, int r, std::string_view key)
    {
        const std::string& name = m_catalogue.SkillName[c][r];
        return !name.empty() && name.size() >= key.size() && Of(c, r).find(key) != std::string::npos;
    }

  private:
    const SkillCatalogue& m_catalogue;
    SlotTable<std::string> m_keys;
    SlotTable<bool> m_known{};
};

} // namespace vantorel::characterfileformat
