// The stand-in looks drawn through the GLES2 renderer on the game's own
// screens: layered patient pictures compose into a face, backdrops darken
// what is beneath instead of hiding it, captions are drawn large enough to
// read, and the scrolled level list stays inside its window.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include "GlesFixture.h"
#include "ads/HostBridge.h"
#include "ads/RecordingHostBridge.h"
#include "core/AudioEngine.h"
#include "core/MemoryKeyValueStore.h"
#include "core/Sprite.h"
#include "core/TextureCache.h"
#include "looks/StandInLooks.h"
#include "menus/LevelScreen_New.h"
#include "platform/sdl/SdlRendering.h"
#include "shell/AppDelegate.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "ui/ScrollView.h"

namespace eng::testing {
namespace {

bool whiteish(Rgba p) {
    return p.r > 215 && p.g > 215 && p.b > 215;
}
bool dark(Rgba p) {
    return p.r + p.g + p.b < 240;
}
bool pinkish(Rgba p) {
    return p.r > 180 && p.g < 140 && p.b < 160;
}

// The first sprite under `node` drawing picture `name`.
const Sprite* findSprite(const Node* node, const std::string& name) {
    for (const Node* child : node->children()) {
        if (const auto* s = dynamic_cast<const Sprite*>(child);
            s && s->texture() && s->texture()->name == name)
            return s;
        if (const Sprite* deeper = findSprite(child, name)) return deeper;
    }
    return nullptr;
}

class StandInLooks : public GlesTest {
  protected:
    void SetUp() override {
        GlesTest::SetUp();
        Director& d = Director::instance();
        sdl::loadImagesWith(
            d.textureCache(), *renderer,
            looks::standInLooks(d.assetCatalog().assetRoot(), renderer->textRasterizer()));
        resetGameState();
        d.setAudioEngine(std::make_unique<RecordingAudioEngine>());
        d.setKeyValueStore(std::make_unique<MemoryKeyValueStore>());
        installHostBridge(std::make_unique<RecordingHostBridge>());
        app_ = std::make_unique<AppDelegate>();
        app_->launch(false);
    }
    void TearDown() override {
        Director::instance().reset();
        app_.reset();
        setHostBridge(nullptr);
        resetGameState();
    }

    Scene* show(const std::string& screen) {
        Director::instance().replaceScene(createScreen(screen));
        tick(2);
        return Director::instance().runningScene();
    }
    // The pixel at a point of a sprite given in fractions of its size, from
    // its bottom-left corner.
    Rgba atPart(const Sprite* s, float fx, float fy) const {
        const Size size = s->contentSize();
        const Vec2 p = s->convertToWorldSpace({fx * size.width, fy * size.height});
        return at(p.x, p.y);
    }

    std::unique_ptr<AppDelegate> app_;
};

class PatientFace : public StandInLooks, public ::testing::WithParamInterface<int> {};

TEST_P(PatientFace, EyesBrowsAndLipsShowOverTheBodyAndUnderTheHair) {
    charactermanage = GetParam();
    Scene* scene = show("teeth_bonding");
    const std::string ch = "ch_" + std::to_string(GetParam()) + "_brushing_";
    const Sprite* whites = findSprite(scene, ch + "Eye-White-Party.png");
    const Sprite* balls = findSprite(scene, ch + "Eye-Ball.png");
    const Sprite* brows = findSprite(scene, ch + "Eye-Brow.png");
    const Sprite* lips = findSprite(scene, ch + "Lips.png");
    ASSERT_TRUE(whites && balls && brows && lips);
    render();
    // The white of each eye beside its pupil, and the pupils themselves.
    EXPECT_TRUE(whiteish(atPart(whites, 0.14f, 0.5f)));
    EXPECT_TRUE(whiteish(atPart(whites, 0.86f, 0.5f)));
    EXPECT_TRUE(dark(atPart(balls, 0.24f, 0.5f)));
    EXPECT_TRUE(dark(atPart(balls, 0.76f, 0.5f)));
    // Brows in their dark colour, lips in pink.
    EXPECT_TRUE(dark(atPart(brows, 0.3f, 0.5f)));
    EXPECT_TRUE(dark(atPart(brows, 0.7f, 0.5f)));
    EXPECT_TRUE(pinkish(atPart(lips, 0.5f, 0.3f)));
}

INSTANTIATE_TEST_SUITE_P(Patients, PatientFace, ::testing::Values(1, 2, 3, 4));

class Backdrop : public StandInLooks, public ::testing::WithParamInterface<const char*> {};

TEST_P(Backdrop, DarkensTheScreenBeneathAndLetsItShowThrough) {
    Sprite* button = add(Sprite::create("Play.png"));
    button->setPosition({384, 512});
    render();
    const Rgba bare = at(384 - 100, 512);
    Sprite* backdrop = add(Sprite::create(GetParam()), 5);
    backdrop->setPosition({384, 512});
    render();
    const Rgba dimmed = at(384 - 100, 512);
    // Still the green of the button, only darker.
    EXPECT_GT(bare.g, bare.r + 40);
    EXPECT_GT(dimmed.g, dimmed.r + 15);
    EXPECT_LT(dimmed.g, bare.g * 3 / 4);
    EXPECT_GT(dimmed.g, bare.g / 5);
}

INSTANTIATE_TEST_SUITE_P(Names, Backdrop,
                         ::testing::Values("BA_BG_BlackLock.png", "Black_Screen_an.png", "bg.png"));

struct CaptionCase {
    const char* picture;
    float minPoints;  // the caption's ink, top to bottom
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << c.picture;
}

class Caption : public StandInLooks, public ::testing::WithParamInterface<CaptionCase> {};

// A phone shows the 1024-point design height over about 15 cm, so 20 points
// are about 3 mm, the size of a child's book's small print.
TEST_P(Caption, IsDrawnAtAReadableHeight) {
    Sprite* s = add(Sprite::create(GetParam().picture));
    s->setPosition({384, 512});
    render();
    // The white ink through the middle of the caption, with its dark rim.
    int top = -1, bottom = -1;
    for (int y = 312; y < 712; ++y) {
        bool ink = false;
        for (int x = 384 - 40; x <= 384 + 40 && !ink; ++x) ink = whiteish(at(x, y));
        if (ink) {
            if (bottom < 0) bottom = y;
            top = y;
        }
    }
    ASSERT_GE(bottom, 0) << "no caption drawn";
    EXPECT_GE(top - bottom + 1, GetParam().minPoints);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Caption,
                         ::testing::Values(CaptionCase{"Play.png", 40},
                                           CaptionCase{"den_YES.png", 24},
                                           CaptionCase{"den_Next.png", 20},
                                           CaptionCase{"new_level_3.png", 60}),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.picture; *c && *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(StandInLooks, ScrolledLevelListDrawsNothingOutsideItsWindow) {
    show("LevelScreen_New");
    auto* screen =
        dynamic_cast<LevelScreen_New*>(Director::instance().runningScene()->children().front());
    ASSERT_NE(screen, nullptr);
    ui::ScrollView* list = screen->scrollList();
    const Vec2 windowTop = list->convertToWorldSpace({384, list->viewSize().height});
    const Sprite* first = findSprite(list, "new_level_1.png");
    ASSERT_NE(first, nullptr);
    // Pulled down past its top end, so the first row reaches above the window.
    for (float pull : {120.0f, 200.0f}) {
        list->setInnerPosition(
            {0, list->viewSize().height - list->innerContainerSize().height + pull});
        const Vec2 buttonTop = first->convertToWorldSpace({135, 300});
        ASSERT_GT(buttonTop.y, windowTop.y + 20) << pull;
        render();
        const float x = first->convertToWorldSpace({40, 150}).x;
        const Rgba inside = at(x, windowTop.y - 8);
        const Rgba outside = at(x, windowTop.y + 8);
        // The button's light blue inside the window; above it, whatever the
        // screen has there and no blue button.
        EXPECT_GT(inside.b, inside.r + 40) << pull;
        EXPECT_LT(outside.b, outside.r) << pull;
    }
}

}  // namespace
}  // namespace eng::testing
