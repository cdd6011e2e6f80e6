#include "files/sheettext.h"

#include "core/texthelpers.h"
#include "files/markdown.h"

#include <initializer_list>
#include <new>
#include <string_view>

namespace vantorel {

namespace {

// `text` with each control character but `kept` made a space.
std::string ControlsAsSpaces(std::string text, char kept)
{
    for (char& c : text) {
        if (c != kept && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)) {
            c = ' ';
        }
    }
    return text;
}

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
            AppendRow(text,
                      {Escaped(ControlsAsSpaces(skill.NameWithSpecializations(), ' ')), Decimal(skill.Level),
                       skill.Complex ? "yes" : "", Decimal(skill.Specializations), Decimal(skill.Cost)});
        }
        text += '\n';
    }
}

// A text of the player's as Markdown that reads as typed: each line kept
// (a backslash at its end breaks the line), an empty line between
// paragraphs, and a line that would start a list or a heading escaped.
// Every line break is a line feed, and other control characters (a tab, a
// stray CR from a file) are spaces, which a reader's screen shows alike.
void AppendWriting(std::string& text, std::string_view heading, std::string_view typed)
{
    const std::string plain = ControlsAsSpaces(LineFeedsOnly(typed), '\n');
    const std::string_view writing = plain;
    text.append("## ").append(heading).append("\n\n");
    std::size_t start = 0;
    while (start <= writing.size()) {
        std::size_t end = writing.find('\n', start);
        if (end == std::string_view::npos) {
            end = writing.size();
        }
        const std::string_view line = writing.substr(start, end - start);
        const bool last = end >= writing.size();
        const bool nextEmpty = !last && (end + 1 >= writing.size() || writing[end + 1] == '\n');
        if (!line.empty()) {
            const std::size_t digits = line.find_first_not_of("0123456789");
            if (line.find_first_of("-+=") == 0 || (digits > 0 && digits != std::string_view::npos &&
                                                   (line[digits] == '.' || line[digits] == ')'))) {
                text += '\\';
            }
            text += Escaped(line);
            text += last || nextEmpty ? "\n" : "\\\n";
        } else if (!last) {
            text += '\n';
        }
        start = end + 1;
    }
    text += '\n';
}

} // namespace

std::string SheetTextBody(const CharacterSheet& sheet)
{
    std::string text;
    text.reserve(2048 + 64 * static_cast<std::size_t>(sheet.SkillCount()) + sheet.Title.size());
    text += "# " + Escaped(sheet.Title) + "\n\n";
    if (!sheet.Concept.empty()) {
        // Appended piece by piece: GCC 12 at -O3 takes "*" + a temporary for an
        // overlapping copy and stops the Release build.
        text += '*';
        text += Escaped(ControlsAsSpaces(sheet.Concept.str(), ' '));
        text += "*\n\n";
    }
    AppendBullets(text, sheet.Facts);
    if (!sheet.Problems.empty()) {
        text += "## Problems\n\n";
        AppendBullets(text, sheet.Problems);
    }
    AppendAttributes(text, sheet);
    AppendSkills(text, sheet);
    for (const auto& [heading, writing] : sheet.Writings()) {
        AppendWriting(text, heading, writing->view());
    }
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
