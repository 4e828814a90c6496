// A fresh engine per test with one running scene, ticked at 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include "core/Director.h"
#include "core/Scene.h"

namespace eng::testing {

constexpr float kTick = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
  protected:
    // The raw pointer is taken before the move, because the director owns the scene afterwards.
    // The zero tick lets a frame run without using up test time.
    void SetUp() override {
        Director::instance().reset();
        auto s = std::make_unique<Scene>("TestScene");
        scene = s.get();
        Director::instance().runWithScene(std::move(s));
        Director::instance().tick(0);
    }
    void TearDown() override { Director::instance().reset(); }

    static void tick(int n = 1) {
        for (int i = 0; i < n; ++i) Director::instance().tick(kTick);
    }
    // The added half rounds to the nearest tick: 2.5 s gives 150.5, cut to 150, even if the
    // product falls just short.
    static void waitSeconds(double s) { tick(static_cast<int>(s * 60.0 + 0.5)); }
    static Director& director() { return Director::instance(); }

    template <class T>
    T* add(std::unique_ptr<T> node, int z = 0) {
        return scene->add(std::move(node), z);
    }

    Scene* scene = nullptr;
};

}  // namespace eng::testing
