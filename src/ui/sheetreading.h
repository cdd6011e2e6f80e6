#pragma once

#include "core/charactersheet.h"

#include <QString>

#include <vector>

namespace vantorel {

// The sheet as one text that a screen reader walks line by line: the core's
// reading lines (every figure with its column in words) parted by line
// feeds, and for each line which part of the drawn sheet it reads.
class SheetReading final {
  public:
    // Which line of the drawn sheet a reading line stands for: its part, its
    // index there, and which of the lines of that part and index it is (a
    // long text's paragraphs share both).
    struct Key final {
        SheetReadingLine::Part part = SheetReadingLine::Part::Title;
        int index = 0;
        int ordinal = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    // No lines: an empty text.
    SheetReading() = default;
    explicit SheetReading(const CharacterSheet& sheet);

    // The lines joined by line feeds, without one at the end.
    const QString& text() const { return m_text; }
    int lineCount() const { return static_cast<int>(m_starts.size()); }
    // The line that holds `offset` (clamped into the text), 0 when empty.
    int lineAt(int offset) const;
    // Where line `line` (clamped to the lines there are) starts in text().
    int startOf(int line) const;
    // Which part of the drawn sheet line `line` reads; for no line, a Title key.
    Key keyOf(int line) const;

  private:
    QString m_text;
    std::vector<int> m_starts;
    std::vector<Key> m_keys;
};

} // namespace vantorel
