/*
 * Parses archetype lines into weights for the attributes and skill categories. ArchetypeReader is
 * fed each line of a file in order, through TakeLine or, for a line that is too long,
 * TakeOverlongLine, and then Finish is called once. Finish moves the archetypes and the
 * DataFileCheck out of the reader. Every fault on a line is collected and reported as one problem,
 * with the reasons joined by "; ", and such a line adds nothing. Good archetypes and their line
 * numbers are kept in two parallel vectors, so a repeated name can point back to the line that
 * first used it.
 */
#include "core/archetype.h"

#include "core/cataloguewording.h"
#include "core/texthelpers.h"

#include <algorithm>
#include <optional>

namespace vantorel {

namespace {

using wording::Quoted;

// Where a weight goes: attribute `index`, or skill category `index`.
struct WeightKey final {
    bool attribute = false;
    int index = 0;
};

// Attribute short names are tried before category names, letter case aside; "Willpower" matches
// neither, because no category has that name.
std::optional<WeightKey> KeyOf(std::string_view key)
{
    for (int i = 0; i < kAttributeCount; ++i) {
        if (EqualIgnoringCase(key, AttributeShortName(i))) {
            return WeightKey{true, i};
        }
    }
    for (int c = 0; c < kSkillCategoryCount; ++c) {
        if (EqualIgnoringCase(key, CategoryName[static_cast<std::size_t>(c)])) {
            return WeightKey{false, c};
        }
    }
    return std::nullopt;
}

// The canonical spelling of the key, whatever case the file used.
std::string KeyCaption(const WeightKey& key)
{
    return std::string(key.attribute ? AttributeShortName(key.index)
                                     : CategoryName[static_cast<std::size_t>(key.index)]);
}

// Why `key` names nothing, in a few words. The other attributes' full names
// are those of their skill categories; Willpower has none.
std::string UnknownKey(std::string_view key)
{
    // Willpower gets its own hint, because every other attribute's full name is also a category
    // name and so would have matched already.
    if (EqualIgnoringCase(key, AttributeName(kWillpower))) {
        return Quoted(key) + " is no skill category: the attribute goes by its short name, WIL";
    }
    return Quoted(key) +
           " is neither an attribute (AGI, APP, BLD, CRE, FIT, INF, KNO, PER, PSY, WIL) nor a skill category "
           "(Agility, Appearance, Build, Creativity, Fitness, Influence, Knowledge, Perception, Psyche)";
}

// The weight of `number`, or why it is none.
std::optional<int> WeightOf(std::string_view number, std::string& why)
{
    // A single leading sign is allowed. "+5" gives 5, "-0" gives 0 and "-3" is below 0, while "+"
    // alone, "1e3" and "3.0" are not whole numbers.
    const bool negative = number.starts_with('-');
    std::string_view digits = negative || number.starts_with('+') ? number.substr(1) : number;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        why = Quoted(number) + " is not a whole number";
        return std::nullopt;
    }
    // At least one digit is kept, so "000" becomes "0" and leading zeros never count towards the
    // length test.
    while (digits.size() > 1 && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    if (negative && digits != "0") {
        why = "the weight " + Quoted(number) + " is below 0";
        return std::nullopt;
    }
    // The length test runs first, so stoi never sees a number too big for an int. "0100" becomes
    // "100" and is accepted; "0101" becomes 101 and is refused.
    if (digits.size() > 3 || std::stoi(std::string(digits)) > Archetype::kMaxWeight) {
        why = "the weight " + Quoted(number) + " is more than " + std::to_string(Archetype::kMaxWeight);
        return std::nullopt;
    }
    return std::stoi(std::string(digits));
}

// Reads the weights after the colon into `archetype`; gives the reasons the
// line is wrong, if any.
std::vector<std::string> ReadWeights(std::string_view rest, Archetype& archetype)
{
    std::vector<std::string> reasons;
    std::array<bool, kAttributeCount> attributeGiven{};
    std::array<bool, kSkillCategoryCount> categoryGiven{};
    while (!rest.empty()) {
        // Items are split at commas, and empty items, as from a trailing comma or ",,", are
        // skipped.
        const std::size_t comma = rest.find(',');
        const std::string_view item = TrimBlanksAndTabs(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (item.empty()) {
            continue;
        }
        // The last blank or tab separates the name from the number, so "AGI  3" splits cleanly,
        // while "AGI3" has no weight.
        const std::size_t gap = item.find_last_of(" \t");
        if (gap == std::string_view::npos) {
            reasons.push_back(Quoted(item) +
                              " has no weight (write a name, a blank and a number, as \"AGI 3\")");
            continue;
        }
        const std::string_view name = TrimBlanksAndTabs(item.substr(0, gap));
        const std::optional<WeightKey> key = KeyOf(name);
        if (!key) {
            reasons.push_back(UnknownKey(name));
            continue;
        }
        bool& given = key->attribute ? attributeGiven[static_cast<std::size_t>(key->index)]
                                     : categoryGiven[static_cast<std::size_t>(key->index)];
        // A key is marked as given before its weight is checked, so a second entry for it is
        // reported as twice even when the first entry's weight was refused.
        if (given) {
            reasons.push_back(KeyCaption(*key) + " is given a weight twice");
            continue;
        }
        given = true;
        std::string why;
        const std::optional<int> weight = WeightOf(item.substr(gap + 1), why);
        if (!weight) {
            reasons.push_back(why + " (" + KeyCaption(*key) + ")");
            continue;
        }
        // Weights are stored even when other items on the line fail; TakeLine then throws the
        // whole line away.
        if (key->attribute) {
            archetype.AttributeWeight[static_cast<std::size_t>(key->index)] = *weight;
        } else {
            archetype.CategoryWeight[static_cast<std::size_t>(key->index)] = *weight;
        }
    }
    return reasons;
}

constexpr std::string_view kDefinesNothing = "; the line defines no archetype";

} // namespace

Archetype BalancedArchetype()
{
    Archetype balanced;
    balanced.Name = kBalancedArchetypeName;
    balanced.AttributeWeight.fill(1);
    balanced.CategoryWeight.fill(1);
    balanced.BuiltIn = true;
    return balanced;
}

const Archetype* FindArchetype(const std::vector<Archetype>& archetypes, std::string_view name)
{
    const auto found = std::find_if(archetypes.begin(), archetypes.end(), [name](const Archetype& archetype) {
        return EqualIgnoringCase(archetype.Name, name);
    });
    return found == archetypes.end() ? nullptr : &*found;
}

void ArchetypeReader::TakeOverlongLine(std::size_t length)
{
    // An overlong line still takes a line number, so the lines after it keep their right numbers.
    m_check.AddProblem(++m_check.lineCount, "the line is " + std::to_string(length) +
                                                " bytes long, and an archetype line holds at most " +
                                                std::to_string(kLongestLine) + std::string(kDefinesNothing));
}

void ArchetypeReader::TakeLine(std::string_view line)
{
    // Blank and comment lines are counted too, so reported numbers match the file.
    const long long number = ++m_check.lineCount;
    const std::string_view text = TrimBlanksAndTabs(line);
    if (text.empty() || text.front() == '#') {
        return;
    }
    // The name ends at the first colon, so a name cannot hold one.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        m_check.AddProblem(number, "no colon: an archetype line is a name, a colon and the weights" +
                                       std::string(kDefinesNothing));
        return;
    }
    Archetype archetype;
    const std::string_view name = TrimBlanksAndTabs(text.substr(0, colon));
    std::vector<std::string> reasons;
    if (name.empty()) {
        reasons.emplace_back("no name before the colon");
    } else if (CharacterCount(name) > Archetype::kLongestName) {
        reasons.push_back("the name " + Quoted(name) + " is longer than " +
                          std::to_string(Archetype::kLongestName) + " characters");
    } else if (std::any_of(name.begin(), name.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        reasons.push_back("the name " + Quoted(name) + " holds control characters");
    }
    // The weights are read even when the name is already faulty, so that every fault on the line
    // is told at once.
    archetype.Name = name;
    for (std::string& reason : ReadWeights(text.substr(colon + 1), archetype)) {
        reasons.push_back(std::move(reason));
    }
    const auto positive = [](int weight) { return weight > 0; };
    // The all-zero test runs only on a line with no other fault, since a refused item would have
    // left its weight at 0.
    if (reasons.empty() &&
        std::none_of(archetype.AttributeWeight.begin(), archetype.AttributeWeight.end(), positive) &&
        std::none_of(archetype.CategoryWeight.begin(), archetype.CategoryWeight.end(), positive)) {
        reasons.emplace_back("no weight is above 0, so the archetype leans nowhere");
    }
    if (reasons.empty()) {
        if (const Archetype* before = FindArchetype(m_archetypes, name)) {
            const auto index = static_cast<std::size_t>(before - m_archetypes.data());
            reasons.push_back(Quoted(name) + " is already the archetype on line " +
                              std::to_string(m_lines[index]));
        } else if (m_archetypes.size() >= kMostArchetypes) {
            // The limit applies only to otherwise good lines: the 101st good archetype is refused.
            reasons.push_back("a file holds at most " + std::to_string(kMostArchetypes) + " archetypes");
        }
    }
    if (!reasons.empty()) {
        std::string joined;
        for (const std::string& reason : reasons) {
            joined += (joined.empty() ? "" : "; ") + reason;
        }
        // For example: "no name before the colon; the weight \"200\" is more than 100 (AGI); the
        // line defines no archetype".
        m_check.AddProblem(number, joined + std::string(kDefinesNothing));
        return;
    }
    // The two vectors grow together, so an archetype and its line number share an index.
    m_archetypes.push_back(std::move(archetype));
    m_lines.push_back(number);
}

std::vector<Archetype> ArchetypeReader::Finish(DataFileCheck& check)
{
    // The item count is the file's own archetypes; the built-in Balanced added below is not among
    // them.
    m_check.itemCount = static_cast<long long>(m_archetypes.size());
    check = std::move(m_check);
    std::vector<Archetype> archetypes = std::move(m_archetypes);
    // A file archetype named "balanced" in any letter case replaces the built-in one, and it keeps
    // its place in the file order.
    if (!FindArchetype(archetypes, kBalancedArchetypeName)) {
        archetypes.push_back(BalancedArchetype());
    }
    return archetypes;
}

} // namespace vantorel
