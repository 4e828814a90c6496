/*
 * Finds the part of a picture that shows and copies it out with a rim of one pixel. Both functions
 * read tightly packed RGBA rows. The box handed to borderedBlock must be non-empty and lie inside
 * the picture, because its columns are copied without clamping.
 */
#include "render/PictureTrim.h"

#include <algorithm>
#include <cstring>

namespace eng {

PixelBox keptBox(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return {};
    const auto row = static_cast<std::size_t>(width) * 4;
    // The box starts inside out, so the first visible pixel sets all sides; x1 still at -1
    // afterwards means none was found.
    int x0 = width, x1 = -1, y0 = height, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = rgba + static_cast<std::size_t>(y) * row;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x)
            if (line[x * 4 + 3]) {
                first = x;
                break;
            }
        if (first < 0) continue;
        for (int x = width - 1; x >= first; --x)
            if (line[x * 4 + 3]) {
                last = x;
                break;
            }
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return {};
    // With visible columns 0 to 3 of 10, x0 stays 0 and x1 becomes 4, a width of 5.
    x0 = std::max(x0 - 1, 0);
    y0 = std::max(y0 - 1, 0);
    x1 = std::min(x1 + 1, width - 1);
    y1 = std::min(y1 + 1, height - 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

std::vector<uint8_t> borderedBlock(const uint8_t* rgba, int width, int height,
                                   const PixelBox& box) {
    const int bw = box.width + 2, bh = box.height + 2;
    std::vector<uint8_t> out(static_cast<std::size_t>(bw) * bh * 4);
    for (int by = 0; by < bh; ++by) {
        // At the picture's edge the clamp repeats the edge row: box.y 0 reads row 0 for both by 0
        // and by 1.
        const int sy = std::clamp(box.y + by - 1, 0, height - 1);
        const uint8_t* src = rgba + static_cast<std::size_t>(sy) * width * 4;
        uint8_t* dst = &out[static_cast<std::size_t>(by) * bw * 4];
        const int left = std::clamp(box.x - 1, 0, width - 1);
        const int right = std::clamp(box.x + box.width, 0, width - 1);
        std::memcpy(dst, src + left * 4, 4);
        std::memcpy(dst + 4, src + box.x * 4, static_cast<std::size_t>(box.width) * 4);
        std::memcpy(dst + (bw - 1) * 4, src + right * 4, 4);
    }
    return out;
}

}  // namespace eng
