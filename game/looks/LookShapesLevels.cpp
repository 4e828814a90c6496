// Stand-in shapes of the treatment levels that a child reads at a glance: a
// friendly patient's worried brows and mouth, the hair on the open-mouth
// face, the mouth opener and its two halves, the power switch, the tongue
// and the uvula, and the magnifier's close-up of the tongue.
#include <algorithm>
#include <cmath>

#include "looks/LookPen.h"

namespace looks {

namespace {

// Soft brows raised in the middle: the patient is a little worried, never
// cross. `fx0` is the outer end, `fx1` the inner one.
void worriedBrowAt(const Pen& p, float fx0, float fx1) {
    const Color4B c = p.col(0, {90, 55, 35, 255});
    const float r = std::min(0.22f * p.H(), 0.06f * p.W());
    p.canvas.capsule(p.at(fx0, 0.72f), p.at((fx0 + fx1) / 2, 0.42f), r, Pen::flat(c));
    p.canvas.capsule(p.at((fx0 + fx1) / 2, 0.42f), p.at(fx1, 0.3f), r, Pen::flat(c));
}

void worriedBrows(const Pen& p) {
    worriedBrowAt(p, 0.08f, 0.42f);
    worriedBrowAt(p, 0.92f, 0.58f);
}

// One brow of a pair: the inner end to the right (the other is mirrored).
void worriedBrow(const Pen& p) {
    const Color4B c = p.col(0, {90, 55, 35, 255});
    const float r = std::min(0.2f * p.H(), 0.12f * p.W());
    p.canvas.capsule(p.at(0.1f, 0.75f), p.at(0.5f, 0.42f), r, Pen::flat(c));
    p.canvas.capsule(p.at(0.5f, 0.42f), p.at(0.9f, 0.28f), r, Pen::flat(c));
}

// A small round "oh": a child waiting to see what the dentist does.
void worriedLips(const Pen& p) {
    const Color4B c = p.col(0, {226, 90, 110, 255});
    p.oval(0.5f, 0.52f, 0.2f, 0.36f, p.lined(c));
    p.oval(0.5f, 0.46f, 0.09f, 0.14f, Pen::flat(kMouthDark));
    p.oval(0.44f, 0.3f, 0.06f, 0.06f, Pen::flat(withAlpha(kWhite, 170)));
}

// One half of the mouth opener, holding the left corner of the mouth open:
// a hook whose curve faces the mouth on the right, on a blue grip.
void clampHalf(const Pen& p) {
    const Color4B c = p.col(0, {90, 170, 240, 255});
    p.rect(0.05f, 0.2f, 0.4f, 0.6f, 0.4f, p.lined(c));
    p.stick(0.45f, 0.32f, 0.85f, 0.32f, 0.07f, p.lined(kMetal));
    p.stick(0.45f, 0.68f, 0.85f, 0.68f, 0.07f, p.lined(kMetal));
    p.stick(0.85f, 0.32f, 0.85f, 0.68f, 0.07f, p.lined(kMetal));
}

// The mouth opener on its tray: an open mouth held by two blue hooks.
void mouthOpener(const Pen& p) {
    const Pen s = p.square(0.95f);
    s.oval(0.5f, 0.5f, 0.3f, 0.22f, s.lined(kGum));
    s.oval(0.5f, 0.5f, 0.22f, 0.14f, Pen::flat(kMouthDark));
    s.rect(0.36f, 0.36f, 0.28f, 0.07f, 0.3f, Pen::flat(kToothWhite));
    s.rect(0.36f, 0.57f, 0.28f, 0.07f, 0.3f, Pen::flat(kToothWhite));
    const Color4B c = p.col(2, {90, 170, 240, 255});
    for (float side : {-1.0f, 1.0f}) {
        const float x = 0.5f + side * 0.33f;
        s.stick(x, 0.3f, x, 0.7f, 0.07f, s.lined(c));
        s.stick(x, 0.3f, 0.5f + side * 0.22f, 0.3f, 0.04f, s.lined(kMetal));
        s.stick(x, 0.7f, 0.5f + side * 0.22f, 0.7f, 0.04f, s.lined(kMetal));
    }
}

// A round switch with the power sign: it says "switch me on" to a child who
// cannot read.
void powerButton(const Pen& p) {
    const Pen s = p.square(0.96f);
    const Color4B c = p.col(0, {120, 200, 90, 255});
    s.oval(0.5f, 0.5f, 0.46f, 0.46f, s.lined(c));
    // The ring of the sign, open at the top where its bar stands.
    const float w = 0.035f;
    constexpr int kSteps = 14;
    for (int i = 0; i < kSteps; ++i) {
        const float a0 = kPi * (0.7f + 1.6f * i / kSteps);
        const float a1 = kPi * (0.7f + 1.6f * (i + 1) / kSteps);
        s.stick(0.5f + 0.22f * std::cos(a0), 0.54f - 0.22f * std::sin(a0),
                0.5f + 0.22f * std::cos(a1), 0.54f - 0.22f * std::sin(a1), w, Pen::flat(kWhite));
    }
    s.stick(0.5f, 0.2f, 0.5f, 0.5f, w, Pen::flat(kWhite));
}

// A rounded tongue lying in the mouth, its tip towards the lower lip and its
// groove down the middle.
void roundTongue(const Pen& p) {
    const Color4B c = p.col(0, {240, 120, 140, 255});
    p.rect(0.06f, 0.0f, 0.88f, 0.7f, 0.1f, p.lined(c));
    p.oval(0.5f, 0.62f, 0.44f, 0.36f, p.lined(c));
    p.rect(0.08f, 0.02f, 0.84f, 0.66f, 0.05f, Pen::flat(c));
    p.stick(0.5f, 0.12f, 0.5f, 0.7f, 0.025f, Pen::flat(shade(c, 0.8f)));
}

// The uvula, hanging from the roof of the mouth: a soft drop, swollen red.
void uvula(const Pen& p) {
    const Color4B c = p.col(0, {230, 90, 100, 255});
    p.poly({{0.32f, 0.0f}, {0.68f, 0.0f}, {0.66f, 0.45f}, {0.34f, 0.45f}}, Pen::flat(c));
    p.oval(0.5f, 0.65f, 0.3f, 0.32f, p.lined(c));
    p.rect(0.34f, 0.0f, 0.32f, 0.55f, 0.0f, Pen::flat(c));
    p.stick(0.32f, 0.0f, 0.3f, 0.5f, 0.02f, Pen::flat(kInk));
    p.stick(0.68f, 0.0f, 0.7f, 0.5f, 0.02f, Pen::flat(kInk));
    p.oval(0.42f, 0.6f, 0.07f, 0.08f, Pen::flat(withAlpha(kWhite, 150)));
}

// The magnifier over the tongue: inside its glass the tongue's surface shows
// many times bigger, its bumps as big as buttons, so the germs hiding there
// can be seen.
void magnifiedTongue(const Pen& p) {
    const Pen s = p.square();
    const Color4B tongue = p.col(0, {240, 130, 150, 255});
    const Color4B frame = p.col(1, {240, 130, 60, 255});
    s.stick(0.76f, 0.76f, 0.9f, 0.9f, 0.06f, s.lined(frame));
    s.oval(0.45f, 0.45f, 0.42f, 0.42f, Pen::flat(tongue));
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            const float x = 0.16f + col * 0.115f + (row % 2) * 0.055f, y = 0.16f + row * 0.115f;
            const float dx = x - 0.45f, dy = y - 0.45f;
            if (dx * dx + dy * dy > 0.33f * 0.33f) continue;
            s.oval(x, y, 0.035f, 0.035f, Pen::flat(shade(tongue, 1.15f)));
            s.oval(x + 0.008f, y + 0.01f, 0.035f, 0.02f,
                   Pen::flat(withAlpha(shade(tongue, 0.8f), 120)));
        }
    s.stick(0.45f, 0.1f, 0.45f, 0.8f, 0.02f, Pen::flat(shade(tongue, 0.8f)));
    s.oval(0.45f, 0.45f, 0.42f, 0.42f, Paint{{0, 0, 0, 0}, kInk, s.line * 1.2f});
    s.oval(0.45f, 0.45f, 0.4f, 0.4f, Paint{{0, 0, 0, 0}, frame, s.line * 1.6f});
    s.oval(0.3f, 0.26f, 0.07f, 0.04f, Pen::flat(withAlpha(kWhite, 170)));
}

// The hair of the wide-open-mouth face (level 6), sitting on the head like
// hair does: a cap over the crown with the hairline above the brows, never
// floating above the head. Each patient's hair picture stands at its own
// place above the face, so each knows where the head is, in design points.
void hairCap(const Pen& p) {
    struct Place {
        float left, top, width, height;  // the picture on the screen
        bool longHair;
    };
    static constexpr Place kPlaces[] = {
        {13.2f, 1081.5f, 720, 380, false},
        {13.2f, 1081.5f, 720, 380, false},
        {21.0f, 1016.2f, 702, 774, true},
        {16.8f, 1185.2f, 720, 380, false},
    };
    const Place& at = kPlaces[std::clamp(p.number, 1, 4) - 1];
    const auto frac = [&](float x, float y) {
        return p.at((x - at.left) / at.width, (at.top - y) / at.height);
    };
    const auto span = [&](float rx, float ry) {
        return Vec2{rx / at.width * p.W(), ry / at.height * p.H()};
    };
    // The head of the face picture: centre and radii, in design points.
    constexpr float kCx = 381.6f, kCy = 496.1f, kRx = 331, kRy = 344;
    const Color4B c = p.col(0, {120, 70, 40, 255});
    if (at.longHair) {
        p.canvas.ellipse(frac(kCx, kCy - 60), span(kRx + 40, kRy + 80), p.lined(c));
    }
    p.canvas.ellipse(frac(kCx, kCy), span(kRx + 16, kRy + 18), p.lined(c));
    // The face shows below the hairline, above the brows; the fringe in
    // little waves.
    constexpr float kHairline = 790;
    const Vec2 corner = frac(kCx - kRx + 40, kHairline);
    // Long hair falls beside the face to the shoulders, never across the chin.
    const Vec2 size = span(2 * (kRx - 40), kHairline - (at.longHair ? -200.0f : 300.0f));
    p.canvas.eraseRoundRect({corner.x, corner.y, size.x, size.y}, span(0, 110).y);
    for (int i = 0; i < 5; ++i) {
        const float x = kCx - 160 + i * 80;
        p.canvas.ellipse(frac(x, kHairline), span(42, 16), Pen::flat(c));
    }
}

// The dentist's chair seen from the front: a round headrest, a padded back
// with its buttons, two armrests, a seat, and a pump column on a round foot.
void dentalChair(const Pen& p) {
    const Color4B c = p.col(0, {90, 180, 220, 255});
    const Color4B dark = shade(c, 0.8f);
    p.oval(0.5f, 0.95f, 0.32f, 0.035f, p.lined(kMetal));
    p.rect(0.44f, 0.66f, 0.12f, 0.28f, 0.2f, p.lined(kMetal));
    p.rect(0.44f, 0.74f, 0.12f, 0.03f, 0, Pen::flat(shade(kMetal, 0.8f)));
    for (float x : {0.1f, 0.9f}) {
        p.rect(x - 0.04f, 0.52f, 0.08f, 0.12f, 0.3f, p.lined(kMetal));
        p.rect(x - 0.08f, 0.47f, 0.16f, 0.06f, 0.5f, p.lined(dark));
    }
    p.rect(0.2f, 0.12f, 0.6f, 0.45f, 0.18f, p.lined(c));
    p.rect(0.26f, 0.16f, 0.48f, 0.37f, 0.16f, Pen::flat(shade(c, 1.12f)));
    for (float y : {0.26f, 0.4f})
        for (float x : {0.38f, 0.62f}) p.oval(x, y, 0.025f, 0.012f, Pen::flat(dark));
    p.rect(0.3f, 0.01f, 0.4f, 0.12f, 0.4f, p.lined(c));
    p.rect(0.14f, 0.54f, 0.72f, 0.14f, 0.3f, p.lined(dark));
    p.rect(0.2f, 0.56f, 0.6f, 0.04f, 0.5f, Pen::flat(shade(c, 1.1f)));
}

// Level 4's yellow on the teeth: a stain on each tooth of the teeth picture
// beneath it, not a row of teeth of its own. Both pictures stand at their
// places in the brushing scene, in design points.
void yellowStains(const Pen& p) {
    constexpr float kTeethLeft = 179.2f, kTeethTop = 550.9f, kTeethW = 400, kTeethH = 220;
    constexpr float kLeft = 226.8f, kTop = 495.1f, kW = 300, kH = 150;
    const Color4B c = p.col(0, {242, 217, 120, 230});
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i) {
            // Where the teeth shape puts each tooth (two rows of six, bent).
            const float t = (i + 0.5f) / 6;
            const float bend = 0.12f * (t - 0.5f) * (t - 0.5f) * 4;
            const float x = kTeethLeft + (0.08f + t * 0.84f) * kTeethW;
            const float y = kTeethTop - (row == 0 ? 0.3f + bend : 0.7f - bend) * kTeethH;
            // Towards the gum on the upper teeth, the biting edge on the lower.
            const float ny = (kTop - (y + (row == 0 ? -10.0f : 4.0f))) / kH;
            p.canvas.ellipse(p.at((x - kLeft) / kW, ny), {0.06f * p.W(), 0.1f * p.H()},
                             Pen::flat(c));
            p.canvas.ellipse(p.at((x - kLeft + 8) / kW, ny + 0.04f), {0.03f * p.W(), 0.05f * p.H()},
                             Pen::flat(shade(c, 0.85f)));
        }
}

// Level 2's crooked teeth along the dental arch, the upper row curving up in
// the middle and the lower one down, as far apart as the gel marks, the
// brackets and the wires that go on them.
void archTeeth(const Pen& p) {
    const Color4B c = p.col(0, kToothWhite);
    const float upper[] = {0.04f, -0.04f, 0.03f, -0.04f, 0.04f, -0.02f};
    const float lower[] = {-0.03f, 0.04f, -0.04f, 0.03f, -0.02f, 0.04f};
    teethRow(p, 0.27f, 6, 0.22f, c, true, upper);
    teethRow(p, 0.8f, 6, 0.2f, c, false, lower);
}

// A brace bracket as big as its picture: a square pad with four tie wings
// and the slot the wire goes through, in its style's colour.
void bigBracket(const Pen& p) {
    const Pen s = p.square();
    const Color4B c = p.col(0, kMetal);
    for (float x : {0.2f, 0.8f})
        for (float y : {0.2f, 0.8f}) s.oval(x, y, 0.16f, 0.16f, s.lined(shade(c, 0.9f)));
    s.rect(0.14f, 0.14f, 0.72f, 0.72f, 0.2f, s.lined(c));
    s.rect(0.14f, 0.42f, 0.72f, 0.16f, 0.05f, Pen::flat(shade(c, 0.65f)));
    s.oval(0.32f, 0.28f, 0.08f, 0.05f, Pen::flat(withAlpha(kWhite, 170)));
}

}  // namespace

void addLevelShapes(ShapeTable& table) {
    table.insert({
        {"worriedbrows", worriedBrows},
        {"worriedbrow", worriedBrow},
        {"worriedlips", worriedLips},
        {"clamphalf", clampHalf},
        {"mouthopener", mouthOpener},
        {"powerbutton", powerButton},
        {"roundtongue", roundTongue},
        {"uvula", uvula},
        {"magnifiedtongue", magnifiedTongue},
        {"haircap", hairCap},
        {"dentalchair", dentalChair},
        {"yellowstains", yellowStains},
        {"archteeth", archTeeth},
        {"bigbracket", bigBracket},
    });
}

}  // namespace looks
