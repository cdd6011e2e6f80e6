#include "files/bytesource.h"

namespace vantorel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::optional<ContentChunks::Chunk> ContentChunks::Next()
{
    if (m_ended) {
        return std::nullopt;
    }
    const std::span<char> room = m_buffer.Next();
    std::size_t filled = 0;
    // The first read takes in at least the byte order mark, if there is one:
    // a source may hand out fewer bytes than asked.
    do {
        const std::ptrdiff_t count = m_source.Read(room.subspan(filled));
        if (count <= 0) {
            m_failed = count < 0;
            m_ended = m_failed || filled == 0;
            break;
        }
        filled += static_cast<std::size_t>(count);
    } while (!m_started && filled < kByteOrderMark.size());
    if (m_ended) {
        return std::nullopt;
    }
    std::string_view bytes = m_buffer.Took(static_cast<std::ptrdiff_t>(filled));
    if (!m_started) {
        m_started = true;
        if (bytes.starts_with(kByteOrderMark)) {
            bytes.remove_prefix(kByteOrderMark.size());
            m_offset += kByteOrderMark.size();
        }
    }
    const Chunk chunk{bytes, m_offset};
    m_offset += bytes.size();
    if (bytes.empty()) {
        return Next(); // a file of the byte order mark alone
    }
    return chunk;
}

} // namespace vantorel
