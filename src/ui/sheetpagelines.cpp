/*
 * Turns a CharacterSheet into the ordered SheetPageLine records that the Sheet page places and
 * draws. Each record is tagged with the SheetReading keys of the reading lines it shows, so the
 * page can match a screen reader's caret to a drawn line. Lines are appended in drawing order by
 * the add helper, and reads attaches a key to the line just added, so each reads call must follow
 * its add. Long texts are cut to a fixed number of characters and followed by a muted note.
 */
#include "ui/sheetpagelines.h"

#include "ui/utf8text.h"

namespace vantorel {

namespace {

// The most of one long text (the notes, say) the page lays out: wrapping a
// million characters on every change would stall the window.
constexpr qsizetype kMostWritingShown = 20000;

} // namespace

std::vector<SheetPageLine> SheetPageLines::Of(const CharacterSheet& sheet)
{
    using Part = SheetReadingLine::Part;
    using Shape = SheetPageLine::Shape;
    using Style = SheetPageLine::Style;
    std::vector<SheetPageLine> lines;
    const auto add = [&lines](QStringList cells, Shape shape, Style style = Style::Plain,
                              bool warning = false, bool firstBold = false) {
        lines.push_back(SheetPageLine{std::move(cells), shape, style, warning, firstBold, {}});
    };
    // What the line just added shows of the reading lines.
    const auto reads = [&lines](Part part, std::size_t index = 0, int ordinal = 0) {
        // The ordinal tells apart lines that share a part and index, such as a writing's
        // paragraphs, in the same way SheetReading numbers consecutive reading lines.
        lines.back().reads.push_back(SheetReading::Key{part, static_cast<int>(index), ordinal});
    };
    if (!sheet.Problems.empty()) {
        add({tr("Problems")}, Shape::Table, Style::Bold, true);
        reads(Part::ProblemsHeading);
        for (std::size_t k = 0; k < sheet.Problems.size(); ++k) {
            add({QStringLiteral("\u2022"), ToQString(sheet.Problems[k])}, Shape::Wrapped, Style::Plain, true);
            reads(Part::Problem, k);
        }
    }
    add({ToQString(sheet.Title)}, Shape::Wrapped, Style::Title);
    reads(Part::Title);
    if (!sheet.Concept.empty()) {
        add({ToQString(sheet.Concept)}, Shape::Wrapped, Style::Concept);
        reads(Part::Concept);
    }
    for (std::size_t k = 0; k < sheet.Facts.size(); ++k) {
        add({ToQString(sheet.Facts[k])}, Shape::Table);
        reads(Part::Fact, k);
    }

    add({tr("Attribute"), tr("Value"), tr("Cost"), tr("Derived value"), tr("Value")}, Shape::TwoTables,
        Style::Bold);
    // The heading row stands for two reading lines, with the left table's key first, as the row
    // keys are ordered.
    reads(Part::AttributesHeading);
    reads(Part::DerivedHeading);
    for (std::size_t i = 0; i < sheet.Attributes.size(); ++i) {
        const SheetAttribute& attribute = sheet.Attributes[i];
        QStringList cells{ToQString(attribute.Caption), QString::number(attribute.Value),
                          QString::number(attribute.Cost)};
        // Attribute rows past the last derived value get three cells and a single key.
        if (i < sheet.Derived.size()) {
            cells << ToQString(sheet.Derived[i].Caption) << ToQString(sheet.Derived[i].Value);
        }
        add(cells, Shape::TwoTables);
        reads(Part::Attribute, i);
        if (i < sheet.Derived.size()) {
            reads(Part::Derived, i);
        }
    }
    std::size_t pool = 0;
    // The pools take indices 0 for attribute points and 1 for skill points; an overspent pool is
    // drawn in the warning colour.
    for (const SheetPoints* points : {&sheet.AttributePoints, &sheet.SkillPoints}) {
        add({ToQString(points->Caption) + QLatin1Char(':'), ToQString(points->Summary())}, Shape::Run,
            Style::Plain, points->Overspent(), true);
        reads(Part::Points, pool++);
    }

    add({tr("Skills"), tr("(bold: complex; Sp.: specializations)")}, Shape::Run, Style::Heading);
    reads(Part::SkillsHeading);
    if (sheet.Categories.empty()) {
        add({tr("No skills.")}, Shape::Table, Style::Muted);
        reads(Part::NoSkills);
    } else {
        // The column heading gets no key, so no reading line maps to it.
        add({tr("Skill"), tr("Level"), tr("Sp."), tr("Cost")}, Shape::Table, Style::Bold);
    }
    // The skill index runs across all categories: categories of 3 and 2 skills give Skill keys 0
    // to 4, not 0 to 2 and then 0 to 1.
    std::size_t skillIndex = 0;
    for (std::size_t c = 0; c < sheet.Categories.size(); ++c) {
        const SheetCategory& category = sheet.Categories[c];
        add({ToQString(category.Name)}, Shape::Table, Style::Category);
        reads(Part::Category, c);
        for (const SheetSkill& skill : category.Skills) {
            add({ToQString(skill.NameWithSpecializations()), QString::number(skill.Level),
                 skill.Specializations > 0 ? QString::number(skill.Specializations) : QString(),
                 QString::number(skill.Cost)},
                Shape::Table, Style::Plain, false, skill.Complex);
            reads(Part::Skill, skillIndex++);
        }
    }

    const auto writings = sheet.Writings();
    for (std::size_t k = 0; k < writings.size(); ++k) {
        add({ToQString(writings[k].first)}, Shape::Table, Style::Heading);
        reads(Part::WritingHeading, k);
        // At most four times the character limit in bytes is converted, which is enough for 20000
        // characters at up to four UTF-8 bytes each. A 100000-character note is converted from its
        // first 80000 bytes and then truncated to 20000 UTF-16 units, so cut is true.
        QString text = ToQString(writings[k].second->view().substr(0, kMostWritingShown * 4));
        const bool cut = text.size() > kMostWritingShown;
        if (cut) {
            text.truncate(kMostWritingShown);
        }
        int paragraphs = 0;
        // Every paragraph becomes its own wrapped line, empty ones included, so an empty text
        // still yields one empty line.
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            add({paragraph}, Shape::Wrapped);
            reads(Part::Writing, k, paragraphs++);
        }
        if (cut) {
            // The note carries no key, so no reading line points to it.
            add({tr("\u2026 the Notes tab holds the whole text.")}, Shape::Table, Style::Muted);
        }
    }
    return lines;
}

} // namespace vantorel
