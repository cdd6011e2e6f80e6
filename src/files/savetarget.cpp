/*
 * Resolves a save path to an open folder descriptor and a final name. It walks the path one part
 * at a time with fstatat and openat, relative to the folder it already holds, so each step acts on
 * the folder it just opened and not on a path string that could be swapped. Descriptor owns one
 * fd, closes it on destruction or move assignment, and leaves -1 in the source of a move.
 * PushParts keeps a stack of parts onto which link targets are pushed, and MayFollow applies the
 * shared-folder rule before ReadLink reads a link. At the end the folder is reopened for reading
 * where that is allowed.
 */
#include "files/savetarget.h"

#include "core/translate.h"
#include "files/inputfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

namespace vantorel {

// The moved-from object is left at -1, so only one of the two ever closes the fd.
Descriptor::Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        // The fd held so far is closed before the new one is taken, so it is not leaked. The
        // self-move check keeps an object from closing its own fd.
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

Descriptor::~Descriptor()
{
    Close();
}

int Descriptor::Close() noexcept
{
    if (m_descriptor < 0) {
        return 0;
    }
    // The member is set to -1 before close runs, so a failed close is never retried and the
    // destructor does not close again.
    const int closed = close(std::exchange(m_descriptor, -1));
    return closed == 0 ? 0 : errno;
}

namespace {

// As the system counts them (MAXSYMLINKS).
constexpr int kMostLinksFollowed = 40;

// Puts the parts of `path` on `pending`, last part first, so that the next
// part to walk is at the back. A path that ends in "/" names a folder: its
// last part is ".".
void PushParts(const std::string& path, std::vector<std::string>& pending)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // `<=` lets the text after the last slash count as a part. Empty parts from "//" or from a
    // leading "/" are skipped, since `slash > start` fails for them.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) {
            parts.push_back(path.substr(start, slash - start));
        }
        start = slash + 1;
    }
    if (path.ends_with('/')) {
        parts.emplace_back(".");
    }
    // Example: "a//b/" gives a, b and then "." and pushes ".", "b", "a", so "a" is walked first. A
    // link's parts go on top of the parts still pending, so they are walked before the rest of the
    // original path.
    pending.insert(pending.end(), parts.rbegin(), parts.rend());
}

// Whether the system's protection of shared folders lets this user follow
// the link `link`, which lies in `folder`.
bool MayFollow(int folder, const struct stat& link)
{
    struct stat shared {};
    // If the folder cannot be examined, the link is refused.
    if (fstat(folder, &shared) != 0) {
        return false;
    }
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    // A folder counts as shared only when both the sticky bit and the write bit for others are
    // set. Example: in a folder of mode 1777 owned by uid 0, a link owned by uid 1000 is refused
    // when the program runs as uid 0.
    return (shared.st_mode & kShared) != kShared || link.st_uid == geteuid() || link.st_uid == shared.st_uid;
}

// What the link `name` in `folder` points to; sets `error` when it cannot be read.
std::string ReadLink(int folder, const std::string& name, std::size_t size, int& error)
{
    // The buffer is one byte longer than the expected size, so a result that fills it shows the
    // target may have been cut short. readlinkat adds no terminating null.
    std::string target(size + 1, '\0');
    const ssize_t length = readlinkat(folder, name.c_str(), target.data(), target.size());
    if (length < 0) {
        error = errno;
        return {};
    }
    if (static_cast<std::size_t>(length) >= target.size()) {
        error = ENAMETOOLONG;
        return {};
    }
    target.resize(static_cast<std::size_t>(length));
    // An empty target is reported as ENOENT, so the caller never gets an empty target without an
    // error, and FindSaveTarget can read its first character.
    if (target.empty()) {
        error = ENOENT;
    }
    return target;
}

Descriptor OpenRoot(bool absolute)
{
    // O_PATH opens the folder only as a place to look things up from. A relative path starts from
    // the working directory.
    return Descriptor(open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

} // namespace

SaveTarget FindSaveTarget(const std::string& path)
{
    SaveTarget target;
    // Every failure leaves an invalid folder alongside the problem, as SaveTarget promises.
    const auto fail = [&target](std::string problem) {
        target.folder = Descriptor();
        target.problem = std::move(problem);
        return std::move(target);
    };
    if (path.empty()) {
        return fail(Translate("Files", "no file name was given"));
    }
    std::vector<std::string> pending;
    PushParts(path, pending);
    target.folder = OpenRoot(path.front() == '/');
    if (!target.folder.Valid()) {
        return fail(ErrorText(errno));
    }
    int linksFollowed = 0;
    while (!pending.empty()) {
        const std::string part = std::move(pending.back());
        pending.pop_back();
        const bool last = pending.empty();
        // "." is skipped in the middle of a path but kept as the last part, where it becomes the
        // name.
        if (part == "." && !last) {
            continue;
        }
        struct stat status {};
        if (fstatat(target.folder.Get(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // Only a missing last part becomes a name to create; a missing part earlier on is a
            // problem.
            if (last && errno == ENOENT) {
                target.name = part;
                break;
            }
            return fail(ErrorText(errno));
        }
        if (S_ISLNK(status.st_mode)) {
            // Links are counted over the whole walk, not per part, so a loop ends with ELOOP after
            // 40 links.
            if (++linksFollowed > kMostLinksFollowed) {
                return fail(ErrorText(ELOOP));
            }
            if (!MayFollow(target.folder.Get(), status)) {
                return fail(Translate("Files",
                                      "it is a link that another user made in a folder that everyone "
                                      "may write to, so it is not followed"));
            }
            int error = 0;
            // Some links report no size (those of /proc).
            const auto size = std::max<std::size_t>(static_cast<std::size_t>(status.st_size), 4096);
            const std::string leadsTo = ReadLink(target.folder.Get(), part, size, error);
            if (error != 0) {
                return fail(ErrorText(error));
            }
            PushParts(leadsTo, pending);
            // An absolute target restarts from the root. A relative one goes on from the folder
            // that holds the link, which `target.folder` still is.
            if (leadsTo.front() == '/') {
                target.folder = OpenRoot(true);
                if (!target.folder.Valid()) {
                    return fail(ErrorText(errno));
                }
            }
            continue;
        }
        // The last part that is not a link becomes the name whatever it is, a folder included.
        if (last) {
            target.name = part;
            break;
        }
        Descriptor next(
            openat(target.folder.Get(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.Valid()) {
            return fail(ErrorText(errno));
        }
        target.folder = std::move(next);
    }
    // On EACCES the O_PATH descriptor is kept and folderReadable stays false. Any other error is a
    // problem.
    if (Descriptor readable(openat(target.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        readable.Valid()) {
        target.folder = std::move(readable);
        target.folderReadable = true;
    } else if (errno != EACCES) {
        // Out of descriptors, say: better found now than after the rename.
        return fail(ErrorText(errno));
    }
    return target;
}

} // namespace vantorel
