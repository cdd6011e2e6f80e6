// Fuzz target that plays a user's actions on the rules (see actionplayer.h),
// on the sample catalogue or on one full of names that are hard to write back,
// and checks after every step what the screen must show: the points left are
// the pool less what is bought, every value is within its limits, the boxes
// and captions show what is stored, the Notes tab's texts and the names of
// specializations are kept as the rules promise, and "save, then load what
// was saved" gives back the screen, the texts, the portrait and the names
// exactly, or the save is refused because the character holds text that a
// file cannot.
//
// Bit 0 of the first byte picks the catalogue; the other bytes are actions.

#include "actionplayer.h"
#include "catalogues.h"
#include "core/texthelpers.h"
#include "files/catalogueloader.h"
#include "files/characterfile.h"
#include "files/windows1252.h"
#include "fuzzcheck.h"
#include "roundtripcheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace vantorel::fuzz {
namespace {

// One name in two categories, names that differ only in letter case (ASCII
// and Windows-1252), names that are part of others, names with the brackets
// of a tag or a carriage return, an empty complex name that leaves a hidden
// row among shown ones, two Melee skills, and prerequisites of every form.
constexpr std::string_view kAwkwardCatalogue = "Dodge\tAgility\r\n"
                                               "Pilot\tAgility\t*\r\n"
                                               "Pilot Starship\tAgility\tPilot\r\n"
                                               "*Melee\tAgility\r\n"
                                               "Caf\xE9 Lore\tAgility\tDodge|Pilot\r\n"
                                               "A<B\tAgility\r\n"
                                               "\xFFvre\tAppearance\r\n"
                                               "Hand-to-Hand\tBuild\r\n"
                                               "Dodge\tBuild\r\n"
                                               "*\tBuild\r\n"
                                               "DODGE\tBuild\tDodge&Melee\r\n"
                                               "Balance\tBuild\t*\r\n"
                                               "Sing\tCreativity\r\n"
                                               "Run\tFitness\r\n"
                                               "Charm\tInfluence\r\n"
                                               "Lore\tKnowledge\r\n"
                                               "*Lore of Old\tKnowledge\tLore\r\n"
                                               "Spot\tPerception\r\n"
                                               "CAF\xC9 LORE\tPsyche\r\n"
                                               "A>B\tPsyche\r\n"
                                               "Odd\rName\tPsyche\r\n"
                                               "Melee\tPsyche\r\n";

const SkillCatalogue& AwkwardCatalogue()
{
    static const SkillCatalogue catalogue = ReadWholeCatalogue(kAwkwardCatalogue);
    return catalogue;
}

long long SquareOf(long long value)
{
    return value * value;
}

// What the character's skills cost as they stand, counted as the
// recalculation counts them but without holding any level to a cap.
long long SkillPointsBought(const CharacterRules& rules)
{
    const CharacterRecord& record = rules.Record();
    long long bought = 0;
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        const bool doubled = record.NewPlayerLimits && record.AttributeValue[c] < -1;
        for (int r = 0; r < kRowCount; ++r) {
            long long cost = SquareOf(record.SkillLevel[c][r]);
            cost *= doubled ? 2 : 1;
            cost *= rules.Catalogue().SkillComplex[c][r] ? 2 : 1;
            bought += cost + 5LL * record.SpecializationCount[c][r];
        }
    }
    return bought;
}

bool InSixteenBits(long long value)
{
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

bool OneLine(std::string_view text)
{
    return text.find_first_of("\r\n") == std::string_view::npos;
}

// The Notes tab's texts are well-formed UTF-8, the concept one line and the
// others lines ended by line feeds; the portrait is one a user chose; every
// skill's names are one line each, no more than its specializations, and
// never end in an unnamed one.
void CheckWhoTheCharacterIs(const CharacterRules& rules)
{
    const CharacterRecord& record = rules.Record();
    for (const SharedText* text : {&record.Concept, &record.Background, &record.Description, &record.Notes}) {
        Require(IsUtf8(*text), "the Notes tab's texts are well-formed UTF-8");
        Require(text->find('\r') == std::string::npos, "the Notes tab's lines end in line feeds");
    }
    Require(OneLine(record.Concept) && Utf16Length(record.Concept) <= kConceptLength,
            "the concept is one line that its box holds");
    const auto& portraits = Portraits();
    Require(std::find(portraits.begin(), portraits.end(), record.Portrait.str()) != portraits.end(),
            "the portrait is one the user chose");
    for (const SkillSlot slot : record.SpecializationName.Slots()) {
        const std::vector<std::string>& names = record.SpecializationName.Of(slot);
        Require(!names.empty() && !names.back().empty(), "a list of names ends in a name");
        Require(names.size() <= static_cast<std::size_t>(record.SpecializationCount[slot.category][slot.row]),
                "a skill has no more names than specializations");
        for (const std::string& name : names) {
            Require(IsUtf8(name) && OneLine(name) && Utf16Length(name) <= kSpecializationNameLength,
                    "a specialization's name is one short line of well-formed UTF-8");
        }
    }
}

// Checks what must hold after every action. `pointsExact` turns false for
// good once the skill points should have left 16 bits: the figure then
// stops at the edge and drifts from the true one until a recalculation.
void CheckStep(const CharacterRules& rules, bool& pointsExact)
{
    const CharacterRecord& record = rules.Record();
    const ShownValues& shown = rules.Shown();
    Require(!record.SuppressChange, "no action leaves SuppressChange on");

    long long spent = 0;
    for (int i = 0; i < kAttributeCount; ++i) {
        const int16_t value = record.AttributeValue[i];
        Require(value >= record.AttributeMin && value <= record.AttributeMax,
                "every attribute stays within its limits");
        Require(GetNum(shown.Att[i]) == value, "an attribute box never reads as another value");
        spent += CharacterRules::AttributeCost(value);
    }
    Require(record.AttributePointsLeft == record.AttributePool - spent,
            "attribute points left are the pool less what the attributes cost");
    Require(shown.AttPoints == std::to_string(record.AttributePointsLeft),
            "the points box shows the points left");

    const long long owed = record.SkillPool - SkillPointsBought(rules);
    pointsExact = pointsExact && InSixteenBits(owed);
    if (pointsExact) {
        Require(record.SkillPointsLeft == owed, "skill points left are the pool less what the skills cost");
    }
    Require(shown.RemainingSkillPoints == std::to_string(record.SkillPointsLeft),
            "the skill points box shows the points left");
    for (int c = 0; c < kCategoryCount; ++c) {
        const int attribute = c < kAttributeCount ? record.AttributeValue[c] : 0;
        for (int r = 0; r < kRowCount; ++r) {
            const int16_t level = record.SkillLevel[c][r];
            Require(level >= 0 && record.SpecializationCount[c][r] >= 0, "no level or count is below 0");
            Require(c < kSkillCategoryCount || (level == 0 && record.SpecializationCount[c][r] == 0),
                    "the tenth category holds nothing");
            // Without New Player Limits "+" has no cap but the points; a
            // drifted figure could let it pass them.
            if (pointsExact) {
                Require(level <= record.SkillLevelCap, "no level passes 7");
            }
            if (record.NewPlayerLimits) {
                Require(level <= std::max(1, attribute + 2), "New Player Limits hold every level to its cap");
            }
        }
    }

    CheckWhoTheCharacterIs(rules);

    Require(record.CurrentCategory == shown.SkillCats, "the grid shows the chosen category");
    const int c = record.CurrentCategory;
    for (int r = 0; r < kShownRowCount; ++r) {
        const SkillRowView& row = shown.Rows[r];
        const std::string& name = rules.Catalogue().SkillName[c][r];
        Require(row.Visible == !name.empty(), "exactly the rows with a skill are shown");
        if (!row.Visible) {
            continue;
        }
        const int16_t count = record.SpecializationCount[c][r];
        Require(row.Caption == (count > 0 ? "[" + std::to_string(count) + "] " : std::string()) + name,
                "a caption shows the skill's name and its specializations");
        Require(row.Blue == (count > 0) && row.Bold == rules.Catalogue().SkillComplex[c][r],
                "a caption is blue with specializations and bold for a complex skill");
        const int16_t boxValue = GetNum(row.LevelText);
        Require(boxValue == record.SkillLevel[c][r] || (boxValue < 0 && record.SkillLevel[c][r] == 0),
                "a level box reads as the level (a negative entry counts as 0)");
    }
}

bool Holdable(std::string_view text)
{
    return Windows1252::Encode(text).Complete() && text.find_first_of("\r\n") == std::string_view::npos;
}

// Whether a character file can hold everything the character shows.
bool FileCanHold(const CharacterRules& rules)
{
    const CharacterRecord& record = rules.Record();
    if (!Holdable(record.Name) || record.Name.find("</NAME>") != std::string::npos) {
        return false;
    }
    for (int i = 0; i < kAttributeCount; ++i) {
        const std::string& box = rules.Shown().Att[i];
        if (!Holdable(box) ||
            box.find(AttributeClosingTags()[static_cast<std::size_t>(i)]) != std::string::npos) {
            return false;
        }
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int r = 0; r < kShownRowCount; ++r) {
            const std::string& name = rules.Catalogue().SkillName[c][r];
            const bool inUse = record.SkillLevel[c][r] > 0 || record.SpecializationCount[c][r] > 0;
            if (inUse && !name.empty() && (!Holdable(name) || name.find('>') != std::string::npos)) {
                return false;
            }
        }
    }
    return true;
}

void CheckSaveThenLoad(CharacterRules& rules)
{
    const CharacterFile::Composition saved = CharacterFile::ComposeCharacterFile(rules);
    Require(saved.Complete() == FileCanHold(rules),
            "a save is refused exactly when the character holds text a file cannot");
    if (!saved.Complete()) {
        return;
    }
    // The character as the end of loading leaves it, and what it saves as:
    // without New Player Limits "+" may take a skill past its cap, which the
    // recalculation at the end of a load (or after any attribute change)
    // takes back.
    SilentScreen silent;
    CharacterRules settled(silent, rules);
    settled.FinishLoading();
    const CharacterRules::State expected = testing::WithoutHiddenRows(settled.Snapshot());
    // The end of loading changes what a save writes only by holding levels to their caps.
    const std::string expectedBytes = settled.Record().SkillLevel == rules.Record().SkillLevel
                                          ? saved.bytes
                                          : CharacterFile::ComposeCharacterFile(settled).bytes;

    rules.ResetCharacter();
    rules.ClearSuppressChange();
    MemorySource source(saved.bytes);
    const CharacterFile::ReadReport report = CharacterFile::ReadCharacterFile(source, rules);

    Require(!report.stoppedAtLine && !report.textAfterElementLine && !report.nameCut &&
                report.unreadDetails.empty() && !report.unknownElements,
            "a save loads without a warning");
    const std::string difference =
        testing::FirstDifference(expected, testing::WithoutHiddenRows(rules.Snapshot()));
    Require(difference.empty(), "after save and load the screen is as before, but not " + difference);
    Require(CharacterFile::ComposeCharacterFile(rules).bytes == expectedBytes,
            "saving the loaded character gives the same bytes");
}

} // namespace
} // namespace vantorel::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vantorel::fuzz::SampleCatalogue();
    vantorel::fuzz::AwkwardCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantorel;
    using namespace vantorel::fuzz;
    if (size == 0) {
        return 0;
    }
    const SkillCatalogue& catalogue = (data[0] & 1) != 0 ? AwkwardCatalogue() : SampleCatalogue();
    ScriptedScreen screen;
    CharacterRules rules(screen);
    rules.StartUp("", [&catalogue](const std::string&, SkillCatalogue& into) { into = catalogue; });

    bool pointsExact = true;
    CheckStep(rules, pointsExact);
    ActionDecoder actions(std::span<const std::uint8_t>(data + 1, size - 1));
    while (const auto action = actions.Next()) {
        if (action->kind == ActionKind::SaveThenLoad) {
            CheckSaveThenLoad(rules);
        } else {
            Play(*action, rules, screen);
        }
        CheckStep(rules, pointsExact);
    }
    return 0;
}
