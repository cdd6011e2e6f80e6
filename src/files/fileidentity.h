#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantorel {

// Which file a path names, as the system tells files apart, so that a
// command never writes over a file it reads, nor writes one file twice.
struct FileIdentity final {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // For a file that is not there yet: the name it would get in the folder
    // of `device` and `inode`; or, where not even the folder can be told,
    // the path itself, absolute, without "." and "..". Empty for a file that
    // is there.
    std::string name;

    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// The file `path` (the system's bytes) names once every link is followed:
// for a file that is there its device and inode, so that every spelling of
// a path, a symbolic link to the file and a hard link of it share one
// identity; for a file not there yet, the folder a save would put it in (as
// FindSaveTarget finds it) and its name there.
FileIdentity IdentityOf(const std::string& path);

// The files a command reads, so that none of its outputs replaces one.
class CommandInputs final {
  public:
    // The command reads `path` as `what` ("the character file"). A path
    // that names no file there is left out: nothing of it can be lost.
    void Add(const std::string& path, const std::string& what);

    // When `output` is one of the inputs (the same file, after links, also a
    // hard link of it): the sentence that refuses to write it, naming both;
    // else empty.
    std::string Refusal(const std::string& output) const;

  private:
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::pair<std::string, std::string>> m_inputs;
};

// The first two of `outputs` that name one file (IdentityOf), by their
// positions in order; none when each names a file of its own.
std::optional<std::pair<std::size_t, std::size_t>> FirstSharedOutput(const std::vector<std::string>& outputs);

// The sentence that refuses outputs `first` and `second` of one command,
// which name one file (FirstSharedOutput).
std::string SharedOutputProblem(const std::string& first, const std::string& second);

} // namespace vantorel
