// Stand-in shapes: the clinic room.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "looks/LookPen.h"

namespace looks {

namespace {

// ---- the clinic --------------------------------------------------------

// The patient chair from the front, as the clinic room shows it: a tall
// back with its headrest, the long seat below, on a pole and a foot. The
// back and seat sit right of the middle, where the room soaps and sews them.
void chair(const Pen& p) {
    const Color4B c = p.col(0, {90, 180, 220, 255});
    p.rect(0.58f, 0.88f, 0.1f, 0.08f, 0, p.lined(kMetal));
    p.rect(0.4f, 0.94f, 0.46f, 0.05f, 0.4f, p.lined(kMetal));
    p.rect(0.3f, 0.5f, 0.66f, 0.4f, 0.12f, p.lined(shade(c, 0.85f)));
    p.rect(0.34f, 0.06f, 0.58f, 0.5f, 0.14f, p.lined(c));
    p.rect(0.5f, 0.01f, 0.26f, 0.08f, 0.3f, p.lined(c));
    p.rect(0.26f, 0.44f, 0.08f, 0.2f, 0.3f, p.lined(kMetal));
}

void machine(const Pen& p) {
    const Color4B c = p.col(0, {200, 215, 230, 255});
    p.rect(0.02f, 0.02f, 0.96f, 0.96f, 0.08f, p.lined(c));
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
    p.rect(0.02f, 0.56f, 0.85f, 0.43f, 0.06f, p.lined(c));
}

void xray(const Pen& p) {
    p.rect(0.02f, 0.02f, 0.96f, 0.96f, 0.05f, p.thin(p.col(0, {30, 50, 70, 255})));
    const Pen in = p.inside(0.08f, 0.1f, 0.84f, 0.8f);
    teethRow(in, 0.28f, 6, 0.1f, {220, 235, 245, 230}, true);
    teethRow(in, 0.72f, 6, 0.1f, {220, 235, 245, 230}, false);
}

void lamp(const Pen& p) {
    const bool on = p.look.colours.size() > 1;
    p.stick(0.05f, 0.02f, 0.35f, 0.35f, 0.025f, p.lined(kMetal));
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
    p.rect(0.08f, 0.08f, 0.84f, 0.14f, 0.3f, p.lined(shade(c, 0.8f)));
    for (int i = 0; i < 3; ++i)
        p.stick(0.36f + i * 0.14f, 0.34f, 0.36f + i * 0.12f, 0.84f, 0.02f,
                Pen::flat(shade(c, 0.7f)));
}

// Held at the top of its pole, leaning so the head sweeps down and left.
void mop(const Pen& p) {
    p.stick(0.75f, 0.02f, 0.24f, 0.84f, 0.04f, p.lined({180, 120, 70, 255}));
    p.rect(0.01f, 0.78f, 0.46f, 0.21f, 0.2f, p.lined(p.col(0, {120, 200, 240, 255})));
}

// A sewing needle from its eye at the top right to its point at the bottom
// left, with a loop of thread.
void needle(const Pen& p) {
    p.stick(0.86f, 0.14f, 0.98f, 0.5f, 0.04f, p.lined(p.col(1, {230, 80, 90, 255})));
    p.stick(0.9f, 0.1f, 0.05f, 0.95f, 0.06f, p.lined(p.col(0, kMetal)));
    p.oval(0.86f, 0.14f, 0.05f, 0.05f, p.thin(kWhite));
}

void garbage(const Pen& p) {
    const Pen s = p.square();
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
    const int n = std::max(p.number, 1) - 1;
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
    blob(s.inside(0.1f, 0.15f, 0.8f, 0.7f), c, s.lined(c), p.number);
}

}  // namespace

void addClinicShapes(ShapeTable& table) {
    table.insert({
        {"bin", bin},
        {"chair", chair},
        {"food", food},
        {"fruit", fruit},
        {"garbage", garbage},
        {"lamp", lamp},
        {"machine", machine},
        {"mop", mop},
        {"needle", needle},
        {"sponge", sponge},
        {"towel", towel},
        {"xray", xray},
        {"xrayarm", xrayArm},
    });
}

}  // namespace looks
