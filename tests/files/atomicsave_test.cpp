// Saves that lose nothing and let no one in: a file its owner made read-only,
// links that another user planted in a shared folder, memory or file
// descriptors that run out. Character files and exports save the same way;
// each case checks the file on disk, what is left in its folder, and the
// message the user reads.

#include "childprocess.h"
#include "savefixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

// Allocations fail on demand: the n-th one from when a test arms the count
// throws std::bad_alloc, as when a process reaches its memory limit.
namespace {
std::atomic<long> g_allocationsBeforeFailure{-1}; // -1: none fails
std::atomic<bool> g_allocationFailed{false};
} // namespace

void* operator new(std::size_t size)
{
    if (g_allocationsBeforeFailure.load() >= 0 && g_allocationsBeforeFailure.fetch_sub(1) == 0) {
        g_allocationFailed = true;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using testing::EntriesOf;
using testing::kNobody;
using testing::kOldContent;
using testing::PathText;
using testing::ReadBytes;
using testing::Said;
using testing::ScratchDirectory;
using testing::WriteBytes;
using testing::Writer;

using AtomicSaveTest = testing::SaveTest;

// ================================================================ read-only files

// The dialog's "replace?" is no answer to a file that its owner made read-only:
// it stays, for its owner and for root.
TEST_F(AtomicSaveTest, readOnlyFile_isRefusedSayingSo_forItsOwnerAndForRoot)
{
    struct Case {
        const char* label;
        mode_t mode;
        bool throughLink;
        bool asItsOwner; // the file and its folder belong to an ordinary user, who saves
    };
    const std::vector<Case> cases = {
        {"read-only for all", 0444, false, false},
        {"read-only for its owner alone, named by a link", 0400, true, false},
        {"an ordinary user's own read-only file in a folder of theirs", 0444, false, true},
    };
    for (const auto& c : cases) {
        for (const Writer writer : {Writer::Character, Writer::Export}) {
            SCOPED_TRACE(std::string(c.label) + ", " + Describe(writer));
            const ScratchDirectory scratch;
            const fs::path folder = scratch.Path() / "folder";
            fs::create_directory(folder);
            const fs::path file = folder / "kept.chr";
            WriteBytes(file, kOldContent);
            fs::path target = file;
            if (c.throughLink) {
                target = folder / "link.chr";
                fs::create_symlink("kept.chr", target);
            }
            if (c.asItsOwner) {
                if (geteuid() != 0) {
                    continue; // the first cases run as an ordinary user already
                }
                ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
                ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
            }
            ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
            const auto entriesBefore = EntriesOf(folder);
            const auto save = [&] {
                const Said said = Save(writer, target);
                return std::string(said.ok ? "saved" : "refused") + "\n" + said.problem;
            };

            const std::optional<std::string> outcome = c.asItsOwner ? testing::RunAsNobody(save) : save();
            ASSERT_TRUE(outcome.has_value()) << "cannot run as an ordinary user here";

            EXPECT_EQ(*outcome, "refused\n" + Refusal(writer, target, "the file is read-only"));
            EXPECT_EQ(ReadBytes(file), kOldContent);
            EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(c.mode));
            EXPECT_EQ(EntriesOf(folder), entriesBefore) << "nothing may be left behind";
        }
    }
}

// ================================================================ links in shared folders

// In a folder that everyone may write to, such as /tmp, anyone can plant a
// link with the name that root is about to save under. Followed, it would
// lead root's save onto a file of the link maker's choosing. Such a link is
// followed only where the system's protection of shared folders follows it:
// when it belongs to the user or to the folder's owner, or when the folder is
// not shared that way.
TEST_F(AtomicSaveTest, linkInASharedFolder_followedOnlyWhereTheSystemWouldFollowIt)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "giving a link to another user needs root";
    }
    const uid_t me = geteuid();
    struct Case {
        const char* label;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool linkToFolder; // the link names the folder of the file, in the middle of the path
        bool followed;
    };
    const std::vector<Case> cases = {
        {"another user's link in a shared sticky folder", 01777, me, kNobody, false, false},
        {"another user's link to a folder, in the middle of the path", 01777, me, kNobody, true, false},
        {"the user's own link there", 01777, me, me, false, true},
        {"a link of the folder's owner", 01777, kNobody, kNobody, false, true},
        {"another user's link in a folder without the sticky bit", 0777, me, kNobody, false, true},
        {"another user's link in a sticky folder that only its owner may write to", 01755, me, kNobody, false,
         true},
    };
    for (const auto& c : cases) {
        for (const Writer writer : {Writer::Character, Writer::Export}) {
            SCOPED_TRACE(std::string(c.label) + ", " + Describe(writer));
            const ScratchDirectory scratch;
            const fs::path mine = scratch.Path() / "mine";
            fs::create_directory(mine);
            const fs::path victim = mine / "victim.chr";
            WriteBytes(victim, kOldContent);
            const fs::path shared = scratch.Path() / "shared";
            fs::create_directory(shared);
            ASSERT_EQ(chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
            ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
            const fs::path link = shared / (c.linkToFolder ? "folder" : "victim.chr");
            fs::create_symlink(c.linkToFolder ? mine : victim, link);
            ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
            const fs::path target = c.linkToFolder ? link / "victim.chr" : link;

            const Said said = Save(writer, target);

            if (c.followed) {
                EXPECT_TRUE(said.ok) << said.problem;
                EXPECT_EQ(ReadBytes(victim), NewContent(writer));
            } else {
                EXPECT_FALSE(said.ok);
                EXPECT_EQ(said.problem, Refusal(writer, target,
                                                "it is a link that another user made in a folder that "
                                                "everyone may write to, so it is not followed"));
                EXPECT_EQ(ReadBytes(victim), kOldContent);
            }
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_EQ(EntriesOf(shared), std::vector<std::string>{link.filename().string()});
            EXPECT_EQ(EntriesOf(mine), std::vector<std::string>{"victim.chr"});
        }
    }
}

// ================================================================ resource limits

// Whichever allocation fails, the save ends with a message, never by throwing:
// either everything is saved or nothing is, and nothing is left behind.
TEST_F(AtomicSaveTest, outOfMemoryAtAnyAllocation_endsTheSaveWithAMessage)
{
    for (const Writer writer : {Writer::Character, Writer::Export}) {
        SCOPED_TRACE(Describe(writer));
        const ScratchDirectory folder;
        const fs::path target = folder.Path() / "x.chr";
        const std::string name = PathText(target);
        const std::string newContent = NewContent(writer);
        int failures = 0;
        for (long allocation = 0;; ++allocation) {
            SCOPED_TRACE("allocation " + std::to_string(allocation));
            WriteBytes(target, kOldContent);
            Said said;
            bool threw = false;
            g_allocationFailed = false;
            g_allocationsBeforeFailure = allocation;
            try {
                said = SaveAs(writer, name);
            } catch (...) {
                threw = true;
            }
            g_allocationsBeforeFailure = -1;

            ASSERT_FALSE(threw);
            if (!g_allocationFailed) {
                EXPECT_TRUE(said.ok) << said.problem;
                break;
            }
            ++failures;
            if (said.ok) {
                EXPECT_EQ(ReadBytes(target), newContent);
            } else {
                EXPECT_EQ(said.problem, Refusal(writer, target, "out of memory"));
                EXPECT_EQ(ReadBytes(target), kOldContent);
            }
            EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{"x.chr"});
        }
        EXPECT_GT(failures, 3);
    }
}

// With only a few file descriptors left, a save goes through whole or not at
// all, and says so: never "not saved" about a file that was replaced.
TEST_F(AtomicSaveTest, fewFileDescriptorsLeft_savesWholeOrNothingAndSaysWhich)
{
    for (const Writer writer : {Writer::Character, Writer::Export}) {
        for (rlim_t spare = 0; spare <= 3; ++spare) {
            SCOPED_TRACE(std::string(Describe(writer)) + ", descriptors to spare: " + std::to_string(spare));
            const ScratchDirectory folder;
            const fs::path target = folder.Path() / "x.chr";
            WriteBytes(target, kOldContent);

            const auto seen = testing::RunWithLimit(
                RLIMIT_NOFILE,
                [spare] {
                    const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
                    close(lowestFree);
                    return static_cast<rlim_t>(lowestFree) + spare;
                },
                [&] {
                    const Said said = Save(writer, target);
                    return std::string(said.ok ? "saved" : "refused") + "\n" + said.problem;
                });
            ASSERT_TRUE(seen.has_value());

            if (seen->starts_with("saved")) {
                EXPECT_EQ(*seen, "saved\n");
                EXPECT_EQ(ReadBytes(target), NewContent(writer));
            } else {
                EXPECT_EQ(*seen, "refused\n" + Refusal(writer, target, "Too many open files"));
                EXPECT_EQ(ReadBytes(target), kOldContent);
            }
            EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{"x.chr"});
        }
    }
}

} // namespace
} // namespace vantorel
