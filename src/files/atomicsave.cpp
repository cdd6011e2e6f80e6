#include "files/atomicsave.h"

#include "core/translate.h"
#include "files/inputfile.h"
#include "files/pathchecks.h"
#include "files/savetarget.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <new>
#include <system_error>

namespace vantorel {

namespace {

using Result = AtomicSaveOutcome::Result;

constexpr int kMostNameTries = 100;
constexpr std::string_view kTemporaryPrefix = ".zaduzir-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 10;

AtomicSaveOutcome NotSaved(std::string problem)
{
    return {Result::NotSaved, std::move(problem)};
}

std::uint64_t RandomBits()
{
    std::uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) {
        return bits;
    }
    // Early in boot, or where the call is missing: unique enough with the
    // retries below.
    static std::atomic<std::uint64_t> counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return (static_cast<std::uint64_t>(now.tv_nsec) << 20) ^ static_cast<std::uint64_t>(getpid()) ^
           (++counter * 0x9E3779B97F4A7C15ULL);
}

// A name of its own for a temporary file: short, so that it fits whatever the
// length of the target's name, and hidden from file dialogs.
std::string TemporaryName()
{
    std::string name(kTemporaryPrefix);
    std::uint64_t bits = RandomBits();
    for (std::size_t i = 0; i < kRandomLetters; ++i) {
        name += kLetters[bits % kLetters.size()];
        bits /= kLetters.size();
    }
    return name.append(kTemporarySuffix);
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

// Removes the named temporary files of this user in `folder` that are older
// than kLeftoverSeconds: what saves that were killed part-way left. Only
// regular files, never through a link; anything that goes wrong leaves them.
void RemoveLeftovers(int folder)
{
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) {
        return;
    }
    DIR* entries = fdopendir(listing);
    if (entries == nullptr) {
        close(listing);
        return;
    }
    const time_t before = time(nullptr) - kLeftoverSeconds;
    while (const dirent* entry = readdir(entries)) {
        struct stat status {};
        if (IsTemporaryFileName(entry->d_name) &&
            fstatat(listing, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == geteuid() && status.st_mtime < before) {
            unlinkat(listing, entry->d_name, 0);
        }
    }
    closedir(entries);
}

// The file being written, and the name it has so far, if any: removed unless
// kept.
class TemporaryFile final {
  public:
    explicit TemporaryFile(int folder) : m_folder(folder) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        m_file.Close();
        if (!m_name.empty()) {
            unlinkat(m_folder, m_name.c_str(), 0);
        }
    }

    // Opens a file without a name; gives errno, 0 when opened. EOPNOTSUPP or
    // EISDIR: the file system (or the system) has no such files.
    int OpenUnnamed()
    {
        // 0666 leaves a new file's permissions to the user's umask, as for any new file.
        m_file = Descriptor(openat(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        return m_file.Valid() ? 0 : errno;
    }

    // Creates a named temporary file; gives errno, 0 when created.
    int OpenNamed()
    {
        for (int attempt = 0; attempt < kMostNameTries; ++attempt) {
            std::string name = TemporaryName();
            m_file = Descriptor(
                openat(m_folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
            if (m_file.Valid()) {
                m_name = std::move(name);
                return 0;
            }
            if (errno != EEXIST) {
                return errno;
            }
        }
        return EEXIST;
    }

    // Gives the unnamed file `name`, which must not exist; gives errno, 0 when
    // it has the name.
    int Link(const std::string& name)
    {
        std::array<char, 32> self{};
        std::snprintf(self.data(), self.size(), "/proc/self/fd/%d", m_file.Get());
        if (linkat(AT_FDCWD, self.data(), m_folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return 0;
        }
        if (errno != ENOENT) {
            return errno;
        }
        // No /proc: the direct way, which only root may take.
        return linkat(m_file.Get(), "", m_folder, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
    }

    // Gives the unnamed file a temporary name; gives errno, 0 when it has one.
    int LinkUnderTemporaryName()
    {
        for (int attempt = 0; attempt < kMostNameTries; ++attempt) {
            std::string name = TemporaryName();
            const int error = Link(name);
            if (error == 0) {
                m_name = std::move(name);
                return 0;
            }
            if (error != EEXIST) {
                return error;
            }
        }
        return EEXIST;
    }

    int Get() const { return m_file.Get(); }
    const std::string& Name() const { return m_name; }
    int Close() { return m_file.Close(); }
    // The name now belongs to the target: not removed.
    void Keep() { m_name.clear(); }

  private:
    int m_folder;
    Descriptor m_file;
    std::string m_name;
};

AtomicSaveOutcome Save(const std::string& path, std::string_view bytes)
{
    const SaveTarget target = FindSaveTarget(path);
    if (!target.problem.empty()) {
        return NotSaved(target.problem);
    }
    const int folder = target.folder.Get();
    const char* const name = target.name.c_str();
    struct stat existing {};
    const bool exists = fstatat(folder, name, &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) {
        return NotSaved(ErrorText(errno));
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return NotSaved(
            FormatText(Translate("Files", "%1, so it is not replaced"), {NotARegularFile(existing.st_mode)}));
    }
    // The user's own way of saying "keep this as it is": root could write over
    // it, and the folder may let anyone replace it, but neither is asked for.
    if (exists && IsReadOnlyMode(existing.st_mode)) {
        return NotSaved(Translate("Files", "the file is read-only"));
    }

    RemoveLeftovers(folder);
    TemporaryFile file(folder);
    int error = file.OpenUnnamed();
    const bool unnamed = error == 0;
    if (error == EOPNOTSUPP || error == EISDIR) {
        error = file.OpenNamed();
    }
    if (error != 0) {
        return NotSaved(ErrorText(error));
    }
    if (exists) {
        // Owner first: changing it clears the set-user-ID bits that the mode
        // then puts back.
        if (fchown(file.Get(), existing.st_uid, existing.st_gid) != 0) {
            // Only root may give a file away, and some file systems keep no
            // owners: the new file then stays the user's, as with any program
            // that saves this way.
        }
        // A private file must not come back readable by others.
        if (fchmod(file.Get(), existing.st_mode & 07777) != 0) {
            return NotSaved(ErrorText(errno));
        }
    }
    if (!WriteAll(file.Get(), bytes, error)) {
        return NotSaved(ErrorText(error));
    }
    // No name may lead to a file whose content the disk has not confirmed: a
    // failed sync keeps the old file.
    if (fdatasync(file.Get()) != 0) {
        return NotSaved(ErrorText(errno));
    }
    bool inPlace = false;
    if (unnamed) {
        // A new file takes its name at once; one that replaces another needs
        // a name of its own first, for the rename.
        error = exists ? EEXIST : file.Link(target.name);
        inPlace = error == 0;
        if (error == EEXIST) {
            error = file.LinkUnderTemporaryName();
        }
        if (error != 0) {
            return NotSaved(ErrorText(error));
        }
    }
    if (const int closed = file.Close(); closed != 0) {
        if (inPlace) {
            unlinkat(folder, name, 0);
        }
        return NotSaved(ErrorText(closed));
    }
    if (!inPlace && renameat(folder, file.Name().c_str(), folder, name) != 0) {
        return NotSaved(ErrorText(errno));
    }
    file.Keep();
    // A folder that the user may not list cannot be opened to sync it, and
    // is left to the system.
    if (target.folderReadable && fsync(folder) != 0) {
        return {Result::SavedFolderUnconfirmed, ErrorText(errno)};
    }
    return {Result::Saved, {}};
}

} // namespace

bool IsTemporaryFileName(std::string_view name)
{
    if (name.size() != kTemporaryPrefix.size() + kRandomLetters + kTemporarySuffix.size() ||
        !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
        return false;
    }
    return name.substr(kTemporaryPrefix.size(), kRandomLetters).find_first_not_of(kLetters) ==
           std::string_view::npos;
}

AtomicSaveOutcome SaveAtomically(const std::string& path, std::string_view bytes) noexcept
{
    try {
        return Save(path, bytes);
    } catch (const std::bad_alloc&) {
        // Short enough to need no memory of its own.
        return {Result::NotSaved, Translate("Files", "out of memory")};
    }
}

} // namespace vantorel
