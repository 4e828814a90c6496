// Stand-in shapes: scenery, buttons and signs.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "looks/LookPen.h"

namespace looks {

namespace {

// ---- scenery -----------------------------------------------------------

void room(const Pen& p) {
    // Colour 0 paints the wall and colour 1 the floor; the stripes and the skirting are shades of
    // those two, so recolouring a room takes two values.
    const Color4B wall = p.col(0, {190, 228, 246, 255}), floor = p.col(1, {246, 226, 196, 255});
    p.rect(0, 0, 1, 1, 0, Pen::flat(wall));
    // Soft stripes on the wall, a skirting line and the floor.
    for (int i = 0; i < 6; ++i)
        p.rect(0.04f + i * 0.17f, 0, 0.07f, 0.72f, 0, Pen::flat(shade(wall, 1.12f)));
    // The floor starts at 0.72, exactly where the stripes end. The skirting spans 0.71 to 0.73, so
    // it hides that seam only when drawn after both.
    p.rect(0, 0.72f, 1, 0.28f, 0, Pen::flat(floor));
    p.rect(0, 0.71f, 1, 0.02f, 0, Pen::flat(shade(floor, 0.8f)));
}

// The clinic room: the room with the wall cabinet on the right, whose open
// middle is where the tools go back (x 575..745, y 630..770 of the room).
void clinicRoom(const Pen& p) {
    // The room goes first because it fills the whole picture. It gets the same pen, so colours 0
    // and 1 still tint wall and floor while the cabinet keeps its fixed colours.
    room(p);
    const Color4B wood{236, 244, 250, 255};
    p.rect(0.749f, 0.248f, 0.221f, 0.137f, 0.02f, p.lined(wood));
    // The recess runs from y 0.262 to 0.366, and the strip after it from 0.352 to 0.366, so the
    // strip lies on the recess floor. Move one and the other must follow.
    p.rect(0.765f, 0.262f, 0.189f, 0.104f, 0.015f, Pen::flat(shade(wood, 0.78f)));
    p.rect(0.765f, 0.352f, 0.189f, 0.014f, 0, p.thin(shade(wood, 0.6f)));
    p.rect(0.84f, 0.226f, 0.04f, 0.03f, 0, Pen::flat({232, 72, 80, 255}));
}

// Paints the front, then cuts a real hole for the opening, so whatever lies behind this picture
// shows through the door. Anything painted over the opening after the erase would fill it again.
void doorway(const Pen& p) {
    const Color4B front = p.col(0, {120, 190, 230, 255});
    p.rect(0, 0, 1, 1, 0, Pen::flat(front));
    for (int i = 0; i < 8; ++i)
        p.oval(0.06f + i * 0.13f, 0.08f + (i % 2) * 0.05f, 0.04f, 0.03f,
               Pen::flat(shade(front, 1.25f)));
    // The canvas calls below take absolute canvas units, not the 0..1 fractions of the pen, so the
    // box's origin and size are worked in by hand.
    const Rect door{p.box.minX() + 0.2f * p.W(), p.box.minY() + 0.36f * p.H(), 0.6f * p.W(),
                    0.54f * p.H()};
    // An ink slab two line widths larger at the left, right and top; the height grows by only two,
    // so its bottom is level with the door's. Erasing the door out of it leaves just the frame.
    p.canvas.roundRect({door.minX() - p.line * 2, door.minY() - p.line * 2,
                        door.size.width + p.line * 4, door.size.height + p.line * 2},
                       door.size.width * 0.5f, Pen::flat(kInk));
    p.canvas.eraseRoundRect(door, door.size.width * 0.48f);
    // The step starts at 0.9, where the opening ends (0.36 + 0.54), and closes the frame's open
    // foot.
    p.rect(0, 0.9f, 1, 0.1f, 0, p.lined(p.col(1, {240, 200, 150, 255})));
}

void shadeShape(const Pen& p) {
    p.rect(0, 0, 1, 1, 0, Pen::flat(p.col(0, {20, 20, 40, 150})));
}

void card(const Pen& p) {
    const Color4B body = p.col(0, {255, 214, 120, 255});
    p.rect(0.01f, 0.01f, 0.98f, 0.98f, 0.08f, p.lined(body));
    p.rect(0.06f, 0.14f, 0.88f, 0.78f, 0.06f, p.thin(p.col(1, {255, 246, 222, 255})));
    // A card's symbol says what it is about, in the middle of its face.
    const Pen face = p.inside(0.3f, 0.24f, 0.4f, 0.4f);
    // The result is not used: a card whose symbol can't be drawn keeps a plain face, unlike tray
    // and thumb, which fall back to another shape.
    drawSymbol(face, p.look.symbol, face.square().box);
    // The caption's band runs from 0.015 to 0.135 of the height, just above the inner face that
    // starts at 0.14.
    if (!p.look.caption.empty())
        drawCaption(p, expandCaption(p.look.caption, p.number),
                    {p.box.minX() + p.W() * 0.1f, p.box.minY() + p.H() * 0.015f, p.W() * 0.8f,
                     p.H() * 0.12f});
}

// Two slabs give the plate its thickness: the darker one reaches down to 0.95 and the lighter one,
// drawn over it, stops at 0.8, leaving a rim along the bottom.
void plate(const Pen& p) {
    const Color4B c = p.col(0, {150, 200, 230, 255});
    p.rect(0.01f, 0.1f, 0.98f, 0.85f, 0.2f, p.lined(shade(c, 0.8f)));
    p.rect(0.05f, 0.05f, 0.9f, 0.75f, 0.2f, p.lined(c));
}

void tray(const Pen& p) {
    const Color4B c = p.col(1, {226, 240, 250, 255});
    p.rect(0.02f, 0.04f, 0.96f, 0.92f, 0.22f, p.lined(c));
    p.rect(0.08f, 0.12f, 0.84f, 0.74f, 0.2f, Pen::flat(shade(c, 0.92f)));
    const Pen tool = p.inside(0.1f, 0.12f, 0.8f, 0.76f);
    // The symbol is tried first, and only when drawSymbol reports false is the shape named in
    // look.on drawn in the same box.
    if (!drawSymbol(tool, p.look.symbol, tool.box)) drawShape(p.look.on, tool);
}

void thumb(const Pen& p) {
    const Pen s = p.square(0.98f);
    s.oval(0.5f, 0.5f, 0.49f, 0.49f, p.lined(p.col(1, {255, 250, 230, 255})));
    // The tool's box just fits the disc: its corners lie 0.34 * 1.414 = 0.48 from the centre,
    // inside the radius of 0.49.
    const Pen tool = s.inside(0.16f, 0.16f, 0.68f, 0.68f);
    if (!drawSymbol(tool, p.look.symbol, tool.box)) drawShape(p.look.on, tool);
}

// ---- buttons and signs -------------------------------------------------

void buttonFace(const Pen& p, bool round) {
    // Both forms are built alike: a darker copy set lower, the face over it, then a translucent
    // white gloss. The part of the dark copy left showing is the button's edge.
    const Color4B c = p.col(0, {92, 196, 80, 255});
    if (round) {
        const Pen s = p.square(0.98f);
        s.oval(0.5f, 0.53f, 0.47f, 0.45f, p.lined(shade(c, 0.7f)));
        s.oval(0.5f, 0.47f, 0.47f, 0.45f, p.lined(c));
        s.oval(0.5f, 0.3f, 0.3f, 0.12f, Pen::flat(withAlpha(kWhite, 90)));
    } else {
        p.rect(0.01f, 0.08f, 0.98f, 0.9f, 0.4f, p.lined(shade(c, 0.7f)));
        p.rect(0.01f, 0.02f, 0.98f, 0.86f, 0.4f, p.lined(c));
        p.rect(0.08f, 0.1f, 0.84f, 0.25f, 0.2f, Pen::flat(withAlpha(kWhite, 80)));
    }
    // Round buttons are small: their words may reach nearly across.
    const float margin = round ? 0.05f : 0.12f;
    // The words' box ends at 0.78 of the height, clear of the dark edge at the bottom. With the
    // margins above, a round button gives words 0.9 of the width and a wide one 0.76.
    const Rect inner{p.box.minX() + p.W() * margin, p.box.minY() + p.H() * 0.12f,
                     p.W() * (1 - 2 * margin), p.H() * 0.66f};
    // One content wins, in this order: the shape named in look.on, the symbol, then the caption. A
    // button with look.on set shows neither its symbol nor its caption.
    if (!p.look.on.empty()) {
        drawShape(p.look.on, p.inside(0.2f, 0.15f, 0.6f, 0.6f).square());
    } else if (!drawSymbol(p, p.look.symbol, inner)) {
        drawCaption(p, expandCaption(p.look.caption, p.number), inner);
    }
}

void button(const Pen& p) {
    // The shape table holds functions that take only a pen, so the round flag is fixed here and in
    // roundButton.
    buttonFace(p, false);
}
void roundButton(const Pen& p) {
    buttonFace(p, true);
}

void closeSign(const Pen& p) {
    const Pen s = p.square(0.96f);
    s.oval(0.5f, 0.5f, 0.48f, 0.48f, p.lined(p.col(0, {232, 72, 72, 255})));
    s.stick(0.32f, 0.32f, 0.68f, 0.68f, 0.07f, Pen::flat(kWhite));
    s.stick(0.68f, 0.32f, 0.32f, 0.68f, 0.07f, Pen::flat(kWhite));
}

void plus(const Pen& p) {
    const Pen s = p.square(0.96f);
    s.oval(0.5f, 0.5f, 0.48f, 0.48f, p.lined(p.col(0, {92, 196, 80, 255})));
    s.stick(0.5f, 0.25f, 0.5f, 0.75f, 0.08f, Pen::flat(kWhite));
    s.stick(0.25f, 0.5f, 0.75f, 0.5f, 0.08f, Pen::flat(kWhite));
}

void play(const Pen& p) {
    const Pen s = p.square(0.96f);
    s.oval(0.5f, 0.5f, 0.48f, 0.48f, p.lined(p.col(0, {232, 72, 72, 255})));
    // The triangle sits right of the middle on purpose: its corners average x 0.513, so its weight
    // falls near the disc's centre.
    s.poly({{0.4f, 0.28f}, {0.74f, 0.5f}, {0.4f, 0.72f}}, Pen::flat(kWhite));
}

void tag(const Pen& p) {
    // The three frames of the tag are one ribbon whose shine sweeps across.
    const Color4B c = p.col(0, {240, 60, 70, 255});
    p.poly({{0.02f, 0.2f}, {0.86f, 0.2f}, {0.98f, 0.5f}, {0.86f, 0.8f}, {0.02f, 0.8f}}, p.lined(c));
    // Frames 1, 2 and 3 put the shine at 0.15, 0.45 and 0.75, and frame 4 is back at 0.15. The max
    // treats 0 and below as frame 1; without it the remainder could be negative and the shine
    // would leave the ribbon.
    const float sweep = 0.15f + 0.3f * static_cast<float>((std::max(p.number, 1) - 1) % 3);
    p.stick(sweep, 0.3f, sweep + 0.1f, 0.7f, 0.05f, Pen::flat(withAlpha(kWhite, 110)));
    // Drawn after the shine so the words stay on top. This caption is used as written, without
    // expandCaption, and its box ends at 0.82, before the ribbon narrows at 0.86.
    drawCaption(
        p, p.look.caption.empty() ? "NEW" : p.look.caption,
        {p.box.minX() + p.W() * 0.06f, p.box.minY() + p.H() * 0.24f, p.W() * 0.76f, p.H() * 0.52f});
}

void title(const Pen& p) {
    const Color4B c = p.col(0, {255, 190, 60, 255});
    // The two tails come first: they reach in to 0.12 and 0.88, and the plate, starting at 0.08,
    // covers their inner ends.
    p.poly({{0, 0.3f}, {0.12f, 0.2f}, {0.12f, 0.9f}, {0, 0.8f}}, p.lined(shade(c, 0.75f)));
    p.poly({{1, 0.3f}, {0.88f, 0.2f}, {0.88f, 0.9f}, {1, 0.8f}}, p.lined(shade(c, 0.75f)));
    p.rect(0.08f, 0.05f, 0.84f, 0.8f, 0.25f, p.lined(c));
    drawCaption(
        p, expandCaption(p.look.caption, p.number),
        {p.box.minX() + p.W() * 0.14f, p.box.minY() + p.H() * 0.12f, p.W() * 0.72f, p.H() * 0.64f});
}

void bar(const Pen& p) {
    p.rect(0.01f, 0.1f, 0.98f, 0.8f, 0.5f, p.lined(p.col(0, {120, 210, 90, 255})));
    p.rect(0.06f, 0.22f, 0.88f, 0.2f, 0.5f, Pen::flat(withAlpha(kWhite, 90)));
}

void track(const Pen& p) {
    // The groove follows the longer side; a square picture counts as upright.
    const bool upright = p.H() >= p.W();
    if (upright)
        p.stick(0.5f, 0.04f, 0.5f, 0.96f, 0.3f, p.lined(p.col(0, {200, 170, 120, 255})));
    else
        p.stick(0.04f, 0.5f, 0.96f, 0.5f, 0.3f, p.lined(p.col(0, {200, 170, 120, 255})));
}

void knob(const Pen& p) {
    const Pen s = p.square(0.9f);
    s.oval(0.5f, 0.5f, 0.48f, 0.48f, p.lined(p.col(0, {255, 150, 40, 255})));
    s.oval(0.4f, 0.36f, 0.16f, 0.1f, Pen::flat(withAlpha(kWhite, 110)));
}

void lock(const Pen& p) {
    const Pen s = p.square(0.95f);
    // The shackle is a whole ring with a clear fill, from y 0.12 to 0.64. The body, drawn next
    // from 0.42 down, hides its lower part, so the order matters.
    s.canvas.ellipse(s.at(0.5f, 0.38f), {s.W() * 0.24f, s.H() * 0.26f},
                     Paint{{0, 0, 0, 0}, kInk, s.W() * 0.1f});
    s.rect(0.18f, 0.42f, 0.64f, 0.52f, 0.12f, p.lined(p.col(0, {250, 200, 60, 255})));
    s.oval(0.5f, 0.64f, 0.07f, 0.07f, Pen::flat(kInk));
    s.stick(0.5f, 0.66f, 0.5f, 0.8f, 0.035f, Pen::flat(kInk));
}

void adSign(const Pen& p) {
    p.rect(0.02f, 0.02f, 0.96f, 0.96f, 0.2f, p.lined(p.col(0, {255, 170, 40, 255})));
    drawCaption(
        p, p.look.caption.empty() ? "AD" : p.look.caption,
        {p.box.minX() + p.W() * 0.15f, p.box.minY() + p.H() * 0.2f, p.W() * 0.7f, p.H() * 0.6f});
}

void star(const Pen& p) {
    const Pen s = p.square();
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, start straight up, since y grows downwards. Even ones are
        // tips at 0.48 and odd ones notches at 0.2: i = 0 gives (0.5, 0.04) and i = 5 gives (0.5,
        // 0.72). The centre sits at 0.52 because the lowest tips reach only about 0.91.
        const float a = -kPi / 2 + i * kPi / 5;
        const float r = i % 2 ? 0.2f : 0.48f;
        points.push_back(s.at(0.5f + r * std::cos(a), 0.52f + r * std::sin(a)));
    }
    s.canvas.polygon(points, p.lined(p.col(0, {255, 214, 50, 255})));
}

void dot(const Pen& p) {
    p.oval(0.5f, 0.5f, 0.48f, 0.48f, Pen::flat(p.col(0, kWhite)));
}

void hand(const Pen& p) {
    // An empty symbol is replaced by a built-in one; the finger and palm below are drawn only when
    // drawSymbol reports false.
    if (drawSymbol(p, p.look.symbol.empty() ? "\xF0\x9F\x91\x86" : p.look.symbol, p.box)) return;
    const Color4B c = p.col(0, {255, 220, 180, 255});
    p.stick(0.5f, 0.08f, 0.5f, 0.5f, 0.12f, p.lined(c));
    p.rect(0.22f, 0.42f, 0.62f, 0.5f, 0.2f, p.lined(c));
}

void panel(const Pen& p) {
    p.rect(0.01f, 0.01f, 0.98f, 0.98f, 0.12f, p.lined(p.col(0, {240, 240, 240, 255})));
}

void symbolOnly(const Pen& p) {
    // A symbol that can't be drawn leaves a plain panel, so the picture is not empty.
    if (!drawSymbol(p, p.look.symbol, p.box)) panel(p);
}

}  // namespace

// The shapes above have internal linkage, so other files reach them only by the names entered
// here. Some names differ from their functions: "close" is closeSign, "shade" is shadeShape and
// "symbol" is symbolOnly.
void addMenusShapes(ShapeTable& table) {
    table.insert({
        {"adsign", adSign},
        {"bar", bar},
        {"button", button},
        {"card", card},
        {"close", closeSign},
        {"dot", dot},
        {"doorway", doorway},
        {"hand", hand},
        {"knob", knob},
        {"lock", lock},
        {"panel", panel},
        {"plate", plate},
        {"play", play},
        {"plus", plus},
        {"room", room},
        {"clinicroom", clinicRoom},
        {"roundbutton", roundButton},
        {"shade", shadeShape},
        {"star", star},
        {"symbol", symbolOnly},
        {"tag", tag},
        {"thumb", thumb},
        {"title", title},
        {"track", track},
        {"tray", tray},
    });
}

}  // namespace looks
