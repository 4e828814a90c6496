// Plain RGBA pixels: top-left origin, rows top first (as textures are
// uploaded), straight alpha.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width × height × 4, straight alpha

    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace eng
