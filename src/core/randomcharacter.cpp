#include "core/randomcharacter.h"

#include "core/saturate.h"
#include "core/screenfeedback.h"
#include "core/seededrandom.h"
#include "core/texthelpers.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace vantorel {

namespace {

// The streams of one seed: the character's raises, and its name.
constexpr std::uint64_t kRaiseStream = 0;
constexpr std::uint64_t kNameStream = 1;

// Chances within one skill category: a skill already learnt is raised again
// more often than a new one is begun, and a specialization is bought least.
constexpr std::uint64_t kNewSkillWeight = 2;
constexpr std::uint64_t kWeightPerLevel = 3;
constexpr std::uint64_t kSpecializationWeight = 1;

// A screen nobody sees or hears: it notes a refusal, and the specialization
// dialog comes back with one more than it was given.
class GeneratorScreen final : public ScreenFeedback {
  public:
    void Beep(const std::string&) override { refused = true; }
    void ShowWarning(const std::string&, const std::string&) override { refused = true; }
    int16_t RunSpecializationDialog(const std::string&, int16_t count) override
    {
        return Saturate16(count + 1LL);
    }
    void BringAttributesTabToFront() override {}

    bool refused = false;
};

// The prerequisites of every skill, read once the way the rules read them
// (one name, or two joined by "|" or "&" and split at the first), with each
// name looked up as the rules look it up: the first skill of that name in
// category order, rows 0 to 25. Telling whether a prerequisite is met then
// takes two table look-ups instead of two searches through the catalogue.
class Prerequisites final {
  public:
    explicit Prerequisites(const SkillCatalogue& catalogue)
    {
        std::unordered_map<std::string_view, SkillSlot> first;
        for (int c = 0; c < kCategoryCount; ++c) {
            for (int r = 0; r < kShownRowCount; ++r) {
                const std::string& name = catalogue.SkillName[c][r];
                if (!name.empty()) {
                    first.try_emplace(name, SkillSlot{static_cast<int16_t>(c), static_cast<int16_t>(r)});
                }
            }
        }
        const auto find = [&first](const std::string& name) -> std::optional<SkillSlot> {
            const auto found = first.find(name);
            return found == first.end() ? std::nullopt : std::optional<SkillSlot>(found->second);
        };
        for (int c = 0; c < kSkillCategoryCount; ++c) {
            for (int r = 0; r < kShownRowCount; ++r) {
                std::string rest = catalogue.SkillPrerequisite[c][r];
                Entry& entry = m_entries[c][r];
                if (rest.empty()) {
                    continue;
                }
                const bool either = rest.find('|') != std::string::npos;
                const bool both = !either && rest.find('&') != std::string::npos;
                entry.kind = either ? Kind::Either : both ? Kind::Both : Kind::One;
                if (either || both) {
                    entry.first = find(GetToken(rest, either ? '|' : '&'));
                }
                entry.second = find(rest);
            }
        }
    }

    bool Met(const CharacterRecord& record, int category, int row) const
    {
        const Entry& entry = m_entries[category][row];
        const auto atTwo = [&record](const std::optional<SkillSlot>& slot) {
            return slot && record.SkillLevel[slot->category][slot->row] >= 2;
        };
        switch (entry.kind) {
        case Kind::None:
            return true;
        case Kind::One:
            return atTwo(entry.second);
        case Kind::Either:
            return atTwo(entry.first) || atTwo(entry.second);
        case Kind::Both:
            return atTwo(entry.first) && atTwo(entry.second);
        }
        return false;
    }

  private:
    enum class Kind : std::uint8_t { None, One, Either, Both };
    struct Entry final {
        Kind kind = Kind::None;
        std::optional<SkillSlot> first;  // before the "|" or "&"
        std::optional<SkillSlot> second; // after it, or the whole text; none: no such skill
    };
    SlotTable<Entry> m_entries{};
};

enum class RaiseKind : std::uint8_t { Attribute, Skill, Specialization };

struct Raise final {
    RaiseKind kind = RaiseKind::Attribute;
    int category = 0; // the attribute, for an attribute raise
    int row = 0;
    friend bool operator==(const Raise&, const Raise&) = default;
};

class Builder final {
  public:
    Builder(CharacterRules& rules, GeneratorScreen& screen, const Archetype& archetype, std::uint64_t seed)
        : m_rules(rules), m_screen(screen), m_archetype(archetype), m_random(seed, kRaiseStream),
          m_prerequisites(rules.Catalogue())
    {
    }

    // Raises until nothing more can be bought. Each step picks a group (an
    // attribute, or a skill category) among those that offer a raise, by the
    // archetype's weights, then one of the group's raises by its own weight.
    void Run()
    {
        for (;;) {
            m_groups.clear();
            m_groupWeights.clear();
            for (int group = 0; group < kGroupCount; ++group) {
                if (!Visit(group, [](const Raise&, std::uint64_t) { return false; })) {
                    m_groups.push_back(group);
                    m_groupWeights.push_back(GroupWeight(group));
                }
            }
            if (m_groups.empty()) {
                return;
            }
            // Weight 0 waits until nothing weighted is left to buy.
            if (std::all_of(m_groupWeights.begin(), m_groupWeights.end(),
                            [](std::uint64_t w) { return w == 0; })) {
                std::fill(m_groupWeights.begin(), m_groupWeights.end(), 1);
            }
            const int group = m_groups[m_random.Weighted(m_groupWeights)];
            m_raises.clear();
            m_raiseWeights.clear();
            Visit(group, [this](const Raise& raise, std::uint64_t weight) {
                m_raises.push_back(raise);
                m_raiseWeights.push_back(weight);
                return true;
            });
            const Raise raise = m_raises[m_random.Weighted(m_raiseWeights)];
            if (!Apply(raise)) {
                // The rules said no after all: never offer it again.
                m_refused.push_back(raise);
            }
        }
    }

  private:
    // Groups 0..9 are the attributes, 10..18 the skill categories.
    static constexpr int kGroupCount = kAttributeCount + kSkillCategoryCount;

    std::uint64_t GroupWeight(int group) const
    {
        const int weight =
            group < kAttributeCount
                ? m_archetype.AttributeWeight[static_cast<std::size_t>(group)]
                : m_archetype.CategoryWeight[static_cast<std::size_t>(group - kAttributeCount)];
        return static_cast<std::uint64_t>(std::max(weight, 0));
    }

    // Hands `visit(raise, weight)` each raise of `group` that the rules would
    // allow and the points pay for, in a fixed order, while it gives true;
    // gives false once `visit` has said stop.
    template <typename Visitor> bool Visit(int group, Visitor visit) const
    {
        const CharacterRecord& record = m_rules.Record();
        if (group < kAttributeCount) {
            const int v = record.AttributeValue[group];
            const int cost = CharacterRules::AttributeCost(v + 1) - CharacterRules::AttributeCost(v);
            if (v < record.AttributeMax && cost <= record.AttributePointsLeft) {
                return Offer(visit, Raise{RaiseKind::Attribute, group, 0}, 1);
            }
            return true;
        }
        const int c = group - kAttributeCount;
        const SkillCatalogue& catalogue = m_rules.Catalogue();
        // No level past the cap its attribute sets, with New Player Limits or
        // without: a character above it breaks a rule, and the next change of
        // an attribute would lower the level again.
        const int cap = std::min<int>(m_rules.SkillCap(c), record.SkillLevelCap);
        const long long factor = m_rules.LowAttributeRule(c) ? 2 : 1;
        for (int r = 0; r < kShownRowCount; ++r) {
            if (catalogue.SkillName[c][r].empty()) {
                continue;
            }
            const int level = record.SkillLevel[c][r];
            const int count = record.SpecializationCount[c][r];
            // The step from L to L + 1 costs 2L + 1, doubled for a complex
            // skill and again under the low-attribute rule.
            const long long amount = (2LL * level + 1) * factor * (catalogue.SkillComplex[c][r] ? 2 : 1);
            const bool waitsForSpecialization =
                catalogue.SpecializationRequired[c][r] && level == 2 && count == 0;
            if (level < cap && !waitsForSpecialization && amount <= record.SkillPointsLeft &&
                m_prerequisites.Met(record, c, r) &&
                !Offer(visit, Raise{RaiseKind::Skill, c, r},
                       kNewSkillWeight + kWeightPerLevel * static_cast<std::uint64_t>(std::max(level, 0)))) {
                return false;
            }
            // The specialization rule does not look at the points: only offer
            // one that they pay for.
            if (level >= 1 && record.SkillPointsLeft >= CharacterRules::kSpecializationCost &&
                !Offer(visit, Raise{RaiseKind::Specialization, c, r}, kSpecializationWeight)) {
                return false;
            }
        }
        return true;
    }

    template <typename Visitor> bool Offer(Visitor& visit, const Raise& raise, std::uint64_t weight) const
    {
        if (!m_refused.empty() && std::find(m_refused.begin(), m_refused.end(), raise) != m_refused.end()) {
            return true;
        }
        return visit(raise, weight);
    }

    // Runs the raise through the rules; gives whether they took it.
    bool Apply(const Raise& raise)
    {
        m_screen.refused = false;
        const CharacterRecord before = m_rules.Record();
        switch (raise.kind) {
        case RaiseKind::Attribute:
            m_rules.RaiseAttribute(raise.category);
            break;
        case RaiseKind::Skill:
            m_rules.SetSkillCatsSelection(raise.category);
            m_rules.RaiseSkillLevel(raise.row);
            break;
        case RaiseKind::Specialization:
            m_rules.SetSkillCatsSelection(raise.category);
            m_rules.EditSpecializations(raise.row);
            break;
        }
        return !m_screen.refused && !(m_rules.Record() == before);
    }

    CharacterRules& m_rules;
    GeneratorScreen& m_screen;
    const Archetype& m_archetype;
    SeededRandom m_random;
    Prerequisites m_prerequisites;
    std::vector<int> m_groups;
    std::vector<std::uint64_t> m_groupWeights;
    std::vector<Raise> m_raises;
    std::vector<std::uint64_t> m_raiseWeights;
    std::vector<Raise> m_refused;
};

} // namespace

std::string FallbackName(const Archetype& archetype, std::uint64_t seed)
{
    return archetype.Name + " " + std::to_string(seed);
}

void MakeRandomCharacter(CharacterRules& rules, const RandomCharacterRequest& request)
{
    GeneratorScreen screen;
    CharacterRules silent(screen, rules);
    silent.ResetCharacter();
    Builder(silent, screen, request.archetype, request.seed).Run();
    const std::string name =
        request.names.empty()
            ? FallbackName(request.archetype, request.seed)
            : request.names[SeededRandom(request.seed, kNameStream).Below(request.names.size())];
    silent.SetCharacterName(name);
    // As after loading a file: category 0 on show, the points and colours checked.
    silent.FinishLoading();
    rules.Restore(silent.Snapshot());
}

} // namespace vantorel
