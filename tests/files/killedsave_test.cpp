// Saves killed part-way, at each step and at random moments: the target is
// always whole, and no temporary file outlives the next save into its folder,
// also where the file system has no files without a name.

#include "childprocess.h"
#include "savefixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using testing::EntriesOf;
using testing::kNobody;
using testing::kOldContent;
using testing::MakeOlder;
using testing::PathText;
using testing::ReadBytes;
using testing::ScratchDirectory;
using testing::TemporaryFilesIn;
using testing::WriteBytes;
using testing::Writer;

using KilledSaveTest = testing::SaveTest;

std::vector<long> RenameCalls()
{
    return {
#ifdef SYS_rename
        SYS_rename,
#endif
        SYS_renameat, SYS_renameat2};
}

// The file being written has no name until it is complete and on disk, so a
// kill before that leaves nothing. Killed between naming it and the rename,
// the program leaves a whole file under a temporary name, which the next save
// into that folder removes once it is a few minutes old.
TEST_F(KilledSaveTest, killedAtAStep_leavesNoTemporaryFileThatOutlivesTheNextSave)
{
    struct Case {
        const char* label;
        std::vector<long> systemCalls;
        bool targetExists;
        std::size_t leftRightAfter;
    };
    const std::vector<Case> cases = {
        {"while writing", {SYS_write}, true, 0},
        {"while syncing the file", {SYS_fdatasync}, true, 0},
        {"while syncing a new file", {SYS_fdatasync}, false, 0},
        {"between naming the file and the rename", RenameCalls(), true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ScratchDirectory folder;
        const fs::path target = folder.Path() / "x.chr";
        if (c.targetExists) {
            WriteBytes(target, kOldContent);
        }

        const auto killed = testing::KilledAtSystemCall(
            c.systemCalls, [&] { CharacterFile::WriteCharacterFile(PathText(target), m_rules); });
        if (!killed) {
            GTEST_SKIP() << "cannot filter system calls here";
        }

        ASSERT_TRUE(*killed);
        EXPECT_EQ(fs::exists(target), c.targetExists);
        if (c.targetExists) {
            EXPECT_EQ(ReadBytes(target), kOldContent);
        }
        const auto left = TemporaryFilesIn(folder.Path());
        ASSERT_EQ(left.size(), c.leftRightAfter);
        for (const std::string& name : left) {
            EXPECT_EQ(ReadBytes(folder.Path() / name), NewContent(Writer::Character)) << "it is whole";
            MakeOlder(folder.Path() / name, kLeftoverSeconds + 60);
        }

        EXPECT_TRUE(CharacterFile::WriteCharacterFile(PathText(target), m_rules).ok);
        EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{"x.chr"});
    }
}

// Saves one after another in a child process, killed at a random moment,
// again and again: the target is always whole, and once what was left is a
// few minutes old, the next save leaves nothing but the target.
TEST_F(KilledSaveTest, killedAtRandomMoments_targetAlwaysWholeAndNothingOutlivesTheNextSave)
{
    constexpr int kKills = 40;
    const ScratchDirectory folder;
    const fs::path target = folder.Path() / "x.chr";
    WriteBytes(target, kOldContent);
    const std::string first(256 * 1024, 'a');
    const std::string second(256 * 1024, 'b');
    const unsigned int seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(0, 4000);

    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int save = 0;; ++save) {
                SaveAtomically(target.string(), save % 2 == 0 ? first : second);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const std::string content = ReadBytes(target);
        ASSERT_TRUE(content == kOldContent || content == first || content == second)
            << "kill " << kill << " left " << content.size() << " bytes";
    }
    const auto left = TemporaryFilesIn(folder.Path());
    RecordProperty("temporary files left by the kills", static_cast<int>(left.size()));
    for (const std::string& name : left) {
        MakeOlder(folder.Path() / name, kLeftoverSeconds + 60);
    }

    EXPECT_TRUE(CharacterFile::WriteCharacterFile(PathText(target), m_rules).ok);
    EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{"x.chr"});
}

// Where the file system has no files without a name, a named temporary file
// stands in, and each save removes those that earlier runs of this user left:
// only its own, only old ones, only regular files, never through a link.
TEST_F(KilledSaveTest, noUnnamedFiles_aNamedOneStandsIn_andOnlyThisUsersOldLeftoversGo)
{
    const int errors[] = {EOPNOTSUPP, EISDIR}; // what file systems and older systems answer
    for (const int error : errors) {
        SCOPED_TRACE(error);
        const ScratchDirectory folder;
        const fs::path target = folder.Path() / "x.chr";
        WriteBytes(target, kOldContent);
        const auto leftover = [&folder](const char* letter) {
            return folder.Path() / (".zaduzir-" + std::string(10, *letter) + ".tmp");
        };
        WriteBytes(leftover("a"), "left by a killed save");
        WriteBytes(leftover("b"), "being written by another save at this moment");
        WriteBytes(leftover("c"), "another user's");
        WriteBytes(folder.Path() / "kept", "what a link names");
        fs::create_symlink("kept", leftover("d"));
        fs::create_directory(leftover("e"));
        WriteBytes(folder.Path() / ".zaduzir-short.tmp", "not a name the program makes");
        const bool asRoot = geteuid() == 0;
        if (asRoot) {
            ASSERT_EQ(chown(leftover("c").c_str(), kNobody, kNobody), 0);
        }
        for (const char* old : {"a", "c", "d", "e"}) {
            MakeOlder(leftover(old), kLeftoverSeconds + 60);
        }
        MakeOlder(folder.Path() / ".zaduzir-short.tmp", kLeftoverSeconds + 60);
        auto expected = EntriesOf(folder.Path());
        std::erase(expected, leftover("a").filename().string());
        if (!asRoot) {
            std::erase(expected, leftover("c").filename().string()); // the user's own after all
        }

        const auto seen = testing::RunInChild(
            [error] {
                return testing::FilterSystemCalls({{SYS_openat, testing::FailWith(error),
                                                    static_cast<std::uint32_t>(O_TMPFILE & ~O_DIRECTORY)}});
            },
            [&] {
                const auto outcome = CharacterFile::WriteCharacterFile(PathText(target), m_rules);
                return std::string(outcome.ok ? "saved" : "refused") + "\n" + outcome.problem;
            });
        if (!seen) {
            GTEST_SKIP() << "cannot filter system calls here";
        }

        EXPECT_EQ(*seen, "saved\n");
        EXPECT_EQ(ReadBytes(target), NewContent(Writer::Character));
        EXPECT_EQ(EntriesOf(folder.Path()), expected);
        EXPECT_EQ(ReadBytes(folder.Path() / "kept"), "what a link names");
    }
}

} // namespace
} // namespace vantorel
