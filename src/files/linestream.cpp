#include "files/linestream.h"

#include <cstring>

namespace vantorel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

LineStream::LineStream(ByteSource& source) : m_source(source)
{
}

bool LineStream::Refill()
{
    while (m_begin == m_end) {
        if (m_sourceEnded) {
            return false;
        }
        // The first read takes in at least the byte order mark, if any.
        const std::span<char> room = m_buffer.Next();
        const std::ptrdiff_t count =
            m_started ? m_source.Read(room) : ReadAtLeast(m_source, room, kByteOrderMark.size());
        m_bytes = m_buffer.Took(count);
        if (count <= 0) {
            m_failed = count < 0;
            m_sourceEnded = true;
            return false;
        }
        m_begin = 0;
        m_end = m_bytes.size();
        if (!m_started) {
            m_started = true;
            if (m_bytes.starts_with(kByteOrderMark)) {
                m_begin = kByteOrderMark.size();
            }
        }
    }
    return true;
}

bool LineStream::NextLine()
{
    std::string_view rest;
    while (NextPiece(rest)) {
    }
    if (!Refill()) {
        return false;
    }
    if (m_skipLineFeed) {
        m_skipLineFeed = false;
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
    m_skipLineFeed = *lineEnd == '\r';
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
        m_begin = m_end;
    }
    return false;
}

} // namespace vantorel
