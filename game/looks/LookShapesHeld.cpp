// Stand-in shapes: tools as a child holds them. The finger is on the
// picture's centre and the tool's working end (bristles, nozzle, needle, bur,
// jaws) lies at the look's tip, where the scene's hit probe is, so the part
// that does the work is the part that touches the tooth. Each tool is drawn
// along its own line, from the tip back through the finger to a handle end
// a little past it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "looks/LookPen.h"

namespace looks {

namespace {

// A frame along the tool: `s` runs from 0 at the working end to 1 at the far
// end, `w` across it in thicknesses (positive on the upper side).
struct Along {
    const Pen& pen;
    Vec2 tip, back, across;
    float thick;

    // `handle`: how far past the finger the far end may reach, in lengths
    // from the tip to the finger (the picture's edge comes first if nearer).
    static Along of(const Pen& p, float handle = 0.25f) {
        const Vec2 tip = p.at(p.look.tip.x, p.look.tip.y);
        const Vec2 centre{p.box.midX(), p.box.midY()};
        Vec2 way = centre - tip;  // from the tip towards the far end
        const float toFinger = std::max(way.length(), 1.0f);
        if (way.length() < 1) way = {1, 0};
        way = way * (1 / way.length());
        // The far end: where the line leaves the picture, less a margin.
        float reach = 1e9f;
        const float margin = p.line * 1.5f + p.M() * 0.08f;
        if (way.x > 1e-4f) reach = std::min(reach, (p.box.maxX() - margin - tip.x) / way.x);
        if (way.x < -1e-4f) reach = std::min(reach, (p.box.minX() + margin - tip.x) / way.x);
        if (way.y > 1e-4f) reach = std::min(reach, (p.box.maxY() - margin - tip.y) / way.y);
        if (way.y < -1e-4f) reach = std::min(reach, (p.box.minY() + margin - tip.y) / way.y);
        // The handle ends a little past the finger: what sticks out behind
        // the hand only gets in the way (and off the screen at a tray).
        reach = std::max(std::min(reach, toFinger * (1 + handle)), p.M() * 0.3f);
        // Across points up on screen (pictures' y grows downwards).
        Vec2 across{way.y, -way.x};
        if (across.y > 0) across = -across;
        const float thick = std::min(reach * 0.1f, p.M() * 0.2f);
        return {p, tip, tip + way * reach, across, thick};
    }

    Vec2 at(float s, float w = 0) const { return tip + (back - tip) * s + across * (w * thick); }
    void bar(float s0, float s1, float w, const Paint& paint) const {
        pen.canvas.capsule(at(s0), at(s1), w * thick, paint);
    }
    void quad(float s0, float s1, float w0, float w1, const Paint& paint) const {
        pen.canvas.polygon({at(s0, -w0), at(s0, w0), at(s1, w1), at(s1, -w1)}, paint);
    }
    void disc(float s, float w, float r, const Paint& paint) const {
        pen.canvas.ellipse(at(s, w), {r * thick, r * thick}, paint);
    }
};

Color4B main(const Pen& p, Color4B fallback) {
    return p.col(0, fallback);
}

void heldBrush(const Pen& p) {
    // A brush is held by the end of its handle, far from its head.
    const Along a = Along::of(p, 4);
    const Color4B c = main(p, {80, 160, 240, 255});
    a.bar(0.3f, 0.97f, 0.55f, p.lined(c));
    a.quad(0.0f, 0.32f, 0.75f, 0.75f, p.lined(shade(c, 1.2f)));
    // Bristles stand up from the head, on the side the paste goes.
    const Color4B bristle = p.col(1, kWhite);
    for (int i = 0; i < 5; ++i) {
        const float s = 0.04f + i * 0.055f;
        p.canvas.capsule(a.at(s, 0.7f), a.at(s, 2.1f), a.thick * 0.22f, p.thin(bristle));
    }
}

void heldTube(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B c = main(p, {90, 170, 240, 255});
    p.canvas.polygon({a.at(0.3f, -1.1f), a.at(0.3f, 1.1f), a.at(0.95f, 1.5f), a.at(0.95f, -1.5f)},
                     p.lined(c));
    a.quad(0.9f, 0.98f, 1.6f, 1.6f, p.lined(shade(c, 0.8f)));
    a.quad(0.12f, 0.32f, 0.45f, 0.7f, p.lined(kWhite));
    a.quad(0.0f, 0.13f, 0.3f, 0.42f, p.lined(p.col(1, kWhite)));
    a.bar(0.45f, 0.8f, 0.25f, Pen::flat(withAlpha(kWhite, 170)));
}

void heldSyringe(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B barrel = main(p, {215, 240, 255, 240});
    a.bar(0.0f, 0.3f, 0.12f, p.thin(kMetal));
    a.quad(0.28f, 0.34f, 0.35f, 0.35f, p.thin(kMetal));
    a.quad(0.34f, 0.8f, 0.8f, 0.8f, p.lined(barrel));
    a.quad(0.36f, 0.6f, 0.55f, 0.55f, Pen::flat(p.col(1, {120, 220, 140, 230})));
    a.bar(0.8f, 0.95f, 0.25f, p.lined(kMetal));
    a.quad(0.94f, 0.99f, 1.0f, 1.0f, p.lined(kMetal));
}

void heldSuction(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B c = main(p, {120, 200, 230, 255});
    a.bar(0.22f, 0.97f, 0.6f, p.lined(c));
    a.bar(0.03f, 0.24f, 0.38f, p.lined(shade(c, 0.8f)));
    a.disc(0.03f, 0, 0.34f, Pen::flat(kInk));
    a.bar(0.5f, 0.75f, 0.25f, Pen::flat(withAlpha(kWhite, 160)));
}

// A pick, a scraper or a remover: a handle, a thin metal neck and a small
// working head at the tip (a loop for scrapers, a hook for picks).
void heldPick(const Pen& p, bool loop) {
    const Along a = Along::of(p);
    const Color4B c = main(p, {120, 200, 160, 255});
    a.bar(0.4f, 0.97f, 0.55f, p.lined(c));
    a.bar(0.08f, 0.42f, 0.18f, p.lined(kMetal));
    if (loop) {
        a.disc(0.06f, 0, 0.75f, p.lined(kMetal));
        p.canvas.eraseEllipse(a.at(0.06f), {a.thick * 0.35f, a.thick * 0.35f});
    } else {
        a.bar(0.0f, 0.1f, 0.28f, p.lined(kMetal));
    }
}

void heldRemover(const Pen& p) {
    heldPick(p, false);
}

void heldScraper(const Pen& p) {
    heldPick(p, true);
}

void heldDrill(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B c = main(p, {235, 235, 245, 255});
    a.bar(0.35f, 0.97f, 0.8f, p.lined(c));
    a.quad(0.16f, 0.38f, 0.55f, 0.8f, p.lined(shade(c, 0.8f)));
    a.bar(0.04f, 0.18f, 0.12f, p.lined(kMetal));
    a.disc(0.04f, 0, 0.32f, p.thin({250, 220, 90, 255}));
    a.bar(0.55f, 0.8f, 0.2f, Pen::flat(p.col(1, {80, 160, 240, 255})));
}

void heldSpray(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B c = main(p, {79, 183, 234, 255});
    // The mist comes out of the nozzle at the tip.
    for (int i = 0; i < 3; ++i)
        a.disc(0.03f + i * 0.05f, (i - 1) * 0.5f, 0.55f, Pen::flat({235, 248, 255, 200}));
    a.quad(0.15f, 0.3f, 0.4f, 0.45f, p.lined(kWhite));
    a.quad(0.3f, 0.97f, 1.2f, 1.2f, p.lined(c));
    a.quad(0.45f, 0.7f, 1.22f, 1.22f, Pen::flat(withAlpha(kWhite, 170)));
}

void heldCream(const Pen& p) {
    heldTube(p);
    const Along a = Along::of(p);
    a.disc(0.02f, 0, 0.45f, p.thin(p.col(1, kWhite)));
}

void heldTweezers(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B c = main(p, kMetal);
    p.canvas.capsule(a.at(0.12f, 0.45f), a.at(0.97f, 0.2f), a.thick * 0.2f, p.lined(c));
    p.canvas.capsule(a.at(0.12f, -0.45f), a.at(0.97f, -0.2f), a.thick * 0.2f, p.lined(c));
    // The cotton ball held at the tips.
    a.disc(0.03f, 0, 1.0f, p.lined(p.col(1, kWhite)));
}

void heldPliers(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B c = main(p, kMetal);
    const Color4B grip = p.col(1, {240, 120, 60, 255});
    // Open jaws, their ends close enough to take hold of what is between.
    p.canvas.capsule(a.at(0.0f, 0.3f), a.at(0.42f, 0.1f), a.thick * 0.3f, p.lined(c));
    p.canvas.capsule(a.at(0.0f, -0.3f), a.at(0.42f, -0.1f), a.thick * 0.3f, p.lined(c));
    p.canvas.capsule(a.at(0.42f, 0.1f), a.at(0.97f, 0.7f), a.thick * 0.3f, p.lined(grip));
    p.canvas.capsule(a.at(0.42f, -0.1f), a.at(0.97f, -0.7f), a.thick * 0.3f, p.lined(grip));
    a.disc(0.42f, 0, 0.3f, p.thin(c));
}

void heldLaser(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B c = main(p, {180, 120, 230, 255});
    a.bar(0.0f, 0.3f, 0.14f, Pen::flat(p.col(1, {255, 60, 80, 230})));
    a.disc(0.01f, 0, 0.35f, Pen::flat({255, 120, 120, 255}));
    a.bar(0.3f, 0.97f, 0.5f, p.lined(c));
    a.disc(0.3f, 0, 0.35f, p.thin({255, 90, 90, 255}));
}

void heldMop(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B c = main(p, {120, 200, 230, 255});
    a.bar(0.18f, 0.97f, 0.3f, p.lined(p.col(1, {200, 140, 80, 255})));
    a.quad(0.0f, 0.2f, 2.4f, 1.2f, p.lined(c));
    for (int i = -2; i <= 2; ++i)
        p.canvas.capsule(a.at(0.02f, i * 0.9f), a.at(0.12f, i * 0.5f), a.thick * 0.12f,
                         Pen::flat(shade(c, 0.8f)));
}

void heldDuster(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B c = main(p, {255, 190, 90, 255});
    a.bar(0.25f, 0.97f, 0.3f, p.lined(p.col(1, {200, 140, 80, 255})));
    for (int i = 0; i < 5; ++i) a.disc(0.05f + (i % 2) * 0.1f, (i - 2) * 0.7f, 1.0f, p.lined(c));
}

void heldShower(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B c = main(p, kMetal);
    for (int i = 0; i < 3; ++i)
        a.disc(0.03f + (i % 2) * 0.06f, (i - 1) * 0.9f, 0.3f, Pen::flat({120, 200, 250, 230}));
    a.disc(0.01f, 0, 0.35f, Pen::flat({120, 200, 250, 230}));
    a.quad(0.14f, 0.36f, 1.6f, 0.6f, p.lined(c));
    a.bar(0.36f, 0.97f, 0.4f, p.lined(shade(c, 0.9f)));
}

void heldNeedle(const Pen& p) {
    const Along a = Along::of(p);
    a.quad(0.0f, 0.75f, 0.1f, 0.2f, p.thin(kMetal));
    a.disc(0.7f, 0, 0.12f, Pen::flat(kInk));
    const Color4B thread = main(p, {90, 90, 220, 255});
    p.canvas.capsule(a.at(0.7f), a.at(0.97f, 1.2f), a.thick * 0.06f, Pen::flat(thread));
}

void heldTorch(const Pen& p) {
    const Along a = Along::of(p);
    const Color4B c = main(p, {250, 200, 60, 255});
    // The light shines out of the lamp end onto what it works on.
    p.canvas.polygon({a.at(0.3f, -0.7f), a.at(0.0f, -1.8f), a.at(0.0f, 1.8f), a.at(0.3f, 0.7f)},
                     Pen::flat({255, 250, 170, 170}));
    a.quad(0.3f, 0.42f, 0.9f, 0.9f, p.lined(shade(c, 0.8f)));
    a.bar(0.42f, 0.97f, 0.6f, p.lined(c));
}

}  // namespace

void addHeldToolShapes(ShapeTable& table) {
    table.insert({
        {"heldbrush", heldBrush},
        {"heldtube", heldTube},
        {"heldsyringe", heldSyringe},
        {"heldsuction", heldSuction},
        {"heldremover", heldRemover},
        {"heldscraper", heldScraper},
        {"helddrill", heldDrill},
        {"heldspray", heldSpray},
        {"heldcream", heldCream},
        {"heldtweezers", heldTweezers},
        {"heldpliers", heldPliers},
        {"heldlaser", heldLaser},
        {"heldmop", heldMop},
        {"heldduster", heldDuster},
        {"heldshower", heldShower},
        {"heldneedle", heldNeedle},
        {"heldtorch", heldTorch},
    });
}

}  // namespace looks
