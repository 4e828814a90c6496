// The renderer's clip stack and the scroll views that push onto it: nested
// clips intersect, popping restores the outer one, and each clipping view
// clips exactly what it draws.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "EngineFixture.h"
#include "core/AssetCatalog.h"
#include "core/Sprite.h"
#include "render/NullRenderer.h"
#include "ui/ScrollView.h"

namespace eng::testing {
namespace {

// Notes the clip in force for every sprite it is asked to draw.
class ClipRecorder : public NullRenderer {
  public:
    void drawSprite(const Texture& t, const AffineTransform& m, const Rect& part,
                    Color4B tint) override {
        NullRenderer::drawSprite(t, m, part, tint);
        clips.push_back(currentClip());
    }
    void clipChanged() override { ++changes; }
    std::vector<std::optional<Rect>> clips;
    int changes = 0;
};

TEST(RenderClip, NestedClipsIntersectAndPoppingRestores) {
    ClipRecorder r;
    EXPECT_FALSE(r.currentClip());
    r.pushClip({0, 0, 100, 100});
    r.pushClip({50, -20, 100, 60});
    EXPECT_EQ(*r.currentClip(), Rect(50, 0, 50, 40));
    r.pushClip({500, 500, 10, 10});  // outside: nothing may be drawn
    EXPECT_EQ(r.currentClip()->size, Size(0, 0));
    r.popClip();
    r.popClip();
    EXPECT_EQ(*r.currentClip(), Rect(0, 0, 100, 100));
    r.popClip();
    EXPECT_FALSE(r.currentClip());
    r.popClip();  // one too many is harmless
    EXPECT_FALSE(r.currentClip());
    EXPECT_EQ(r.changes, 6);  // the extra pop changed nothing
}

class ScrollClip : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto catalog = std::make_unique<AssetCatalog>();
        catalog->add("cell.png", {40, 40});
        director().setAssetCatalog(std::move(catalog));
    }
};

TEST_F(ScrollClip, EachViewClipsItsContentToItsWindowInWorldSpace) {
    auto outer = ui::ScrollView::create(ui::ScrollDirection::Vertical, {200, 100});
    outer->setPosition({100, 300});
    auto inner = ui::ScrollView::create(ui::ScrollDirection::Horizontal, {300, 50});
    inner->setPosition({150, 20});
    inner->innerContainer()->add(Sprite::create("cell.png"));
    ui::ScrollView* innerView = inner.get();
    outer->innerContainer()->add(std::move(inner));
    outer->innerContainer()->add(Sprite::create("cell.png"));
    auto free = Sprite::create("cell.png");
    scene->add(std::move(outer));
    scene->add(std::move(free));

    ClipRecorder r;
    scene->visit(r, AffineTransform::identity(), 1);
    ASSERT_EQ(r.clips.size(), 3u);
    // The outer view's content container starts at its bottom edge.
    const float outerBottom = 300;
    // Inside the nested view: only where both windows overlap.
    ASSERT_TRUE(r.clips[0]);
    EXPECT_EQ(r.clips[0]->minX(), 250);
    EXPECT_EQ(r.clips[0]->maxX(), 300);
    EXPECT_GE(r.clips[0]->minY(), outerBottom);
    ASSERT_TRUE(r.clips[1]);
    EXPECT_EQ(*r.clips[1], Rect(100, 300, 200, 100));
    EXPECT_FALSE(r.clips[2]);  // outside every view

    // A view whose clipping is off pushes nothing.
    innerView->setClippingEnabled(false);
    ClipRecorder again;
    scene->visit(again, AffineTransform::identity(), 1);
    EXPECT_EQ(*again.clips[0], Rect(100, 300, 200, 100));
}

}  // namespace
}  // namespace eng::testing
