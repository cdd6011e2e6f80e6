#pragma once

// The part of the catalogue report that needs every line first: names used
// twice, prerequisites that name no skill, skills that can never be raised.
// Only cataloguereport.cpp, which reads the lines, uses it.

#include "core/cataloguereport.h"
#include "core/skillcatalogue.h"
#include "core/texthelpers.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::catalogue {

inline constexpr int kFirstUnshownRow = kShownRowCount; // row 26: stored, never shown or found

// A field of a line as the report keeps it: its first kKeptBytes, never
// ending inside a character, and its whole length; for a name, a hash of all
// of it, so that two long names still compare in full.
struct Field final {
    std::string kept;
    std::size_t length = 0;     // in bytes
    std::size_t characters = 0; // in characters
    std::uint64_t hash = 0;     // set for a stored name

    // Takes the next piece; one byte more than kKeptBytes is kept until End,
    // which then knows whether the last kept character is whole.
    void Add(std::string_view piece)
    {
        constexpr std::size_t kRoom = CatalogueChecker::kKeptBytes + 1;
        kept.append(piece.substr(0, kRoom - std::min(kept.size(), kRoom)));
        length += piece.size();
        characters += CharacterCount(piece);
    }

    // The line has ended: a longer field is cut at a character's start.
    void End()
    {
        if (length > CatalogueChecker::kKeptBytes) {
            kept.resize(CharacterStart(kept, CatalogueChecker::kKeptBytes));
        }
    }

    bool Cut() const { return length > kept.size(); }
};

// A hash of a text that comes in pieces, the same wherever it is cut; eight
// bytes a step, so that a name of a gigabyte takes no longer than reading it.
class TextHash final {
  public:
    void Add(std::string_view bytes)
    {
        for (; !bytes.empty() && m_filled > 0; bytes.remove_prefix(1)) {
            AddByte(bytes.front());
        }
        for (; bytes.size() >= 8; bytes.remove_prefix(8)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data(), sizeof word);
            // The first byte lowest, as AddByte puts it.
            Mix(std::endian::native == std::endian::little ? word : __builtin_bswap64(word));
        }
        for (const char byte : bytes) {
            AddByte(byte);
        }
    }

    std::uint64_t Value() const
    {
        TextHash last = *this;
        last.Mix(m_word ^ (std::uint64_t{m_filled} << 56));
        return last.m_hash;
    }

  private:
    void AddByte(char byte)
    {
        m_word |= std::uint64_t{static_cast<unsigned char>(byte)} << (8 * m_filled);
        if (++m_filled == 8) {
            Mix(m_word);
            m_word = 0;
            m_filled = 0;
        }
    }

    void Mix(std::uint64_t word)
    {
        m_hash = (m_hash ^ word) * 0x9E3779B97F4A7C15ULL;
        m_hash ^= m_hash >> 29;
    }

    std::uint64_t m_hash = 14695981039346656037ULL;
    std::uint64_t m_word = 0;
    unsigned m_filled = 0;
};

// Fields cut at different places (a star dropped, a character kept whole)
// compare on the part both kept.
inline bool SameText(const Field& a, const Field& b)
{
    const std::size_t common = std::min(a.kept.size(), b.kept.size());
    return a.length == b.length && a.hash == b.hash &&
           std::string_view(a.kept).substr(0, common) == std::string_view(b.kept).substr(0, common);
}

// One skill as the reader stores it.
struct StoredSkill final {
    long long line = 0;
    int category = 0;
    int row = 0;
    Field name; // without the star that marks a complex skill
    Field prerequisite;
    bool blankedStar = false; // a requirement of a star with blanks around it
};

// A prerequisite text read the way the rules read it: one name, or two joined
// by "|" (either) or "&" (both), split at the first one.
struct Prerequisite final {
    char joint = 0; // 0, '|' or '&'
    std::string first;
    std::string second;
};

// Runs every check across the stored skills, in file order, and tells
// `report` each finding with the line it belongs to.
class NameCheck final {
  public:
    using Report = std::function<void(long long line, std::string text)>;

    // `stopLine`: the line where reading stopped, if it did.
    NameCheck(const std::vector<StoredSkill>& skills, std::optional<long long> stopLine, Report report);

    void Run();

  private:
    // The skill the rules' search finds for `name`: the first in category
    // order among the shown rows; none for an empty name.
    const StoredSkill* Find(std::string_view name) const;
    const StoredSkill* FindUnshown(std::string_view name) const;
    std::vector<std::string_view> ShownNames() const;

    void CheckNamesUsedTwice();
    bool CheckPrerequisiteNames(const StoredSkill& skill, const Prerequisite& prerequisite);
    std::vector<bool> CheckReachable(const std::vector<Prerequisite>& read,
                                     const std::vector<bool>& resolvable);
    void CheckNamesInsideOthers(const std::vector<Prerequisite>& read, const std::vector<bool>& reachable);

    const std::vector<StoredSkill>& m_skills;
    std::optional<long long> m_stopLine;
    Report m_report;
    SkillCatalogue m_searched;                 // the names kept in full, where the rules look
    SlotTable<const StoredSkill*> m_skillAt{}; // the skill of each of those rows
};

} // namespace vantorel::catalogue
