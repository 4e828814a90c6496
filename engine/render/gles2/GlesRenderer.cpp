// The GLES2 batch renderer.
#include "render/gles2/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ctime>

#include "core/TextureCache.h"
#include "render/PictureTrim.h"

namespace eng {

namespace {

constexpr int kMaxQuads = 16384;  // 16-bit indices reach 65536 vertices

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// Pictures are small parts of 2048-pixel pages: texture coordinates need more
// than the 10 bits a phone's mediump may give, where the GPU has them.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// A picture: the part of it that shows (`kept`, in its own pixels, rows top
// first) and where that part is on its texture.
struct GlTexture {
    // Stays 0 for a shared picture in which nothing shows; such a picture has an empty `kept` and
    // is skipped when drawn.
    GLuint id = 0;
    int width = 0;
    int height = 0;
    PixelBox kept;
    float u0 = 0, v0 = 1, u1 = 1, v1 = 0;  // bottom-left and top-right of `kept`
    int page = -1;                         // -1: a texture of its own
};

// The kept part of a picture of `size` points, in those points (y up).
Rect keptRect(const GlTexture& t, Size size) {
    const float sx = size.width / static_cast<float>(t.width);
    const float sy = size.height / static_cast<float>(t.height);
    // The y axis flips here. A picture 50 pixels high shown at 25 points, with `kept` at y 10 and
    // 20 high, has its bottom at (50 - 10 - 20) * 0.5 = 10 points.
    return {t.kept.x * sx, static_cast<float>(t.height - t.kept.y - t.kept.height) * sy,
            t.kept.width * sx, t.kept.height * sy};
}

// Returns 0 on failure with the shader already deleted, so link() can test the name alone.
GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint done = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &done);
    if (!done) {
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint link() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Locations take effect only at linking, so they are bound before it. The numbers 0, 1 and 2
    // must match the arrays that begin() enables and flush() points at the vertex data.
    glBindAttribLocation(p, 0, "a_position");
    glBindAttribLocation(p, 1, "a_uv");
    glBindAttribLocation(p, 2, "a_color");
    glLinkProgram(p);
    // An attached shader is only marked for deletion; GL frees it together with the program, so
    // the shaders need no further care on either path below.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint done = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &done);
    if (!done) {
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

uint8_t mul(uint8_t a, uint8_t b) {
    // Adding 127 rounds to the nearest value, and 255 leaves the other factor unchanged: (200 *
    // 255 + 127) / 255 is 200.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

Color4B modulate(Color4B a, Color4B b) {
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

// A light, friendly colour per picture name, the same on every run.
Color4B panelColor(const std::string& name) {
    uint32_t h = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the colour between platforms. The unsigned product wraps, as intended for a hash.
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    const float hue = static_cast<float>(h % 360u);
    const float s = 0.45f, v = 0.92f;
    // Hue, saturation and value become RGB: c is the spread between the strongest and weakest
    // channel, x the middle one, and m lifts all three. Here c is 0.414 and m is 0.506, so
    // channels run from 129 to 235 and the panel stays light for any hue.
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (hue < 60)
        r = c, g = x;
    else if (hue < 120)
        r = x, g = c;
    else if (hue < 180)
        g = c, b = x;
    else if (hue < 240)
        g = x, b = c;
    else if (hue < 300)
        r = x, b = c;
    else
        r = c, b = x;
    const float m = v - c;
    auto byte = [](float f) {
        return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255));
    };
    return {byte(r + m), byte(g + m), byte(b + m), 255};
}

Color4B darker(Color4B c, float f) {
    return {static_cast<uint8_t>(c.r * f), static_cast<uint8_t>(c.g * f),
            static_cast<uint8_t>(c.b * f), c.a};
}

std::string withoutExtension(const std::string& name) {
    const auto slash = name.find_last_of('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const auto dot = base.find_last_of('.');
    // "ui/tooth.png" gives "tooth". A dot in first place does not count as an extension, so ".png"
    // stays whole instead of becoming empty.
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

double threadSeconds() {
    // This is the CPU time of the calling thread, so time it spends asleep or waiting is not
    // counted.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

// Needs a current GL context. If the program cannot be linked, the constructor leaves early
// without buffers or atlas, and begin() then has to keep all drawing off.
GlesRenderer::GlesRenderer(std::unique_ptr<TextRasterizer> text) : rasterizer_(std::move(text)) {
    program_ = link();
    if (!program_) return;
    uProjection_ = glGetUniformLocation(program_, "u_projection");
    uTexture_ = glGetUniformLocation(program_, "u_texture");

    std::vector<uint16_t> indices(static_cast<size_t>(kMaxQuads) * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        // The last quad starts at 16383 * 4 = 65532, so its highest index is 65535, the largest a
        // 16-bit index can hold. The triangles 0-1-2 and 2-3-0 rely on quad() adding corners in
        // order round the rectangle. The indices never change, so one static buffer serves every
        // batch.
        const auto base = static_cast<uint16_t>(q * 4);
        uint16_t* i = &indices[static_cast<size_t>(q) * 6];
        i[0] = base;
        i[1] = static_cast<uint16_t>(base + 1);
        i[2] = static_cast<uint16_t>(base + 2);
        i[3] = static_cast<uint16_t>(base + 2);
        i[4] = static_cast<uint16_t>(base + 3);
        i[5] = base;
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vbo_);
    // Room for a full batch up front, so adding quads does not reallocate while drawing.
    vertices_.reserve(static_cast<size_t>(kMaxQuads) * 4);

    atlas_ = std::make_unique<TextureAtlas>();
    std::vector<uint8_t> white(8 * 8 * 4, 255);
    // Flat rectangles sample this white block. Being in the same atlas as the labels, they can
    // share a batch with them.
    white_ = *atlas_->add(8, 8, white.data());
    // A soft round dot for particles that have no picture of their own.
    constexpr int kDot = 32;
    std::vector<uint8_t> dot(kDot * kDot * 4, 255);
    for (int y = 0; y < kDot; ++y) {
        for (int x = 0; x < kDot; ++x) {
            const float dx = (x + 0.5f) / kDot * 2 - 1, dy = (y + 0.5f) / kDot * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Alpha falls with the square of the distance left to the rim: halfway out, a is 0.5
            // and the stored byte is 63. Pixels in the corners lie beyond distance 1 and clamp to
            // 0.
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            dot[static_cast<size_t>(y * kDot + x) * 4 + 3] = static_cast<uint8_t>(a * a * 255);
        }
    }
    dot_ = *atlas_->add(kDot, kDot, dot.data());
    // The block and the dot are drawn from for the renderer's whole life, while text() empties the
    // atlas of labels when it fills up. They are therefore marked before any label is added.
    atlas_->markPermanent();
}

GlesRenderer::~GlesRenderer() {
    // The deletes below and the atlas's own texture need the GL context, which must still be
    // current. The zero checks cover a constructor that left early.
    atlas_.reset();
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (program_) glDeleteProgram(program_);
}

void GlesRenderer::setViewport(int w, int h) {
    // At least one pixel each way, so scales and read-back sizes are never zero. GL itself learns
    // the new size at the next begin().
    viewportW_ = std::max(w, 1);
    viewportH_ = std::max(h, 1);
}

// Takes the larger scale of the two axes so that text is not too coarse on either: 1600 × 900
// pixels over 800 × 600 points gives 2, not 1.5. The limits keep label bitmaps from growing or
// shrinking without bound. It uses the space of the latest begin().
float GlesRenderer::pixelsPerPoint() const {
    const float sx = static_cast<float>(viewportW_) / std::max(space_.width, 1.0f);
    const float sy = static_cast<float>(viewportH_) / std::max(space_.height, 1.0f);
    return std::clamp(std::max(sx, sy), 0.25f, 4.0f);
}

void GlesRenderer::begin(Size space, bool clear) {
    // Every draw call tests this flag, so a disabled renderer or a failed program makes them do
    // nothing.
    inFrame_ = enabled_ && ok();
    if (!inFrame_) return;
    space_ = {std::max(space.width, 1.0f), std::max(space.height, 1.0f)};
    pixelsPerArea_ = (static_cast<float>(viewportW_) / space_.width) *
                     (static_cast<float>(viewportH_) / space_.height);
    glViewport(0, 0, viewportW_, viewportH_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // glClear obeys the scissor, so a clip left from the last frame must be off before clearing.
    // resetClip() only empties the list and does not call clipChanged(), so GL has to be told
    // here.
    glDisable(GL_SCISSOR_TEST);
    resetClip();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Must agree with the glBlendFunc call above, because use() compares against this copy and
    // skips the GL call when it matches.
    blend_ = BlendMode::Alpha;
    // An overlay draws over the finished frame: it keeps the picture, adds to the same statistics
    // and does not advance the frame number.
    if (clear) {
        glClearColor(clear_.r / 255.0f, clear_.g / 255.0f, clear_.b / 255.0f, clear_.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        current_ = {};
        ++frame_;
    }
    glUseProgram(program_);
    // Maps 0 to the width onto GL's -1 to 1, with y up: in a space 800 wide, x 400 becomes 400 * 2
    // / 800 - 1 = 0.
    glUniform4f(uProjection_, 2.0f / space_.width, 2.0f / space_.height, -1.0f, -1.0f);
    glUniform1i(uTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // Other code may have bound textures since the last frame, so the remembered name is forgotten
    // and the first use() binds afresh.
    boundTexture_ = 0;
    vertices_.clear();
}

void GlesRenderer::beginFrame(Size designSize) {
    begin(designSize, true);
}

void GlesRenderer::beginOverlay(Size space) {
    begin(space, false);
}

void GlesRenderer::endFrame() {
    if (!inFrame_) return;
    flush();
    inFrame_ = false;
    // After an overlay this holds the frame and the overlay together, since only a clearing
    // begin() resets the running counts.
    last_ = current_;
}

void GlesRenderer::clipChanged() {
    if (!inFrame_) return;
    // The scissor acts when quads are drawn, not when they are batched. Those waiting belong to
    // the old clip and must go out before it changes.
    flush();
    const auto clip = currentClip();
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Design space and the drawable both have y up; whole pixels that the
    // clip covers at least half of.
    const float sx = static_cast<float>(viewportW_) / space_.width;
    const float sy = static_cast<float>(viewportH_) / space_.height;
    // Edges are rounded, not sizes, so two clips that share an edge meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, a width of 11.
    const auto x0 = static_cast<GLint>(std::lround(clip->minX() * sx));
    const auto y0 = static_cast<GLint>(std::lround(clip->minY() * sy));
    const auto x1 = static_cast<GLint>(std::lround(clip->maxX() * sx));
    const auto y1 = static_cast<GLint>(std::lround(clip->maxY() * sy));
    glEnable(GL_SCISSOR_TEST);
    // Clips that do not overlap could give a negative size, which glScissor rejects, leaving the
    // old box in force.
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

void GlesRenderer::use(unsigned texture, BlendMode blend) {
    // Call this before each quad, because it also makes room: a batch ends when the texture or
    // blend changes or when it holds 65536 vertices.
    if (texture == boundTexture_ && blend == blend_ &&
        vertices_.size() < static_cast<size_t>(kMaxQuads) * 4)
        return;
    // Waiting quads were meant for the old texture and blend, so they are drawn before either
    // changes.
    flush();
    if (blend != blend_) {
        glBlendFunc(GL_SRC_ALPHA, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        blend_ = blend;
    }
    if (texture != boundTexture_) {
        glBindTexture(GL_TEXTURE_2D, texture);
        boundTexture_ = texture;
    }
}

void GlesRenderer::flush() {
    if (vertices_.empty()) return;
    const double start = threadSeconds();
    // createTexture() binds its new texture without touching boundTexture_, so the binding made by
    // use() may no longer hold when the batch is drawn.
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    // A fresh store each batch, so the driver never waits on the last draw.
    glBufferData(GL_ARRAY_BUFFER, bytes, vertices_.data(), GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // Normalised, so the shader sees a colour byte of 255 as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    const auto quads = static_cast<GLsizei>(vertices_.size() / 4);
    // With an index buffer bound, the null pointer means offset 0 in it.
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    current_.driverSeconds += threadSeconds() - start;
    ++current_.drawCalls;
    current_.quads += quads;
    // Keeps the reserved memory for the next batch.
    vertices_.clear();
}

void GlesRenderer::quad(const AffineTransform& m, const Rect& r, const UvRect& uv, Color4B c) {
    const Vec2 p0 = m.apply(Vec2{r.minX(), r.minY()});
    const Vec2 p1 = m.apply(Vec2{r.maxX(), r.minY()});
    const Vec2 p2 = m.apply(Vec2{r.maxX(), r.maxY()});
    const Vec2 p3 = m.apply(Vec2{r.minX(), r.maxY()});
    // The corners run bottom-left, bottom-right, top-right, top-left, the order the index buffer
    // expects. They are transformed here on the CPU, so quads with different transforms can share
    // one draw call.
    vertices_.push_back({p0.x, p0.y, uv.u0, uv.v0, c.r, c.g, c.b, c.a});
    vertices_.push_back({p1.x, p1.y, uv.u1, uv.v0, c.r, c.g, c.b, c.a});
    vertices_.push_back({p2.x, p2.y, uv.u1, uv.v1, c.r, c.g, c.b, c.a});
    vertices_.push_back({p3.x, p3.y, uv.u0, uv.v1, c.r, c.g, c.b, c.a});
    const Vec2 a = p1 - p0, b = p3 - p0;
    // The cross product of two sides gives the area even when the quad is rotated or skewed. At 2
    // pixels per point each way, a 10 × 20 quad counts 200 * 4 = 800. Parts outside the screen or
    // the scissor are counted too.
    current_.areaPixels += std::fabs(a.x * b.y - a.y * b.x) * pixelsPerArea_;
}

void GlesRenderer::clippedQuad(const AffineTransform& m, Rect r, UvRect uv, const Rect& clip,
                               Color4B c) {
    // The cut is made in the quad's own space before the transform, so it still fits a rotated
    // sprite, which a scissor could not do.
    const float x0 = std::max(r.minX(), clip.minX()), x1 = std::min(r.maxX(), clip.maxX());
    const float y0 = std::max(r.minY(), clip.minY()), y1 = std::min(r.maxY(), clip.maxY());
    // Also keeps the divisions below from a zero width or height.
    if (x1 <= x0 || y1 <= y0 || r.size.width <= 0 || r.size.height <= 0) return;
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    // Texture coordinates shrink in step with the rectangle: a quad from 0 to 100 cut to 0 to 25
    // keeps the first quarter of its u range.
    const UvRect cut{lerp(uv.u0, uv.u1, (x0 - r.minX()) / r.size.width),
                     lerp(uv.v0, uv.v1, (y0 - r.minY()) / r.size.height),
                     lerp(uv.u0, uv.u1, (x1 - r.minX()) / r.size.width),
                     lerp(uv.v0, uv.v1, (y1 - r.minY()) / r.size.height)};
    quad(m, {x0, y0, x1 - x0, y1 - y0}, cut, c);
}

GlesRenderer::UvRect GlesRenderer::uvOf(const AtlasRegion& r) const {
    const float s = static_cast<float>(TextureAtlas::kSize);
    // Rows go top-down in the atlas; a quad's v0 is its bottom edge.
    return {r.x / s, (r.y + r.height) / s, (r.x + r.width) / s, r.y / s};
}

void GlesRenderer::solid(const AffineTransform& m, const Rect& r, const Rect& clip, Color4B c) {
    // The middle of the white block, so filtering never reaches its edge.
    const float s = static_cast<float>(TextureAtlas::kSize);
    const float u = (white_.x + white_.width * 0.5f) / s;
    const float v = (white_.y + white_.height * 0.5f) / s;
    use(atlas_->texture(), BlendMode::Alpha);
    // All four corners use the same texture point, so the quad is white throughout and takes
    // exactly the colour `c`.
    clippedQuad(m, r, {u, v, u, v}, clip, c);
}

void GlesRenderer::drawSprite(const Texture& texture, const AffineTransform& world,
                              const Rect& part, Color4B tint) {
    if (!inFrame_ || tint.a == 0) return;
    const Size size = texture.size;
    if (size.width <= 0 || size.height <= 0) return;
    if (!texture.handle) {
        drawPlaceholder(texture, world, part, tint);
        return;
    }
    const auto* t = static_cast<const GlTexture*>(texture.handle);
    if (t->kept.empty()) return;
    use(t->id, BlendMode::Alpha);
    // `part` cuts the kept rectangle rather than the whole picture: if columns 20 to 60 show and
    // `part` ends at 40, only 20 to 40 is drawn.
    clippedQuad(world, keptRect(*t, size), {t->u0, t->v0, t->u1, t->v1}, part, tint);
}

void GlesRenderer::drawPlaceholder(const Texture& texture, const AffineTransform& world,
                                   const Rect& part, Color4B tint) {
    const float w = texture.size.width, h = texture.size.height;
    const Color4B fill = modulate(panelColor(texture.name), tint);
    const Color4B edge = modulate(darker(panelColor(texture.name), 0.55f), tint);
    // Four percent of the shorter side, from 1 to 4 points: 50 gives 2, and 200 would give 8 but
    // stops at 4.
    const float border = std::clamp(std::min(w, h) * 0.04f, 1.0f, 4.0f);
    solid(world, {0, 0, w, h}, part, fill);
    solid(world, {0, 0, w, border}, part, edge);
    solid(world, {0, h - border, w, border}, part, edge);
    // The side strips start above the bottom one and end below the top one, so a see-through tint
    // does not blend the corners twice.
    solid(world, {0, border, border, h - 2 * border}, part, edge);
    solid(world, {w - border, border, border, h - 2 * border}, part, edge);

    // The name, as large as fits, never bigger than a comfortable reading size.
    const float inner = w - 4 * border;
    if (inner < 4 || h < 6) return;
    const float points = std::clamp(h * 0.3f, 6.0f, 20.0f);
    const int pixels = static_cast<int>(std::lround(points * pixelsPerPoint()));
    const CachedText* t = text(withoutExtension(texture.name), "", pixels, TextAlign::Center);
    if (!t) return;
    float tw = t->region.width / pixelsPerPoint(), th = t->region.height / pixelsPerPoint();
    // The label only ever shrinks, and by the same factor both ways: 120 points of text in an
    // inner width of 60 gives 0.5.
    const float fit = std::min({1.0f, inner / tw, (h - 2 * border) / th});
    tw *= fit;
    th *= fit;
    use(atlas_->texture(), BlendMode::Alpha);
    clippedQuad(world, {(w - tw) * 0.5f, (h - th) * 0.5f, tw, th}, uvOf(t->region), part,
                modulate({40, 40, 48, 255}, tint));
}

// Finds a label in the atlas or rasterizes and adds it. The same words at another size, font or
// alignment are a separate entry. The returned pointer must be used at once, because a later call
// may clear the whole cache. Null means there is nothing to draw.
const GlesRenderer::CachedText* GlesRenderer::text(const std::string& s, const std::string& font,
                                                   int pixels, TextAlign align) {
    if (!rasterizer_ || s.empty() || pixels <= 0) return nullptr;
    auto key = std::make_tuple(s, font, pixels, static_cast<int>(align));
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    TextBitmap bitmap = rasterizer_->rasterize(s, font, pixels, align);
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.alpha.size() < static_cast<size_t>(bitmap.width) * bitmap.height)
        return nullptr;
    // The colour is white and the coverage goes into alpha, so the vertex colour tints the label
    // and one cached copy serves all colours.
    std::vector<uint8_t> rgba(bitmap.alpha.size() * 4, 255);
    for (size_t i = 0; i < bitmap.alpha.size(); ++i) rgba[i * 4 + 3] = bitmap.alpha[i];
    auto region = atlas_->add(bitmap.width, bitmap.height, rgba.data());
    if (!region) {
        // Full: what was drawn so far goes out, then the labels start over.
        flush();
        // The cache and the atlas must be emptied together, or old entries would point at places
        // given to new labels. The flush comes first because batched quads still read the old
        // places.
        texts_.clear();
        atlas_->dropTransient();
        region = atlas_->add(bitmap.width, bitmap.height, rgba.data());
        // Even without the other labels there was no room, so this one is left out.
        if (!region) return nullptr;
    }
    return &texts_.emplace(std::move(key), CachedText{*region, frame_}).first->second;
}

void GlesRenderer::drawText(const std::string& s, const std::string& fontFile, float fontSize,
                            const AffineTransform& world, Size box, TextAlign align,
                            Color4B color) {
    if (!inFrame_ || color.a == 0) return;
    const float ppp = pixelsPerPoint();
    const int pixels = static_cast<int>(std::lround(fontSize * ppp));
    const CachedText* t = text(s, fontFile, pixels, align);
    if (!t) return;
    // The bitmap was made in screen pixels and is divided back into points. At 2 pixels per point,
    // size 20 is rasterized at 40, and a bitmap 120 wide is drawn 60 wide.
    const float tw = t->region.width / ppp, th = t->region.height / ppp;
    float x = (box.width - tw) * 0.5f;
    if (align == TextAlign::Left) x = 0;
    if (align == TextAlign::Right) x = box.width - tw;
    // The box only positions the text and does not cut or shrink it: centred text 240 wide in a
    // box of 200 starts at -20.
    const Rect r{x, (box.height - th) * 0.5f, tw, th};
    use(atlas_->texture(), BlendMode::Alpha);
    quad(world, r, uvOf(t->region), color);
}

void GlesRenderer::drawParticles(const Texture* texture, const ParticleQuad* quads, int count,
                                 BlendMode blend) {
    if (!inFrame_ || !quads || count <= 0) return;
    // Without a texture, or with one that has no handle, particles use the soft dot from the
    // atlas.
    UvRect uv = uvOf(dot_);
    unsigned id = atlas_->texture();
    Rect shown{0, 0, 1, 1};  // of the particle's square
    if (texture && texture->handle) {
        const auto* t = static_cast<const GlTexture*>(texture->handle);
        if (t->kept.empty()) return;
        id = t->id;
        uv = {t->u0, t->v0, t->u1, t->v1};
        // A size of 1 × 1 turns the kept part into fractions of the particle's square, so trimming
        // does not shift or enlarge the picture. If only the left half shows, a particle of size
        // 40 is drawn from -20 to 0 and still turns about its centre.
        shown = keptRect(*t, {1, 1});
    }
    for (int i = 0; i < count; ++i) {
        const ParticleQuad& q = quads[i];
        if (q.color.a == 0 || q.size <= 0) continue;
        // Asked for every particle, because a long list can fill the batch midway.
        use(id, blend);
        const float half = q.size * 0.5f;
        const AffineTransform m = AffineTransform::translation(q.center.x, q.center.y) *
                                  AffineTransform::rotationDegrees(q.rotation);
        quad(m,
             {-half + shown.minX() * q.size, -half + shown.minY() * q.size,
              shown.size.width * q.size, shown.size.height * q.size},
             uv, q.color);
    }
}

void GlesRenderer::drawRect(const Rect& rect, Color4B color) {
    if (!inFrame_ || color.a == 0) return;
    // The rectangle is its own clip, so nothing is cut.
    solid(AffineTransform::identity(), rect, rect, color);
}

// Returns a handle that the caller gives back through releaseTexture(), or null for bad input.
// Shared pictures are trimmed and put on a common page, which lets sprites of different pictures
// share a draw call; the others get a texture of their own.
void* GlesRenderer::createTexture(int width, int height, const uint8_t* rgba, bool shared) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    auto* t = new GlTexture;
    t->width = width;
    t->height = height;
    if (shared) {
        t->kept = keptBox(rgba, width, height);
        if (t->kept.empty()) return t;  // nothing shows: nothing to keep
        const std::vector<uint8_t> block = borderedBlock(rgba, width, height, t->kept);
        // The added 2 must match the border that borderedBlock() puts round the box.
        if (auto placed = pages_.place(t->kept.width + 2, t->kept.height + 2, block.data())) {
            t->id = placed->texture;
            t->page = placed->page;
            const float s = static_cast<float>(TextureAtlas::kSize);
            // Steps over the border, so the coordinates cover the kept pixels alone, while smooth
            // sampling at their edge reads the border instead of a neighbouring picture.
            const int x = placed->region.x + 1, y = placed->region.y + 1;
            t->u0 = x / s;
            t->v0 = (y + t->kept.height) / s;
            t->u1 = (x + t->kept.width) / s;
            t->v1 = y / s;
            return t;
        }
    }
    // Also the way out when no page takes the picture. The whole of it is uploaded, so `kept` is
    // widened again to match the default coordinates.
    t->kept = {0, 0, width, height};
    glGenTextures(1, &t->id);
    glBindTexture(GL_TEXTURE_2D, t->id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GLES2 samples textures whose sides are not powers of two only when they are clamped and use
    // no mipmaps; otherwise they read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return t;
}

void GlesRenderer::releaseTexture(void* handle) {
    auto* t = static_cast<GlTexture*>(handle);
    if (!t) return;
    // What is batched from the texture is drawn before it can go.
    if (t->id && t->id == boundTexture_) flush();
    // A picture on a page gives up its place, and the page's texture may live on for others. One
    // that shows nothing has neither page nor texture, so only its record is deleted.
    const bool gone = t->page >= 0 ? pages_.release(t->page) : t->id != 0;
    if (t->page < 0 && t->id) glDeleteTextures(1, &t->id);
    // GL may hand a deleted name to a new texture, and use() would then take it for the one
    // already bound.
    if (gone && t->id == boundTexture_) boundTexture_ = 0;
    delete t;
}

Color4B GlesRenderer::placeholderFill(const std::string& name) {
    return panelColor(name);
}

// Reads what GL has drawn, so quads still waiting in a batch are missing; call it after
// endFrame().
std::vector<uint8_t> GlesRenderer::readPixels() const {
    const size_t row = static_cast<size_t>(viewportW_) * 4;
    std::vector<uint8_t> up(row * static_cast<size_t>(viewportH_));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, viewportW_, viewportH_, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
    std::vector<uint8_t> down(up.size());
    // GL returns the bottom row first, so the rows are reversed: with 3 rows, row 0 of the result
    // comes from row 2.
    for (int y = 0; y < viewportH_; ++y)
        std::copy_n(&up[static_cast<size_t>(viewportH_ - 1 - y) * row], row,
                    &down[static_cast<size_t>(y) * row]);
    return down;
}

}  // namespace eng
