/*
 * Paints a look as an RGBA picture, from flat shapes with dark outlines and, where a LookText is
 * given, symbols and captions. paintLook sizes the canvas, puts it in a Pen with the look and the
 * number found in the picture's name, and drawShape finds the painter for the shape's name in
 * shapeTable. Painters work in fractions of the Pen's box, so some call others on a smaller Pen
 * taken with inside or square. Paint order matters: later calls cover earlier ones, and holes are
 * erased after what they cut through.
 */
#include "core/LookPainter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace eng {

namespace {

constexpr float kPi = 3.14159265f;
// The outline colour of lined and thin, also used for caption rims, drawn pupils and small dark
// details.
constexpr Color4B kInk{43, 38, 52, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kMetal{196, 206, 218, 255};
constexpr Color4B kSkin{247, 204, 170, 255};
constexpr Color4B kGum{236, 120, 140, 255};
constexpr Color4B kMouthDark{120, 30, 50, 255};
constexpr Color4B kToothWhite{252, 250, 240, 255};

Color4B shade(Color4B c, float f) {
    auto ch = [f](uint8_t v) {
        const float x = f >= 1 ? v + (255 - v) * (f - 1) : v * f;
        // Above f = 2 the sum passes 255 (200 at f = 3 gives 310), and without the clamp the cast
        // to a byte would wrap round to a dark value.
        return static_cast<uint8_t>(std::clamp(std::lround(x), 0L, 255L));
    };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

Color4B withAlpha(Color4B c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}

// Drawing in fractions of a box, so one shape fits any catalog size and can be
// drawn again, smaller, on a tray.
struct Pen {
    // A reference, so a Pen doesn't own the canvas: Pens made by inside and square paint on the
    // same pixels.
    LookCanvas& canvas;
    Rect box;  // pixels
    // Outline width in pixels. inside and square pass it on unchanged, so a shape drawn smaller on
    // a tray keeps outlines as bold as the tray's.
    float line;
    const Look& look;
    // From pictureNumber: 0 when the picture's name has no digits. Painters use it to pick a
    // variant, a frame or a blob's outline.
    int number;
    // May be null; drawSymbol and drawCaption test it and then paint nothing.
    LookText* text;

    float W() const { return box.size.width; }
    float H() const { return box.size.height; }
    // The shorter side. Corner and stroke radii are fractions of it, so they stay round in a box
    // that isn't square.
    float M() const { return std::min(W(), H()); }
    // Turns fractions into pixels: in a box starting at x 10 and 200 wide, 0.25 gives 60.
    // Fractions outside 0 to 1 aren't clamped, and the patient's shirt uses that to hang below the
    // picture.
    Vec2 at(float fx, float fy) const { return {box.minX() + fx * W(), box.minY() + fy * H()}; }
    // Colours go by position, and each painter gives its slots their own meaning. A look may stop
    // early and get the painter's defaults for the rest, but to set slot 1 it must also give slot
    // 0.
    Color4B col(std::size_t i, Color4B fallback) const {
        return i < look.colours.size() ? look.colours[i] : fallback;
    }
    Paint lined(Color4B fill) const { return {fill, kInk, line}; }
    // Half the normal outline, but never under one pixel, so small details keep a visible edge on
    // tiny pictures.
    Paint thin(Color4B fill) const { return {fill, kInk, std::max(1.0f, line * 0.5f)}; }
    static Paint flat(Color4B fill) { return {fill, {}, 0}; }

    // Takes the centre, and scales the two radii by width and height separately. Equal fractions
    // therefore give a circle only in a square box; painters that need one call square first.
    void oval(float fx, float fy, float frx, float fry, const Paint& p) const {
        canvas.ellipse(at(fx, fy), {frx * W(), fry * H()}, p);
    }
    // Takes the top left corner, unlike oval. The corner radius is a fraction of the Pen's shorter
    // side, not of the rectangle's: 0.1 in a 200 by 40 box is 4 pixels whatever the rectangle
    // measures.
    void rect(float fx, float fy, float fw, float fh, float radius, const Paint& p) const {
        const Vec2 o = at(fx, fy);
        canvas.roundRect({o.x, o.y, fw * W(), fh * H()}, radius * M(), p);
    }
    // The radius is half the stroke's thickness, and the round ends reach that far past the two
    // points. Painters that end a stroke near the picture's edge must leave room for it.
    void stick(float fx0, float fy0, float fx1, float fy1, float radius, const Paint& p) const {
        canvas.capsule(at(fx0, fy0), at(fx1, fy1), radius * M(), p);
    }
    void poly(std::initializer_list<Vec2> fractions, const Paint& p) const {
        std::vector<Vec2> points;
        for (Vec2 f : fractions) points.push_back(at(f.x, f.y));
        canvas.polygon(points, p);
    }
    // The fractions are of this Pen's box, so calls nest. Look, number and text go along, which
    // means a painter called on the part reads the same colour slots as its caller.
    Pen inside(float fx, float fy, float fw, float fh) const {
        const Vec2 o = at(fx, fy);
        return {canvas, {o.x, o.y, fw * W(), fh * H()}, line, look, number, text};
    }
    // A square part of the box, centred, so round things stay round.
    Pen square(float fraction = 1) const {
        // In a 200 by 100 box a fraction of 0.98 gives a side of 98, placed at x 51 and y 1.
        const float s = M() * fraction;
        return {canvas, {box.midX() - s / 2, box.midY() - s / 2, s, s}, line, look, number, text};
    }
};

using ShapeFn = std::function<void(const Pen&)>;
// Declared ahead because the two sides need each other: drawShape searches the table, and the
// table lists painters such as tray and buttonFace that call drawShape.
const std::map<std::string, ShapeFn, std::less<>>& shapeTable();

// A name that isn't in the table paints nothing and reports nothing. The std::less<> comparator
// lets find take the string_view without building a std::string.
void drawShape(std::string_view name, const Pen& pen) {
    const auto& table = shapeTable();
    auto it = table.find(name);
    if (it != table.end()) it->second(pen);
}

// ---- words and symbols -------------------------------------------------

std::string expandCaption(const std::string& caption, int number) {
    // Each '#' becomes the number, so "LEVEL #" with 12 gives "LEVEL 12". There is no way to
    // escape it, and a picture without a number shows 0.
    std::string out;
    for (char c : caption) {
        if (c == '#')
            out += std::to_string(number);
        else
            out += c;
    }
    return out;
}

// The caption as large as fits the box, white with a dark rim.
void drawCaption(const Pen& p, const std::string& words, Rect area, Color4B ink = kWhite) {
    if (!p.text || words.empty()) return;
    // Asks for letters at 80 % of the area's height, within 8 to 160 pixels. This is a first size
    // only; the image that comes back is measured and shrunk below.
    const int pixels = static_cast<int>(std::clamp(area.size.height * 0.8f, 8.0f, 160.0f));
    RgbaImage img = p.text->caption(words, pixels);
    // An empty image is left here because its width and height are divisors in the next step.
    if (img.empty()) return;
    // The 1 in the list stops a caption from being enlarged and blurred. A 300 by 40 image in a
    // 150 by 50 area gives min(1, 0.5, 1.25) = 0.5 and is painted 150 by 20.
    const float fit = std::min({1.0f, area.size.width / img.width, area.size.height / img.height});
    const float w = img.width * fit, h = img.height * fit;
    const Rect at{area.midX() - w / 2, area.midY() - h / 2, w, h};
    // The rim follows the fitted height, not the area's: 20 pixels high gives 1.2, and the limits
    // keep it visible on small words and thin on large ones.
    const float rim = std::clamp(h * 0.06f, 1.0f, 4.0f);
    // Eight copies tinted with kInk, one shifted each way, go down first. The unshifted copy
    // painted after them covers their middle, so only the rim is left to see.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy)
                p.canvas.image(img, {at.minX() + dx * rim, at.minY() + dy * rim, w, h}, kInk);
    p.canvas.image(img, at, ink);
}

// Returns whether anything was painted, so callers can fall back to a caption or a drawn shape. A
// null text, an empty symbol and an empty image all give false with the canvas untouched.
bool drawSymbol(const Pen& p, const std::string& symbol, Rect area) {
    if (!p.text || symbol.empty()) return false;
    RgbaImage img = p.text->symbol(symbol, 109);
    if (img.empty()) return false;
    // Unlike drawCaption this has no upper limit of 1, so a symbol grows to fill its area while
    // keeping its proportions: 100 by 100 in a 300 by 200 area is painted 200 by 200, centred.
    const float fit = std::min(area.size.width / img.width, area.size.height / img.height);
    const float w = img.width * fit, h = img.height * fit;
    p.canvas.image(img, {area.midX() - w / 2, area.midY() - h / 2, w, h});
    return true;
}

// ---- scenery -----------------------------------------------------------

void room(const Pen& p) {
    // Colour 0 is the wall and 1 the floor. clinicRoom passes its own Pen on, so it takes the same
    // two slots.
    const Color4B wall = p.col(0, {190, 228, 246, 255}), floor = p.col(1, {246, 226, 196, 255});
    p.rect(0, 0, 1, 1, 0, Pen::flat(wall));
    // Soft stripes on the wall, a skirting line and the floor.
    for (int i = 0; i < 6; ++i)
        p.rect(0.04f + i * 0.17f, 0, 0.07f, 0.72f, 0, Pen::flat(shade(wall, 1.12f)));
    p.rect(0, 0.72f, 1, 0.28f, 0, Pen::flat(floor));
    // Straddles the seam, from 0.71 to 0.73 with the seam at 0.72, so it has to come after both
    // wall and floor. Move it together with the floor and the stripes' height.
    p.rect(0, 0.71f, 1, 0.02f, 0, Pen::flat(shade(floor, 0.8f)));
}

// The clinic room: the room with the wall cabinet on the right, whose open
// middle is where the tools go back (x 575..745, y 630..770 of the room).
void clinicRoom(const Pen& p) {
    room(p);
    const Color4B wood{236, 244, 250, 255};
    p.rect(0.749f, 0.248f, 0.221f, 0.137f, 0.02f, p.lined(wood));
    // The recess ends 0.366 down (0.262 + 0.104), and the strip painted next ends at that same
    // line, so it reads as the shelf at the bottom. Change their heights together.
    p.rect(0.765f, 0.262f, 0.189f, 0.104f, 0.015f, Pen::flat(shade(wood, 0.78f)));
    p.rect(0.765f, 0.352f, 0.189f, 0.014f, 0, p.thin(shade(wood, 0.6f)));
    p.rect(0.84f, 0.226f, 0.04f, 0.03f, 0, Pen::flat({232, 72, 80, 255}));
}

void doorway(const Pen& p) {
    const Color4B front = p.col(0, {120, 190, 230, 255});
    p.rect(0, 0, 1, 1, 0, Pen::flat(front));
    // i % 2 moves every other oval down by 0.05, so they form two staggered rows instead of one
    // straight line.
    for (int i = 0; i < 8; ++i)
        p.oval(0.06f + i * 0.13f, 0.08f + (i % 2) * 0.05f, 0.04f, 0.03f,
               Pen::flat(shade(front, 1.25f)));
    // Worked out in pixels rather than fractions, because the frame round it is a whole number of
    // line widths.
    const Rect door{p.box.minX() + 0.2f * p.W(), p.box.minY() + 0.36f * p.H(), 0.6f * p.W(),
                    0.54f * p.H()};
    // A dark slab two line widths larger at the left, right and top, with its foot level with the
    // door's. Erasing the door from it next leaves just the frame.
    p.canvas.roundRect({door.minX() - p.line * 2, door.minY() - p.line * 2,
                        door.size.width + p.line * 4, door.size.height + p.line * 2},
                       door.size.width * 0.5f, Pen::flat(kInk));
    // Has to follow the front and the slab, since it cuts through all that is painted so far. A
    // radius of nearly half the width rounds the top into an arch.
    p.canvas.eraseRoundRect(door, door.size.width * 0.48f);
    // Starts at 0.9, exactly where the door's box ends (0.36 + 0.54), and is painted after the
    // erasing so the hole can't bite into it.
    p.rect(0, 0.9f, 1, 0.1f, 0, p.lined(p.col(1, {240, 200, 150, 255})));
}

// The fallback colour is translucent, so what lies behind is dimmed and not hidden. A look that
// gives its own colour must bring its own alpha.
void shadeShape(const Pen& p) {
    p.rect(0, 0, 1, 1, 0, Pen::flat(p.col(0, {20, 20, 40, 150})));
}

void card(const Pen& p) {
    const Color4B body = p.col(0, {255, 214, 120, 255});
    p.rect(0.01f, 0.01f, 0.98f, 0.98f, 0.08f, p.lined(body));
    // Starts 0.14 down and so leaves the strip from 0.015 to 0.135 free for the caption.
    p.rect(0.06f, 0.14f, 0.88f, 0.78f, 0.06f, p.thin(p.col(1, {255, 246, 222, 255})));
    // A card's symbol says what it is about, in the middle of its face.
    const Pen face = p.inside(0.3f, 0.24f, 0.4f, 0.4f);
    // The result isn't needed here: a card without a symbol simply keeps an empty face.
    drawSymbol(face, p.look.symbol, face.square().box);
    if (!p.look.caption.empty())
        drawCaption(p, expandCaption(p.look.caption, p.number),
                    {p.box.minX() + p.W() * 0.1f, p.box.minY() + p.H() * 0.015f, p.W() * 0.8f,
                     p.H() * 0.12f});
}

void plate(const Pen& p) {
    const Color4B c = p.col(0, {150, 200, 230, 255});
    // A darker copy set lower shows below the top plate, from 0.8 to 0.95 of the height, and gives
    // it thickness. It must be painted first.
    p.rect(0.01f, 0.1f, 0.98f, 0.85f, 0.2f, p.lined(shade(c, 0.8f)));
    p.rect(0.05f, 0.05f, 0.9f, 0.75f, 0.2f, p.lined(c));
}

void tray(const Pen& p) {
    // The tray takes colour 1 and leaves 0 alone, because the shape laid on it is drawn with the
    // same look and reads its main colour from slot 0.
    const Color4B c = p.col(1, {226, 240, 250, 255});
    p.rect(0.02f, 0.04f, 0.96f, 0.92f, 0.22f, p.lined(c));
    p.rect(0.08f, 0.12f, 0.84f, 0.74f, 0.2f, Pen::flat(shade(c, 0.92f)));
    const Pen tool = p.inside(0.1f, 0.12f, 0.8f, 0.76f);
    // A symbol wins over the drawn shape. With neither a symbol that can be painted nor a known
    // name in `on`, the tray stays empty.
    if (!drawSymbol(tool, p.look.symbol, tool.box)) drawShape(p.look.on, tool);
}

void thumb(const Pen& p) {
    const Pen s = p.square(0.98f);
    s.oval(0.5f, 0.5f, 0.49f, 0.49f, p.lined(p.col(1, {255, 250, 230, 255})));
    // The largest centred box that stays on the disc: half its diagonal is 0.34 * 1.41 = 0.48 of
    // the side, just under the disc's radius of 0.49.
    const Pen tool = s.inside(0.16f, 0.16f, 0.68f, 0.68f);
    if (!drawSymbol(tool, p.look.symbol, tool.box)) drawShape(p.look.on, tool);
}

// ---- buttons and signs -------------------------------------------------

void buttonFace(const Pen& p, bool round) {
    // Shared by both buttons. The face is painted twice, a darker copy lower down and the bright
    // one over it, so the button seems raised; a translucent shine goes on top.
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
    // Spans 0.12 to 0.78 of the height, which keeps the words on the bright face and off the
    // darker lip below it.
    const Rect inner{p.box.minX() + p.W() * margin, p.box.minY() + p.H() * 0.12f,
                     p.W() * (1 - 2 * margin), p.H() * 0.66f};
    // Exactly one of shape, symbol and caption is tried to the end. A name in `on` goes first and
    // shuts out the other two even when drawShape doesn't know it; the caption is used when no
    // symbol could be painted.
    if (!p.look.on.empty()) {
        // The shape gets the button's own look, so its colour 0 is the button's colour too.
        drawShape(p.look.on, p.inside(0.2f, 0.15f, 0.6f, 0.6f).square());
    } else if (!drawSymbol(p, p.look.symbol, inner)) {
        drawCaption(p, expandCaption(p.look.caption, p.number), inner);
    }
}

// The table calls its painters with a Pen alone, so each kind of button needs a function of its
// own to fix the `round` choice.
void button(const Pen& p) {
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
    // Reaches 0.24 to the right of the middle but only 0.1 to the left. Its corners average 0.51
    // across, and that is what makes a triangle look centred.
    s.poly({{0.4f, 0.28f}, {0.74f, 0.5f}, {0.4f, 0.72f}}, Pen::flat(kWhite));
}

void tag(const Pen& p) {
    // The three frames of the tag are one ribbon whose shine sweeps across.
    const Color4B c = p.col(0, {240, 60, 70, 255});
    p.poly({{0.02f, 0.2f}, {0.86f, 0.2f}, {0.98f, 0.5f}, {0.86f, 0.8f}, {0.02f, 0.8f}}, p.lined(c));
    // Numbers 1, 2 and 3 put the shine at 0.15, 0.45 and 0.75, and 4 starts again. A name without
    // a number counts as frame 1.
    const float sweep = 0.15f + 0.3f * static_cast<float>((std::max(p.number, 1) - 1) % 3);
    p.stick(sweep, 0.3f, sweep + 0.1f, 0.7f, 0.05f, Pen::flat(withAlpha(kWhite, 110)));
    // Painted after the shine so the words stay clear. The caption is used as it stands, without
    // expandCaption, so a '#' here is shown as a '#'.
    drawCaption(
        p, p.look.caption.empty() ? "NEW" : p.look.caption,
        {p.box.minX() + p.W() * 0.06f, p.box.minY() + p.H() * 0.24f, p.W() * 0.76f, p.H() * 0.52f});
}

void title(const Pen& p) {
    const Color4B c = p.col(0, {255, 190, 60, 255});
    // Both tails reach 0.12 in from their side, while the board painted after them begins at 0.08,
    // so it covers their inner edges and they seem to come from behind.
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
    // The direction follows the box, so one look name serves both kinds of slider. A square box
    // counts as upright.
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
    // A clear fill with a wide line leaves only a ring, the shackle. It spans 0.12 to 0.64 of the
    // height, and the body painted next from 0.42 down hides its lower part, so the order matters.
    s.canvas.ellipse(s.at(0.5f, 0.38f), {s.W() * 0.24f, s.H() * 0.26f},
                     Paint{{0, 0, 0, 0}, kInk, s.W() * 0.1f});
    s.rect(0.18f, 0.42f, 0.64f, 0.52f, 0.12f, p.lined(p.col(0, {250, 200, 60, 255})));
    s.oval(0.5f, 0.64f, 0.07f, 0.07f, Pen::flat(kInk));
    s.stick(0.5f, 0.66f, 0.5f, 0.8f, 0.035f, Pen::flat(kInk));
}

void adSign(const Pen& p) {
    p.rect(0.02f, 0.02f, 0.96f, 0.96f, 0.2f, p.lined(p.col(0, {255, 170, 40, 255})));
    // An empty caption falls back to "AD". A '#' isn't replaced here either.
    drawCaption(
        p, p.look.caption.empty() ? "AD" : p.look.caption,
        {p.box.minX() + p.W() * 0.15f, p.box.minY() + p.H() * 0.2f, p.W() * 0.7f, p.H() * 0.6f});
}

void star(const Pen& p) {
    const Pen s = p.square();
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at minus a quarter turn, which is straight up because y grows downwards, and goes
        // on in steps of 36 degrees, tips and notches in turn.
        const float a = -kPi / 2 + i * kPi / 5;
        const float r = i % 2 ? 0.2f : 0.48f;
        // The centre sits at 0.52 because the star is taller above it than below: the top tip
        // lands at 0.04 and the two feet at about 0.91, which evens out the margins.
        points.push_back(s.at(0.5f + r * std::cos(a), 0.52f + r * std::sin(a)));
    }
    s.canvas.polygon(points, p.lined(p.col(0, {255, 214, 50, 255})));
}

void dot(const Pen& p) {
    // Uses the box as it is and not a square, so it becomes an ellipse in a long box.
    p.oval(0.5f, 0.5f, 0.48f, 0.48f, Pen::flat(p.col(0, kWhite)));
}

void hand(const Pen& p) {
    // The look's symbol, or a built-in one when it names none. The drawn finger and palm below are
    // reached only if no symbol could be painted.
    if (drawSymbol(p, p.look.symbol.empty() ? "\xF0\x9F\x91\x86" : p.look.symbol, p.box)) return;
    const Color4B c = p.col(0, {255, 220, 180, 255});
    p.stick(0.5f, 0.08f, 0.5f, 0.5f, 0.12f, p.lined(c));
    // Painted after the finger so that it covers the finger's lower end and the two read as one
    // hand.
    p.rect(0.22f, 0.42f, 0.62f, 0.5f, 0.2f, p.lined(c));
}

// ---- the patient -------------------------------------------------------

// Eye holes: the eye whites and eyeballs sit behind the face and show
// through, as in the studio's layered pictures.
void eyeHoles(const Pen& p, std::array<float, 2> xs, float y, float rx, float ry) {
    // The Pen takes fractions while the line is in pixels, hence the division: a line of 4 in a
    // box 200 wide adds 0.02.
    for (float x : xs) {
        p.oval(x, y, rx + p.line / p.W(), ry + p.line / p.H(), Pen::flat(kInk));
        // Clears through the dark oval and the skin below it, leaving a rim one line wide. It must
        // be the last thing done at this spot, as later paint would fill the hole again.
        p.canvas.eraseEllipse(p.at(x, y), {rx * p.W(), ry * p.H()});
    }
}

void patient(const Pen& p) {
    const Color4B skin = p.col(0, kSkin), shirt = p.col(1, {90, 170, 230, 255});
    // The centre lies below the picture, so only the top of the oval shows, as shoulders. From
    // here on the parts go from back to front.
    p.oval(0.5f, 1.02f, 0.5f, 0.24f, p.lined(shirt));
    p.rect(0.4f, 0.72f, 0.2f, 0.14f, 0.05f, p.lined(skin));
    p.oval(0.12f, 0.46f, 0.06f, 0.08f, p.lined(skin));
    p.oval(0.88f, 0.46f, 0.06f, 0.08f, p.lined(skin));
    // Comes after neck and ears to cover the neck's top and the ears' inner halves; without that
    // order they would lie on the face.
    p.oval(0.5f, 0.46f, 0.38f, 0.34f, p.lined(skin));
    p.oval(0.49f, 0.53f, 0.035f, 0.022f, Pen::flat(shade(skin, 0.85f)));
    eyeHoles(p, {0.389f, 0.58f}, 0.437f, 0.079f, 0.036f);
}

void portrait(const Pen& p) {
    // A patient's card: the face on a coloured card. Colours: card, skin,
    // hair, shirt.
    const Color4B skin = p.col(1, kSkin), hairColour = p.col(2, {120, 70, 40, 255});
    p.rect(0.02f, 0.02f, 0.96f, 0.96f, 0.12f, p.lined(p.col(0, {255, 180, 70, 255})));
    // At 1.4 each channel moves 40 % of the way to white, so the default 255, 180, 70 becomes 255,
    // 210, 144.
    p.rect(0.08f, 0.06f, 0.84f, 0.88f, 0.1f, Pen::flat(shade(p.col(0, {255, 180, 70, 255}), 1.4f)));
    p.oval(0.5f, 0.98f, 0.4f, 0.16f, p.lined(p.col(3, {90, 170, 230, 255})));
    // Hair goes down in two parts: this large oval before the face, so it shows round the head,
    // and a flat one after the face as a fringe.
    p.oval(0.5f, 0.42f, 0.4f, 0.3f, p.lined(hairColour));
    p.oval(0.5f, 0.52f, 0.3f, 0.26f, p.lined(skin));
    p.oval(0.5f, 0.3f, 0.3f, 0.1f, Pen::flat(hairColour));
    for (float x : {0.39f, 0.61f}) {
        // The eyes are painted here and not cut out as in the patient, so a portrait needs no
        // other picture behind it.
        p.oval(x, 0.5f, 0.06f, 0.045f, p.thin(kWhite));
        p.oval(x, 0.5f, 0.03f, 0.03f, Pen::flat(kInk));
    }
    p.poly({{0.38f, 0.62f}, {0.62f, 0.62f}, {0.56f, 0.68f}, {0.5f, 0.7f}, {0.44f, 0.68f}},
           p.thin({226, 90, 110, 255}));
    p.oval(0.33f, 0.6f, 0.04f, 0.025f, Pen::flat({255, 120, 140, 110}));
    p.oval(0.67f, 0.6f, 0.04f, 0.025f, Pen::flat({255, 120, 140, 110}));
}

void hair(const Pen& p) {
    const Color4B c = p.col(0, {120, 70, 40, 255});
    // The three ovals form one mass with a lock at each side. They cover the face area too until
    // the erasing below opens it, so they must come first.
    p.oval(0.5f, 0.51f, 0.5f, 0.49f, p.lined(c));
    p.oval(0.1f, 0.75f, 0.1f, 0.25f, p.lined(c));
    p.oval(0.9f, 0.75f, 0.1f, 0.25f, p.lined(c));
    // The face shows through: eyes, brows and lips stay visible under the hair.
    p.canvas.eraseEllipse(p.at(0.51f, 0.78f), {0.4f * p.W(), 0.57f * p.H()});
    // Clears the last 3 % of the height, where the side locks end at 1.0, so their lower outlines
    // are gone and the hair doesn't look closed off at the picture's edge.
    p.canvas.eraseRoundRect({p.box.minX(), p.box.minY() + p.H() * 0.97f, p.W(), p.H()}, 0);
}

void eyes(const Pen& p) {
    p.oval(0.27f, 0.5f, 0.19f, 0.45f, p.lined(p.col(0, kWhite)));
    p.oval(0.73f, 0.5f, 0.19f, 0.45f, p.lined(p.col(0, kWhite)));
}

void eye(const Pen& p) {
    p.oval(0.5f, 0.5f, 0.46f, 0.46f, p.lined(p.col(0, kWhite)));
}

void pupilAt(const Pen& p, float fx) {
    // One radius in pixels keeps the pupil round in a wide picture. It is held by whichever runs
    // out first: in a 200 by 40 box that is 18 by width against 18.4 by height.
    const float r = std::min(0.09f * p.W(), 0.46f * p.H());
    p.canvas.ellipse(p.at(fx, 0.5f), {r, r}, Pen::flat(p.col(0, {60, 40, 30, 255})));
    // The glint is placed relative to the radius, up and to the left, so it keeps its place on the
    // pupil at any size.
    p.canvas.ellipse(p.at(fx, 0.5f) + Vec2{-r * 0.3f, -r * 0.35f}, {r * 0.3f, r * 0.3f},
                     Pen::flat(kWhite));
}

void pupils(const Pen& p) {
    pupilAt(p, 0.24f);
    pupilAt(p, 0.76f);
}

void pupil(const Pen& p) {
    const Pen s = p.square();
    s.oval(0.5f, 0.5f, 0.4f, 0.4f, Pen::flat(p.col(0, {60, 40, 30, 255})));
    s.oval(0.38f, 0.36f, 0.12f, 0.12f, Pen::flat(kWhite));
}

void brows(const Pen& p) {
    const Color4B c = p.col(0, {90, 55, 35, 255});
    p.poly({{0.08f, 0.75f}, {0.2f, 0.25f}, {0.45f, 0.4f}, {0.44f, 0.7f}, {0.2f, 0.55f}},
           Pen::flat(c));
    // The first brow mirrored, with each x replaced by 1 - x. Change the two lists together.
    p.poly({{0.92f, 0.75f}, {0.8f, 0.25f}, {0.55f, 0.4f}, {0.56f, 0.7f}, {0.8f, 0.55f}},
           Pen::flat(c));
}

void brow(const Pen& p) {
    p.poly({{0.05f, 0.8f}, {0.4f, 0.15f}, {0.95f, 0.35f}, {0.9f, 0.7f}, {0.4f, 0.5f}},
           Pen::flat(p.col(0, {90, 55, 35, 255})));
}

void lips(const Pen& p) {
    const Color4B c = p.col(0, {226, 90, 110, 255});
    p.poly({{0.02f, 0.45f},
            {0.3f, 0.1f},
            {0.5f, 0.25f},
            {0.7f, 0.1f},
            {0.98f, 0.45f},
            {0.75f, 0.9f},
            {0.25f, 0.9f}},
           p.lined(c));
    // The dark line where the closed lips meet, painted over the outlined shape from 0.1 to 0.9
    // across.
    p.stick(0.1f, 0.47f, 0.9f, 0.47f, 0.06f, Pen::flat(shade(c, 0.6f)));
}

void smile(const Pen& p) {
    const Color4B c = p.col(0, {226, 90, 110, 255});
    p.poly({{0.02f, 0.2f}, {0.98f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.95f}, {0.2f, 0.8f}},
           p.lined(kMouthDark));
    p.rect(0.15f, 0.22f, 0.7f, 0.22f, 0.2f, Pen::flat(kToothWhite));
    // The look's colour goes to the tongue; the dark of the mouth and the teeth are fixed.
    p.oval(0.5f, 0.78f, 0.2f, 0.12f, Pen::flat(c));
}

void cheek(const Pen& p) {
    p.oval(0.5f, 0.5f, 0.46f, 0.42f, Pen::flat(p.col(0, {255, 120, 140, 110})));
}

// ---- the mouth ---------------------------------------------------------

void toothAt(const Pen& p, float cx, float cy, float w, float h, Color4B c, bool down) {
    // Crown and two roots, pointing down for the upper row.
    const float s = down ? 1.0f : -1.0f;
    // With s = 1 the crown is at the top and the roots at the bottom, as `tooth` draws it; s = -1
    // turns that upside down. teethRow passes !upper, so the upper row has its roots up and its
    // crowns towards the middle of the mouth.
    const Vec2 o = p.at(cx, cy);
    // w and h are full sizes in fractions; the outline is built from half sizes round the centre,
    // and none of its points lies outside that w by h box.
    const float hw = w * p.W() * 0.5f, hh = h * p.H() * 0.5f;
    // Goes round the outline once: the crown with a slight dip in its middle, down one side, then
    // root tip, notch, root tip, and up the other side. Keep the order, or the polygon crosses
    // itself.
    std::vector<Vec2> shape{{o.x - hw, o.y - s * hh * 0.6f},
                            {o.x - hw * 0.9f, o.y - s * hh},
                            {o.x, o.y - s * hh * 0.85f},
                            {o.x + hw * 0.9f, o.y - s * hh},
                            {o.x + hw, o.y - s * hh * 0.6f},
                            {o.x + hw * 0.8f, o.y + s * hh * 0.6f},
                            {o.x + hw * 0.45f, o.y + s * hh},
                            {o.x + hw * 0.15f, o.y + s * hh * 0.55f},
                            {o.x - hw * 0.15f, o.y + s * hh * 0.55f},
                            {o.x - hw * 0.45f, o.y + s * hh},
                            {o.x - hw * 0.8f, o.y + s * hh * 0.6f}};
    p.canvas.polygon(shape, p.thin(c));
}

void tooth(const Pen& p) {
    toothAt(p, 0.5f, 0.5f, 0.9f, 0.95f, p.col(0, kToothWhite), true);
    // The shine sits on the crown's left, which is at the top because this tooth is drawn with its
    // roots down.
    p.oval(0.34f, 0.3f, 0.08f, 0.12f, Pen::flat(withAlpha(kWhite, 200)));
}

// `wobble`, when given, moves tooth i of the row up or down by wobble[i].
void teethRow(const Pen& p, float y, int count, float curve, Color4B c, bool upper,
              const float* wobble = nullptr) {
    for (int i = 0; i < count; ++i) {
        // The middle of tooth i as a fraction of the row: with six teeth from 0.083 to 0.917,
        // evenly spaced.
        const float t = (i + 0.5f) / count;
        // A parabola that is 0 in the middle of the row and `curve` at its very ends. With six
        // teeth and 0.12 the outer ones move 0.083 and the inner two 0.003. `wobble` must hold at
        // least `count` values.
        const float bend = curve * (t - 0.5f) * (t - 0.5f) * 4 + (wobble ? wobble[i] : 0);
        // The upper row adds the bend and the lower one subtracts it, so the ends of the rows come
        // closer together, and a positive wobble moves an upper tooth down but a lower one up. Six
        // teeth are 0.14 apart and 0.133 wide, which leaves a narrow gap.
        toothAt(p, 0.08f + t * 0.84f, y + (upper ? bend : -bend), 0.84f / count * 0.95f, 0.22f, c,
                !upper);
    }
}

void teeth(const Pen& p) {
    const Color4B c = p.col(0, kToothWhite);
    teethRow(p, 0.3f, 6, 0.12f, c, true);
    teethRow(p, 0.7f, 6, 0.12f, c, false);
}

// Teeth out of line, for braces to pull straight.
void crookedTeeth(const Pen& p) {
    const Color4B c = p.col(0, kToothWhite);
    // One offset per tooth: six values here and below, because both rows are asked for six teeth.
    const float upper[] = {0.05f, -0.06f, 0.04f, -0.05f, 0.06f, -0.03f};
    const float lower[] = {-0.04f, 0.05f, -0.06f, 0.04f, -0.03f, 0.06f};
    teethRow(p, 0.3f, 6, 0.12f, c, true, upper);
    teethRow(p, 0.7f, 6, 0.12f, c, false, lower);
}

// Lips round a dark inside, with no teeth of its own: for a scene whose teeth
// are a picture of their own on top.
void openMouth(const Pen& p) {
    // Colour 0 is the dark inside, 1 the tongue and 2 the lips. mouth builds on this and takes its
    // teeth from slot 3, so the order has to stay the same for both.
    p.oval(0.5f, 0.5f, 0.49f, 0.48f, p.lined(p.col(2, kGum)));
    p.oval(0.5f, 0.5f, 0.42f, 0.38f, p.lined(p.col(0, kMouthDark)));
    p.oval(0.5f, 0.8f, 0.24f, 0.12f, Pen::flat(p.col(1, {230, 110, 130, 255})));
}

void mouth(const Pen& p) {
    openMouth(p);
    // The rows get a smaller box so that the teeth stay inside the lips. Their heights, 0.12 and
    // 0.88, mirror each other.
    const Pen in = p.inside(0.12f, 0.14f, 0.76f, 0.72f);
    teethRow(in, 0.12f, 6, 0.18f, p.col(3, kToothWhite), true);
    teethRow(in, 0.88f, 6, 0.18f, p.col(3, kToothWhite), false);
}

void mouthBack(const Pen& p) {
    // Filled to the edge, without lips. The oval painted next uses the same colour made lighter,
    // so one colour in the look sets both.
    p.oval(0.5f, 0.5f, 0.49f, 0.48f, p.lined(p.col(0, kMouthDark)));
    p.oval(0.5f, 0.3f, 0.1f, 0.14f, Pen::flat(shade(p.col(0, kMouthDark), 1.3f)));
}

void tongue(const Pen& p) {
    const Color4B c = p.col(0, {240, 120, 140, 255});
    p.poly({{0.1f, 0.1f},
            {0.9f, 0.1f},
            {0.95f, 0.5f},
            {0.8f, 0.9f},
            {0.5f, 0.98f},
            {0.2f, 0.9f},
            {0.05f, 0.5f}},
           p.lined(c));
    p.stick(0.5f, 0.2f, 0.5f, 0.7f, 0.03f, Pen::flat(shade(c, 0.75f)));
}

void tonsil(const Pen& p) {
    const Color4B c = p.col(0, {236, 110, 120, 255});
    p.oval(0.5f, 0.5f, 0.44f, 0.47f, p.lined(c));
    p.oval(0.4f, 0.35f, 0.14f, 0.1f, Pen::flat(withAlpha(kWhite, 80)));
    // The second colour both turns the spots on and colours them. Since the size is tested here,
    // the white fallback in the next lines isn't reached.
    if (p.look.colours.size() > 1) {
        // Sore ones carry spots.
        p.oval(0.55f, 0.55f, 0.09f, 0.07f, Pen::flat(p.col(1, kWhite)));
        p.oval(0.35f, 0.65f, 0.07f, 0.05f, Pen::flat(p.col(1, kWhite)));
    }
}

// ---- the tonsils scene's face and open mouth -----------------------------

// A face filling its picture with eye holes where that scene's eyes sit (29 %
// and 70 % across, a quarter down); the open mouth is drawn over it.
void openFace(const Pen& p) {
    const Color4B skin = p.col(0, kSkin), shirt = p.col(1, {90, 170, 230, 255});
    // Centred on the bottom edge, so just its upper half shows. Shirt, ears, head and nose go down
    // before the eye holes, which have to cut through the finished face.
    p.oval(0.5f, 1.0f, 0.48f, 0.12f, p.lined(shirt));
    p.oval(0.04f, 0.42f, 0.05f, 0.09f, p.lined(skin));
    p.oval(0.96f, 0.42f, 0.05f, 0.09f, p.lined(skin));
    p.oval(0.5f, 0.45f, 0.46f, 0.43f, p.lined(skin));
    p.oval(0.5f, 0.4f, 0.035f, 0.03f, Pen::flat(shade(skin, 0.85f)));
    eyeHoles(p, {0.288f, 0.702f}, 0.258f, 0.155f, 0.056f);
}

// Lips round the edge of an open mouth; inside stays clear.
void lipRing(const Pen& p) {
    const Color4B c = p.col(0, {226, 90, 110, 255});
    const Vec2 centre = p.at(0.5f, 0.5f);
    const Vec2 outer{p.W() * 0.5f, p.H() * 0.5f};
    // Measured in pixels from the shorter side, so the lips are equally thick all round even in a
    // picture that isn't square.
    const float band = 0.07f * p.M();
    // The three ellipses have clear fills and paint their lines alone: the coloured band, then the
    // dark outer edge on it, then a thinner dark edge where the band ends. What is inside stays as
    // it was.
    p.canvas.ellipse(centre, outer, {{0, 0, 0, 0}, c, band});
    p.canvas.ellipse(centre, outer, {{0, 0, 0, 0}, kInk, p.line});
    p.canvas.ellipse(centre, outer - Vec2{band, band}, {{0, 0, 0, 0}, kInk, p.line * 0.5f});
}

// The teeth of a wide open mouth: a row along the top and one along the
// bottom, the throat between them left clear.
void teethRim(const Pen& p) {
    const Color4B c = p.col(0, kToothWhite);
    // The boxes take the top and bottom 44 %, leaving 12 % between them. Row height 0.19 in the
    // upper box is 0.084 of the picture, and 0.81 in the lower one is 0.916, its mirror image.
    teethRow(p.inside(0.25f, 0.0f, 0.5f, 0.44f), 0.19f, 6, 0.12f, c, true);
    teethRow(p.inside(0.25f, 0.56f, 0.5f, 0.44f), 0.81f, 6, 0.12f, c, false);
}

// The tonsils scene's tools are held away from their working end: each
// shape puts that end where the scene's tool works, given the picture's size
// and the point it is held by.

// Held 30 % across and a fifth down; the blade at the top left corner.
void longScraper(const Pen& p) {
    const Color4B c = p.col(0, {255, 159, 46, 255});
    // The handle ends at 0.22, 0.15, where the metal shaft begins. Move the two points together,
    // or the tool comes apart.
    p.stick(0.22f, 0.15f, 0.66f, 0.455f, 0.05f, p.lined(c));
    p.stick(0.07f, 0.04f, 0.22f, 0.15f, 0.02f, p.lined(kMetal));
    p.oval(0.07f, 0.035f, 0.07f, 0.025f, p.lined(kMetal));
}

// Held at its middle; the nozzle at the bottom left corner.
void creamTube(const Pen& p) {
    const Color4B c = p.col(0, {255, 250, 245, 255});
    p.stick(0.84f, 0.08f, 0.76f, 0.18f, 0.05f, p.lined(p.col(1, {120, 200, 240, 255})));
    // The body covers the cap's near end, painted just before, and the nozzle in turn is painted
    // over the body. Colour 1 is shared by the cap and the stripe.
    p.stick(0.78f, 0.16f, 0.34f, 0.66f, 0.2f, p.lined(c));
    p.stick(0.5f, 0.4f, 0.42f, 0.5f, 0.08f, Pen::flat(p.col(1, {120, 200, 240, 255})));
    p.stick(0.3f, 0.7f, 0.12f, 0.9f, 0.06f, p.lined(kWhite));
}

// Held half across and a fifth down; the nozzle at the top right, where the
// beam leaves it upwards.
void laserPen(const Pen& p) {
    const Color4B c = p.col(0, {180, 120, 230, 255});
    p.stick(0.8f, 0.045f, 0.3f, 0.42f, 0.11f, p.lined(c));
    // Starts from the same point as the body's upper end and is painted over it, so no gap shows
    // at the joint.
    p.stick(0.8f, 0.045f, 0.85f, 0.016f, 0.05f, p.lined(kMetal));
    p.oval(0.85f, 0.016f, 0.08f, 0.008f, p.thin({255, 90, 90, 255}));
    p.oval(0.55f, 0.24f, 0.1f, 0.012f, Pen::flat(p.col(1, {255, 90, 90, 255})));
}

// A ray of light along the picture's length.
void beam(const Pen& p) {
    const Color4B c = p.col(0, {255, 60, 80, 200});
    // The radius is 0.45 of the shorter side, so the glow fills 90 % of a tall picture's width.
    // The near-white core goes over it and is shorter, which leaves coloured ends.
    p.stick(0.5f, 0.04f, 0.5f, 0.96f, 0.45f, Pen::flat(c));
    p.stick(0.5f, 0.08f, 0.5f, 0.92f, 0.18f, Pen::flat(withAlpha(kWhite, 220)));
}

// Closed pliers lying on their side, the jaws to the left.
void pliersLeft(const Pen& p) {
    const Color4B c = p.col(0, kMetal), grip = p.col(1, {240, 120, 60, 255});
    p.stick(0.03f, 0.46f, 0.5f, 0.5f, 0.07f, p.lined(c));
    p.stick(0.03f, 0.56f, 0.5f, 0.5f, 0.07f, p.lined(c));
    p.stick(0.5f, 0.5f, 0.96f, 0.2f, 0.09f, p.lined(grip));
    p.stick(0.5f, 0.5f, 0.96f, 0.8f, 0.09f, p.lined(grip));
    // The pivot is painted last to hide where jaws and grips meet. All four strokes run to the
    // middle, so moving it means moving each of them.
    p.oval(0.5f, 0.5f, 0.04f, 0.07f, p.thin(c));
}

// ---- dirt and care -----------------------------------------------------

void blob(const Pen& p, Color4B fill, const Paint& paintTemplate, int seed) {
    std::vector<Vec2> pts;
    // Fourteen points round the centre, each at its own distance. Nothing random is used: the same
    // seed gives the same outline each time the picture is painted.
    for (int i = 0; i < 14; ++i) {
        const float a = i * 2 * kPi / 14;
        // The two waves add at most 0.15 either way, so the radius stays between 0.23 and 0.53 of
        // the box. The seed shifts the waves; with seed 0 the first point lies at 0.38 + 0 + 0.05
        // = 0.43.
        const float wobble = 0.38f + 0.1f * std::sin(a * 3 + seed) + 0.05f * std::cos(a * 5 + seed);
        pts.push_back(p.at(0.5f + wobble * std::cos(a), 0.5f + wobble * std::sin(a)));
    }
    Paint paint = paintTemplate;
    // Only the line of the template counts, its fill is replaced. Callers pass lined or thin for
    // an outlined blob and flat for one without an edge.
    paint.fill = fill;
    p.canvas.polygon(pts, paint);
}

void germ(const Pen& p) {
    const Pen s = p.square();
    static const Color4B kinds[] = {
        {110, 200, 70, 255}, {160, 100, 210, 255}, {80, 170, 220, 255}, {240, 150, 50, 255}};
    // Without colours in the look, the number picks the kind: 1 takes the second entry, 4 the
    // first, and a name without a number counts as 1. A colour in the look replaces this for every
    // number.
    const Color4B c = p.look.colours.empty() ? kinds[std::max(p.number, 1) % 4] : p.col(0, kWhite);
    // Eight legs run out from the centre and must be painted first, so that the body hides their
    // inner ends. The 0.3 turns them all a little, off the straight axes.
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4 + 0.3f;
        s.stick(0.5f, 0.5f, 0.5f + 0.46f * std::cos(a), 0.5f + 0.46f * std::sin(a), 0.05f,
                s.thin(c));
    }
    // Seeded with the number, so germs with different numbers differ in outline as well.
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
    const Pen in = p.inside(0.25f, 0.25f, 0.5f, 0.5f);
    // A darker core in the middle half. The seed is 2 higher so that its outline isn't a smaller
    // copy of the outer one.
    blob(in, shade(c, 0.8f), Pen::flat(c), p.number + 2);
}

void dirtSpots(const Pen& p) {
    // Stains spread over a whole row of teeth.
    const Color4B c = p.col(0, {170, 130, 40, 200});
    const float spots[][2] = {{0.18f, 0.3f},  {0.38f, 0.25f}, {0.6f, 0.27f},  {0.82f, 0.32f},
                              {0.22f, 0.72f}, {0.45f, 0.76f}, {0.68f, 0.74f}, {0.84f, 0.68f}};
    for (const auto& s : spots) {
        // Each pair is a spot's centre, so half of the spot's box, 0.16 by 0.2, is taken off on
        // each side.
        const Pen in = p.inside(s[0] - 0.08f, s[1] - 0.1f, 0.16f, 0.2f);
        // The seed comes from the spot's place across (0.18 gives 1, 0.38 gives 3), so the spots
        // differ from one another but don't change with the picture's number.
        blob(in, c, Pen::flat(c), static_cast<int>(s[0] * 10));
    }
}

void gel(const Pen& p) {
    const Color4B c = p.col(0, {120, 200, 255, 200});
    blob(p.square(), c, p.thin(c), 1);
    p.square().oval(0.38f, 0.36f, 0.1f, 0.07f, Pen::flat(withAlpha(kWhite, 170)));
}

void cotton(const Pen& p) {
    const Color4B c = p.col(0, kWhite);
    const float puffs[][3] = {
        {0.3f, 0.55f, 0.22f}, {0.5f, 0.4f, 0.26f}, {0.7f, 0.55f, 0.22f}, {0.5f, 0.65f, 0.24f}};
    for (const auto& f : puffs) p.oval(f[0], f[1], f[2], f[2] * 1.1f, p.lined(c));
    // A second pass without outlines, slightly smaller, paints over the lines where the puffs
    // overlap and leaves one outline round the whole. It needs all the outlined puffs to be there
    // first, and an opaque colour, or the inner lines show through.
    for (const auto& f : puffs) p.oval(f[0], f[1], f[2] - 0.05f, f[2] * 1.1f - 0.06f, Pen::flat(c));
}

void dropShape(const Pen& p) {
    const Color4B c = p.col(0, {90, 170, 240, 230});
    p.oval(0.5f, 0.64f, 0.34f, 0.32f, p.thin(c));
    // The flat triangle covers the top of the oval's outline, and the two thin strokes after it
    // draw the slanted sides again. Painted in another order, a line would cross the drop.
    p.poly({{0.5f, 0.02f}, {0.78f, 0.5f}, {0.22f, 0.5f}}, Pen::flat(c));
    p.stick(0.5f, 0.06f, 0.2f, 0.56f, 0.015f, Pen::flat(kInk));
    p.stick(0.5f, 0.06f, 0.8f, 0.56f, 0.015f, Pen::flat(kInk));
    p.oval(0.4f, 0.62f, 0.07f, 0.1f, Pen::flat(withAlpha(kWhite, 170)));
}

void bubble(const Pen& p) {
    const Pen s = p.square();
    s.oval(
        0.5f, 0.5f, 0.46f, 0.46f,
        Paint{p.col(0, {200, 235, 255, 90}), {70, 140, 200, 220}, std::max(1.0f, p.line * 0.5f)});
    s.oval(0.35f, 0.33f, 0.12f, 0.09f, Pen::flat(withAlpha(kWhite, 200)));
}

void water(const Pen& p) {
    // A pool of water with ripples; the frames of a pour move the ripples.
    const Color4B c = p.col(0, {110, 190, 250, 160});
    p.oval(0.5f, 0.5f, 0.48f, 0.44f, Paint{c, shade(c, 0.6f), std::max(1.0f, p.line * 0.5f)});
    // Even numbers give 0 and odd ones 0.08, so two frames in turn shift all ripples sideways and
    // back.
    const float phase = static_cast<float>(p.number % 2) * 0.08f;
    for (int i = 0; i < 2; ++i) {
        const float y = 0.38f + i * 0.24f;
        for (int k = 0; k < 3; ++k) {
            const float x = 0.22f + phase + k * 0.2f;
            // Each ripple is two strokes, up and down again: with no shift the first runs from
            // 0.22 over 0.3 to 0.38 across.
            p.stick(x, y, x + 0.08f, y - 0.05f, 0.025f, Pen::flat(withAlpha(kWhite, 170)));
            p.stick(x + 0.08f, y - 0.05f, x + 0.16f, y, 0.025f, Pen::flat(withAlpha(kWhite, 170)));
        }
    }
}

void ring(const Pen& p) {
    const Pen s = p.square();
    const Color4B c = p.col(0, kWhite);
    // The fill is clear, so the middle stays see-through; the line lies inside the edge and covers
    // the radii from 0.36 to 0.44 of the side.
    s.canvas.ellipse(s.at(0.5f, 0.5f), {s.W() * 0.44f, s.H() * 0.44f},
                     Paint{{0, 0, 0, 0}, c, s.W() * 0.08f});
    s.canvas.ellipse(s.at(0.5f, 0.5f), {s.W() * 0.47f, s.H() * 0.47f},
                     Paint{{0, 0, 0, 0}, kInk, std::max(1.0f, p.line * 0.4f)});
}

void cut(const Pen& p) {
    p.stick(0.1f, 0.5f, 0.9f, 0.5f, 0.08f, p.thin(p.col(0, {200, 40, 50, 255})));
}

void stitch(const Pen& p) {
    // Draws the wound first with colour 0, so that the threads, colour 1, lie across it.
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
    // Without outlines and, by default, translucent, so the cloud is denser where puffs overlap.
    for (const auto& f : puffs) p.oval(f[0], f[1], f[2], f[2] * 1.1f, Pen::flat(c));
    for (int i = 0; i < 3; ++i) {
        const float x = 0.3f + i * 0.2f;
        // shade keeps the alpha, so the darker wisps are as see-through as the puffs.
        p.stick(x, 0.2f, x + 0.05f, 0.35f, 0.03f, Pen::flat(shade(c, 0.6f)));
    }
}

void bracket(const Pen& p) {
    const Pen s = p.square(0.9f);
    s.rect(0.1f, 0.1f, 0.8f, 0.8f, 0.2f, p.lined(p.col(0, kMetal)));
    s.rect(0.1f, 0.42f, 0.8f, 0.16f, 0.05f, Pen::flat(shade(p.col(0, kMetal), 0.7f)));
}

void wire(const Pen& p) {
    const Color4B c = p.col(0, kMetal);
    p.stick(0.03f, 0.4f, 0.5f, 0.6f, 0.08f, p.thin(c));
    p.stick(0.5f, 0.6f, 0.97f, 0.4f, 0.08f, p.thin(c));
    for (int i = 0; i < 5; ++i) {
        const float x = 0.12f + i * 0.19f;
        // Makes the brackets follow the sagging wire: 0.6 at the middle, rising towards the sides,
        // 0.448 for the first one at 0.12. If the wire's points move, this has to follow.
        const float y = 0.4f + 0.2f * (1 - std::fabs(x - 0.5f) * 2);
        p.rect(x - 0.05f, y - 0.18f, 0.1f, 0.36f, 0.1f, p.thin(shade(c, 0.85f)));
    }
}

void scanLine(const Pen& p) {
    // Frames 1 to 4 put the line at 0.15, 0.38, 0.61 and 0.84, and 5 begins again at the top. The
    // last one ends at 0.92, still inside the picture.
    const float y = 0.15f + 0.23f * static_cast<float>((std::max(p.number, 1) - 1) % 4);
    p.rect(0.02f, y, 0.96f, 0.08f, 0.5f, Pen::flat(p.col(0, {120, 255, 160, 220})));
}

// ---- the clinic --------------------------------------------------------

// The patient chair from the front, as the clinic room shows it: a tall
// back with its headrest, the long seat below, on a pole and a foot. The
// back and seat sit right of the middle, where the room soaps and sews them.
void chair(const Pen& p) {
    const Color4B c = p.col(0, {90, 180, 220, 255});
    p.rect(0.58f, 0.88f, 0.1f, 0.08f, 0, p.lined(kMetal));
    p.rect(0.4f, 0.94f, 0.46f, 0.05f, 0.4f, p.lined(kMetal));
    p.rect(0.3f, 0.5f, 0.66f, 0.4f, 0.12f, p.lined(shade(c, 0.85f)));
    // The back ends at 0.56 and the seat begins at 0.5, so the back must be painted after it to
    // stand in front. The headrest then covers the back's upper edge.
    p.rect(0.34f, 0.06f, 0.58f, 0.5f, 0.14f, p.lined(c));
    p.rect(0.5f, 0.01f, 0.26f, 0.08f, 0.3f, p.lined(c));
    p.rect(0.26f, 0.44f, 0.08f, 0.2f, 0.3f, p.lined(kMetal));
}

void machine(const Pen& p) {
    const Color4B c = p.col(0, {200, 215, 230, 255});
    p.rect(0.02f, 0.02f, 0.96f, 0.96f, 0.08f, p.lined(c));
    // Colour 1 is the screen. It ends at 0.75, which leaves the strip below it for the three
    // lights.
    p.rect(0.1f, 0.1f, 0.8f, 0.65f, 0.05f, p.lined(p.col(1, {40, 60, 80, 255})));
    for (int i = 0; i < 3; ++i)
        p.oval(0.3f + i * 0.2f, 0.86f, 0.05f, 0.05f,
               p.thin(i == 0 ? Color4B{240, 80, 80, 255} : kMetal));
}

// An X-ray arm hanging from the ceiling: two rails down to a head that holds
// the screen and the switch, open between the rails so that what hangs
// behind it (the film) shows.
void xrayArm(const Pen& p) {
    const Color4B c = p.col(0, {200, 215, 230, 255});
    p.rect(0.03f, 0.0f, 0.05f, 0.6f, 0.02f, p.lined(kMetal));
    p.rect(0.8f, 0.0f, 0.05f, 0.6f, 0.02f, p.lined(kMetal));
    // Painted after the rails to hide their lower ends: they reach 0.6 and the head begins at
    // 0.56. Nothing is painted between the rails, which is what keeps that part clear.
    p.rect(0.02f, 0.56f, 0.85f, 0.43f, 0.06f, p.lined(c));
}

void xray(const Pen& p) {
    p.rect(0.02f, 0.02f, 0.96f, 0.96f, 0.05f, p.thin(p.col(0, {30, 50, 70, 255})));
    const Pen in = p.inside(0.08f, 0.1f, 0.84f, 0.8f);
    // Two rows inside the film's edge, in a fixed pale colour; the look's colour 0 sets the film
    // alone.
    teethRow(in, 0.28f, 6, 0.1f, {220, 235, 245, 230}, true);
    teethRow(in, 0.72f, 6, 0.1f, {220, 235, 245, 230}, false);
}

void lamp(const Pen& p) {
    // A second colour means the lamp is lit, and it also colours the cone of light. With one
    // colour or none, the cone is left out and the bulb is grey.
    const bool on = p.look.colours.size() > 1;
    p.stick(0.05f, 0.02f, 0.35f, 0.35f, 0.025f, p.lined(kMetal));
    // The cone goes down before the shade, which starts higher and covers the cone's upper edge.
    if (on)
        p.poly({{0.4f, 0.5f}, {0.6f, 0.5f}, {0.95f, 0.98f}, {0.05f, 0.98f}},
               Pen::flat(p.col(1, {255, 250, 180, 110})));
    p.oval(0.5f, 0.42f, 0.2f, 0.12f, p.lined(p.col(0, {250, 250, 250, 255})));
    p.oval(0.5f, 0.46f, 0.12f, 0.06f,
           Pen::flat(on ? Color4B{255, 240, 120, 255} : Color4B{150, 150, 160, 255}));
}

void towel(const Pen& p) {
    const Color4B c = p.col(0, {130, 200, 240, 255});
    p.rect(0.05f, 0.15f, 0.9f, 0.7f, 0.1f, p.lined(c));
    p.rect(0.05f, 0.3f, 0.9f, 0.08f, 0, Pen::flat(shade(c, 1.3f)));
    p.rect(0.05f, 0.62f, 0.9f, 0.08f, 0, Pen::flat(shade(c, 1.3f)));
}

void sponge(const Pen& p) {
    const Color4B c = p.col(0, {255, 220, 80, 255});
    p.rect(0.08f, 0.2f, 0.84f, 0.6f, 0.2f, p.lined(c));
    for (int i = 0; i < 5; ++i)
        p.oval(0.2f + i * 0.15f, 0.4f + (i % 2) * 0.2f, 0.04f, 0.05f, Pen::flat(shade(c, 0.8f)));
}

void bin(const Pen& p) {
    const Color4B c = p.col(0, {110, 190, 110, 255});
    p.poly({{0.15f, 0.2f}, {0.85f, 0.2f}, {0.76f, 0.96f}, {0.24f, 0.96f}}, p.lined(c));
    // The lid comes last and overlaps the body's top edge, 0.22 against 0.2, so no gap opens
    // between them.
    p.rect(0.08f, 0.08f, 0.84f, 0.14f, 0.3f, p.lined(shade(c, 0.8f)));
    for (int i = 0; i < 3; ++i)
        p.stick(0.36f + i * 0.14f, 0.34f, 0.36f + i * 0.12f, 0.84f, 0.02f,
                Pen::flat(shade(c, 0.7f)));
}

// Held at the top of its pole, leaning so the head sweeps down and left.
void mop(const Pen& p) {
    p.stick(0.75f, 0.02f, 0.24f, 0.84f, 0.04f, p.lined({180, 120, 70, 255}));
    // Covers the pole's lower end at 0.24, 0.84, so the pole seems to go into the head.
    p.rect(0.01f, 0.78f, 0.46f, 0.21f, 0.2f, p.lined(p.col(0, {120, 200, 240, 255})));
}

// A sewing needle from its eye at the top right to its point at the bottom
// left, with a loop of thread.
void needle(const Pen& p) {
    // The thread starts at the needle's eye, 0.86, 0.14, and is painted first. The needle and then
    // the white eye go over it, so it looks threaded from behind.
    p.stick(0.86f, 0.14f, 0.98f, 0.5f, 0.04f, p.lined(p.col(1, {230, 80, 90, 255})));
    p.stick(0.9f, 0.1f, 0.05f, 0.95f, 0.06f, p.lined(p.col(0, kMetal)));
    p.oval(0.86f, 0.14f, 0.05f, 0.05f, p.thin(kWhite));
}

void garbage(const Pen& p) {
    const Pen s = p.square();
    // Numbers 1, 2, 3 and 4 give paper, banana skin, apple core and can, then it repeats; a name
    // without a number counts as 1. The look's colour is used for the can alone.
    switch (std::max(p.number, 1) % 4) {
        case 0:  // a can
            s.rect(0.3f, 0.15f, 0.4f, 0.7f, 0.1f, p.lined(p.col(0, {220, 70, 70, 255})));
            s.rect(0.3f, 0.4f, 0.4f, 0.15f, 0, Pen::flat(kWhite));
            break;
        case 1:  // crumpled paper
            blob(s, kWhite, s.lined(kWhite), p.number);
            s.stick(0.35f, 0.4f, 0.6f, 0.55f, 0.02f, Pen::flat({180, 180, 190, 255}));
            break;
        case 2:  // a banana skin
            s.poly({{0.5f, 0.15f},
                    {0.6f, 0.2f},
                    {0.9f, 0.8f},
                    {0.5f, 0.5f},
                    {0.1f, 0.8f},
                    {0.42f, 0.2f}},
                   s.lined({250, 220, 70, 255}));
            break;
        default:  // an apple core
            s.oval(0.5f, 0.25f, 0.22f, 0.12f, s.lined({230, 80, 60, 255}));
            s.rect(0.4f, 0.3f, 0.2f, 0.4f, 0.1f, s.lined({250, 240, 200, 255}));
            s.oval(0.5f, 0.78f, 0.22f, 0.12f, s.lined({230, 80, 60, 255}));
    }
}

void fruit(const Pen& p) {
    static const char* kinds[] = {"\xF0\x9F\x8D\x93", "\xF0\x9F\x8D\x8B", "\xF0\x9F\x8D\x8F",
                                  "\xF0\x9F\x8D\x87", "\xF0\x9F\x8D\x8A", "\xF0\x9F\x8C\xBF",
                                  "\xF0\x9F\x8D\x89", "\xF0\x9F\x8D\x92"};
    // Counts from 0, so numbers 0 and 1 both give the first fruit.
    const int n = std::max(p.number, 1) - 1;
    // The look's own symbol comes first, otherwise one of the eight by number, with 9 starting
    // over. The drawn fruit below stands in when no symbol could be painted, and its four colours
    // repeat twice as often.
    if (drawSymbol(p, p.look.symbol.empty() ? kinds[n % 8] : p.look.symbol, p.box)) return;
    static const Color4B colours[] = {
        {230, 60, 70, 255}, {250, 220, 60, 255}, {120, 210, 80, 255}, {150, 80, 190, 255}};
    const Pen s = p.square(0.9f);
    s.oval(0.5f, 0.55f, 0.4f, 0.4f, s.lined(colours[n % 4]));
    s.oval(0.6f, 0.14f, 0.12f, 0.07f, s.thin({90, 180, 70, 255}));
}

void food(const Pen& p) {
    // Bits stuck between the teeth.
    const Pen s = p.square();
    const Color4B c = p.col(0, {240, 190, 90, 255});
    // Seeded with the number, so crumbs from differently numbered pictures don't look alike.
    blob(s.inside(0.1f, 0.15f, 0.8f, 0.7f), c, s.lined(c), p.number);
}

// ---- tools -------------------------------------------------------------

// Standing on its handle, the head at the top with the bristles to the right,
// where the paste goes on in level 4.
void uprightBrush(const Pen& p) {
    const Color4B c = p.col(0, {80, 160, 240, 255});
    p.stick(0.62f, 0.97f, 0.62f, 0.2f, 0.12f, p.lined(c));
    p.rect(0.46f, 0.02f, 0.32f, 0.22f, 0.2f, p.lined(shade(c, 1.2f)));
    for (int i = 0; i < 5; ++i)
        p.rect(0.78f, 0.03f + i * 0.04f, 0.2f, 0.025f, 0.3f, Pen::flat(p.col(1, kWhite)));
    // One clear-filled outline round all five bristles, instead of one round each, so it has to be
    // painted after them.
    p.rect(0.78f, 0.025f, 0.2f, 0.2f, 0.1f,
           Paint{{0, 0, 0, 0}, kInk, std::max(1.0f, p.line * 0.5f)});
}

void brush(const Pen& p) {
    // A box more than one and a half times as high as wide gets the standing brush: 100 by 150
    // still lies down, 100 by 160 stands.
    if (p.H() > 1.5f * p.W()) {
        uprightBrush(p);
        return;
    }
    const Color4B c = p.col(0, {80, 160, 240, 255});
    p.stick(0.06f, 0.6f, 0.72f, 0.6f, 0.12f, p.lined(c));
    // The head overlaps the handle's right end and hides it. Bristles rise from 0.48 to 0.12, so
    // their feet cover the head's top edge.
    p.rect(0.66f, 0.46f, 0.3f, 0.22f, 0.2f, p.lined(shade(c, 1.2f)));
    for (int i = 0; i < 5; ++i)
        p.rect(0.68f + i * 0.055f, 0.12f, 0.04f, 0.36f, 0.3f, Pen::flat(p.col(1, kWhite)));
    p.rect(0.67f, 0.12f, 0.28f, 0.36f, 0.1f,
           Paint{{0, 0, 0, 0}, kInk, std::max(1.0f, p.line * 0.5f)});
}

void tube(const Pen& p) {
    const Color4B c = p.col(0, {90, 170, 240, 255});
    p.poly({{0.04f, 0.15f}, {0.7f, 0.25f}, {0.7f, 0.75f}, {0.04f, 0.85f}}, p.lined(c));
    // The crimped end goes over the body's left side in a darker shade of the same colour; colour
    // 1 is for the cap at the other end.
    p.rect(0.02f, 0.1f, 0.08f, 0.8f, 0.2f, p.lined(shade(c, 0.8f)));
    p.rect(0.7f, 0.34f, 0.12f, 0.32f, 0.1f, p.lined(kWhite));
    p.rect(0.82f, 0.38f, 0.14f, 0.24f, 0.2f, p.lined(p.col(1, {240, 80, 80, 255})));
    p.rect(0.22f, 0.4f, 0.34f, 0.2f, 0.3f, Pen::flat(withAlpha(kWhite, 180)));
}

// A tube held nozzle first, tilted up to the left, its tip in the picture's
// top-left corner: where a tool's working tip is carried.
void tiltedTube(const Pen& p) {
    const Color4B c = p.col(0, {90, 170, 240, 255});
    // Painted from the tail to the tip, each part overlapping the end of the one before, so the
    // joints are hidden.
    p.stick(0.86f, 0.95f, 0.7f, 0.74f, 0.12f, p.lined(shade(c, 0.8f)));
    p.stick(0.72f, 0.76f, 0.34f, 0.3f, 0.2f, p.lined(c));
    p.stick(0.3f, 0.26f, 0.08f, 0.05f, 0.05f, p.lined(kWhite));
}

void paste(const Pen& p) {
    const Color4B c = p.col(0, {250, 250, 250, 255});
    p.stick(0.1f, 0.55f, 0.9f, 0.45f, 0.3f, p.thin(c));
    p.stick(0.25f, 0.45f, 0.75f, 0.42f, 0.08f, Pen::flat(p.col(1, {120, 200, 255, 255})));
}

void cap(const Pen& p) {
    const Pen s = p.square(0.9f);
    s.rect(0.2f, 0.15f, 0.6f, 0.7f, 0.2f, s.lined(p.col(0, {240, 80, 80, 255})));
    for (int i = 0; i < 3; ++i)
        s.stick(0.35f + i * 0.15f, 0.25f, 0.35f + i * 0.15f, 0.75f, 0.02f, Pen::flat(kInk));
}

void pliers(const Pen& p) {
    const Color4B c = p.col(0, kMetal);
    // Either a second colour or the number 1 opens the jaws. That second colour also paints the
    // handles, so a look with coloured handles is always drawn open.
    const bool open = p.look.colours.size() > 1 || p.number == 1;
    // Puts the jaw tips at 0.28 and 0.72 when open and at 0.42 and 0.58 when closed. The handles
    // and the pivot stay where they are, so the two pictures can be swapped in place.
    const float spread = open ? 0.22f : 0.08f;
    p.stick(0.5f - spread, 0.04f, 0.45f, 0.5f, 0.05f, p.lined(c));
    p.stick(0.5f + spread, 0.04f, 0.55f, 0.5f, 0.05f, p.lined(c));
    p.stick(0.45f, 0.5f, 0.25f, 0.96f, 0.07f, p.lined(p.col(1, {240, 120, 60, 255})));
    p.stick(0.55f, 0.5f, 0.75f, 0.96f, 0.07f, p.lined(p.col(1, {240, 120, 60, 255})));
    p.oval(0.5f, 0.5f, 0.06f, 0.03f, p.thin(c));
}

void clamp(const Pen& p) {
    const Color4B c = p.col(0, kMetal);
    p.stick(0.5f, 0.05f, 0.5f, 0.95f, 0.12f, p.lined(c));
    p.oval(0.5f, 0.5f, 0.3f, 0.08f, p.lined(shade(c, 0.85f)));
}

void torch(const Pen& p) {
    const Color4B c = p.col(0, {250, 200, 60, 255});
    // The light goes down first so that the torch's head covers its narrow end.
    p.poly({{0.55f, 0.3f}, {0.98f, 0.1f}, {0.98f, 0.9f}, {0.55f, 0.7f}},
           Pen::flat({255, 250, 180, 140}));
    p.rect(0.05f, 0.32f, 0.45f, 0.36f, 0.3f, p.lined(c));
    p.rect(0.45f, 0.24f, 0.14f, 0.52f, 0.2f, p.lined(shade(c, 0.8f)));
}

void suction(const Pen& p) {
    const Color4B c = p.col(0, {120, 200, 230, 255});
    p.stick(0.05f, 0.8f, 0.55f, 0.6f, 0.08f, p.lined(shade(c, 0.8f)));
    p.stick(0.5f, 0.62f, 0.92f, 0.2f, 0.1f, p.lined(c));
    p.oval(0.92f, 0.2f, 0.05f, 0.07f, Pen::flat(kInk));
}

void scraper(const Pen& p) {
    const Color4B c = p.col(0, {120, 200, 160, 255});
    p.stick(0.05f, 0.8f, 0.62f, 0.35f, 0.08f, p.lined(c));
    p.stick(0.62f, 0.35f, 0.9f, 0.12f, 0.04f, p.lined(kMetal));
    p.oval(0.9f, 0.12f, 0.06f, 0.08f, p.thin(kMetal));
}

void drill(const Pen& p) {
    const Color4B c = p.col(0, {235, 235, 245, 255});
    p.stick(0.05f, 0.75f, 0.7f, 0.42f, 0.12f, p.lined(c));
    p.rect(0.66f, 0.28f, 0.16f, 0.2f, 0.2f, p.lined(shade(c, 0.8f)));
    p.stick(0.8f, 0.38f, 0.95f, 0.4f, 0.03f, p.lined(kMetal));
    p.stick(0.2f, 0.64f, 0.4f, 0.55f, 0.03f, Pen::flat(p.col(1, {80, 160, 240, 255})));
}

void laser(const Pen& p) {
    const Color4B c = p.col(0, {180, 120, 230, 255});
    // The ray starts at the body's tip, 0.62, 0.4. Body and lens are painted over that end, so the
    // ray seems to leave the lens.
    p.stick(0.62f, 0.4f, 0.98f, 0.4f, 0.04f, Pen::flat(p.col(1, {255, 60, 80, 220})));
    p.stick(0.05f, 0.6f, 0.62f, 0.4f, 0.1f, p.lined(c));
    p.oval(0.62f, 0.4f, 0.04f, 0.08f, p.thin({255, 90, 90, 255}));
}

void syringe(const Pen& p) {
    const Color4B c = p.col(0, {200, 235, 255, 230});
    p.stick(0.72f, 0.5f, 0.98f, 0.5f, 0.02f, p.thin(kMetal));
    p.rect(0.2f, 0.32f, 0.52f, 0.36f, 0.1f, p.lined(c));
    // The liquid is painted over the barrel and inside its outline. It fills 0.24 to 0.54 of a
    // barrel that runs from 0.2 to 0.72.
    p.rect(0.24f, 0.4f, 0.3f, 0.2f, 0.05f, Pen::flat(p.col(1, {120, 220, 140, 220})));
    p.stick(0.02f, 0.5f, 0.2f, 0.5f, 0.05f, p.lined(kMetal));
    p.rect(0.0f, 0.26f, 0.05f, 0.48f, 0.3f, p.lined(kMetal));
}

void magnifier(const Pen& p) {
    const Color4B c = p.col(0, {240, 130, 60, 255});
    const Pen s = p.square();
    // The handle begins under the lens: 0.6, 0.6 is 0.28 from the lens's centre, inside its radius
    // of 0.32. The rim painted next therefore covers the joint.
    s.stick(0.6f, 0.6f, 0.92f, 0.92f, 0.08f, s.lined(c));
    s.oval(0.4f, 0.4f, 0.32f, 0.32f, Paint{{200, 235, 255, 140}, kInk, s.line * 1.6f});
    s.oval(0.3f, 0.3f, 0.08f, 0.06f, Pen::flat(withAlpha(kWhite, 200)));
}

void spray(const Pen& p) {
    const Color4B c = p.col(0, {90, 200, 120, 255});
    p.rect(0.3f, 0.3f, 0.4f, 0.66f, 0.15f, p.lined(c));
    p.rect(0.38f, 0.14f, 0.24f, 0.18f, 0.15f, p.lined(kWhite));
    p.rect(0.55f, 0.16f, 0.16f, 0.08f, 0.3f, p.thin(kWhite));
    p.rect(0.34f, 0.5f, 0.32f, 0.2f, 0.1f, Pen::flat(withAlpha(kWhite, 180)));
}

void jar(const Pen& p) {
    const Color4B c = p.col(0, {250, 180, 200, 255});
    p.rect(0.15f, 0.3f, 0.7f, 0.62f, 0.2f, p.lined(c));
    p.rect(0.1f, 0.12f, 0.8f, 0.2f, 0.2f, p.lined(p.col(1, {120, 200, 240, 255})));
    p.rect(0.25f, 0.5f, 0.5f, 0.22f, 0.2f, Pen::flat(withAlpha(kWhite, 180)));
}

void cream(const Pen& p) {
    const Color4B c = p.col(0, {255, 250, 245, 230});
    // The number seeds the outline, so dabs with different numbers differ in shape.
    blob(p.square(0.9f), c, p.square().thin(c), p.number);
}

void shower(const Pen& p) {
    const Color4B c = p.col(0, kMetal);
    p.stick(0.05f, 0.9f, 0.4f, 0.4f, 0.06f, p.lined(c));
    p.oval(0.55f, 0.3f, 0.22f, 0.18f, p.lined(c));
    for (int i = 0; i < 3; ++i) p.oval(0.45f + i * 0.1f, 0.32f, 0.025f, 0.03f, Pen::flat(kInk));
}

void bottle(const Pen& p) {
    const Color4B c = p.col(0, {120, 220, 200, 220});
    p.rect(0.25f, 0.3f, 0.5f, 0.66f, 0.15f, p.lined(c));
    p.rect(0.38f, 0.06f, 0.24f, 0.26f, 0.1f, p.lined(p.col(1, kWhite)));
    // Odd numbers stand higher than even ones, so two frames in turn make the liquid move. Its
    // height is 0.92 less the level, 0.37 or 0.27, which keeps the bottom in place.
    const float level = p.number % 2 ? 0.55f : 0.65f;
    p.rect(0.3f, level, 0.4f, 0.92f - level, 0.1f, Pen::flat(shade(c, 0.8f)));
}

void mixer(const Pen& p) {
    const Color4B c = p.col(0, {200, 230, 250, 170});
    p.poly({{0.15f, 0.05f}, {0.85f, 0.05f}, {0.75f, 0.8f}, {0.25f, 0.8f}}, p.lined(c));
    p.rect(0.15f, 0.78f, 0.7f, 0.2f, 0.1f, p.lined(p.col(1, {240, 120, 90, 255})));
    // A picture without a number shows the jug at rest, without blades.
    if (p.number > 0) {
        // The blades' frames: the swirl turns a little each frame.
        const float a = static_cast<float>(p.number) * 0.9f;
        // The two ends lie opposite each other round 0.5, 0.6 on a flat ellipse, as a turning
        // blade looks from the side. For frame 1 they are about 0.376, 0.561 and 0.624, 0.639.
        p.stick(0.5f - 0.2f * std::cos(a), 0.6f - 0.05f * std::sin(a), 0.5f + 0.2f * std::cos(a),
                0.6f + 0.05f * std::sin(a), 0.03f, Pen::flat(kMetal));
    }
}

void duster(const Pen& p) {
    p.stick(0.1f, 0.9f, 0.5f, 0.45f, 0.05f, p.lined({180, 120, 70, 255}));
    const Color4B c = p.col(0, {250, 130, 180, 255});
    const Pen top = p.inside(0.35f, 0.0f, 0.65f, 0.6f);
    // cotton reads colour 0 and would fall back to white, so it gets a look holding just the
    // duster's colour. It uses neither number nor text, hence 0 and null. The temporary look lasts
    // until the call returns, and cotton keeps no reference to it.
    cotton(Pen{top.canvas, top.box, top.line, Look{"", {c}, "", "", "", false}, 0, nullptr});
}

void door(const Pen& p) {
    const Color4B c = p.col(0, {226, 153, 90, 255});
    p.rect(0.02f, 0.02f, 0.96f, 0.96f, 0.06f, p.lined(c));
    p.rect(0.14f, 0.08f, 0.72f, 0.38f, 0.06f, p.thin(shade(c, 0.85f)));
    p.rect(0.14f, 0.54f, 0.72f, 0.38f, 0.06f, p.thin(shade(c, 0.85f)));
    p.oval(0.84f, 0.5f, 0.05f, 0.03f, p.thin({255, 214, 80, 255}));
}

void panel(const Pen& p) {
    p.rect(0.01f, 0.01f, 0.98f, 0.98f, 0.12f, p.lined(p.col(0, {240, 240, 240, 255})));
}

void symbolOnly(const Pen& p) {
    // When the symbol can't be painted a plain panel appears, so the picture isn't left blank.
    if (!drawSymbol(p, p.look.symbol, p.box)) panel(p);
}

const std::map<std::string, ShapeFn, std::less<>>& shapeTable() {
    // Built on the first call and only read after that. A new painter needs an entry here:
    // drawShape finds it by this name, and isLookShape accepts the name for that reason. Two
    // painters are listed twice, stain also as "blob" and water also as "liquid".
    static const std::map<std::string, ShapeFn, std::less<>> table{
        {"adsign", adSign},
        {"bar", bar},
        {"beam", beam},
        {"bin", bin},
        {"blob", stain},
        {"bottle", bottle},
        {"bracket", bracket},
        {"brow", brow},
        {"brows", brows},
        {"brush", brush},
        {"bubble", bubble},
        {"button", button},
        {"cap", cap},
        {"card", card},
        {"chair", chair},
        {"cheek", cheek},
        {"clamp", clamp},
        {"close", closeSign},
        {"cotton", cotton},
        {"cream", cream},
        {"creamtube", creamTube},
        {"crookedteeth", crookedTeeth},
        {"cut", cut},
        {"dirtspots", dirtSpots},
        {"dot", dot},
        {"door", door},
        {"doorway", doorway},
        {"drill", drill},
        {"drop", dropShape},
        {"duster", duster},
        {"eye", eye},
        {"eyes", eyes},
        {"food", food},
        {"fruit", fruit},
        {"garbage", garbage},
        {"gel", gel},
        {"germ", germ},
        {"hair", hair},
        {"hand", hand},
        {"jar", jar},
        {"knob", knob},
        {"lamp", lamp},
        {"laser", laser},
        {"laserpen", laserPen},
        {"lipring", lipRing},
        {"lips", lips},
        {"liquid", water},
        {"lock", lock},
        {"longscraper", longScraper},
        {"machine", machine},
        {"magnifier", magnifier},
        {"mixer", mixer},
        {"mop", mop},
        {"needle", needle},
        {"mouth", mouth},
        {"mouthback", mouthBack},
        {"openface", openFace},
        {"openmouth", openMouth},
        {"panel", panel},
        {"paste", paste},
        {"patient", patient},
        {"plate", plate},
        {"play", play},
        {"pliers", pliers},
        {"pliersleft", pliersLeft},
        {"portrait", portrait},
        {"plus", plus},
        {"pupil", pupil},
        {"pupils", pupils},
        {"ring", ring},
        {"room", room},
        {"clinicroom", clinicRoom},
        {"roundbutton", roundButton},
        {"scanline", scanLine},
        {"scraper", scraper},
        {"shade", shadeShape},
        {"shower", shower},
        {"smell", smell},
        {"smile", smile},
        {"sponge", sponge},
        {"spot", spot},
        {"spray", spray},
        {"stain", stain},
        {"star", star},
        {"stitch", stitch},
        {"suction", suction},
        {"symbol", symbolOnly},
        {"syringe", syringe},
        {"tag", tag},
        {"teeth", teeth},
        {"teethrim", teethRim},
        {"thumb", thumb},
        {"title", title},
        {"tongue", tongue},
        {"tonsil", tonsil},
        {"tooth", tooth},
        {"torch", torch},
        {"towel", towel},
        {"track", track},
        {"tray", tray},
        {"tube", tube},
        {"tubetilted", tiltedTube},
        {"water", water},
        {"wire", wire},
        {"xray", xray},
        {"xrayarm", xrayArm},
    };
    return table;
}

}  // namespace

bool isLookShape(std::string_view shape) {
    // kNamedPanelShape is accepted whether or not the table has it; any other name must be a key
    // exactly as spelled there, in lower case.
    return shape == kNamedPanelShape || shapeTable().contains(shape);
}

// Reads the first run of digits and ignores later ones: "germ_12_3" gives 12, and a name without
// digits gives 0. The casts to unsigned char matter because isdigit isn't defined for negative
// values, which a plain char may hold.
int pictureNumber(std::string_view name) {
    std::size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    int n = 0;
    // The limit stops the loop before an int could overflow: once n has six digits no more are
    // read, so "1234567" gives 123456.
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && n < 100000; ++i)
        n = n * 10 + (name[i] - '0');
    return n;
}

// Turns a look into a finished picture; `points` is the size on screen and `pixelsPerPoint` the
// density wanted. A null `text` is allowed and leaves out captions and symbols.
RgbaImage paintLook(const Look& look, std::string_view pictureName, Size points,
                    float pixelsPerPoint, LookText* text) {
    // At least 1, as it is the divisor in the next line and a size may be zero.
    const float longest = std::max({points.width, points.height, 1.0f});
    // Density is raised to at least 0.25 and then cut so the longer side doesn't exceed
    // kMaxLookPixels. Both sides share this one scale, so a large picture loses sharpness but
    // keeps its proportions.
    const float scale = std::min(std::max(pixelsPerPoint, 0.25f), kMaxLookPixels / longest);
    // At least one pixel, so even a thin or empty size gives a canvas that can be painted on.
    const int w = std::max(1, static_cast<int>(std::lround(points.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(points.height * scale)));
    LookCanvas canvas(w, h);
    // A bold outline that stays bold on big pictures and fits on small ones.
    const float line =
        std::clamp(std::min(points.width, points.height) * 0.05f, 1.5f, 5.0f) * scale;
    // The line was limited in points and scaled afterwards, so an outline looks equally bold at
    // every density: 100 by 60 points gives 3 points, which is 6 pixels at a scale of 2. The Pen
    // refers to the canvas and look and is used just within this call.
    const Pen pen{canvas,
                  {0, 0, static_cast<float>(w), static_cast<float>(h)},
                  line,
                  look,
                  pictureNumber(pictureName),
                  text};
    // An unknown shape isn't an error: the canvas comes back in the right size with nothing
    // painted on it.
    drawShape(look.shape, pen);
    // Mirrors the finished picture, so this has to come after the painting, and captions are
    // mirrored along with the rest.
    if (look.flip) canvas.flipHorizontally();
    // Moves the pixels out rather than copying them, so the canvas mustn't be used after this.
    return canvas.take();
}

}  // namespace eng
