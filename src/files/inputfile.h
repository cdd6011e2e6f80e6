#pragma once

#include "files/bytesource.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vantorel {

// A regular file open for reading. Opening never waits and never takes a
// named pipe, a device, a socket or a folder: reading one of those could block
// for ever (a pipe nobody writes to) or never end (/dev/zero). Reads stream,
// so a reader's memory follows what it keeps, not the size of the file.
class InputFile final : public ByteSource {
  public:
    // Opens `path` (UTF-8, relative to the working directory). The path is
    // opened without blocking and checked after opening, so that nothing can
    // swap a pipe in between; the file then reads as usual. Gives nothing when
    // the path cannot be opened or is not a regular file, and `problem`, when
    // given, then says why in a few words ("No such file or directory", "it is
    // a folder", "it is a named pipe, not a file").
    static std::optional<InputFile> Open(const std::string& path, std::string* problem = nullptr);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() override;

    std::ptrdiff_t Read(std::span<char> buffer) override;
    std::ptrdiff_t ReadAt(std::uint64_t offset, std::span<char> buffer) override;
    std::string Problem() const override;

  private:
    explicit InputFile(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor = -1;
    int m_error = 0; // errno of the last failed read, 0 when none failed
};

// The whole of the regular file `path` (as InputFile::Open takes it), when it
// is at most `mostBytes` long; otherwise nothing, and `problem` says why in a
// few words ("it is a named pipe, not a file", "it is larger than 32 MB").
// Reads no more than mostBytes + 1 bytes whatever the file's size.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t mostBytes,
                                         std::string* problem);

// What the system's error number `error` (errno) means, in a few words.
std::string ErrorText(int error);

// Why a file of this type is refused, in a few words, for a mode from stat();
// empty for a regular file.
std::string NotARegularFile(unsigned int mode);

} // namespace vantorel
