/*
 * Copies the alpha byte of each four-byte RGBA pixel into a one-byte-per-pixel coverage bitmap of
 * the same width and height.
 */
#include "render/gles2/TextRasterizer.h"

#include "core/LookCanvas.h"

namespace eng {

TextBitmap alphaBitmapOf(const RgbaImage& image) {
    TextBitmap out;
    out.width = image.width;
    out.height = image.height;
    out.alpha.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < out.alpha.size(); ++i) out.alpha[i] = image.pixels[i * 4 + 3];
    return out;
}

}  // namespace eng
