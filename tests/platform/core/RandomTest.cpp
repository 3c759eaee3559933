/*
 * Pins down a seeded random generator: equal seeds replay the same sequence, known outputs hold,
 * ranges keep their bounds, and the shared global generator can be put back to a chosen seed.
 */
#include "platform/core/Random.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using platform::Random;

TEST(Random, SameSeedSameSequenceAndTheFirstValuesAreFixed) {
    Random a(42), b(42), c(43);
    std::vector<double> va, vb, vc;
    for (int i = 0; i < 100; ++i) {
        va.push_back(a.nextDouble());
        vb.push_back(b.nextDouble());
        vc.push_back(c.nextDouble());
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
    a.reset(42);
    EXPECT_EQ(a.nextDouble(), va[0]);

    // mt19937_64 is fixed by the language standard; with our own mapping these values hold on every
    // platform. The 10000th output of a default-seeded engine is the standard's own check value.
    Random d(5489);
    for (int i = 0; i < 9999; ++i) d.next();
    EXPECT_EQ(d.next(), 9981545732273789042ull);
    Random e(5489);
    // The shift drops the low 11 bits of the first 64-bit output. The 53 left fit a double
    // exactly, and scaling by 2^-53 puts them in [0, 1).
    EXPECT_EQ(e.nextDouble(), static_cast<double>(14514284786278117030ull >> 11) * 0x1.0p-53);
}

TEST(Random, RangesHoldTheirBoundsAndCoverEveryValue) {
    Random r(7);
    std::map<std::int64_t, int> seen;
    for (int i = 0; i < 6000; ++i) {
        const auto v = r.nextInt(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        ++seen[v];
        const double d = r.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const double x = r.nextRange(-15, 15);
        ASSERT_GE(x, -15.0);
        ASSERT_LT(x, 15.0);
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [v, n] : seen) EXPECT_GT(n, 800) << v; // about 1000 each
    EXPECT_EQ(r.nextInt(5, 5), 5);
    // With the bounds reversed the first argument comes back, so an empty range needs no check by
    // the caller.
    EXPECT_EQ(r.nextInt(5, 1), 5);
    EXPECT_EQ(r.nextRange(2, 2), 2.0);
}

TEST(Random, GlobalGeneratorResetsForTests) {
    Random::global().reset(99);
    const auto first = Random::global().nextInt(0, 1000000);
    // This extra draw moves the state further on, so the match below has to come from the reset.
    Random::global().nextDouble();
    Random::global().reset(99);
    EXPECT_EQ(Random::global().nextInt(0, 1000000), first);
    EXPECT_EQ(Random::global().seed(), 99u);
}
