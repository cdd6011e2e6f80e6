#pragma once

// What the tests of saving share: a rich character saved as a character file
// or exported as text, what the user reads of either, and the temporary files
// left in a folder.

#include "files/atomicsave.h"
#include "files/characterfile.h"
#include "files/sheettext.h"

#include "samplecharacter.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vantorel::testing {

namespace fs = std::filesystem;

inline const std::string kOldContent = "<NAME>Old</NAME>\r\n";

inline std::string PathText(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

inline std::vector<std::string> TemporaryFilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const std::string& name : EntriesOf(folder)) {
        if (IsTemporaryFileName(name)) {
            names.push_back(name);
        }
    }
    return names;
}

// Sets the time of `path` (not of what a link names) `seconds` back.
inline void MakeOlder(const fs::path& path, int seconds)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec -= seconds;
    const std::array<timespec, 2> times{now, now};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times.data(), AT_SYMLINK_NOFOLLOW), 0) << path;
}

// The two ways a save reaches the disk, with what the user reads of each.
enum class Writer { Character, Export };

inline const char* Describe(Writer writer)
{
    return writer == Writer::Character ? "character" : "export";
}

struct Said final {
    bool ok = false;
    std::string problem;
};

class SaveTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        testing::StartOnSampleCatalogue(m_rules);
        testing::MakeSampleCharacter(m_rules, m_screen);
        m_sheet = MakeCharacterSheet(m_rules);
    }

    Said Save(Writer writer, const fs::path& target) { return SaveAs(writer, PathText(target)); }

    // Allocates nothing of its own beyond the save.
    Said SaveAs(Writer writer, const std::string& name)
    {
        if (writer == Writer::Character) {
            auto outcome = CharacterFile::WriteCharacterFile(name, m_rules);
            return {outcome.ok, std::move(outcome.problem)};
        }
        auto outcome = WriteSheetText(name, m_sheet);
        return {outcome.ok, std::move(outcome.problem)};
    }

    std::string NewContent(Writer writer) const
    {
        return writer == Writer::Character ? CharacterFile::ComposeCharacterFile(m_rules).bytes
                                           : SheetText(m_sheet);
    }

    // The message a refused save shows: `reason` after the file's name.
    static std::string Refusal(Writer writer, const fs::path& target, const std::string& reason)
    {
        return writer == Writer::Character ? "Could not save \"" + PathText(target) + "\": " + reason
                                           : "Could not write \"" + PathText(target) + "\": " + reason + ".";
    }

    QuietSampleScreen m_screen;
    CharacterRules m_rules{m_screen};
    CharacterSheet m_sheet;
};

} // namespace vantorel::testing
