#include "core/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace vantorel {

void PrintTo(const Rgb& colour, std::ostream* out)
{
    *out << '(' << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue} << ')';
}

namespace {

const Rgb kBlack{0, 0, 0};
const Rgb kWhite{255, 255, 255};

TEST(ContrastRatio, followsTheGuidelinesFigures)
{
    EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({12, 200, 90}, {12, 200, 90}), 1.0);
    // The grey known to fall just short on white, and the one known to pass.
    EXPECT_NEAR(ContrastRatio({119, 119, 119}, kWhite), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio({118, 118, 118}, kWhite), 4.54, 0.01);
    // Pure red on white, the reason the window's red is a little darker.
    EXPECT_NEAR(ContrastRatio({255, 0, 0}, kWhite), 4.0, 0.01);
}

struct ReadableCase {
    const char* label;
    Rgb wanted;
    Rgb background;
    Rgb expected;
};

class ReadableOnTest : public testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableOnTest, keepsTheHue_movingTheLightnessNoFurtherThanNeeded)
{
    const ReadableCase& c = GetParam();
    const Rgb readable = ReadableOn(c.wanted, c.background);
    EXPECT_EQ(readable, c.expected);
    EXPECT_GE(ContrastRatio(readable, c.background), kReadableContrast);
}

INSTANTIATE_TEST_SUITE_P(Colours, ReadableOnTest,
                         testing::Values(
                             // Passing already: unchanged, to the last bit.
                             ReadableCase{"blue on white", {0, 0, 255}, kWhite, {0, 0, 255}},
                             ReadableCase{"blue on light grey", {0, 0, 255}, {239, 239, 239}, {0, 0, 255}},
                             ReadableCase{"grey on white", {96, 96, 96}, kWhite, {96, 96, 96}},
                             ReadableCase{"white on black", kWhite, kBlack, kWhite},
                             // Light backgrounds: darker, by the least that passes.
                             ReadableCase{"red on white", {255, 0, 0}, kWhite, {238, 0, 0}},
                             ReadableCase{"red on light grey", {255, 0, 0}, {239, 239, 239}, {220, 0, 0}},
                             // Dark backgrounds: lighter, the hue kept (red stays red, blue blue).
                             ReadableCase{"red on dark grey", {255, 0, 0}, {42, 42, 42}, {255, 83, 83}},
                             ReadableCase{"blue on dark grey", {0, 0, 255}, {53, 53, 53}, {146, 146, 255}},
                             ReadableCase{"grey on dark grey", {96, 96, 96}, {42, 42, 42}, {145, 145, 145}}),
                         [](const testing::TestParamInfo<ReadableCase>& param) {
                             std::string name = param.param.label;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(ReadableOn, oneStepNearerToTheWantedColourWouldNotPass)
{
    // The darkened red: one step lighter falls short.
    EXPECT_LT(ContrastRatio({239, 0, 0}, kWhite), kReadableContrast);
    // The lightened blue: one step darker falls short.
    EXPECT_LT(ContrastRatio({145, 145, 255}, {53, 53, 53}), kReadableContrast);
}

TEST(ReadableOn, whereNoLightnessReaches_takesBlackOrWhite)
{
    // Nothing reaches 21:1 on a mid grey; white contrasts more with a darker one.
    EXPECT_EQ(ReadableOn({255, 0, 0}, {90, 90, 90}, 21), kWhite);
    EXPECT_EQ(ReadableOn({255, 0, 0}, {170, 170, 170}, 21), kBlack);
}

} // namespace
} // namespace vantorel
