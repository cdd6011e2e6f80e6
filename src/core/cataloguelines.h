#pragma once

// The lines of a skill catalogue file, read once for the program and once
// for the catalogue report: both take them from CatalogueLineScanner, which
// alone knows how a line splits into fields, which category it names and
// which row it fills.

#include "core/characterrecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantorel {

// The fields of a line: "name TAB category [TAB requirement]".
enum class CatalogueField { Name, Category, Requirement };

// A line of the catalogue, once it has ended.
struct CatalogueLine final {
    long long number = 0;          // counted from 1
    std::optional<int> category;   // the category it names exactly; none: the line stores nothing
    bool tabAfterName = false;     // a tab ends the name; without one the whole line is the name
    std::optional<SkillSlot> slot; // the row it fills; none when it names no category, or
                                   // when its category is full (a 28th skill: reading ends there)
};

// Takes the lines of a catalogue from a CatalogueLineScanner.
class CatalogueLineSink {
  public:
    virtual ~CatalogueLineSink() = default;

    // The next piece of `field` of the current line, never empty; `offset` is
    // where it starts in the content. A field may come in several pieces. The
    // tabs between fields and the line end are in no piece; tabs inside the
    // requirement are.
    virtual void TakeField(CatalogueField field, std::string_view piece, std::uint64_t offset) = 0;

    // The current line has ended; its pieces are all told.
    virtual void EndLine(const CatalogueLine& line) = 0;

  protected:
    CatalogueLineSink() = default;
    CatalogueLineSink(const CatalogueLineSink&) = default;
    CatalogueLineSink& operator=(const CatalogueLineSink&) = default;
};

// Splits a catalogue's content, given in pieces as it is read, into lines and
// fields, in time linear in its length, keeping no more than a few bytes of
// it. The same for Windows-1252 bytes and for UTF-8 text: only tabs, carriage
// returns and line feeds are looked at.
// - A line feed ends a line; one carriage return right before it, or at the
//   very end of the content, belongs to the line end. A content that ends
//   with a line feed has no empty line after it.
// - The name runs up to the first tab; a run of tabs separates it from the
//   category, which runs up to the next tab; a run of tabs separates the
//   requirement, which is all the rest, further tabs included.
// - A line stores a skill when its category is one of CategoryName exactly.
//   The skills of each category fill rows 0, 1, ... in file order; a 28th
//   skill of a category ends the reading, storing nothing.
class CatalogueLineScanner final {
  public:
    explicit CatalogueLineScanner(CatalogueLineSink& sink) : m_sink(sink) {}

    // Takes the next piece of the content, which starts at `offset`, and tells
    // the sink each field and each line that ends. Gives false once a line has
    // asked for a 28th row: from then on lines are only counted, and nothing
    // more is told.
    bool Scan(std::string_view piece, std::uint64_t offset);

    // The end of the content: ends a last line that has no line feed. Gives
    // false when reading has stopped, that last line's 28th row included.
    bool Finish();

    // The lines ended so far, counted after a stop too.
    long long LineCount() const { return m_lineCount; }

  private:
    enum class Part { Name, TabsAfterName, Category, TabsAfterCategory, Requirement };

    void Take(std::string_view text, std::uint64_t offset);
    void EndLine();
    void CountLines(std::string_view text);

    CatalogueLineSink& m_sink;
    std::array<int16_t, kSkillCategoryCount> m_nextRow{};
    long long m_lineCount = 0;
    bool m_stopped = false;

    // The current line.
    Part m_part = Part::Name;
    bool m_started = false;                    // it holds a byte, a carriage return at least
    std::optional<std::uint64_t> m_heldReturn; // where a carriage return ended the last piece
    bool m_tabAfterName = false;
    std::string m_category; // its first bytes: enough to tell whether it is one of the nine
    std::size_t m_categoryLength = 0;
};

// How reading one catalogue file ended.
enum class CatalogueOutcome {
    Missing,       // no file of that name
    Unreadable,    // there, but it cannot be opened: no regular file, no permission
    FailedPartway, // opened, but a read failed; what came before was read
    Stopped,       // read up to a 28th skill of a category
    Complete,      // read to its end
};

// Whether the file opened and gave what it held up to where it ended.
bool Opened(CatalogueOutcome outcome);

// Of the files start-up tried, in order, the one whose skills it keeps: the
// first when it was read to its end; else the next one that opened, whatever
// it gave; else the first as far as it was read. None when no file opened.
std::optional<std::size_t> ServingFile(std::span<const CatalogueOutcome> outcomes);

} // namespace vantorel
