#include "files/atomicsave.h"

#include "files/inputfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <random>

namespace vantorel {

namespace {

constexpr int kMostLinksFollowed = 40;
constexpr int kMostNameTries = 100;

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of links ends at; `path` itself when it is no link. A
// link that leads nowhere gives the name it points to, which a save creates.
std::string FollowLinks(std::string path)
{
    for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        std::string target(4096, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
            return path;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return path;
}

// A name of its own in `folder` for the temporary file: short, so that it fits
// whatever the length of the target's name, and hidden from file dialogs.
std::string TemporaryName(const std::string& folder, std::mt19937_64& random)
{
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = folder + "/.zaduzir-";
    for (int i = 0; i < 10; ++i) {
        name += kLetters[random() % kLetters.size()];
    }
    return name + ".tmp";
}

bool WriteAll(int descriptor, std::string_view bytes, int& error)
{
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A disk that fills up part-way takes a first write only in part;
            // the next one gives the reason.
            error = written < 0 ? errno : ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Syncs the folder's entry for the new name; a folder the user may not list
// cannot be opened for that and is left to the system.
int SyncFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return errno == EACCES ? 0 : errno;
    }
    const int error = fsync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    return error;
}

} // namespace

AtomicSaveOutcome SaveAtomically(const std::string& path, std::string_view bytes)
{
    if (path.empty()) {
        return {false, "no file name was given"};
    }
    const std::string target = FollowLinks(path);
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return {false, ErrorText(errno)};
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return {false, NotARegularFile(existing.st_mode) + ", so it is not replaced"};
    }

    const std::string folder = FolderOf(target);
    std::mt19937_64 random{std::random_device{}()};
    std::string temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < kMostNameTries && descriptor < 0; ++attempt) {
        temporary = TemporaryName(folder, random);
        // 0666 leaves a new file's permissions to the user's umask, as for any new file.
        descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor < 0 && errno != EEXIST) {
            return {false, ErrorText(errno)};
        }
    }
    if (descriptor < 0) {
        return {false, ErrorText(EEXIST)};
    }
    const auto abandon = [&temporary, descriptor](int error) {
        if (descriptor >= 0) {
            close(descriptor);
        }
        unlink(temporary.c_str());
        return AtomicSaveOutcome{false, ErrorText(error)};
    };

    if (exists) {
        // Owner first: changing it clears the set-user-ID bits that the mode
        // then puts back.
        if (fchown(descriptor, existing.st_uid, existing.st_gid) != 0) {
            // Only root may give a file away, and some file systems keep no
            // owners: the new file then stays the user's, as with any program
            // that saves this way.
        }
        // A private file must not come back readable by others.
        if (fchmod(descriptor, existing.st_mode & 07777) != 0) {
            return abandon(errno);
        }
    }
    int error = 0;
    if (!WriteAll(descriptor, bytes, error)) {
        return abandon(error);
    }
    // The rename below must not publish a file whose content the disk has not
    // confirmed: a failed sync keeps the old file.
    if (fdatasync(descriptor) != 0) {
        return abandon(errno);
    }
    const int closed = close(descriptor);
    if (closed != 0) {
        error = errno;
        unlink(temporary.c_str());
        return {false, ErrorText(error)};
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        unlink(temporary.c_str());
        return {false, ErrorText(error)};
    }
    if (const int synced = SyncFolder(folder); synced != 0) {
        return {true, "the new file is in place, but the disk did not confirm its folder entry: " +
                          ErrorText(synced)};
    }
    return {true, {}};
}

} // namespace vantorel
