// Attributes: the "+" and "-" buttons, typed values, the derived values and the
// skill point refresh that every attribute change ends with.

#include "rulesfixture.h"

#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

using Derived9 = std::array<std::string, 9>;
// What a fresh all-zero character shows, in the order STR, HEA, STA, UD, AD, Flesh, Deep, Instant
// Death, Shock.
const Derived9 kFreshDerived{"0", "0", "25", "3", "3", "13", "25", "50", "5"};

class AttributeRulesTest : public RulesTest {
  protected:
    void SetUp() override
    {
        // The first argument of Add is the category index: Acrobatics and Dodge lie in category 0,
        // whose skills the AGI buttons recalculate below, and Meditation lies in category 8.
        Start(CatalogueBuilder{}.Add(0, "Acrobatics").Add(0, "Dodge").Complex().Add(8, "Meditation"));
    }
};

// AttributeCost is the total cost of a value: (v + 1) squared at or above -1, and minus that
// below, so -4 gives -9. A step's price is the difference of two totals, so 3 to 4 costs 25 - 16 =
// 9. A fresh character has already spent 10 on ten attributes at 0.
TEST(AttributeCostTest, cumulativeCostAcrossTheWholeRange)
{
    const std::vector<std::pair<int, int>> cases{{-4, -9}, {-3, -4}, {-2, -1}, {-1, 0}, {0, 1},
                                                 {1, 4},   {2, 9},   {3, 16},  {4, 25}, {5, 36}};
    for (const auto& [v, cost] : cases) {
        EXPECT_EQ(CharacterRules::AttributeCost(v), cost) << "v = " << v;
    }
}

// Positive values are cut toward zero; negative ones take the floor of x + 0.99. So -1.5 gives
// floor(-0.51) = -1, -4/3 gives floor(-0.34) = -1, and -7.0 gives floor(-6.01) = -7. The result is
// then clamped to the 16-bit range.
TEST(RoundTest, towardZeroForHalvesAndThirds_floorPlusPointNineNineBelowZero)
{
    const std::vector<std::pair<double, int>> cases{
        {2.5, 2},
        {1.5, 1},
        {0.0, 0},
        {-1.5, -1},
        {-0.5, 0},
        {-7.0, -7},
        {-1.0, -1},
        {-2.0 / 3.0, 0},
        {-4.0 / 3.0, -1},
        {-5.0 / 3.0, -1},
        // 0.99 rather than 1: just below a whole number rounds away from zero.
        {-1.995, -2},
        {-0.005, 0},
        {17.99, 17},
        // the result is a 16-bit number and never wraps
        {40000.0, 32767},
        {-40000.0, -32768}};
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(CharacterRules::Round(x), expected) << "x = " << x;
    }
}

TEST_F(AttributeRulesTest, buttonsWalkTheWholeRange_chargingAndRefundingEachStep)
{
    // Cinematic leaves 40 points on a fresh character, which is enough for the full climb to 5
    // later on.
    SelectCinematic();
    ASSERT_EQ(AttributePoints(), 40);

    // Down from 0 to -4 gives back 1, 1, 3 and 5.
    const std::vector<int> afterLowering{41, 42, 45, 50};
    // Each press refunds the drop in total cost: 0 to -1 gives back 1 - 0 = 1, -1 to -2 gives back
    // 0 - (-1) = 1, and then 3 and 5.
    for (size_t k = 0; k < afterLowering.size(); ++k) {
        LowerAttr(AGI);
        const int value = -1 - static_cast<int>(k);
        EXPECT_EQ(AttributePoints(), afterLowering[k]);
        EXPECT_EQ(Rec().AttributeValue[AGI], value);
        EXPECT_EQ(Shown().Att[AGI], std::to_string(value));
        EXPECT_EQ(Shown().AttPoints, std::to_string(afterLowering[k]));
    }
    EXPECT_EQ(screen.Beeps(), 0);
    // At -4 the lower button beeps, and neither the value nor the points change.
    LowerAttr(AGI);
    EXPECT_EQ(screen.Beeps(), 1);
    EXPECT_EQ(Rec().AttributeValue[AGI], -4);
    EXPECT_EQ(AttributePoints(), 50);

    // Up from -4 to 5 costs 5, 3, 1, 1, 3, 5, 7, 9, 11.
    screen.Clear();
    // Each figure is the one before minus the step's cost; the last step, 4 to 5, costs 36 - 25 =
    // 11 and leaves 5. No beep follows on the way up, because every step is paid from the points
    // left.
    const std::vector<int> afterRaising{45, 42, 41, 40, 37, 32, 25, 16, 5};
    for (size_t k = 0; k < afterRaising.size(); ++k) {
        RaiseAttr(AGI);
        const int value = -3 + static_cast<int>(k);
        EXPECT_EQ(AttributePoints(), afterRaising[k]) << "raise to " << value;
        EXPECT_EQ(Rec().AttributeValue[AGI], value);
        EXPECT_EQ(Shown().Att[AGI], std::to_string(value));
    }
    EXPECT_EQ(screen.Beeps(), 0);
}

TEST_F(AttributeRulesTest, raiseWithTooFewPoints_beepsAndChangesNothing)
{
    // The fixture's level leaves 20 attribute points on a fresh character.
    RaiseAttr(AGI, 3);
    EXPECT_EQ(AttributePoints(), 5); // 3 + 5 + 7 spent
    RaiseAttr(AGI);                  // 9 needed
    // The step 3 to 4 needs 9 of the 5 left, so the button beeps and leaves value, box and figure
    // as they were.
    EXPECT_EQ(screen.Beeps(), 1);
    EXPECT_EQ(Rec().AttributeValue[AGI], 3);
    EXPECT_EQ(Shown().Att[AGI], "3");
    EXPECT_EQ(AttributePoints(), 5);
    EXPECT_EQ(Shown().AttPoints, "5");
}

TEST_F(AttributeRulesTest, raiseWithExactlyTheStepCostLeft_succeedsAndLeavesZero)
{
    Paste(AGI, "3");  // 15 spent, 5 left
    Paste(APP, "-2"); // 2 back
    Paste(CRE, "-2"); // 2 back: 9 left, the cost of 3 -> 4
    ASSERT_EQ(AttributePoints(), 9);
    screen.Clear();

    // A step whose cost equals the points left is allowed; only a cost above them is refused.
    RaiseAttr(AGI);
    EXPECT_EQ(screen.Beeps(), 0);
    EXPECT_EQ(Rec().AttributeValue[AGI], 4);
    EXPECT_EQ(AttributePoints(), 0);
    EXPECT_EQ(Shown().AttPoints, "0");
    // Zero left is not red; only a figure below zero is.
    EXPECT_FALSE(Shown().AttPointsRed);
}

TEST_F(AttributeRulesTest, raiseAtMaximum_beepsEvenWithPointsToSpare)
{
    // Cinematic gives 40, and AGI 5 takes 36 - 1 = 35 of them.
    SelectCinematic();
    Paste(AGI, "5");  // 35 spent: 5 left
    Paste(APP, "-4"); // 10 back: 15 left, more than the 13 a sixth step would cost
    screen.Clear();

    // At 5 the raise is refused for the range alone, though 15 would cover the step.
    RaiseAttr(AGI);
    EXPECT_EQ(screen.Beeps(), 1);
    EXPECT_EQ(Rec().AttributeValue[AGI], 5);
    EXPECT_EQ(AttributePoints(), 15);
}

TEST_F(AttributeRulesTest, buttonsRecolourThePointsLeft)
{
    Paste(AGI, "5"); // 35 spent from 20
    EXPECT_EQ(AttributePoints(), -15);
    // Typed values are not checked against the points left, so 20 - 35 = -15 is stored and shown
    // red.
    EXPECT_TRUE(Shown().AttPointsRed);

    LowerAttr(AGI); // 11 back
    EXPECT_EQ(AttributePoints(), -4);
    EXPECT_TRUE(Shown().AttPointsRed);

    LowerAttr(AGI); // 9 back
    EXPECT_EQ(AttributePoints(), 5);
    // Each button press recolours the figure: red while it is below zero, plain again at 5.
    EXPECT_FALSE(Shown().AttPointsRed);
}

// --- typed values --------------------------------------------------------------

struct TypedCase {
    std::string name;
    std::string before; // pasted first ("" leaves the fresh "0")
    std::string typed;  // then one change of the text to this
    // Value stored in the record after the change.
    int value;
    // Text the box shows afterwards: the typed text when it is taken, the stored value's text when
    // it is refused.
    std::string box;
    // Attribute points left, starting from the fresh 20.
    int points;
    // Beeps counted after the screen was cleared, so only those of the typed change.
    int beeps;
};

class TypedAttributeTest : public RulesParamTest<TypedCase> {};

TEST_P(TypedAttributeTest, oneChangeOfTheText)
{
    const TypedCase& c = GetParam();
    // Climbing sits in category 2, the category of BLD, which is the attribute typed into.
    Start(CatalogueBuilder{}.Add(2, "Climbing"));
    if (!c.before.empty()) {
        Paste(BLD, c.before);
    }
    screen.Clear();

    Paste(BLD, c.typed);

    EXPECT_EQ(Rec().AttributeValue[BLD], c.value);
    EXPECT_EQ(Shown().Att[BLD], c.box);
    EXPECT_EQ(AttributePoints(), c.points);
    EXPECT_EQ(Shown().AttPoints, std::to_string(c.points));
    EXPECT_EQ(Shown().AttPointsRed, c.points < 0);
    EXPECT_EQ(screen.Beeps(), c.beeps);
    // SuppressChange is false again after the change, whether the change was refused or taken.
    EXPECT_FALSE(Rec().SuppressChange);
}

// Out-of-range numbers (6, -5, 32767) beep and restore the stored 2, which keeps 20 - (9 - 1) =
// 12. Text that reads as no 16-bit number, including an empty box, letters and 40000, counts as 0
// without a beep and stays in the box. Fractions round to the stored value: 2.7 becomes 3, while
// 2.5 and 3.5 become 2 and 4, and 4 costs 25 - 1 = 24, leaving -4.
INSTANTIATE_TEST_SUITE_P(Cases, TypedAttributeTest,
                         ::testing::Values(
                             // no check against the points left: the figure goes negative and turns red
                             TypedCase{"fiveOverZero_overspendsWithoutBeep", "", "5", 5, "5", -15, 0},
                             TypedCase{"six_beepsAndShowsStoredValue", "2", "6", 2, "2", 12, 1},
                             TypedCase{"minusFive_beepsAndShowsStoredValue", "2", "-5", 2, "2", 12, 1},
                             TypedCase{"largestNumber_beepsAndShowsStoredValue", "2", "32767", 2, "2", 12, 1},
                             TypedCase{"emptyBox_countsAsZero_boxStaysEmpty", "2", "", 0, "", 20, 0},
                             TypedCase{"letters_countAsZero_textStays", "2", "abc", 0, "abc", 20, 0},
                             TypedCase{"beyond16Bit_countsAsZero", "2", "40000", 0, "40000", 20, 0},
                             TypedCase{"minusFour_refundsToMinimum", "", "-4", -4, "-4", 30, 0},
                             TypedCase{"twoPointSeven_storesThree", "", "2.7", 3, "2.7", 5, 0},
                             TypedCase{"twoPointFive_storesTwo", "", "2.5", 2, "2.5", 12, 0},
                             TypedCase{"threePointFive_storesFour", "", "3.5", 4, "3.5", -4, 0},
                             TypedCase{"blanksAround_readAsNumber", "", " 3 ", 3, " 3 ", 5, 0},
                             TypedCase{"downFromFive_refundsDifference", "5", "1", 1, "1", 17, 0}),
                         CaseName{});

struct KeysCase {
    std::string name;
    // Text pasted before the box is emptied; an empty text leaves the fresh 0.
    std::string before;
    std::string keys;             // typed one character at a time into the emptied box
    std::vector<int> pointsAfter; // after emptying, then after each key
    // Value stored after the last key.
    int value;
    std::string box;
    // Beeps from the emptying onward.
    int beeps;
};

class KeyByKeyAttributeTest : public RulesParamTest<KeysCase> {};

TEST_P(KeyByKeyAttributeTest, eachKeystrokeChargesFromThePreviousRun)
{
    const KeysCase& c = GetParam();
    Start(CatalogueBuilder{});
    if (!c.before.empty()) {
        Paste(AGI, c.before);
    }
    screen.Clear();

    std::vector<int> points;
    // Emptying the box is a change of its own: it stores 0 and refunds down to the fresh cost.
    rules.SetAttributeText(AGI, "");
    points.push_back(AttributePoints());
    for (size_t k = 1; k <= c.keys.size(); ++k) {
        // Each prefix of keys is written as a separate text change, so every key is charged or
        // refunded against the value the previous run stored.
        rules.SetAttributeText(AGI, c.keys.substr(0, k));
        points.push_back(AttributePoints());
    }

    EXPECT_EQ(points, c.pointsAfter);
    EXPECT_EQ(Rec().AttributeValue[AGI], c.value);
    EXPECT_EQ(Shown().Att[AGI], c.box);
    EXPECT_EQ(screen.Beeps(), c.beeps);
}

// In twelve, the 1 costs 3 (20 becomes 17) and 12 is out of range, so the box beeps and goes back
// to the stored 1.
INSTANTIATE_TEST_SUITE_P(Cases, KeyByKeyAttributeTest,
                         ::testing::Values(
                             // emptying a box stored at 2 gives back 8; a 3 then costs 15
                             KeysCase{"clearThenThree", "2", "3", {20, 5}, 3, "3", 0},
                             // the lone minus sign is 0, then -3 gives back 5
                             KeysCase{"minusThree", "", "-3", {20, 20, 25}, -3, "-3", 0},
                             KeysCase{"minusThreeFromTwo", "2", "-3", {20, 20, 25}, -3, "-3", 0},
                             // -5 is refused after the minus sign stored 0: the box shows 0 again
                             KeysCase{"minusFive", "", "-5", {20, 20, 20}, 0, "0", 1},
                             KeysCase{"twelve_refusedAtSecondKey", "", "12", {20, 17, 17}, 1, "1", 1}),
                         CaseName{});

TEST_F(AttributeRulesTest, writingTheTextAlreadyShown_runsNothing_anotherFormOfTheSameValueRunsTheRule)
{
    Paste(AGI, "5");
    Type("Acrobatics", "7"); // 49 from 40; skill changes leave the colour alone
    ASSERT_EQ(SkillPoints(), -9);
    ASSERT_FALSE(Shown().RemainingSkillPointsRed);

    Paste(APP, "0"); // the box already shows "0"
    EXPECT_FALSE(Shown().RemainingSkillPointsRed);

    Paste(APP, "00"); // a change of text: the rule runs and recalculates
    EXPECT_TRUE(Shown().RemainingSkillPointsRed);
    // The numbers do not move, since 00 is still 0; only the colour catches up with the -9.
    EXPECT_EQ(SkillPoints(), -9);
    EXPECT_EQ(AttributePoints(), -15);
}

TEST_F(AttributeRulesTest, refusedTypedValue_stillRecalculatesSkillPoints)
{
    Paste(AGI, "5");
    Type("Acrobatics", "7");
    ASSERT_FALSE(Shown().RemainingSkillPointsRed);

    // 9 is out of range, so the box beeps and the stored 5 is written back into it.
    Paste(AGI, "9");
    EXPECT_EQ(screen.Beeps(), 1);
    EXPECT_EQ(Shown().Att[AGI], "5");
    EXPECT_EQ(Rec().AttributeValue[AGI], 5);
    EXPECT_TRUE(Shown().RemainingSkillPointsRed); // the restoring write recalculated
    // The refused change leaves the skill level alone.
    EXPECT_EQ(Row("Acrobatics").LevelText, "7");
}

TEST_F(AttributeRulesTest, refusedButton_runsNoRecalculation)
{
    Paste(AGI, "5");
    Paste(APP, "-4");
    Type("Acrobatics", "7");
    screen.Clear();

    RaiseAttr(AGI); // at the maximum
    LowerAttr(APP); // at the minimum
    EXPECT_EQ(screen.Beeps(), 2);
    // No recalculation follows a refused button, so the -9 is still not red.
    EXPECT_FALSE(Shown().RemainingSkillPointsRed);
    EXPECT_EQ(SkillPoints(), -9);
}

TEST_F(AttributeRulesTest, buttons_recalculateTheSkillsOfTheirCategory)
{
    Raise("Acrobatics", 2); // 1 + 3
    ASSERT_EQ(SkillPoints(), 36);

    LowerAttr(AGI); // AGI -1: the level is held at 1
    EXPECT_EQ(Level("Acrobatics"), 1);
    EXPECT_EQ(Row("Acrobatics").LevelText, "1");
    // Cutting the level from 2 to 1 refunds that level's cost of 3, so 36 becomes 39.
    EXPECT_EQ(SkillPoints(), 39);
    EXPECT_EQ(Shown().RemainingSkillPoints, "39");
    // SkillMaxLabel2 follows AGI: it shows 1 at AGI -1 and 2 at AGI 0.
    EXPECT_EQ(Shown().SkillMaxLabel2, "1");

    LowerAttr(AGI); // AGI -2 under New Player Limits: the level costs double
    EXPECT_EQ(SkillPoints(), 38);

    // Back at AGI -1 the doubling ends, and the extra 1 comes back: 39.
    RaiseAttr(AGI);
    EXPECT_EQ(SkillPoints(), 39);
    RaiseAttr(AGI); // back at 0: the level stays 1
    // Raising the attribute never restores a level that was cut.
    EXPECT_EQ(Level("Acrobatics"), 1);
    EXPECT_EQ(SkillPoints(), 39);
    EXPECT_EQ(Shown().SkillMaxLabel2, "2");
}

// --- derived values --------------------------------------------------------------

struct DerivedCase {
    std::string name;
    std::string bld, fit, psy, wil; // texts typed into the boxes; "" leaves "0"
    // Melee level typed in category 2; 0 leaves it untouched.
    int melee;
    // Hand-to-Hand level typed in category 0; 0 leaves it untouched.
    int handToHand;
    Derived9 expected; // STR, HEA, STA, UD, AD, Flesh, Deep, Instant Death, Shock
};

class DerivedValuesTest : public RulesParamTest<DerivedCase> {};

TEST_P(DerivedValuesTest, followTheAttributesAndTheTwoFightingSkills)
{
    const DerivedCase& c = GetParam();
    // Melee lies in Build's category and Hand-to-Hand in Agility's, so that their
    // levels are allowed by the attributes of these cases.
    Start(CatalogueBuilder{}.Add(0, "Hand-to-Hand").Add(2, "Climbing").Add(2, "Melee"));
    SelectCinematic();
    const std::vector<std::pair<int, std::string>> typed{
        {BLD, c.bld}, {FIT, c.fit}, {PSY, c.psy}, {WIL, c.wil}};
    for (const auto& [attribute, text] : typed) {
        if (!text.empty()) {
            Paste(attribute, text);
        }
    }
    // The skill's category is shown before its level is typed, and the ASSERT stops the case if
    // the level was not taken.
    if (c.melee > 0) {
        ShowCategory(2);
        Type("Melee", std::to_string(c.melee));
        ASSERT_EQ(Level("Melee"), c.melee);
    }
    if (c.handToHand > 0) {
        ShowCategory(0);
        Type("Hand-to-Hand", std::to_string(c.handToHand));
        ASSERT_EQ(Level("Hand-to-Hand"), c.handToHand);
    }
    EXPECT_EQ(Derived(), c.expected);
}

// The cases fit STR = Round((BLD + FIT) / 2), HEA = Round((FIT + PSY + WIL) / 3), STA = 25 + 5 *
// (BLD + HEA), Deep = STA, Instant Death = 2 * STA and Shock = 5 + HEA, with Round as tested
// above. For healthOfMinusFiveThirds, -5/3 gives HEA -1, STR gives Round(-1) = -1, STA gives 25 -
// 5 = 20 and Shock gives 4. For buildMinusThree, -3/2 = -1.5 gives STR -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DerivedValuesTest,
    ::testing::Values(
        DerivedCase{"allMinusFour",
                    "-4",
                    "-4",
                    "-4",
                    "-4",
                    0,
                    0,
                    {"-4", "-4", "-15", "1", "1", "-7", "-15", "-30", "1"}},
        DerivedCase{
            "allFive", "5", "5", "5", "5", 0, 0, {"5", "5", "75", "13", "13", "38", "75", "150", "10"}},
        DerivedCase{"buildOne_strengthZero",
                    "1",
                    "",
                    "",
                    "",
                    0,
                    0,
                    {"0", "0", "30", "4", "4", "15", "30", "60", "5"}},
        DerivedCase{"buildMinusOne_strengthZero",
                    "-1",
                    "",
                    "",
                    "",
                    0,
                    0,
                    {"0", "0", "20", "2", "2", "10", "20", "40", "5"}},
        DerivedCase{"buildMinusThree_strengthMinusOne",
                    "-3",
                    "",
                    "",
                    "",
                    0,
                    0,
                    {"-1", "0", "10", "1", "1", "5", "10", "20", "5"}},
        DerivedCase{
            "healthOfFiveThirds", "", "2", "2", "1", 0, 0, {"1", "1", "30", "4", "4", "15", "30", "60", "6"}},
        DerivedCase{"healthOfMinusFiveThirds",
                    "",
                    "-2",
                    "-2",
                    "-1",
                    0,
                    0,
                    {"-1", "-1", "20", "2", "2", "10", "20", "40", "4"}},
        DerivedCase{"staminaMinusTen_fleshWoundMinusFour",
                    "-4",
                    "-4",
                    "-4",
                    "-1",
                    0,
                    0,
                    {"-4", "-3", "-10", "1", "1", "-4", "-10", "-20", "2"}},
        DerivedCase{"staminaThirtyFive_fleshWoundEighteen",
                    "2",
                    "",
                    "",
                    "",
                    0,
                    0,
                    {"1", "0", "35", "6", "6", "18", "35", "70", "5"}},
        DerivedCase{"meleeFeedsUnarmedDamage",
                    "2",
                    "2",
                    "",
                    "",
                    3,
                    0,
                    {"2", "0", "35", "10", "7", "18", "35", "70", "5"}},
        DerivedCase{"handToHandFeedsArmedDamage",
                    "",
                    "",
                    "",
                    "",
                    0,
                    2,
                    {"0", "0", "25", "3", "5", "13", "25", "50", "5"}},
        // while a box shows a fraction the value is taken rounded down
        DerivedCase{"buildShowsTwoPointSeven_takenAsTwo",
                    "2.7",
                    "",
                    "",
                    "",
                    0,
                    0,
                    {"1", "0", "35", "6", "6", "18", "35", "70", "5"}},
        DerivedCase{"healthInputsShowTwoPointSeven_takenAsTwo",
                    "",
                    "2.7",
                    "2.7",
                    "2.7",
                    0,
                    0,
                    {"1", "2", "35", "4", "4", "18", "35", "70", "7"}},
        DerivedCase{"buildShowsMinusTwoPointFive_takenAsMinusThree",
                    "-2.5",
                    "",
                    "",
                    "",
                    0,
                    0,
                    {"-1", "0", "10", "1", "1", "5", "10", "20", "5"}}),
    CaseName{});

TEST_F(AttributeRulesTest, buttonAfterAFraction_derivedValuesUseTheStoredValue)
{
    SelectCinematic();
    // 2.7 is stored as 3, which costs 16 - 1 = 15 of Cinematic's 40.
    Paste(BLD, "2.7");
    EXPECT_EQ(Rec().AttributeValue[BLD], 3);
    EXPECT_EQ(AttributePoints(), 25);

    // The button steps from the stored 3, not from the text, so 3 to 4 costs 25 - 16 = 9.
    RaiseAttr(BLD);
    EXPECT_EQ(Rec().AttributeValue[BLD], 4);
    EXPECT_EQ(Shown().Att[BLD], "4");
    EXPECT_EQ(AttributePoints(), 16);
    // The derived values follow the stored 4: STR is Round(4 / 2) = 2 and STA is 25 + 5 * 4 = 45.
    EXPECT_EQ(Derived(), (Derived9{"2", "0", "45", "9", "9", "23", "45", "90", "5"}));
}

TEST_F(AttributeRulesTest, attributeWithoutDerivedRole_leavesDerivedValuesAlone)
{
    // AGI, KNO and INF enter none of the derived values, so all nine keep the fresh figures.
    Paste(AGI, "5");
    Paste(KNO, "-4");
    LowerAttr(INF);
    EXPECT_EQ(Derived(), kFreshDerived);
}

} // namespace
} // namespace vantorel::testing
