// A renderer that draws nothing and counts what it was asked to draw.
#pragma once

#include "render/Renderer.h"

namespace eng {

// Stands in where no GL context exists. Totals run on over frames until resetCounts(), as
// beginFrame() does not clear them.
class NullRenderer : public Renderer {
  public:
    struct Counts {
        int frames = 0;
        int sprites = 0;
        int texts = 0;
        int particles = 0;
        int rects = 0;
    };

    void beginFrame(Size) override { ++counts_.frames; }
    // Fully transparent sprites count too, though the GLES2 renderer skips them.
    void drawSprite(const Texture&, const AffineTransform&, const Rect&, Color4B) override {
        ++counts_.sprites;
    }
    void drawText(const std::string&, const std::string&, float, const AffineTransform&, Size,
                  TextAlign, Color4B) override {
        ++counts_.texts;
    }
    void drawParticles(const Texture*, const ParticleQuad*, int count, BlendMode) override {
        // Adds the particles in the batch, not the call: two batches of 50 make 100.
        counts_.particles += count;
    }
    void drawRect(const Rect&, Color4B) override { ++counts_.rects; }
    void endFrame() override {}

    const Counts& counts() const { return counts_; }
    void resetCounts() { counts_ = {}; }

  private:
    Counts counts_;
};

}  // namespace eng
