/*
 * Opens one offscreen GL context for a whole suite and, before each test, puts a new renderer and
 * an empty scene into the shared Director. The Director owns both, so the raw pointers kept here
 * are only borrowed. render() switches drawing on for a single frame and copies it into pixels;
 * at() reads that copy, so a change to the scene shows only after another render().
 */
#include "GlesFixture.h"

#include <cmath>
#include <cstdlib>

#include "DriverLeaks.h"
#include "core/AssetCatalog.h"
#include "platform/sdl/SdlRendering.h"

namespace eng::testing {

std::unique_ptr<sdl::GlContext>& GlesTest::context() {
    static std::unique_ptr<sdl::GlContext> gl;
    return gl;
}

void GlesTest::SetUpTestSuite() {
    if (context()) return;
    sdl::GlContext::Options o;
    o.width = kWidth;
    o.height = kHeight;
    o.offscreen = true;
    std::string error;
    context() = sdl::GlContext::create(o, error);
    // Must follow the context's creation, because only libraries already loaded by then are
    // marked.
    keepDriversLoaded();
    ASSERT_TRUE(context()) << error;
}

void GlesTest::TearDownTestSuite() {
    // The Director lets go of its renderer while the context still exists, since GL objects need
    // their context to be deleted.
    Director::instance().reset();
    context().reset();
}

void GlesTest::SetUp() {
    ASSERT_TRUE(context());
    Director& d = Director::instance();
    d.reset();
    d.setFrameSize({kWidth, kHeight});
    d.setDesignResolutionExactFit({kWidth, kHeight});
    auto r = sdl::createRenderer(AssetCatalog::defaultAssetRoot());
    ASSERT_TRUE(r->ok());
    int w = kWidth, h = kHeight;
    context()->drawableSize(w, h);
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
    r->setViewport(w, h);
    renderer = r.get();
    d.setRenderer(std::move(r));
    auto s = std::make_unique<Scene>("RenderTest");
    scene = s.get();
    d.runWithScene(std::move(s));
    // Frames are drawn only when a test asks for one.
    renderer->setEnabled(false);
    d.tick(0);
}

void GlesTest::TearDown() {
    Director::instance().reset();
}

void GlesTest::tick(int n) {
    for (int i = 0; i < n; ++i) Director::instance().tick(1.0f / 60.0f);
}

void GlesTest::render() {
    renderer->setEnabled(true);
    Director::instance().render();
    pixels = renderer->readPixels();
    renderer->setEnabled(false);
}

Rgba GlesTest::at(float x, float y) const {
    const int px = static_cast<int>(std::floor(x));
    // Design y grows upward but rows count from the top: y 0 is row 1023, y 1023 is row 0.
    const int py = kHeight - 1 - static_cast<int>(std::floor(y));
    if (px < 0 || py < 0 || px >= kWidth || py >= kHeight || pixels.empty())
        return {-1, -1, -1, -1};
    const uint8_t* p = &pixels[(static_cast<size_t>(py) * kWidth + px) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Rgba GlesTest::fillOf(const std::string& picture, Color3B tint, int opacity) {
    const Color4B f = GlesRenderer::placeholderFill(picture);
    // Fill 200 with tint 128 and opacity 128 gives 200 × 128/255 × 128/255 = 50.4, so 50.
    auto channel = [opacity](int fill, int t) {
        return static_cast<int>(std::lround(fill * t / 255.0 * opacity / 255.0));
    };
    return {channel(f.r, tint.r), channel(f.g, tint.g), channel(f.b, tint.b), 255};
}

::testing::AssertionResult near(Rgba a, Rgba e, int tolerance) {
    // Alpha is not compared.
    if (std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance &&
        std::abs(a.b - e.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << a.r << "," << a.g << "," << a.b << ") expected (" << e.r << "," << e.g
           << "," << e.b << ") ±" << tolerance;
}

}  // namespace eng::testing
