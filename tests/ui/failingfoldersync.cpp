#include "failingfoldersync.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<bool> g_folderSyncFails = false;

} // namespace

void SetFolderSyncFails(bool fails)
{
    g_folderSyncFails = fails;
}

// Stands in for the C library's fsync() throughout the test program.
extern "C" int fsync(int descriptor)
{
    struct stat status {};
    if (g_folderSyncFails && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}
