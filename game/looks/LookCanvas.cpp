/*
 * Paints shapes in software into an RGBA image with straight alpha. A shape is described by a
 * distance function that is negative inside and measured in pixels; cover turns that distance into
 * the share of a pixel the shape covers, and blend mixes the colour in by that share. Erasing
 * takes the same path but lowers alpha instead. Flat boxes and pictures work out their own
 * coverage and skip the distance step. Calls act on the pixels as they stand, so an erase or a
 * flip affects only what was drawn before it.
 */
#include "looks/LookCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace looks {

namespace {

// std::lround for the canvas's values, which are never below zero, without
// a library call per pixel; through double, so a value just under a half
// still rounds down.
inline uint8_t roundByte(float v) {
    // Nothing is clamped here: 255.5 would become 256 and wrap to 0, so callers must stay within 0
    // to 255.
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(v) + 0.5));
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Rect around(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Color4B mix(Color4B a, Color4B b, float t) {
    // y - x is computed as int and may be negative: from 200 to 100 at t = 0.25 gives 175.
    auto ch = [t](uint8_t x, uint8_t y) { return roundByte(static_cast<float>(x) + (y - x) * t); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// k0 is 1 on the edge, and dividing by the gradient term k1 scales the result back to pixels. For
// a circle of radius 10 and a point 5 from the centre, 0.5 * (0.5 - 1) / 0.05 gives -5. It is
// exact for circles and an estimate for stretched ellipses, which is why cover keeps a margin.
float ellipseDistance(Vec2 p, Vec2 c, Vec2 r) {
    const float rx = std::max(r.x, 0.01f), ry = std::max(r.y, 0.01f);
    const Vec2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    const float k0 = std::sqrt(q.x * q.x + q.y * q.y);
    const Vec2 g{q.x / rx, q.y / ry};
    const float k1 = std::sqrt(g.x * g.x + g.y * g.y);
    // At the centre the gradient vanishes and the division would fail; the nearest edge is the
    // smaller radius away.
    if (k1 < 1e-6f) return -std::min(rx, ry);
    return k0 * (k0 - 1.0f) / k1;
}

float roundRectDistance(Vec2 p, const Rect& box, float radius) {
    const float rad = std::clamp(radius, 0.0f, std::min(box.size.width, box.size.height) * 0.5f);
    // The box is shrunk by the corner radius and the radius taken off again at the end. For a 20
    // by 10 box with radius 4, half is (6, 1); a point 9 right of the middle gives 3 - 4 = -1, one
    // pixel inside the edge.
    const Vec2 half{box.size.width * 0.5f - rad, box.size.height * 0.5f - rad};
    const Vec2 d{std::fabs(p.x - box.midX()) - half.x, std::fabs(p.y - box.midY()) - half.y};
    const Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return outside.length() + std::min(std::max(d.x, d.y), 0.0f) - rad;
}

float capsuleDistance(Vec2 p, Vec2 a, Vec2 b, float radius) {
    const Vec2 pa = p - a, ba = b - a;
    const float len = dot(ba, ba);
    // Clamping keeps the nearest point between a and b, which rounds the ends. When a and b
    // coincide, h is 0 and the shape is a circle.
    const float h = len > 0 ? clamp01(dot(pa, ba) / len) : 0.0f;
    return (pa - ba * h).length() - radius;
}

float polygonDistance(Vec2 p, const std::vector<Vec2>& v) {
    // Fewer than three points enclose nothing; the huge distance makes cover skip every block.
    if (v.size() < 3) return 1e9f;
    // Distances stay squared until the return, which needs only one square root.
    float d = dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const float h = dot(e, e) > 0 ? clamp01(dot(w, e) / dot(e, e)) : 0.0f;
        const Vec2 b = w - e * h;
        d = std::min(d, dot(b, b));
        // Counts edges crossed to one side of the point; an odd count means inside, whatever the
        // winding. The test on y skips horizontal edges, so the division never meets zero, and a
        // corner shared by two edges is not counted twice.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

}  // namespace

LookCanvas::LookCanvas(int width, int height) {
    // At least one pixel each way, so the buffer is never empty; all bytes start at zero, fully
    // transparent.
    image_.width = std::max(width, 1);
    image_.height = std::max(height, 1);
    image_.pixels.assign(static_cast<std::size_t>(image_.width) * image_.height * 4, 0);
}

// Does no clipping: x and y must already lie inside the image, as the callers' loop bounds ensure.
inline void LookCanvas::blend(int x, int y, Color4B c, float coverage) {
    const float sa = c.a / 255.0f * coverage;
    if (sa <= 0) return;
    uint8_t* d = &image_.pixels[(static_cast<std::size_t>(y) * image_.width + x) * 4];
    if (sa >= 1.0f || d[3] == 0) {
        // Nothing to mix with: most pixels of a picture.
        d[0] = c.r, d[1] = c.g, d[2] = c.b;
        d[3] = roundByte(sa * 255);
        return;
    }
    const float da = d[3] / 255.0f;
    // Source over destination with straight alpha, so the colour sum is divided by the new alpha.
    // With sa and da both 0.5, oa is 0.75, and 200 over 100 gives (100 + 25) / 0.75, about 167.
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto ch = [&](uint8_t s, uint8_t t) { return roundByte((s * sa + t * da * (1 - sa)) / oa); };
    d[0] = ch(c.r, d[0]);
    d[1] = ch(c.g, d[1]);
    d[2] = ch(c.b, d[2]);
    d[3] = roundByte(oa * 255);
}

// Overwrites without blending and sets alpha to 255, so it suits only opaque fills, and the span
// must lie within one row.
void LookCanvas::fillSpan(int x, int y, int count, Color4B opaque) {
    const uint8_t px[4] = {opaque.r, opaque.g, opaque.b, 255};
    uint8_t* d = &image_.pixels[(static_cast<std::size_t>(y) * image_.width + x) * 4];
    for (int i = 0; i < count; ++i) std::memcpy(d + i * 4, px, 4);
}

template <class Distance>
void LookCanvas::cover(const Distance& distance, const Rect& bounds, const Paint& paint,
                       bool erase) {
    // Two extra pixels leave room for the smoothed edge. Clipping to the image makes the range
    // empty for a shape wholly outside it.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.minX() - 2)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.minY() - 2)));
    const int x1 = std::min(image_.width, static_cast<int>(std::ceil(bounds.maxX() + 2)));
    const int y1 = std::min(image_.height, static_cast<int>(std::ceil(bounds.maxY() + 2)));
    // Blocks of pixels whose middle lies well inside or well outside the shape
    // are filled or skipped whole; only blocks near an edge are measured pixel
    // by pixel. The margin allows for distances that are estimates.
    constexpr int kBlock = 8;
    // Half the diagonal of a block is about 5.66 pixels, hence 8 * 0.71; with the allowance and
    // one more pixel the margin is about 8.38.
    const float margin = kBlock * 0.71f * 1.3f + 1.0f;
    for (int by = y0; by < y1; by += kBlock) {
        for (int bx = x0; bx < x1; bx += kBlock) {
            const int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
            const float mid = distance({(bx + ex) * 0.5f, (by + ey) * 0.5f});
            if (mid > margin) continue;
            // The line width is added so that blocks touching the outline are still measured: with
            // a width of 3 the middle must be more than 11.38 inside.
            const bool solid = mid < -(margin + paint.lineWidth);
            if (solid && !erase && paint.fill.a == 255) {
                // Wholly inside an opaque fill: the pixels are the fill.
                for (int y = by; y < ey; ++y) fillSpan(bx, y, ex - bx, paint.fill);
                continue;
            }
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    // Solid blocks that are erased or have a translucent fill still go pixel by
                    // pixel, but any value well inside gives full coverage without measuring.
                    const float d = solid ? -margin : distance({x + 0.5f, y + 0.5f});
                    // A pixel centre on the edge is half covered; half a pixel inwards gives 1,
                    // half a pixel outwards 0.
                    const float coverage = clamp01(0.5f - d);
                    if (coverage <= 0) continue;
                    if (erase) {
                        uint8_t& a =
                            image_.pixels[(static_cast<std::size_t>(y) * image_.width + x) * 4 + 3];
                        // Only alpha shrinks; the colour bytes stay, and blend ignores them once
                        // alpha is 0.
                        a = roundByte(a * (1 - coverage));
                        continue;
                    }
                    Color4B c = paint.fill;
                    // With a line width of 3, d = -1 gives pure line, d = -3 an even mix and d =
                    // -4 pure fill.
                    if (paint.lineWidth > 0 && !solid) {
                        // Outline up to lineWidth inside the edge, then the fill.
                        c = mix(paint.line, paint.fill, clamp01(-(d + paint.lineWidth) + 0.5f));
                    }
                    blend(x, y, c, coverage);
                }
            }
        }
    }
}

void LookCanvas::ellipse(Vec2 c, Vec2 r, const Paint& paint) {
    cover([=](Vec2 p) { return ellipseDistance(p, c, r); },
          {c.x - r.x, c.y - r.y, 2 * r.x, 2 * r.y}, paint, false);
}

void LookCanvas::roundRect(const Rect& box, float radius, const Paint& paint) {
    if (radius <= 0 && paint.lineWidth <= 0) {
        // Flat and square (backgrounds, backdrops, stripes): no edge to smooth
        // but the partly covered border pixels.
        const int x0 = std::max(0, static_cast<int>(std::floor(box.minX())));
        const int y0 = std::max(0, static_cast<int>(std::floor(box.minY())));
        const int x1 = std::min(image_.width, static_cast<int>(std::ceil(box.maxX())));
        const int y1 = std::min(image_.height, static_cast<int>(std::ceil(box.maxY())));
        const bool opaque = paint.fill.a == 255;
        // Whole pixels inside the box: x + 1 <= maxX and x >= minX.
        const int inX0 = std::clamp(static_cast<int>(std::ceil(box.minX())), x0, x1);
        // For a box from 2.5 to 6.25, inX0 is 3 and inX1 is 6: pixels 3 to 5 are filled as one
        // span, while pixel 2 is blended at 0.5 and pixel 6 at 0.25.
        const int inX1 = std::clamp(static_cast<int>(std::floor(box.maxX())), inX0, x1);
        for (int y = y0; y < y1; ++y) {
            const float cy =
                std::min(y + 1.0f, box.maxY()) - std::max(static_cast<float>(y), box.minY());
            // A row that is only partly covered in height has to be blended throughout, even for
            // an opaque fill.
            const bool span = opaque && cy >= 1;
            for (int x = x0; x < x1; ++x) {
                if (span && x == inX0 && inX1 > inX0) {
                    fillSpan(x, y, inX1 - inX0, paint.fill);
                    // The loop's ++x then lands on inX1, the first pixel after the span.
                    x = inX1 - 1;
                    continue;
                }
                const float cx =
                    std::min(x + 1.0f, box.maxX()) - std::max(static_cast<float>(x), box.minX());
                blend(x, y, paint.fill, clamp01(cx) * clamp01(cy));
            }
        }
        return;
    }
    cover([=](Vec2 p) { return roundRectDistance(p, box, radius); }, box, paint, false);
}

void LookCanvas::capsule(Vec2 a, Vec2 b, float radius, const Paint& paint) {
    const Rect bounds{std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius,
                      std::fabs(a.x - b.x) + 2 * radius, std::fabs(a.y - b.y) + 2 * radius};
    cover([=](Vec2 p) { return capsuleDistance(p, a, b, radius); }, bounds, paint, false);
}

void LookCanvas::polygon(const std::vector<Vec2>& points, const Paint& paint) {
    // The points are captured by reference, without a copy, since cover finishes with the function
    // before returning.
    cover([&points](Vec2 p) { return polygonDistance(p, points); }, around(points), paint, false);
}

// The empty Paint only fills the parameter; its colours are not read when erasing.
void LookCanvas::eraseEllipse(Vec2 c, Vec2 r) {
    cover([=](Vec2 p) { return ellipseDistance(p, c, r); },
          {c.x - r.x, c.y - r.y, 2 * r.x, 2 * r.y}, {}, true);
}

void LookCanvas::eraseRoundRect(const Rect& box, float radius) {
    cover([=](Vec2 p) { return roundRectDistance(p, box, radius); }, box, {}, true);
}

void LookCanvas::image(const RgbaImage& picture, const Rect& box, Color4B tint) {
    // An empty box would make the scale factors below divide by zero.
    if (picture.empty() || box.size.width <= 0 || box.size.height <= 0) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(box.minX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.minY())));
    const int x1 = std::min(image_.width, static_cast<int>(std::ceil(box.maxX())));
    const int y1 = std::min(image_.height, static_cast<int>(std::ceil(box.maxY())));
    const float sx = picture.width / box.size.width, sy = picture.height / box.size.height;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Box filter over the source pixels this one covers: smooth when
            // shrinking a large glyph down to a small picture.
            const float fx0 = (x - box.minX()) * sx, fy0 = (y - box.minY()) * sy;
            // bx and by below start at least one past ax and ay, so one source pixel or more is
            // always read. Shrinking 64 columns to 16 gives sx = 4, and x = 3 averages columns 12
            // to 15; when enlarging, a single source pixel is taken.
            const int ax = std::clamp(static_cast<int>(fx0), 0, picture.width - 1);
            const int ay = std::clamp(static_cast<int>(fy0), 0, picture.height - 1);
            const int bx =
                std::clamp(static_cast<int>(fx0 + std::max(sx, 1.0f)), ax + 1, picture.width);
            const int by =
                std::clamp(static_cast<int>(fy0 + std::max(sy, 1.0f)), ay + 1, picture.height);
            float r = 0, g = 0, b = 0, a = 0;
            for (int v = ay; v < by; ++v) {
                for (int u = ax; u < bx; ++u) {
                    const uint8_t* s =
                        &picture.pixels[(static_cast<std::size_t>(v) * picture.width + u) * 4];
                    // Colours are weighted by alpha, so the hidden colour of transparent pixels
                    // does not darken or tint the edges.
                    const float pa = s[3] / 255.0f;
                    r += s[0] * pa, g += s[1] * pa, b += s[2] * pa, a += pa;
                }
            }
            // Nothing visible to draw, and a is the divisor for the colours below.
            if (a <= 0) continue;
            const float n = static_cast<float>((bx - ax) * (by - ay));
            const Color4B c{roundByte(r / a * tint.r / 255), roundByte(g / a * tint.g / 255),
                            roundByte(b / a * tint.b / 255), tint.a};
            // The average alpha is passed as coverage, and blend multiplies it by the tint's
            // alpha.
            blend(x, y, c, a / n);
        }
    }
}

void LookCanvas::flipHorizontally() {
    const int w = image_.width;
    for (int y = 0; y < image_.height; ++y) {
        uint8_t* row = &image_.pixels[static_cast<std::size_t>(y) * w * 4];
        // Swapping stops at the middle: of 5 columns, 0 and 1 trade with 4 and 3, and column 2
        // stays.
        for (int x = 0; x < w / 2; ++x)
            for (int k = 0; k < 4; ++k) std::swap(row[x * 4 + k], row[(w - 1 - x) * 4 + k]);
    }
}

}  // namespace looks
