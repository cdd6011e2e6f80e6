#include "core/charactersheet.h"

#include "core/characterrules.h"
#include "core/texthelpers.h"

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
        const auto byte = static_cast<unsigned char>(name[i]);
        const bool c1 = byte == 0xC2 && i + 1 < name.size() &&
                        static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(name[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            title += ' ';
            i += c1 ? 1 : 0;
        } else {
            title += name[i];
        }
    }
    if (title.find_first_not_of(' ') == std::string::npos) {
        return "Unnamed character";
    }
    return title;
}

SheetPoints PointsOf(const char* caption, int pool, int left)
{
    return SheetPoints{caption, pool, pool - left, left};
}

void AddOverspent(const SheetPoints& points, std::vector<std::string>& problems)
{
    if (points.Overspent()) {
        problems.push_back(points.Caption + " are overspent: " + Decimal(points.Spent) +
                           " spent of a pool of " + Decimal(points.Pool) + ".");
    }
}

std::string LowerFirst(std::string text)
{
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
    const int level = record.SkillLevel[slot.category][slot.row];
    const int count = record.SpecializationCount[slot.category][slot.row];
    const std::string atLevel = name + " is at level " + Decimal(level) + ", but ";

    if (level > 0 && !rules.PrerequisitesMet(slot)) {
        problems.push_back(
            atLevel + "its prerequisites are not met: " + LowerFirst(rules.MissingPrerequisites(slot)) + ".");
    }
    // The attribute's cap is never above the highest level (Attribute max +
    // 2 is the level cap), so it is the one a level can pass.
    const int cap = rules.SkillCap(slot.category);
    if (level > cap) {
        const std::string capValue =
            rules.LowAttributeRule(slot.category) ? "" : ", which is " + Decimal(cap);
        problems.push_back(atLevel + rules.CapReason(slot.category) + capValue + ".");
    }
    if (level > 2 && count == 0 && catalogue.SpecializationRequired[slot.category][slot.row]) {
        problems.push_back(atLevel + "it cannot pass level 2 without a specialization.");
    }
    if (count > 0 && level <= 0) {
        const bool one = count == 1;
        problems.push_back(name + " has " + Decimal(count) + (one ? " specialization" : " specializations") +
                           " but no level; " + (one ? "it still costs " : "they still cost ") +
                           Decimal(CharacterRules::SkillCost(0, false, false, count)) + " skill points.");
    }
}

} // namespace

std::string SheetPoints::Summary() const
{
    return Decimal(Spent) + " spent, " + Decimal(Left) + " left of " + Decimal(Pool);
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
    const auto add = [&lines](Part part, std::size_t index, std::string text) {
        lines.push_back(SheetReadingLine{part, static_cast<int>(index), std::move(text)});
    };
    if (!sheet.Problems.empty()) {
        add(Part::ProblemsHeading, 0, "Problems: " + Decimal(static_cast<long long>(sheet.Problems.size())));
        for (std::size_t k = 0; k < sheet.Problems.size(); ++k) {
            add(Part::Problem, k, sheet.Problems[k]);
        }
    }
    add(Part::Title, 0, sheet.Title);
    if (!sheet.Concept.empty()) {
        add(Part::Concept, 0, sheet.Concept);
    }
    for (std::size_t k = 0; k < sheet.Facts.size(); ++k) {
        add(Part::Fact, k, sheet.Facts[k]);
    }
    add(Part::AttributesHeading, 0, "Attributes");
    for (std::size_t i = 0; i < sheet.Attributes.size(); ++i) {
        const SheetAttribute& attribute = sheet.Attributes[i];
        add(Part::Attribute, i,
            attribute.Caption + ", value " + Decimal(attribute.Value) + ", cost " + Decimal(attribute.Cost));
    }
    add(Part::DerivedHeading, 0, "Derived values");
    for (std::size_t k = 0; k < sheet.Derived.size(); ++k) {
        add(Part::Derived, k, sheet.Derived[k].Caption + ", value " + sheet.Derived[k].Value);
    }
    add(Part::Points, 0, sheet.AttributePoints.Caption + ": " + sheet.AttributePoints.Summary());
    add(Part::Points, 1, sheet.SkillPoints.Caption + ": " + sheet.SkillPoints.Summary());
    add(Part::SkillsHeading, 0, "Skills");
    if (sheet.Categories.empty()) {
        add(Part::NoSkills, 0, "No skills.");
    }
    std::size_t skillIndex = 0;
    for (std::size_t c = 0; c < sheet.Categories.size(); ++c) {
        add(Part::Category, c, sheet.Categories[c].Name + " skills");
        for (const SheetSkill& skill : sheet.Categories[c].Skills) {
            std::string text =
                skill.Name + (skill.Complex ? ", complex" : "") + ", level " + Decimal(skill.Level);
            if (skill.Specializations > 0) {
                text += ", " + Counted(skill.Specializations, "specialization", "specializations");
            }
            add(Part::Skill, skillIndex++, text + ", cost " + Decimal(skill.Cost));
        }
    }
    const auto writings = sheet.Writings();
    for (std::size_t k = 0; k < writings.size(); ++k) {
        add(Part::WritingHeading, k, std::string(writings[k].first));
        const std::string_view text = writings[k].second->view();
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            add(Part::Writing, k, std::string(text.substr(start, end - start)));
            start = end + 1;
        }
    }
    return lines;
}

std::string SheetSkill::NameWithSpecializations() const
{
    std::string names;
    for (const std::string& named : SpecializationNames) {
        if (!named.empty()) {
            names.append(names.empty() ? "" : ", ").append(named);
        }
    }
    return names.empty() ? Name : Name + " (" + names + ")";
}

std::vector<std::pair<std::string_view, const SharedText*>> CharacterSheet::Writings() const
{
    std::vector<std::pair<std::string_view, const SharedText*>> writings;
    for (const auto& [heading, text] :
         {std::pair<std::string_view, const SharedText*>{"Background", &Background},
          {"Description", &Description},
          {"Notes", &Notes}}) {
        if (!text->empty()) {
            writings.emplace_back(heading, text);
        }
    }
    return writings;
}

CharacterSheet MakeCharacterSheet(const CharacterRules& rules)
{
    const CharacterRecord& record = rules.Record();
    const SkillCatalogue& catalogue = rules.Catalogue();

    CharacterSheet sheet;
    sheet.Name = record.Name;
    sheet.Title = TitleOf(record.Name);
    sheet.CampaignLevel = CampaignName(record.CampaignSetting);
    sheet.NewPlayerLimits = record.NewPlayerLimits;
    sheet.Concept = record.Concept;
    sheet.Background = record.Background;
    sheet.Description = record.Description;
    sheet.Notes = record.Notes;
    sheet.Portrait = record.Portrait;
    sheet.Facts = {"Campaign level: " + sheet.CampaignLevel,
                   std::string("New Player Limits: ") + (record.NewPlayerLimits ? "on" : "off")};

    for (int i = 0; i < kAttributeCount; ++i) {
        const int value = record.AttributeValue[i];
        sheet.Attributes[i] =
            SheetAttribute{std::string(AttributeCaption[i]), value, CharacterRules::AttributeCost(value)};
    }
    for (int k = 0; k < kDerivedCount; ++k) {
        sheet.Derived[k] =
            SheetDerivedValue{std::string(DerivedNames[k].Caption), rules.Shown().Att[kAttributeCount + k]};
    }
    sheet.AttributePoints = PointsOf("Attribute points", record.AttributePool, record.AttributePointsLeft);
    sheet.SkillPoints = PointsOf("Skill points", record.SkillPool, record.SkillPointsLeft);
    AddOverspent(sheet.AttributePoints, sheet.Problems);
    AddOverspent(sheet.SkillPoints, sheet.Problems);

    // The rows the grid shows: a level elsewhere can never be bought.
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        SheetCategory category{std::string(CategoryName[c]), {}};
        const bool lowAttribute = rules.LowAttributeRule(c);
        for (int r = 0; r < kShownRowCount; ++r) {
            const int level = record.SkillLevel[c][r];
            const int count = record.SpecializationCount[c][r];
            if (catalogue.SkillName[c][r].empty() || (level <= 0 && count <= 0)) {
                continue;
            }
            const bool complex = catalogue.SkillComplex[c][r];
            const SkillSlot slot{static_cast<int16_t>(c), static_cast<int16_t>(r)};
            category.Skills.push_back(
                SheetSkill{catalogue.SkillName[c][r], level, complex, count,
                           CharacterRules::SkillCost(level, complex, lowAttribute, count),
                           record.SpecializationName.Of(slot)});
            AddSkillProblems(rules, slot, sheet.Problems);
        }
        if (!category.Skills.empty()) {
            sheet.Categories.push_back(std::move(category));
        }
    }
    return sheet;
}

} // namespace vantorel
