#include "core/Random.h"

namespace eng {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// Stream 54 of the reference generator; any odd increment would do, but a fixed
// one keeps the sequence comparable with the published PCG32 outputs.
constexpr uint64_t kIncrement = (54ULL << 1) | 1ULL;

}  // namespace

void Random::seed(uint32_t seed) {
    state_ = 0;
    next();
    state_ += seed;
    next();
}

uint32_t Random::next() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<uint32_t>(old >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

uint32_t Random::nextMod(uint32_t n) {
    return n == 0 ? 0 : next() % n;
}

float Random::nextFloat01() {
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

float Random::nextMinus1To1() {
    return nextFloat01() * 2.0f - 1.0f;
}

}  // namespace eng
