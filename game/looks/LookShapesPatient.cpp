// Stand-in shapes: the patient's face.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "looks/LookPen.h"

namespace looks {

// ---- the patient -------------------------------------------------------

// Eye holes: the eye whites and eyeballs sit behind the face and show
// through, as in the studio's layered pictures.
void eyeHoles(const Pen& p, std::array<float, 2> xs, float y, float rx, float ry) {
    for (float x : xs) {
        // The ink oval is one line width larger than the hole on each side, so erasing the hole
        // leaves a rim that thick. On a picture 200 wide with a line of 2, a radius of 0.079 cuts
        // 15.8 units out of an oval of 17.8. The erase takes the skin as well, so callers draw the
        // face first.
        p.oval(x, y, rx + p.line / p.W(), ry + p.line / p.H(), Pen::flat(kInk));
        p.canvas.eraseEllipse(p.at(x, y), {rx * p.W(), ry * p.H()});
    }
}

namespace {

void patient(const Pen& p) {
    const Color4B skin = p.col(0, kSkin), shirt = p.col(1, {90, 170, 230, 255});
    // Centred below the picture's edge, so only the top of the oval shows, as shoulders from y
    // 0.78 down.
    p.oval(0.5f, 1.02f, 0.5f, 0.24f, p.lined(shirt));
    p.rect(0.4f, 0.72f, 0.2f, 0.14f, 0.05f, p.lined(skin));
    // The ears are centred at 0.12 and 0.88, exactly on the sides of the head drawn after them, so
    // the head covers their inner halves and the top of the neck.
    p.oval(0.12f, 0.46f, 0.06f, 0.08f, p.lined(skin));
    p.oval(0.88f, 0.46f, 0.06f, 0.08f, p.lined(skin));
    p.oval(0.5f, 0.46f, 0.38f, 0.34f, p.lined(skin));
    p.oval(0.49f, 0.53f, 0.035f, 0.022f, Pen::flat(shade(skin, 0.85f)));
    // Last, since skin painted later would close the holes.
    eyeHoles(p, {0.389f, 0.58f}, 0.437f, 0.079f, 0.036f);
}

void portrait(const Pen& p) {
    // A patient's card: head and shoulders whole on a coloured card, inside
    // the picture's edge. Colours: card, skin, hair, shirt.
    const Color4B card = p.col(0, {255, 180, 70, 255}), skin = p.col(1, kSkin);
    const Color4B hairColour = p.col(2, {120, 70, 40, 255}), shirt = p.col(3, {90, 170, 230, 255});
    p.rect(0.04f, 0.03f, 0.92f, 0.94f, 0.12f, p.lined(card));
    p.rect(0.1f, 0.07f, 0.8f, 0.86f, 0.1f, Pen::flat(shade(card, 1.45f)));
    p.rect(0.18f, 0.74f, 0.64f, 0.19f, 0.3f, p.lined(shirt));
    p.rect(0.44f, 0.66f, 0.12f, 0.1f, 0.1f, p.thin(skin));
    // Hair goes on in two layers: this oval behind the head, then a flat fringe over the forehead
    // after the face. Swapping the face with either one breaks the look.
    p.oval(0.5f, 0.42f, 0.34f, 0.27f, p.lined(hairColour));
    p.oval(0.5f, 0.48f, 0.26f, 0.22f, p.lined(skin));
    p.oval(0.5f, 0.31f, 0.27f, 0.09f, Pen::flat(hairColour));
    // These eyes are painted solid, not cut out as in patient, because a portrait is complete in
    // itself with no eye layer behind it.
    for (float x : {0.4f, 0.6f}) {
        p.oval(x, 0.47f, 0.055f, 0.042f, p.thin(kWhite));
        p.oval(x, 0.47f, 0.028f, 0.028f, Pen::flat(kInk));
    }
    p.poly({{0.4f, 0.56f}, {0.6f, 0.56f}, {0.55f, 0.62f}, {0.5f, 0.635f}, {0.45f, 0.62f}},
           p.thin({226, 90, 110, 255}));
    p.oval(0.33f, 0.55f, 0.04f, 0.025f, Pen::flat({255, 120, 140, 110}));
    p.oval(0.67f, 0.55f, 0.04f, 0.025f, Pen::flat({255, 120, 140, 110}));
}

void hair(const Pen& p) {
    const Color4B c = p.col(0, {120, 70, 40, 255});
    p.oval(0.5f, 0.51f, 0.5f, 0.49f, p.lined(c));
    p.oval(0.1f, 0.75f, 0.1f, 0.25f, p.lined(c));
    p.oval(0.9f, 0.75f, 0.1f, 0.25f, p.lined(c));
    // The face shows through: eyes, brows and lips stay visible under the hair.
    p.canvas.eraseEllipse(p.at(0.51f, 0.78f), {0.4f * p.W(), 0.57f * p.H()});
    // Clears everything from 0.97 down, which trims the side locks' rounded ends and outlines at
    // the picture's foot. The rectangle runs past the picture, which does no harm to the strip
    // that counts.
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
    // One radius in canvas units for both directions keeps the pupil round in a wide picture, and
    // the smaller limit keeps it inside the height. At 200 by 50 it is min(18, 23) = 18; at 300 by
    // 50 it is min(27, 23) = 23.
    const float r = std::min(0.09f * p.W(), 0.46f * p.H());
    p.canvas.ellipse(p.at(fx, 0.5f), {r, r}, Pen::flat(p.col(0, {60, 40, 30, 255})));
    p.canvas.ellipse(p.at(fx, 0.5f) + Vec2{-r * 0.3f, -r * 0.35f}, {r * 0.3f, r * 0.3f},
                     Pen::flat(kWhite));
}

void pupils(const Pen& p) {
    pupilAt(p, 0.24f);
    pupilAt(p, 0.76f);
}

void pupil(const Pen& p) {
    // The square pen does here what the shared radius does in pupilAt: it keeps the pupil round
    // whatever the picture's proportions.
    const Pen s = p.square();
    s.oval(0.5f, 0.5f, 0.4f, 0.4f, Pen::flat(p.col(0, {60, 40, 30, 255})));
    s.oval(0.38f, 0.36f, 0.12f, 0.12f, Pen::flat(kWhite));
}

void brows(const Pen& p) {
    const Color4B c = p.col(0, {90, 55, 35, 255});
    p.poly({{0.08f, 0.75f}, {0.2f, 0.25f}, {0.45f, 0.4f}, {0.44f, 0.7f}, {0.2f, 0.55f}},
           Pen::flat(c));
    // The second brow mirrors the first point by point, each x being 1 minus its partner (0.08 and
    // 0.92), so a change to one needs the same change to the other.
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
    // The parting line is drawn over the filled lips and stops at 0.1 and 0.9, short of the
    // corners.
    p.stick(0.1f, 0.47f, 0.9f, 0.47f, 0.06f, Pen::flat(shade(c, 0.6f)));
}

void smile(const Pen& p) {
    const Color4B c = p.col(0, {226, 90, 110, 255});
    p.poly({{0.02f, 0.2f}, {0.98f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.95f}, {0.2f, 0.8f}},
           p.lined(kMouthDark));
    // Teeth and the oval below go over the dark inside. Colour 0 tints only that oval; the inside
    // and the teeth keep their shared constants.
    p.rect(0.15f, 0.22f, 0.7f, 0.22f, 0.2f, Pen::flat(kToothWhite));
    p.oval(0.5f, 0.78f, 0.2f, 0.12f, Pen::flat(c));
}

void cheek(const Pen& p) {
    p.oval(0.5f, 0.5f, 0.46f, 0.42f, Pen::flat(p.col(0, {255, 120, 140, 110})));
}

}  // namespace

// Makes the face parts reachable by name; pupilAt is left out because it needs a position, which
// pupils supplies for both eyes.
void addPatientShapes(ShapeTable& table) {
    table.insert({
        {"brow", brow},
        {"brows", brows},
        {"cheek", cheek},
        {"eye", eye},
        {"eyes", eyes},
        {"hair", hair},
        {"lips", lips},
        {"patient", patient},
        {"portrait", portrait},
        {"pupil", pupil},
        {"pupils", pupils},
        {"smile", smile},
    });
}

}  // namespace looks
