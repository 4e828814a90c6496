// Stand-in shapes for the menus' own pictures: the clinic front with its
// arched doors, the waiting room, the lock, level and exit cards, and
// the symbols on the round buttons. Several cards sit in a part of a larger
// picture, so that what is drawn lands where the screen places it while the
// picture keeps the size its touches need.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "looks/LookPen.h"

namespace looks {

namespace {

constexpr Color4B kSky{191, 230, 247, 255};
constexpr Color4B kCream{255, 246, 224, 255};

// Points along an elliptical arc in a pen's fractions, from angle a0 to a1
// (radians, 0 pointing right, growing downwards as rows do).
void arcPoints(const Pen& p, Vec2 centre, Vec2 radii, float a0, float a1, int steps,
               std::vector<Vec2>& out) {
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(p.at(centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)));
    }
}

void sparkle(const Pen& p, float cx, float cy, float r) {
    p.poly({{cx, cy - r},
            {cx + r * 0.25f, cy - r * 0.25f},
            {cx + r, cy},
            {cx + r * 0.25f, cy + r * 0.25f},
            {cx, cy + r},
            {cx - r * 0.25f, cy + r * 0.25f},
            {cx - r, cy},
            {cx - r * 0.25f, cy - r * 0.25f}},
           p.thin({255, 214, 60, 255}));
}

// ---- the title screen --------------------------------------------------

// The doorway is where the two gates stand: x 124 ... 640 of the 768-point
// front, from the step at y 344 up to the top of its round arch at y 762.
constexpr float kDoorLeft = 124.0f / 768, kDoorRight = 640.0f / 768;
constexpr float kDoorBottom = (1024.0f - 344) / 1024, kDoorTop = (1024.0f - 762) / 1024;

void clinicFront(const Pen& p) {
    const Color4B wall = p.col(0, {255, 236, 204, 255}), trim = p.col(1, {108, 195, 234, 255});
    p.rect(0, 0, 1, 1, 0, Pen::flat(kSky));
    // The round-roofed clinic, its sign under the title and a path to the door.
    p.rect(0.03f, 0.12f, 0.94f, 0.8f, 0.3f, p.lined(wall));
    p.rect(0.01f, 0.09f, 0.98f, 0.07f, 0.5f, p.lined(trim));
    p.rect(0, 0.86f, 1, 0.14f, 0, p.lined({150, 206, 120, 255}));
    toothAt(p, 0.5f, 0.205f, 0.085f, 0.07f, kToothWhite, true);
    for (float x : {0.095f, 0.905f}) {
        p.oval(x, 0.45f, 0.048f, 0.036f, p.lined(trim));
        p.oval(x, 0.45f, 0.03f, 0.022f, Pen::flat(shade(kSky, 1.2f)));
    }
    // The frame round the round-topped doorway, then the doorway left open.
    const float rx = (kDoorRight - kDoorLeft) / 2, ry = rx * p.W() / p.H();
    const float rim = 0.02f;
    std::vector<Vec2> frame{p.at(kDoorLeft - rim, kDoorBottom),
                            p.at(kDoorRight + rim, kDoorBottom)};
    arcPoints(p, {kDoorLeft + rx, kDoorTop + ry}, {rx + rim, ry + rim * p.W() / p.H()}, 0, -kPi, 48,
              frame);
    p.canvas.polygon(frame, p.lined(trim));
    const Vec2 centre = p.at(kDoorLeft + rx, kDoorTop + ry);
    const float doorBottom = p.at(0, kDoorBottom).y;
    p.canvas.eraseEllipse(centre, {rx * p.W(), ry * p.H()});
    p.canvas.eraseRoundRect(
        {p.at(kDoorLeft, 0).x, centre.y, (kDoorRight - kDoorLeft) * p.W(), doorBottom - centre.y},
        0);
    // Below the doorway the wall again, the step and the path to the door.
    p.canvas.roundRect({p.at(kDoorLeft - rim, 0).x, doorBottom,
                        (kDoorRight - kDoorLeft + 2 * rim) * p.W(), p.at(0, 0.86f).y - doorBottom},
                       0, Pen::flat(wall));
    p.poly({{0.22f, 0.995f}, {0.78f, 0.995f}, {0.66f, kDoorBottom}, {0.34f, kDoorBottom}},
           p.thin({240, 214, 170, 255}));
    p.rect(kDoorLeft - 0.04f, kDoorBottom - 0.005f, kDoorRight - kDoorLeft + 0.08f, 0.035f, 0.3f,
           p.lined(shade(wall, 0.85f)));
}

// The left half of the round-topped doorway; the right gate is its mirror.
void archDoor(const Pen& p) {
    const Color4B c = p.col(0, {226, 153, 90, 255});
    const float a = p.W() / p.H();  // the arch is round: its radius is the door's width
    std::vector<Vec2> outline{p.at(0, 1), p.at(1, 1)};
    arcPoints(p, {1, a}, {1, a}, -kPi / 2, -kPi, 24, outline);
    p.canvas.polygon(outline, p.lined(c));
    p.oval(0.62f, 0.3f, 0.17f, 0.07f, p.thin(shade(kSky, 1.1f)));
    p.rect(0.16f, 0.44f, 0.62f, 0.18f, 0.1f, p.thin(shade(c, 0.85f)));
    p.rect(0.16f, 0.68f, 0.62f, 0.24f, 0.1f, p.thin(shade(c, 0.85f)));
    p.oval(0.88f, 0.62f, 0.06f, 0.035f, p.thin({255, 214, 80, 255}));
}

// ---- patient selection -------------------------------------------------

void waitingRoom(const Pen& p) {
    drawShape("room", p);
    // A window with a sunny sky on the left.
    p.rect(0.06f, 0.17f, 0.32f, 0.28f, 0.03f, p.lined({250, 250, 250, 255}));
    p.rect(0.085f, 0.19f, 0.27f, 0.24f, 0.02f, Pen::flat(kSky));
    p.oval(0.29f, 0.25f, 0.04f, 0.03f, Pen::flat({255, 214, 60, 255}));
    p.oval(0.16f, 0.3f, 0.06f, 0.025f, Pen::flat(kWhite));
    p.rect(0.215f, 0.19f, 0.012f, 0.24f, 0, Pen::flat({250, 250, 250, 255}));
    p.rect(0.085f, 0.305f, 0.27f, 0.01f, 0, Pen::flat({250, 250, 250, 255}));
    // A poster of a happy tooth on the right.
    p.rect(0.6f, 0.16f, 0.3f, 0.29f, 0.03f, p.lined({255, 196, 120, 255}));
    p.rect(0.62f, 0.18f, 0.26f, 0.25f, 0.02f, Pen::flat(kCream));
    toothAt(p, 0.75f, 0.3f, 0.17f, 0.15f, kToothWhite, true);
    for (float x : {0.715f, 0.785f}) p.oval(x, 0.285f, 0.011f, 0.009f, Pen::flat(kInk));
    p.stick(0.725f, 0.325f, 0.775f, 0.325f, 0.008f, Pen::flat({226, 90, 110, 255}));
    sparkle(p, 0.85f, 0.21f, 0.025f);
    // A clock between them.
    const Pen clock = p.inside(0.42f, 0.22f, 0.12f, 0.09f).square();
    clock.oval(0.5f, 0.5f, 0.48f, 0.48f, p.lined({255, 159, 46, 255}));
    clock.oval(0.5f, 0.5f, 0.36f, 0.36f, Pen::flat(kWhite));
    clock.stick(0.5f, 0.5f, 0.5f, 0.24f, 0.04f, Pen::flat(kInk));
    clock.stick(0.5f, 0.5f, 0.7f, 0.56f, 0.04f, Pen::flat(kInk));
}

// The lock pop-up's card, centred on the screen although its picture is
// centred to the right of it: x 156 ... 612 and y 56 ... 420 of the screen,
// round the pop-up's video button at the bottom and under its close button
// at the top right corner. The locked patient is shown in its middle, with a
// padlock beside them.
void lockCard(const Pen& p) {
    // The picture spans x 129 ... 1163 (stretched 1.1 wide) and y 46 ... 1246.
    const Pen card = p.inside(27.0f / 1034, 826.0f / 1200, 456.0f / 1034, 364.0f / 1200);
    card.rect(0.01f, 0.01f, 0.98f, 0.98f, 0.1f, p.lined(p.col(0, {255, 210, 122, 255})));
    card.rect(0.05f, 0.15f, 0.9f, 0.8f, 0.08f, p.thin(p.col(1, kCream)));
    if (!p.look.caption.empty())
        drawCaption(card, p.look.caption,
                    {card.box.minX() + card.W() * 0.12f, card.box.minY() + card.H() * 0.025f,
                     card.W() * 0.68f, card.H() * 0.11f});
    drawShape("lock", card.inside(0.63f, 0.46f, 0.15f, 0.21f));
}

// ---- level cards -------------------------------------------------------

// A level's button: its treatment drawn large on a tile, the level number
// small on a badge in the corner. The tile leaves the top of the picture to
// the "new" tag that sits there, and a little of its bottom free, so a row
// of buttons at the bottom of the list stays on the screen.
void levelButton(const Pen& p) {
    const Color4B c = p.col(0, {143, 208, 245, 255});
    const Pen tile = p.inside(0.05f, 0.1f, 0.9f, 0.68f);
    tile.rect(0.01f, 0.06f, 0.98f, 0.93f, 0.22f, p.lined(shade(c, 0.72f)));
    tile.rect(0.01f, 0.01f, 0.98f, 0.9f, 0.22f, p.lined(c));
    tile.rect(0.08f, 0.06f, 0.84f, 0.2f, 0.2f, Pen::flat(withAlpha(kWhite, 70)));
    drawShape(p.look.on, tile.inside(0.1f, 0.08f, 0.8f, 0.8f).square());
    const Pen badge = tile.inside(0.72f, 0.62f, 0.3f, 0.4f).square();
    badge.oval(0.5f, 0.5f, 0.48f, 0.48f, p.lined(p.col(1, {255, 159, 46, 255})));
    drawCaption(badge, expandCaption("#", p.number),
                {badge.box.minX() + badge.W() * 0.24f, badge.box.minY() + badge.H() * 0.22f,
                 badge.W() * 0.52f, badge.H() * 0.56f});
}

void toothIcon(const Pen& s, float cx, float cy, float w, float h) {
    toothAt(s, cx, cy, w, h, kToothWhite, true);
    s.oval(cx - w * 0.2f, cy - h * 0.22f, w * 0.1f, h * 0.1f, Pen::flat(withAlpha(kWhite, 220)));
}

void bondingIcon(const Pen& s) {
    toothIcon(s, 0.46f, 0.54f, 0.62f, 0.72f);
    s.oval(0.5f, 0.45f, 0.08f, 0.07f, Pen::flat({120, 190, 255, 255}));
    sparkle(s, 0.8f, 0.2f, 0.14f);
}

void bracesIcon(const Pen& s) {
    toothIcon(s, 0.29f, 0.52f, 0.4f, 0.62f);
    toothIcon(s, 0.71f, 0.52f, 0.4f, 0.62f);
    s.stick(0.06f, 0.46f, 0.94f, 0.46f, 0.025f, s.thin(kMetal));
    for (float x : {0.29f, 0.71f}) s.rect(x - 0.08f, 0.39f, 0.16f, 0.14f, 0.2f, s.thin(kMetal));
}

void rootCanalIcon(const Pen& s) {
    toothIcon(s, 0.42f, 0.5f, 0.66f, 0.76f);
    const Color4B germ{122, 201, 67, 255};
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        s.stick(0.74f, 0.72f, 0.74f + 0.17f * std::cos(a), 0.72f + 0.17f * std::sin(a), 0.025f,
                Pen::flat(shade(germ, 0.7f)));
    }
    s.oval(0.74f, 0.72f, 0.14f, 0.14f, s.lined(germ));
    for (float x : {0.7f, 0.78f}) s.oval(x, 0.7f, 0.025f, 0.025f, Pen::flat(kInk));
}

void pasteIcon(const Pen& s) {
    const Color4B tube{90, 170, 240, 255};
    s.poly({{0.02f, 0.32f}, {0.6f, 0.44f}, {0.6f, 0.76f}, {0.02f, 0.88f}}, s.lined(tube));
    s.rect(0.02f, 0.28f, 0.07f, 0.64f, 0.2f, s.lined(shade(tube, 0.8f)));
    s.rect(0.6f, 0.5f, 0.12f, 0.2f, 0.15f, s.lined(kWhite));
    s.rect(0.16f, 0.5f, 0.3f, 0.1f, 0.3f, Pen::flat(withAlpha(kWhite, 180)));
    // A curl of paste squeezed out of the nozzle.
    s.oval(0.84f, 0.6f, 0.13f, 0.09f, s.lined(kWhite));
    s.oval(0.86f, 0.47f, 0.1f, 0.07f, s.lined(kWhite));
    s.oval(0.88f, 0.36f, 0.06f, 0.05f, s.lined(kWhite));
    s.stick(0.76f, 0.6f, 0.92f, 0.58f, 0.02f, Pen::flat({140, 220, 250, 255}));
}

void mouthIcon(const Pen& s) {
    s.oval(0.5f, 0.52f, 0.46f, 0.38f, s.lined({236, 110, 130, 255}));
    s.oval(0.5f, 0.54f, 0.36f, 0.28f, s.lined({120, 30, 50, 255}));
}

void tongueIcon(const Pen& s) {
    mouthIcon(s);
    s.rect(0.3f, 0.28f, 0.4f, 0.1f, 0.3f, Pen::flat(kToothWhite));
    s.oval(0.5f, 0.68f, 0.24f, 0.2f, s.lined({240, 130, 150, 255}));
    s.stick(0.5f, 0.58f, 0.5f, 0.74f, 0.02f, Pen::flat({200, 90, 110, 255}));
}

void tonsilsIcon(const Pen& s) {
    mouthIcon(s);
    for (float x : {0.27f, 0.73f}) s.oval(x, 0.58f, 0.1f, 0.16f, s.lined({236, 90, 100, 255}));
    s.stick(0.5f, 0.3f, 0.5f, 0.44f, 0.04f, Pen::flat({236, 120, 140, 255}));
    s.oval(0.5f, 0.47f, 0.06f, 0.06f, s.thin({236, 120, 140, 255}));
}

void clinicIcon(const Pen& s) {
    s.stick(0.86f, 0.06f, 0.4f, 0.7f, 0.04f, s.lined({180, 120, 70, 255}));
    s.rect(0.16f, 0.66f, 0.46f, 0.18f, 0.25f, s.lined({120, 200, 240, 255}));
    for (float x : {0.24f, 0.36f, 0.48f})
        s.stick(x, 0.84f, x - 0.04f, 0.96f, 0.03f, s.thin({120, 200, 240, 255}));
    for (auto [x, y, r] : {std::array<float, 3>{0.74f, 0.66f, 0.08f}, {0.84f, 0.5f, 0.05f}})
        s.oval(x, y, r, r, s.thin({220, 240, 255, 255}));
}

// The list of levels scrolls inside this frame. Its picture reaches below the
// screen's bottom edge; the frame is drawn over the part above it, with a
// thin rim so the top row's tags stay inside.
void listFrame(const Pen& p, float drawnPart) {
    const Pen card = p.inside(0.005f, 0.002f, 0.99f, drawnPart);
    card.rect(0, 0, 1, 1, 0.06f, p.lined(p.col(0, {255, 207, 110, 255})));
    card.rect(0.03f, 0.035f, 0.94f, 0.94f, 0.05f, p.thin(p.col(1, kCream)));
}

// ---- the exit pop-up ---------------------------------------------------

// The question's card, from just above the level strip (y 276) up to y 826 of
// the screen, while its picture spans y 18 ... 830: the answers along its
// bottom, the question above them and, in its top part, the space where the
// rectangle banner ad is drawn (x 199 ... 569, y 505 ... 815).
void exitCard(const Pen& p) {
    const Pen card = p.inside(0.01f, 4.0f / 812, 0.98f, 550.0f / 812);
    card.rect(0, 0, 1, 1, 0.08f, p.lined(p.col(0, {255, 159, 110, 255})));
    card.rect(0.03f, 0.015f, 0.94f, 0.97f, 0.06f, p.thin(p.col(1, {255, 243, 230, 255})));
    card.rect(0.163f, 0.02f, 0.674f, 0.564f, 0.03f, p.thin({232, 226, 240, 255}));
    drawCaption(card, p.look.caption,
                {card.box.minX() + card.W() * 0.1f, card.box.minY() + card.H() * 0.63f,
                 card.W() * 0.8f, card.H() * 0.14f},
                kWhite);
}

// ---- symbols on the round buttons --------------------------------------

void levelsSymbol(const Pen& s) {
    for (float y : {0.12f, 0.54f})
        for (float x : {0.12f, 0.54f}) s.rect(x, y, 0.34f, 0.34f, 0.1f, s.thin(kWhite));
}

void nextSymbol(const Pen& s) {
    s.poly({{0.08f, 0.34f},
            {0.52f, 0.34f},
            {0.52f, 0.1f},
            {0.95f, 0.5f},
            {0.52f, 0.9f},
            {0.52f, 0.66f},
            {0.08f, 0.66f}},
           s.thin(kWhite));
}

// A game pad: more games to play.
void moreGamesSymbol(const Pen& s) {
    s.rect(0.04f, 0.26f, 0.92f, 0.5f, 0.5f, s.thin(kWhite));
    s.rect(0.16f, 0.45f, 0.26f, 0.1f, 0, Pen::flat(kInk));
    s.rect(0.24f, 0.37f, 0.1f, 0.26f, 0, Pen::flat(kInk));
    s.oval(0.68f, 0.42f, 0.055f, 0.055f, Pen::flat({232, 72, 72, 255}));
    s.oval(0.8f, 0.56f, 0.055f, 0.055f, Pen::flat({92, 196, 80, 255}));
}

}  // namespace

void addMenuCardShapes(ShapeTable& table) {
    table.insert({
        {"archdoor", archDoor},
        {"clinicfront", clinicFront},
        {"exitcard", exitCard},
        {"levelbutton", levelButton},
        {"levelframe", [](const Pen& p) { listFrame(p, 1); }},
        // 0.858 of the level list's frame lies above the screen's bottom edge.
        {"levellistframe", [](const Pen& p) { listFrame(p, 0.858f); }},
        {"lockcard", lockCard},
        {"waitingroom", waitingRoom},
        {"levelsymbol", levelsSymbol},
        {"nextsymbol", nextSymbol},
        {"moregamessymbol", moreGamesSymbol},
        {"treatbonding", bondingIcon},
        {"treatbraces", bracesIcon},
        {"treatrootcanal", rootCanalIcon},
        {"treatpaste", pasteIcon},
        {"treattongue", tongueIcon},
        {"treattonsils", tonsilsIcon},
        {"treatclinic", clinicIcon},
    });
}

}  // namespace looks
