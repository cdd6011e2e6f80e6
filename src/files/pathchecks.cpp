/*
 * Answers questions about paths with stat and lstat, each turning down an empty path before asking
 * the system. Only PathExists looks at a link itself rather than at what it leads to.
 */
#include "files/pathchecks.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string_view>

namespace vantorel {

namespace {

bool Status(const std::string& path, struct stat& status)
{
    // An empty path is answered false without a call.
    return !path.empty() && stat(path.c_str(), &status) == 0;
}

} // namespace

bool PathExists(const std::string& path)
{
    struct stat status {};
    // lstat does not follow links, so a link whose target is gone still exists.
    return !path.empty() && lstat(path.c_str(), &status) == 0;
}

bool IsFolder(const std::string& path)
{
    struct stat status {};
    return Status(path, status) && S_ISDIR(status.st_mode);
}

bool IsReadOnlyMode(unsigned mode)
{
    // 0444 is read-only; 0644 and even 0200 are not, as any write bit counts.
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool IsReadOnlyFile(const std::string& path)
{
    struct stat status {};
    return Status(path, status) && S_ISREG(status.st_mode) && IsReadOnlyMode(status.st_mode);
}

std::vector<std::string> FolderEntryNames(const std::string& folder)
{
    std::vector<std::string> names;
    // An empty folder name lists the working directory; the deleter closes the listing on each
    // return.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.empty() ? "." : folder.c_str()),
                                                      closedir);
    if (!listing) {
        return names;
    }
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        // The folder's entries for itself and its parent are left out; the rest come in readdir's
        // order.
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    return names;
}

} // namespace vantorel
