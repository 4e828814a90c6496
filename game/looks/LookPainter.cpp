/*
 * Turns a look into an image by sizing a canvas in pixels, passing a pen over all of it to the
 * named shape, then mirroring if asked. The mirroring comes last, so any writing in the picture is
 * reversed too. A name missing from the shape table paints nothing.
 */
#include "looks/LookPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "looks/LookPen.h"

namespace looks {

bool isLookShape(std::string_view shape) {
    return shape == kNamedPanelShape || shapeTable().contains(shape);
}

int pictureNumber(std::string_view name) {
    std::size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    int n = 0;
    // The limit is tested before each digit is added, so n cannot overflow: "1234567" gives
    // 123456.
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && n < 100000; ++i)
        n = n * 10 + (name[i] - '0');
    return n;
}

RgbaImage paintLook(const Look& look, std::string_view pictureName, Size points,
                    float pixelsPerPoint, eng::TextRasterizer* text) {
    const float longest = std::max({points.width, points.height, 1.0f});
    // The cap beats the 0.25 floor: 2000 points at 1 pixel a point get scale 0.768, so 1536
    // pixels.
    const float scale = std::min(std::max(pixelsPerPoint, 0.25f), kMaxLookPixels / longest);
    const int w = std::max(1, static_cast<int>(std::lround(points.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(points.height * scale)));
    LookCanvas canvas(w, h);
    // A bold outline that stays bold on big pictures and fits on small ones.
    const float line =
        std::clamp(std::min(points.width, points.height) * 0.05f, 1.5f, 5.0f) * scale;
    const Pen pen{canvas,
                  {0, 0, static_cast<float>(w), static_cast<float>(h)},
                  line,
                  look,
                  pictureNumber(pictureName),
                  text};
    drawShape(look.shape, pen);
    if (look.flip) canvas.flipHorizontally();
    return canvas.take();
}

}  // namespace looks
