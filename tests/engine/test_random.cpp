/*
 * Pins down the seeded random generator: its exact output for a known seed, replay after
 * reseeding, and the ranges of the derived draws. Most tests run two generators side by side or
 * compare lists of raw draws, so a change in how much state a call consumes shows up as a
 * mismatch. Only the last two tests look at how values spread, and their fixed seeds make the
 * results repeatable.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "core/Random.h"

namespace {

// Takes the generator by reference and advances it, so a second call continues the sequence where
// the first one stopped.
std::vector<uint32_t> draw(eng::Random& random, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.next());
    return values;
}

TEST(Random, MatchesTheReferencePcg32Sequence) {
    // The first outputs of the reference PCG32 for seed 42 on stream 54: the same
    // numbers on every platform is what makes a seeded script replay exactly.
    eng::Random random(42);
    const std::vector<uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                            0x83d2f293, 0xbfa4784b, 0xcbed606e};
    EXPECT_EQ(draw(random, 6), expected);
}

TEST(Random, SameSeedGivesSameSequenceAcrossAllDraws) {
    eng::Random a(2024);
    eng::Random b(2024);
    // The four kinds of draw are interleaved, so each one starts from the state the others left
    // behind.
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(a.next(), b.next());
        ASSERT_EQ(a.nextMod(7), b.nextMod(7));
        ASSERT_EQ(a.nextFloat01(), b.nextFloat01());
        ASSERT_EQ(a.nextMinus1To1(), b.nextMinus1To1());
    }
}

TEST(Random, DefaultSeedIsOne) {
    eng::Random byDefault;
    eng::Random one(1);
    EXPECT_EQ(draw(byDefault, 16), draw(one, 16));
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
    const std::array<std::pair<uint32_t, uint32_t>, 4> pairs = {
        {{0, 1}, {1, 2}, {42, 43}, {0xffffffffU, 0}}};
    for (auto [first, second] : pairs) {
        eng::Random a(first);
        eng::Random b(second);
        EXPECT_NE(draw(a, 8), draw(b, 8)) << first << " vs " << second;
    }
}

TEST(Random, ReseedingReplaysTheSequence) {
    eng::Random random(7);
    const auto first = draw(random, 20);
    // Moves the state further on, so the replay below can only come from seed resetting it.
    draw(random, 3);
    random.seed(7);
    EXPECT_EQ(draw(random, 20), first);

    random.seed(8);
    EXPECT_NE(draw(random, 20), first);
}

TEST(Random, NextModIsNextModuloN) {
    // A modulus of 1 leaves only 0, and the two largest do not fit a signed 32-bit integer.
    const std::array<uint32_t, 8> moduli = {1, 2, 3, 7, 10, 1000, 0x80000000U, 0xffffffffU};
    for (uint32_t n : moduli) {
        eng::Random random(99);
        eng::Random twin(99);
        for (int i = 0; i < 200; ++i) {
            const uint32_t value = random.nextMod(n);
            ASSERT_LT(value, n) << "n = " << n;
            // The twin makes one raw draw per round, so nextMod must use exactly one as well.
            ASSERT_EQ(value, twin.next() % n) << "n = " << n;
        }
    }
}

// Modulo by zero is undefined in C++, so zero needs its own answer.
TEST(Random, NextModZeroGivesZero) {
    eng::Random random(5);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(random.nextMod(0), 0U);
}

TEST(Random, NextModReachesEveryValueOfASmallRange) {
    eng::Random random(3);
    std::set<uint32_t> seen;
    for (int i = 0; i < 500; ++i) seen.insert(random.nextMod(6));
    EXPECT_EQ(seen, (std::set<uint32_t>{0, 1, 2, 3, 4, 5}));
}

TEST(Random, FloatsStayInTheirRangesAndSpreadOverThem) {
    eng::Random random(11);
    double sum01 = 0;
    double sumSigned = 0;
    int negatives = 0;
    const int count = 10000;
    for (int i = 0; i < count; ++i) {
        const float unit = random.nextFloat01();
        ASSERT_GE(unit, 0.0f);
        // The upper bound is easy to break: 0xffffffff converted to float rounds up to 2^32, and
        // dividing that by 2^32 gives exactly 1.
        ASSERT_LT(unit, 1.0f);
        sum01 += unit;

        const float signedValue = random.nextMinus1To1();
        ASSERT_GE(signedValue, -1.0f);
        ASSERT_LT(signedValue, 1.0f);
        sumSigned += signedValue;
        if (signedValue < 0) ++negatives;
    }
    EXPECT_NEAR(sum01 / count, 0.5, 0.02);
    EXPECT_NEAR(sumSigned / count, 0.0, 0.04);
    // Allows 4500 to 5500 negatives in 10000 draws.
    EXPECT_NEAR(negatives, count / 2, count / 20);
}

}  // namespace
