// Fuzz target for the skill catalogue reader. An input is the content of a
// catalogue file. Besides staying up, the reader must store exactly what a
// plain reading of the format gives, which a small model below works out line
// by line, whether the content arrives at once or in small pieces, and what it
// stores must keep the shape the rest of the program relies on. The catalogue
// report, worked out beside the reader, must agree.

#include "core/cataloguereport.h"
#include "files/catalogueloader.h"
#include "files/windows1252.h"
#include "fuzzcheck.h"
#include "scratchfiles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel::fuzz {
namespace {

struct ModelSkill final {
    std::string name;
    bool complex = false;
    std::string prerequisite;
    bool specializationRequired = false;
};

struct Model final {
    std::array<std::array<std::optional<ModelSkill>, kRowCount>, kCategoryCount> rows;
    std::optional<SkillSlot> melee;
    std::optional<SkillSlot> handToHand;
    bool complete = true;
};

// Splits a field off the front of `line` at the first tab, dropping the run
// of tabs after it.
std::string TakeField(std::string_view& line)
{
    const auto tab = line.find('\t');
    const std::string field(line.substr(0, tab));
    if (tab == std::string_view::npos) {
        line = {};
        return field;
    }
    line.remove_prefix(tab);
    while (!line.empty() && line.front() == '\t') {
        line.remove_prefix(1);
    }
    return field;
}

Model ReadModel(std::string_view text)
{
    Model model;
    std::array<int, kCategoryCount> used{};
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        std::string name = TakeField(line);
        const std::string category = TakeField(line);
        const auto found = std::find(CategoryName.begin(), CategoryName.end(), category);
        if (found == CategoryName.end()) {
            continue;
        }
        const auto c = static_cast<int16_t>(found - CategoryName.begin());
        if (used[c] == kRowCount) {
            model.complete = false;
            return model;
        }
        const auto r = static_cast<int16_t>(used[c]++);
        ModelSkill skill;
        skill.complex = !name.empty() && name.front() == '*';
        skill.name = skill.complex ? name.substr(1) : name;
        skill.specializationRequired = line == "*";
        skill.prerequisite = skill.specializationRequired ? "" : std::string(line);
        if (skill.name == "Melee") {
            model.melee = SkillSlot{c, r};
        } else if (skill.name == "Hand-to-Hand") {
            model.handToHand = SkillSlot{c, r};
        }
        model.rows[c][r] = skill;
    }
    return model;
}

void CheckShape(const SkillCatalogue& catalogue)
{
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kRowCount; ++r) {
            const std::string& name = catalogue.SkillName[c][r];
            const std::string& prerequisite = catalogue.SkillPrerequisite[c][r];
            Require(name.find('\t') == std::string::npos, "a name never holds a tab");
            Require(name.find('\n') == std::string::npos && prerequisite.find('\n') == std::string::npos,
                    "names and prerequisites never hold a line feed");
            Require(IsUtf8(name) && IsUtf8(prerequisite), "names and prerequisites are UTF-8");
            Require(!(catalogue.SpecializationRequired[c][r] && !prerequisite.empty()),
                    "a skill needs a specialization or has a prerequisite, not both");
            Require(prerequisite != "*", "the specialization mark is never a prerequisite");
        }
    }
    for (int r = 0; r < kRowCount; ++r) {
        Require(catalogue.SkillName[kCategoryCount - 1][r].empty() &&
                    !catalogue.SkillComplex[kCategoryCount - 1][r],
                "the tenth category never holds a skill");
    }
    if (catalogue.MeleeSlot) {
        Require(catalogue.NameAt(*catalogue.MeleeSlot) == "Melee", "the Melee slot holds Melee");
    }
    if (catalogue.HandToHandSlot) {
        Require(catalogue.NameAt(*catalogue.HandToHandSlot) == "Hand-to-Hand",
                "the Hand-to-Hand slot holds Hand-to-Hand");
    }
}

void CheckAgainstModel(const SkillCatalogue& catalogue, const Model& model)
{
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kRowCount; ++r) {
            const ModelSkill skill = model.rows[c][r].value_or(ModelSkill{});
            Require(catalogue.SkillName[c][r] == skill.name, "each row holds the name its line gives");
            Require(catalogue.SkillComplex[c][r] == skill.complex, "a leading star marks a complex skill");
            Require(catalogue.SkillPrerequisite[c][r] == skill.prerequisite,
                    "the rest of the line is the prerequisite");
            Require(catalogue.SpecializationRequired[c][r] == skill.specializationRequired,
                    "a lone star asks for a specialization");
        }
    }
    Require(catalogue.MeleeSlot == model.melee, "the last Melee line gives the Melee slot");
    Require(catalogue.HandToHandSlot == model.handToHand, "the last Hand-to-Hand line gives its slot");
}

// The catalogue report reads the file beside the reader, in pieces as it
// comes from disk: it must count the skills the reader stores, stop where
// the reader stops, and keep its list short and in line order.
void CheckReport(std::string_view text, const Model& model, std::size_t cut)
{
    CatalogueChecker checker;
    checker.Feed(text.substr(0, cut));
    checker.Feed(text.substr(cut));
    const CatalogueFileCheck check = checker.Finish();
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        const auto stored =
            std::count_if(model.rows[c].begin(), model.rows[c].end(),
                          [](const std::optional<ModelSkill>& skill) { return skill.has_value(); });
        Require(check.skillsPerCategory[static_cast<std::size_t>(c)] == stored,
                "the report counts the skills the reader stores");
    }
    Require(check.stopLine.has_value() == !model.complete, "the report stops where the reader stops");
    Require(check.problems.size() <= CatalogueFileCheck::kListedProblems,
            "at most 1,000 problem lines are listed");
    long long previous = 0;
    for (const CatalogueProblem& problem : check.problems) {
        Require(problem.line > previous && problem.line <= check.lineCount,
                "problem lines are listed in order");
        Require(problem.text.size() < 4000 && IsUtf8(problem.text),
                "each problem is said in a short UTF-8 text");
        previous = problem.line;
    }
}

} // namespace
} // namespace vantorel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantorel;
    using namespace vantorel::fuzz;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string text = Windows1252::Decode(bytes);
    const Windows1252::Encoded encoded = Windows1252::Encode(text);
    Require(encoded.Complete() && encoded.bytes == bytes, "decoding and encoding give back every byte");

    SkillCatalogue catalogue;
    const bool complete = ReadSkillCatalogue(bytes, catalogue);

    CheckShape(catalogue);
    // A UTF-8 byte order mark at the very start is no part of the first line.
    const std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const Model model = ReadModel(
        bytes.starts_with(byteOrderMark) ? text.substr(Windows1252::Decode(byteOrderMark).size()) : text);
    Require(complete == model.complete, "reading fails exactly at a 28th skill of a category");
    CheckAgainstModel(catalogue, model);
    CheckReport(text, model, size == 0 ? 0 : data[0] % (text.size() + 1));

    testing::PieceSource inPieces(bytes, {1 + size % 5, 1 + size % 11, 4096});
    SkillCatalogue piecewise;
    Require(ReadSkillCatalogue(inPieces, piecewise) == complete, "read in pieces, the content fails alike");
    CheckAgainstModel(piecewise, model);
    return 0;
}
