#include "files/sheettext.h"

#include "core/texthelpers.h"
#include "files/markdown.h"

#include <initializer_list>
#include <new>
#include <string_view>

namespace vantorel {

namespace {

using markdown::AppendRow;
using markdown::Escaped;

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

std::string SheetTextBody(const CharacterSheet& sheet)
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
    return text;
}

std::string SheetTextFooter()
{
    return "---\n\n" + Escaped(kProgramNameAndVersion) + "\n";
}

std::string SheetText(const CharacterSheet& sheet)
{
    return SheetTextBody(sheet) + SheetTextFooter();
}

ExportOutcome WriteSheetText(const std::string& fileName, const CharacterSheet& sheet)
{
    std::string text;
    try {
        text = SheetText(sheet);
    } catch (const std::bad_alloc&) {
        return ExportOutOfMemory(fileName);
    }
    return WriteExportFile(fileName, text);
}

} // namespace vantorel
