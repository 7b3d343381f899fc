/*
 * Checks that the random source repeats its sequence for a given seed, spreads whole numbers
 * evenly inside their bounds and keeps floats in half-open ranges. The generators are given fixed
 * seeds, so the statistical checks do not vary from run to run. Sequences are compared by
 * collecting raw 32-bit draws, which moves the generator on, so a comparison has to start from a
 * freshly seeded state.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace {

using kite::Random;

std::vector<std::uint32_t> draws(Random& random, int n)
{
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(random.nextU32());
    return out;
}

TEST(Random, TheSameSeedRepeatsTheSequenceAndOtherSeedsDiffer)
{
    Random a(7);
    Random b(7);
    Random c(8);
    const auto first = draws(a, 64);
    EXPECT_EQ(first, draws(b, 64));
    EXPECT_NE(first, draws(c, 64));

    // The shared source is global to the process and stays seeded after this test.
    Random::shared().seed(7);
    EXPECT_EQ(draws(Random::shared(), 64), first) << "the shared source seeds like any other";
    a.seed(7);
    EXPECT_EQ(draws(a, 64), first) << "reseeding restarts the sequence";
}

TEST(Random, WholeNumbersCoverTheRangeEvenlyAndStayInside)
{
    struct Case {
        int low, high;
    };
    for (const Case c : {Case{1, 6}, Case{0, 359}, Case{-3, 3}}) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
        Random random(99);
        const int values = c.high - c.low + 1;
        std::vector<int> counts(static_cast<std::size_t>(values));
        // With 2000 expected hits the standard deviation is at most the square root of 2000, about
        // 45, so counts must fall between 1730 and 2270.
        const int perValue = 2000;
        for (int i = 0; i < values * perValue; ++i) {
            const int v = random.nextInt(c.low, c.high);
            ASSERT_GE(v, c.low);
            ASSERT_LE(v, c.high);
            ++counts[static_cast<std::size_t>(v - c.low)];
        }
        for (int count : counts) {
            // Over 6 standard deviations from the mean would mean a biased mapping.
            EXPECT_GT(count, perValue - 6 * 45);
            EXPECT_LT(count, perValue + 6 * 45);
        }
    }
    Random random(1);
    EXPECT_EQ(random.nextInt(5, 5), 5);
    // A reversed range gives the low bound instead of failing.
    EXPECT_EQ(random.nextInt(5, 2), 5);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // This range holds 2^32 values, more than an int can count, so the width must not be
        // computed in int.
        const int v = random.nextInt(INT_MIN, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatsStayInTheirHalfOpenRanges)
{
    Random random(3);
    float low = 1.f, high = 0.f, signedLow = 1.f, signedHigh = -1.f;
    // About 100 of the 100000 floats should fall below 0.001, and about 50 signed values below
    // -0.999, so missing either end by chance is practically impossible.
    for (int i = 0; i < 100000; ++i) {
        const float f = random.nextFloat();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
        low = std::min(low, f);
        high = std::max(high, f);
        const float s = random.nextSigned();
        ASSERT_GE(s, -1.f);
        ASSERT_LT(s, 1.f);
        signedLow = std::min(signedLow, s);
        signedHigh = std::max(signedHigh, s);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_LT(signedLow, -0.999f);
    EXPECT_GT(signedHigh, 0.999f);
}

} // namespace
