// Stand-in shapes: dirt and what cleans it.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "looks/LookPen.h"

namespace looks {

// ---- dirt and care -----------------------------------------------------

void blob(const Pen& p, Color4B fill, const Paint& paintTemplate, int seed) {
    std::vector<Vec2> pts;
    // Fourteen points go once round the centre. The two waves keep the radius between 0.23 and
    // 0.53 of the box, and the same seed gives the same outline each time. In a box that isn't
    // square the splash is stretched.
    for (int i = 0; i < 14; ++i) {
        const float a = i * 2 * kPi / 14;
        const float wobble = 0.38f + 0.1f * std::sin(a * 3 + seed) + 0.05f * std::cos(a * 5 + seed);
        pts.push_back(p.at(0.5f + wobble * std::cos(a), 0.5f + wobble * std::sin(a)));
    }
    Paint paint = paintTemplate;
    // The template's own fill is dropped; only its line colour and width count. That is why
    // stain() can pass flat(c) along with a darker fill.
    paint.fill = fill;
    p.canvas.polygon(pts, paint);
}

namespace {

void germ(const Pen& p) {
    const Pen s = p.square();
    static const Color4B kinds[] = {
        {110, 200, 70, 255}, {160, 100, 210, 255}, {80, 170, 220, 255}, {240, 150, 50, 255}};
    // Without a colour in the look, the picture's number picks one: 1 takes the second entry, 4
    // wraps to the first, and 0 counts as 1. The col() fallback is not reached here, as the list
    // then has a first colour.
    const Color4B c = p.look.colours.empty() ? kinds[std::max(p.number, 1) % 4] : p.col(0, kWhite);
    // The spikes start at the centre, so the body has to be painted after them to cover their
    // inner ends.
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4 + 0.3f;
        s.stick(0.5f, 0.5f, 0.5f + 0.46f * std::cos(a), 0.5f + 0.46f * std::sin(a), 0.05f,
                s.thin(c));
    }
    blob(s, c, s.lined(c), p.number);
    s.oval(0.38f, 0.42f, 0.09f, 0.11f, s.thin(kWhite));
    s.oval(0.62f, 0.42f, 0.09f, 0.11f, s.thin(kWhite));
    s.oval(0.4f, 0.44f, 0.04f, 0.05f, Pen::flat(kInk));
    s.oval(0.6f, 0.44f, 0.04f, 0.05f, Pen::flat(kInk));
    s.poly({{0.36f, 0.6f}, {0.64f, 0.6f}, {0.5f, 0.72f}}, Pen::flat(kInk));
}

void stain(const Pen& p) {
    const Color4B c = p.col(0, {150, 110, 50, 190});
    blob(p, c, Pen::flat(c), p.number);
    // A darker patch fills the middle half of the box. Its seed is shifted by 2 so that its edge
    // doesn't repeat the outer one.
    const Pen in = p.inside(0.25f, 0.25f, 0.5f, 0.5f);
    blob(in, shade(c, 0.8f), Pen::flat(c), p.number + 2);
}

void dirtSpots(const Pen& p) {
    // Stains spread over a whole row of teeth.
    const Color4B c = p.col(0, {170, 130, 40, 200});
    const float spots[][2] = {{0.18f, 0.3f},  {0.38f, 0.25f}, {0.6f, 0.27f},  {0.82f, 0.32f},
                              {0.22f, 0.72f}, {0.45f, 0.76f}, {0.68f, 0.74f}, {0.84f, 0.68f}};
    for (const auto& s : spots) {
        const Pen in = p.inside(s[0] - 0.08f, s[1] - 0.1f, 0.16f, 0.2f);
        // The seed comes from the spot's x, not the picture's number, so the row looks the same in
        // every picture: 0.38 gives seed 3.
        blob(in, c, Pen::flat(c), static_cast<int>(s[0] * 10));
    }
}

void gel(const Pen& p) {
    const Color4B c = p.col(0, {120, 200, 255, 200});
    // The fixed seed gives every gel the same outline, whatever the picture's number.
    blob(p.square(), c, p.thin(c), 1);
    p.square().oval(0.38f, 0.36f, 0.1f, 0.07f, Pen::flat(withAlpha(kWhite, 170)));
}

}  // namespace

void cotton(const Pen& p) {
    const Color4B c = p.col(0, kWhite);
    const float puffs[][3] = {
        {0.3f, 0.55f, 0.22f}, {0.5f, 0.4f, 0.26f}, {0.7f, 0.55f, 0.22f}, {0.5f, 0.65f, 0.24f}};
    for (const auto& f : puffs) p.oval(f[0], f[1], f[2], f[2] * 1.1f, p.lined(c));
    // The second pass paints slightly smaller puffs without a line, hiding the outlines that cross
    // inside the cluster and leaving the outer rim. A 0.22 puff shrinks to 0.17 across. This needs
    // an opaque colour; through a translucent one the inner lines would show.
    for (const auto& f : puffs) p.oval(f[0], f[1], f[2] - 0.05f, f[2] * 1.1f - 0.06f, Pen::flat(c));
}

namespace {

void dropShape(const Pen& p) {
    const Color4B c = p.col(0, {90, 170, 240, 230});
    p.oval(0.5f, 0.64f, 0.34f, 0.32f, p.thin(c));
    // The point has no line of its own, because its base would cut across the round part. The two
    // sticks below ink just its slanting sides, so they must follow it.
    p.poly({{0.5f, 0.02f}, {0.78f, 0.5f}, {0.22f, 0.5f}}, Pen::flat(c));
    p.stick(0.5f, 0.06f, 0.2f, 0.56f, 0.015f, Pen::flat(kInk));
    p.stick(0.5f, 0.06f, 0.8f, 0.56f, 0.015f, Pen::flat(kInk));
    p.oval(0.4f, 0.62f, 0.07f, 0.1f, Pen::flat(withAlpha(kWhite, 170)));
}

void bubble(const Pen& p) {
    const Pen s = p.square();
    // The outline is blue instead of the shared ink, but as wide as thin() makes it. The default
    // fill is mostly transparent, so what lies behind shows through.
    s.oval(
        0.5f, 0.5f, 0.46f, 0.46f,
        Paint{p.col(0, {200, 235, 255, 90}), {70, 140, 200, 220}, std::max(1.0f, p.line * 0.5f)});
    s.oval(0.35f, 0.33f, 0.12f, 0.09f, Pen::flat(withAlpha(kWhite, 200)));
}

void water(const Pen& p) {
    // A pool of water with ripples; the frames of a pour move the ripples.
    const Color4B c = p.col(0, {110, 190, 250, 160});
    p.oval(0.5f, 0.5f, 0.48f, 0.44f, Paint{c, shade(c, 0.6f), std::max(1.0f, p.line * 0.5f)});
    // Odd numbers shift the ripples right by 0.08 of the width and even ones don't, so
    // consecutively numbered frames alternate between two positions.
    const float phase = static_cast<float>(p.number % 2) * 0.08f;
    for (int i = 0; i < 2; ++i) {
        const float y = 0.38f + i * 0.24f;
        for (int k = 0; k < 3; ++k) {
            const float x = 0.22f + phase + k * 0.2f;
            p.stick(x, y, x + 0.08f, y - 0.05f, 0.025f, Pen::flat(withAlpha(kWhite, 170)));
            p.stick(x + 0.08f, y - 0.05f, x + 0.16f, y, 0.025f, Pen::flat(withAlpha(kWhite, 170)));
        }
    }
}

void ring(const Pen& p) {
    const Pen s = p.square();
    const Color4B c = p.col(0, kWhite);
    // A line lies inside its shape's edge and the fill is clear, so the middle stays open. In a
    // 100-pixel square with a line of 5, the coloured band covers radii 36 to 44 and the ink rim
    // 45 to 47.
    s.canvas.ellipse(s.at(0.5f, 0.5f), {s.W() * 0.44f, s.H() * 0.44f},
                     Paint{{0, 0, 0, 0}, c, s.W() * 0.08f});
    s.canvas.ellipse(s.at(0.5f, 0.5f), {s.W() * 0.47f, s.H() * 0.47f},
                     Paint{{0, 0, 0, 0}, kInk, std::max(1.0f, p.line * 0.4f)});
}

void cut(const Pen& p) {
    p.stick(0.1f, 0.5f, 0.9f, 0.5f, 0.08f, p.thin(p.col(0, {200, 40, 50, 255})));
}

void stitch(const Pen& p) {
    // The cut goes first so the threads lie over it. Both read the same look: colour 0 is the cut,
    // colour 1 the thread.
    cut(p);
    for (int i = 0; i < 4; ++i) {
        const float x = 0.2f + i * 0.2f;
        p.stick(x - 0.05f, 0.2f, x + 0.05f, 0.8f, 0.05f, Pen::flat(p.col(1, kInk)));
    }
}

void spot(const Pen& p) {
    const Pen s = p.square();
    s.oval(0.5f, 0.5f, 0.42f, 0.42f, s.thin(p.col(0, {230, 80, 80, 255})));
    s.oval(0.42f, 0.4f, 0.12f, 0.1f, Pen::flat(p.col(1, {255, 240, 200, 255})));
}

void smell(const Pen& p) {
    const Color4B c = p.col(0, {140, 200, 60, 150});
    const float puffs[][3] = {{0.3f, 0.6f, 0.24f}, {0.55f, 0.45f, 0.3f}, {0.75f, 0.6f, 0.22f}};
    // With the translucent default colour the puffs look denser where they overlap.
    for (const auto& f : puffs) p.oval(f[0], f[1], f[2], f[2] * 1.1f, Pen::flat(c));
    for (int i = 0; i < 3; ++i) {
        const float x = 0.3f + i * 0.2f;
        p.stick(x, 0.2f, x + 0.05f, 0.35f, 0.03f, Pen::flat(shade(c, 0.6f)));
    }
}

void bracket(const Pen& p) {
    const Pen s = p.square(0.9f);
    // square() passes on the line width unchanged, so the outline is as bold as on shapes that
    // fill the whole box.
    s.rect(0.1f, 0.1f, 0.8f, 0.8f, 0.2f, p.lined(p.col(0, kMetal)));
    s.rect(0.1f, 0.42f, 0.8f, 0.16f, 0.05f, Pen::flat(shade(p.col(0, kMetal), 0.7f)));
}

void wire(const Pen& p) {
    const Color4B c = p.col(0, kMetal);
    p.stick(0.03f, 0.4f, 0.5f, 0.6f, 0.08f, p.thin(c));
    p.stick(0.5f, 0.6f, 0.97f, 0.4f, 0.08f, p.thin(c));
    for (int i = 0; i < 5; ++i) {
        const float x = 0.12f + i * 0.19f;
        // Follows the wire's dip so that each bracket sits on it: y is 0.6 at the middle, x = 0.5,
        // and about 0.45 at x = 0.12.
        const float y = 0.4f + 0.2f * (1 - std::fabs(x - 0.5f) * 2);
        p.rect(x - 0.05f, y - 0.18f, 0.1f, 0.36f, 0.1f, p.thin(shade(c, 0.85f)));
    }
}

void scanLine(const Pen& p) {
    // Numbers 1 to 4 step the line down from 0.15 to 0.84 of the height, and 5 starts again at the
    // top. The max() makes 0 count as 1, avoiding a negative remainder that would put the line
    // above the box.
    const float y = 0.15f + 0.23f * static_cast<float>((std::max(p.number, 1) - 1) % 4);
    p.rect(0.02f, y, 0.96f, 0.08f, 0.5f, Pen::flat(p.col(0, {120, 255, 160, 220})));
}

}  // namespace

void addCareShapes(ShapeTable& table) {
    // insert() leaves a name that is already in the table as it is, so in a clash the family added
    // earlier in shapeTable() wins. The name "blob" leads to stain() because blob() takes more
    // than a pen and doesn't fit ShapeFn.
    table.insert({
        {"blob", stain},
        {"bracket", bracket},
        {"bubble", bubble},
        {"cotton", cotton},
        {"cut", cut},
        {"dirtspots", dirtSpots},
        {"drop", dropShape},
        {"gel", gel},
        {"germ", germ},
        {"liquid", water},
        {"ring", ring},
        {"scanline", scanLine},
        {"smell", smell},
        {"spot", spot},
        {"stain", stain},
        {"stitch", stitch},
        {"water", water},
        {"wire", wire},
    });
}

}  // namespace looks
