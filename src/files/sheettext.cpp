#include "files/sheettext.h"

#include "core/texthelpers.h"

#include <initializer_list>
#include <string_view>

namespace vantorel {

namespace {

// Backslash before each ASCII punctuation mark that Markdown may read as
// markup or as a table's cell border.
std::string Escaped(std::string_view text)
{
    static constexpr std::string_view kMarkup = "\\`*_[]<>|#~!";
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        if (kMarkup.find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// A table row of cells that are already escaped.
void AppendRow(std::string& text, std::initializer_list<std::string> cells)
{
    text += '|';
    for (const std::string& cell : cells) {
        text += ' ';
        text += cell;
        text += " |";
    }
    text += '\n';
}

void AppendBullets(std::string& text, const std::vector<std::string>& items)
{
    for (const std::string& item : items) {
        text += "- " + Escaped(item) + '\n';
    }
    text += '\n';
}

void AppendAttributes(std::string& text, const CharacterSheet& sheet)
{
    text += "## Attributes\n\n| Attribute | Value | Cost |\n|:--|--:|--:|\n";
    for (const SheetAttribute& attribute : sheet.Attributes) {
        AppendRow(text, {Escaped(attribute.Caption), Decimal(attribute.Value), Decimal(attribute.Cost)});
    }
    text += "\n| Derived value | Value |\n|:--|--:|\n";
    for (const SheetDerivedValue& derived : sheet.Derived) {
        AppendRow(text, {Escaped(derived.Caption), Escaped(derived.Value)});
    }
    text += "\n## Points\n\n| Points | Spent | Left | Pool |\n|:--|--:|--:|--:|\n";
    for (const SheetPoints* points : {&sheet.AttributePoints, &sheet.SkillPoints}) {
        AppendRow(text, {Escaped(points->Caption), Decimal(points->Spent), Decimal(points->Left),
                         Decimal(points->Pool)});
    }
    text += '\n';
}

void AppendSkills(std::string& text, const CharacterSheet& sheet)
{
    text += "## Skills\n\n";
    if (sheet.Categories.empty()) {
        text += "No skills.\n\n";
        return;
    }
    for (const SheetCategory& category : sheet.Categories) {
        text += "### " + Escaped(category.Name) + "\n\n";
        text += "| Skill | Level | Complex | Specializations | Cost |\n|:--|--:|:-:|--:|--:|\n";
        for (const SheetSkill& skill : category.Skills) {
            AppendRow(text, {Escaped(skill.Name), Decimal(skill.Level), skill.Complex ? "yes" : "",
                             Decimal(skill.Specializations), Decimal(skill.Cost)});
        }
        text += '\n';
    }
}

} // namespace

std::string SheetText(const CharacterSheet& sheet)
{
    std::string text;
    text.reserve(2048 + 64 * static_cast<std::size_t>(sheet.SkillCount()) + sheet.Title.size());
    text += "# " + Escaped(sheet.Title) + "\n\n";
    AppendBullets(text, sheet.Facts);
    if (!sheet.Problems.empty()) {
        text += "## Problems\n\n";
        AppendBullets(text, sheet.Problems);
    }
    AppendAttributes(text, sheet);
    AppendSkills(text, sheet);
    text += "---\n\n" + Escaped(kProgramNameAndVersion) + "\n";
    return text;
}

ExportOutcome WriteSheetText(const std::string& fileName, const CharacterSheet& sheet)
{
    return WriteExportFile(fileName, SheetText(sheet));
}

} // namespace vantorel
