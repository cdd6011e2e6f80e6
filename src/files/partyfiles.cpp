/*
 * Writes a party as one Markdown document and loads its members from their character files.
 * PartyText puts the title and summary first, then the table that AppendTable builds, the problems
 * and each member's sheet, escaping every text taken from the party. WritePartyText hands that
 * text to WriteExportFile, and LoadPartyMembers makes the sheets those exports show.
 */
#include "files/partyfiles.h"

#include "core/silentscreen.h"
#include "core/translate.h"
#include "files/characterfile.h"
#include "files/markdown.h"
#include "files/sheettext.h"

namespace vantorel {

namespace {

using markdown::AppendRow;
using markdown::Escaped;

void AppendTable(std::string& text, const PartySheet& party)
{
    std::vector<std::string> cells;
    std::string alignment = "|";
    for (const PartyColumn& column : party.Columns) {
        cells.push_back(Escaped(column.Heading));
        // Numeric columns align right and others left: a text column then a number column give the
        // line |:--|--:|.
        alignment += column.Number ? "--:|" : ":--|";
    }
    AppendRow(text, cells);
    text += alignment + '\n';
    for (const PartyRow& row : party.Rows) {
        cells.clear();
        for (const std::string& cell : row.Cells) {
            cells.push_back(Escaped(cell));
        }
        AppendRow(text, cells);
    }
    // The blank line keeps the legend out of the table.
    text += '\n' + Escaped(party.Legend) + "\n\n";
}

} // namespace

std::string PartyText(const PartySheet& party)
{
    std::string text = "# " + Escaped(party.Title) + "\n\n- " + Escaped(party.Summary) + "\n\n";
    // A party with no rows gets no table, not even its headings.
    if (!party.Rows.empty()) {
        AppendTable(text, party);
    }
    if (!party.Problems.empty()) {
        text += "## " + Translate("TextSheet", "Problems") + "\n\n";
        for (const PartyProblem& problem : party.Problems) {
            text += "- " +
                    FormatText(Translate("TextSheet", "%1: %2"),
                               {Escaped(problem.Member), Escaped(problem.Text)}) +
                    '\n';
        }
        text += '\n';
    }
    for (const CharacterSheet& member : party.Members) {
        // A horizontal rule before each member parts the sheets from each other and from what
        // comes before them.
        text += "---\n\n" + SheetTextBody(member);
    }
    return text + SheetTextFooter();
}

ExportOutcome WritePartyText(const std::string& fileName, const PartySheet& party)
{
    return WriteExportFile(fileName, PartyText(party));
}

PartyLoad LoadPartyMembers(const std::vector<std::string>& characterFiles, const CharacterRules& started)
{
    PartyLoad party;
    SilentScreen screen;
    for (const std::string& path : characterFiles) {
        // A fresh copy for each file, so nothing one file loads carries into the next.
        CharacterRules rules(screen, started);
        const CharacterFile::LoadOutcome loaded = CharacterFile::LoadCharacterFile(path, rules);
        if (!loaded.ok) {
            party.failures.push_back(loaded.problem);
            continue;
        }
        // Read with a warning: the sheet is still made from what was read.
        if (!loaded.problem.empty()) {
            party.warnings.push_back(loaded.problem);
        }
        party.sheets.push_back(MakeCharacterSheet(rules));
    }
    return party;
}

} // namespace vantorel
