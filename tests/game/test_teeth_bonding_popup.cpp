// Teeth bonding, the pop-up: pulling the teeth, cotton on the sockets, the
// new teeth and the end of the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "SceneChecks.h"
#include "TeethBondingFixture.h"
#include "core/ParticleSystem.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::isAt;
using game::testing::TeethBondingTest;
namespace places = teeth_bonding_places;

namespace {

// Plays the level forward to the open pop-up before a test body starts, so the tests below check
// only what follows: pulling, cotton, new teeth and the ending. The base SetUp has to come first,
// because playToPopUp works on the scene that it leaves running.
class PopUpTest : public TeethBondingTest {
  protected:
    void SetUp() override {
        TeethBondingTest::SetUp();
        playToPopUp();
    }
};

}  // namespace

TEST_F(PopUpTest, ATapOnAToothToPullOpensThePopUp) {
    EXPECT_EQ(tb->cavityGelState, 4);
    EXPECT_EQ(tb->pluckerState, 0);
    EXPECT_EQ(tb->busy, 0);
    EXPECT_TRUE(tb->popupBackdrop->isVisible());
    EXPECT_EQ(tb->popupMouth->scale(), 1);
    // A new tooth already stands at the place of the tooth it will replace, but hidden, so putting
    // it in later is checked by visibility and not by position.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(isAt(tb->popupTeeth[i], places::kPopUpTeethPlaces[i]));
        EXPECT_TRUE(isAt(tb->bloodSpots[i], places::kBloodSpotPlaces[i]));
        EXPECT_TRUE(isAt(tb->newTeeth[i], places::kPopUpTeethPlaces[i]));
        EXPECT_FALSE(tb->newTeeth[i]->isVisible());
        EXPECT_FALSE(tb->cottons[i]->isVisible());
    }
    EXPECT_TRUE(isAt(tb->pluckerTray, places::kPluckerTrayHome));
    EXPECT_TRUE(isAt(tb->secondPlate, places::kSecondPlateHome));
}

// Teeth may be pulled in any order; the plucker sways again after the first
// and the second pull only.
class PullOrderTest : public PopUpTest, public ::testing::WithParamInterface<std::array<int, 3>> {};

// One run per order. Order {2, 0, 1}, for example, pulls tooth index 2 first, and the plucker
// still has to sway after indexes 2 and 0 and go home after index 1: what counts is the number of
// pulls, not which tooth comes last.
TEST_P(PullOrderTest, TeethComeOutInAnyOrder) {
    takePlucker();
    EXPECT_EQ(tb->pluckerState, 1);
    int pulls = 0;
    for (int i : GetParam()) {
        tap(places::kPopUpTeethPlaces[i]);
        ++pulls;
        // Opacity 254 instead of 255 looks the same on screen and serves as the mark of a pulled
        // tooth.
        EXPECT_EQ(tb->popupTeeth[i]->opacity(), 254);
        // The count runs 1, 2, 4: the third pull skips 3, so code that waits for the end of the
        // pulling must look for 4.
        EXPECT_EQ(tb->pulledCount, pulls == 3 ? 4 : pulls);
        wait(3.2);
        // Swaying takes the plucker away from its ready place; after the last
        // pull it goes back to its tray instead.
        const bool swaying = tb->plucker->isVisible() && !isAt(tb->plucker, places::kPluckerReady);
        EXPECT_EQ(swaying, pulls < 3) << "pull " << pulls;
    }
    EXPECT_EQ(tb->pluckerState, 4);
    // Counted from the last tap this is 5.6 s: by then the plucker is parked off to the side with
    // no action left running, and the cotton tray has taken over with its state at 0.
    wait(2.4);
    EXPECT_FALSE(tb->plucker->isVisible());
    EXPECT_TRUE(isAt(tb->plucker, {1500, 56.8f}));
    EXPECT_EQ(tb->plucker->numberOfRunningActions(), 0);
    EXPECT_TRUE(isAt(tb->cottonTray, places::kCottonTrayHome));
    EXPECT_EQ(tb->cottonState, 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, PullOrderTest,
                         ::testing::Values(std::array<int, 3>{2, 0, 1}, std::array<int, 3>{0, 1, 2},
                                           std::array<int, 3>{1, 2, 0}));

TEST_F(PopUpTest, APulledToothIgnoresAnotherTap) {
    takePlucker();
    pullTooth(0);
    EXPECT_EQ(tb->pluckerState, 1);
    // Empties the sound list, so that the count at the end covers the second tap alone.
    takeSounds();
    // The pulled tooth has left the screen; its old place holds nothing.
    tap(places::kPopUpTeethPlaces[0]);
    EXPECT_EQ(tb->pulledCount, 1);
    EXPECT_EQ(tb->pluckerState, 1);
    EXPECT_EQ(count(takeSounds(), "tweezers_on_tray.mp3"), 0);
}

// The state holds 2 while the last tooth is being pulled. It is still 2 at 2.6 s and must be 4 at
// 2.8 s; a return to 1 in that frame would offer the plucker again with no tooth left.
TEST_F(PopUpTest, TheLastPullsSwitchToFourWinsTheSameFrameReturnToOne) {
    takePlucker();
    pullTooth(0);
    pullTooth(1);
    tap(places::kPopUpTeethPlaces[2]);
    EXPECT_EQ(tb->pluckerState, 2);
    wait(2.6);
    EXPECT_EQ(tb->pluckerState, 2);
    wait(0.2);
    EXPECT_EQ(tb->pluckerState, 4);
    // Waits well past the switch, so that a late return to 1 would be caught too.
    wait(3.0);
    EXPECT_EQ(tb->pluckerState, 4);
}

// Each socket's cotton hides the blood spot of its own tooth.
struct Socket {
    // Indexes into cottons and bloodSpots. The two arrays are not in the same order: tooth 1
    // belongs to spot 2 and tooth 2 to spot 1, while tooth 0 matches spot 0.
    int tooth;
    int bloodSpot;
};

class SocketTest : public PopUpTest, public ::testing::WithParamInterface<Socket> {};

// Looks at all three spots, so a cotton that hides the wrong spot, or more than one, fails as
// well.
TEST_P(SocketTest, CottonHidesTheBloodOfItsTooth) {
    pullTeeth();
    coverSocket(GetParam().tooth);
    for (int spot = 0; spot < 3; ++spot)
        EXPECT_EQ(tb->bloodSpots[spot]->isVisible(), spot != GetParam().bloodSpot) << spot;
    EXPECT_TRUE(tb->cottons[GetParam().tooth]->isVisible());
    EXPECT_EQ(tb->cottonCount, 1);
    EXPECT_EQ(tb->cottonState, 0);
}

INSTANTIATE_TEST_SUITE_P(Sockets, SocketTest,
                         ::testing::Values(Socket{0, 0}, Socket{1, 2}, Socket{2, 1}),
                         [](const ::testing::TestParamInfo<Socket>& info) {
                             // Turns the zero-based index into a one-based name: index 0 becomes
                             // "tooth1".
                             return "tooth" + std::to_string(info.param.tooth + 1);
                         });

TEST_F(PopUpTest, ACottonLetGoKeepsTheCoveredSockets) {
    pullTeeth();
    coverSocket(1);
    // The finger stays down after this call, which is why the state reads 1, cotton in hand, until
    // the up below.
    takeAndMove(places::kCottonTrayHome, {100, 900}, {});
    EXPECT_EQ(tb->cottonState, 1);
    takeSounds();
    up(100, 900);
    tick();
    EXPECT_EQ(tb->cottonState, 0);
    EXPECT_EQ(count(takeSounds(), "return_tool.mp3"), 1);
    EXPECT_EQ(tb->cottonCount, 1);
    EXPECT_TRUE(tb->cottons[1]->isVisible());
    // Spot 2, not spot 1, because tooth 1 is paired with spot 2 in the table above.
    EXPECT_FALSE(tb->bloodSpots[2]->isVisible());
    // A covered socket takes no second cotton.
    wait(0.6);
    takeAndMove(places::kCottonTrayHome, places::kCottonPlaces[1], game::testing::kCottonTip);
    EXPECT_EQ(tb->cottonState, 1);
    EXPECT_EQ(tb->cottonCount, 1);
}

// Like the last pull, the last cotton has a state of its own, 2, and makes the count skip from 2
// to 4. The change to 3 falls between 0.4 s and 0.6 s after the release.
TEST_F(PopUpTest, TheLastCottonsSwitchToThreeWinsTheSameFrameReturnToZero) {
    pullTeeth();
    coverSocket(0);
    coverSocket(2);
    takeAndMove(places::kCottonTrayHome, places::kCottonPlaces[1], game::testing::kCottonTip);
    EXPECT_EQ(tb->cottonState, 2);
    EXPECT_EQ(tb->cottonCount, 4);
    up(100, 900);
    wait(0.4);
    EXPECT_EQ(tb->cottonState, 2);
    wait(0.2);
    EXPECT_EQ(tb->cottonState, 3);
    wait(3.0);
    EXPECT_EQ(tb->cottonState, 3);
    EXPECT_TRUE(isAt(tb->thumbnails[0], places::kThumbnailHome));
    EXPECT_TRUE(isAt(tb->cottonTray, {1500, 63.1f}));
}

// Starts with the teeth pulled and the sockets covered, which leaves cottonState at 3, ready for
// the first new tooth.
class NewTeethTest : public PopUpTest {
  protected:
    void SetUp() override {
        PopUpTest::SetUp();
        pullTeeth();
        coverSockets();
    }
};

TEST_F(NewTeethTest, NewTeethGoInStrictlyOneTwoThree) {
    EXPECT_EQ(tb->cottonState, 3);
    // New tooth 1 held over gap 2 finds nothing: only its own gap counts.
    takeAndMove(places::kThumbnailHome, places::kPopUpTeethPlaces[1], {});
    EXPECT_EQ(tb->cottonState, 4);
    EXPECT_TRUE(tb->targetRing->isVisible());
    // The ring shows gap 0 although the tooth is held over gap 1: it follows the tooth in hand,
    // not the finger.
    EXPECT_TRUE(isAt(tb->targetRing, places::kPopUpTeethPlaces[0]));
    for (const Sprite* tooth : tb->newTeeth) EXPECT_FALSE(tooth->isVisible());
    up(100, 900);
    tick();
    EXPECT_EQ(tb->cottonState, 3);
    EXPECT_FALSE(tb->targetRing->isVisible());
    wait(0.6);
    EXPECT_TRUE(isAt(tb->thumbnails[0], places::kThumbnailHome));

    for (int k = 0; k < 3; ++k) {
        // Odd values mean that tooth k is waiting: 3, 5 and 7 for k = 0, 1 and 2, then 9 when none
        // is left. The even value 4 above is tooth 0 in hand.
        EXPECT_EQ(tb->cottonState, 2 * k + 3);
        placeNewTooth(k);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(tb->newTeeth[j]->isVisible(), j <= k) << k;
        EXPECT_FALSE(tb->thumbnails[k]->isVisible());
    }
    EXPECT_EQ(tb->cottonState, 9);
}

TEST_F(NewTeethTest, AfterTheLastToothNoTouchReachesAStepAndTheLevelEnds) {
    placeNewTooth(0);
    placeNewTooth(1);
    dragTool(places::kThumbnailHome, places::kPopUpTeethPlaces[2], {});
    EXPECT_EQ(tb->cottonState, 9);
    takeSounds();

    // Every tray home and every target, tapped and dragged over.
    const std::vector<Vec2> everywhere = {
        places::kClampTrayHome,    places::kLightTrayHome,       {397.2f, 497.6f},
        places::kWaterRemoverHome, places::kToothpasteTrayHome,  places::kTubeHome,
        places::kBrushHome,        places::kObjectRemoverHome,   places::kTeethToPullPlaces[0],
        places::kPluckerTrayHome,  places::kPopUpTeethPlaces[0], places::kThumbnailHome};
    // Presses at each of the 12 points and drags over all 12 before letting go, 144 moves in all,
    // so each tool home is tried against each target.
    for (Vec2 p : everywhere) {
        down(p);
        tick();
        for (Vec2 q : everywhere) {
            move(q);
            tick();
        }
        up(p);
        tick();
    }
    const std::array<int, 8> states = {tb->clampState,   tb->lightState,  tb->suctionState,
                                       tb->pasteState,   tb->objectState, tb->cavityGelState,
                                       tb->pluckerState, tb->cottonState};
    // Same order as the list above: the pasteState is 6, the pluckerState 4 and the cottonState 9,
    // each resting at its end value.
    EXPECT_EQ(states, (std::array<int, 8>{2, 2, 2, 6, 3, 4, 4, 9}));
    EXPECT_EQ(tb->busy, 1);
    const std::vector<std::string> sounds = takeSounds();
    for (const char* name : {"button_touch.mp3", "return_tool.mp3", "coloring_selected.mp3"})
        EXPECT_EQ(count(sounds, name), 0) << name;
}

// Times run from the drop of the last tooth: the closing sound between 1.4 s and 1.6 s, the mouth
// shrunk to nothing by 2.6 s, the cheer between 3.4 s and 3.6 s, and Next in place by 4.6 s.
TEST_F(NewTeethTest, ThePopUpClosesAndTheCelebrationBringsNext) {
    placeNewTooth(0);
    placeNewTooth(1);
    dragTool(places::kThumbnailHome, places::kPopUpTeethPlaces[2], {});
    takeSounds();
    wait(1.4);
    EXPECT_EQ(count(takeSounds(), "popup_close.mp3"), 0);
    wait(0.2);
    EXPECT_EQ(count(takeSounds(), "popup_close.mp3"), 1);
    for (const Sprite* tooth : tb->teethToPull) EXPECT_FALSE(tooth->isVisible());
    for (const Sprite* half : tb->clampHalves) EXPECT_FALSE(half->isVisible());
    wait(1.0);
    EXPECT_EQ(tb->popupMouth->scale(), 0);
    EXPECT_TRUE(tb->cleanMouth->isVisible());
    wait(0.8);
    EXPECT_EQ(count(takeSounds(), "cheer.mp3"), 0);
    wait(0.2);
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(count(sounds, "Claping.mp3"), 1);
    EXPECT_EQ(count(sounds, "cheer.mp3"), 1);
    // Must stop the test when the panel is missing, since the pointer is followed further down.
    ASSERT_NE(coinPanal_teeth_bonding, nullptr);
    EXPECT_NE(tb->lastParticle("okicon.plist"), nullptr);
    EXPECT_NE(tb->lastParticle("effect_juqing01_star01.plist"), nullptr);
    wait(1.0);
    EXPECT_TRUE(isAt(coinPanal_teeth_bonding->nextButton(), {360, 963}));
    EXPECT_TRUE(missingNames().empty());
}

// The whole level with each patient, from the scene's start to Next.
class PlayThroughTest : public TeethBondingTest, public ::testing::WithParamInterface<int> {
  protected:
    // Calls GameTest::SetUp directly and skips the one of TeethBondingTest, so that the scene is
    // started here with the patient given by the parameter.
    void SetUp() override {
        GameTest::SetUp();
        startScene(GetParam());
    }
};

// Pulls and covers in two different orders, because neither step may depend on the other's order;
// only the new teeth have to go in as 0, 1, 2.
TEST_P(PlayThroughTest, EveryStepLeadsToTheNextButton) {
    playToPopUp();
    pullTeeth({2, 0, 1});
    coverSockets({1, 0, 2});
    for (int k = 0; k < 3; ++k) placeNewTooth(k);
    wait(2.0);
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(count(sounds, "popup_close.mp3"), 1);
    EXPECT_EQ(count(sounds, "cheer.mp3"), 1);
    EXPECT_TRUE(isAt(coinPanal_teeth_bonding->nextButton(), {360, 963}));
    // The patient number picks the picture: patient 3 must show "ch_3_brushing_Character.png".
    EXPECT_EQ(tb->face.body->picture(),
              "ch_" + std::to_string(GetParam()) + "_brushing_Character.png");
    EXPECT_TRUE(missingNames().empty());
}

INSTANTIATE_TEST_SUITE_P(Patients, PlayThroughTest, ::testing::Values(1, 2, 3, 4));
