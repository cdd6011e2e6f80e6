/*
 * Builds every sentence of the catalogue report from facts the checks pass in, each through
 * Translate and FormatText so that it can be translated. Quoted handles any text taken from the
 * file: it escapes control bytes and shortens long fields, and the other functions quote names and
 * fields through it. EditDistance and Nearest supply "did you mean" suggestions. The functions
 * that explain a bad line or prerequisite try their possible causes in a fixed order and return
 * the first that fits. No function keeps state between calls.
 */
#include "core/cataloguewording.h"

#include "core/characterrecord.h"
#include "core/skillcatalogue.h"
#include "core/texthelpers.h"
#include "core/translate.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace vantorel::wording {

namespace {

// Quoted shortens any text longer than this many characters, keeping the first 57 and adding the
// whole length.
constexpr std::size_t kShownCharacters = 60;
constexpr std::size_t kLongestCompared = 64; // longer names get no spelling suggestion

// The derived value that follows each of the two named skills.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kDamageOf = {
    {{kMeleeName, TranslatableText("CatalogueReport", "Unarmed Damage")},
     {kHandToHandName, TranslatableText("CatalogueReport", "Armed Damage")}}};

// Writes the low byte of `value` as a backslash, an x and two capital hex digits; for example, 7
// gives \x07. The 8-byte buffer holds those four characters and the terminator.
std::string Hex(unsigned value)
{
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "\\x%02X", value & 0xFFU);
    return buffer.data();
}

char Lower(char c)
{
    // Only ASCII capitals are lowered, so EditDistance compares every other byte exactly,
    // including those of multi-byte characters.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Edits (insert, delete, replace, ignoring case) from `a` to `b`, or more than
// `limit` when that is all that matters.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit)
{
    // When the lengths differ by more than `limit`, at least that many insertions or deletions are
    // needed, so the table is skipped. Otherwise the full distance is computed, and it can still
    // exceed `limit`.
    if (a.size() > b.size() + limit || b.size() > a.size() + limit) {
        return limit + 1;
    }
    // Keeps one row of the edit table. row[j] is the distance from the first i bytes of `a` to the
    // first j bytes of `b`, starting at j insertions for i = 0.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal holds the previous row's value at j-1 before it is overwritten, which the
        // replace-or-match term needs.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // The three terms are deleting from `a`, inserting from `b`, and replacing or
            // matching. For example, "Stealh" to "Stealth" costs one insertion.
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The closest of `candidates` to `text` within two edits, for "did you mean".
std::optional<std::string_view> Nearest(std::string_view text,
                                        const std::vector<std::string_view>& candidates)
{
    // Texts shorter than 3 bytes or longer than kLongestCompared get no suggestion.
    if (text.size() > kLongestCompared || text.size() < 3) {
        return std::nullopt;
    }
    std::optional<std::string_view> best;
    // Starting at 3 admits only distances 0 to 2, and the strict comparison keeps the first
    // candidate on a tie.
    std::size_t bestDistance = 3;
    for (const std::string_view candidate : candidates) {
        if (candidate.size() > kLongestCompared) {
            continue;
        }
        const std::size_t distance = EditDistance(text, candidate, 2);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// Copies the category names as views, since Nearest takes a vector.
std::vector<std::string_view> Categories()
{
    return {CategoryName.begin(), CategoryName.end()};
}

// Says that a line that fits no category stores nothing.
std::string StoresNothing(const std::string& reason)
{
    return FormatText(Translate("CatalogueReport", "%1; the line stores nothing"), {reason});
}

// "did you mean" for a near miss.
std::string NearMiss(const std::string& quoted, std::string_view near)
{
    return FormatText(Translate("CatalogueReport", "no skill is named %1 (did you mean %2?)"),
                      {quoted, Quoted(near)});
}

} // namespace

// Characters are counted with CharacterCount, but escaping works byte by byte. A byte for which
// ContinuesCharacter is false starts a new character and counts towards `shown`.
std::string Quoted(std::string_view text)
{
    const std::size_t characters = CharacterCount(text);
    std::string quoted = "\"";
    std::size_t shown = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (!ContinuesCharacter(text[k])) {
            // The check comes before the count, so for a text over 60 characters the loop stops at
            // the start of the 58th. A 100-character name shows 57 characters, then …" (100
            // characters).
            if (characters > kShownCharacters && shown == kShownCharacters - 3) {
                break;
            }
            ++shown;
        }
        if (byte == '\t') {
            quoted += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += Hex(byte);
        } else if (byte == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) < 0xA0 &&
                   ContinuesCharacter(text[k + 1])) {
            quoted += Hex(static_cast<unsigned char>(text[++k])); // a C1 control character
        } else {
            quoted += static_cast<char>(byte);
        }
    }
    if (characters > kShownCharacters) {
        return FormatText(Translate("CatalogueReport", "%1…\" (%2 characters)"),
                          {quoted, Decimal(static_cast<long long>(characters))});
    }
    return quoted + "\"";
}

std::string NoCategory(std::string_view name, std::string_view category, std::size_t categoryLength,
                       bool hasTab)
{
    // Without a tab, the whole line is the name. If its last blank-separated word, once trimmed,
    // is a category name, the sentence says that blanks stand where a tab is needed.
    if (!hasTab) {
        const std::size_t lastBlank = name.find_last_of(' ');
        const bool blanksForTabs = lastBlank != std::string_view::npos &&
                                   std::find(CategoryName.begin(), CategoryName.end(),
                                             TrimBlanksAndTabs(name.substr(lastBlank))) != CategoryName.end();
        return StoresNothing(blanksForTabs
                                 ? Translate("CatalogueReport",
                                             "no tab: the fields are separated by blanks, but only a "
                                             "tab separates them")
                                 : Translate("CatalogueReport", "no tab, so no category"));
    }
    if (categoryLength == 0) {
        return StoresNothing(Translate("CatalogueReport", "nothing after the tab, so no category"));
    }
    // A categoryLength above category.size() means the field handed in was cut short, so an
    // ellipsis goes inside the quotes.
    const std::string quoted =
        categoryLength > category.size() ? Quoted(std::string(category) + "…") : Quoted(category);
    // An empty name with a tab present means the line starts with a tab, so the text after it was
    // taken as the category.
    if (name.empty()) {
        return StoresNothing(
            FormatText(Translate("CatalogueReport",
                                 "the line begins with a tab, so the name is empty and %1 is read as the "
                                 "category"),
                       {quoted}));
    }
    // Each known category is tried in order, first for equality apart from capitals, then for
    // equality after trimming blanks and tabs. A spelling suggestion is sought only if no category
    // fits either test.
    for (const std::string_view known : CategoryName) {
        if (EqualIgnoringCase(category, known)) {
            return StoresNothing(FormatText(
                Translate("CatalogueReport", "the category %1 is not written exactly %2 (capitals matter)"),
                {quoted, Quoted(known)}));
        }
        if (EqualIgnoringCase(TrimBlanksAndTabs(category), known)) {
            return StoresNothing(FormatText(
                Translate("CatalogueReport", "the category %1 has blanks around it, which belong to it"),
                {quoted}));
        }
    }
    if (const auto near = Nearest(category, Categories())) {
        return StoresNothing(FormatText(
            Translate("CatalogueReport", "the category %1 is not one of the nine (did you mean %2?)"),
            {quoted, Quoted(*near)}));
    }
    return StoresNothing(
        FormatText(Translate("CatalogueReport", "%1 is not one of the nine categories"), {quoted}));
}

std::string StopsHere(int category, long long unread)
{
    // `category` indexes CategoryName directly, so it must be a valid index into it.
    const std::string_view name = CategoryName[static_cast<std::size_t>(category)];
    // Zero or fewer unread lines leave out the clause about lines never read; 1 takes the singular
    // sentence and more take the plural.
    if (unread <= 0) {
        return FormatText(Translate("CatalogueReport",
                                    "a 28th %1 skill, but a category holds 27: reading stops "
                                    "here, so this line stores nothing"),
                          {name});
    }
    return FormatText(unread == 1
                          ? Translate("CatalogueReport",
                                      "a 28th %1 skill, but a category holds 27: reading stops here, so "
                                      "this line stores nothing and the %2 line after it is never read")
                          : Translate("CatalogueReport",
                                      "a 28th %1 skill, but a category holds 27: reading stops here, so "
                                      "this line stores nothing and the %2 lines after it are never read"),
                      {name, Decimal(unread)});
}

// Every reason that applies is added in a fixed order, so one line can collect several. An empty
// vector means nothing odd was found.
std::vector<std::string> SkillLineReasons(std::string_view name, std::size_t nameLength, bool secondStar,
                                          bool unshown, std::string_view category,
                                          std::string_view blankedStar)
{
    std::vector<std::string> reasons;
    if (unshown) {
        reasons.push_back(FormatText(
            Translate("CatalogueReport", "the 27th %1 skill: stored, but the grid has 26 rows, so it is "
                                         "never shown and no prerequisite can name it"),
            {category}));
    }
    // Only one of these two reasons is given, and a name of zero length takes the first.
    if (nameLength == 0) {
        reasons.push_back(Translate("CatalogueReport", "the skill has no name, so its row stays empty"));
    } else if (TrimBlanksAndTabs(name) != name) {
        reasons.push_back(FormatText(
            Translate("CatalogueReport", "the name %1 has blanks at its ends, which belong to the name"),
            {Quoted(name)}));
    }
    if (secondStar) {
        reasons.push_back(
            FormatText(Translate("CatalogueReport",
                                 "the name %1 keeps a second star: only one star marks a complex skill"),
                       {Quoted(name)}));
    }
    // Any byte below 0x20 counts, tab included; Quoted shows them escaped in the sentence.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        reasons.push_back(
            FormatText(Translate("CatalogueReport", "the name %1 holds control characters"), {Quoted(name)}));
    }
    // A nameLength above the character count of `name` means the stored name is shorter than the
    // whole field, so the whole length is reported.
    if (nameLength > CharacterCount(name)) {
        reasons.push_back(FormatText(Translate("CatalogueReport", "the name is %1 characters long"),
                                     {Decimal(static_cast<long long>(nameLength))}));
    }
    // A name that matches one of the kDamageOf names only when capitals are ignored is reported;
    // an exact match is not.
    for (const auto& [special, value] : kDamageOf) {
        if (name != special && EqualIgnoringCase(name, special)) {
            reasons.push_back(FormatText(
                Translate("CatalogueReport", "%1 is not written exactly %2, so %3 does not follow its level"),
                {Quoted(name), Quoted(special), Translate("CatalogueReport", value.data())}));
        }
    }
    if (!blankedStar.empty()) {
        reasons.push_back(FormatText(
            Translate(
                "CatalogueReport",
                "the requirement %1 has blanks around the star, so it is read as the name of a prerequisite, "
                "not as the mark that a specialization is needed, and the skill can never be raised"),
            {Quoted(blankedStar)}));
    }
    return reasons;
}

std::string PrerequisiteTooLong(std::size_t length)
{
    return FormatText(Translate("CatalogueReport",
                                "a prerequisite text of %1 characters: no name that long is "
                                "checked, and the skill is taken to be out of reach"),
                      {Decimal(static_cast<long long>(length))});
}

// The sentence grows in steps, each wrapping the text so far. First comes the earlier line, then,
// when foundLine is set, the one prerequisites look at, then the note on character files.
std::string UsedTwice(std::string_view name, long long firstLine, std::optional<long long> foundLine)
{
    std::string text =
        FormatText(Translate("CatalogueReport", "%1 is already the name of the skill on line %2"),
                   {Quoted(name), Decimal(firstLine)});
    if (foundLine) {
        text = FormatText(Translate("CatalogueReport", "%1; prerequisites look only at the one on line %2"),
                          {text, Decimal(*foundLine)});
    }
    text = FormatText(Translate("CatalogueReport", "%1, and a character file cannot tell the two apart"),
                      {text});
    // For each kDamageOf name equal to `name`, adds that the derived value follows the last skill
    // of that name in the file.
    for (const auto& [special, value] : kDamageOf) {
        if (name == special) {
            text = FormatText(Translate("CatalogueReport", "%1; %2 follows the last one in the file"),
                              {text, Translate("CatalogueReport", value.data())});
        }
    }
    return text;
}

std::string CapitalsTwice(std::string_view name, std::string_view other, long long otherLine)
{
    return FormatText(Translate("CatalogueReport", "%1 differs from %2 (line %3) only in capitals, which a "
                                                   "character file does not tell apart"),
                      {Quoted(name), Quoted(other), Decimal(otherLine)});
}

// Causes are tried in a fixed order and the first that fits is returned. For example, blanks
// around a real skill's name are reported as blanks, not as a near miss.
std::string UnknownPrerequisite(std::string_view name, char joint, std::optional<long long> unshownLine,
                                const std::function<bool(std::string_view)>& isSkill,
                                const std::vector<std::string_view>& names, std::optional<long long> stopLine)
{
    // Checked first, so that name.front() below never reads an empty view.
    if (name.empty()) {
        return FormatText(Translate("CatalogueReport", "an empty name beside \"%1\""),
                          {std::string(1, joint)});
    }
    const std::string quoted = Quoted(name);
    // A "|" or "&" still inside the name is reported ahead of every later cause.
    if (name.find_first_of("|&") != std::string_view::npos) {
        return FormatText(Translate("CatalogueReport",
                                    "%1 is looked up as one name: a prerequisite joins two "
                                    "names, by one \"|\" or one \"&\", and no more"),
                          {quoted});
    }
    if (name.find('\t') != std::string_view::npos) {
        return FormatText(Translate("CatalogueReport", "%1 holds a tab, which becomes part of the name"),
                          {quoted});
    }
    // Blanks are blamed only when isSkill finds the trimmed name; otherwise the search goes on.
    if (TrimBlanksAndTabs(name) != name && isSkill(TrimBlanksAndTabs(name))) {
        return FormatText(Translate("CatalogueReport", "%1 has blanks around it, which belong to the name"),
                          {quoted});
    }
    // In the same way, a leading star is blamed only when the name without it is a skill.
    if (name.front() == '*' && isSkill(name.substr(1))) {
        return FormatText(
            Translate("CatalogueReport", "%1 carries a star: prerequisites name a complex skill without it"),
            {quoted});
    }
    if (unshownLine) {
        return FormatText(
            Translate("CatalogueReport",
                      "%1 is the 27th skill of its category (line %2), which no prerequisite can name"),
            {quoted, Decimal(*unshownLine)});
    }
    // A match that ignores capitals is tried before Nearest, so such a name gets the suggestion
    // with the note that capitals matter.
    for (const std::string_view known : names) {
        if (EqualIgnoringCase(name, known)) {
            return FormatText(
                Translate("CatalogueReport", "no skill is named %1 (did you mean %2? capitals matter)"),
                {quoted, Quoted(known)});
        }
    }
    if (const auto near = Nearest(name, names)) {
        return NearMiss(quoted, *near);
    }
    // When reading stopped early, the sentence limits itself to the lines read before stopLine.
    if (stopLine) {
        return FormatText(
            Translate("CatalogueReport", "no skill is named %1 in the lines read before line %2"),
            {quoted, Decimal(*stopLine)});
    }
    return FormatText(Translate("CatalogueReport", "no skill is named %1"), {quoted});
}

std::string PrerequisiteOutcome(const std::vector<std::string>& reasons, std::string_view skill,
                                std::string_view stillMetBy)
{
    // Reasons are joined with ", and ", so three reasons give "a, and b, and c". With no reasons,
    // joined stays empty.
    std::string joined;
    for (std::size_t k = 0; k < reasons.size(); ++k) {
        joined = k == 0 ? reasons[k]
                        : FormatText(Translate("CatalogueReport", "%1, and %2"), {joined, reasons[k]});
    }
    // An empty stillMetBy means no skill meets the prerequisite, so the sentence says `skill` can
    // never be raised.
    if (stillMetBy.empty()) {
        return FormatText(Translate("CatalogueReport", "prerequisite: %1, so %2 can never be raised"),
                          {joined, Quoted(skill)});
    }
    return FormatText(Translate("CatalogueReport", "prerequisite: %1, so only %2 can meet it"),
                      {joined, Quoted(stillMetBy)});
}

std::string WaitsOnUnknown(std::string_view blocker, long long blockerLine)
{
    return FormatText(
        Translate("CatalogueReport",
                  "needs %1 (line %2), which can never be raised, so it can never be raised either"),
        {Quoted(blocker), Decimal(blockerLine)});
}

std::string InCircle(std::string_view skill, const std::vector<std::string>& circle, bool startsHere)
{
    // A circle of one is a skill that names itself. startsHere decides whether that skill is the
    // subject of the sentence or what the subject needs.
    if (circle.size() == 1) {
        const std::string names = Quoted(circle.front());
        return startsHere
                   ? FormatText(Translate("CatalogueReport",
                                          "%1 names itself as its prerequisite, so it can never be raised"),
                                {names})
                   : FormatText(Translate("CatalogueReport",
                                          "needs %1, which names itself as its prerequisite, "
                                          "so %2 can never be raised"),
                                {names, Quoted(skill)});
    }
    constexpr std::size_t kLinksShown = 6;
    std::string links;
    // Each link pairs a name with the next, and the modulo joins the last back to the first: A, B,
    // C gives "A needs B, B needs C, C needs A". At most six links are written.
    for (std::size_t k = 0; k < circle.size() && k < kLinksShown; ++k) {
        const std::string link = FormatText(Translate("CatalogueReport", "%1 needs %2"),
                                            {Quoted(circle[k]), Quoted(circle[(k + 1) % circle.size()])});
        links += (k == 0 ? "" : ", ") + link;
    }
    // Past six links, an ellipsis and the size of the whole circle follow.
    if (circle.size() > kLinksShown) {
        links = FormatText(Translate("CatalogueReport", "%1, … (%2 skills in all)"),
                           {links, Decimal(static_cast<long long>(circle.size()))});
    }
    if (startsHere) {
        return FormatText(Translate("CatalogueReport",
                                    "its prerequisites go round in a circle (%1), so none of "
                                    "them can ever be raised"),
                          {links});
    }
    // When the skill lies outside the circle, circle.front() is named as the skill it needs.
    return FormatText(Translate("CatalogueReport",
                                "needs %1, whose prerequisites go round in a circle (%2), so "
                                "%3 can never be raised"),
                      {Quoted(circle.front()), links, Quoted(skill)});
}

std::string NameInsideAnother(std::string_view name, std::string_view other,
                              std::string_view otherPrerequisite, long long otherLine)
{
    // `other` fills both %3 places, so its name appears twice in the sentence.
    return FormatText(Translate("CatalogueReport",
                                "%1 stands inside the prerequisite %2 of %3 (line %4) as part "
                                "of another name, so while %3 has a level, %1 cannot be "
                                "lowered below 2"),
                      {Quoted(name), Quoted(otherPrerequisite), Quoted(other), Decimal(otherLine)});
}

} // namespace vantorel::wording
