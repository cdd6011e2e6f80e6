/*
 * Builds a CharacterSheet once from a CharacterRules and turns a finished sheet into the lines a
 * screen reader walks. MakeCharacterSheet takes the name, campaign, long texts and portrait from
 * the record. It prices each attribute and each held skill, fills both point pools and then
 * collects the broken rules twice: once in the reader's language and once in English. ReadingLines
 * reads only the finished sheet and emits its lines in a fixed order, each tagged with a Part and
 * an index. Writings supplies the non-empty long texts that close that order.
 */
#include "core/charactersheet.h"

#include "core/characterrules.h"
#include "core/countedtext.h"
#include "core/texthelpers.h"
#include "core/translate.h"

#include <algorithm>

namespace vantorel {

namespace {

// The name as one line of text: control characters (a tab, a line break, a
// NUL, or one of the C1 controls that stand for the bytes Windows-1252 leaves
// undefined, all of which a file may carry) become blanks; a name with
// nothing to read becomes "Unnamed character".
std::string TitleOf(const std::string& name)
{
    std::string title;
    title.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Bytes of 0x80 and above that are not a C1 pair are copied unchanged, so multi-byte UTF-8
        // letters pass through intact.
        const auto byte = static_cast<unsigned char>(name[i]);
        // In UTF-8 a C1 control is the lead byte 0xC2 followed by 0x80 to 0x9F; the bound check
        // keeps a lone 0xC2 at the very end from reading past the string.
        const bool c1 = byte == 0xC2 && i + 1 < name.size() &&
                        static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(name[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            title += ' ';
            // Skips the pair's second byte so one blank stands for both, and no stray continuation
            // byte is left behind. Example: "Ann\tLee" becomes "Ann Lee".
            i += c1 ? 1 : 0;
        } else {
            title += name[i];
        }
    }
    // Also true for an empty name, because find_first_not_of on an empty string returns npos.
    if (title.find_first_not_of(' ') == std::string::npos) {
        return Translate("CharacterSheet", "Unnamed character");
    }
    return title;
}

SheetPoints PointsOf(const char* caption, int pool, int left)
{
    // Spent is derived rather than stored. Example: a pool of 30 with -2 left gives Spent 32, and
    // Overspent is true.
    return SheetPoints{Translate("CharacterSheet", caption), pool, pool - left, left};
}

void AddOverspent(const SheetPoints& points, const std::string& pattern, std::vector<std::string>& problems)
{
    // Nothing is added while Left is 0 or more; the pattern takes the spent figure as %1 and the
    // pool as %2.
    if (points.Overspent()) {
        problems.push_back(FormatText(pattern, {Decimal(points.Spent), Decimal(points.Pool)}));
    }
}

std::string LowerFirst(std::string text)
{
    // Only an ASCII capital is lowered. A first letter outside ASCII keeps its bytes, because
    // changing one byte of a multi-byte letter would corrupt it.
    if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z') {
        text.front() = static_cast<char>(text.front() - 'A' + 'a');
    }
    return text;
}

// The sentences for one skill the character holds, in a fixed order.
void AddSkillProblems(const CharacterRules& rules, SkillSlot slot, std::vector<std::string>& problems)
{
    const CharacterRecord& record = rules.Record();
    const SkillCatalogue& catalogue = rules.Catalogue();
    const std::string& name = catalogue.NameAt(slot);
    // Both arrays are indexed by the slot's category and row; the slot must be one the catalogue
    // knows.
    const int level = record.SkillLevel[slot.category][slot.row];
    const int count = record.SpecializationCount[slot.category][slot.row];
    const std::string levelText = Decimal(level);
    // A sentence about the skill at its level: "%1 is at level %2, but ...".
    const auto say = [&](const std::string& pattern, const std::string& reason = {},
                         const std::string& value = {}) {
        // The reason and the value default to empty for patterns that have no %3 or %4.
        return FormatText(pattern, {name, levelText, reason, value});
    };

    // Prerequisites are checked only for a skill with a level, so a skill that holds only
    // specializations never gives this sentence.
    if (level > 0 && !rules.PrerequisitesMet(slot)) {
        problems.push_back(
            say(Translate("CharacterSheet", "%1 is at level %2, but its prerequisites are not met: %3."),
                LowerFirst(rules.MissingPrerequisites(slot))));
    }
    // The attribute's cap is never above the highest level (Attribute max +
    // 2 is the level cap), so it is the one a level can pass.
    const int cap = rules.SkillCap(slot.category);
    // Under the low-attribute rule the cap reason alone ends the sentence; otherwise the cap
    // figure follows as %4. Example: cap 3 at level 5 gives "... but <reason>, which is 3."
    if (level > cap) {
        problems.push_back(rules.LowAttributeRule(slot.category)
                               ? say(Translate("CharacterSheet", "%1 is at level %2, but %3."),
                                     rules.CapReason(slot.category))
                               : say(Translate("CharacterSheet", "%1 is at level %2, but %3, which is %4."),
                                     rules.CapReason(slot.category), Decimal(cap)));
    }
    // Levels up to 2 are allowed without a specialization; only level 3 or more with none, on a
    // skill flagged as needing one, is reported.
    if (level > 2 && count == 0 && catalogue.SpecializationRequired[slot.category][slot.row]) {
        problems.push_back(say(Translate(
            "CharacterSheet", "%1 is at level %2, but it cannot pass level 2 without a specialization.")));
    }
    // A level of 0 or below that still has specializations; the count picks the singular or plural
    // sentence.
    if (count > 0 && level <= 0) {
        problems.push_back(FormatText(
            count == 1
                ? Translate("CharacterSheet",
                            "%1 has %2 specialization but no level; it still costs %3 skill points.")
                : Translate("CharacterSheet",
                            "%1 has %2 specializations but no level; they still cost %3 skill points."),
            {name, Decimal(count), Decimal(CharacterRules::SkillCost(0, false, false, count))}));
    }
}

} // namespace

std::string SheetPoints::Summary() const
{
    // Shows Spent, then Left, then Pool, in the order "26 spent, 4 left of 30".
    return FormatText(Translate("CharacterSheet", "%1 spent, %2 left of %3"),
                      {Decimal(Spent), Decimal(Left), Decimal(Pool)});
}

int CharacterSheet::SkillCount() const
{
    int count = 0;
    for (const SheetCategory& category : Categories) {
        count += static_cast<int>(category.Skills.size());
    }
    return count;
}

std::vector<SheetReadingLine> ReadingLines(const CharacterSheet& sheet)
{
    using Part = SheetReadingLine::Part;
    std::vector<SheetReadingLine> lines;
    // Stores the index as an int, which is what the Index field holds.
    const auto add = [&lines](Part part, std::size_t index, std::string text) {
        lines.push_back(SheetReadingLine{part, static_cast<int>(index), std::move(text)});
    };
    // The problems come first, under a heading that counts them, but only when there are any; a
    // sound character starts with its title.
    if (!sheet.Problems.empty()) {
        add(Part::ProblemsHeading, 0,
            FormatText(Translate("CharacterSheet", "Problems: %1"),
                       {Decimal(static_cast<long long>(sheet.Problems.size()))}));
        for (std::size_t k = 0; k < sheet.Problems.size(); ++k) {
            add(Part::Problem, k, sheet.Problems[k]);
        }
    }
    // The title is always emitted; TitleOf never leaves it blank.
    add(Part::Title, 0, sheet.Title);
    if (!sheet.Concept.empty()) {
        add(Part::Concept, 0, sheet.Concept);
    }
    for (std::size_t k = 0; k < sheet.Facts.size(); ++k) {
        add(Part::Fact, k, sheet.Facts[k]);
    }
    add(Part::AttributesHeading, 0, Translate("CharacterSheet", "Attributes"));
    for (std::size_t i = 0; i < sheet.Attributes.size(); ++i) {
        const SheetAttribute& attribute = sheet.Attributes[i];
        add(Part::Attribute, i,
            FormatText(Translate("CharacterSheet", "%1, value %2, cost %3"),
                       {attribute.Caption, Decimal(attribute.Value), Decimal(attribute.Cost)}));
    }
    add(Part::DerivedHeading, 0, Translate("CharacterSheet", "Derived values"));
    for (std::size_t k = 0; k < sheet.Derived.size(); ++k) {
        add(Part::Derived, k,
            FormatText(Translate("CharacterSheet", "%1, value %2"),
                       {sheet.Derived[k].Caption, sheet.Derived[k].Value}));
    }
    // Index 0 is the attribute pool and index 1 the skill pool, as Part::Points documents.
    add(Part::Points, 0, sheet.AttributePoints.Caption + ": " + sheet.AttributePoints.Summary());
    add(Part::Points, 1, sheet.SkillPoints.Caption + ": " + sheet.SkillPoints.Summary());
    add(Part::SkillsHeading, 0, Translate("CharacterSheet", "Skills"));
    // The category loop below then adds nothing, so this line stands alone under the Skills
    // heading.
    if (sheet.Categories.empty()) {
        add(Part::NoSkills, 0, Translate("CharacterSheet", "No skills."));
    }
    // Counts across all categories, so a Skill's index is its place in the whole list rather than
    // within its category.
    std::size_t skillIndex = 0;
    for (std::size_t c = 0; c < sheet.Categories.size(); ++c) {
        add(Part::Category, c,
            FormatText(Translate("CharacterSheet", "%1 skills"), {sheet.Categories[c].Name}));
        for (const SheetSkill& skill : sheet.Categories[c].Skills) {
            const std::string level = Decimal(skill.Level);
            const std::string cost = Decimal(skill.Cost);
            std::string text;
            // A count of 0 takes the shorter patterns, so the specializations column is left out
            // rather than read as "0 specializations".
            if (skill.Specializations > 0) {
                const std::string count = Decimal(skill.Specializations);
                text = FormatText(
                    skill.Complex
                        ? OneOrMany(skill.Specializations,
                                    Translate("CharacterSheet",
                                              "%1, complex, level %2, %3 specialization, cost %4"),
                                    Translate("CharacterSheet",
                                              "%1, complex, level %2, %3 specializations, cost %4"))
                        : OneOrMany(skill.Specializations,
                                    Translate("CharacterSheet", "%1, level %2, %3 specialization, cost %4"),
                                    Translate("CharacterSheet", "%1, level %2, %3 specializations, cost %4")),
                    {skill.Name, level, count, cost});
            } else {
                text =
                    FormatText(skill.Complex ? Translate("CharacterSheet", "%1, complex, level %2, cost %3")
                                             : Translate("CharacterSheet", "%1, level %2, cost %3"),
                               {skill.Name, level, cost});
            }
            add(Part::Skill, skillIndex++, text);
        }
    }
    const auto writings = sheet.Writings();
    for (std::size_t k = 0; k < writings.size(); ++k) {
        add(Part::WritingHeading, k, std::string(writings[k].first));
        const std::string_view text = writings[k].second->view();
        // The loop runs while start is at most the size, so every newline ends a line. "a\nb"
        // gives "a" and "b"; "a\n" gives "a" and an empty line. Writings holds only non-empty
        // texts, so each one gives at least one line.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            add(Part::Writing, k, std::string(text.substr(start, end - start)));
            // When no newline remains, end is the size, so start passes the size and the loop
            // stops.
            start = end + 1;
        }
    }
    return lines;
}

std::string SheetSkill::NameWithSpecializations() const
{
    std::string names;
    for (const std::string& named : SpecializationNames) {
        // Unnamed specializations are skipped along with their separator. Example: "Fencing" with
        // {"Rapier", "", "Sabre"} gives "Fencing (Rapier, Sabre)".
        if (!named.empty()) {
            names.append(names.empty() ? "" : ", ").append(named);
        }
    }
    return names.empty() ? Name : Name + " (" + names + ")";
}

std::vector<std::pair<std::string, const SharedText*>> CharacterSheet::Writings() const
{
    std::vector<std::pair<std::string, const SharedText*>> writings;
    // The headings stay untranslated keys until a text is kept. The returned pointers point into
    // this sheet's own members, so they stay valid only while the sheet lives.
    for (const auto& [heading, text] : {std::pair<const char*, const SharedText*>{
                                            TranslatableText("CharacterSheet", "Background"), &Background},
                                        {TranslatableText("CharacterSheet", "Description"), &Description},
                                        {TranslatableText("CharacterSheet", "Notes"), &Notes}}) {
        if (!text->empty()) {
            writings.emplace_back(Translate("CharacterSheet", heading), text);
        }
    }
    return writings;
}

CharacterSheet MakeCharacterSheet(const CharacterRules& rules)
{
    const CharacterRecord& record = rules.Record();
    const SkillCatalogue& catalogue = rules.Catalogue();

    CharacterSheet sheet;
    // Name keeps the record's text as typed, control characters included; Title is the cleaned
    // form for display.
    sheet.Name = record.Name;
    sheet.Title = TitleOf(record.Name);
    sheet.CampaignSetting = record.CampaignSetting;
    sheet.CampaignLevel = ShownCampaignName(record.CampaignSetting);
    sheet.NewPlayerLimits = record.NewPlayerLimits;
    sheet.Concept = record.Concept;
    sheet.Background = record.Background;
    sheet.Description = record.Description;
    sheet.Notes = record.Notes;
    sheet.Portrait = record.Portrait;
    sheet.Facts = {FormatText(Translate("CharacterSheet", "Campaign level: %1"), {sheet.CampaignLevel}),
                   record.NewPlayerLimits ? Translate("CharacterSheet", "New Player Limits: on")
                                          : Translate("CharacterSheet", "New Player Limits: off")};

    for (int i = 0; i < kAttributeCount; ++i) {
        const int value = record.AttributeValue[i];
        // The cost comes from the stored value alone, through the static AttributeCost.
        sheet.Attributes[i] =
            SheetAttribute{ShownAttributeCaption(i), value, CharacterRules::AttributeCost(value)};
    }
    for (int k = 0; k < kDerivedCount; ++k) {
        // The shown values list the attributes first and the derived values after them, so derived
        // value k sits at kAttributeCount + k, as the text the screen shows.
        sheet.Derived[k] = SheetDerivedValue{ShownDerivedCaption(k), rules.Shown().Att[kAttributeCount + k]};
    }
    sheet.AttributePoints = PointsOf(TranslatableText("CharacterSheet", "Attribute points"),
                                     record.AttributePool, record.AttributePointsLeft);
    sheet.SkillPoints = PointsOf(TranslatableText("CharacterSheet", "Skill points"), record.SkillPool,
                                 record.SkillPointsLeft);
    // The held slots, gathered in catalogue order, so the skill problems come in the same order as
    // the skills listed.
    std::vector<SkillSlot> held;

    // The rows the grid shows: a level elsewhere can never be bought.
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        SheetCategory category{std::string(CategoryName[c]), {}};
        // The low-attribute rule is decided per category and changes each skill's cost in it.
        const bool lowAttribute = rules.LowAttributeRule(c);
        for (int r = 0; r < kShownRowCount; ++r) {
            const int level = record.SkillLevel[c][r];
            const int count = record.SpecializationCount[c][r];
            // Rows with no catalogue name, and rows with neither a level nor specializations, are
            // not held and are left off the sheet.
            if (catalogue.SkillName[c][r].empty() || (level <= 0 && count <= 0)) {
                continue;
            }
            const bool complex = catalogue.SkillComplex[c][r];
            const SkillSlot slot{static_cast<int16_t>(c), static_cast<int16_t>(r)};
            category.Skills.push_back(
                SheetSkill{catalogue.SkillName[c][r], level, complex, count,
                           CharacterRules::SkillCost(level, complex, lowAttribute, count),
                           record.SpecializationName.Of(slot)});
            held.push_back(slot);
        }
        // An empty category is dropped, so Categories holds only categories with at least one
        // skill.
        if (!category.Skills.empty()) {
            sheet.Categories.push_back(std::move(category));
        }
    }
    // The sentences in the reader's language, and again in English for the
    // files that programs read.
    const auto addProblems = [&](std::vector<std::string>& problems) {
        // Both patterns are translated inside the lambda, so each call uses the language in force
        // at that moment.
        AddOverspent(sheet.AttributePoints,
                     Translate("CharacterSheet", "Attribute points are overspent: %1 spent of a pool of %2."),
                     problems);
        AddOverspent(sheet.SkillPoints,
                     Translate("CharacterSheet", "Skill points are overspent: %1 spent of a pool of %2."),
                     problems);
        for (const SkillSlot slot : held) {
            AddSkillProblems(rules, slot, problems);
        }
    };
    addProblems(sheet.Problems);
    // It is constructed only after the first list is built, so only the second call runs while it
    // exists. The inputs are the same for both calls, so the two lists match sentence for
    // sentence.
    const EnglishOnly english;
    addProblems(sheet.ProblemsInEnglish);
    return sheet;
}

} // namespace vantorel
