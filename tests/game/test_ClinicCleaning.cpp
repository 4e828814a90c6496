// Clinic cleaning: the room's layout, the hint, and the first four steps
// (garbage, tools, floor, wall), with the fly-back after a release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClinicCleaningFixture.h"
#include "SceneChecks.h"
#include "core/Sprite.h"
#include "scenes/SceneKit.h"
#include "shell/DesignSpace.h"
#include "shell/Screens.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::append;
using game::testing::ClinicCleaningTest;
using game::testing::drawnPictures;
using game::testing::expectAt;
using game::testing::kInCabinet;
using game::testing::kOverBin;
using game::testing::numbered;
using game::testing::played;
using game::testing::clinic_tips::kMopTip;
namespace clinic = ClinicCleaning_places;
using kit::dp;

TEST_F(ClinicCleaningTest, LevelSevenOpensThisScene) {
    auto scene = createLevelScene(7);
    // A null scene must stop the test here, since the next line reads through the pointer.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className(), "ClinicCleaning");
}

TEST_F(ClinicCleaningTest, ElementsAreDrawnInTheOrderOfTheTable) {
    // The frame's two off-screen buttons stand at z 10, out of this list.
    std::vector<std::string> expected = {"dentist_room_cleaning_bg.png"};
    append(expected, numbered("tool", "_use.png", 4));
    expected.push_back("chair_default.png");
    // Cut, stitch and wall stain of one number are drawn together before the next three, whereas
    // the floor stains further down come as one run.
    for (int i = 1; i <= 3; ++i)
        append(expected, {kit::numbered("Cut-%d.png", i), kit::numbered("stich-%d.png", i),
                          kit::numbered("wall_dirt%d.png", i)});
    expected.push_back("Chair-Dirt.png");
    append(expected, numbered("floor-dirt", ".png", 3));
    append(expected, numbered("tool", "_thumb.png", 4));
    expected.push_back("dustbin_down.png");
    // The pieces are drawn after one half of the bin and before the other, so a dropped piece
    // sinks behind dustbin_up.png and still covers dustbin_down.png.
    append(expected, numbered("garbage_", ".png", 10));
    append(expected,
           {"dustbin_up.png", "wall_dust_cleaner.png", "floor-mop.png", "garbage_10.png"});
    append(expected, std::vector<std::string>(40, "Sponge_bubble.png"));
    append(expected, std::vector<std::string>(20, "shower_water.png"));
    append(expected, {"sponge_use.png", "Shower.png", "Towel.png", "needle_use.png",
                      "progress-panel-1.png", "pointer_hand.png", "side-panel.png"});
    append(expected, numbered("chair_", "_thumb.png", 5));
    EXPECT_EQ(drawnPictures(*cc), expected);
    EXPECT_EQ(cc->progressBar->localZOrder(), 10);
    EXPECT_EQ(cc->moreButton->localZOrder(), 10);
    EXPECT_EQ(cc->panel()->localZOrder(), 100);
    // The scene also hands its panel to a global pointer, which must be the same panel and not a
    // second one.
    EXPECT_EQ(coinPanal_ClinicCleaning, cc->panel());
}

TEST_F(ClinicCleaningTest, ThingsStartWhereAndHowTheTableSays) {
    for (int i = 0; i < 10; ++i) {
        expectAt(cc->garbage[i], clinic::kGarbageHomes[i]);
        EXPECT_EQ(cc->garbage[i]->opacity(), 255);
    }
    for (int i = 0; i < 40; ++i) {
        expectAt(cc->bubbles[i], clinic::kBubblePoints[i]);
        EXPECT_EQ(cc->bubbles[i]->opacity(), 0);
    }
    for (int i = 0; i < 20; ++i) {
        expectAt(cc->drops[i], clinic::kDropPoints[i]);
        EXPECT_EQ(cc->drops[i]->opacity(), 0);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(cc->cuts[i]->isVisible());
        EXPECT_FALSE(cc->stitches[i]->isVisible());
        EXPECT_EQ(cc->wallStains[i]->opacity(), 255);
        EXPECT_EQ(cc->floorStains[i]->opacity(), 255);
    }
    // The chair designs start scaled to nothing, not hidden, so a check of isVisible() would not
    // tell that they are still to come.
    for (Sprite* thumb : cc->chairThumbs) EXPECT_EQ(thumb->scaleX(), 0);
    for (Sprite* tool : cc->cabinetTools) EXPECT_FALSE(tool->isVisible());
    EXPECT_FALSE(cc->probe->isVisible());
    EXPECT_EQ(cc->probe->tag(), Node::kNoTag);
    EXPECT_FALSE(cc->waterSpray->isVisible());
    EXPECT_EQ(cc->shower->anchorPoint(), (Vec2{0.2f, 0.9f}));
    EXPECT_EQ(cc->progressBar->percentage(), 0);
    EXPECT_EQ(cc->progressBar->scaleX(), 1);
    EXPECT_EQ(cc->cleanStep, 1);
    // Tag 1 marks a tool that has arrived and may be taken. None may carry it at the start, or a
    // touch could take a tool before its step.
    for (Sprite* tool : {cc->mop, cc->wallCleaner, cc->sponge, cc->shower, cc->towel, cc->needle})
        EXPECT_EQ(tool->tag(), Node::kNoTag);
    EXPECT_TRUE(missingNames().empty());
}

// On a design space wider than tall in proportion, every stretched picture
// takes the factor of each axis, and the bar keeps scale 1.
TEST_F(ClinicCleaningTest, StretchedPicturesTakeTheFactorsOfEachAxis) {
    Director::instance().setDesignResolutionExactFit({864, 1024});
    const float x = 864.0f / 768;
    // The scene is built only after the design size has changed; cc was built in SetUp, under the
    // earlier size. The width factor is 864 / 768 = 1.125 and the height is still 1024, so the
    // chair's x of 339 becomes 381.375 while its y stays 527.
    auto wide = std::make_unique<ClinicCleaning>();
    for (const Sprite* s : {wide->room, wide->chair, wide->garbage[0], wide->mop, wide->bubbles[0],
                            wide->hand, wide->chairDirt}) {
        EXPECT_FLOAT_EQ(s->scaleX(), x) << s->picture();
        EXPECT_FLOAT_EQ(s->scaleY(), 1) << s->picture();
    }
    EXPECT_EQ(wide->progressBar->scaleX(), 1);
    expectAt(wide->chair, {339 * x, 527});
}

TEST_F(ClinicCleaningTest, TheBinComesAndTheHandPointsFromTheGarbageToIt) {
    expectAt(cc->dustbinFront, clinic::kDustbinHome);
    expectAt(cc->dustbinBack, clinic::kDustbinHome);
    // The hint starts 0.6 s after the bin came (at 1 s): 0.1 s ago.
    ASSERT_TRUE(cc->hand->isVisible());
    // Counted from the hint's start, the checks fall at 0.1 + 0.9 = 1.0 s (arrived), 1.6 s
    // (hidden) and 3.0 s (shown again). By the last one the hand has already set off, hence the
    // tolerance of 10 on its height.
    wait(0.9);
    expectAt(cc->hand, {127, 146});
    wait(0.6);
    EXPECT_FALSE(cc->hand->isVisible());
    // Back at the start it shows again and sets straight off once more.
    wait(1.4);
    EXPECT_TRUE(cc->hand->isVisible());
    EXPECT_NEAR(cc->hand->position().y, 637, 10);
}

TEST_F(ClinicCleaningTest, TakingAPieceHidesTheHandUntilTheNextHint) {
    down(clinic::kGarbageHomes[4]);
    tick();
    EXPECT_FALSE(cc->hand->isVisible());
    // Hiding the hand is not enough: a hint still running would show it again within about 3 s.
    // The 5 s wait below is long enough to catch that.
    EXPECT_EQ(cc->hand->numberOfRunningActions(), 0);
    up(clinic::kGarbageHomes[4]);
    wait(5);
    EXPECT_FALSE(cc->hand->isVisible());
}

TEST_F(ClinicCleaningTest, OfTwoPiecesUnderTheFingerTheTopmostIsTaken) {
    cc->garbage[8]->setPosition(dp(clinic::kGarbageHomes[0]));
    down(clinic::kGarbageHomes[0]);
    tick();
    // pickedGarbage counts from 1, with 0 for an empty hand, so the piece at index 8 reads as 9.
    EXPECT_EQ(cc->pickedGarbage, 9);
    // Opacity doubles as a piece's state: 255 is free to take, 254 is in the hand and 253 is used
    // up. The differences are too small to see, but changing these values changes what can be
    // taken.
    EXPECT_EQ(cc->garbage[8]->opacity(), 254);
    EXPECT_EQ(cc->garbage[0]->opacity(), 255);
}

TEST_F(ClinicCleaningTest, APieceDropsTheMomentItTouchesTheBinsMouth) {
    // The piece's box (36 either side) first meets the mouth's corner (87,
    // 187) from below and left.
    holdDrag(clinic::kGarbageHomes[3], {20, 339}, 4);
    // At x 20 the box reaches only to 20 + 36 = 56, well left of the mouth at 87, so the way down
    // cannot drop the piece early.
    glide({20, 339}, {20, 150}, 4);
    // Here the box ends at (86, 186), one point short of the corner on both axes. Two points
    // further on it ends at (88, 188) and overlaps, which drops the piece with the finger still
    // down.
    move({50, 150});
    tick();
    EXPECT_EQ(cc->garbageCount, 0);
    move({52, 152});
    tick();
    EXPECT_EQ(cc->garbageCount, 1);
    EXPECT_EQ(cc->garbage[3]->opacity(), 253);
    EXPECT_TRUE(played(takeSounds(), "item_dust.mp3"));
    // It sinks into the bin, turning and shrinking, and never comes back.
    wait(1.1);
    EXPECT_EQ(cc->garbage[3]->scaleX(), 0);
    expectAt(cc->garbage[3], {87, 100});
    // Letting go after the drop must not start the flight home, which would make the piece free
    // again at 255.
    up({52, 152});
    wait(1);
    EXPECT_EQ(cc->garbage[3]->opacity(), 253);
}

TEST_F(ClinicCleaningTest, AReleasedPieceFliesHomeIsFreeAfterHalfASecondAndPulsesNoMore) {
    drag(clinic::kGarbageHomes[0], {400, 500});
    EXPECT_TRUE(played(takeSounds(), "tool_back_to_place.mp3"));
    EXPECT_EQ(cc->pickedGarbage, 0);
    EXPECT_NE(cc->garbage[0]->opacity(), 255);
    wait(0.35);
    expectAt(cc->garbage[0], clinic::kGarbageHomes[0]);
    // Being home is not yet being free: the piece arrives first and gets its 255 back a little
    // later, between 0.35 and 0.55 s after the release.
    EXPECT_NE(cc->garbage[0]->opacity(), 255);
    wait(0.2);
    EXPECT_EQ(cc->garbage[0]->opacity(), 255);
    const float scale = cc->garbage[0]->scaleX();
    // A pulse would change the scale in some frame, so it is sampled every sixth tick over 120
    // ticks.
    for (int i = 0; i < 20; ++i) {
        tick(6);
        EXPECT_EQ(cc->garbage[0]->scaleX(), scale);
    }
}

TEST_F(ClinicCleaningTest, StepOneEndsAtTheEndOfTheTouchThatBinsTheTenthPiece) {
    binGarbage(1, 9);
    // The finger stays down over the bin: all ten pieces are in, yet however long the wait, the
    // step holds until the release.
    holdDrag(clinic::kGarbageHomes[9], kOverBin);
    EXPECT_EQ(cc->garbageCount, 10);
    wait(3);
    EXPECT_EQ(cc->garbageCount, 10);
    EXPECT_EQ(cc->cleanStep, 1);
    up(kOverBin);
    // The release itself moves the count one past the ten pieces, so 11 means that the end of the
    // step has been set going, not that another piece was binned.
    EXPECT_EQ(cc->garbageCount, 11);
    // The two waits bracket the change of step between 2.55 and 2.65 s after the release.
    wait(2.55);
    EXPECT_EQ(cc->cleanStep, 1);
    wait(0.1);
    EXPECT_EQ(cc->cleanStep, 2);
    expectAt(cc->dustbinFront, clinic::kDustbinAway);
    EXPECT_TRUE(played(takeSounds(), "ParticleSound.mp3"));
    // The hint moves on to the tools 2.5 s after that touch.
    EXPECT_TRUE(cc->hand->isVisible());
}

TEST_F(ClinicCleaningTest, AFastRetouchOfAPieceFlyingHomeNeitherTakesItNorLosesTheStep) {
    binGarbage(1, 9);
    drag(clinic::kGarbageHomes[9], {400, 500});
    // The finger lands on the piece in mid-flight and goes to the bin.
    tick(5);
    const Vec2 inFlight = cc->garbage[9]->position();
    drag(inFlight, kOverBin);
    // The piece is not free until its flight is over, so this touch neither picks it up nor bins
    // it, and its release must not count as the end of the step.
    EXPECT_EQ(cc->garbageCount, 9);
    EXPECT_EQ(cc->pickedGarbage, 0);
    wait(0.6);
    expectAt(cc->garbage[9], clinic::kGarbageHomes[9]);
    drag(clinic::kGarbageHomes[9], kOverBin);
    // One drag adds two: the tenth piece makes 10 and the release that follows makes 11.
    EXPECT_EQ(cc->garbageCount, 11);
    wait(2.7);
    EXPECT_EQ(cc->cleanStep, 2);
}

TEST_F(ClinicCleaningTest, ToolsGoIntoTheCabinetAndTheMopComesAfterTheFourth) {
    binGarbage();
    wait(2.7);
    for (int i = 0; i < 3; ++i) {
        drag(clinic::kToolThumbHomes[i], kInCabinet);
        EXPECT_EQ(cc->toolCount, i + 1);
        EXPECT_EQ(cc->toolThumbs[i]->opacity(), 253);
        wait(1.1);
        EXPECT_TRUE(cc->cabinetTools[i]->isVisible());
        EXPECT_EQ(cc->toolThumbs[i]->scaleX(), 0);
    }
    // The fourth drops in mid-drag; the step moves on at that move.
    const Vec2 from = clinic::kToolThumbHomes[3];
    down(from);
    tick();
    // The loop stops at the very move that drops the tool, with the finger still down. This shows
    // that the step changes before any release, unlike the garbage step.
    for (int i = 1; i <= 10 && cc->toolCount < 4; ++i) {
        move(from + (kInCabinet - from) * (static_cast<float>(i) / 10));
        tick();
    }
    ASSERT_EQ(cc->toolCount, 4);
    EXPECT_EQ(cc->cleanStep, 3);
    up(kInCabinet);
    // Taking the sounds empties the record, so the check after the wait can only find the mop's
    // own arrival.
    takeSounds();
    // The mop comes 2 s after the drop, slides for 0.5 s and arrives 0.1 s
    // later: until then a touch on it takes nothing.
    wait(2.05);
    EXPECT_TRUE(played(takeSounds(), "panel_come.mp3"));
    wait(0.45);
    expectAt(cc->mop, clinic::kMopHome);
    // The mop already stands in its place but is not yet ready. Without this check the tap below
    // could pass or fail for reasons of timing alone.
    ASSERT_NE(cc->mop->tag(), 1);
    tap(clinic::kMopHome);
    EXPECT_EQ(cc->mop->opacity(), 255);
    wait(0.1);
    EXPECT_EQ(cc->mop->tag(), 1);
    down(clinic::kMopHome);
    tick();
    EXPECT_EQ(cc->mop->opacity(), 254);
}

TEST_F(ClinicCleaningTest, AFloorStainFallsTenAMoveAndGoesOnTheTwentySixth) {
    binGarbage();
    putToolsAway();
    const Vec2 at = clinic::kFloorStainPlaces[0] - kMopTip;
    down(clinic::kMopHome);
    tick();
    EXPECT_EQ(cc->floorStains[0]->opacity(), 255);
    takeSounds();
    // This move is the first of 25 before the check: 255 - 25 * 10 = 5. The 26th would go below
    // zero, so the opacity stops at 0 and the stain is counted then.
    move(at);
    tick();
    rub(at, 24);
    EXPECT_EQ(cc->floorStains[0]->opacity(), 5);
    EXPECT_EQ(cc->floorCount, 0);
    rub(at, 1);
    EXPECT_EQ(cc->floorStains[0]->opacity(), 0);
    EXPECT_EQ(cc->floorCount, 1);
    EXPECT_TRUE(played(takeSounds(), "ParticleSound.mp3"));
    // Moves over a stain that has gone must not count it again, or the step could end with other
    // stains left.
    rub(at, 5);
    EXPECT_EQ(cc->floorCount, 1);
}

TEST_F(ClinicCleaningTest, AFastRetouchOfTheMopFlyingHomeNeitherCleansNorLosesTheStep) {
    binGarbage();
    putToolsAway();
    const Vec2 last = clinic::kFloorStainPlaces[2] - kMopTip;
    holdDrag(clinic::kMopHome, clinic::kFloorStainPlaces[0] - kMopTip);
    rub(clinic::kFloorStainPlaces[0] - kMopTip, 26);
    rub(clinic::kFloorStainPlaces[1] - kMopTip, 26);
    rub(last, 25);
    up(last);
    tick();
    // The last stain is one move from gone, so even a single stroke by the flying mop would show,
    // and would end the step.
    ASSERT_EQ(cc->floorStains[2]->opacity(), 5);
    // The finger comes straight back onto the flying mop and rubs the last
    // stain: the mop is not in the hand, so nothing is cleaned.
    const Vec2 inFlight = cc->mop->position();
    holdDrag(inFlight, last, 2);
    rub(last, 5);
    up(last);
    EXPECT_EQ(cc->floorStains[2]->opacity(), 5);
    EXPECT_EQ(cc->cleanStep, 3);
    wait(0.6);
    expectAt(cc->mop, clinic::kMopHome);
    EXPECT_EQ(cc->mop->opacity(), 255);
    takeSounds();
    holdDrag(clinic::kMopHome, last, 4);
    EXPECT_EQ(cc->cleanStep, 4);
    // The count ends one past the three stains, and does so while the mop is still held.
    EXPECT_EQ(cc->floorCount, 4);
    up(last);
    wait(3);
    // The release after the step's end must not send for the wall cleaner a second time, so
    // exactly one arrival sound is allowed.
    EXPECT_EQ(count(takeSounds(), "panel_come.mp3"), 1);
    expectAt(cc->mop, clinic::kMopAway);
    expectAt(cc->wallCleaner, clinic::kWallCleanerArrival);
}

// The wall cleaner's tip is 53 left of the finger: stain 3 at x 762 is
// reached only from the right edge, and a finger a little in from it must do.
class WallEdgeTest : public ClinicCleaningTest, public ::testing::WithParamInterface<float> {};

TEST_P(WallEdgeTest, StainsAtTheRightEdgeComeOffWithTheFingerNearIt) {
    playToWall();
    const float x = GetParam();
    // With the finger at 767 the tip is at 714, 48 short of the stain's x; at 755 it is at 702, 60
    // short. Both must still touch the stain.
    holdDrag(clinic::kWallCleanerArrival, {x, 443});
    rub({x, 443}, 26);
    EXPECT_EQ(cc->wallStains[2]->opacity(), 0);
    // The cleaner is never let go between the stains: one touch goes straight up from the third to
    // the first.
    move({x, 859});
    tick();
    rub({x, 859}, 26);
    EXPECT_EQ(cc->wallStains[0]->opacity(), 0);
    EXPECT_EQ(cc->wallCount, 2);
}

INSTANTIATE_TEST_SUITE_P(FingerX, WallEdgeTest, ::testing::Values(767.0f, 755.0f));

TEST_F(ClinicCleaningTest, TheThirdWallStainBringsTheSponge) {
    playToSponge();
    // Only three stains exist, so at the end of the step this count is not the number of stains
    // cleaned.
    EXPECT_EQ(cc->wallCount, 5);
    EXPECT_EQ(cc->cleanStep, 5);
    expectAt(cc->wallCleaner, {1500, 127});
    expectAt(cc->sponge, clinic::kSpongeArrival);
    expectAt(cc->progressFrame, clinic::kProgressHome);
    expectAt(cc->progressBar, clinic::kProgressHome);
    EXPECT_EQ(cc->sponge->tag(), 1);
    // At 253 the cleaner is used up, where a release during its step would have brought it back to
    // 255.
    EXPECT_EQ(cc->wallCleaner->opacity(), 253);
}
