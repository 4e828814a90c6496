// Draws through the real GLES2 renderer on an offscreen surface (SDL's
// offscreen video driver over EGL, so no display is needed) and reads the
// pixels back. The window is 768 × 1024 pixels over the 768 × 1024 design
// space, so one design point is one pixel.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Director.h"
#include "core/Scene.h"
#include "platform/sdl/SdlGlContext.h"
#include "render/gles2/GlesRenderer.h"

namespace eng::testing {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

class GlesTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 768;
    static constexpr int kHeight = 1024;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Draws the running scene (or the transition) and keeps its pixels.
    void render();
    // The pixel under design point (x, y) of the last render().
    Rgba at(float x, float y) const;
    // A placeholder's fill colour after a tint and an opacity over black.
    static Rgba fillOf(const std::string& picture, Color3B tint = {255, 255, 255},
                       int opacity = 255);

    template <class T>
    T* add(std::unique_ptr<T> node, int z = 0) {
        return scene->add(std::move(node), z);
    }
    static void tick(int n = 1);

    static std::unique_ptr<sdl::GlContext>& context();
    GlesRenderer* renderer = nullptr;
    Scene* scene = nullptr;
    std::vector<uint8_t> pixels;
};

// Within a few steps of each channel: filtering and rounding differ by driver.
::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 6);

}  // namespace eng::testing
