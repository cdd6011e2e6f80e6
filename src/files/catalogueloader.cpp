#include "files/catalogueloader.h"

#include "files/inputfile.h"
#include "files/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>

namespace vantorel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Longer than every category name: a field of more bytes is never one.
constexpr std::size_t kLongestCategory = 16;

enum class Outcome { Complete, Overfull, ReadFailed };

enum class Field { Name, TabsAfterName, Category, TabsAfterCategory, Requirement };

// One line as it streams past: where its name and requirement lie, and the
// category, the one field that decides whether the line stores anything. The
// name and the requirement are fetched only for a line that stores a skill,
// so a line of a gigabyte that stores nothing costs no memory.
class LineFields final {
  public:
    explicit LineFields(std::uint64_t start) : m_start(start) {}

    // Takes the next piece of the line, which lies at `offset` in the content.
    // The fields split as GetToken splits them: the name ends at the first
    // tab, a run of tabs separates, and the requirement is all that follows
    // the category and the run of tabs after it.
    void Scan(std::string_view piece, std::uint64_t offset)
    {
        if (piece.empty()) {
            return;
        }
        m_empty = false;
        m_lastByte = piece.back();
        std::size_t i = 0;
        while (i < piece.size()) {
            switch (m_field) {
            case Field::Name:
                i = piece.find('\t', i);
                if (i != std::string_view::npos) {
                    m_nameEnd = offset + i;
                    m_field = Field::TabsAfterName;
                    ++i;
                }
                break;
            case Field::TabsAfterName:
                i = piece.find_first_not_of('\t', i);
                if (i != std::string_view::npos) {
                    m_field = Field::Category;
                }
                break;
            case Field::Category: {
                const std::size_t tab = piece.find('\t', i);
                const std::string_view part = piece.substr(i, tab - i);
                m_categoryLength += part.size();
                if (m_category.size() <= kLongestCategory) {
                    m_category.append(part.substr(0, kLongestCategory + 1 - m_category.size()));
                }
                i = tab;
                if (i != std::string_view::npos) {
                    m_field = Field::TabsAfterCategory;
                    ++i;
                }
                break;
            }
            case Field::TabsAfterCategory:
                i = piece.find_first_not_of('\t', i);
                if (i != std::string_view::npos) {
                    m_requirementStart = offset + i;
                    m_field = Field::Requirement;
                }
                break;
            case Field::Requirement:
                i = std::string_view::npos;
                break;
            }
        }
    }

    // Whether the line holds any byte; a content ending with a line feed has
    // no empty line after it.
    bool Empty() const { return m_empty; }

    // The category index the line names, once it ended at `end` (its line
    // feed, or the end of the content); nothing when it names none.
    std::optional<int> Category(std::uint64_t end)
    {
        m_contentEnd = end;
        // One carriage return before the line's end belongs to the line end.
        if (!m_empty && m_lastByte == '\r') {
            --m_contentEnd;
            if (m_field == Field::Category) {
                --m_categoryLength;
            }
        }
        if (m_field != Field::Category && m_field != Field::TabsAfterCategory &&
            m_field != Field::Requirement) {
            return std::nullopt;
        }
        if (m_categoryLength > kLongestCategory) {
            return std::nullopt;
        }
        m_category.resize(static_cast<std::size_t>(m_categoryLength));
        const auto found = std::find(CategoryName.begin(), CategoryName.end(), m_category);
        if (found == CategoryName.end()) {
            return std::nullopt;
        }
        return static_cast<int>(found - CategoryName.begin());
    }

    // Where the name lies, from the line's start to its first tab.
    std::pair<std::uint64_t, std::uint64_t> NameRange() const { return {m_start, m_nameEnd}; }

    // Where the requirement lies; empty when the line has none.
    std::pair<std::uint64_t, std::uint64_t> RequirementRange() const
    {
        return {m_field == Field::Requirement ? m_requirementStart : m_contentEnd, m_contentEnd};
    }

  private:
    std::uint64_t m_start;
    Field m_field = Field::Name;
    std::uint64_t m_nameEnd = 0;
    std::string m_category;
    std::uint64_t m_categoryLength = 0;
    std::uint64_t m_requirementStart = 0;
    std::uint64_t m_contentEnd = 0;
    bool m_empty = true;
    char m_lastByte = '\0';
};

void StoreSkill(std::string_view field, std::string_view requirement, SkillSlot slot,
                SkillCatalogue& catalogue)
{
    // Only one leading star marks a complex skill; a second one is part of the name.
    const bool complex = field.starts_with('*');
    const std::string_view name = complex ? field.substr(1) : field;
    const bool specializationRequired = requirement == "*";
    catalogue.SkillName[slot.category][slot.row] = name;
    catalogue.SkillComplex[slot.category][slot.row] = complex;
    catalogue.SpecializationRequired[slot.category][slot.row] = specializationRequired;
    catalogue.SkillPrerequisite[slot.category][slot.row] =
        specializationRequired ? std::string_view() : requirement;
    if (name == "Melee") {
        catalogue.MeleeSlot = slot;
    } else if (name == "Hand-to-Hand") {
        catalogue.HandToHandSlot = slot;
    }
}

// Reads the catalogue from `source` line by line, storing each skill as its
// line ends.
class CatalogueReader final {
  public:
    CatalogueReader(ByteSource& source, SkillCatalogue& catalogue) : m_source(source), m_catalogue(catalogue)
    {
    }

    Outcome Read()
    {
        ReadBuffer buffer;
        std::uint64_t offset = 0;
        LineFields line(0);
        for (bool first = true;; first = false) {
            // The first read takes in at least the byte order mark, if any.
            const std::span<char> room = buffer.Next();
            const std::ptrdiff_t count =
                first ? ReadAtLeast(m_source, room, kByteOrderMark.size()) : m_source.Read(room);
            if (count < 0) {
                return Outcome::ReadFailed;
            }
            if (count == 0) {
                break;
            }
            std::string_view chunk = buffer.Took(count);
            m_chunk = chunk;
            m_chunkOffset = offset;
            if (first && chunk.starts_with(kByteOrderMark)) {
                chunk.remove_prefix(kByteOrderMark.size());
                offset += kByteOrderMark.size();
                line = LineFields(offset);
            }
            while (!chunk.empty()) {
                const auto lineFeed = chunk.find('\n');
                line.Scan(chunk.substr(0, lineFeed), offset);
                if (lineFeed == std::string_view::npos) {
                    offset += chunk.size();
                    break;
                }
                if (const Outcome ended = EndLine(line, offset + lineFeed); ended != Outcome::Complete) {
                    return ended;
                }
                offset += lineFeed + 1;
                chunk.remove_prefix(lineFeed + 1);
                line = LineFields(offset);
            }
        }
        return line.Empty() ? Outcome::Complete : EndLine(line, offset);
    }

  private:
    Outcome EndLine(LineFields& line, std::uint64_t end)
    {
        const auto category = line.Category(end);
        if (!category) {
            return Outcome::Complete; // blank lines, headings and misspelt categories
        }
        const int16_t row = m_nextRow[static_cast<std::size_t>(*category)];
        if (row >= kRowCount) {
            return Outcome::Overfull;
        }
        std::string name;
        std::string requirement;
        if (!Fetch(line.NameRange(), name) || !Fetch(line.RequirementRange(), requirement)) {
            return Outcome::ReadFailed;
        }
        StoreSkill(name, requirement, SkillSlot{static_cast<int16_t>(*category), row}, m_catalogue);
        m_nextRow[static_cast<std::size_t>(*category)] = static_cast<int16_t>(row + 1);
        return Outcome::Complete;
    }

    // The bytes from `range.first` to `range.second`, decoded: from the chunk
    // in hand when they lie in it, as they nearly always do, else read again.
    bool Fetch(std::pair<std::uint64_t, std::uint64_t> range, std::string& text)
    {
        const auto [from, to] = range;
        if (from >= m_chunkOffset && to <= m_chunkOffset + m_chunk.size()) {
            text = Windows1252::Decode(m_chunk.substr(from - m_chunkOffset, to - from));
            return true;
        }
        std::string bytes(static_cast<std::size_t>(to - from), '\0');
        if (m_source.ReadAt(from, bytes) != static_cast<std::ptrdiff_t>(bytes.size())) {
            return false;
        }
        text = Windows1252::Decode(bytes);
        return true;
    }

    ByteSource& m_source;
    SkillCatalogue& m_catalogue;
    std::array<int16_t, kSkillCategoryCount> m_nextRow{};
    std::string_view m_chunk;
    std::uint64_t m_chunkOffset = 0;
};

} // namespace

bool ReadSkillCatalogue(ByteSource& source, SkillCatalogue& catalogue)
{
    return CatalogueReader(source, catalogue).Read() == Outcome::Complete;
}

bool ReadSkillCatalogue(std::string_view bytes, SkillCatalogue& catalogue)
{
    MemorySource source(bytes);
    return ReadSkillCatalogue(source, catalogue);
}

void LoadSkillCatalogue(const std::string& name, const std::string& programDirectory,
                        SkillCatalogue& catalogue)
{
    catalogue = SkillCatalogue{};
    if (auto file = InputFile::Open(name)) {
        if (ReadSkillCatalogue(*file, catalogue)) {
            return;
        }
    }
    // Only a copy that opens replaces what the first file gave; without one,
    // the skills read up to the failing line are better than none.
    auto copy = InputFile::Open((std::filesystem::path(programDirectory) / name).native());
    if (!copy) {
        return;
    }
    // The first file may have stored part of itself before it failed; the
    // program directory's copy must not inherit those rows or flags.
    catalogue = SkillCatalogue{};
    ReadSkillCatalogue(*copy, catalogue);
}

} // namespace vantorel
