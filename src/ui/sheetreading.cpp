/*
 * Joins the core's reading lines into one text and records, for each line, where it starts and
 * which drawn-sheet key it reads. Lookups binary-search those starts or clamp the index.
 */
#include "ui/sheetreading.h"

#include <algorithm>

namespace vantorel {

SheetReading::SheetReading(const CharacterSheet& sheet)
{
    for (const SheetReadingLine& line : ReadingLines(sheet)) {
        // Consecutive lines with the same part and index are numbered 0, 1, 2 in turn, which
        // matches the paragraph ordinals of the page lines.
        Key key{line.Of, line.Index, 0};
        if (!m_keys.empty() && m_keys.back().part == key.part && m_keys.back().index == key.index) {
            key.ordinal = m_keys.back().ordinal + 1;
        }
        if (!m_starts.empty()) {
            m_text += QLatin1Char('\n');
        }
        m_starts.push_back(static_cast<int>(m_text.size()));
        m_keys.push_back(key);
        m_text += QString::fromStdString(line.Text);
    }
}

int SheetReading::lineAt(int offset) const
{
    if (m_starts.empty()) {
        return 0;
    }
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
    return std::max(0, static_cast<int>(after - m_starts.begin()) - 1);
}

int SheetReading::startOf(int line) const
{
    if (m_starts.empty()) {
        return 0;
    }
    return m_starts[static_cast<std::size_t>(std::clamp(line, 0, lineCount() - 1))];
}

SheetReading::Key SheetReading::keyOf(int line) const
{
    if (line < 0 || line >= lineCount()) {
        return {};
    }
    return m_keys[static_cast<std::size_t>(line)];
}

} // namespace vantorel
