// Braces: the scene's layout and the five steps, from the X-ray switch to the
// teeth pulled straight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BracesFixture.h"
#include "SceneChecks.h"
#include "core/Sprite.h"
#include "shell/Screens.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::BracesTest;
using game::testing::expectAt;
using game::testing::kOnMachine;
using game::testing::kSwitch;
using game::testing::kTeethMiddle;
using game::testing::kWireIcons;
using game::testing::kWireTargets;
using game::testing::played;
namespace braces = braces_view_places;

namespace {

// Reads the picture names back in the order the sprites are given, so one vector comparison checks
// both which pictures are used and their order. Each pointer is dereferenced, so none may be null.
std::vector<std::string> pictures(const std::vector<Sprite*>& sprites) {
    std::vector<std::string> out;
    for (const Sprite* s : sprites) out.push_back(s->picture());
    return out;
}

template <size_t N>
std::vector<Sprite*> all(const std::array<Sprite*, N>& sprites) {
    return {sprites.begin(), sprites.end()};
}

}  // namespace

TEST_F(BracesTest, LevelTwoOpensThisScene) {
    auto scene = createLevelScene(2);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className(), "braces_view");
}

TEST_F(BracesTest, ElementsAreDrawnInTheOrderOfTheLayout) {
    const std::vector<Node*>& drawn = bv->children();
    // Holds sprites that must be direct children of the layer. The machine's four parts hang under
    // the machine itself, so they are left out here and checked against its own child list further
    // down.
    std::vector<Node*> table = {bv->background, bv->face.eyeWhites, bv->face.eyeballs,
                                bv->face.body,  bv->face.eyebrows,  bv->face.hair,
                                bv->openMouth,  bv->teeth,          bv->xrayFilm,
                                bv->toolTray,   bv->machine};
    for (Sprite* s : bv->marks) table.push_back(s);
    for (Sprite* s : bv->gelSpots) table.push_back(s);
    table.insert(table.end(), {bv->gelTubeIcon, bv->gelTube});
    for (Sprite* s : bv->bracketIcons) table.push_back(s);
    for (Sprite* s : bv->brackets) table.push_back(s);
    table.push_back(bv->bracketInHand);
    for (Sprite* s : bv->wireIcons) table.push_back(s);
    for (Sprite* s : bv->wires) table.push_back(s);
    for (Sprite* s : bv->videoBadges) table.push_back(s);
    // In the layer's drawing order, once each, in the table's order.
    std::vector<Node*> order;
    // The walk goes over the layer's children, not over the table, so the result carries the real
    // drawing order. A sprite missing from the layer makes the result shorter and one added twice
    // makes it longer; either way the comparison fails. Children outside the table, such as the
    // hand, are passed over.
    for (Node* n : drawn)
        if (std::find(table.begin(), table.end(), n) != table.end()) order.push_back(n);
    EXPECT_EQ(order, table);
    EXPECT_EQ(pictures({bv->machineBack, bv->machineSwitch, bv->xrayPicture, bv->scanLine}),
              (std::vector<std::string>{"Machin-Back-Part.png", "Button-Off.png", "Xray-Image.png",
                                        "Line-1.png"}));
    EXPECT_EQ(bv->machine->children(), (std::vector<Node*>{bv->machineBack, bv->machineSwitch,
                                                           bv->xrayPicture, bv->scanLine}));
    EXPECT_EQ(pictures({bv->popupPicture, bv->videoButton, bv->closeButton}),
              (std::vector<std::string>{"1zelto.png", "Ad-button_dovr.png", "Close_dv.png"}));
    EXPECT_EQ(bv->videoButton->tag(), braces_view::kVideoTag);
    EXPECT_EQ(bv->closeButton->tag(), braces_view::kCloseTag);
    // These numbers rank the pop-up's backdrop and layer above the hand at 50, and the hand above
    // the probe at 5.
    EXPECT_EQ(bv->popupBackdrop->localZOrder(), 1000);
    EXPECT_EQ(bv->popupLayer->localZOrder(), 1000);
    EXPECT_EQ(bv->hand->localZOrder(), 50);
    EXPECT_EQ(bv->probe->localZOrder(), 5);
    EXPECT_EQ(bv->panel(), coinPanal_braces_view);
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(BracesTest, ElementsStartWhereAndHowTheLayoutSays) {
    expectAt(bv->face.eyeWhites, {387.2f, 514.1f});
    expectAt(bv->face.hair, {393.2f, 579.9f});
    expectAt(bv->machine, {402.0f, 1023.1f});
    expectAt(bv->machineSwitch, {336.0f, 56.8f});
    // The X-ray picture is hidden by opacity and the scan line by visibility, so later checks have
    // to ask each of them in its own way.
    EXPECT_EQ(bv->xrayPicture->opacity(), 0);
    EXPECT_FALSE(bv->scanLine->isVisible());
    EXPECT_EQ(bv->xrayFilm->picture(), "Character-1-_Nagative.png");
    EXPECT_EQ(bv->xrayFilm->anchorPoint(), (Vec2{0.5f, 1}));
    EXPECT_EQ(bv->xrayFilm->midpoint(), (Vec2{0, 1}));
    // A change rate of 0 across and 1 upwards keeps the film at full width and lets the percentage
    // alter its height alone. With the midpoint's y at 1, it grows from the top edge downwards,
    // the way the machine is pulled.
    EXPECT_EQ(bv->xrayFilm->barChangeRate(), (Vec2{0, 1}));
    EXPECT_EQ(bv->xrayFilm->percentage(), 0);
    for (int i = 0; i < braces_view::kTeeth; ++i) {
        EXPECT_FALSE(bv->marks[i]->isVisible());
        // Opacity doubles as a record of progress. A mark at 255 has no gel yet and drops to 253
        // when it gets some; a fitted bracket is recognised by 254 and a placed wire by 253. The
        // eye can't tell these values apart, but the steps can, so full opacity matters here even
        // though the marks are invisible.
        EXPECT_EQ(bv->marks[i]->opacity(), 255);
        EXPECT_EQ(bv->gelSpots[i]->opacity(), 0);
        EXPECT_FALSE(bv->brackets[i]->isVisible());
        EXPECT_FLOAT_EQ(bv->brackets[i]->scale(), braces::kBracketScales[i]);
    }
    // Styles are numbered from 1 and the arrays from 0, hence the k - 1 throughout. The icons
    // start 200 points below their slot's yStart.
    for (int k = 1; k <= braces_view::kStyles; ++k) {
        const auto& slot = braces::kTray[k - 1];
        expectAt(bv->bracketIcons[k - 1], {slot.x, slot.yStart - 200});
        EXPECT_FLOAT_EQ(bv->bracketIcons[k - 1]->scale(), 0.8f);
    }
    // Style 1 needs no video badge, so its badge is parked at x 1000, beyond the design width of
    // 768. Style 3's badge lies exactly on its icon.
    expectAt(bv->videoBadges[0], {1000, 1000});
    expectAt(bv->videoBadges[2], bv->bracketIcons[2]->position());
    expectAt(bv->popupBackdrop, braces::kBackdropAway);
    EXPECT_EQ(bv->popupBackdrop->opacity(), 0);
    EXPECT_EQ(bv->popupLayer->scale(), 0);
    expectAt(bv->videoButton, {384, 348});
    expectAt(bv->closeButton, {585, 660});
    EXPECT_TRUE(bv->hand->isVisible());
    EXPECT_EQ(bv->hand->rotation(), 90);
    // A state of 10 means that the step is still closed. It becomes 0 when the step before is
    // done: taking the X-ray opens the gel, the twentieth gel spot opens the brackets, and the
    // wires follow the last bracket.
    EXPECT_EQ(bv->gelState, 10);
    EXPECT_EQ(bv->bracketState, 10);
    EXPECT_EQ(bv->wireState, 10);
}

TEST_F(BracesTest, EachPatientHasTheirOwnPicturesAndEyePlaces) {
    // Only the eye whites move from patient to patient. The eyeballs are expected at the same
    // point for all four.
    const Vec2 eyes[] = {{387.2f, 514.1f}, {391.2f, 512}, {396.0f, 517.4f}, {396.0f, 512}};
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        startScene(p);
        tick();
        const std::string n = std::to_string(p);
        EXPECT_EQ(bv->face.body->picture(), "ch_" + n + "_brushing_Character.png");
        EXPECT_EQ(bv->xrayFilm->picture(), "Character-" + n + "-_Nagative.png");
        expectAt(bv->face.eyeWhites, eyes[p - 1]);
        expectAt(bv->face.eyeballs, {394.4f, 513.2f});
    }
    EXPECT_TRUE(missingNames().empty());
}

// ---------------------------------------------------------------------------
// Step 1: the X-ray.

TEST_F(BracesTest, TheSwitchIsFoundInTheMachinesOwnSpaceAndTheSameTapDoesNotTakeTheMachine) {
    wait(0.2);
    // Empties the record of sounds, so the exact comparison below sees nothing but what the tap
    // caused.
    takeSounds();
    tap(kSwitch);
    // State 1 is switched on but not held. Had the same tap also taken the machine, the state
    // would be 2 and busy would be 1, as in the sliding test.
    EXPECT_EQ(bv->machineState, 1);
    EXPECT_EQ(bv->busy, 0);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"button_touch.mp3"}));
    // A tap on the machine away from the switch while it is off does nothing.
    startScene(1);
    wait(0.2);
    tap(kOnMachine);
    EXPECT_EQ(bv->machineState, 0);
}

// Where the finger goes while the machine is held, and where the machine
// then stands (design points): it keeps to its column and between its stops.
constexpr struct {
    // The stops are not a plain clamp. A finger left of the column puts the machine at x 401 and
    // one to the right puts it at 400, while 400.5 is kept as it is. In height, 1100 falls back to
    // 1021, yet 1022 is still accepted. A change to an ordinary clamp would therefore fail the
    // first, second, fourth and fifth rows.
    Vec2 finger, machine;
} kMachineStops[] = {
    {{100, 800}, {401, 800}},   {{700, 900}, {400, 900}},   {{400.5f, 850}, {400.5f, 850}},
    {{300, 1100}, {401, 1021}}, {{402, 1022}, {400, 1022}},
};

TEST_F(BracesTest, TheMachineOnlySlidesUpAndDownBetweenItsStops) {
    switchOn();
    down(kOnMachine);
    tick();
    EXPECT_EQ(bv->machineState, 2);
    EXPECT_EQ(bv->busy, 1);
    // The finger stays down through all the rows, so each one starts where the row before left the
    // machine, and running into a stop must not end the hold.
    for (const auto& c : kMachineStops) {
        move(c.finger);
        tick();
        expectAt(bv->machine, c.machine);
    }
    EXPECT_EQ(bv->machineState, 2);
}

// On a window 1.125 times the design size each way, the scene's points all
// grow by that much, and so do the machine's stops.
TEST_F(BracesTest, TheMachinesStopsGrowWithTheWindow) {
    // A float holds 1.125 exactly, so the window is exactly 864 by 1152 and scaling adds no
    // rounding of its own to that size.
    constexpr float k = 1.125f;
    // The size has to be set before the scene is created, since the scene lays out its points for
    // the resolution it finds.
    Director::instance().setDesignResolutionExactFit({768 * k, 1024 * k});
    auto scene = braces_view::createScene();
    // The fixture's pointer still refers to the earlier scene, so it is set anew. This must happen
    // before the scene is moved into the director on the next line, after which the local pointer
    // is empty. The cast relies on the layer being the scene's first child.
    bv = static_cast<braces_view*>(scene->children().front());
    Director::instance().replaceScene(std::move(scene));
    wait(0.2);
    tap(kSwitch * k);
    ASSERT_EQ(bv->machineState, 1);
    down(kOnMachine * k);
    tick();
    ASSERT_EQ(bv->machineState, 2);
    for (const auto& c : kMachineStops) {
        move(c.finger * k);
        tick();
        expectAt(bv->machine, c.machine * k);
    }
    EXPECT_EQ(bv->machineState, 2);
}

TEST_F(BracesTest, TheFilmKeepsItsPercentageAcrossReleasesAndGrowsOnFromThere) {
    switchOn();
    pullMachine({400, 900}, 4);
    // Each step of the pull adds 2.3 to the percentage: four steps give 9.2, and three more after
    // the release give 16.1. A film that started again from zero would show 6.9 at the end.
    EXPECT_NEAR(bv->xrayFilm->percentage(), 4 * 2.3f, 1e-3);
    up({400, 900});
    tick();
    // Letting go returns the machine to state 1, on but not held, and leaves it at the height
    // where it was dropped rather than sending it home.
    EXPECT_EQ(bv->machineState, 1);
    expectAt(bv->machine, {400, 900});
    wait(0.4);
    EXPECT_EQ(bv->busy, 0);
    EXPECT_NEAR(bv->xrayFilm->percentage(), 4 * 2.3f, 1e-3);
    takeSounds();
    pullMachine({400, 850}, 3);
    EXPECT_NEAR(bv->xrayFilm->percentage(), 7 * 2.3f, 1e-3);
    EXPECT_TRUE(played(takeSounds(), "serchingSound Effect.mp3"));
}

TEST_F(BracesTest, TheXRayIsTakenOnceTheMachinesBoxReachesTheTeeth) {
    switchOn();
    // At y 672 the machine is still just being held. The next move, to 660, is the one that brings
    // its box to the teeth, so the two heights enclose the trigger point.
    pullMachine({400, 672}, 4);
    EXPECT_EQ(bv->machineState, 2);
    takeSounds();
    move({400, 660});
    tick();
    EXPECT_EQ(bv->machineState, 3);
    // The machine leaves the finger at this moment: the finger is at 660, but the machine is set
    // to 621 for the scan.
    expectAt(bv->machine, {400, 621});
    EXPECT_FALSE(bv->xrayFilm->isVisible());
    EXPECT_EQ(bv->xrayFilm->percentage(), 0);
    EXPECT_TRUE(played(takeSounds(), "targetDetected.mp3"));
    // The gel step opens at once, some six seconds before its tube arrives. Until then busy stays
    // at 1, and a new touch does nothing while it is set.
    EXPECT_EQ(bv->gelState, 0);
    wait(0.5);
    EXPECT_TRUE(bv->scanLine->isVisible());
    wait(3.2);
    EXPECT_EQ(bv->xrayPicture->opacity(), 0);
    wait(1.6);
    // By now 5.3 seconds have passed and the machine has left through the top of the 1024-high
    // design. Busy is released only after the gel tube has come in.
    expectAt(bv->machine, {400, 2000});
    EXPECT_EQ(bv->busy, 1);
    wait(0.9);
    expectAt(bv->gelTubeIcon, braces::kGelTubeIconHome);
    expectAt(bv->gelTube, braces::kGelTubeHome);
    EXPECT_FALSE(bv->gelTube->isVisible());
    EXPECT_EQ(bv->busy, 0);
}

// ---------------------------------------------------------------------------
// Step 2: the gel.

TEST_F(BracesTest, ASecondGelPickShowsOnlyTheMarksStillWithoutGel) {
    playToGel();
    takeGelTube();
    for (int i = 1; i <= 20; ++i) EXPECT_TRUE(bv->marks[i - 1]->isVisible());
    gel(1);
    gel(15);
    up({500, 500});
    takeSounds();
    // Gives the tube time to fly home. Only then is the state 0 again and a second pick possible.
    wait(0.7);
    EXPECT_EQ(bv->gelState, 0);
    // Gelled marks are already on show; hidden again, they show which marks
    // the pick brings out.
    for (Sprite* mark : bv->marks) mark->setVisible(false);
    takeGelTube();
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(bv->marks[i - 1]->isVisible(), i != 1 && i != 15) << i;
    // The pick tells gelled teeth by this opacity, so it must survive both the tube's return and
    // the second pick. The gel spot itself stays fully opaque.
    EXPECT_EQ(bv->marks[14]->opacity(), 253);
    EXPECT_EQ(bv->gelSpots[14]->opacity(), 255);
    EXPECT_EQ(bv->gelCount, 2);
}

TEST_F(BracesTest, TheLowestFreeToothUnderTheNozzleTakesTheGelOneSpotAMove) {
    playToGel();
    takeGelTube();
    // Teeth 1 and 2 are both under the nozzle here: 1 first, then 2.
    const Vec2 between = (mark(1) + mark(2)) * 0.5f;
    // The helper turns a point on the teeth into the finger position that puts the nozzle there,
    // as the nozzle and the finger are not at the same place.
    move(nozzleOn(between));
    tick();
    EXPECT_EQ(bv->marks[0]->opacity(), 253);
    EXPECT_EQ(bv->marks[1]->opacity(), 255);
    expectAt(bv->gelTube, braces::kGelSnapPoints[0]);
    // The tube is held at its snap point while the gel goes on, so a move made earlier would not
    // count. After the wait the same position passes over tooth 1, now at 253, and tooth 2 takes
    // the gel.
    wait(1.2);
    move(nozzleOn(between));
    tick();
    EXPECT_EQ(bv->marks[1]->opacity(), 253);
    EXPECT_EQ(bv->gelCount, 2);
}

TEST_F(BracesTest, TheTubeStaysAtTheSnapPointThroughALiftAndGoesOnWithoutANewPick) {
    playToGel();
    takeGelTube();
    move(nozzleOn(mark(5)));
    tick();
    // State 2 is the tube at work on a tooth. A lift in this state is ignored, so the tube neither
    // flies home nor gives up the spot.
    EXPECT_EQ(bv->gelState, 2);
    up(nozzleOn(mark(5)));
    tick();
    EXPECT_EQ(bv->gelState, 2);
    expectAt(bv->gelTube, braces::kGelSnapPoints[4]);
    EXPECT_TRUE(bv->gelTube->isVisible());
    wait(1.2);
    // The finger is up, yet the state is 1, the same as for a held tube, and busy is still set.
    // That is why the next drag can carry on without a touch on the tray.
    EXPECT_EQ(bv->gelState, 1);
    EXPECT_EQ(bv->busy, 1);
    // The touch-began does nothing while busy; the drag carries the tube on.
    down({600, 600});
    tick();
    move(nozzleOn(mark(6)));
    tick();
    EXPECT_EQ(bv->marks[5]->opacity(), 253);
    EXPECT_EQ(bv->gelCount, 2);
}

TEST_F(BracesTest, AfterTheTwentiethSpotTheGelStepStaysClosed) {
    playToGel();
    takeGelTube();
    // The first nineteen spots go through the helper. The last one is made by hand so that its
    // immediate effects can be checked before any time passes.
    for (int i = 1; i <= 19; ++i) gel(i);
    takeSounds();
    move(nozzleOn(mark(20)));
    tick();
    EXPECT_EQ(bv->gelState, 3);
    // Two spots give a count of 2, but the twentieth gives 21, because closing the step adds one
    // more. The brackets count the same way.
    EXPECT_EQ(bv->gelCount, 21);
    EXPECT_FALSE(bv->marks[19]->isVisible());
    EXPECT_EQ(bv->bracketState, 0);
    up({500, 500});
    wait(5);
    const auto sounds = takeSounds();
    // In state 3 the lift no longer sends the tube back to the tray. It flies off to the left
    // instead, and the bracket icons come in.
    EXPECT_FALSE(played(sounds, "return_tool.mp3"));
    EXPECT_TRUE(played(sounds, "coloring_selected.mp3"));
    EXPECT_TRUE(played(sounds, "tool_fly_back.mp3"));
    expectAt(bv->gelTubeIcon, {-200, 33.4f});
    for (int k = 1; k <= 12; ++k) expectAt(bv->bracketIcons[k - 1], trayRest(k));
    // The tube's tray place, where no bracket icon lies, no longer takes a touch.
    tap({375, 30});
    tap({-200, 33.4f});
    wait(1);
    EXPECT_FALSE(bv->gelTube->isVisible());
    EXPECT_EQ(bv->gelState, 3);
    EXPECT_FALSE(played(takeSounds(), "return_tool.mp3"));
}

// ---------------------------------------------------------------------------
// Step 3: the brackets.

TEST_F(BracesTest, ABracketIsNotFittedOnAToothThatHasOneTheNextFreeOneWins) {
    playToBrackets();
    fitBracket(1, 5);
    EXPECT_EQ(bv->brackets[4]->opacity(), 254);
    EXPECT_FALSE(bv->gelSpots[4]->isVisible());
    // Over tooth 5 again: nothing; dragged on to tooth 6, it fits there.
    down(trayRest(2));
    tick();
    move(bracketPlace(5));
    tick();
    // The bracket is still in hand over the occupied tooth: neither dropped nor counted, and free
    // to be dragged further.
    EXPECT_EQ(bv->bracketState, 1);
    EXPECT_EQ(bv->bracketCount, 1);
    move(bracketPlace(6));
    tick();
    EXPECT_EQ(bv->brackets[5]->opacity(), 254);
    EXPECT_EQ(bv->bracketCount, 2);
    // State 2 lasts while the bracket is being fitted. Less than half a second later the tray is
    // open for the next pick, without waiting for the finger to lift.
    EXPECT_EQ(bv->bracketState, 2);
    wait(0.45);
    EXPECT_EQ(bv->bracketState, 0);
}

TEST_F(BracesTest, EachBracketKeepsTheStyleOfItsOwnPick) {
    playToBrackets();
    fitBracket(2, 1);
    fitBracket(1, 11);
    fitBracket(2, 15);
    EXPECT_EQ(
        pictures({bv->brackets[0], bv->brackets[10], bv->brackets[14]}),
        (std::vector<std::string>{"Object-2_Use.png", "Object-1_Use.png", "Object-2_Use.png"}));
    // This field holds just the latest pick. The bracket on tooth 11 has to keep style 1 although
    // style 2 was chosen after it.
    EXPECT_EQ(bv->selectedBracket, 2);
    EXPECT_FALSE(bv->brackets[1]->isVisible());
}

TEST_F(BracesTest, TheTwentiethBracketClosesTheStepAndBringsTheWires) {
    playToBrackets();
    // Alternates the two styles that need no video: odd teeth get style 2 and even teeth style 1.
    for (int i = 1; i <= 19; ++i) fitBracket(1 + i % 2, i);
    takeSounds();
    fitBracket(1, 20);
    EXPECT_EQ(bv->bracketCount, 21);
    EXPECT_EQ(bv->bracketState, 3);
    EXPECT_TRUE(played(takeSounds(), "coloring_selected.mp3"));
    wait(1.0);
    expectAt(bv->bracketIcons[0], {153.6f, -200});
    expectAt(bv->videoBadges[5], {bv->videoBadges[5]->position().x, -200});
    wait(2.0);
    expectAt(bv->wireIcons[0], kWireIcons[0]);
    expectAt(bv->wireIcons[1], kWireIcons[1]);
    EXPECT_EQ(bv->wireState, 0);
    down(trayRest(1));
    tick();
    EXPECT_FALSE(bv->bracketInHand->isVisible());
    EXPECT_EQ(bv->bracketState, 3);
}

// Before the first bracket a release shows the hand again; after it, no.
// For the wires it is the other way round.
TEST_F(BracesTest, AReleaseRestartsTheHintOnlyBeforeTheFirstBracketAndAfterTheFirstWire) {
    playToBrackets();
    // Takes a bracket, carries it to a point away from the teeth and lets go. The 0.7 seconds
    // cover both the flight back to the tray and the return of the hint.
    const auto releaseBracket = [this] {
        down(trayRest(1));
        tick();
        move({700, 600});
        tick();
        up({700, 600});
        wait(0.7);
    };
    releaseBracket();
    EXPECT_TRUE(bv->hand->isVisible());
    expectAt(bv->bracketInHand, trayRest(1));
    EXPECT_FALSE(bv->bracketInHand->isVisible());
    fitBracket(1, 1);
    releaseBracket();
    EXPECT_FALSE(bv->hand->isVisible());
    // An invisible hand could still have a delayed show waiting. With no action running, the hint
    // can't come back later.
    EXPECT_EQ(bv->hand->numberOfRunningActions(), 0);

    for (int i = 2; i <= 20; ++i) fitBracket(1, i);
    wait(3.7);
    const auto releaseWire = [this](int k) {
        down(kWireIcons[k - 1]);
        tick();
        move({700, 600});
        tick();
        up({700, 600});
        wait(0.7);
    };
    releaseWire(1);
    EXPECT_FALSE(bv->hand->isVisible());
    // A wire that was not placed stays at 255, so it can be picked again.
    EXPECT_EQ(bv->wires[0]->opacity(), 255);
    EXPECT_TRUE(bv->wireIcons[0]->isVisible());
    placeWire(1);
    releaseWire(2);
    EXPECT_TRUE(bv->hand->isVisible());
    EXPECT_TRUE(bv->wireIcons[1]->isVisible());
}

// ---------------------------------------------------------------------------
// Steps 4 and 5: the wires and the pull.

TEST_F(BracesTest, ThePullStepOpensOnTheMoveEventAfterTheSecondWire) {
    playToWires();
    placeWire(1);
    expectAt(bv->wires[0], {403.2f, 370.5f});
    EXPECT_EQ(bv->wires[0]->opacity(), 253);
    down(kWireIcons[1]);
    tick();
    // The second wire is placed by hand, with a single move, because any further move event would
    // already open the pull and hide the stage being tested.
    move(kWireTargets[1]);
    tick();
    EXPECT_EQ(bv->wireCount, 2);
    expectAt(bv->wires[1], {402.0f, 247.0f});
    up(kWireTargets[1]);
    wait(0.7);
    EXPECT_EQ(bv->wireState, 0);
    // A tap has no move: still closed, and a tap on the teeth does nothing.
    tap(kTeethMiddle);
    wait(0.7);
    EXPECT_EQ(bv->wireCount, 2);
    EXPECT_EQ(bv->teeth->picture(), "Teeth_1.png");
    down({600, 600});
    tick();
    // The finger moves over empty space and carries no tool. The move event alone takes the count
    // from 2 to 3; the state follows about half a second later.
    move({610, 600});
    tick();
    EXPECT_EQ(bv->wireCount, 3);
    up({610, 600});
    wait(0.55);
    EXPECT_EQ(bv->wireState, 3);
    EXPECT_TRUE(bv->hand->isVisible());
}

TEST_F(BracesTest, AFingerThatKeepsDraggingAfterTheSecondWireOpensThePullAtOnce) {
    playToWires();
    placeWire(1);
    down(kWireIcons[1]);
    tick();
    move(kWireTargets[1]);
    tick();
    EXPECT_EQ(bv->wireCount, 2);
    // Five points are enough, as the distance doesn't matter. The finger has not been lifted since
    // it took the wire.
    move(kWireTargets[1] + Vec2{5, 0});
    tick();
    EXPECT_EQ(bv->wireCount, 3);
    wait(0.55);
    EXPECT_EQ(bv->wireState, 3);
}

TEST_F(BracesTest, ATapOnTheTeethBeforeBothWiresAreInDoesNothing) {
    // Run at three stages: at the start of the scene, with the wires on offer, and with one wire
    // in. Emptying the sounds first makes sure that an ouch could come from this tap alone.
    const auto tapTeeth = [this] {
        takeSounds();
        tap(kTeethMiddle);
        wait(0.7);
        EXPECT_EQ(bv->teeth->picture(), "Teeth_1.png");
        EXPECT_FALSE(played(takeSounds(), "ouch.mp3"));
    };
    tapTeeth();
    playToWires();
    tapTeeth();
    placeWire(1);
    tapTeeth();
    EXPECT_EQ(bv->wireCount, 1);
    EXPECT_EQ(bv->wireState, 0);
}

TEST_F(BracesTest, TheTapOnTheTeethPullsThemStraightAndTheNextButtonComes) {
    playToWires();
    placeWire(1);
    placeWire(2);
    down({600, 600});
    tick();
    move({610, 600});
    up({610, 600});
    wait(0.7);
    takeSounds();
    tap(kTeethMiddle);
    // State and teeth change with the tap itself, while the wires and brackets take a moment to
    // fall.
    EXPECT_EQ(bv->wireState, 4);
    EXPECT_EQ(bv->teeth->picture(), "Teeth_2-After-wire-pull.png");
    const auto sounds = takeSounds();
    EXPECT_TRUE(played(sounds, "ouch.mp3"));
    EXPECT_TRUE(played(sounds, "button_touch.mp3"));
    wait(0.6);
    // The wire and the bracket each end exactly 500 points below the place where they were fitted.
    expectAt(bv->wires[0], {403.2f, 370.5f - 500});
    expectAt(bv->brackets[0], bracketPlace(1) - Vec2{0, 500});
    for (Sprite* mark : bv->marks) EXPECT_FALSE(mark->isVisible());
    wait(0.7);
    EXPECT_TRUE(played(takeSounds(), "cheer.mp3"));
    EXPECT_NE(bv->lastParticle("effect_juqing01_star01.plist"), nullptr);
    expectAt(bv->panel()->nextButton(), {360, 963});
    EXPECT_TRUE(missingNames().empty());
}
