// Scroll views clip through the GL scissor: content shows only inside the
// view's window, nested windows intersect, and the frame after starts
// unclipped.
#include <gtest/gtest.h>

#include "GlesFixture.h"
#include "core/Sprite.h"
#include "ui/ScrollView.h"

namespace eng::testing {
namespace {

constexpr const char* kPanel = "demo_tooth.png";  // 120 × 140 placeholder

bool black(Rgba p) {
    return p.r + p.g + p.b < 10;
}

using RenderClip = GlesTest;

// A panel stretched over the whole screen inside `parent`.
void fill(Node* parent) {
    Sprite* s = parent->add(Sprite::create(kPanel));
    s->setPosition(parent->convertToNodeSpace({384, 512}));
    s->setScale(8, 8);
}

TEST_F(RenderClip, ContentShowsOnlyInsideTheWindowOfEveryEnclosingView) {
    // Outer window x 100..500, y 200..600; inner x 300..700, y 400..500.
    auto outer = ui::ScrollView::create(ui::ScrollDirection::Vertical, {400, 400});
    outer->setPosition({100, 200});
    auto inner = ui::ScrollView::create(ui::ScrollDirection::Horizontal, {400, 100});
    inner->setPosition({200, 200});
    fill(inner->innerContainer());
    outer->innerContainer()->add(std::move(inner));
    add(std::move(outer));
    render();
    EXPECT_TRUE(near(at(400, 450), fillOf(kPanel)));  // in both windows
    EXPECT_TRUE(black(at(600, 450)));                 // in the inner one only
    EXPECT_TRUE(black(at(400, 300)));                 // in the outer one only
    EXPECT_TRUE(black(at(50, 50)));
    // Edges fall on whole pixels.
    EXPECT_TRUE(near(at(499.5f, 450), fillOf(kPanel)));
    EXPECT_TRUE(black(at(500.5f, 450)));
}

TEST_F(RenderClip, WhatIsDrawnAfterAViewIsNotClipped) {
    auto view = ui::ScrollView::create(ui::ScrollDirection::Vertical, {100, 100});
    view->setPosition({0, 0});
    fill(view->innerContainer());
    add(std::move(view));
    Sprite* after = add(Sprite::create(kPanel));
    after->setPosition({600, 800});
    render();
    EXPECT_TRUE(near(at(50, 50), fillOf(kPanel)));
    EXPECT_TRUE(black(at(300, 300)));
    EXPECT_TRUE(near(at(600, 800), fillOf(kPanel)));
    // The next frame clears and draws the whole screen again.
    render();
    EXPECT_TRUE(near(at(600, 800), fillOf(kPanel)));
}

TEST_F(RenderClip, AViewWithClippingOffDrawsItsWholeContent) {
    auto view = ui::ScrollView::create(ui::ScrollDirection::Vertical, {100, 100});
    fill(view->innerContainer());
    view->setClippingEnabled(false);
    add(std::move(view));
    render();
    EXPECT_TRUE(near(at(300, 300), fillOf(kPanel)));
}

}  // namespace
}  // namespace eng::testing
