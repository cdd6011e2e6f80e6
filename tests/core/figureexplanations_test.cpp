// Every figure explained: each derived value's explanation, worked out again
// from its own words, gives the value its box shows, and every number it
// names is the number that box or attribute holds; the same for both
// points-left figures and the Skill Max caption.

#include "rulesfixture.h"

#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <string>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

// Reads an explanation "Name N = sum[, rounded toward zero][, at least 1]":
// the name and number before " = ", each "Name N" the sum names, and the
// sum's value as ordinary arithmetic gives it.
struct ReadExplanation final {
    // The words before the head number, e.g. "Unarmed Dam" in "Unarmed Dam 6 = …".
    std::string name;
    // The figure the explanation claims, which the test compares with the box's own text.
    long long shown = 0;
    // Each "Name N" the sum names, in the order it names them; bare constants such as "+ 25" are
    // not included.
    std::vector<std::pair<std::string, long long>> named;
    // The sum's value once every name is replaced by its number, before any rounding or floor.
    double sum = 0;
    bool towardZero = false;
    bool atLeastOne = false;

    // Truncates first and floors second, so "Strength 1 = (Build 2 + Fitness 1) ÷ 2, rounded
    // toward zero" gives 1.5, then 1, and "Skill Max 1 = Agility -3 + 2, at least 1" gives -1,
    // then 1.
    long long Value() const
    {
        double value = towardZero ? std::trunc(sum) : sum;
        // The cast drops any fraction still left.
        return static_cast<long long>(atLeastOne ? std::max(1.0, value) : value);
    }
};

// A small arithmetic reader: + and - over × and ÷ over numbers and brackets.
class Arithmetic final {
  public:
    // Expects ASCII operators only: Read has already turned × and ÷ into * and /, and every named
    // number into a bracketed one.
    explicit Arithmetic(std::string text) : m_text(std::move(text)) {}

    // A sum must use up the whole text. Anything left over records a failure, but the value read
    // so far is still returned.
    double Whole()
    {
        const double value = Sum();
        EXPECT_EQ(m_at, m_text.size()) << "left unread: " << m_text.substr(m_at);
        return value;
    }

  private:
    // Lowest precedence and left to right, so "5 - 2 - 1" reads as 2, not 4.
    double Sum()
    {
        double value = Product();
        for (char op = Peek(); op == '+' || op == '-'; op = Peek()) {
            ++m_at;
            value += (op == '+' ? 1 : -1) * Product();
        }
        return value;
    }
    // Binds tighter than Sum, so "(2 + 1) * 5 + 25" reads as 40.
    double Product()
    {
        double value = Factor();
        for (char op = Peek(); op == '*' || op == '/'; op = Peek()) {
            ++m_at;
            const double next = Factor();
            value = op == '*' ? value * next : value / next;
        }
        return value;
    }
    // A factor is a bracketed sum or a number. std::stod takes a leading sign, so the bracketed
    // "(-3)" that Read writes for "Agility -3" reads as one factor. Text that is no number makes
    // std::stod throw, which fails the test.
    double Factor()
    {
        if (Peek() == '(') {
            ++m_at;
            const double value = Sum();
            // A missing closing bracket records a failure, and the cursor still steps past one
            // character.
            EXPECT_EQ(Peek(), ')');
            ++m_at;
            return value;
        }
        std::size_t used = 0;
        const double value = std::stod(m_text.substr(m_at), &used);
        m_at += used;
        return value;
    }
    // Skips spaces only. At the end it returns '\0', which stops the operator loops in Sum and
    // Product.
    char Peek()
    {
        while (m_at < m_text.size() && m_text[m_at] == ' ') {
            ++m_at;
        }
        return m_at < m_text.size() ? m_text[m_at] : '\0';
    }

    std::string m_text;
    // The one cursor that every reading method advances.
    std::size_t m_at = 0;
};

// Each search resumes after the inserted text, so a replacement that contains the searched text
// cannot loop. Here it turns the multi-byte × and ÷ into single ASCII operators.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

ReadExplanation Read(const std::string& explanation)
{
    ReadExplanation read;
    // The lazy name stops at the first " N = " after it. The name must start with a capital and
    // may hold spaces and hyphens, e.g. "Unarmed Dam 6 = …".
    static const std::regex head(R"(^([A-Z][A-Za-z -]*?) (-?[0-9]+) = (.*)$)");
    std::smatch parts;
    // On a mismatch the read stays empty, with shown 0 and no names, so the caller's checks fail
    // as well instead of crashing.
    if (!std::regex_match(explanation, parts, head)) {
        ADD_FAILURE() << "not an explanation: " << explanation;
        return read;
    }
    read.name = parts[1];
    read.shown = std::stoll(parts[2]);
    std::string sum = parts[3];
    // Suffixes are stripped in this order, so "…, rounded toward zero, at least 1" loses both. In
    // the reverse order ", at least 1" would stay in the sum and fail the arithmetic.
    for (const auto& [suffix, flag] : {std::pair{", at least 1", &read.atLeastOne},
                                       std::pair{", rounded toward zero", &read.towardZero}}) {
        if (sum.ends_with(suffix)) {
            *flag = true;
            sum.resize(sum.size() - std::string(suffix).size());
        }
    }
    // One or more capitalised words, hyphens allowed as in "Hand-to-Hand", then a signed integer.
    static const std::regex named(R"(([A-Z][A-Za-z-]*(?: [A-Z][A-Za-z-]*)*) (-?[0-9]+))");
    std::string numbers;
    auto from = sum.cbegin();
    // Rebuilds the sum with each "Name N" replaced by "(N)", e.g. "Agility -3 + 2" becomes "(-3) +
    // 2", which reads as -1.
    for (std::sregex_iterator it(sum.begin(), sum.end(), named), end; it != end; ++it) {
        read.named.emplace_back((*it)[1], std::stoll((*it)[2]));
        numbers.append(from, (*it)[0].first).append("(" + (*it)[2].str() + ")");
        from = (*it)[0].second;
    }
    numbers.append(from, sum.cend());
    read.sum = Arithmetic(Replaced(Replaced(numbers, "×", "*"), "÷", "/")).Whole();
    return read;
}

struct CharacterCase {
    std::string name;
    std::function<void(RulesHarness&)> make;
};

class FigureExplanationsTest : public RulesParamTest<CharacterCase> {};

TEST_P(FigureExplanationsTest, everyExplanation_givesTheValueShown_fromTheNumbersInUse)
{
    Start(CatalogueBuilder{}.Add(0, "Melee").Add(0, "Hand-to-Hand").Add(3, "Painting").Add(8, "Meditation"));
    GetParam().make(*this);

    // What each name stands for: the attributes as their boxes count
    // (rounded down), the derived values as shown, the damage skills' levels.
    std::map<std::string, long long> numbers;
    for (int i = 0; i < kAttributeCount; ++i) {
        // Attribute boxes may hold fractions, so each counts rounded down: "2.6" counts as 2 and
        // "-0.5" as -1.
        numbers[AttributeName(i)] = static_cast<long long>(std::floor(std::stod(Shown().Att[i].str())));
    }
    for (std::size_t k = 0; k < kDerivedCount; ++k) {
        const std::string caption(DerivedNames[k].Caption);
        // Keyed by the caption up to " (", the form in which an explanation names the value.
        numbers[caption.substr(0, caption.find(" ("))] = std::stoll(Shown().Att[kAttributeCount + k].str());
    }
    // The damage sums name these two skills, so their levels come straight from the record.
    numbers["Melee"] = Rec().SkillLevel[0][0];
    numbers["Hand-to-Hand"] = Rec().SkillLevel[0][1];

    const Explanations explanations = rules.Explain();
    for (std::size_t k = 0; k < kDerivedCount; ++k) {
        SCOPED_TRACE(explanations.Derived[k]);
        const ReadExplanation read = Read(explanations.Derived[k]);
        // The claimed number must match the box's text exactly, not merely its numeric value.
        EXPECT_EQ(std::to_string(read.shown), Shown().Att[kAttributeCount + k].str());
        // Working the sum out again must give the claimed figure.
        EXPECT_EQ(read.Value(), read.shown);
        EXPECT_GE(read.named.size(), 1u);
        for (const auto& [name, value] : read.named) {
            // at() throws for a name the map lacks, so an explanation naming anything unknown
            // fails.
            EXPECT_EQ(value, numbers.at(name)) << name;
        }
    }

    // Checks "P what: S spent, L left", e.g. "30 attribute points: 28 spent, 2 left". P must be
    // the pool, L the shown text, and S must equal P less L. An ASSERT failure here leaves only
    // the lambda.
    const auto points = [](const std::string& text, const char* what, long long pool,
                           const std::string& left) {
        SCOPED_TRACE(text);
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(
            text, parts,
            std::regex(R"(^(-?[0-9]+) )" + std::string(what) + R"(: (-?[0-9]+) spent, (-?[0-9]+) left$)")));
        EXPECT_EQ(std::stoll(parts[1]), pool);
        EXPECT_EQ(parts[3].str(), left);
        EXPECT_EQ(std::stoll(parts[2]), pool - std::stoll(parts[3]));
    };
    points(explanations.AttPoints, "attribute points", Rec().AttributePool, Shown().AttPoints);
    points(explanations.RemainingSkillPoints, "skill points", Rec().SkillPool, Shown().RemainingSkillPoints);

    SCOPED_TRACE(explanations.SkillMaxLabel2);
    // Skill Max names exactly one number: the raw record value of the attribute of the category on
    // show, not the floored box count.
    const ReadExplanation skillMax = Read(explanations.SkillMaxLabel2);
    EXPECT_EQ(skillMax.name, "Skill Max");
    EXPECT_EQ(std::to_string(skillMax.shown), Shown().SkillMaxLabel2.str());
    EXPECT_EQ(skillMax.Value(), skillMax.shown);
    ASSERT_EQ(skillMax.named.size(), 1u);
    EXPECT_EQ(skillMax.named[0].first, AttributeName(Rec().CurrentCategory));
    EXPECT_EQ(skillMax.named[0].second, Rec().AttributeValue[Rec().CurrentCategory]);
}

INSTANTIATE_TEST_SUITE_P(Characters, FigureExplanationsTest,
                         ::testing::Values(CharacterCase{"fresh", [](RulesHarness&) {}},
                                           CharacterCase{
                                               "busy",
                                               [](RulesHarness& h) {
                                                   h.SelectCinematic();
                                                   h.Paste(AGI, "2");
                                                   h.Paste(BLD, "3");
                                                   h.Paste(FIT, "2");
                                                   // Negative values exercise the signed numbers the
                                                   // readers must accept.
                                                   h.Paste(PSY, "-1");
                                                   h.Paste(WIL, "4");
                                                   h.LoadSkills({{"Melee", 3}, {"Hand-to-Hand", 1}});
                                               }},
                                           CharacterCase{"everythingLowest_valuesHeldAtOne",
                                                         [](RulesHarness& h) {
                                                             for (int i = 0; i < kAttributeCount; ++i) {
                                                                 // Every attribute at -4 pushes each derived sum
                                                                 // below 1, so each value rests on its "at least 1"
                                                                 // floor.
                                                                 h.Paste(i, "-4");
                                                             }
                                                         }},
                                           CharacterCase{"halvesAndThirdsBelowZero_roundTowardZero",
                                                         [](RulesHarness& h) {
                                                             // Odd negative sums, so the halves and thirds must
                                                             // truncate toward zero rather than round down.
                                                             h.Paste(FIT, "-1");
                                                             h.Paste(PSY, "-1");
                                                             h.Paste(BLD, "-2");
                                                         }},
                                           CharacterCase{"fractionInABox_countsRoundedDown",
                                                         [](RulesHarness& h) { h.Paste(BLD, "2.6"); }},
                                           CharacterCase{"overspentPools_andALowSkillMax",
                                                         [](RulesHarness& h) {
                                                             h.Paste(AGI, "5");
                                                             h.Paste(CRE, "5");
                                                             h.Paste(KNO, "5");
                                                             h.LoadSkills({{"Melee", 7}, {"Meditation", 1}});
                                                             // Lowering AGI after the points are spent leaves
                                                             // both pools overspent and the skill maximum low.
                                                             h.Paste(AGI, "-3");
                                                             // The category on show decides which attribute Skill
                                                             // Max names.
                                                             h.ShowCategory(0);
                                                         }},
                                           CharacterCase{"otherCategoryOnShow",
                                                         [](RulesHarness& h) {
                                                             h.Paste(CRE, "1");
                                                             h.ShowCategory(3);
                                                         }}),
                         CaseName{});

TEST(FigureExplanationsWordsTest, saysTheSumInWords)
{
    DerivedInputs inputs;
    inputs.build = 2;
    inputs.fitness = 1;
    inputs.psyche = 2;
    inputs.willpower = 1;
    const DerivedValues derived = ComputeDerived(inputs, true);
    // Worked through: (2 + 1) ÷ 2 = 1.5, truncated to 1.
    EXPECT_EQ(derived.explanation[0], "Strength 1 = (Build 2 + Fitness 1) ÷ 2, rounded toward zero");
    // (2 + 1) × 5 + 25 = 40.
    EXPECT_EQ(derived.explanation[2], "Stamina 40 = (Build 2 + Health 1) × 5 + 25");
    // 2 + 1 + 0 + 3 = 6, which is above the floor of 1.
    EXPECT_EQ(derived.explanation[3], "Unarmed Dam 6 = Build 2 + Strength 1 + Melee 0 + 3, at least 1");
    EXPECT_EQ(PointsExplanation(30, 2, "attribute points"), "30 attribute points: 28 spent, 2 left");
    // -3 + 2 = -1, which the floor raises to 1.
    EXPECT_EQ(SkillMaxOf("Agility", -3, true).explanation, "Skill Max 1 = Agility -3 + 2, at least 1");
}

} // namespace
} // namespace vantorel::testing
