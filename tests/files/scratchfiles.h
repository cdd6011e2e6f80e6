#pragma once

// Files for the file tests: a scratch directory that cleans up after itself,
// whole-file reads and writes in bytes, and a content that arrives in pieces.

#include "files/bytesource.h"

#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace vantorel::testing {

// A fresh directory under the system's temporary directory, removed with
// everything in it, whatever permissions a test took away. Anyone may enter
// it, so that a test can hand it to another user.
class ScratchDirectory final {
  public:
    ScratchDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zaduzir_test_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
            std::filesystem::permissions(m_path, std::filesystem::perms::all &
                                                     ~std::filesystem::perms::group_write &
                                                     ~std::filesystem::perms::others_write);
        }
    }
    ~ScratchDirectory()
    {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto entry = fs::recursive_directory_iterator(m_path, ignored);
             entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(m_path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // Empty when the directory could not be made.
    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The names in `directory`, sorted; none when it is not a directory.
inline std::vector<std::string> EntriesOf(const std::filesystem::path& directory)
{
    std::vector<std::string> names;
    std::error_code ignored;
    if (std::filesystem::is_directory(directory, ignored)) {
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A content in memory handed out a few bytes at a time, the sizes taking
// turns from `pieces`, as a slow disk or a pipe may hand out a file: every
// line end, tag and field then falls across a piece boundary somewhere.
class PieceSource final : public ByteSource {
  public:
    PieceSource(std::string_view bytes, std::vector<std::size_t> pieces)
        : m_memory(bytes), m_pieces(std::move(pieces))
    {
    }

    std::ptrdiff_t Read(std::span<char> buffer) override
    {
        const std::size_t piece = std::max<std::size_t>(1, m_pieces[m_next++ % m_pieces.size()]);
        return m_memory.Read(buffer.first(std::min(piece, buffer.size())));
    }

    std::ptrdiff_t ReadAt(std::uint64_t offset, std::span<char> buffer) override
    {
        return m_memory.ReadAt(offset, buffer);
    }

    std::string Problem() const override { return {}; }

  private:
    MemorySource m_memory;
    std::vector<std::size_t> m_pieces;
    std::size_t m_next = 0;
};

} // namespace vantorel::testing
