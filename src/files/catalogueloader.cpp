#include "files/catalogueloader.h"

#include "core/texthelpers.h"
#include "files/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

namespace vantorel {

namespace {

std::filesystem::path PathFromUtf8(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// The whole file, or nothing when it cannot be opened or read (a directory
// opens on some systems and then fails to read).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, 65536> buffer{};
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0) {
        content.append(buffer.data(), static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) {
        return std::nullopt;
    }
    return content;
}

std::optional<int> CategoryOf(std::string_view text)
{
    const auto found = std::find(CategoryName.begin(), CategoryName.end(), text);
    if (found == CategoryName.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - CategoryName.begin());
}

void StoreSkill(std::string_view field, std::string_view requirement, SkillSlot slot,
                SkillCatalogue& catalogue)
{
    // Only one leading star marks a complex skill; a second one is part of the name.
    const bool complex = field.starts_with('*');
    const std::string_view name = complex ? field.substr(1) : field;
    const bool specializationRequired = requirement == "*";
    catalogue.SkillName[slot.category][slot.row] = name;
    catalogue.SkillComplex[slot.category][slot.row] = complex;
    catalogue.SpecializationRequired[slot.category][slot.row] = specializationRequired;
    catalogue.SkillPrerequisite[slot.category][slot.row] =
        specializationRequired ? std::string_view() : requirement;
    if (name == "Melee") {
        catalogue.MeleeSlot = slot;
    } else if (name == "Hand-to-Hand") {
        catalogue.HandToHandSlot = slot;
    }
}

bool LoadFrom(const std::filesystem::path& path, SkillCatalogue& catalogue)
{
    const auto bytes = ReadWholeFile(path);
    return bytes && ReadSkillCatalogue(*bytes, catalogue);
}

} // namespace

bool ReadSkillCatalogue(std::string_view bytes, SkillCatalogue& catalogue)
{
    const std::string text = Windows1252::Decode(bytes);
    std::array<int16_t, kSkillCategoryCount> nextRow{};
    for (std::size_t start = 0; start < text.size();) {
        const auto lineFeed = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, lineFeed - start);
        start = lineFeed + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }

        const std::string name = GetToken(line, '\t');
        const std::string category = GetToken(line, '\t');
        const auto c = CategoryOf(category);
        if (!c) {
            continue; // blank lines, headings and misspelt categories
        }
        const int16_t row = nextRow[*c];
        if (row >= kRowCount) {
            return false;
        }
        StoreSkill(name, line, SkillSlot{static_cast<int16_t>(*c), row}, catalogue);
        nextRow[*c] = static_cast<int16_t>(row + 1);
    }
    return true;
}

void LoadSkillCatalogue(const std::string& name, const std::string& programDirectory,
                        SkillCatalogue& catalogue)
{
    catalogue = SkillCatalogue{};
    if (LoadFrom(PathFromUtf8(name), catalogue)) {
        return;
    }
    // The first file may have stored part of itself before it failed; the
    // program directory's copy must not inherit those rows or flags.
    catalogue = SkillCatalogue{};
    LoadFrom(PathFromUtf8(programDirectory) / PathFromUtf8(name), catalogue);
}

} // namespace vantorel
