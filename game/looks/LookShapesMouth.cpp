// Stand-in shapes: teeth, the mouth, and the tonsils scene's open mouth.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "looks/LookPen.h"

namespace looks {

// ---- the mouth ---------------------------------------------------------

void toothAt(const Pen& p, float cx, float cy, float w, float h, Color4B c, bool down) {
    // Crown and two roots, pointing down for the upper row.
    const float s = down ? 1.0f : -1.0f;
    const Vec2 o = p.at(cx, cy);
    const float hw = w * p.W() * 0.5f, hh = h * p.H() * 0.5f;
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

namespace {

void tooth(const Pen& p) {
    toothAt(p, 0.5f, 0.5f, 0.9f, 0.95f, p.col(0, kToothWhite), true);
    p.oval(0.34f, 0.3f, 0.08f, 0.12f, Pen::flat(withAlpha(kWhite, 200)));
}

}  // namespace

// `wobble`, when given, moves tooth i of the row up or down by wobble[i].
void teethRow(const Pen& p, float y, int count, float curve, Color4B c, bool upper,
              const float* wobble) {
    for (int i = 0; i < count; ++i) {
        const float t = (i + 0.5f) / count;
        const float bend = curve * (t - 0.5f) * (t - 0.5f) * 4 + (wobble ? wobble[i] : 0);
        toothAt(p, 0.08f + t * 0.84f, y + (upper ? bend : -bend), 0.84f / count * 0.95f, 0.22f, c,
                !upper);
    }
}

namespace {

void teeth(const Pen& p) {
    const Color4B c = p.col(0, kToothWhite);
    teethRow(p, 0.3f, 6, 0.12f, c, true);
    teethRow(p, 0.7f, 6, 0.12f, c, false);
}

// Teeth out of line, for braces to pull straight.
void crookedTeeth(const Pen& p) {
    const Color4B c = p.col(0, kToothWhite);
    const float upper[] = {0.05f, -0.06f, 0.04f, -0.05f, 0.06f, -0.03f};
    const float lower[] = {-0.04f, 0.05f, -0.06f, 0.04f, -0.03f, 0.06f};
    teethRow(p, 0.3f, 6, 0.12f, c, true, upper);
    teethRow(p, 0.7f, 6, 0.12f, c, false, lower);
}

// Lips round a dark inside, with no teeth of its own: for a scene whose teeth
// are a picture of their own on top.
void openMouth(const Pen& p) {
    p.oval(0.5f, 0.5f, 0.49f, 0.48f, p.lined(p.col(2, kGum)));
    p.oval(0.5f, 0.5f, 0.42f, 0.38f, p.lined(p.col(0, kMouthDark)));
    p.oval(0.5f, 0.8f, 0.24f, 0.12f, Pen::flat(p.col(1, {230, 110, 130, 255})));
}

void mouth(const Pen& p) {
    openMouth(p);
    const Pen in = p.inside(0.12f, 0.14f, 0.76f, 0.72f);
    teethRow(in, 0.12f, 6, 0.18f, p.col(3, kToothWhite), true);
    teethRow(in, 0.88f, 6, 0.18f, p.col(3, kToothWhite), false);
}

void mouthBack(const Pen& p) {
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
    const float band = 0.07f * p.M();
    p.canvas.ellipse(centre, outer, {{0, 0, 0, 0}, c, band});
    p.canvas.ellipse(centre, outer, {{0, 0, 0, 0}, kInk, p.line});
    p.canvas.ellipse(centre, outer - Vec2{band, band}, {{0, 0, 0, 0}, kInk, p.line * 0.5f});
}

// The teeth of a wide open mouth: a row along the top and one along the
// bottom, the throat between them left clear.
void teethRim(const Pen& p) {
    const Color4B c = p.col(0, kToothWhite);
    teethRow(p.inside(0.25f, 0.0f, 0.5f, 0.44f), 0.19f, 6, 0.12f, c, true);
    teethRow(p.inside(0.25f, 0.56f, 0.5f, 0.44f), 0.81f, 6, 0.12f, c, false);
}

// The tonsils scene's tools are held away from their working end: each
// shape puts that end where the scene's tool works, given the picture's size
// and the point it is held by.

// Held 30 % across and a fifth down; the blade at the top left corner.
void longScraper(const Pen& p) {
    const Color4B c = p.col(0, {255, 159, 46, 255});
    p.stick(0.22f, 0.15f, 0.66f, 0.455f, 0.05f, p.lined(c));
    p.stick(0.07f, 0.04f, 0.22f, 0.15f, 0.02f, p.lined(kMetal));
    p.oval(0.07f, 0.035f, 0.07f, 0.025f, p.lined(kMetal));
}

// Held at its middle; the nozzle at the bottom left corner.
void creamTube(const Pen& p) {
    const Color4B c = p.col(0, {255, 250, 245, 255});
    p.stick(0.84f, 0.08f, 0.76f, 0.18f, 0.05f, p.lined(p.col(1, {120, 200, 240, 255})));
    p.stick(0.78f, 0.16f, 0.34f, 0.66f, 0.2f, p.lined(c));
    p.stick(0.5f, 0.4f, 0.42f, 0.5f, 0.08f, Pen::flat(p.col(1, {120, 200, 240, 255})));
    p.stick(0.3f, 0.7f, 0.12f, 0.9f, 0.06f, p.lined(kWhite));
}

// Held half across and a fifth down; the nozzle at the top right, where the
// beam leaves it upwards.
void laserPen(const Pen& p) {
    const Color4B c = p.col(0, {180, 120, 230, 255});
    p.stick(0.8f, 0.045f, 0.3f, 0.42f, 0.11f, p.lined(c));
    p.stick(0.8f, 0.045f, 0.85f, 0.016f, 0.05f, p.lined(kMetal));
    p.oval(0.85f, 0.016f, 0.08f, 0.008f, p.thin({255, 90, 90, 255}));
    p.oval(0.55f, 0.24f, 0.1f, 0.012f, Pen::flat(p.col(1, {255, 90, 90, 255})));
}

// A ray of light along the picture's length.
void beam(const Pen& p) {
    const Color4B c = p.col(0, {255, 60, 80, 200});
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
    p.oval(0.5f, 0.5f, 0.04f, 0.07f, p.thin(c));
}

}  // namespace

void addMouthShapes(ShapeTable& table) {
    table.insert({
        {"beam", beam},
        {"creamtube", creamTube},
        {"crookedteeth", crookedTeeth},
        {"laserpen", laserPen},
        {"lipring", lipRing},
        {"longscraper", longScraper},
        {"mouth", mouth},
        {"mouthback", mouthBack},
        {"openface", openFace},
        {"openmouth", openMouth},
        {"pliersleft", pliersLeft},
        {"teeth", teeth},
        {"teethrim", teethRim},
        {"tongue", tongue},
        {"tonsil", tonsil},
        {"tooth", tooth},
    });
}

}  // namespace looks
