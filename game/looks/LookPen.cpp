/*
 * Finds shapes by name and paints the words and symbols they use. The table is filled once, on the
 * first lookup, and handed out as const afterwards. Captions and symbols come from the pen's
 * rasterizer as images, which are scaled to the area and centred in it; without a rasterizer
 * nothing is painted.
 */
#include "looks/LookPen.h"

#include <cmath>

namespace looks {

Color4B shade(Color4B c, float f) {
    auto ch = [f](uint8_t v) {
        // Above 1, f - 1 is the share of the way to white: 1.2 turns 100 into 131, while 0.8 turns
        // it into 80.
        const float x = f >= 1 ? v + (255 - v) * (f - 1) : v * f;
        return static_cast<uint8_t>(std::clamp(std::lround(x), 0L, 255L));
    };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

Color4B withAlpha(Color4B c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}

const ShapeTable& shapeTable() {
    static const ShapeTable table = [] {
        ShapeTable all;
        addMenusShapes(all);
        addMenuCardShapes(all);
        addPatientShapes(all);
        addMouthShapes(all);
        addCareShapes(all);
        addClinicShapes(all);
        addToolsShapes(all);
        return all;
    }();
    return table;
}

void drawShape(std::string_view name, const Pen& pen) {
    const auto& table = shapeTable();
    auto it = table.find(name);
    if (it != table.end()) it->second(pen);
}

// ---- words and symbols -------------------------------------------------

std::string expandCaption(const std::string& caption, int number) {
    std::string out;
    for (char c : caption) {
        if (c == '#')
            out += std::to_string(number);
        else
            out += c;
    }
    return out;
}

void drawCaption(const Pen& p, const std::string& words, Rect area, Color4B ink) {
    if (!p.text || words.empty()) return;
    const int pixels = static_cast<int>(std::clamp(area.size.height * 0.8f, 8.0f, 160.0f));
    RgbaImage img = p.text->caption(words, pixels);
    if (img.empty()) return;
    // Capped at 1, so a caption is only ever shrunk; drawSymbol has no such cap and also enlarges.
    const float fit = std::min({1.0f, area.size.width / img.width, area.size.height / img.height});
    const float w = img.width * fit, h = img.height * fit;
    const Rect at{area.midX() - w / 2, area.midY() - h / 2, w, h};
    const float rim = std::clamp(h * 0.06f, 1.0f, 4.0f);
    // Eight copies shifted by the rim's width, tinted dark, build the outline. The caption itself
    // must come last to cover their middle.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy)
                p.canvas.image(img, {at.minX() + dx * rim, at.minY() + dy * rim, w, h}, kInk);
    p.canvas.image(img, at, ink);
}

// A false result means nothing was painted, which fruit() uses to fall back to its own drawing.
bool drawSymbol(const Pen& p, const std::string& symbol, Rect area) {
    if (!p.text || symbol.empty()) return false;
    RgbaImage img = p.text->symbol(symbol, 109);
    if (img.empty()) return false;
    const float fit = std::min(area.size.width / img.width, area.size.height / img.height);
    const float w = img.width * fit, h = img.height * fit;
    p.canvas.image(img, {area.midX() - w / 2, area.midY() - h / 2, w, h});
    return true;
}

}  // namespace looks
