// Fuzz target for the character file reader, applied the way the Load command
// applies it, to a character built on the sample catalogue. The reader drives
// the attribute and skill rules, so their invariants are checked after every
// load; the same content arriving in pieces of other sizes must give the same
// character; and a loaded character must save and load back to the same screen
// and the same bytes. Its character sheet must list exactly the skills it
// holds, report an overspent pool exactly when there is one, and give a text
// sheet whose lines no name can break.
//
// The first byte of an input sets the state the load starts from: bit 0 turns
// New Player Limits off, bits 1 and 2 pick the campaign level in force. The
// rest is the content of the character file.

#include "catalogues.h"
#include "core/characterrules.h"
#include "core/charactersheet.h"
#include "core/texthelpers.h"
#include "files/catalogueloader.h"
#include "files/characterfile.h"
#include "files/sheettext.h"
#include "fuzzcheck.h"
#include "roundtripcheck.h"
#include "scratchfiles.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::fuzz {
namespace {

CharacterFile::ReadReport Load(ByteSource& source, CharacterRules& rules)
{
    rules.ResetCharacter();
    rules.ClearSuppressChange();
    return CharacterFile::ReadCharacterFile(source, rules);
}

// Lines end at LF, CR LF or a lone CR; a content ending with one has no
// empty line after it.
int LineCount(std::string_view bytes)
{
    int lines = 0;
    for (std::size_t at = 0; at < bytes.size(); ++lines) {
        const auto lineEnd = bytes.find_first_of("\r\n", at);
        if (lineEnd == std::string_view::npos) {
            at = bytes.size();
        } else {
            at = lineEnd + (bytes.substr(lineEnd).starts_with("\r\n") ? 2 : 1);
        }
    }
    return lines;
}

void CheckAttributes(const CharacterRules& rules)
{
    const CharacterRecord& record = rules.Record();
    long long spent = 0;
    for (int i = 0; i < kAttributeCount; ++i) {
        const int16_t value = record.AttributeValue[i];
        Require(value >= record.AttributeMin && value <= record.AttributeMax,
                "every attribute stays within its limits");
        Require(GetNum(rules.Shown().Att[i]) == value, "an attribute box never reads as another value");
        spent += CharacterRules::AttributeCost(value);
    }
    for (int i = kAttributeCount; i < static_cast<int>(record.AttributeValue.size()); ++i) {
        Require(record.AttributeValue[i] == 0, "the unused attribute entries stay 0");
    }
    // Attribute points only ever move by cost differences and pool shifts.
    // With attributes held to -4..5 and pools of at most 50 the figure never
    // leaves -340..140 (240 with the lift the reader adds around each
    // attribute), far inside 16 bits: no step saturates, so the pool minus
    // what the ten attributes cost holds exactly after every load.
    Require(record.AttributePointsLeft == record.AttributePool - spent,
            "attribute points left are the pool minus the cost of the ten attributes");
    Require(rules.Shown().AttPoints == std::to_string(record.AttributePointsLeft),
            "the points box shows the points left");
}

void CheckSkills(const CharacterRules& rules)
{
    const CharacterRecord& record = rules.Record();
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        const int attribute = record.AttributeValue[c];
        for (int r = 0; r < kRowCount; ++r) {
            const int16_t level = record.SkillLevel[c][r];
            Require(level >= 0, "a loaded level is never negative");
            Require(record.SpecializationCount[c][r] >= 0, "a specialization count is never negative");
            if (attribute >= -1) {
                Require(level <= attribute + 2, "the final recalculation holds levels to the attribute cap");
            } else if (record.NewPlayerLimits) {
                Require(level <= 1, "New Player Limits hold skills of a low attribute to level 1");
            }
        }
    }
    for (int r = 0; r < kRowCount; ++r) {
        Require(record.SkillLevel[kCategoryCount - 1][r] == 0, "the tenth category gets no levels");
    }
    for (int r = 0; r < kShownRowCount; ++r) {
        const SkillRowView& row = rules.Shown().Rows[r];
        if (!rules.Catalogue().SkillName[0][r].empty()) {
            Require(row.Visible && row.LevelText == std::to_string(record.SkillLevel[0][r]),
                    "the grid shows the levels of category 0");
        }
    }
    Require(rules.Shown().RemainingSkillPoints == std::to_string(record.SkillPointsLeft),
            "the skill points box shows the points left");
}

void CheckSheet(const CharacterRules& rules)
{
    const CharacterRecord& record = rules.Record();
    const CharacterSheet sheet = MakeCharacterSheet(rules);
    std::vector<std::string> held;
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            const std::string& name = rules.Catalogue().SkillName[c][r];
            if (!name.empty() && (record.SkillLevel[c][r] > 0 || record.SpecializationCount[c][r] > 0)) {
                held.push_back(name + ":" + std::to_string(record.SkillLevel[c][r]) + ":" +
                               std::to_string(record.SpecializationCount[c][r]));
            }
        }
    }
    std::vector<std::string> listed;
    for (const SheetCategory& category : sheet.Categories) {
        Require(!category.Skills.empty(), "the sheet lists no category without a skill");
        for (const SheetSkill& skill : category.Skills) {
            listed.push_back(skill.Name + ":" + std::to_string(skill.Level) + ":" +
                             std::to_string(skill.Specializations));
        }
    }
    Require(listed == held, "the sheet lists every skill held, in catalogue order, and no other");
    Require(sheet.AttributePoints.Left == record.AttributePointsLeft &&
                sheet.SkillPoints.Left == record.SkillPointsLeft,
            "the sheet's points left are the record's");
    const auto says = [&sheet](const std::string& start) {
        for (const std::string& problem : sheet.Problems) {
            if (problem.starts_with(start)) {
                return true;
            }
        }
        return false;
    };
    Require(says("Attribute points are overspent") == (record.AttributePointsLeft < 0),
            "an overspent attribute pool is a problem exactly when it is overspent");
    Require(says("Skill points are overspent") == (record.SkillPointsLeft < 0),
            "an overspent skill pool is a problem exactly when it is overspent");
    for (const char c : SheetText(sheet)) {
        Require(c == '\n' || static_cast<unsigned char>(c) >= 0x20,
                "the text sheet holds no control character");
    }
}

bool HoldsClosingTag(const CharacterRules& rules)
{
    if (rules.Record().Name.find("</NAME>") != std::string::npos) {
        return true;
    }
    for (int i = 0; i < kAttributeCount; ++i) {
        if (rules.Shown().Att[i].find(AttributeClosingTags()[static_cast<std::size_t>(i)]) !=
            std::string::npos) {
            return true;
        }
    }
    return false;
}

void CheckRoundTrip(CharacterRules& rules)
{
    const CharacterFile::Composition first = CharacterFile::ComposeCharacterFile(rules);
    // Every text a file can give is Windows-1252 text without line breaks; the
    // one thing a file can put on screen that a save cannot write back is a
    // closing tag inside the name or an attribute box (read with other
    // capitals in its tag), and saving refuses that instead of writing a file
    // that loads otherwise.
    Require(first.Complete() != HoldsClosingTag(rules),
            "a loaded character can be saved unless a text of it holds its closing tag");
    if (!first.Complete()) {
        return;
    }
    const CharacterRules::State loaded = testing::AsLoadingEndsIt(rules);

    MemorySource source(first.bytes);
    const CharacterFile::ReadReport report = Load(source, rules);

    // Elements this version does not read come back as they went out, so
    // they are the one thing a reread may still say something about.
    Require(!report.stoppedAtLine && !report.textAfterElementLine && !report.nameCut &&
                report.unreadDetails.empty(),
            "a saved character reads back to its end without a warning");
    const std::string difference =
        testing::FirstDifference(loaded, testing::WithoutHiddenRows(rules.Snapshot()));
    Require(difference.empty(), "a saved character loads back as it was, but not " + difference);
    Require(CharacterFile::ComposeCharacterFile(rules).bytes == first.bytes,
            "saving the loaded save gives the same bytes");
}

} // namespace
} // namespace vantorel::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vantorel::fuzz::SampleCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantorel;
    using namespace vantorel::fuzz;
    if (size == 0) {
        return 0;
    }
    const std::uint8_t options = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    SilentScreen screen;
    CharacterRules rules(screen);
    rules.StartUp("", [](const std::string&, SkillCatalogue& catalogue) { catalogue = SampleCatalogue(); });
    if ((options & 1) != 0) {
        rules.ToggleNewPlayerLimits();
    }
    rules.SelectCampaignSetting((options & 6) == 2   ? Campaign::Gritty
                                : (options & 6) == 4 ? Campaign::Cinematic
                                                     : Campaign::Adventure);

    MemorySource whole(bytes);
    const CharacterFile::ReadReport report = Load(whole, rules);
    const CharacterRules::State state = rules.Snapshot();
    testing::PieceSource inPieces(bytes, {1 + size % 7, 1 + size % 13, 4096});
    const CharacterFile::ReadReport piecewise = Load(inPieces, rules);
    Require(rules.Snapshot() == state && piecewise.stoppedAtLine == report.stoppedAtLine &&
                piecewise.textAfterElementLine == report.textAfterElementLine &&
                piecewise.nameCut == report.nameCut,
            "the content read in pieces gives the same character and report");

    const int lines = LineCount(bytes);
    for (const auto& line : {report.stoppedAtLine, report.textAfterElementLine}) {
        Require(!line || (*line >= 1 && *line <= lines), "a warning names a line of the file");
    }
    Require(!rules.Record().SuppressChange, "loading leaves SuppressChange off");
    Require(rules.Record().CurrentCategory == 0, "loading ends on category 0");
    CheckAttributes(rules);
    CheckSkills(rules);
    CheckSheet(rules);
    CheckRoundTrip(rules);
    return 0;
}
