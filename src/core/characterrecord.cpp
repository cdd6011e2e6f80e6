/*
 * Holds the English names of skill categories, attributes, derived values and campaign levels, and
 * the functions built on them. The Shown… functions pass the English text through Translate for
 * the window, while AttributeName and AttributeShortName cut words out of the English captions for
 * files and undo steps. CampaignName and PoolsOf both map any value other than Gritty or Cinematic
 * to Adventure. SpecializationNameTable::With never alters a table; it returns a new one whose map
 * copy still shares every untouched slot's list.
 */
#include "core/characterrecord.h"

#include "core/translate.h"

namespace vantorel {

// Nine entries, one per category that can hold skills; the tenth category has no name here.
const std::array<std::string_view, kSkillCategoryCount> CategoryName = {
    "Agility",   "Appearance", "Build",      "Creativity", "Fitness",
    "Influence", "Knowledge",  "Perception", "Psyche",
};

// AttributeName and AttributeShortName cut these captions apart, so each must keep the form "Word
// (ABC)".
const std::array<std::string_view, kAttributeCount> AttributeCaption = {
    TranslatableText("Attribute", "Agility (AGI)"),   TranslatableText("Attribute", "Appearance (APP)"),
    TranslatableText("Attribute", "Build (BLD)"),     TranslatableText("Attribute", "Creativity (CRE)"),
    TranslatableText("Attribute", "Fitness (FIT)"),   TranslatableText("Attribute", "Influence (INF)"),
    TranslatableText("Attribute", "Knowledge (KNO)"), TranslatableText("Attribute", "Perception (PER)"),
    TranslatableText("Attribute", "Psyche (PSY)"),    TranslatableText("Attribute", "Willpower (WIL)"),
};

// Entry k belongs to box kAttributeCount + k, so Att(12) is entry 2, Stamina.
const std::array<DerivedValueNames, kDerivedCount> DerivedNames = {{
    {TranslatableText("Attribute", "Strength (STR)"), TranslatableText("Attribute", "Strength")},
    {TranslatableText("Attribute", "Health (HEA)"), TranslatableText("Attribute", "Health")},
    {TranslatableText("Attribute", "Stamina (STA)"), TranslatableText("Attribute", "Stamina")},
    {TranslatableText("Attribute", "Unarmed Dam (UD)"), TranslatableText("Attribute", "Unarmed Damage")},
    {TranslatableText("Attribute", "Armed Damage (AD)"), TranslatableText("Attribute", "Armed Damage")},
    {TranslatableText("Attribute", "Flesh Wound"), TranslatableText("Attribute", "Flesh Wound")},
    {TranslatableText("Attribute", "Deep Wound"), TranslatableText("Attribute", "Deep Wound")},
    {TranslatableText("Attribute", "Instant Death"), TranslatableText("Attribute", "Instant Death")},
    {TranslatableText("Attribute", "System Shock"), TranslatableText("Attribute", "System Shock")},
}};

namespace {

// The first words of the captions, for the translators: the window's
// sentences name attributes by them.
constexpr std::array<const char*, kAttributeCount> kAttributeWords = {
    TranslatableText("Attribute", "Agility"),   TranslatableText("Attribute", "Appearance"),
    TranslatableText("Attribute", "Build"),     TranslatableText("Attribute", "Creativity"),
    TranslatableText("Attribute", "Fitness"),   TranslatableText("Attribute", "Influence"),
    TranslatableText("Attribute", "Knowledge"), TranslatableText("Attribute", "Perception"),
    TranslatableText("Attribute", "Psyche"),    TranslatableText("Attribute", "Willpower"),
};

} // namespace

std::string ShownAttributeName(int i)
{
    // Looks up the separate first-word list rather than cutting the caption, so a translator can
    // word the name and the caption independently.
    return IsAttribute(i) ? Translate("Attribute", kAttributeWords[static_cast<std::size_t>(i)])
                          : std::string();
}

std::string ShownAttributeCaption(int i)
{
    return IsAttribute(i) ? Translate("Attribute", AttributeCaption[static_cast<std::size_t>(i)].data())
                          : std::string();
}

std::string ShownDerivedCaption(int k)
{
    // k is a place in DerivedNames (0..8), not a box index; anything else gives an empty string.
    return k >= 0 && k < kDerivedCount
               ? Translate("Attribute", DerivedNames[static_cast<std::size_t>(k)].Caption.data())
               : std::string();
}

std::string ShownDerivedName(int k)
{
    return k >= 0 && k < kDerivedCount
               ? Translate("Attribute", DerivedNames[static_cast<std::size_t>(k)].Name.data())
               : std::string();
}

std::string ShownCampaignName(Campaign level)
{
    return Translate("Campaign", CampaignName(level).data());
}

std::string AttributeName(int i)
{
    if (!IsAttribute(i)) {
        return {};
    }
    const std::string_view caption = AttributeCaption[static_cast<std::size_t>(i)];
    // Keeps the text before the first blank: "Agility (AGI)" gives "Agility". A caption with no
    // blank would come back whole, since substr(0, npos) takes everything.
    return std::string(caption.substr(0, caption.find(' ')));
}

std::string_view BracketedShortName(std::string_view caption)
{
    // Uses the last " (" and requires a closing ")" at the very end. For "Agility (AGI)" (13
    // characters), open is 7, so substr(9, 13 - 7 - 3 = 3) gives "AGI".
    const std::size_t open = caption.rfind(" (");
    if (open == std::string_view::npos || !caption.ends_with(')')) {
        return {};
    }
    return caption.substr(open + 2, caption.size() - open - 3);
}

std::string_view AttributeShortName(int i)
{
    // The view points into AttributeCaption itself, so it stays valid for as long as that table
    // does.
    return IsAttribute(i) ? BracketedShortName(AttributeCaption[static_cast<std::size_t>(i)])
                          : std::string_view();
}

std::string_view CampaignName(Campaign level)
{
    // There is no default case: Adventure and any value outside the enumerators leave the switch
    // and get "Adventure".
    switch (level) {
    case Campaign::Gritty:
        return TranslatableText("Campaign", "Gritty");
    case Campaign::Cinematic:
        return TranslatableText("Campaign", "Cinematic");
    case Campaign::Adventure:
        break;
    }
    return TranslatableText("Campaign", "Adventure");
}

const std::vector<std::string>& SpecializationNameTable::Of(SkillSlot slot) const
{
    // A function-local static lets a missing slot still return a reference.
    static const std::vector<std::string> none;
    const auto found = m_lists->find(slot);
    return found == m_lists->end() ? none : *found->second;
}

SpecializationNameTable SpecializationNameTable::With(SkillSlot slot, std::vector<std::string> names) const
{
    // Dropping trailing empty names keeps the rule that no list ends in one: {"Rapier", "", ""}
    // becomes {"Rapier"}, and {"", ""} becomes empty, which erases the slot.
    while (!names.empty() && names.back().empty()) {
        names.pop_back();
    }
    // Giving back *this for an unchanged list keeps every copy sharing the same map.
    if (names == Of(slot)) {
        return *this;
    }
    // auto copies the map, but its values are Shared lists, so every other slot's list stays
    // shared with this table.
    auto lists = m_lists.get();
    if (names.empty()) {
        lists.erase(slot);
    } else {
        lists.insert_or_assign(slot, Shared<std::vector<std::string>>(std::move(names)));
    }
    SpecializationNameTable changed;
    changed.m_lists = Shared<std::map<SkillSlot, Shared<std::vector<std::string>>>>(std::move(lists));
    return changed;
}

std::vector<SkillSlot> SpecializationNameTable::Slots() const
{
    std::vector<SkillSlot> slots;
    // The map is ordered by SkillSlot's defaulted comparison, so slots come by category and then
    // by row.
    slots.reserve(m_lists->size());
    for (const auto& entry : *m_lists) {
        slots.push_back(entry.first);
    }
    return slots;
}

CampaignPools PoolsOf(Campaign level)
{
    // Values are {attributePool, skillPool} in field order.
    switch (level) {
    case Campaign::Gritty:
        return {20, 30};
    case Campaign::Cinematic:
        return {50, 60};
    case Campaign::Adventure:
        break;
    }
    // Adventure, and the start-up level for anything that is not a campaign code.
    return {30, 40};
}

} // namespace vantorel
