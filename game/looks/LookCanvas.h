// A small RGBA canvas the stand-in looks are painted on: filled shapes with a
// bold outline, smoothed at their edges, composed one over another with
// transparency, and holes cut out where the picture is see-through. Pixels,
// top-left origin, rows top first (as textures are uploaded).
#pragma once

#include <cstdint>
#include <vector>

#include "core/Math.h"
#include "core/RgbaImage.h"

namespace looks {

using eng::Color4B;
using eng::Rect;
using eng::RgbaImage;
using eng::Vec2;

struct Paint {
    Color4B fill;
    Color4B line{0, 0, 0, 0};
    float lineWidth = 0;  // pixels, inside the shape's edge
};

class LookCanvas {
  public:
    LookCanvas(int width, int height);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    RgbaImage take() { return std::move(image_); }

    void ellipse(Vec2 centre, Vec2 radii, const Paint& paint);
    void roundRect(const Rect& box, float radius, const Paint& paint);
    // A thick line with round ends.
    void capsule(Vec2 a, Vec2 b, float radius, const Paint& paint);
    void polygon(const std::vector<Vec2>& points, const Paint& paint);

    // Makes the inside of a shape see-through again.
    void eraseEllipse(Vec2 centre, Vec2 radii);
    void eraseRoundRect(const Rect& box, float radius);
    // An image scaled into `box`, each pixel's colour multiplied by `tint`.
    void image(const RgbaImage& picture, const Rect& box, Color4B tint = {255, 255, 255, 255});
    // The whole canvas mirrored left to right.
    void flipHorizontally();

  private:
    void blend(int x, int y, Color4B c, float coverage);
    // `count` pixels from (x, y) rightwards set to an opaque colour.
    void fillSpan(int x, int y, int count, Color4B opaque);
    // `distance(p)`: the signed distance in pixels from point p to the
    // shape's edge, negative inside.
    template <class Distance>
    void cover(const Distance& distance, const Rect& bounds, const Paint& paint, bool erase);

    RgbaImage image_;
};

}  // namespace looks
