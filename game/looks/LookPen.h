// What the stand-in shapes share: the palette, a pen that draws in fractions
// of a box, words and symbols, and the table that finds a shape by name. Each
// family of shapes lives in a LookShapes*.cpp of its own and adds its shapes
// to the table.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "looks/LookBook.h"
#include "looks/LookCanvas.h"
#include "render/TextRasterizer.h"

namespace looks {

using eng::Color4B;
using eng::Rect;
using eng::RgbaImage;
using eng::Size;
using eng::Vec2;

inline constexpr float kPi = 3.14159265f;
inline constexpr Color4B kInk{43, 38, 52, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kMetal{196, 206, 218, 255};
inline constexpr Color4B kSkin{247, 204, 170, 255};
inline constexpr Color4B kGum{236, 120, 140, 255};
inline constexpr Color4B kMouthDark{120, 30, 50, 255};
inline constexpr Color4B kToothWhite{252, 250, 240, 255};

// Lighter above 1, darker below.
Color4B shade(Color4B c, float f);
Color4B withAlpha(Color4B c, uint8_t a);

// Drawing in fractions of a box, so one shape fits any catalog size and can be
// drawn again, smaller, on a tray.
struct Pen {
    LookCanvas& canvas;
    Rect box;  // pixels
    float line;
    const Look& look;
    int number;
    eng::TextRasterizer* text;

    float W() const { return box.size.width; }
    float H() const { return box.size.height; }
    float M() const { return std::min(W(), H()); }
    Vec2 at(float fx, float fy) const { return {box.minX() + fx * W(), box.minY() + fy * H()}; }
    Color4B col(std::size_t i, Color4B fallback) const {
        return i < look.colours.size() ? look.colours[i] : fallback;
    }
    Paint lined(Color4B fill) const { return {fill, kInk, line}; }
    Paint thin(Color4B fill) const { return {fill, kInk, std::max(1.0f, line * 0.5f)}; }
    static Paint flat(Color4B fill) { return {fill, {}, 0}; }

    void oval(float fx, float fy, float frx, float fry, const Paint& p) const {
        canvas.ellipse(at(fx, fy), {frx * W(), fry * H()}, p);
    }
    void rect(float fx, float fy, float fw, float fh, float radius, const Paint& p) const {
        const Vec2 o = at(fx, fy);
        canvas.roundRect({o.x, o.y, fw * W(), fh * H()}, radius * M(), p);
    }
    void stick(float fx0, float fy0, float fx1, float fy1, float radius, const Paint& p) const {
        canvas.capsule(at(fx0, fy0), at(fx1, fy1), radius * M(), p);
    }
    void poly(std::initializer_list<Vec2> fractions, const Paint& p) const {
        std::vector<Vec2> points;
        for (Vec2 f : fractions) points.push_back(at(f.x, f.y));
        canvas.polygon(points, p);
    }
    Pen inside(float fx, float fy, float fw, float fh) const {
        const Vec2 o = at(fx, fy);
        return {canvas, {o.x, o.y, fw * W(), fh * H()}, line, look, number, text};
    }
    // A square part of the box, centred, so round things stay round.
    Pen square(float fraction = 1) const {
        const float s = M() * fraction;
        return {canvas, {box.midX() - s / 2, box.midY() - s / 2, s, s}, line, look, number, text};
    }
};

using ShapeFn = std::function<void(const Pen&)>;
using ShapeTable = std::map<std::string, ShapeFn, std::less<>>;

// Every shape of every family, by name.
const ShapeTable& shapeTable();
// Draws the named shape; an unknown name draws nothing.
void drawShape(std::string_view name, const Pen& pen);

// The caption with each '#' replaced by the picture's number.
std::string expandCaption(const std::string& caption, int number);
// The caption as large as fits the box, white with a dark rim.
void drawCaption(const Pen& p, const std::string& words, Rect area, Color4B ink = kWhite);
// False when there is no emoji to draw, so the shape can stand in.
bool drawSymbol(const Pen& p, const std::string& symbol, Rect area);

// Shapes' parts that more than one family draws.
void toothAt(const Pen& p, float cx, float cy, float w, float h, Color4B c, bool down);
void teethRow(const Pen& p, float y, int count, float curve, Color4B c, bool upper,
              const float* wobble = nullptr);
// A wobbly round splash; `seed` turns the wobble.
void blob(const Pen& p, Color4B fill, const Paint& paintTemplate, int seed);
void cotton(const Pen& p);
// Holes where eyes look out from behind a face.
void eyeHoles(const Pen& p, std::array<float, 2> xs, float y, float rx, float ry);

void addMenusShapes(ShapeTable& table);
void addMenuCardShapes(ShapeTable& table);
void addPatientShapes(ShapeTable& table);
void addMouthShapes(ShapeTable& table);
void addCareShapes(ShapeTable& table);
void addClinicShapes(ShapeTable& table);
void addToolsShapes(ShapeTable& table);

}  // namespace looks
