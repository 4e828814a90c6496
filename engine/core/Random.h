// The game's one source of randomness: PCG32 (O'Neill), written out here so a
// seed gives the same numbers on every compiler and platform.
#pragma once

#include <cstdint>

namespace eng {

class Random {
  public:
    explicit Random(uint32_t seed = 1) { this->seed(seed); }

    void seed(uint32_t seed);

    // Uniform over the full 32-bit range.
    uint32_t next();
    // next() % n, the way the game draws "a number below n"; 0 when n is 0.
    uint32_t nextMod(uint32_t n);
    // Uniform in [0, 1), in steps of 2^-24 so every value is exact in a float.
    float nextFloat01();
    // Uniform in [-1, 1).
    float nextMinus1To1();

  private:
    uint64_t state_ = 0;
};

}  // namespace eng
