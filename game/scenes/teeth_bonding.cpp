// Level 1, teeth bonding: the scene's nodes and the steps of the first mouth
// view, from the clamp to the cavity gel. The pop-up steps live in
// teeth_bonding_popup.cpp.
//
// The shape every treatment scene follows: the elements built in the order
// they are drawn, one line each; the touch handlers list the steps in the
// order the game tests them, each step a small named function; states and
// counters under their own names; delays and places written where they act.
#include "scenes/teeth_bonding.h"

#include <string>

#include "core/AudioEngine.h"
#include "core/Director.h"
#include "scenes/SceneKit.h"
#include "scenes/teeth_bonding_places.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"

using namespace eng;
using namespace teeth_bonding_places;
using kit::addParticles;
using kit::addSprite;
using kit::dp;
using kit::flyTo;
using kit::hidden;
using kit::playSound;
using kit::trayIn;
using kit::trayOut;

namespace {

// The table is a function-local static, built on the first call and then shared, so the reference
// passed to TreatmentScene stays valid after the constructor returns.
const TreatmentTable& teethBondingTable() {
    static const TreatmentTable table{
        .className = "teeth_bonding",
        .panelSlot = &coinPanal_teeth_bonding,
        .burstFiles = {"newParticles_1_.plist", "newParticles_2_.plist", "success_2.plist",
                       "newParticles_3.plist", "newParticles_4.plist"},
        .praiseAfterBurst = true,
        .toolCompletePoint = kMouthMiddle,
    };
    return table;
}

}  // namespace

teeth_bonding::teeth_bonding() : TreatmentScene(teethBondingTable()) {
    // The order of these calls is the drawing order: the pop-up's pictures come after the first
    // view's tools and so lie over them. Moving a call changes what covers what.
    buildPatient();
    buildMouthView();
    buildTools();
    buildPopUp();
    buildHelpers();

    // The tray waits 0.5 s and slides in for 1.0 s, so the hint at 1.5 s starts just as it lands.
    // Later steps are timed in the same way; change a delay and its hint together.
    nextHintAfter(1.5f, {{573.6f, 60.4f}, {288.0f, 324.5f}});
    clampTray->runAction(trayIn(0.5f, 1.0f, dp(kClampTrayHome)));
}

// A scene left in the middle of brushing takes its looping sound with it.
teeth_bonding::~teeth_bonding() {
    // State 5 is the brush in hand, the one state with a live loop: takeBrush starts it, and
    // releaseBrush and finishBrushing both stop it on leaving that state. In other states the id
    // names no running loop.
    if (pasteState == 5) Director::instance().audio().stopEffect(brushEffectId);
}

std::unique_ptr<teeth_bonding> teeth_bonding::create() {
    return std::make_unique<teeth_bonding>();
}

std::unique_ptr<Scene> teeth_bonding::createScene() {
    return makeScene("teeth_bonding", create());
}

// ---------------------------------------------------------------------------
// The element table, in drawing order.

void teeth_bonding::buildPatient() {
    background = addSprite(*this, "Background.png", dp(384, 512));
    // Patients are numbered from 1 and the table from 0.
    face = kit::addPatientFace(*this, kFaces[kit::patient() - 1]);
    toolPlate = addSprite(*this, "Plate.png", dp(kPlateHome));
}

void teeth_bonding::buildMouthView() {
    // The open mouth starts at scale 0 because mouth_open_action grows it. The clean mouth waits
    // at full size, merely hidden, since finishGels swaps it in at one stroke in the same place.
    openMouth = hidden(addSprite(*this, "open_Mouth.png", dp(kMouthCentre), 0));
    cleanMouth = hidden(addSprite(*this, "clean_Mouth.png", dp(kMouthCentre)));
    clampTray = addSprite(*this, "Clamp-Penal.png", dp(1200, 80.2f));
    for (int i = 0; i < 2; ++i) {
        // Half 0 waits far to the left and half 1 far to the right, so that they fly in from
        // opposite sides.
        clampHalves[i] = hidden(addSprite(*this, kit::numbered("Clamp-Use_%d.png", i + 1),
                                          dp(i == 0 ? -500 : 1200, 330.8f)));
        // This replaces the scale addSprite gave: full width but a fifth of the height, a nearly
        // shut clamp. mouth_open_action later grows the halves to full height.
        clampHalves[i]->setScale(design::xFactor(), 0.2f * design::yFactor());
    }
    lightTray = addSprite(*this, "Light-Penal.png", dp(1200, 82.9f));
    waterRemoverTray = addSprite(*this, "Water-Removal-Penal.png", dp(1500, 73.9f));
    toothpasteTray = addSprite(*this, "Tooth-Paste_Penal.png", dp(1500, 80.2f));
    objectRemoverTray = addSprite(*this, "teeth_Removar-Penal.png", dp(1500, 75.7f));
    gelTray = addSprite(*this, "Removar_Penal.png", dp(1500, 75.7f));
    for (int i = 0; i < 3; ++i)
        teethToPull[i] = hidden(
            addSprite(*this, kit::numbered("Teeth-%d-for-Remove.png", i + 1), dp(kMouthCentre), 0));
    dirt = hidden(addSprite(*this, "Teeth-Dirt.png", dp(kMouthCentre), 0));
    for (int i = 0; i < 4; ++i)
        objects[i] =
            hidden(addSprite(*this, kit::numbered("Object-%d.png", i + 1), dp(kMouthCentre), 0));
    water = hidden(addSprite(*this, "Water.png", dp(kMouthCentre), 0));
    for (int i = 0; i < 4; ++i) {
        // Gels are placed at full size with opacity 0, not at scale 0: their boxes must already be
        // there for the applicator's tip to meet, and the opacity of 0 marks the cavity as
        // unfilled.
        gels[i] = addSprite(*this, kit::numbered("Gel-%d.png", i + 1), dp(kGelPlaces[i]));
        gels[i]->setOpacity(0);
    }
    for (int i = 0; i < 4; ++i) {
        gelRings[i] = hidden(addSprite(*this, "white_ring.png", dp(kGelPlaces[i]), 0.8f));
        // The rings spin from the start while hidden, so taking the applicator needs no more than
        // to show them.
        kit::spinForever(*gelRings[i]);
    }
}

void teeth_bonding::buildTools() {
    lamp = addSprite(*this, "Light-Off.png", dp(kLampAway));
    waterRemover = hidden(addSprite(*this, "Water-remover-Use.png", dp(kWaterRemoverHome)));
    // The anchor is the point of the picture that a position refers to, so this decides where the
    // tool sits under the finger. The tip offset in kWaterRemoverTip is measured from the same
    // point; change the two together.
    waterRemover->setAnchorPoint({0.2f, 0.8f});
    brush = addSprite(*this, "Brush-Use.png", dp(1500, 128.9f));
    // Paste and foam are children of the brush: their places are relative to it and they travel
    // with it without code of their own. The brush has to be built first. The paste stays at scale
    // 0 until the tube is squeezed.
    paste = addSprite(*brush, "Paste.png", dp(70.8f, 68.5f), 0);
    paste->setAnchorPoint({0.9f, 0.5f});
    brushFoam = hidden(addParticles(*brush, "teeth_particle_2.plist", dp(45.6f, 86.5f),
                                    ParticleConfig::kEndless, 15));
    brushFoam->setScale(design::xFactor(), design::yFactor());
    toothpasteTube = addSprite(*this, "Tooth-Paste.png", dp(-200, 150.5f));
    pasteCap = addSprite(*this, "Paste-Cap.png", dp(-200, 159.5f));
    objectRemover = hidden(addSprite(*this, "teeth_Removar-Use.png", dp(1500, 75.7f)));
    gelApplicator = hidden(addSprite(*this, "Removar-Use.png", dp(1500, 75.7f)));
}

void teeth_bonding::buildPopUp() {
    popupBackdrop = addSprite(*this, "bg.png", dp(kPopUpCentre), 0);
    popupFrame = addSprite(*this, "panel.png", dp(kPopUpCentre), 0);
    popupMouth = addSprite(*this, "Mouth.png", dp(kPopUpCentre), 0);
    for (int i = 0; i < 3; ++i)
        bloodSpots[i] = addSprite(*this, kit::numbered("Blood_%d.png", i + 1), dp(kPopUpCentre), 0);
    for (int i = 0; i < 3; ++i)
        popupTeeth[i] =
            addSprite(*this, kit::numbered("Teeth-%d-for-Remove.png", i + 1), dp(kPopUpCentre), 0);
    for (int i = 0; i < 3; ++i)
        cottons[i] = hidden(addSprite(*this, "Cotton.png", dp(kCottonPlaces[i])));
    for (int i = 0; i < 3; ++i)
        newTeeth[i] =
            hidden(addSprite(*this, kit::numbered("New-Teeth-%d.png", i + 1), dp(kPopUpCentre)));
    secondPlate = addSprite(*this, "Plate.png", dp(1500, 77.5f));
    pluckerTray = addSprite(*this, "Plucker-Penal.png", dp(1500, 63.1f));
    plucker = hidden(addSprite(*this, "Plucker-Close.png", dp(1500, 56.8f)));
    cottonTray = addSprite(*this, "Cotton-Penal.png", dp(1500, 63.1f));
    cottonInHand = hidden(addSprite(*this, "Cotton-Use.png", dp(1500, 63.1f)));
    for (int i = 0; i < 3; ++i)
        thumbnails[i] = addSprite(*this, kit::numbered("New-Teeth-%d.png", i + 1), dp(1500, 73.0f));
    targetRing = hidden(addSprite(*this, "circle_ring.png", dp(1500, 77.5f)));
}

// What the player never sees: the tool tip, the brushing zones, the glow of
// the light, the frame's buttons kept off screen, and the hint hand.
void teeth_bonding::buildHelpers() {
    // The probe is an invisible box standing for the tip of the tool in hand. Each drag that uses
    // it moves it to the touch point plus that tool's offset and tests this box, not the tool's
    // whole picture. Its scale of 0.7 therefore sets how near a tip must come to count as a hit.
    probe = hidden(addSprite(*this, "CloseNormal.png", dp(526.4f, 96.0f), 0.7f, 5));
    for (int i = 0; i < 4; ++i)
        brushingZones[i] = hidden(addSprite(*this, "CloseNormal.png", dp(kBrushingZones[i])));
    lightGlow = hidden(
        addParticles(*this, "Mervo_clean.plist", dp(kMouthMiddle), ParticleConfig::kEndless, 15));
    lightGlow->setScale(design::xFactor(), design::yFactor());
    placeOffScreenButtons({50.4f, 914.9f});
    addHand({118.1f, 331.2f}, 90);
}

// ---------------------------------------------------------------------------
// Touch handlers: every step whose state and box match, in the game's order.

void teeth_bonding::touchBegan() {
    // The tests follow one another without an else, so a state set by one line is already seen by
    // the next within the same tap. takeLightTray sets lightState to 1, for instance, and the lamp
    // test right below then runs too; the lamp is still at its far place, as its flight has just
    // been started.
    if (clampState == 0 && touched(clampTray)) takeClampTray();
    if (lightState == 0 && touched(lightTray)) takeLightTray();
    if (lightState == 1 && touched(lamp)) switchOnLamp();
    if (suctionState == 0 && touched(waterRemoverTray)) takeWaterRemover();
    if (pasteState == 0 && touched(toothpasteTray)) takeToothpasteTray();
    if (pasteState == 1 && touched(pasteCap)) openPasteCap();
    if (pasteState == 2 && touched(toothpasteTube)) takeTube();
    if (pasteState == 4 && touched(brush)) takeBrush();
    if (objectState == 0 && touched(objectRemoverTray)) takeObjectRemover();
    if (cavityGelState == 0 && touched(gelTray)) takeGelApplicator();
    if (cavityGelState == 3) tapToothToPull();
    if (pluckerState == 0 && touched(pluckerTray)) takePlucker();
    if (pluckerState == 1) pullTooth();
    // Taking the cotton or a new tooth ends the touch there.
    if (cottonState == 0 && touched(cottonTray)) {
        takeCotton();
        return;
    }
    if (takeNewTooth()) return;
    if (pulledCount == 3) finishPulling();
}

void teeth_bonding::touchMoved() {
    // A drag that hits its goal moves its state on, so the moves that follow no longer reach it
    // and the tool stays where the step has put it.
    if (clampState == 1) dragClamp();
    if (suctionState == 1) dragWaterRemover();
    if (pasteState == 3) dragTube();
    if (pasteState == 5) dragBrush();
    if (objectState == 1) dragObjectRemover();
    if (cavityGelState == 1) dragGelApplicator();
    if (cottonState == 1) dragCotton();
    if (heldNewTooth() != 0) dragNewTooth();
    // A step that counts several targets ends once the event's drags are done.
    if (cavityGelCount == 4) finishGels();
    if (cottonCount == 3) finishCottons();
}

void teeth_bonding::touchEnded() {
    // A release runs just for a tool still in hand. Once a drag has hit, the state is past the
    // held value, and lifting the finger leaves the tool's running sequence alone.
    if (clampState == 1) releaseClamp();
    if (suctionState == 1) releaseWaterRemover();
    if (pasteState == 5) releaseBrush();
    if (pasteState == 3) releaseTube();
    if (objectState == 1) releaseObjectRemover();
    if (cavityGelState == 1) releaseGelApplicator();
    if (cottonState == 1) releaseCotton();
    if (heldNewTooth() != 0) releaseNewTooth();
}

// ---------------------------------------------------------------------------
// Step 1: the mouth clamp.

void teeth_bonding::takeClampTray() {
    toolTaken();
    clampState = 1;
}

void teeth_bonding::dragClamp() {
    // The clamp has no separate picture for the hand: the tray itself is dragged, and its whole
    // box is tested in place of the probe.
    clampTray->setPosition(touchPoint);
    // One of the two points inside the tray's box is enough, so the player needn't place the clamp
    // exactly.
    if (!kit::boxHoldsAny(*clampTray, {{309.6f, 363.3f}, {393.6f, 362.4f}})) return;
    clampTray->setVisible(false);
    nextSweepAfter(4.0f, {{538.8f, 64.0f}, {468.0f, 55.9f}});
    clampHalves[0]->setVisible(true);
    clampHalves[0]->runAction(flyTo(1.0f, dp(166.8f, 330.8f)));
    playSound("panel_come.mp3");
    clampHalves[1]->setVisible(true);
    clampHalves[1]->runAction(flyTo(1.0f, dp(630.0f, 330.8f)));
    // The tray is already hidden, so this just carries it out of the way. The light tray comes at
    // 3.0 s and lands at 4.0 s, when the hint starts, and touches are freed at 4.1 s.
    clampTray->runAction(act::seq(act::delay(2.5f), trayOut(0.5f, dp(1500, 80.2f))));
    lightTray->runAction(trayIn(3.0f, 1.0f, dp(kLightTrayHome)));
    // The halves need 1.0 s to fly in. The mouth opens 0.1 s later because it gives the same two
    // pictures new moves, which would pull against the flight if both ran at once.
    after(1.1f, &teeth_bonding::mouth_open_action);
    touch_manageAfter(4.1f);
    lightState = 0;
    clampState = 2;
}

void teeth_bonding::releaseClamp() {
    nextHintAfter(0.5f, {{573.6f, 60.4f}, {288.0f, 324.5f}});
    playSound("return_tool.mp3");
    clampTray->runAction(flyTo(0.5f, dp(kClampTrayHome)));
    freeOnceHome();
    // Back to 0, so that the tray can be taken again; the other releases likewise return to the
    // state their take method is tested for.
    clampState = 0;
}

// The clamp has opened the mouth: the mouth view grows out of its centre.
void teeth_bonding::mouth_open_action(float) {
    playSound("aaaaa.mp3");
    // Visibility comes first: these pictures were built hidden, and growing a hidden one would
    // show nothing.
    const auto open = [](Sprite* node, Vec2 place, float scale) {
        node->setVisible(true);
        node->runAction(kit::growTo(dp(place), scale));
    };
    // The halves stood at x 166.8 and 630. They now part to -20 and 790 while the mouth grows
    // between them, which looks as if the clamp were pulling it open.
    open(clampHalves[0], {-20, 312}, 1);
    open(clampHalves[1], {790, 312}, 1);
    for (int i = 0; i < 4; ++i) open(objects[i], kObjectPlaces[i], 1);
    for (int i = 0; i < 3; ++i) open(teethToPull[i], kTeethToPullPlaces[i], 0.8f);
    open(water, {381.6f, 251.5f}, 1);
    open(dirt, {382.8f, 313.7f}, 1);
    open(openMouth, kMouthCentre, 1);
}

// ---------------------------------------------------------------------------
// Step 2: the dental light.

void teeth_bonding::takeLightTray() {
    nextSweepAfter(1.0f, {{93.6f, 799.5f}, {51.6f, 802.3f}});
    playSound("button_touch.mp3");
    lamp->runAction(act::seq(kit::sound("panel_come.mp3"), flyTo(1.0f, dp(397.2f, 497.6f))));
    // The lamp flies for 1.0 s; the extra 0.1 s keeps its switch from being tapped before it has
    // stopped.
    busyFor(1.1f);
    lightState = 1;
}

// The lit lamp leaves soon after: the hand that pointed at its switch goes
// with it rather than pointing at nothing until the next hint starts.
void teeth_bonding::switchOnLamp() {
    nextHintAfter(4.0f, {{603.6f, 61.3f}, {318.0f, 252.4f}});
    playSound("light.mp3");
    lightGlow->runAction(act::seq(act::show(), act::delay(1.0f), act::hide()));
    lamp->setPicture("Light-On.png");
    // Tray and lamp share one timeline: the lamp goes dark at 2.0 s, leaves at 2.5 s and is gone
    // at 3.0 s, when the next tray starts to come in.
    lightTray->runAction(act::seq(act::delay(2.0f), trayOut(0.5f, dp(1500, 80.2f))));
    lamp->runAction(act::seq(act::delay(2.0f),
                             act::call([this] { lamp->setPicture("Light-Off.png"); }),
                             act::delay(0.5f), act::moveTo(0.5f, dp(kLampAway))));
    waterRemoverTray->runAction(trayIn(3.0f, 1.0f, dp(kWaterRemoverTrayHome)));
    // The tool travels hidden, with the same delay and duration as its tray, so that it is in its
    // slot when the tray is touched.
    waterRemover->runAction(act::seq(act::delay(3.0f), flyTo(1.0f, dp(kWaterRemoverHome))));
    appreciate_soundAfter(2.1f);
    busyFor(4.1f);
    suctionState = 0;
    lightState = 2;
}

// ---------------------------------------------------------------------------
// Step 3: the water remover.

void teeth_bonding::takeWaterRemover() {
    takeFromTray(waterRemoverTray, waterRemover);
    suctionState = 1;
}

void teeth_bonding::dragWaterRemover() {
    waterRemover->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kWaterRemoverTip));
    if (!kit::boxHoldsAny(*probe,
                          {{349.2f, 293.0f}, {423.6f, 295.7f}, {417.6f, 271.3f}, {343.2f, 267.7f}}))
        return;
    nextSweepAfter(5.0f, {{502.8f, 64.9f}, {440.4f, 64.9f}});
    playSound("water_suck.mp3");
    // From here the tool works by itself at a fixed spot, wherever the finger goes; suctionState 2
    // below keeps later moves from dragging it off.
    waterRemover->setPosition(dp(487.2f, 216.3f));
    water->runAction(act::scaleTo(2.0f, 0));
    // The water is gone after 2.0 s. The tool waits until 2.3 s, is home and hidden at 2.8 s, and
    // at that moment the tray shows again, so the two look like one object. The tray has left by
    // 3.8 s, before the toothpaste starts to come at 4.0 s.
    waterRemover->runAction(
        act::seq(act::delay(2.3f), flyTo(0.5f, dp(kWaterRemoverHome)), act::hide()));
    waterRemoverTray->runAction(
        act::seq(act::delay(2.8f), act::show(), act::delay(0.5f), trayOut(0.5f, dp(1200, 73.9f))));
    toothpasteTray->runAction(trayIn(4.0f, 1.0f, dp(kToothpasteTrayHome)));
    later(2.3f, [this] { setParticlesPos(kMouthMiddle); });
    touch_manageAfter(5.1f);
    pasteState = 0;
    suctionState = 2;
}

void teeth_bonding::releaseWaterRemover() {
    nextHintAfter(0.5f, {{603.6f, 61.3f}, {318.0f, 252.4f}});
    kit::sendHome(*waterRemover, dp(kWaterRemoverHome), waterRemoverTray);
    freeOnceHome();
    suctionState = 0;
}

// ---------------------------------------------------------------------------
// Step 4: toothpaste on the brush.

void teeth_bonding::takeToothpasteTray() {
    nextSweepAfter(1.0f, {{243.6f, 135.2f}, {218.4f, 135.2f}});
    playSound("button_touch.mp3");
    toothpasteTray->setVisible(false);
    // The hidden tray is replaced by three loose parts, tube, brush and cap, that fly in together
    // for 1.0 s. Each is then tested by its own box, in the order cap, tube, brush.
    toothpasteTube->runAction(act::seq(kit::sound("panel_come.mp3"), flyTo(1.0f, dp(kTubeHome))));
    brush->runAction(flyTo(1.0f, dp(kBrushHome)));
    pasteCap->runAction(flyTo(1.0f, dp(318.0f, 159.5f)));
    busyFor(1.1f);
    pasteState = 1;
}

void teeth_bonding::openPasteCap() {
    playSound("button_tap_new.mp3");
    setHint({195.6f, 131.6f}, {379.2f, 139.7f});
    callhandpointerAfter(0.5f);
    // The cap drops out below the picture; being off its place, it needs no hiding.
    pasteCap->runAction(act::moveTo(0.5f, dp(318.0f, -200)));
    busyFor(0.6f);
    pasteState = 2;
}

void teeth_bonding::takeTube() {
    toolTaken();
    // The tube is tilted while in hand. Both ways out, releaseTube and the squeeze in dragTube,
    // turn it back to 0 on the flight home.
    toothpasteTube->setRotation(30);
    pasteState = 3;
}

void teeth_bonding::dragTube() {
    toothpasteTube->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kTubeTip));
    if (!kit::boxHoldsAny(*probe, {{462.0f, 164.1f}, {444.0f, 149.6f}})) return;
    nextHintAfter(2.0f, {{368.4f, 126.2f}, {289.2f, 216.3f}});
    later(0.3f, [] { playSound("cream.mp3"); });
    // The tube squeezes along the brush, then goes back and away.
    toothpasteTube->setPosition(dp(308.4f, 244.3f));
    // The parts add up to 0.3 + 1.0 + 0.5 + 0.3 + 0.5 = 2.6 s, the delay given to
    // touch_manageAfter below. A change to one of them has to be carried over there.
    toothpasteTube->runAction(
        act::seq(act::delay(0.3f), act::moveTo(1.0f, dp(254.4f, 242.5f)),
                 act::spawn(act::moveTo(0.5f, dp(kTubeHome)), act::rotateTo(0.5f, 0)),
                 act::delay(0.3f), act::moveTo(0.5f, dp(172.8f, -200))));
    // Same 0.3 s wait and 1.0 s length as the tube's stroke, so the paste grows just as the tube
    // passes along the brush.
    paste->runAction(act::seq(act::delay(0.3f), act::scaleTo(1.0f, design::scale())));
    appreciate_soundAfter(1.5f);
    touch_manageAfter(2.6f);
    pasteState = 4;
}

void teeth_bonding::releaseTube() {
    nextHintAfter(0.5f, {{195.6f, 131.6f}, {379.2f, 139.7f}});
    playSound("return_tool.mp3");
    toothpasteTube->runAction(act::spawn(flyTo(0.5f, dp(kTubeHome)), act::rotateTo(0.5f, 0)));
    freeOnceHome();
    pasteState = 2;
}

// ---------------------------------------------------------------------------
// Step 5: brushing. Each zone's opacity is its cleaning counter.

void teeth_bonding::takeBrush() {
    AudioEngine& audio = Director::instance().audio();
    // The loop is started and paused at once, so its id exists before the first stroke and
    // dragBrush has only to resume it. Each pick-up starts a new loop, which is why each way out
    // must stop the old one.
    brushEffectId = audio.playEffect("brushing_teeth.mp3", true);
    audio.pauseEffect(brushEffectId);
    toolTaken();
    pasteState = 5;
}

void teeth_bonding::dragBrush() {
    brush->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kBrushTip));
    for (Sprite* zone : brushingZones) {
        // A zone counts down from 255 by 4 for each move that meets it: after 56 moves it stands
        // at 31 and still takes a stroke, and the 57th brings it to 27 and finishes it. Finished
        // zones are below 31 and are skipped, so none is counted twice.
        if (!kit::boxesMeet(*probe, *zone) || zone->opacity() < 31) continue;
        zone->setOpacity(static_cast<uint8_t>(zone->opacity() - 4));
        // The dirt loses 1 for each zone stroked, so four zones of 57 strokes take off 228 and
        // leave 27, which finishBrushing clears. The test for 0 keeps the unsigned value from
        // wrapping round to 255.
        if (dirt->opacity() > 0) dirt->setOpacity(static_cast<uint8_t>(dirt->opacity() - 1));
        // Nothing here pauses the sound or hides the foam when the brush leaves a zone: once
        // begun, both go on until the brush is let go or the work is done.
        Director::instance().audio().resumeEffect(brushEffectId);
        brushFoam->setVisible(true);
        if (zone->opacity() <= 30) {
            ++brushedCount;
            zone->setOpacity(0);
        }
    }
    if (brushedCount == 4) finishBrushing();
}

void teeth_bonding::finishBrushing() {
    later(0.2f, [this] { setParticlesPos(kMouthMiddle); });
    // Moved past 4 so that the test in dragBrush can't match a second time.
    brushedCount = 5;
    nextHintAfter(3.5f, {{535.2f, 79.3f}, {176.4f, 233.5f}});
    Director::instance().audio().stopEffect(brushEffectId);
    // The brush goes to the tray's place, not to its own resting place: it arrives and hides at
    // 0.7 s, exactly when the tray reappears there and seems to hold it.
    brush->runAction(act::seq(act::delay(0.2f), flyTo(0.5f, dp(kToothpasteTrayHome)), act::hide()));
    toothpasteTray->runAction(
        act::seq(act::delay(0.7f), act::show(), act::delay(0.5f), trayOut(1.0f, dp(1500, 80.2f))));
    objectRemoverTray->runAction(trayIn(2.5f, 1.0f, dp(kObjectRemoverHome)));
    objectRemover->runAction(act::seq(act::delay(2.5f), flyTo(1.0f, dp(kObjectRemoverHome))));
    touch_manageAfter(3.6f);
    objectState = 0;
    dirt->setOpacity(0);
    pasteState = 6;
}

void teeth_bonding::releaseBrush() {
    // The hint returns only if no stroke has landed yet. Zones and dirt keep their opacity over a
    // release, so brushing goes on where it stopped.
    hintAfterLetGo({{368.4f, 126.2f}, {289.2f, 216.3f}}, dirt->opacity() == 255);
    playSound("return_tool.mp3");
    Director::instance().audio().stopEffect(brushEffectId);
    brushFoam->setVisible(false);
    brush->runAction(flyTo(0.5f, dp(kBrushHome)));
    freeOnceHome();
    pasteState = 4;
}

// ---------------------------------------------------------------------------
// Step 6: the object remover, one object a pick-up.

void teeth_bonding::takeObjectRemover() {
    takeFromTray(objectRemoverTray, objectRemover);
    objectRemover->setRotation(30);
    objectState = 1;
}

void teeth_bonding::dragObjectRemover() {
    objectRemover->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kObjectRemoverTip));
    // A hit sets objectState to 2, which ends the loop: with the tip over two objects at once,
    // only the one with the lower index is taken.
    for (int i = 0; i < 4 && objectState == 1; ++i) {
        Sprite* object = objects[i];
        if (!kit::boxesMeet(*probe, *object) || object->opacity() != kStillIn) continue;
        playSound("band_aid.mp3");
        objectState = 2;
        objectRemover->setPosition(dp(kObjectWorkSpots[i]));
        // Rocking between 28 and 32 degrees keeps the tool about its tilt of 30 from the pick-up.
        // It lasts 3 s, the flight home 0.5 s, and so the tray shows at 3.5 s.
        objectRemover->runAction(act::seq(
            kit::rock(3, 28, 32, 0.5f),
            act::spawn(flyTo(0.5f, dp(kObjectRemoverHome)), act::rotateTo(0.5f, 0)), act::hide()));
        objectRemoverTray->runAction(act::seq(act::delay(3.5f), act::show(), act::call([this] {
                                                  // objectRemoved has run half a second earlier and
                                                  // counted this object. After the fourth the count is
                                                  // 4 here, so the state stays at 3 and the remover
                                                  // can't be taken again.
                                                  if (objectCount < 4) objectState = 0;
                                              })));
        touch_manageAfter(3.6f);
        object->runAction(act::seq(kit::rock(3, -10, 10, 0.5f),
                                   act::call([this, i] { objectRemoved(i); }),
                                   act::moveBy(0.5f, {0, -900}), act::hide()));
        // The mark is set at the hit, not when the object falls 3 s later, so an object already
        // being worked loose can't be hit anew.
        object->setOpacity(kTakenOff);
    }
}

// Three seconds after the hit the object comes free.
void teeth_bonding::objectRemoved(int i) {
    objectRemover->setLocalZOrder(20);
    remember(addParticles(*this, "jums.plist", objects[i]->position(), 0.5f, 50))
        ->setScale(design::scale());
    playSound("coloring_selected.mp3");
    appreciate_soundAfter(0.1f);
    ++objectCount;
    if (objectCount != 4) return;
    // Set before the tray's delayed call comes round, which then leaves it as it is.
    objectState = 3;
    objectRemover->runAction(
        act::seq(act::spawn(flyTo(0.5f, dp(kObjectRemoverHome)), act::rotateTo(0.5f, 0)),
                 act::hide(), act::call([this] { finishObjects(); })));
}

// The remover is home after the fourth object: its tray leaves, the gel comes.
void teeth_bonding::finishObjects() {
    objectRemoverTray->runAction(
        act::seq(act::show(), act::delay(0.5f), trayOut(0.5f, dp(1500, 75.7f))));
    after(0.6f, &TreatmentScene::tool_complete_particle);
    gelTray->runAction(trayIn(0, 1.0f, dp(kGelTrayHome)));
    gelApplicator->runAction(flyTo(1.0f, dp(kGelTrayHome)));
    cavityGelState = 0;
    nextHintAfter(0.5f, {{630.0f, 65.8f}, {154.8f, 203.7f}});
    touch_manageAfter(0.6f);
}

void teeth_bonding::releaseObjectRemover() {
    hintAfterLetGo({{535.2f, 79.3f}, {176.4f, 233.5f}}, objectCount == 0);
    playSound("return_tool.mp3");
    objectRemover->runAction(act::seq(
        act::spawn(flyTo(0.5f, dp(kObjectRemoverHome)), act::rotateTo(0.5f, 0)), act::hide()));
    // The tray waits for the 0.5 s flight, so it appears as the tool hides in it.
    objectRemoverTray->runAction(act::seq(act::delay(0.5f), act::show()));
    freeOnceHome();
    objectState = 0;
}

// ---------------------------------------------------------------------------
// Step 7: the cavity gel, one cavity a pick-up. A gel's opacity 0 means its
// cavity is still open.

void teeth_bonding::takeGelApplicator() {
    // Rings point out the cavities still to fill; those already filled get none.
    for (int i = 0; i < 4; ++i)
        if (gels[i]->opacity() == 0) gelRings[i]->setVisible(true);
    takeFromTray(gelTray, gelApplicator);
    cavityGelState = 1;
}

void teeth_bonding::dragGelApplicator() {
    gelApplicator->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kGelTip));
    // As with the objects, a hit changes the state and ends the loop, so one pick-up fills one
    // cavity.
    for (int i = 0; i < 4 && cavityGelState == 1; ++i) {
        if (!kit::boxesMeet(*probe, *gels[i]) || gels[i]->opacity() != 0) continue;
        for (Sprite* ring : gelRings) ring->setVisible(false);
        playSound("cream.mp3");
        ++cavityGelCount;
        gelRings[i]->stopAllActions();
        gelApplicator->setPosition(dp(kGelWorkSpots[i]));
        // The gel takes 1.0 s to show, while the applicator stands still over it. Tool home, tray
        // shown and state back to 0 all fall at 1.5 s, and touches follow at 1.6 s.
        gels[i]->runAction(act::fadeTo(1.0f, 255));
        gelApplicator->runAction(
            act::seq(act::delay(1.0f), flyTo(0.5f, dp(kGelTrayHome)), act::hide()));
        gelTray->runAction(act::seq(act::delay(1.5f), act::show()));
        later(1.5f, [this] { cavityGelState = 0; });
        touch_manageAfter(1.6f);
        cavityGelState = 2;
    }
}

// Queued after a gel's own return to 0, so the state ends at 3.
void teeth_bonding::finishGels() {
    nextSweepAfter(4.0f, {{278.4f, 204.6f}, {226.8f, 206.4f}});
    later(4.0f, [this] { setParticlesPos(kMouthMiddle); });
    // The gels fade from 2.0 to 4.0 s, and at 4.0 s the clean mouth replaces the open one, so the
    // change of picture comes when no gel is left to see. An opacity of 0 reads as an open cavity
    // again, but cavityGelState 3 keeps the applicator from being taken.
    for (Sprite* gel : gels) gel->runAction(act::seq(act::delay(2.0f), act::fadeTo(2.0f, 0)));
    openMouth->runAction(act::seq(act::delay(4.0f), act::hide()));
    cleanMouth->runAction(act::seq(act::delay(4.0f), act::show()));
    gelApplicator->runAction(act::seq(act::delay(1.5f), flyTo(0.5f, dp(kGelTrayHome)), act::hide(),
                                      act::moveTo(0.5f, dp(1500, 75.7f))));
    gelTray->runAction(
        act::seq(act::delay(2.0f), act::show(), act::delay(2.0f), trayOut(0.5f, dp(1500, 75.7f))));
    toolPlate->runAction(act::seq(act::delay(4.0f), flyTo(0.5f, dp(1500, 77.5f))));
    touch_manageAfter(4.6f);
    // touchMoved calls this in the same event as the fourth hit, so two calls fall due at 1.5 s:
    // the drag's sets 0 and this one 3. Were they to run the other way round, the gel could be
    // taken again and a tap on a tooth would do nothing.
    later(1.5f, [this] { cavityGelState = 3; });
    // Past 4, so that further moves of the same finger don't start the ending again.
    cavityGelCount = 5;
}

void teeth_bonding::releaseGelApplicator() {
    hintAfterLetGo({{630.0f, 65.8f}, {154.8f, 203.7f}}, cavityGelCount == 0);
    // The rings show only while the applicator is in hand; takeGelApplicator works out anew which
    // ones to light.
    for (Sprite* ring : gelRings) ring->setVisible(false);
    kit::sendHome(*gelApplicator, dp(kGelTrayHome), gelTray);
    freeOnceHome();
    cavityGelState = 0;
}
