#include "files/elementreader.h"

#include <algorithm>
#include <utility>

namespace vantorel {

namespace {

// The value of an element as its pieces come in, joined, up to the first
// closing tag. Keeps the first `keep` bytes, and the last bytes seen, as many
// as a closing tag split across two pieces may have begun in.
class ValueCollector final {
  public:
    ValueCollector(std::string_view closingTag, std::size_t keep, std::string& kept)
        : m_closingTag(closingTag), m_keep(keep), m_kept(kept)
    {
        m_kept.clear();
    }

    // Takes the next piece. Once the closing tag is complete, gives how many
    // bytes of this piece the value and the closing tag took; nothing before.
    std::optional<std::size_t> Take(std::string_view piece)
    {
        const std::uint64_t before = m_length;
        std::optional<std::uint64_t> closingAt; // where the closing tag begins in the value's bytes
        if (!m_tail.empty()) {
            std::string joint = m_tail;
            joint.append(piece.substr(0, m_closingTag.size() - 1));
            if (const auto at = joint.find(m_closingTag); at != std::string::npos) {
                closingAt = before - m_tail.size() + at;
            }
        }
        if (!closingAt) {
            if (const auto at = piece.find(m_closingTag); at != std::string_view::npos) {
                closingAt = before + at;
            }
        }
        const std::uint64_t end = closingAt.value_or(before + piece.size());
        if (end > before) {
            const std::size_t room = m_keep - std::min(m_keep, m_kept.size());
            m_kept.append(piece.substr(0, std::min<std::uint64_t>(end - before, room)));
        }
        if (closingAt) {
            // A closing tag that began in an earlier piece ends the value there.
            m_kept.resize(static_cast<std::size_t>(std::min<std::uint64_t>(m_kept.size(), end)));
            m_length = end;
            return static_cast<std::size_t>(end + m_closingTag.size() - before);
        }
        m_length = end;
        const std::size_t overlap = m_closingTag.size() - 1;
        if (piece.size() >= overlap) {
            m_tail.assign(piece.substr(piece.size() - overlap));
        } else {
            m_tail.append(piece);
            m_tail.erase(0, m_tail.size() - std::min(m_tail.size(), overlap));
        }
        return std::nullopt;
    }

    std::uint64_t Length() const { return m_length; }

  private:
    std::string_view m_closingTag;
    std::size_t m_keep;
    std::string& m_kept;
    std::string m_tail;
    std::uint64_t m_length = 0;
};

bool IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

bool HasText(std::string_view text)
{
    return !std::all_of(text.begin(), text.end(), IsBlankOrTab);
}

} // namespace

ElementReader::Status ElementReader::Next(Element& element, const KeepPolicy& keep)
{
    if (!m_lines.NextLine()) {
        return Status::End;
    }
    const int opening = m_lines.LineNumber();
    const auto fail = [this, opening](bool lineHasText) {
        m_failedLine = opening;
        m_failedLineHasText = lineHasText;
        return Status::Unreadable;
    };

    // The first "<" of the line, and the tag up to the next ">".
    std::string_view piece;
    std::size_t open = std::string_view::npos;
    for (bool lineHasText = false; open == std::string_view::npos; lineHasText = true) {
        if (!m_lines.NextPiece(piece)) {
            return fail(lineHasText);
        }
        open = piece.find('<');
    }
    piece.remove_prefix(open + 1);
    element.tag.clear();
    std::size_t close = piece.find('>');
    while (close == std::string_view::npos) {
        element.tag.append(piece);
        if (!m_lines.NextPiece(piece)) {
            return fail(true);
        }
        close = piece.find('>');
    }
    element.tag.append(piece.substr(0, close));
    piece.remove_prefix(close + 1);

    m_closingTag.assign("</").append(element.tag).append(">");
    ValueCollector value(m_closingTag, keep(element.tag), element.value);
    std::optional<std::size_t> used = value.Take(piece);
    while (!used) {
        if (m_lines.NextPiece(piece)) {
            used = value.Take(piece);
        } else if (!m_lines.NextLine()) {
            return fail(true);
        }
    }
    element.valueLength = value.Length();
    element.openingLine = opening;
    element.textAfterOnLine.reset();
    bool textAfter = HasText(piece.substr(*used));
    while (m_lines.NextPiece(piece)) {
        textAfter = textAfter || HasText(piece);
    }
    if (textAfter) {
        element.textAfterOnLine = m_lines.LineNumber();
    }
    return Status::Read;
}

bool ElementReader::TextLeftFromFailedLine()
{
    return m_failedLineHasText || m_lines.TextRemains();
}

} // namespace vantorel
