#pragma once

// Things a file name can stand for that are no regular file, or a file far
// larger than it looks, and a child process to meet them in: each once hung
// the program or filled its memory.

#include "childprocess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace vantorel::testing {

namespace fs = std::filesystem;

// Ends the test process when a step blocks longer than any read may take, so
// that a test that would hang for ever fails instead.
class Deadline final {
  public:
    explicit Deadline(unsigned int seconds) { alarm(seconds); }
    ~Deadline() { alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

// Things a file name can stand for that are no regular file; each once read
// hung the program or filled its memory.
enum class SpecialFile {
    NamedPipe, // nobody writes to it: opening it for reading waits for ever
    Device,    // /dev/zero: an endless stream of NUL bytes
    Socket,
};

inline const char* Describe(SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::NamedPipe:
        return "named pipe";
    case SpecialFile::Device:
        return "device";
    case SpecialFile::Socket:
        return "socket";
    }
    return "";
}

// Makes `path` stand for such a thing; false where the system does not allow it.
inline bool MakeSpecialFile(const fs::path& path, SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::NamedPipe:
        return mkfifo(path.c_str(), 0644) == 0;
    case SpecialFile::Device:
        return symlink("/dev/zero", path.c_str()) == 0;
    case SpecialFile::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = path.string();
        if (name.size() >= sizeof(address.sun_path)) {
            return false;
        }
        std::copy(name.begin(), name.end(), address.sun_path);
        const int socketHandle = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            socketHandle >= 0 &&
            bind(socketHandle, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        if (socketHandle >= 0) {
            close(socketHandle);
        }
        return bound;
    }
    }
    return false;
}

inline constexpr std::array kSpecialFiles = {SpecialFile::NamedPipe, SpecialFile::Device,
                                             SpecialFile::Socket};

// Makes `path` a sparse file of `bytes` NUL bytes: it takes no room on disk.
inline bool MakeSparseFile(const fs::path& path, off_t bytes)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool sized = descriptor >= 0 && ftruncate(descriptor, bytes) == 0;
    if (descriptor >= 0) {
        close(descriptor);
    }
    return sized;
}

// For RunInChild: lets the process's memory grow by `bytes` at most from
// what it has mapped now, so that a reader that keeps what it reads fails
// there. False when the system would not say or set it.
inline bool LimitMemoryGrowth(std::size_t bytes)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        rlimit limit{};
        if (line.starts_with("VmSize:") && getrlimit(RLIMIT_AS, &limit) == 0) {
            limit.rlim_cur = std::min<rlim_t>(std::stoul(line.substr(7)) * 1024 + bytes, limit.rlim_max);
            return setrlimit(RLIMIT_AS, &limit) == 0;
        }
    }
    return false;
}

} // namespace vantorel::testing
