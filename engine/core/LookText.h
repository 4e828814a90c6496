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

}  // namespace eng
