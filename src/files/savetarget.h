#pragma once

#include <string>

namespace vantorel {

// A file descriptor that is closed when it goes.
class Descriptor final {
  public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) noexcept : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int Get() const { return m_descriptor; }
    bool Valid() const { return m_descriptor >= 0; }
    // Closes it now; gives close()'s errno, 0 when it closed cleanly or was
    // not open.
    int Close() noexcept;

  private:
    int m_descriptor = -1;
};

// Where a save goes: the folder, held open so that nothing can move another
// folder into its place while the save runs, and a name in it.
struct SaveTarget final {
    // The folder. Opened for reading where the user may list it (so that it
    // can be synced), else only as a place (O_PATH); invalid when `problem` is set.
    Descriptor folder;
    bool folderReadable = false;
    // The last part of the path, after every link was followed: a name in
    // `folder` that is no link (unless one was put there since), or that does
    // not exist yet. "." or ".." when the path ends in a folder.
    std::string name;
    // Why the path leads nowhere a save may go, in a few words; empty when it does.
    std::string problem;
};

// Follows `path` (UTF-8, relative to the working directory) one part at a
// time, as the system would, links included, but with the rule that careful
// systems apply to shared folders always on: in a folder that everyone may
// write to and only owners may delete from (the sticky bit, as on /tmp), a
// link is followed only when it belongs to this user or to the folder's owner.
// Anyone can plant a link there; followed, it would lead a save, root's
// above all, onto a file that its maker chose. A refused link, a link chain
// longer than 40, or a part that is missing or no folder gives a problem.
// A link that leads nowhere gives the name it points to, which a save then
// creates. Throws only std::bad_alloc.
SaveTarget FindSaveTarget(const std::string& path);

} // namespace vantorel
