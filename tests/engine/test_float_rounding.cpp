// Traces are held byte for byte across processors, so float arithmetic must
// round the same everywhere: a product and the sum it goes into round each on
// their own, never fused into one multiply-add (which arm64 has and x86-64's
// baseline has not). The build's -ffp-contract=off is what holds this.
#include <gtest/gtest.h>

namespace {

TEST(FloatRounding, AProductRoundsBeforeTheSumItGoesInto) {
    // (1 + e)(1 - e) = 1 - e*e exactly; rounded on its own that is 1, so the
    // sum is 0. Fused, the sum would keep -e*e.
    volatile double a = 1.0 + 0x1p-30;
    volatile double b = 1.0 - 0x1p-30;
    volatile double c = -1.0;
    EXPECT_EQ(a * b + c, 0.0);

    volatile float af = 1.0f + 0x1p-13f;
    volatile float bf = 1.0f - 0x1p-13f;
    volatile float cf = -1.0f;
    EXPECT_EQ(af * bf + cf, 0.0f);
}

}  // namespace
