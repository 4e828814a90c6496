/*
 * Reads RGBA images for the text code: one function keeps only the alpha, the other stops at the
 * first clearly opaque pixel whose red, green and blue are not all equal.
 */
#include "render/TextRasterizer.h"

namespace eng {

TextBitmap alphaBitmapOf(const RgbaImage& image) {
    TextBitmap out;
    out.width = image.width;
    out.height = image.height;
    out.alpha.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < out.alpha.size(); ++i) out.alpha[i] = image.pixels[i * 4 + 3];
    return out;
}

bool hasColour(const RgbaImage& img) {
    for (size_t i = 0; i + 3 < img.pixels.size(); i += 4)
        if (img.pixels[i + 3] > 128 &&
            (img.pixels[i] != img.pixels[i + 1] || img.pixels[i + 1] != img.pixels[i + 2]))
            return true;
    return false;
}

}  // namespace eng
