#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantorel {

inline constexpr int kCategoryCount = 10;     // nine skill categories and an unused tenth
inline constexpr int kSkillCategoryCount = 9; // categories that can hold skills
inline constexpr int kRowCount = 27;          // rows per category in every slot table
inline constexpr int kShownRowCount = 26;     // rows the grid shows and searches cover
inline constexpr int kAttributeCount = 10;
inline constexpr int kAttributeBoxCount = 19; // ten attributes and nine derived values
// The longest name the name box holds, in UTF-16 code units as the box counts.
inline constexpr std::size_t kNameLength = 32767;

template <typename T> using SlotTable = std::array<std::array<T, kRowCount>, kCategoryCount>;

// (category, row) of a skill: category 0..9, row 0..26.
struct SkillSlot final {
    int16_t category = 0;
    int16_t row = 0;
    friend bool operator==(const SkillSlot&, const SkillSlot&) = default;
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

// Whether `i` is an attribute's index (0..9): not a derived value's, nor none.
constexpr bool IsAttribute(int i)
{
    return i >= 0 && i < kAttributeCount;
}

// Attribute `i`'s name as sentences and undo steps use it, the first word of
// its caption ("Agility"); empty for an index outside 0..9.
std::string AttributeName(int i);

inline constexpr int kDerivedCount = kAttributeBoxCount - kAttributeCount;

// How a derived value is named: the caption beside its box ("Unarmed Dam
// (UD)"), and the words a sentence uses ("Unarmed Damage").
struct DerivedValueNames final {
    std::string_view Caption;
    std::string_view Name;
};

// The derived values shown in Att(10)..Att(18), in that order.
extern const std::array<DerivedValueNames, kDerivedCount> DerivedNames;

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

    std::string Name; // the text of the name box, UTF-8, without line breaks, at most kNameLength long

    int16_t AttributePointsLeft = 20;
    int16_t SkillPointsLeft = 40;

    int16_t CurrentCategory = 0;
    bool NewPlayerLimits = true;
    bool SuppressChange = false;
    std::string ProgramDirectory;

    friend bool operator==(const CharacterRecord&, const CharacterRecord&) = default;
};

} // namespace vantorel
