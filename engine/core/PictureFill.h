// What fills a picture that has a catalog size but no file of its own. The
// engine draws such a picture as a tinted panel; a game installs a fill to
// paint something better in its place until the studio's art arrives.
#pragma once

#include <string_view>

#include "core/Math.h"
#include "core/RgbaImage.h"

namespace eng {

class PictureFill {
  public:
    virtual ~PictureFill() = default;
    // Pixels for picture `name` of catalog size `points`, `pixelsPerPoint`
    // pixels a point; empty keeps the panel.
    virtual RgbaImage paint(std::string_view name, Size points, float pixelsPerPoint) = 0;
};

}  // namespace eng
