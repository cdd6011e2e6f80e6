#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantorel {

// Bytes taken front to back in pieces, so that a reader holds only what it
// keeps, never the whole content: an open file (InputFile) or a content
// already in memory (MemorySource).
class ByteSource {
  public:
    virtual ~ByteSource() = default;

    // Copies the next bytes into `buffer` and moves past them. Gives how many,
    // which may be fewer than asked before the end too; 0 only once the end is
    // reached, and -1 when reading failed (Problem() says why).
    virtual std::ptrdiff_t Read(std::span<char> buffer) = 0;

    // Copies bytes from `offset` (counted from the start) into `buffer` without
    // moving the read position; fills `buffer` unless the end comes first, and
    // gives -1 when reading failed. Lets a reader fetch a field it has only
    // measured so far.
    virtual std::ptrdiff_t ReadAt(std::uint64_t offset, std::span<char> buffer) = 0;

    // Why the last read failed, in a few words; empty when none did.
    virtual std::string Problem() const = 0;
};

// Where a reader reads its pieces to: small at first, so that a small file
// costs little, and a megabyte once a read fills it, since on some virtual
// machines each read costs as much as copying a hundred kilobytes. Left
// uninitialised: only the pages a read fills are touched.
class ReadBuffer final {
  public:
    static constexpr std::size_t kFirstSize = 64 * 1024;
    static constexpr std::size_t kLargestSize = 1024 * 1024;

    // The room for the next read; what the last read put in is gone then.
    std::span<char> Next()
    {
        if (m_lastFilled && m_size < kLargestSize) {
            m_size = kLargestSize;
            m_bytes = std::make_unique_for_overwrite<char[]>(m_size);
        }
        return {m_bytes.get(), m_size};
    }

    // Tells how many bytes the last read put in; gives them.
    std::string_view Took(std::ptrdiff_t count)
    {
        const std::size_t taken = count > 0 ? static_cast<std::size_t>(count) : 0;
        m_lastFilled = taken == m_size;
        return {m_bytes.get(), taken};
    }

  private:
    std::size_t m_size = kFirstSize;
    std::unique_ptr<char[]> m_bytes = std::make_unique_for_overwrite<char[]>(kFirstSize);
    bool m_lastFilled = false;
};

// The content of a ByteSource in chunks, as the readers of catalogue and
// character files take it: a UTF-8 byte order mark at the very start, which
// editors put there, is no part of the content.
class ContentChunks final {
  public:
    struct Chunk final {
        std::string_view bytes; // never empty; valid until the next call
        std::uint64_t offset;   // where it starts in the source
    };

    explicit ContentChunks(ByteSource& source) : m_source(source) {}

    // The next chunk; nothing once the content has ended or a read failed.
    std::optional<Chunk> Next();

    // Whether a read failed (`source.Problem()` says why); the content then
    // seems to end there.
    bool Failed() const { return m_failed; }

  private:
    ByteSource& m_source;
    ReadBuffer m_buffer;
    std::uint64_t m_offset = 0;
    bool m_started = false;
    bool m_ended = false;
    bool m_failed = false;
};

// A content in memory, which must outlive the source. Never fails.
class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::string_view bytes) : m_bytes(bytes) {}

    std::ptrdiff_t Read(std::span<char> buffer) override
    {
        const std::ptrdiff_t count = ReadAt(m_position, buffer);
        m_position += static_cast<std::size_t>(count);
        return count;
    }

    std::ptrdiff_t ReadAt(std::uint64_t offset, std::span<char> buffer) override
    {
        if (offset >= m_bytes.size()) {
            return 0;
        }
        const std::string_view part = m_bytes.substr(static_cast<std::size_t>(offset), buffer.size());
        std::copy(part.begin(), part.end(), buffer.begin());
        return static_cast<std::ptrdiff_t>(part.size());
    }

    std::string Problem() const override { return {}; }

  private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
};

} // namespace vantorel
