#pragma once

#include "core/sharedtext.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

inline constexpr int kCategoryCount = 10;     // nine skill categories and an unused tenth
inline constexpr int kSkillCategoryCount = 9; // categories that can hold skills
inline constexpr int kRowCount = 27;          // rows per category in every slot table
inline constexpr int kShownRowCount = 26;     // rows the grid shows and searches cover
inline constexpr int kAttributeCount = 10;
inline constexpr int kAttributeBoxCount = 19; // ten attributes and nine derived values
// The longest name the name box holds, in UTF-16 code units as the box counts.
inline constexpr std::size_t kNameLength = 32767;
// The longest concept (one line, like the name) and specialization name, in
// UTF-16 code units.
inline constexpr std::size_t kConceptLength = kNameLength;
inline constexpr std::size_t kSpecializationNameLength = 200;
// The largest portrait the character keeps, in bytes of its encoded image:
// the window scales a picture to 512 pixels on its longer side, which no
// PNG of that size comes near.
inline constexpr std::size_t kPortraitBytes = 8 * 1024 * 1024;

template <typename T> using SlotTable = std::array<std::array<T, kRowCount>, kCategoryCount>;

// (category, row) of a skill: category 0..9, row 0..26.
struct SkillSlot final {
    int16_t category = 0;
    int16_t row = 0;
    friend bool operator==(const SkillSlot&, const SkillSlot&) = default;
    friend auto operator<=>(const SkillSlot&, const SkillSlot&) = default;
};

enum class Campaign : int16_t { Gritty = 1, Adventure = 2, Cinematic = 3 };

struct CampaignPools final {
    int16_t attributePool;
    int16_t skillPool;
};

// The campaign levels, in the order the Options menu lists them.
inline constexpr std::array<Campaign, 3> kCampaigns{Campaign::Gritty, Campaign::Adventure,
                                                    Campaign::Cinematic};

// A campaign level's name, as the menu, the sheet and undo steps give it
// ("Gritty"); "Adventure", the start-up level, for anything that is not one.
std::string_view CampaignName(Campaign level);

// The pools a campaign level grants.
CampaignPools PoolsOf(Campaign level);

// Category names, index 0..8, as the catalogue and the category list write them.
extern const std::array<std::string_view, kSkillCategoryCount> CategoryName;

// Attribute captions, index 0..9, exactly as shown beside the attribute boxes.
extern const std::array<std::string_view, kAttributeCount> AttributeCaption;

// The indices of the attributes the rules name: the derived values are made
// of these four.
inline constexpr int kBuild = 2;
inline constexpr int kFitness = 4;
inline constexpr int kPsyche = 8;
inline constexpr int kWillpower = 9;

// Whether `i` is an attribute's index (0..9): not a derived value's, nor none.
constexpr bool IsAttribute(int i)
{
    return i >= 0 && i < kAttributeCount;
}

// Attribute `i`'s name as sentences and undo steps use it, the first word of
// its caption ("Agility"); empty for an index outside 0..9.
std::string AttributeName(int i);

// The short name in brackets that ends a caption: "AGI" for "Agility (AGI)";
// empty when it has none.
std::string_view BracketedShortName(std::string_view caption);

// Attribute i's short name (0..9): "AGI" .. "WIL", as the party sheet heads
// its column and an archetype file names it; empty for any other i.
std::string_view AttributeShortName(int i);

inline constexpr int kDerivedCount = kAttributeBoxCount - kAttributeCount;

// How a derived value is named: the caption beside its box ("Unarmed Dam
// (UD)"), and the words a sentence uses ("Unarmed Damage").
struct DerivedValueNames final {
    std::string_view Caption;
    std::string_view Name;
};

// The derived values shown in Att(10)..Att(18), in that order.
extern const std::array<DerivedValueNames, kDerivedCount> DerivedNames;

// The names above as the window shows them, in the player's language
// (Translate); the names above stay English for files and the command line.
// Index rules as above; k is a derived value's place, 0..kDerivedCount-1.
std::string ShownAttributeName(int i);
std::string ShownAttributeCaption(int i);
std::string ShownDerivedCaption(int k);
std::string ShownDerivedName(int k);
std::string ShownCampaignName(Campaign level);

// The names a player gave the specializations of each skill, in the order the
// specializations were added. A specialization without a name has an empty
// one; a list never ends in an empty name, so a skill whose specializations
// are all unnamed has no list. The rules keep a list no longer than the
// skill's count of specializations. Copies share what they hold: a change
// makes a new table that shares every other skill's list.
class SpecializationNameTable final {
  public:
    // The names of `slot`'s specializations; empty when it has none.
    const std::vector<std::string>& Of(SkillSlot slot) const;

    // This table with `names` for `slot` (trailing empty names dropped).
    SpecializationNameTable With(SkillSlot slot, std::vector<std::string> names) const;

    // Whether no skill has a named specialization.
    bool empty() const { return m_lists->empty(); }

    // Every skill with names, in slot order.
    std::vector<SkillSlot> Slots() const;

    friend bool operator==(const SpecializationNameTable&, const SpecializationNameTable&) = default;

  private:
    Shared<std::map<SkillSlot, Shared<std::vector<std::string>>>> m_lists;
};

// The one character of a run, with the limits and pools it is built under.
struct CharacterRecord final {
    int16_t SkillLevelCap = 7;
    int16_t AttributeMax = 5;
    int16_t AttributeMin = -4;
    int16_t AttributePool = 30;
    int16_t SkillPool = 40;

    Campaign CampaignSetting = Campaign::Adventure;

    std::array<int16_t, 16> AttributeValue{}; // entries 10..15 are never used
    SlotTable<int16_t> SkillLevel{};
    SlotTable<int16_t> SpecializationCount{};

    SharedText Name; // the text of the name box, UTF-8, without line breaks, at most kNameLength long

    // Who the character is, as the player writes it: UTF-8 without malformed
    // sequences. The concept is one line, at most kConceptLength long; the
    // background, the description (looks and manner) and the notes are any
    // number of lines, each ended by a line feed but the last.
    SharedText Concept;
    SharedText Background;
    SharedText Description;
    SharedText Notes;
    // The portrait, the encoded image (PNG) as the window handed it over, at
    // most kPortraitBytes; empty for none. The rules never look inside it.
    SharedText Portrait;
    // Names of specializations, by skill.
    SpecializationNameTable SpecializationName;
    // The elements of the file the character was loaded from that this
    // version does not read, exactly as they stood (each line ended by CR
    // LF), so that a save writes them back; empty for none.
    SharedText KeptFileElements;

    int16_t AttributePointsLeft = 20;
    int16_t SkillPointsLeft = 40;

    int16_t CurrentCategory = 0;
    bool NewPlayerLimits = true;
    bool SuppressChange = false;
    std::string ProgramDirectory;

    friend bool operator==(const CharacterRecord&, const CharacterRecord&) = default;
};

} // namespace vantorel
