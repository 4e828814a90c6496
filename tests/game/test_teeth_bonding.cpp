// Teeth bonding, first mouth view: the scene's layout and the steps from the
// clamp to the cavity gel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneChecks.h"
#include "TeethBondingFixture.h"
#include "core/Input.h"
#include "core/Sprite.h"
#include "scenes/SceneKit.h"
#include "shell/Screens.h"

using namespace eng;
using game::testing::append;
using game::testing::drawnPictures;
using game::testing::expectAt;
using game::testing::numbered;
using game::testing::played;
using game::testing::TeethBondingTest;
namespace places = teeth_bonding_places;

namespace {

// Tolerance in design points, for positions that come out of float products.
constexpr float kNear = 0.01f;

}  // namespace

TEST_F(TeethBondingTest, LevelOneOpensThisScene) {
    auto scene = createLevelScene(1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className(), "teeth_bonding");
}

// The whole scene is compared as one flat list here, unlike a check by layers. An entry moved by
// one place fails, and that matters on screen because later pictures cover earlier ones.
TEST_F(TeethBondingTest, ElementsAreDrawnInTheOrderOfTheLayout) {
    std::vector<std::string> expected = {"Background.png",
                                         "ch_1_brushing_Eye-White-Party.png",
                                         "ch_1_brushing_Eye-Ball.png",
                                         "ch_1_brushing_Character.png",
                                         "ch_1_brushing_Eye-Brow.png",
                                         "ch_1_brushing_Lips.png",
                                         "ch_1_brushing_Hair.png",
                                         "Plate.png",
                                         "open_Mouth.png",
                                         "clean_Mouth.png",
                                         "Clamp-Penal.png",
                                         "Clamp-Use_1.png",
                                         "Clamp-Use_2.png",
                                         "Light-Penal.png",
                                         "Water-Removal-Penal.png",
                                         "Tooth-Paste_Penal.png",
                                         "teeth_Removar-Penal.png",
                                         "Removar_Penal.png"};
    // numbered puts 1 up to the count between its two parts, so this adds Teeth-1-for-Remove.png
    // to Teeth-3-for-Remove.png. The same three come again further down, once in the mouth and
    // once in the pop-up.
    append(expected, numbered("Teeth-", "-for-Remove.png", 3));
    expected.push_back("Teeth-Dirt.png");
    append(expected, numbered("Object-", ".png", 4));
    expected.push_back("Water.png");
    append(expected, numbered("Gel-", ".png", 4));
    // Four rings share one picture, so the list holds four equal names; a ring too few would shift
    // everything after it.
    append(expected, std::vector<std::string>(4, "white_ring.png"));
    append(expected, {"Light-Off.png", "Water-remover-Use.png", "Brush-Use.png", "Tooth-Paste.png",
                      "Paste-Cap.png", "teeth_Removar-Use.png", "Removar-Use.png", "bg.png",
                      "panel.png", "Mouth.png"});
    append(expected, numbered("Blood_", ".png", 3));
    append(expected, numbered("Teeth-", "-for-Remove.png", 3));
    append(expected, std::vector<std::string>(3, "Cotton.png"));
    append(expected, numbered("New-Teeth-", ".png", 3));
    append(expected, {"Plate.png", "Plucker-Penal.png", "Plucker-Close.png", "Cotton-Penal.png",
                      "Cotton-Use.png"});
    append(expected, numbered("New-Teeth-", ".png", 3));
    expected.push_back("circle_ring.png");
    append(expected, std::vector<std::string>(4, "CloseNormal.png"));
    EXPECT_EQ(drawnPictures(*tb), expected);
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(TeethBondingTest, ElementsStartWhereAndHowTheLayoutSays) {
    EXPECT_FALSE(tb->openMouth->isVisible());
    // The open mouth starts invisible and at scale 0, since it grows into view once the clamp is
    // fitted. The clean mouth takes its place later at full size, so it is merely invisible.
    EXPECT_EQ(tb->openMouth->scale(), 0);
    EXPECT_FALSE(tb->cleanMouth->isVisible());
    EXPECT_EQ(tb->cleanMouth->scale(), 1);
    EXPECT_EQ(tb->clampHalves[0]->scaleX(), 1);
    // The clamp halves start flattened to a fifth of their height and open to scale 1 when the
    // clamp is fitted.
    EXPECT_NEAR(tb->clampHalves[0]->scaleY(), 0.2f, 1e-6);
    expectAt(tb->clampHalves[1], {1200, 330.8f});
    for (int i = 0; i < 4; ++i) {
        // A gel is visible from the start but fully transparent. Filling sets its opacity to 255,
        // so the opacity also tells whether the gel is in.
        EXPECT_EQ(tb->gels[i]->opacity(), 0);
        EXPECT_TRUE(tb->gels[i]->isVisible());
        EXPECT_FALSE(tb->gelRings[i]->isVisible());
        EXPECT_NEAR(tb->gelRings[i]->scale(), 0.8f, 1e-6);
        EXPECT_EQ(tb->objects[i]->scale(), 0);
        // A brushing zone's opacity counts down while it is brushed, so it has to start at the
        // full 255.
        EXPECT_EQ(tb->brushingZones[i]->opacity(), 255);
    }
    expectAt(tb->lamp, places::kLampAway);
    EXPECT_EQ(tb->waterRemover->anchorPoint(), (Vec2{0.2f, 0.8f}));
    // The paste is a child of the brush, so its place below is in the brush's own space and it
    // moves along when the brush is taken.
    EXPECT_EQ(tb->paste->parent(), tb->brush);
    EXPECT_EQ(tb->paste->scale(), 0);
    expectAt(tb->paste, {70.8f, 68.5f});
    EXPECT_EQ(tb->brushFoam->parent(), tb->brush);
    EXPECT_EQ(tb->brushFoam->localZOrder(), 15);
    EXPECT_FALSE(tb->brushFoam->isVisible());
    EXPECT_EQ(tb->probe->localZOrder(), 5);
    EXPECT_NEAR(tb->probe->scale(), 0.7f, 1e-6);
    EXPECT_EQ(tb->lightGlow->localZOrder(), 15);
    EXPECT_FALSE(tb->hand->isVisible());
    EXPECT_EQ(tb->hand->rotation(), 90);
    EXPECT_EQ(tb->hand->localZOrder(), 50);
    expectAt(tb->levelButton, {1050.4f, 914.9f});
    expectAt(tb->moreButton, {1050.4f, 1914.9f});
    for (const Sprite* tooth : tb->popupTeeth) EXPECT_EQ(tooth->opacity(), 255);
}

// On a design space wider than tall in proportion the per-axis scales and the
// mean design scale differ, so a mix-up between them shows.
TEST_F(TeethBondingTest, PerAxisScalesAndPointsFollowAnUnevenDesignSpace) {
    // Set before create(), which reads the design space while it places its elements.
    Director::instance().setDesignResolutionExactFit({864, 1024});
    // Across the factor is 1.125, upwards 1, and their mean 1.0625. With three different values an
    // element scaled by the wrong one misses by at least 0.06, far above the tolerance.
    const float x = 864.0f / 768, y = 1, mean = (x + y) / 2;
    auto wide = teeth_bonding::create();
    struct PerAxis {
        const char* what;
        const Node* node;
        float sx, sy;
    };
    // The first six rows follow the factor of their own axis and the last four the mean of both.
    // Keeping them in one table makes it plain which rule an element obeys.
    const PerAxis perAxis[] = {
        {"hand", wide->hand, x, y},
        {"clamp half 1", wide->clampHalves[0], x, 0.2f * y},
        {"clamp half 2", wide->clampHalves[1], x, 0.2f * y},
        {"brush foam", wide->brushFoam, x, y},
        {"light glow", wide->lightGlow, x, y},
        {"background", wide->background, mean, mean},
        {"probe", wide->probe, 0.7f * mean, 0.7f * mean},
        {"level button", wide->levelButton, mean, mean},
        {"More button", wide->moreButton, mean, mean},
    };
    for (const PerAxis& e : perAxis) {
        EXPECT_NEAR(e.node->scaleX(), e.sx, 1e-5) << e.what;
        EXPECT_NEAR(e.node->scaleY(), e.sy, 1e-5) << e.what;
    }
    // The 180 is taken off after scaling and is not scaled itself. In the plain design space this
    // gives 782.4 - 180 = 602.4, the height checked for the patients below.
    expectAt(wide->face.eyebrows, {362.4f * x, 782.4f * y - 180});
    // The 1000 is added after scaling too: 50.4 * 1.125 + 1000 = 1056.7, which lies beyond the
    // right edge of a space 864 wide.
    expectAt(wide->levelButton, {50.4f * x + 1000, 914.9f * y});
    expectAt(wide->hand, {118.1f * x, 331.2f * y});
    EXPECT_NEAR(wide->hintStart.x, 573.6f * x, kNear);
    EXPECT_NEAR(wide->hintEnd.y, 324.5f * y, kNear);
}

// After start-up the design space is 768 x 1024 and both factors are 1, so
// only an uneven one shows an offset scaled on the wrong axis.
TEST_F(TeethBondingTest, ToolProbesSitAtTheirOffsetScaledPerAxisOnAPhoneShapedSpace) {
    Director::instance().setDesignResolutionExactFit({1080, 1920});
    // The factors are 1.40625 across and 1.875 upwards, so swapping them moves the result visibly.
    const float x = 1080.0f / 768, y = 1920.0f / 1024;
    const Vec2 finger{500, 600};
    using namespace game::testing;
    for (const Vec2 tip :
         {kWaterRemoverTip, kTubeTip, kBrushTip, kObjectRemoverTip, kGelTip, kCottonTip}) {
        // probeAt adds the tip's offset, scaled per axis, to the finger. An offset of 10 and 10
        // from the finger at 500, 600 would land at 514.06, 618.75.
        const Vec2 at = kit::probeAt(finger, tip);
        EXPECT_NEAR(at.x, finger.x + tip.x * x, kNear) << tip.x << " " << tip.y;
        EXPECT_NEAR(at.y, finger.y + tip.y * y, kNear) << tip.x << " " << tip.y;
    }
}

// 0 means the step can be played and 10 that it is locked. A touch on a later tool's place must
// find 10 there, or the player could skip steps.
TEST_F(TeethBondingTest, StatesStartLockedExceptTheClamp) {
    EXPECT_EQ(tb->clampState, 0);
    for (int state : {tb->lightState, tb->suctionState, tb->pasteState, tb->objectState,
                      tb->cavityGelState, tb->pluckerState, tb->cottonState})
        EXPECT_EQ(state, 10);
    EXPECT_EQ(tb->busy, 0);
}

// Where the parts of the face that differ in place lie for each patient.
struct PatientPlaces {
    int patient;
    Vec2 eyeWhites, eyeballs, hair;
};

class TeethBondingPatientTest : public TeethBondingTest,
                                public ::testing::WithParamInterface<PatientPlaces> {
  protected:
    void SetUp() override {
        // The base set-up in between is skipped because it would start the scene with its own
        // patient; here the parameter chooses.
        GameTest::SetUp();
        startScene(GetParam().patient);
    }
};

TEST_P(TeethBondingPatientTest, PatientPicturesAndTheirPlaces) {
    const PatientPlaces& p = GetParam();
    // For patient 2 this gives ch_2_brushing_, to which the part's name is added.
    const std::string prefix = "ch_" + std::to_string(p.patient) + "_brushing_";
    EXPECT_EQ(tb->face.body->picture(), prefix + "Character.png");
    EXPECT_EQ(tb->face.hair->picture(), prefix + "Hair.png");
    expectAt(tb->face.eyeWhites, p.eyeWhites);
    expectAt(tb->face.eyeballs, p.eyeballs);
    expectAt(tb->face.hair, p.hair);
    // Eyebrows and lips are expected at the same place for all four patients, so they are not part
    // of the table.
    expectAt(tb->face.eyebrows, {362.4f, 602.4f});
    expectAt(tb->face.lips, {380.4f, 327.4f});
    EXPECT_TRUE(missingNames().empty());
}

// The differences are small but deliberate: patient 2's eyeballs lie 10.8 points further left than
// the others', and the hair of patients 3 and 4 is shifted by about 11 and 12 points.
INSTANTIATE_TEST_SUITE_P(
    Patients, TeethBondingPatientTest,
    ::testing::Values(PatientPlaces{1, {367.2f, 514.1f}, {374.4f, 513.2f}, {373.2f, 579.9f}},
                      PatientPlaces{2, {367.2f, 514.1f}, {363.6f, 512.9f}, {373.2f, 579.9f}},
                      PatientPlaces{3, {369.6f, 513.8f}, {374.4f, 513.2f}, {362.4f, 582.3f}},
                      PatientPlaces{4, {368.4f, 514.7f}, {374.4f, 513.2f}, {361.2f, 581.4f}}));

// Each finished step points the hand from the next tool to its target.
TEST_F(TeethBondingTest, TheHintLeadsFromStepToStep) {
    // A row plays one step and then gives the hint expected next. The rows build on each other in
    // a single scene, so their order is the order of the level and none can be left out or moved.
    struct Hint {
        const char* after;
        void (TeethBondingTest::*play)();
        Vec2 start, end;
    };
    const Hint hints[] = {
        {"start", nullptr, {573.6f, 60.4f}, {288.0f, 324.5f}},
        {"clamp", &TeethBondingTest::fitClamp, {538.8f, 64.0f}, {468.0f, 55.9f}},
        {"light", &TeethBondingTest::switchOnLight, {603.6f, 61.3f}, {318.0f, 252.4f}},
        {"water", &TeethBondingTest::removeWater, {502.8f, 64.9f}, {440.4f, 64.9f}},
        {"paste", &TeethBondingTest::putPasteOnBrush, {368.4f, 126.2f}, {289.2f, 216.3f}},
        {"brushing", &TeethBondingTest::brushAll, {535.2f, 79.3f}, {176.4f, 233.5f}},
        {"objects", &TeethBondingTest::removeObjects, {630.0f, 65.8f}, {154.8f, 203.7f}},
        {"gels", &TeethBondingTest::fillGels, {278.4f, 204.6f}, {226.8f, 206.4f}},
        {"tooth tap", &TeethBondingTest::openPopUp, {517.2f, 58.6f}, {472.8f, 55.9f}},
        {"plucker", &TeethBondingTest::takePlucker, {349.2f, 628.3f}, {295.2f, 629.2f}},
        {"teeth pulled", &TeethBondingTest::pullTakenTeeth, {546.0f, 61.3f}, {357.6f, 639.1f}},
    };
    for (const Hint& h : hints) {
        // The first row has no step to play: it checks the hint that the scene starts with.
        if (h.play) (this->*h.play)();
        EXPECT_NEAR(tb->hintStart.x, h.start.x, kNear) << h.after;
        EXPECT_NEAR(tb->hintStart.y, h.start.y, kNear) << h.after;
        EXPECT_NEAR(tb->hintEnd.x, h.end.x, kNear) << h.after;
        EXPECT_NEAR(tb->hintEnd.y, h.end.y, kNear) << h.after;
    }
}

// After each action the hand stays hidden for the step's own wait, then
// shows again (by a delayed show or by a restarted hint).
TEST_F(TeethBondingTest, TheHandComesBackAfterEachStepsOwnWait) {
    using game::testing::kGelTip;
    using game::testing::kWaterRemoverTip;
    // One step with the time until the hand shows again. The time is counted from the last touch
    // in act, so an act may first play other touches and wait between them.
    struct Wait {
        const char* after;
        std::function<void()> act;  // ends two ticks after the acting touch
        double seconds;
    };
    const Wait waits[] = {
        {"start", [] { tick(2); }, 1.5},
        {"clamp",
         [] {
             dragTool(places::kClampTrayHome, {309.6f, 363.3f}, {});
         },
         4.0},
        {"light tray",
         [this] {
             // The hand is back 4.0 s after the clamp, but the scene stays locked until 4.1 s.
             // Without this pause the tap on the tray would be ignored.
             wait(0.1);
             tap(places::kLightTrayHome);
         },
         1.0},
        {"lamp",
         [this] {
             wait(1.1);
             tap({397.2f, 497.6f});
             // The lamp locks the scene for 4.1 s as well, and the water remover can be taken only
             // after that. The 5 s of this row are counted from the drag that follows.
             wait(4.1);
             dragTool(places::kWaterRemoverTrayHome, {349.2f, 293.0f}, kWaterRemoverTip);
         },
         5.0},
        {"toothpaste tray",
         [this] {
             wait(5.1);
             tap(places::kToothpasteTrayHome);
         },
         1.0},
        {"tube",
         [this] {
             wait(1.1);
             tap({318.0f, 159.5f});
             wait(0.6);
             dragTool(places::kTubeHome, {462.0f, 164.1f}, game::testing::kTubeTip);
         },
         2.0},
        {"brushing",
         [this] {
             wait(2.6);
             takeBrush();
             // Three zones are finished first, 57 moves each. The fourth gets 56, so the single
             // move after them is the touch that ends the brushing and starts the clock.
             for (int zone = 0; zone < 3; ++zone) scrub(zone, 57);
             scrub(3, 56);
             scrub(3, 1);
             tick();
         },
         3.5},
        {"objects",
         [this] {
             wait(3.6);
             // Three objects go through the helper; the fourth is dragged directly, so that the
             // act ends two ticks after the drag and the wait below starts at a known moment.
             for (int i = 0; i < 3; ++i) removeObject(i);
             dragTool(places::kObjectRemoverHome, places::kObjectPlaces[3],
                      game::testing::kObjectRemoverTip);
         },
         4.0},
        {"gels",
         [this] {
             wait(0.6);
             for (int i = 0; i < 3; ++i) fillGel(i);
             dragTool(places::kGelTrayHome, places::kGelPlaces[3], kGelTip);
         },
         4.0},
        {"tooth tap",
         [this] {
             wait(0.6);
             tap(places::kTeethToPullPlaces[0]);
         },
         2.6},
        {"plucker",
         [this] {
             wait(2.7);
             tap(places::kPluckerTrayHome);
         },
         1.0},
        {"teeth pulled",
         [this] {
             wait(1.4);
             pullTooth(0);
             pullTooth(1);
             tap(places::kPopUpTeethPlaces[2]);
         },
         5.5},
    };
    for (const Wait& w : waits) {
        // Each step's act starts once the step before it has let the scene go.
        w.act();
        // Two ticks have gone by since the touch, so this stops two frames before the due time and
        // the next wait ends two frames after it. For 1.5 s the hand is checked at about 1.47 and
        // 1.53 s.
        wait(w.seconds - 4.0 / 60);
        EXPECT_FALSE(tb->hand->isVisible()) << w.after;
        wait(4.0 / 60);
        EXPECT_TRUE(tb->hand->isVisible()) << w.after;
    }
}

// Each action keeps the scene busy until its animations are through.
TEST_F(TeethBondingTest, EachActionKeepsTheSceneBusyForItsOwnDelay) {
    // The touch helpers end two ticks after the touch that acted.
    const auto busyFor = [this](double seconds, const char* what) {
        // Takes off the two ticks already spent and stops 0.05 s early; the next wait ends 0.05 s
        // late. For the clamp's 4.1 s the lock must hold at 4.05 s and be gone at 4.15 s.
        wait(seconds - 2.0 / 60 - 0.05);
        EXPECT_EQ(tb->busy, 1) << what;
        wait(0.1);
        EXPECT_EQ(tb->busy, 0) << what;
    };
    // The clamp's tray slides in at the start, and a drag before it has arrived would grab
    // nothing.
    waitForClamp();
    // The calls form one chain: each drag or tap starts right after busyFor has seen the lock
    // open, so a step that kept it longer would fail here and also make the next touch miss.
    dragTool(places::kClampTrayHome, {309.6f, 363.3f}, {});
    busyFor(4.1, "clamp");
    tap(places::kLightTrayHome);
    busyFor(1.1, "light tray");
    tap({397.2f, 497.6f});
    busyFor(4.1, "lamp");
    dragTool(places::kWaterRemoverTrayHome, {423.6f, 295.7f}, game::testing::kWaterRemoverTip);
    busyFor(5.1, "water remover");
    tap(places::kToothpasteTrayHome);
    busyFor(1.1, "toothpaste tray");
    tap({318.0f, 159.5f});
    busyFor(0.6, "cap");
    dragTool(places::kTubeHome, {444.0f, 149.6f}, game::testing::kTubeTip);
    busyFor(2.6, "tube");
    // The last state shows that the touches really went through: 4 is the brush ready to be taken,
    // paste on it.
    EXPECT_EQ(tb->pasteState, 4);
}

// From the brush to the last new tooth. Where a step's end schedules its
// touch_manage while the per-target one is still pending, the pending one
// keeps its time and no second one is added.
TEST_F(TeethBondingTest, EachLaterActionKeepsTheSceneBusyForItsOwnDelay) {
    using game::testing::kCottonTip;
    using game::testing::kGelTip;
    using game::testing::kObjectRemoverTip;
    // what is a string and not a literal because the loops below put numbers into the names.
    struct Busy {
        std::string what;
        double before;              // waiting for the tray to come in
        std::function<void()> act;  // ends two ticks after the acting touch
        double seconds;
    };
    std::vector<Busy> steps;
    steps.push_back({"brushing", 0,
                     [this] {
                         takeBrush();
                         for (int zone = 0; zone < 4; ++zone) scrub(zone, 57);
                         // Brushing is already done at this point, so lifting the finger changes
                         // no state; it just frees the touch for the next step.
                         up(places::kBrushHome);
                         tick();
                     },
                     3.6});
    // The acts run later, after these loops have ended, so each lambda keeps its own copy of the
    // index. A reference would be dangling by then.
    for (int i = 0; i < 4; ++i)
        steps.push_back({"object " + std::to_string(i + 1), 0,
                         [i] {
                             dragTool(places::kObjectRemoverHome, places::kObjectPlaces[i],
                                      kObjectRemoverTip);
                         },
                         3.6});
    // The first gel alone waits: its tray is still on the way when the last object's lock opens.
    // The later ones find it in place.
    for (int i = 0; i < 4; ++i)
        steps.push_back({"gel " + std::to_string(i + 1), i == 0 ? 1.0 : 0,
                         [i] { dragTool(places::kGelTrayHome, places::kGelPlaces[i], kGelTip); },
                         1.6});
    steps.push_back({"tooth tap", 0, [] { tap(places::kTeethToPullPlaces[0]); }, 2.8});
    steps.push_back({"plucker", 0, [] { tap(places::kPluckerTrayHome); }, 1.4});
    for (int i = 0; i < 3; ++i)
        steps.push_back(
            {"pull " + std::to_string(i + 1), 0, [i] { tap(places::kPopUpTeethPlaces[i]); }, 3.0});
    for (int i = 0; i < 3; ++i)
        steps.push_back(
            {"cotton " + std::to_string(i + 1), i == 0 ? 2.5 : 0,
             [i] { dragTool(places::kCottonTrayHome, places::kCottonPlaces[i], kCottonTip); },
             1.6});
    // Two of the three new teeth are listed, because the third never gives the scene back and is
    // played by itself after the loop.
    for (int k = 0; k < 2; ++k)
        steps.push_back(
            {"new tooth " + std::to_string(k + 1), k == 0 ? 1.9 : 0,
             [k] { dragTool(places::kThumbnailHome, places::kPopUpTeethPlaces[k], {}); }, 1.6});

    playToBrush();
    for (const Busy& b : steps) {
        wait(b.before);
        // A touch on a locked scene does nothing, and every later row would then fail for a reason
        // that is hard to see. Stopping here names the step that was still busy.
        ASSERT_EQ(tb->busy, 0) << b.what;
        b.act();
        wait(b.seconds - 2.0 / 60 - 0.05);
        EXPECT_EQ(tb->busy, 1) << b.what;
        wait(0.1);
        EXPECT_EQ(tb->busy, 0) << b.what;
    }
    // The last new tooth keeps the scene busy for good.
    dragTool(places::kThumbnailHome, places::kPopUpTeethPlaces[2], {});
    // With the third tooth the step reaches its last state, and no unlock is scheduled after it: 6
    // s later, longer than any lock in the table, the scene is still busy.
    EXPECT_EQ(tb->cottonState, 9);
    wait(6.0);
    EXPECT_EQ(tb->busy, 1);
}

TEST_F(TeethBondingTest, TakingAToolHidesTheHand) {
    // The hand shows after 1.5 s, so at 1.6 s there is something to hide.
    wait(1.6);
    ASSERT_TRUE(tb->hand->isVisible());
    down(places::kClampTrayHome);
    tick();
    EXPECT_FALSE(tb->hand->isVisible());
    // No running actions means that the slide has been stopped and not just covered. A slide left
    // running would mix with the next hint.
    EXPECT_EQ(tb->hand->numberOfRunningActions(), 0);
    EXPECT_EQ(tb->busy, 1);
}

// Switching on the lamp and taking the cap off take no tool. The cap stays
// where the hand points, so the hand keeps pointing there until the next hint
// starts; the lit lamp leaves, so its hand hides at once.
TEST_F(TeethBondingTest, ATapThatTakesNoToolKeepsTheHandOnlyWhileItsTargetStays) {
    // tray brings the thing in, target is the tap under test, and the last two fields say when and
    // where the next hint begins.
    struct Tap {
        const char* what;
        Vec2 tray, target;
        bool handStays;
        float nextHintAfter;
        Vec2 nextHintStart;
    };
    const Tap taps[] = {
        {"lamp", places::kLightTrayHome, {397.2f, 497.6f}, false, 4.0f, {603.6f, 61.3f}},
        {"cap", places::kToothpasteTrayHome, {318.0f, 159.5f}, true, 0.5f, {195.6f, 131.6f}},
    };
    // Fitting the clamp opens the light step, the first row's start; the toothpaste opens later in
    // the loop.
    fitClamp();
    for (const Tap& t : taps) {
        tap(t.tray);
        // The hand is back 1.0 s after the tray's tap and the lock opens at 1.1 s, so both hold
        // when the target is tapped.
        wait(1.2);
        ASSERT_TRUE(tb->hand->isVisible()) << t.what;
        tap(t.target);
        // The lamp's tap must hide the hand at once, and the cap's must leave it visible and still
        // sliding.
        EXPECT_EQ(tb->hand->isVisible(), t.handStays) << t.what;
        EXPECT_EQ(tb->hand->numberOfRunningActions() > 0, t.handStays) << t.what;
        EXPECT_EQ(tb->busy, 1) << t.what;
        // Just short of the next hint the old one is as it was; then the hand
        // starts again from the new start and waits there half a second.
        wait(t.nextHintAfter - 5.0 / 60);
        EXPECT_EQ(tb->hand->isVisible(), t.handStays) << t.what;
        wait(6.0 / 60);
        EXPECT_TRUE(tb->hand->isVisible()) << t.what;
        // Two ticks of the tap and the two waits add up to 0.05 s past the due time, inside the
        // half second in which the hand rests at its start. Its place can therefore be compared
        // exactly.
        expectAt(tb->hand, t.nextHintStart);
        wait(5.2);
        // The toothpaste tray comes only after the water is gone, so this step leads from the
        // first row to the second.
        if (t.tray == places::kLightTrayHome) removeWater();
    }
}

// The tube lies beside the cap: a tap anywhere on the cap, even on its edge
// nearest the tube, only takes the cap off.
TEST_F(TeethBondingTest, ATapOnTheCapNeverTakesTheTubeToo) {
    playToWaterRemover();
    removeWater();
    tap(places::kToothpasteTrayHome);
    wait(1.2);
    // Read after the tray's tap has brought the cap in, so the box is where the cap lies now.
    const Rect cap = tb->pasteCap->boundingBox();
    const Vec2 edge{cap.origin.x + 1, cap.origin.y + cap.size.height / 2};
    down(edge);
    tick();
    // 2 is the state with the cap off and the tube free to take, 3 the one with the tube in the
    // hand. One press that did both would jump straight to 3.
    EXPECT_EQ(tb->pasteState, 2);
    // An untilted tube is a second sign that it was not picked up by this press.
    EXPECT_EQ(tb->toothpasteTube->rotation(), 0);
    takeSounds();
    up(edge);
    tick();
    // The return sound is played for a tool let go, so silence here means that the finger held
    // none.
    EXPECT_FALSE(played(takeSounds(), "return_tool.mp3"));
}

TEST_F(TeethBondingTest, AClampDroppedShortFliesHomeAndCanBeTakenAgain) {
    wait(1.6);
    takeAndMove(places::kClampTrayHome, {500, 200}, {});
    EXPECT_EQ(tb->clampState, 1);
    takeSounds();
    up(500, 200);
    tick();
    // The state falls back with the release, but the clamp is still in the air; the place and the
    // lock are checked after the flight.
    EXPECT_EQ(tb->clampState, 0);
    EXPECT_TRUE(played(takeSounds(), "return_tool.mp3"));
    wait(0.6);
    expectAt(tb->clampTray, places::kClampTrayHome);
    EXPECT_EQ(tb->busy, 0);
    // The second try starts from the tray place once more, so it works only if the clamp has truly
    // landed there.
    dragTool(places::kClampTrayHome, {393.6f, 362.4f}, {});
    EXPECT_EQ(tb->clampState, 2);
    EXPECT_EQ(tb->lightState, 0);
}

TEST_F(TeethBondingTest, TheClampOpensTheMouthView) {
    // Fitting the clamp sets off a long chain of motions, and the checks below look at its end,
    // not at the steps between.
    fitClamp();
    EXPECT_FALSE(tb->clampTray->isVisible());
    // The halves come to rest at -20 and 790, with their middles just outside the two edges of a
    // space 768 wide, and so hold the mouth open from both sides.
    expectAt(tb->clampHalves[0], {-20, 312});
    expectAt(tb->clampHalves[1], {790, 312});
    EXPECT_EQ(tb->clampHalves[1]->scaleY(), 1);
    for (int i = 0; i < 4; ++i) {
        expectAt(tb->objects[i], places::kObjectPlaces[i]);
        EXPECT_TRUE(tb->objects[i]->isVisible());
    }
    // The teeth to pull stop at 0.8 of their size, unlike the mouth, which grows to 1.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(tb->teethToPull[i]->scale(), 0.8f, 1e-5);
    expectAt(tb->openMouth, places::kMouthCentre);
    EXPECT_EQ(tb->openMouth->scale(), 1);
    expectAt(tb->lightTray, places::kLightTrayHome);
}

// A tool let go away from its target falls back one step.
struct Release {
    // One row per tool: how to get to it, where to take it, and which state it uses, with the
    // values in the hand and after letting go.
    const char* step;
    void (TeethBondingTest::*playTo)();
    Vec2 take;
    int teeth_bonding::*state;
    int held, after;
};

class TeethBondingReleaseTest : public TeethBondingTest,
                                public ::testing::WithParamInterface<Release> {};

TEST_P(TeethBondingReleaseTest, ReleaseFallsBackOneStep) {
    const Release& r = GetParam();
    (this->*r.playTo)();
    down(r.take);
    tick();
    // 400 points straight up from the tray is away from the targets of all six tools, so the
    // release counts as a miss.
    move(r.take + Vec2{0, 400});
    tick();
    // If the pick had failed, the fallen-back state would look right without anything being
    // tested.
    ASSERT_EQ(tb->*r.state, r.held) << r.step;
    takeSounds();
    up(r.take + Vec2{0, 400});
    tick();
    EXPECT_EQ(tb->*r.state, r.after) << r.step;
    EXPECT_TRUE(played(takeSounds(), "return_tool.mp3")) << r.step;
    wait(0.6);
    EXPECT_EQ(tb->busy, 0) << r.step;
}

// Tube and brush share the toothpaste step's state, which has already passed the tray and the cap:
// they fall from 3 to 2 and from 5 to 4. The other four go from 1 back to 0. Falling further would
// make the player repeat finished work.
INSTANTIATE_TEST_SUITE_P(
    Steps, TeethBondingReleaseTest,
    ::testing::Values(Release{"clamp", &TeethBondingTest::waitForClamp, places::kClampTrayHome,
                              &teeth_bonding::clampState, 1, 0},
                      Release{"water remover", &TeethBondingTest::playToWaterRemover,
                              places::kWaterRemoverTrayHome, &teeth_bonding::suctionState, 1, 0},
                      Release{"tube", &TeethBondingTest::playToTube, places::kTubeHome,
                              &teeth_bonding::pasteState, 3, 2},
                      Release{"brush", &TeethBondingTest::playToBrush, places::kBrushHome,
                              &teeth_bonding::pasteState, 5, 4},
                      Release{"object remover", &TeethBondingTest::playToObjects,
                              places::kObjectRemoverHome, &teeth_bonding::objectState, 1, 0},
                      Release{"gel applicator", &TeethBondingTest::playToGels, places::kGelTrayHome,
                              &teeth_bonding::cavityGelState, 1, 0}),
    [](const ::testing::TestParamInfo<Release>& info) {
        // Test names may hold letters, digits and underscores only, so "water remover" becomes
        // water_remover.
        std::string name = info.param.step;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// ---------------------------------------------------------------------------
// Brushing: each zone's opacity is its counter.

class TeethBondingBrushTest : public TeethBondingTest {
  protected:
    // The helpers run in the level's own order, as each opens the step that the next one needs.
    // The tests start with the brush in the hand and its loop paused.
    void SetUp() override {
        TeethBondingTest::SetUp();
        fitClamp();
        switchOnLight();
        removeWater();
        putPasteOnBrush();
        takeBrush();
    }
};

TEST_F(TeethBondingBrushTest, AZoneIsCleanAfter57OverlappingMoves) {
    // A move takes 4 from the zone's opacity: 255 - 56 * 4 = 31. The 57th would leave 27, and
    // there the zone is finished and set to 0.
    scrub(0, 56);
    EXPECT_EQ(tb->brushingZones[0]->opacity(), 31);
    EXPECT_EQ(tb->brushedCount, 0);
    scrub(0, 1);
    EXPECT_EQ(tb->brushingZones[0]->opacity(), 0);
    EXPECT_EQ(tb->brushedCount, 1);
    // The dirt over the whole mouth fades by 1 per counted move, so one zone takes it from 255 to
    // 198.
    EXPECT_EQ(tb->dirt->opacity(), 255 - 57);
    // A clean zone takes no more brushing.
    scrub(0, 5);
    // Were a finished zone still counting, rubbing a single spot would wipe the whole mouth's dirt
    // away.
    EXPECT_EQ(tb->dirt->opacity(), 255 - 57);
    EXPECT_TRUE(tb->brushFoam->isVisible());
    EXPECT_TRUE(audio_->isEffectActive(tb->brushEffectId));
    // The loop goes on over a finished zone: the brush is still in the hand and other zones
    // remain.
    EXPECT_FALSE(audio_->isEffectPaused(tb->brushEffectId));
}

TEST_F(TeethBondingBrushTest, TheLoopingSoundWaitsPausedUntilTheBrushMeetsAZone) {
    EXPECT_TRUE(audio_->isEffectActive(tb->brushEffectId));
    // Active but paused: the sound is ready from the pick-up and waits for the first contact.
    EXPECT_TRUE(audio_->isEffectPaused(tb->brushEffectId));
    move(100, 900);
    tick();
    EXPECT_TRUE(audio_->isEffectPaused(tb->brushEffectId));
    EXPECT_FALSE(tb->brushFoam->isVisible());
}

TEST_F(TeethBondingBrushTest, AMoveOverTwoZonesCleansBoth) {
    // The tip between zones 1 and 2 meets both boxes.
    move(Vec2{360.6f, 399.0f} - game::testing::kBrushTip);
    tick();
    EXPECT_EQ(tb->brushingZones[0]->opacity(), 251);
    EXPECT_EQ(tb->brushingZones[1]->opacity(), 251);
    EXPECT_EQ(tb->brushingZones[2]->opacity(), 255);
    // Two zones were hit by one move, each losing 4 and each taking 1 from the dirt: 255 - 2 =
    // 253.
    EXPECT_EQ(tb->dirt->opacity(), 253);
}

TEST_F(TeethBondingBrushTest, ProgressSurvivesARelease) {
    for (int zone = 0; zone < 3; ++zone) scrub(zone, 57);
    const uint8_t dirt = tb->dirt->opacity();
    // Three zones of 57 moves are 171, which leaves 84.
    EXPECT_EQ(dirt, 255 - 3 * 57);
    up(100, 900);
    tick();
    // 4 is the brush on its rest with the paste still on it, so the player need not fetch the
    // paste again.
    EXPECT_EQ(tb->pasteState, 4);
    EXPECT_FALSE(audio_->isEffectActive(tb->brushEffectId));
    EXPECT_FALSE(tb->brushFoam->isVisible());
    wait(0.6);
    expectAt(tb->brush, places::kBrushHome);

    takeBrush();
    EXPECT_EQ(tb->pasteState, 5);
    for (int zone = 0; zone < 3; ++zone) scrub(zone, 3);
    // Nine more moves on finished zones change nothing, which shows that their state outlived the
    // release.
    EXPECT_EQ(tb->dirt->opacity(), dirt);
    scrub(3, 56);
    // After 56 of the 57 moves on the last zone the step must still be open.
    EXPECT_EQ(tb->pasteState, 5);
    scrub(3, 1);
    EXPECT_EQ(tb->pasteState, 6);
    // Four zones, yet the count ends at 5: it is moved past 4 as the step ends, so the end cannot
    // be reached a second time.
    EXPECT_EQ(tb->brushedCount, 5);
    // By count the dirt would stop at 84 - 57 = 27; the end of the step clears the rest.
    EXPECT_EQ(tb->dirt->opacity(), 0);
    EXPECT_EQ(tb->objectState, 0);
    EXPECT_FALSE(audio_->isEffectActive(tb->brushEffectId));
}

TEST_F(TeethBondingBrushTest, ACancelledTouchWhileBrushingStopsTheLoopingSound) {
    scrub(0, 3);
    const unsigned id = tb->brushEffectId;
    // The loop must really be sounding before the cancel, or its end would show nothing.
    ASSERT_FALSE(audio_->isEffectPaused(id));
    Director::instance().touch(TouchPhase::Cancelled, {100, 900});
    EXPECT_FALSE(audio_->isEffectActive(id));
    EXPECT_EQ(tb->pasteState, 4);
    // Three moves of 4 are kept: 255 - 12 = 243. A cancel loses the grip on the brush and not the
    // work done.
    EXPECT_EQ(tb->brushingZones[0]->opacity(), 255 - 3 * 4);
    wait(0.6);
    expectAt(tb->brush, places::kBrushHome);
    EXPECT_EQ(tb->busy, 0);
}

TEST_F(TeethBondingBrushTest, LeavingTheSceneWhileBrushingStopsTheLoopingSound) {
    scrub(0, 3);
    // Copied before the scene goes, since the field goes with it.
    const unsigned id = tb->brushEffectId;
    ASSERT_TRUE(audio_->isEffectActive(id));
    Director::instance().replaceScene(std::make_unique<Scene>("Elsewhere"));
    // Gives the director its frames to swap the scenes; the old one must end its loop on the way
    // out.
    tick(2);
    EXPECT_FALSE(audio_->isEffectActive(id));
}

// ---------------------------------------------------------------------------
// Objects and gels: one target a pick-up.

class TeethBondingObjectTest : public TeethBondingTest {
  protected:
    // Plays up to the object remover on its tray, with the four objects still in the teeth.
    void SetUp() override {
        TeethBondingTest::SetUp();
        fitClamp();
        switchOnLight();
        removeWater();
        putPasteOnBrush();
        brushAll();
    }
};

TEST_F(TeethBondingObjectTest, ARemovedObjectStaysRemovedAcrossReleases) {
    removeObject(0);
    // 253 marks an object as removed: it differs from the 255 of one still in place, although the
    // eye would not notice.
    EXPECT_EQ(tb->objects[0]->opacity(), 253);
    EXPECT_EQ(tb->objectCount, 1);
    // One object per pick-up: the state is back at 0, so the remover has to be taken again for the
    // next.
    EXPECT_EQ(tb->objectState, 0);
    // Its place no longer holds anything to remove.
    takeAndMove(places::kObjectRemoverHome, places::kObjectPlaces[0],
                game::testing::kObjectRemoverTip);
    // Held over the emptied place the remover finds nothing, so it stays in the hand. Without the
    // mark the same object would count again and the step could end with others left.
    EXPECT_EQ(tb->objectState, 1);
    up(100, 900);
    tick();
    EXPECT_EQ(tb->objectState, 0);
    EXPECT_EQ(tb->objectCount, 1);
    EXPECT_EQ(tb->objects[0]->opacity(), 253);
    EXPECT_EQ(tb->objects[1]->opacity(), 255);
}

TEST_F(TeethBondingObjectTest, TheFourthObjectEndsTheStep) {
    removeObjects();
    EXPECT_EQ(tb->objectState, 3);
    EXPECT_EQ(tb->objectCount, 4);
    EXPECT_EQ(tb->cavityGelState, 0);
    // The remover's tray leaves to the right, far beyond the screen's edge, and the gel's tray
    // comes in.
    expectAt(tb->objectRemoverTray, {1500, 75.7f});
    expectAt(tb->gelTray, places::kGelTrayHome);
    EXPECT_NE(tb->lastParticle("success_2.plist"), nullptr);
    // The remover cannot be had again; the touch takes the gel applicator instead.
    down(places::kObjectRemoverHome);
    tick();
    // Staying at 3 keeps the finished remover out of reach, although its old place now lies under
    // the gel's tray.
    EXPECT_EQ(tb->objectState, 3);
    EXPECT_EQ(tb->cavityGelState, 1);
}

TEST_F(TeethBondingObjectTest, AFilledGelShowsNoRingAndTakesNoMoreGel) {
    removeObjects();
    fillGel(0);
    EXPECT_EQ(tb->gels[0]->opacity(), 255);
    EXPECT_EQ(tb->cavityGelCount, 1);
    takeSounds();
    takeAndMove(places::kGelTrayHome, places::kGelPlaces[0], game::testing::kGelTip);
    EXPECT_FALSE(tb->gelRings[0]->isVisible());
    // The rings point to the gels still to fill, so holding the applicator shows three of them and
    // skips the finished one.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(tb->gelRings[i]->isVisible());
    EXPECT_EQ(tb->cavityGelState, 1);
    // A filled gel must not count twice, or four touches of the same place would end the step.
    EXPECT_EQ(tb->cavityGelCount, 1);
    EXPECT_FALSE(played(takeSounds(), "cream.mp3"));
    up(100, 900);
    tick();
    EXPECT_EQ(tb->cavityGelState, 0);
    // Letting go hides the rings again; they are shown just while the applicator is held.
    for (const Sprite* ring : tb->gelRings) EXPECT_FALSE(ring->isVisible());
}

TEST_F(TeethBondingObjectTest, TheLastGelsSwitchToThreeWinsTheSameFrameReturnToZero) {
    removeObjects();
    for (int i = 0; i < 3; ++i) fillGel(i);
    takeAndMove(places::kGelTrayHome, places::kGelPlaces[3], game::testing::kGelTip);
    EXPECT_EQ(tb->cavityGelState, 2);
    // Four gels and one more: the count moves past 4, so the end of the step is set off once.
    EXPECT_EQ(tb->cavityGelCount, 5);
    up(100, 900);
    // The gel's return to 0 and the step's switch to 3 fall due together.
    wait(1.4);
    EXPECT_EQ(tb->cavityGelState, 2);
    wait(0.2);
    // 3 locks the applicator for good. Had the return to 0 come last, the gel could be taken again
    // in a step that is over.
    EXPECT_EQ(tb->cavityGelState, 3);
    wait(4.0);
    // Four seconds on, no late action has put the state back.
    EXPECT_EQ(tb->cavityGelState, 3);
    EXPECT_FALSE(tb->openMouth->isVisible());
    EXPECT_TRUE(tb->cleanMouth->isVisible());
    // The gels fade with the change to the clean mouth, or they would hang over teeth that no
    // longer show cavities.
    for (const Sprite* gel : tb->gels) EXPECT_EQ(gel->opacity(), 0);
    expectAt(tb->toolPlate, {1500, 77.5f});
}
