// The page's ?seed= reading, natively: on the page (wasm32) an unsigned long
// is 32 bits, so the reading must refuse a sign or an overflow by itself.
#include <gtest/gtest.h>

#include "PageSeed.h"

TEST(PageSeed, TakesEveryWholeNumberOf32Bits) {
    EXPECT_EQ(pageSeed("0"), 0u);
    EXPECT_EQ(pageSeed("42"), 42u);
    EXPECT_EQ(pageSeed("4294967295"), 4294967295u);
}

TEST(PageSeed, RefusesSignsOverflowAndWhatIsNotADecimal) {
    for (const char* value : {"", "-1", "-0", "+7", " 7", "7 ", "4294967296",
                              "18446744073709551615", "99999999999999999999", "1e3", "0x10", "7a"})
        EXPECT_EQ(pageSeed(value), std::nullopt) << "'" << value << "'";
}
