/*
 * Opens regular files for reading and refuses any other kind with a short reason. Open checks the
 * kind before and after opening. InputFile then reads in order or at offsets through ReadFully,
 * which retries interruptions and keeps the failing errno for Problem. ReadSmallFile builds on it,
 * reading a whole file in 64 KiB chunks under a size limit.
 */
#include "files/inputfile.h"

#include "core/translate.h"

#include <array>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace vantorel {

namespace {

// read() or pread() until it gives an answer other than an interruption, and
// until `buffer` is full or the file ends: a short count then means the end.
template <typename ReadOnce> std::ptrdiff_t ReadFully(std::span<char> buffer, int& error, ReadOnce readOnce)
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        // readOnce gets the count already done so that pread can move its offset on; read ignores
        // it, as the descriptor's own position advances.
        const ssize_t count = readOnce(buffer.data() + done, buffer.size() - done, done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            // Bytes already read are not counted on failure: the caller gets -1, and the errno
            // stays for Problem.
            error = errno;
            return -1;
        }
        if (count == 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    return static_cast<std::ptrdiff_t>(done);
}

} // namespace

std::string ErrorText(int error)
{
    // For example, ENOENT gives "No such file or directory".
    return std::generic_category().message(error);
}

std::string NotARegularFile(unsigned int mode)
{
    // S_IFMT keeps only the type bits, so permission bits never change the answer.
    switch (mode & S_IFMT) {
    case S_IFREG:
        return {};
    case S_IFDIR:
        return Translate("Files", "it is a folder");
    case S_IFIFO:
        return Translate("Files", "it is a named pipe, not a file");
    case S_IFCHR:
    case S_IFBLK:
        return Translate("Files", "it is a device, not a file");
    case S_IFSOCK:
        return Translate("Files", "it is a socket, not a file");
    default:
        return Translate("Files", "it is not a regular file");
    }
}

std::optional<InputFile> InputFile::Open(const std::string& path, std::string* problem)
{
    // problem may be null; every refusal goes through here and gives an empty optional.
    const auto refuse = [problem](std::string why) {
        if (problem != nullptr) {
            *problem = std::move(why);
        }
        return std::nullopt;
    };
    // Not even opened when it is plainly no file: opening some devices already
    // does something (a tape rewinds, a modem line answers).
    struct stat status {};
    // A failing stat (a missing path, say) is not yet a refusal: open below then fails and gives
    // errno's text.
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return refuse(NotARegularFile(status.st_mode));
    }
    // O_NONBLOCK: opening a pipe that nobody writes to would otherwise wait.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return refuse(ErrorText(errno));
    }
    // The descriptor is owned from here, so each refusal below closes it as file is destroyed.
    InputFile file(descriptor);
    // Checked again on the open descriptor, because the path may by now name something other than
    // what stat saw.
    if (fstat(descriptor, &status) != 0) {
        return refuse(ErrorText(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return refuse(NotARegularFile(status.st_mode));
    }
    // Blocking is restored so that reads wait for data as on any file.
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return refuse(ErrorText(errno));
    }
    return file;
}

// -1 left in other keeps its destructor from closing the descriptor now owned here.
InputFile::InputFile(InputFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_error(other.m_error)
{
}

InputFile& InputFile::operator=(InputFile&& other) noexcept
{
    if (this != &other) {
        // The descriptor held before is closed first; the self check keeps a self-move from
        // closing the one it keeps.
        if (m_descriptor >= 0) {
            close(m_descriptor);
        }
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_error = other.m_error;
    }
    return *this;
}

InputFile::~InputFile()
{
    if (m_descriptor >= 0) {
        close(m_descriptor);
    }
}

std::ptrdiff_t InputFile::Read(std::span<char> buffer)
{
    return ReadFully(buffer, m_error, [this](char* into, std::size_t size, std::size_t) {
        return read(m_descriptor, into, size);
    });
}

std::ptrdiff_t InputFile::ReadAt(std::uint64_t offset, std::span<char> buffer)
{
    return ReadFully(buffer, m_error, [this, offset](char* into, std::size_t size, std::size_t done) {
        // pread leaves the descriptor's position alone, so ReadAt does not disturb Read; each
        // retry asks at offset + done.
        return pread(m_descriptor, into, size, static_cast<off_t>(offset + done));
    });
}

std::string InputFile::Problem() const
{
    // 0 means no read failed, and gives empty text.
    return m_error == 0 ? std::string() : ErrorText(m_error);
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t mostBytes, std::string* problem)
{
    std::optional<InputFile> file = InputFile::Open(path, problem);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    // The file is read 64 KiB at a time, so memory follows the bytes kept.
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        const std::ptrdiff_t got = file->Read(chunk);
        if (got < 0) {
            *problem = file->Problem();
            return std::nullopt;
        }
        // An empty file gives an empty string, not nothing.
        if (got == 0) {
            return bytes;
        }
        // A file of exactly mostBytes is accepted; larger is refused once a chunk takes the total
        // past it. A 32 MiB limit (33554432) prints as 32.
        if (bytes.size() + static_cast<std::size_t>(got) > mostBytes) {
            *problem = FormatText(Translate("Files", "it is larger than %1 MB"),
                                  {std::to_string(mostBytes / (1024 * 1024))});
            return std::nullopt;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

} // namespace vantorel
