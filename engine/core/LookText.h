// Words and symbols for the stand-in looks, drawn by the platform's fonts:
// the engine paints shapes itself but knows no font.
#pragma once

#include <string>

#include "core/LookCanvas.h"

namespace eng {

class LookText {
  public:
    virtual ~LookText() = default;
    // White ink on transparency, about `pixelHeight` tall; empty when no
    // font can draw it.
    virtual RgbaImage caption(const std::string& utf8, int pixelHeight) = 0;
    // A colour emoji, about `pixelHeight` tall; empty when there is no emoji
    // font, so the look falls back to its shape.
    virtual RgbaImage symbol(const std::string& utf8, int pixelHeight) = 0;
};

// True when some mostly opaque pixel is not grey: a colour emoji, not the grey
// box or outline a font draws for a glyph it lacks.
inline bool hasColour(const RgbaImage& img) {
    for (size_t i = 0; i + 3 < img.pixels.size(); i += 4)
        if (img.pixels[i + 3] > 128 &&
            (img.pixels[i] != img.pixels[i + 1] || img.pixels[i + 1] != img.pixels[i + 2]))
            return true;
    return false;
}

}  // namespace eng
