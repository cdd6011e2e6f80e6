#pragma once

#include <string>
#include <vector>

// Questions about paths that the window asks before it lets a file be
// chosen. Paths are the system's bytes (UTF-8 where the name is), relative to
// the working directory; links are followed.
namespace vantorel {

// Whether something, of any kind, is at `path` (a link that leads nowhere
// counts).
bool PathExists(const std::string& path);

// Whether `path` is a folder.
bool IsFolder(const std::string& path);

// Whether the permissions `mode` (as stat gives them) say "keep this as it
// is": no write permission for anyone. A save refuses to replace such a file,
// for root too, who could.
bool IsReadOnlyMode(unsigned mode);

// Whether `path` is a regular file that its owner made read-only
// (IsReadOnlyMode).
bool IsReadOnlyFile(const std::string& path);

// The names in the folder `folder`, as the system has them; empty when it
// cannot be listed.
std::vector<std::string> FolderEntryNames(const std::string& folder);

} // namespace vantorel
