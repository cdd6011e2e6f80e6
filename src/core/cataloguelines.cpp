/*
 * Splits catalogue text, delivered in pieces of any size, into lines. Each line is read as a name,
 * a category and a requirement separated by runs of tabs, and each field's text goes to the sink
 * as it arrives, with its byte offset. State carries across pieces: the part of the line being
 * read, a carriage return held at a piece end, and up to 17 bytes of the category. At each line
 * end the category is matched and given that category's next row; when a category has no row left
 * the scan stops and only counts lines. ServingFile picks which of several catalogue files'
 * outcomes to use.
 */
#include "core/cataloguelines.h"

#include <algorithm>

namespace vantorel {

namespace {

// Longer than every category name: a field of more bytes is never one.
constexpr std::size_t kLongestCategory = 16;

} // namespace

bool CatalogueLineScanner::Scan(std::string_view piece, std::uint64_t offset)
{
    while (!piece.empty() && !m_stopped) {
        // A carriage return held from the previous piece end is passed on as text at its own
        // offset, unless this piece begins with the line feed it was waiting for.
        if (m_heldReturn) {
            // Not before a line feed, so part of the line after all.
            const std::uint64_t held = *m_heldReturn;
            m_heldReturn.reset();
            if (piece.front() != '\n') {
                Take("\r", held);
            }
        }
        // m_started marks a line in progress, so Finish can end a last line that has no line feed.
        m_started = true;
        const std::size_t lineFeed = piece.find('\n');
        std::string_view text = piece.substr(0, lineFeed);
        // A carriage return just before a line feed is dropped. At the end of a piece it is held,
        // because the next piece may begin with that line feed: "Melee\r" then "\nX" drops it.
        if (text.ends_with('\r')) {
            text.remove_suffix(1);
            if (lineFeed == std::string_view::npos) {
                m_heldReturn = offset + text.size();
            }
        }
        Take(text, offset);
        if (lineFeed == std::string_view::npos) {
            return true;
        }
        EndLine();
        piece.remove_prefix(lineFeed + 1);
        offset += lineFeed + 1;
    }
    // After a stop, the rest of the piece is only counted, so the line total stays right.
    if (m_stopped) {
        CountLines(piece);
    }
    return !m_stopped;
}

bool CatalogueLineScanner::Finish()
{
    // A carriage return held at the very end belongs to the line end.
    m_heldReturn.reset();
    // A final line without a line feed is ended normally, or only counted after a stop. Text that
    // ends in a line feed leaves m_started false, so no empty extra line is made.
    if (m_started) {
        if (m_stopped) {
            ++m_lineCount;
            m_started = false;
        } else {
            EndLine();
        }
    }
    return !m_stopped;
}

// Runs of the current field go to the sink whole; only tabs are looked for.
void CatalogueLineScanner::Take(std::string_view text, std::uint64_t offset)
{
    // Any run of tabs counts as one separator; the part moves on only when text other than a tab
    // follows, which may be in a later piece.
    const auto skipTabs = [&text, &offset](Part next, Part& part) {
        const std::size_t start = std::min(text.find_first_not_of('\t'), text.size());
        text.remove_prefix(start);
        offset += start;
        if (!text.empty()) {
            part = next;
        }
    };
    // The text up to the next tab goes to `field`; gives whether a tab ended it.
    const auto takeUpToTab = [this, &text, &offset](CatalogueField field) {
        const std::size_t tab = std::min(text.find('\t'), text.size());
        // A field split across pieces reaches the sink in several calls, each with its own offset;
        // an empty run is not sent.
        if (tab > 0) {
            m_sink.TakeField(field, text.substr(0, tab), offset);
        }
        if (field == CatalogueField::Category) {
            // All bytes of the category are counted, but at most kLongestCategory + 1 are kept.
            // That bounds memory, and a longer field still fails the match, because its length is
            // over the limit.
            m_categoryLength += tab;
            m_category.append(text.substr(0, std::min(tab, kLongestCategory + 1 - m_category.size())));
        }
        const bool ended = tab < text.size();
        text.remove_prefix(std::min(tab + 1, text.size()));
        offset += tab + 1;
        return ended;
    };
    while (!text.empty()) {
        switch (m_part) {
        case Part::Name:
            if (takeUpToTab(CatalogueField::Name)) {
                m_tabAfterName = true;
                m_part = Part::TabsAfterName;
            }
            break;
        case Part::TabsAfterName:
            skipTabs(Part::Category, m_part);
            break;
        case Part::Category:
            if (takeUpToTab(CatalogueField::Category)) {
                m_part = Part::TabsAfterCategory;
            }
            break;
        case Part::TabsAfterCategory:
            skipTabs(Part::Requirement, m_part);
            break;
        case Part::Requirement:
            // The requirement takes the rest of the line, tabs included.
            m_sink.TakeField(CatalogueField::Requirement, text, offset);
            return;
        }
    }
}

void CatalogueLineScanner::EndLine()
{
    CatalogueLine line;
    line.number = ++m_lineCount;
    line.tabAfterName = m_tabAfterName;
    // The match is exact and byte for byte, letter case included.
    if (m_categoryLength <= kLongestCategory) {
        const auto found = std::find(CategoryName.begin(), CategoryName.end(), m_category);
        if (found != CategoryName.end()) {
            line.category = static_cast<int>(found - CategoryName.begin());
        }
    }
    if (line.category) {
        int16_t& next = m_nextRow[static_cast<std::size_t>(*line.category)];
        // Rows are handed out in line order within each category. A line whose category is already
        // full gets no slot, is still passed to the sink, and stops the scan.
        if (next < kRowCount) {
            line.slot = SkillSlot{static_cast<int16_t>(*line.category), next++};
        } else {
            m_stopped = true;
        }
    }
    m_sink.EndLine(line);
    m_part = Part::Name;
    m_started = false;
    m_tabAfterName = false;
    m_category.clear();
    m_categoryLength = 0;
}

// After a stop: nothing but the number of lines.
void CatalogueLineScanner::CountLines(std::string_view text)
{
    // Counts only line feeds; a trailing partial line is remembered in m_started so that Finish
    // can count it.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        ++m_lineCount;
        m_started = false;
        text.remove_prefix(end + 1);
    }
    m_started = m_started || !text.empty();
}

bool Opened(CatalogueOutcome outcome)
{
    // Outcomes in which the file was opened, whether or not it was read to the end.
    return outcome == CatalogueOutcome::FailedPartway || outcome == CatalogueOutcome::Stopped ||
           outcome == CatalogueOutcome::Complete;
}

std::optional<std::size_t> ServingFile(std::span<const CatalogueOutcome> outcomes)
{
    if (outcomes.empty()) {
        return std::nullopt;
    }
    // A complete first file always serves. Otherwise the first later file that was opened serves,
    // so {FailedPartway, FailedPartway} gives 1. Only when no later file was opened does an opened
    // first file serve; when none was opened, nothing does.
    if (outcomes.front() == CatalogueOutcome::Complete) {
        return 0;
    }
    for (std::size_t i = 1; i < outcomes.size(); ++i) {
        if (Opened(outcomes[i])) {
            return i;
        }
    }
    return Opened(outcomes.front()) ? std::optional<std::size_t>(0) : std::nullopt;
}

} // namespace vantorel
