// Stand-in shapes: the treatment tools.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "looks/LookPen.h"

namespace looks {

namespace {

// ---- tools -------------------------------------------------------------

// Standing on its handle, the head at the top with the bristles to the right,
// where the paste goes on in level 4.
void uprightBrush(const Pen& p) {
    const Color4B c = p.col(0, {80, 160, 240, 255});
    // The handle runs up to 0.2, inside the head that ends at 0.24, so the head drawn next hides
    // the join.
    p.stick(0.62f, 0.97f, 0.62f, 0.2f, 0.12f, p.lined(c));
    p.rect(0.46f, 0.02f, 0.32f, 0.22f, 0.2f, p.lined(shade(c, 1.2f)));
    for (int i = 0; i < 5; ++i)
        p.rect(0.78f, 0.03f + i * 0.04f, 0.2f, 0.025f, 0.3f, Pen::flat(p.col(1, kWhite)));
    // An outline with a clear fill round all five bristles, so they stay visible. Half the line
    // width is used but never below 1: a line of 3 gives 1.5, and a line of 1.2 gives 1 instead of
    // 0.6.
    p.rect(0.78f, 0.025f, 0.2f, 0.2f, 0.1f,
           Paint{{0, 0, 0, 0}, kInk, std::max(1.0f, p.line * 0.5f)});
}

void brush(const Pen& p) {
    // The picture's proportions choose the pose: at 100 by 160 the brush stands up, while at 100
    // by 150 it still lies down because the comparison is strict.
    if (p.H() > 1.5f * p.W()) {
        uprightBrush(p);
        return;
    }
    const Color4B c = p.col(0, {80, 160, 240, 255});
    p.stick(0.06f, 0.6f, 0.72f, 0.6f, 0.12f, p.lined(c));
    p.rect(0.66f, 0.46f, 0.3f, 0.22f, 0.2f, p.lined(shade(c, 1.2f)));
    // The bristles fill x 0.68 to 0.94, within the frame from 0.67 to 0.95, and dip 0.02 into the
    // head so no gap shows between them.
    for (int i = 0; i < 5; ++i)
        p.rect(0.68f + i * 0.055f, 0.12f, 0.04f, 0.36f, 0.3f, Pen::flat(p.col(1, kWhite)));
    p.rect(0.67f, 0.12f, 0.28f, 0.36f, 0.1f,
           Paint{{0, 0, 0, 0}, kInk, std::max(1.0f, p.line * 0.5f)});
}

void tube(const Pen& p) {
    const Color4B c = p.col(0, {90, 170, 240, 255});
    // The body comes first; the folded end at the left and the neck and cap at the right are laid
    // on or against its edges, from x 0.02 to 0.96.
    p.poly({{0.04f, 0.15f}, {0.7f, 0.25f}, {0.7f, 0.75f}, {0.04f, 0.85f}}, p.lined(c));
    p.rect(0.02f, 0.1f, 0.08f, 0.8f, 0.2f, p.lined(shade(c, 0.8f)));
    p.rect(0.7f, 0.34f, 0.12f, 0.32f, 0.1f, p.lined(kWhite));
    p.rect(0.82f, 0.38f, 0.14f, 0.24f, 0.2f, p.lined(p.col(1, {240, 80, 80, 255})));
    p.rect(0.22f, 0.4f, 0.34f, 0.2f, 0.3f, Pen::flat(withAlpha(kWhite, 180)));
}

// A tube held nozzle first, tilted up to the left, its tip in the picture's
// top-left corner: where a tool's working tip is carried.
void tiltedTube(const Pen& p) {
    const Color4B c = p.col(0, {90, 170, 240, 255});
    p.stick(0.86f, 0.95f, 0.7f, 0.74f, 0.12f, p.lined(shade(c, 0.8f)));
    // Each part starts slightly inside the one before it, from the folded end through the body to
    // the nozzle, so the three sticks read as one tube.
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
    // Either a second colour or frame number 1 opens the jaws. Colour 1 also tints the handles
    // below, so giving a grip colour opens the pliers as well.
    const bool open = p.look.colours.size() > 1 || p.number == 1;
    // Half the gap between the tips: open puts them at 0.28 and 0.72, closed at 0.42 and 0.58. The
    // other ends stay at 0.45 and 0.55, so the jaws seem to swing on the joint.
    const float spread = open ? 0.22f : 0.08f;
    p.stick(0.5f - spread, 0.04f, 0.45f, 0.5f, 0.05f, p.lined(c));
    p.stick(0.5f + spread, 0.04f, 0.55f, 0.5f, 0.05f, p.lined(c));
    p.stick(0.45f, 0.5f, 0.25f, 0.96f, 0.07f, p.lined(p.col(1, {240, 120, 60, 255})));
    p.stick(0.55f, 0.5f, 0.75f, 0.96f, 0.07f, p.lined(p.col(1, {240, 120, 60, 255})));
    // The pivot goes on last to cover the place where jaws and handles meet.
    p.oval(0.5f, 0.5f, 0.06f, 0.03f, p.thin(c));
}

void clamp(const Pen& p) {
    const Color4B c = p.col(0, kMetal);
    p.stick(0.5f, 0.05f, 0.5f, 0.95f, 0.12f, p.lined(c));
    p.oval(0.5f, 0.5f, 0.3f, 0.08f, p.lined(shade(c, 0.85f)));
}

void torch(const Pen& p) {
    const Color4B c = p.col(0, {250, 200, 60, 255});
    // The light is drawn first and starts at 0.55, under the torch's head, which reaches 0.59 and
    // hides the cone's blunt end. Its alpha of 140 lets the background show through.
    p.poly({{0.55f, 0.3f}, {0.98f, 0.1f}, {0.98f, 0.9f}, {0.55f, 0.7f}},
           Pen::flat({255, 250, 180, 140}));
    p.rect(0.05f, 0.32f, 0.45f, 0.36f, 0.3f, p.lined(c));
    p.rect(0.45f, 0.24f, 0.14f, 0.52f, 0.2f, p.lined(shade(c, 0.8f)));
}

void suction(const Pen& p) {
    const Color4B c = p.col(0, {120, 200, 230, 255});
    p.stick(0.05f, 0.8f, 0.55f, 0.6f, 0.08f, p.lined(shade(c, 0.8f)));
    p.stick(0.5f, 0.62f, 0.92f, 0.2f, 0.1f, p.lined(c));
    // A dark oval on the tube's far end makes it look open.
    p.oval(0.92f, 0.2f, 0.05f, 0.07f, Pen::flat(kInk));
}

void scraper(const Pen& p) {
    const Color4B c = p.col(0, {120, 200, 160, 255});
    p.stick(0.05f, 0.8f, 0.62f, 0.35f, 0.08f, p.lined(c));
    // The metal shank starts at the very point where the handle ends (0.62, 0.35); moving one end
    // means moving both.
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
    // The ray goes under the pen. All three parts meet at (0.62, 0.4), where the lens, drawn last,
    // covers the join.
    p.stick(0.62f, 0.4f, 0.98f, 0.4f, 0.04f, Pen::flat(p.col(1, {255, 60, 80, 220})));
    p.stick(0.05f, 0.6f, 0.62f, 0.4f, 0.1f, p.lined(c));
    p.oval(0.62f, 0.4f, 0.04f, 0.08f, p.thin({255, 90, 90, 255}));
}

void syringe(const Pen& p) {
    const Color4B c = p.col(0, {200, 235, 255, 230});
    p.stick(0.72f, 0.5f, 0.98f, 0.5f, 0.02f, p.thin(kMetal));
    p.rect(0.2f, 0.32f, 0.52f, 0.36f, 0.1f, p.lined(c));
    // The liquid fills x 0.24 to 0.54 of a barrel that spans 0.2 to 0.72, so the syringe looks
    // partly full. It must follow the barrel, whose nearly opaque fill would dull it.
    p.rect(0.24f, 0.4f, 0.3f, 0.2f, 0.05f, Pen::flat(p.col(1, {120, 220, 140, 220})));
    p.stick(0.02f, 0.5f, 0.2f, 0.5f, 0.05f, p.lined(kMetal));
    p.rect(0.0f, 0.26f, 0.05f, 0.48f, 0.3f, p.lined(kMetal));
}

void magnifier(const Pen& p) {
    const Color4B c = p.col(0, {240, 130, 60, 255});
    const Pen s = p.square();
    // The handle starts just inside the rim: (0.6, 0.6) is 0.28 from the lens's centre and the
    // radius is 0.32. Drawing the lens second puts the heavier rim over the join.
    s.stick(0.6f, 0.6f, 0.92f, 0.92f, 0.08f, s.lined(c));
    s.oval(0.4f, 0.4f, 0.32f, 0.32f, Paint{{200, 235, 255, 140}, kInk, s.line * 1.6f});
    s.oval(0.3f, 0.3f, 0.08f, 0.06f, Pen::flat(withAlpha(kWhite, 200)));
}

void spray(const Pen& p) {
    const Color4B c = p.col(0, {90, 200, 120, 255});
    p.rect(0.3f, 0.3f, 0.4f, 0.66f, 0.15f, p.lined(c));
    // Overlaps the top of the body by 0.02 so the two outlines meet without a gap.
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
    // The blob is sized by the smaller square, while its outline paint comes from the full one;
    // the frame number is passed on to blob.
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
    // Odd frames stand at 0.55 and even ones at 0.65, so alternating frames make the liquid move.
    // The height is taken from 0.92, which keeps the bottom still: 0.37 high when odd, 0.27 when
    // even.
    const float level = p.number % 2 ? 0.55f : 0.65f;
    p.rect(0.3f, level, 0.4f, 0.92f - level, 0.1f, Pen::flat(shade(c, 0.8f)));
}

void mixer(const Pen& p) {
    const Color4B c = p.col(0, {200, 230, 250, 170});
    p.poly({{0.15f, 0.05f}, {0.85f, 0.05f}, {0.75f, 0.8f}, {0.25f, 0.8f}}, p.lined(c));
    p.rect(0.15f, 0.78f, 0.7f, 0.2f, 0.1f, p.lined(p.col(1, {240, 120, 90, 255})));
    // Number 0 is the mixer at rest, drawn without a blade.
    if (p.number > 0) {
        // The blades' frames: the swirl turns a little each frame.
        const float a = static_cast<float>(p.number) * 0.9f;
        // The two ends lie opposite each other on a flat ellipse round (0.5, 0.6), 0.2 wide and
        // 0.05 high each way, which reads as a level circle seen from the side. Each frame turns
        // it 0.9 radians: frame 1 runs from about (0.38, 0.56) to (0.62, 0.64).
        p.stick(0.5f - 0.2f * std::cos(a), 0.6f - 0.05f * std::sin(a), 0.5f + 0.2f * std::cos(a),
                0.6f + 0.05f * std::sin(a), 0.03f, Pen::flat(kMetal));
    }
}

void duster(const Pen& p) {
    // The handle ends at (0.5, 0.45), inside the box of the head drawn after it, so its upper end
    // is covered.
    p.stick(0.1f, 0.9f, 0.5f, 0.45f, 0.05f, p.lined({180, 120, 70, 255}));
    const Color4B c = p.col(0, {250, 130, 180, 255});
    const Pen top = p.inside(0.35f, 0.0f, 0.65f, 0.6f);
    // The head borrows the cotton shape through a pen of its own, whose look holds only the
    // duster's colour and whose number is 0. The duster's symbol, caption and frame therefore
    // don't reach it. The values are matched by position, so a change to the field order of Look
    // or Pen must be carried through here.
    cotton(Pen{top.canvas, top.box, top.line, Look{"", {c}, "", "", "", false}, 0, nullptr});
}

void door(const Pen& p) {
    const Color4B c = p.col(0, {226, 153, 90, 255});
    p.rect(0.02f, 0.02f, 0.96f, 0.96f, 0.06f, p.lined(c));
    p.rect(0.14f, 0.08f, 0.72f, 0.38f, 0.06f, p.thin(shade(c, 0.85f)));
    p.rect(0.14f, 0.54f, 0.72f, 0.38f, 0.06f, p.thin(shade(c, 0.85f)));
    // The knob sits at y 0.47 to 0.53, in the gap between the panels, which end at 0.46 and start
    // again at 0.54.
    p.oval(0.84f, 0.5f, 0.05f, 0.03f, p.thin({255, 214, 80, 255}));
}

}  // namespace

// Enters the tools by name. uprightBrush has no entry, since brush picks it by proportions, and
// tiltedTube goes under "tubetilted".
void addToolsShapes(ShapeTable& table) {
    table.insert({
        {"bottle", bottle},         {"brush", brush},         {"cap", cap},
        {"clamp", clamp},           {"cream", cream},         {"door", door},
        {"drill", drill},           {"duster", duster},       {"jar", jar},
        {"laser", laser},           {"magnifier", magnifier}, {"mixer", mixer},
        {"paste", paste},           {"pliers", pliers},       {"scraper", scraper},
        {"shower", shower},         {"spray", spray},         {"suction", suction},
        {"syringe", syringe},       {"torch", torch},         {"tube", tube},
        {"tubetilted", tiltedTube},
    });
}

}  // namespace looks
