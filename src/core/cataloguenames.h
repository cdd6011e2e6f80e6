#pragma once

// The part of the catalogue report that needs every line first: names used
// twice, prerequisites that name no skill, skills that can never be raised.
// Only cataloguereport.cpp, which reads the lines, uses it.

#include "core/cataloguereport.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::catalogue {

inline constexpr int kFirstUnshownRow = kShownRowCount; // row 26: stored, never shown or found

// A field of a line: its first kKeptBytes, its whole length, and a hash of
// all of it, so that two long names still compare in full.
struct Field final {
    static constexpr std::uint64_t kHashStart = 14695981039346656037ULL;

    std::string kept;
    std::size_t length = 0;     // in bytes
    std::size_t characters = 0; // in characters
    std::uint64_t hash = kHashStart;
    std::uint64_t hashAfterFirst = kHashStart; // of every byte but the first

    void AddRun(std::string_view run)
    {
        kept.append(run.substr(0, CatalogueChecker::kKeptBytes -
                                      std::min(kept.size(), CatalogueChecker::kKeptBytes)));
        for (const char byte : run) {
            if (length > 0) {
                hashAfterFirst = Mix(hashAfterFirst, byte);
            }
            ++length;
            characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
            hash = Mix(hash, byte);
        }
    }

    static std::uint64_t Mix(std::uint64_t hash, char byte)
    {
        return (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }

    bool Cut() const { return length > kept.size(); }

    void Clear()
    {
        kept.clear();
        length = 0;
        characters = 0;
        hash = kHashStart;
        hashAfterFirst = kHashStart;
    }

    // A cut field may end inside a character: drop that part character.
    void EndAtCharacter()
    {
        if (!Cut()) {
            return;
        }
        std::size_t start = kept.size();
        while (start > 0 && (static_cast<unsigned char>(kept[start - 1]) & 0xC0) == 0x80) {
            --start;
        }
        if (start == 0) {
            kept.clear();
            return;
        }
        const auto lead = static_cast<unsigned char>(kept[start - 1]);
        const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (kept.size() - (start - 1) < need) {
            kept.resize(start - 1);
        }
    }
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
};

} // namespace vantorel::catalogue
