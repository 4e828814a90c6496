// What the scene graph asks of a renderer. The headless host uses the null
// renderer; the desktop and Android hosts draw through GLES2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Math.h"

namespace eng {

struct Texture;

enum class BlendMode { Alpha, Additive };

enum class TextAlign { Left, Center, Right };

struct ParticleQuad {
    Vec2 center;  // world space
    float size;
    float rotation;  // degrees, clockwise
    Color4B color;
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Size designSize) = 0;
    // `part` is the rect of the picture to draw, in the picture's own points
    // (the whole picture, or the visible part of a progress bar).
    virtual void drawSprite(const Texture& texture, const AffineTransform& world, const Rect& part,
                            Color4B tint) = 0;
    virtual void drawText(const std::string& text, const std::string& fontFile, float fontSize,
                          const AffineTransform& world, Size box, TextAlign align,
                          Color4B color) = 0;
    virtual void drawParticles(const Texture* texture, const ParticleQuad* quads, int count,
                               BlendMode blend) = 0;
    // A flat rect in design space (the fade transition's black).
    virtual void drawRect(const Rect& rect, Color4B color) = 0;
    virtual void endFrame() = 0;

    // Clipping, for scroll views: drawing is kept inside the rect (design
    // space, axis-aligned) until the matching popClip(); nested clips
    // intersect.
    void pushClip(const Rect& rect);
    void popClip();
    // The rect drawing is kept inside, or nothing when unclipped.
    std::optional<Rect> currentClip() const;

  protected:
    // Called whenever currentClip() changes.
    virtual void clipChanged() {}
    // A new frame starts unclipped.
    void resetClip() { clips_.clear(); }

  private:
    std::vector<Rect> clips_;
};

}  // namespace eng
