#pragma once

#include "files/bytesource.h"

#include <cstddef>
#include <string_view>

namespace vantorel {

// The physical lines of a content streamed from a ByteSource. A line feed, a
// carriage return and line feed, or a lone carriage return each end one line;
// a UTF-8 byte order mark at the very start is skipped. Lines come in pieces,
// so that a line of any length costs one buffer.
class LineStream final {
  public:
    explicit LineStream(ByteSource& source);

    // Moves to the start of the next line, past whatever is left of the
    // current one. False when no line is left: the content ended (a content
    // that ends with a line end has no empty line after it), or a read failed.
    bool NextLine();

    // The next piece of the current line, never empty and valid until the next
    // call; false once the line has ended. Its line end is never part of a piece.
    bool NextPiece(std::string_view& piece);

    // The 1-based number of the current line; 0 before the first.
    int LineNumber() const { return m_lineNumber; }

    // Whether a byte other than a line end follows, anywhere from here to the
    // end of the content. Reads as far as it needs to, and what it passed is
    // not read again: a reader asks this once it has stopped.
    bool TextRemains();

    // Whether a read failed; the content then seems to end there.
    bool Failed() const { return m_chunks.Failed(); }

  private:
    // Makes sure that unread bytes are in the buffer; false at the end.
    bool Refill();

    ContentChunks m_chunks;
    std::string_view m_bytes; // the chunk in hand
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_inLine = false;       // the current line's end has not been reached
    bool m_skipLineFeed = false; // the last line ended with a carriage return
    int m_lineNumber = 0;
};

} // namespace vantorel
