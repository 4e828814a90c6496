// Cutting a picture down to what shows: the box keeps one see-through pixel
// round the visible part where the picture has one, and the bordered block
// repeats the picture's own edge where it has none.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/PictureTrim.h"

namespace eng {
namespace {

constexpr int kW = 9, kH = 7;

std::vector<uint8_t> withVisible(std::initializer_list<std::pair<int, int>> pixels) {
    std::vector<uint8_t> rgba(kW * kH * 4, 0);
    for (auto [x, y] : pixels) {
        uint8_t* p = &rgba[(y * kW + x) * 4];
        p[0] = static_cast<uint8_t>(10 + x);
        p[1] = static_cast<uint8_t>(20 + y);
        p[3] = 1;  // the faintest alpha still shows
    }
    return rgba;
}

struct TrimCase {
    const char* name;
    std::vector<uint8_t> rgba;
    PixelBox expected;
};

TEST(PictureTrim, KeepsTheVisiblePartAndOneClearPixelRound) {
    const TrimCase cases[] = {
        {"middle", withVisible({{4, 3}}), {3, 2, 3, 3}},
        {"spread", withVisible({{2, 1}, {6, 5}}), {1, 0, 7, 7}},
        {"top-left corner", withVisible({{0, 0}}), {0, 0, 2, 2}},
        {"bottom-right corner", withVisible({{8, 6}}), {7, 5, 2, 2}},
        {"every edge", withVisible({{0, 3}, {8, 3}, {4, 0}, {4, 6}}), {0, 0, kW, kH}},
        {"nothing", withVisible({}), {0, 0, 0, 0}},
    };
    for (const TrimCase& c : cases) {
        const PixelBox box = keptBox(c.rgba.data(), kW, kH);
        EXPECT_EQ(box.x, c.expected.x) << c.name;
        EXPECT_EQ(box.y, c.expected.y) << c.name;
        EXPECT_EQ(box.width, c.expected.width) << c.name;
        EXPECT_EQ(box.height, c.expected.height) << c.name;
    }
}

TEST(PictureTrim, TheBorderRepeatsTheEdgeAsAClampedTextureReadsIt) {
    const std::vector<uint8_t> rgba = withVisible({{0, 0}, {1, 1}});
    const PixelBox box = keptBox(rgba.data(), kW, kH);  // 0,0 .. 2,2
    ASSERT_EQ(box.width, 3);
    const std::vector<uint8_t> block = borderedBlock(rgba.data(), kW, kH, box);
    ASSERT_EQ(block.size(), 5u * 5u * 4u);
    auto at = [&](int bx, int by) { return &block[(by * 5 + bx) * 4]; };
    // Left and top borders repeat pixel (0, 0); the inside is the picture.
    EXPECT_EQ(at(0, 0)[0], 10);
    EXPECT_EQ(at(0, 1)[3], 1);
    EXPECT_EQ(at(1, 0)[1], 20);
    EXPECT_EQ(at(2, 2)[0], 11);
    EXPECT_EQ(at(2, 2)[1], 21);
    // Right and bottom borders are the picture's own clear pixels.
    EXPECT_EQ(at(4, 2)[3], 0);
    EXPECT_EQ(at(2, 4)[3], 0);
}

}  // namespace
}  // namespace eng
