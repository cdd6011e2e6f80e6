/*
 * Builds the Markdown text sheet as one string by appending sections in a fixed order: title,
 * concept, facts, problems, the attribute, derived-value and points tables, a skill table per
 * category, and then each of the player's writings. Every helper appends to the same string. Free
 * text passes through Escaped, and control characters become spaces wherever a line break would
 * break a row or a line. WriteSheetText turns a bad_alloc while building into the out-of-memory
 * outcome for exports.
 */
#include "files/sheettext.h"

#include "core/texthelpers.h"
#include "core/translate.h"
#include "files/markdown.h"

#include <initializer_list>
#include <new>
#include <string_view>

namespace vantorel {

namespace {

// `text` with each control character but `kept` made a space.
std::string ControlsAsSpaces(std::string text, char kept)
{
    // Only bytes below 0x20 and 0x7F change. Every byte of a multibyte UTF-8 character is 0x80 or
    // above, so such characters are never split.
    for (char& c : text) {
        if (c != kept && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)) {
            c = ' ';
        }
    }
    return text;
}

using markdown::AppendRow;
using markdown::Escaped;

// "## Heading" and a blank line.
void AppendHeading(std::string& text, const std::string& heading)
{
    text += "## " + heading + "\n\n";
}

// A table's heading row and the row of its alignments.
void AppendTableHead(std::string& text, std::initializer_list<std::string> headings,
                     std::string_view alignments)
{
    // Headings go in as given. `alignments` needs one cell for each heading; for three headings
    // this writes "| A | B | C |" and then, say, "|:--|--:|--:|".
    for (const std::string& heading : headings) {
        text += "| " + heading + ' ';
    }
    text += "|\n";
    text += alignments;
    text += '\n';
}

void AppendBullets(std::string& text, const std::vector<std::string>& items)
{
    for (const std::string& item : items) {
        text += "- " + Escaped(item) + '\n';
    }
    // The closing blank line is written even when there are no items.
    text += '\n';
}

void AppendAttributes(std::string& text, const CharacterSheet& sheet)
{
    AppendHeading(text, Translate("TextSheet", "Attributes"));
    AppendTableHead(text,
                    {Translate("TextSheet", "Attribute"), Translate("TextSheet", "Value"),
                     Translate("TextSheet", "Cost")},
                    "|:--|--:|--:|");
    for (const SheetAttribute& attribute : sheet.Attributes) {
        AppendRow(text, {Escaped(attribute.Caption), Decimal(attribute.Value), Decimal(attribute.Cost)});
    }
    text += '\n';
    AppendTableHead(text, {Translate("TextSheet", "Derived value"), Translate("TextSheet", "Value")},
                    "|:--|--:|");
    for (const SheetDerivedValue& derived : sheet.Derived) {
        AppendRow(text, {Escaped(derived.Caption), Escaped(derived.Value)});
    }
    text += '\n';
    AppendHeading(text, Translate("TextSheet", "Points"));
    AppendTableHead(text,
                    {Translate("TextSheet", "Points"), Translate("TextSheet", "Spent"),
                     Translate("TextSheet", "Left"), Translate("TextSheet", "Pool")},
                    "|:--|--:|--:|--:|");
    // Attribute points come first, then skill points.
    for (const SheetPoints* points : {&sheet.AttributePoints, &sheet.SkillPoints}) {
        AppendRow(text, {Escaped(points->Caption), Decimal(points->Spent), Decimal(points->Left),
                         Decimal(points->Pool)});
    }
    text += '\n';
}

void AppendSkills(std::string& text, const CharacterSheet& sheet)
{
    AppendHeading(text, Translate("TextSheet", "Skills"));
    if (sheet.Categories.empty()) {
        text += Translate("TextSheet", "No skills.") + "\n\n";
        return;
    }
    const std::string yes = Translate("TextSheet", "yes");
    for (const SheetCategory& category : sheet.Categories) {
        text += "### " + Escaped(category.Name) + "\n\n";
        AppendTableHead(text,
                        {Translate("TextSheet", "Skill"), Translate("TextSheet", "Level"),
                         Translate("TextSheet", "Complex"), Translate("TextSheet", "Specializations"),
                         Translate("TextSheet", "Cost")},
                        "|:--|--:|:-:|--:|--:|");
        for (const SheetSkill& skill : category.Skills) {
            // A line break in a skill name or its specializations would end the table row, so
            // every control character becomes a space. The Complex cell is left empty for a skill
            // that is not complex.
            AppendRow(text, {Escaped(ControlsAsSpaces(skill.NameWithSpecializations(), ' ')),
                             Decimal(skill.Level), skill.Complex ? yes : std::string(),
                             Decimal(skill.Specializations), Decimal(skill.Cost)});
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
    // Line ends become line feeds first, so a CR LF is not turned into a space followed by a
    // break.
    const std::string plain = ControlsAsSpaces(LineFeedsOnly(typed), '\n');
    const std::string_view writing = plain;
    text.append("## ").append(heading).append("\n\n");
    std::size_t start = 0;
    // Example: "a\nb" writes "a\" and then "b", so the break is kept. "a\n\nb" writes "a", an
    // empty line and "b", which gives two paragraphs. A trailing "\n" adds nothing after the last
    // line.
    while (start <= writing.size()) {
        std::size_t end = writing.find('\n', start);
        if (end == std::string_view::npos) {
            end = writing.size();
        }
        const std::string_view line = writing.substr(start, end - start);
        const bool last = end >= writing.size();
        const bool nextEmpty = !last && (end + 1 >= writing.size() || writing[end + 1] == '\n');
        if (!line.empty()) {
            // A line that begins with "-", "+" or "=", or with digits followed by "." or ")" such
            // as "12. Dec", gets a backslash in front.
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
    // Only a capacity hint: about 2048 bytes plus 64 per skill and the title's length.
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
        AppendHeading(text, Translate("TextSheet", "Problems"));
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
    // The rule that ends the sheet, then the program's name and version as escaped text.
    return "---\n\n" + Escaped(kProgramNameAndVersion) + "\n";
}

std::string SheetText(const CharacterSheet& sheet)
{
    return SheetTextBody(sheet) + SheetTextFooter();
}

ExportOutcome WriteSheetText(const std::string& fileName, const CharacterSheet& sheet)
{
    std::string text;
    // Only building the text is guarded here; failures while writing come back from
    // WriteExportFile.
    try {
        text = SheetText(sheet);
    } catch (const std::bad_alloc&) {
        return ExportOutOfMemory(fileName);
    }
    return WriteExportFile(fileName, text);
}

} // namespace vantorel
