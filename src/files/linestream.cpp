/*
 * Splits streamed content into lines and hands each line out in pieces that point into the chunk
 * in hand. NextLine skips to the next line and counts it, NextPiece gives that line's pieces up to
 * its end, and Refill loads chunks whenever either runs dry. m_skipLineFeed carries a carriage
 * return's pending line feed from one line to the next, even across chunks.
 */
#include "files/linestream.h"

#include <cstring>

namespace vantorel {

LineStream::LineStream(ByteSource& source) : m_chunks(source)
{
}

bool LineStream::Refill()
{
    // Loops so that empty chunks are passed over.
    while (m_begin == m_end) {
        const auto chunk = m_chunks.Next();
        if (!chunk) {
            return false;
        }
        m_bytes = chunk->bytes;
        m_begin = 0;
        m_end = m_bytes.size();
    }
    return true;
}

bool LineStream::NextLine()
{
    std::string_view rest;
    // Drains whatever the caller left of the current line.
    while (NextPiece(rest)) {
    }
    if (!Refill()) {
        return false;
    }
    if (m_skipLineFeed) {
        m_skipLineFeed = false;
        // Refill above may have brought a new chunk, so a line feed right after a carriage return
        // at a chunk's end is still skipped: "a\r" then "\nb" gives the lines a and b.
        if (m_bytes[m_begin] == '\n') {
            ++m_begin;
            if (!Refill()) {
                return false;
            }
        }
    }
    m_inLine = true;
    ++m_lineNumber;
    return true;
}

bool LineStream::NextPiece(std::string_view& piece)
{
    if (!m_inLine) {
        return false;
    }
    if (!Refill()) {
        m_inLine = false; // the content ends the line
        return false;
    }
    const char* begin = m_bytes.data() + m_begin;
    const std::size_t size = m_end - m_begin;
    const void* lineFeed = std::memchr(begin, '\n', size);
    const std::size_t searched =
        lineFeed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - begin) : size;
    // Searched only before the first line feed, so whichever of the two comes first ends the line.
    const void* carriageReturn = std::memchr(begin, '\r', searched);
    const char* lineEnd = carriageReturn != nullptr ? static_cast<const char*>(carriageReturn)
                                                    : static_cast<const char*>(lineFeed);
    if (lineEnd == nullptr) {
        piece = std::string_view(begin, size);
        m_begin = m_end;
        return true;
    }
    piece = std::string_view(begin, static_cast<std::size_t>(lineEnd - begin));
    m_begin += piece.size() + 1;
    m_inLine = false;
    // For "a\r\nb" the piece is a, the carriage return is passed, and the line feed is left for
    // NextLine to skip.
    m_skipLineFeed = *lineEnd == '\r';
    // An empty rest before the line end gives no piece, only the end.
    return !piece.empty();
}

bool LineStream::TextRemains()
{
    while (Refill()) {
        for (std::size_t i = m_begin; i < m_end; ++i) {
            if (m_bytes[i] != '\r' && m_bytes[i] != '\n') {
                return true;
            }
        }
        // This chunk held only line ends, so it is spent before the next is loaded.
        m_begin = m_end;
    }
    return false;
}

} // namespace vantorel
