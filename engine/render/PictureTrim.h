// Cutting a picture down to the part that shows before it goes on an atlas
// page: the transparent margins of layered pictures would cost page space
// and fill for nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Pixels, top-left origin, rows top first.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The smallest box holding every pixel with any alpha, grown by one pixel on
// each side where the picture has room: smooth sampling at the box's edge
// then blends with the same see-through neighbour it did in the whole
// picture. Empty when nothing shows at all.
PixelBox keptBox(const uint8_t* rgba, int width, int height);

// The pixels of `box` with a border of one pixel all round, read as a
// texture clamped at its edge reads them: (box.width + 2) × (box.height + 2)
// RGBA rows, top row first.
std::vector<uint8_t> borderedBlock(const uint8_t* rgba, int width, int height, const PixelBox& box);

}  // namespace eng
