// The OpenGL ES 2 batch renderer: every quad goes into one vertex buffer and
// a draw call is made only when the texture or the blend mode changes.
// Placeholders, labels, particles without a picture and flat rects all come
// from one atlas; pictures share atlas pages of their own, each cut down to
// the part of it that shows, so a screen takes a handful of calls.
// Needs a current GLES2 context for its whole life.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "render/Renderer.h"
#include "render/TextRasterizer.h"
#include "render/gles2/PicturePages.h"
#include "render/gles2/TextureAtlas.h"

namespace eng {

class GlesRenderer : public Renderer {
  public:
    struct Stats {
        int drawCalls = 0;
        int quads = 0;
        // CPU time of this thread inside the driver's upload and draw calls,
        // so a frame's cost splits into ours and the driver's.
        double driverSeconds = 0;
        // Drawable pixels covered by quads, overlaps counted each time.
        double areaPixels = 0;
    };

    explicit GlesRenderer(std::unique_ptr<TextRasterizer> text = {});
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // False when the shaders would not build; such a renderer draws nothing.
    bool ok() const { return program_ != 0; }
    // The drawable in pixels; the design space is stretched over all of it.
    void setViewport(int widthPixels, int heightPixels);
    int viewportWidth() const { return viewportW_; }
    int viewportHeight() const { return viewportH_; }
    // Drawable pixels a design point, by the larger of the two stretches.
    float pixelsPerPoint() const;
    // The platform's fonts, for pictures painted with words; may be null.
    TextRasterizer* textRasterizer() const { return rasterizer_.get(); }
    // A disabled renderer ignores frames: the host turns it off for the ticks
    // it catches up on and draws only the last one.
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    void setClearColor(Color4B c) { clear_ = c; }

    void beginFrame(Size designSize) override;
    void drawSprite(const Texture& texture, const AffineTransform& world, const Rect& part,
                    Color4B tint) override;
    void drawText(const std::string& text, const std::string& fontFile, float fontSize,
                  const AffineTransform& world, Size box, TextAlign align, Color4B color) override;
    void drawParticles(const Texture* texture, const ParticleQuad* quads, int count,
                       BlendMode blend) override;
    void drawRect(const Rect& rect, Color4B color) override;
    void endFrame() override;

  protected:
    void clipChanged() override;

  public:
    // Drawing over a finished frame, in `space` units (y up), without
    // clearing: the host's ad overlay. Ends with endFrame().
    void beginOverlay(Size space);

    // Real pictures from RGBA rows (top row first): the part that shows goes
    // on a shared page, with the offset that puts it back in place; one
    // larger than a page gets a texture of its own. The handle goes into
    // Texture::handle. The rows are not kept. `shared` false keeps the
    // picture whole on a texture of its own.
    void* createTexture(int width, int height, const uint8_t* rgba, bool shared = true);
    void releaseTexture(void* handle);

    // Counts of the last finished frame (overlay included).
    const Stats& stats() const { return last_; }
    // Picture pages in use.
    int picturePages() const { return pages_.livePages(); }
    // The drawable's pixels, RGBA, top row first.
    std::vector<uint8_t> readPixels() const;

    // The panel colour a placeholder of picture `name` is filled with, before
    // the node's tint: the same on every run.
    static Color4B placeholderFill(const std::string& name);

  private:
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    struct UvRect {
        float u0, v0, u1, v1;  // bottom-left and top-right of the quad
    };
    struct CachedText {
        AtlasRegion region;
        int used = 0;  // frame it was last drawn in
    };

    void begin(Size space, bool clear);
    void use(unsigned texture, BlendMode blend);
    void flush();
    void quad(const AffineTransform& world, const Rect& r, const UvRect& uv, Color4B c);
    // `r` and its uv clipped to `clip` first, both in the same local space.
    void clippedQuad(const AffineTransform& world, Rect r, UvRect uv, const Rect& clip, Color4B c);
    void solid(const AffineTransform& world, const Rect& r, const Rect& clip, Color4B c);
    void drawPlaceholder(const Texture& texture, const AffineTransform& world, const Rect& part,
                         Color4B tint);
    const CachedText* text(const std::string& s, const std::string& font, int pixels,
                           TextAlign align);
    UvRect uvOf(const AtlasRegion& r) const;

    unsigned program_ = 0;
    int uProjection_ = -1;
    int uTexture_ = -1;
    unsigned vbo_ = 0, ibo_ = 0;
    std::unique_ptr<TextureAtlas> atlas_;
    PicturePages pages_;
    AtlasRegion white_, dot_;
    std::unique_ptr<TextRasterizer> rasterizer_;
    std::map<std::tuple<std::string, std::string, int, int>, CachedText> texts_;

    std::vector<Vertex> vertices_;
    unsigned boundTexture_ = 0;
    BlendMode blend_ = BlendMode::Alpha;
    Size space_{768, 1024};
    int viewportW_ = 768, viewportH_ = 1024;
    float pixelsPerArea_ = 1;  // screen pixels a square point covers, set each frame
    bool enabled_ = true;
    bool inFrame_ = false;
    int frame_ = 0;
    Color4B clear_{0, 0, 0, 255};
    Stats current_, last_;
};

}  // namespace eng
