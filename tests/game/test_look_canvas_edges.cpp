// The stand-in canvas at its edges: a shape that runs off the right side
// paints nothing into the start of the next row, and a picture scaled into a
// box of another shape keeps its parts where they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "looks/LookCanvas.h"

namespace {

using eng::Rect;
using eng::RgbaImage;
using looks::LookCanvas;
using looks::Paint;

uint8_t alphaAt(const RgbaImage& image, int x, int y) {
    return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

const uint8_t* pixelAt(const RgbaImage& image, int x, int y) {
    return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

TEST(LookCanvasEdges, AShapeOverhangingTheRightEdgeLeavesTheNextRowsStartUntouched) {
    const Paint red{{220, 30, 30, 255}};
    for (int shape = 0; shape < 3; ++shape) {
        LookCanvas canvas(40, 40);
        // From the middle to far past the right edge, rows 10 to 29.
        if (shape == 0) canvas.roundRect(Rect(24, 10, 60, 20), 3, red);
        if (shape == 1) canvas.ellipse({50, 20}, {28, 10}, red);
        if (shape == 2) canvas.capsule({30, 20}, {90, 20}, 9, red);
        const RgbaImage image = canvas.take();
        EXPECT_EQ(alphaAt(image, 39, 20), 255) << shape;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(alphaAt(image, x, y), 0) << shape << " " << x << "," << y;
    }
}

TEST(LookCanvasEdges, ATwoColourPictureInAWideBoxKeepsItsSplit) {
    // Left half red, right half blue, two pixels by one.
    RgbaImage picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    for (const Rect& box : {Rect(0, 0, 64, 8), Rect(0, 0, 8, 32), Rect(4, 2, 40, 4)}) {
        LookCanvas canvas(64, 32);
        canvas.image(picture, box);
        const RgbaImage image = canvas.take();
        const int y = static_cast<int>(box.midY());
        const int left = static_cast<int>(box.minX() + box.size.width * 0.25f);
        const int right = static_cast<int>(box.minX() + box.size.width * 0.75f);
        EXPECT_EQ(pixelAt(image, left, y)[0], 255) << box.size.width << "x" << box.size.height;
        EXPECT_EQ(pixelAt(image, left, y)[2], 0);
        EXPECT_EQ(pixelAt(image, right, y)[0], 0);
        EXPECT_EQ(pixelAt(image, right, y)[2], 255);
        EXPECT_EQ(alphaAt(image, left, y), 255);
        // Nothing outside the box.
        if (box.maxX() < 64) {
            EXPECT_EQ(alphaAt(image, static_cast<int>(box.maxX()) + 1, y), 0);
        }
    }
}

}  // namespace
