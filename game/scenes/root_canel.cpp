// Level 3, root canal: the scene's nodes, the touch handlers and the steps on
// the tooth, from the dirt-spot tap to the torch. The germs, the closing of
// the pop-up and the spray live in root_canel_germs.cpp.
#include "scenes/root_canel.h"

#include "scenes/SceneKit.h"
#include "scenes/root_canel_places.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"

using namespace eng;
using namespace root_canel_places;
using kit::addSprite;
using kit::dp;
using kit::flyTo;
using kit::hidden;
using kit::playSound;
using kit::trayIn;
using kit::trayOut;

namespace {

const TreatmentTable& rootCanelTable() {
    static const TreatmentTable table{
        .className = "root_canel",
        .panelSlot = &coinPanal_root_canel,
        .randomSounds = {"kill_blue.mp3", "kill_green.mp3", "germs_out_3.mp3"},
        .burstFiles = {"newParticles_1_.plist", "newParticles_2_.plist", "success_2.plist"},
        .praiseAfterBurst = true,
        .removeListenerFirst = true,
    };
    return table;
}

}  // namespace

root_canel::root_canel() : TreatmentScene(rootCanelTable()) {
    buildPatient();
    buildMouthView();
    buildPopUp();
    buildTools();
    buildHelpers();

    // The hand slides to and fro with its fingertip on the dirt spot on the
    // left, the one the first tap cleans.
    stopHand();
    hand->setVisible(true);
    setHint({251.6f, 242.5f}, {236.0f, 242.5f});
    after(0.1f, &TreatmentScene::hand_repeat);
}

// A scene left while a tool works takes its looping sound with it.
root_canel::~root_canel() {
    for (unsigned* id : {&drillEffectId, &applicatorEffectId, &torchEffectId, &sprayEffectId})
        kit::stopLoop(*id);
}

std::unique_ptr<root_canel> root_canel::create() {
    return std::make_unique<root_canel>();
}

std::unique_ptr<Scene> root_canel::createScene() {
    return makeScene("root_canel", create());
}

// ---------------------------------------------------------------------------
// The element table, in drawing order.

void root_canel::buildPatient() {
    background = addSprite(*this, "Background.png", dp(384, 512));
    face = kit::addPatientFace(*this, kFaces[kit::patient() - 1]);
}

void root_canel::buildMouthView() {
    openMouth = addSprite(*this, "clean_Mouth.png", dp(384, 312));
    mouthDirt = addSprite(*this, "Mouth_Dirt.png", dp(372.0f, 314.6f));
    for (int i = 0; i < 3; ++i)
        dirtSpots[i] =
            addSprite(*this, kit::numbered("Dirt-%d.png", i + 1), dp(kDirtSpotPlaces[i]));
}

// Everything of the pop-up starts at scale 0 in the screen's centre and
// grows out of it, except the later tooth stages, which wait at opacity 0.
void root_canel::buildPopUp() {
    popupBackdrop = addSprite(*this, "bg.png", dp(kPopUpCentre), 0);
    popupFrame = addSprite(*this, "panel.png", dp(kPopUpCentre), 0);
    popupMouth = addSprite(*this, "Mouth.png", dp(kPopUpCentre), 0);
    for (int i = 0; i < 3; ++i)
        popupTeeth[i] =
            addSprite(*this, kit::numbered("New-Teeth-%d.png", i + 1), dp(kPopUpCentre), 0);
    for (int i = 0; i < 3; ++i)
        popupDirt[i] = addSprite(*this, kit::numbered("Dirt-%d.png", i + 1), dp(kPopUpCentre), 0);
    closeUpBackdrop = addSprite(*this, "teeth_bg.png", dp(kPopUpCentre), 0);
    toothStages[0] = addSprite(*this, "Ani_1.png", dp(kToothPlace), 0);
    for (int i = 1; i < 4; ++i) {
        toothStages[i] = addSprite(*this, kit::numbered("Ani_%d.png", i + 1), dp(kToothPlace));
        toothStages[i]->setOpacity(0);
    }
    workArea = addSprite(*this, "Fro-Remove.png", dp(376.8f, 607.5f));
    workArea->setOpacity(0);
}

void root_canel::buildTools() {
    toolPlate = addSprite(*this, "Plate.png", dp(kTrayAway), 1, 2);
    drillTray = addSprite(*this, "drill-Penal.png", dp(kTrayAway), 1, 2);
    drill = hidden(addSprite(*this, "Drill-Use.png", dp(kDrillAway), 1, 2));
    drillDust = hidden(kit::addParticles(*drill, "DrilL_white_root.plist", dp(9.6f, 95.5f),
                                         ParticleConfig::kEndless, 15));
    // Dust and mist are carried along with the tool, not left behind it.
    drillDust->setPositionType(PositionType::Grouped);
    applicatorTray = addSprite(*this, "Removar_Penal.png", dp(kTrayAway), 1, 2);
    applicator = hidden(addSprite(*this, "Removar-Use.png", dp(kTrayAway), 1, 2));
    torchTray = addSprite(*this, "Torche_Penal.png", dp(kTrayAway), 1, 2);
    torch = hidden(addSprite(*this, "Torche_Use.png", dp(kTorchAway), 1, 2));
    torch->setAnchorPoint({0.8f, 0.7f});
    for (int i = 0; i < 4; ++i)
        germs[i] =
            hidden(addSprite(*this, kit::numbered("root_Germs-%d.png", i + 1), dp(kGermPlaces[i])));
    target = addSprite(*this, "Target.png", dp(kTrayAway), 0.8f, 2);
    sprayTray = addSprite(*this, "Spray_Penal.png", dp(kSprayAway), 1, 2);
    spray = addSprite(*this, "Spray_Penal.png", dp(kSprayAway), 1, 2);
    sprayMist = hidden(kit::addParticles(*spray, "Mervo_spray.plist", dp(45.6f, 169.5f),
                                         ParticleConfig::kEndless, 15));
    sprayMist->setScale(0.7f * design::xFactor(), design::yFactor());
    sprayMist->setRotation(-180);
    sprayMist->setPositionType(PositionType::Grouped);
}

// What the player never sees: the tool tip, the frame's buttons kept off
// screen, and the hint hand.
void root_canel::buildHelpers() {
    probe = hidden(addSprite(*this, "CloseNormal.png", dp(526.4f, 96.0f), 0.7f, 5));
    // Not the frame's placeOffScreenButtons: here only the More button goes
    // up to z 10, and the level button stays among the z-0 pictures.
    for (Sprite* offScreen : {levelButton, moreButton}) offScreen->setScale(design::scale());
    levelButton->setPosition(dp(50.4f, 914.9f, 1000, 0));
    moreButton->setPosition(dp(50.4f, 914.9f, 1000, 1000));
    moreButton->setLocalZOrder(10);
    addHand({118.1f, 331.2f}, 90);
}

// ---------------------------------------------------------------------------
// Touch handlers: every step whose state and box match, in the game's order.

void root_canel::touchBegan() {
    if (drillState == kLocked) tapDirtSpot();
    if (touched(drillTray)) {
        if (drillState == 0)
            takeDrill();
        else if (drillState == 2)
            takeDrillAgain();
    }
    if (applicatorState == 0 && touched(applicatorTray)) takeApplicator();
    if (torchState == 0 && touched(torchTray)) takeTorch();
    // The tap that takes the target is not also its first aim.
    if (targetState == 0 && touched(target))
        takeTarget();
    else if (targetState == 1)
        aimTarget();
    if (sprayState == 0 && touched(sprayTray)) takeSpray();
}

void root_canel::touchMoved() {
    if (drillState == 1)
        dragDrillToDirt();
    else if (drillState == 3)
        drillTooth();
    if (applicatorState == 1) dragApplicator();
    if (torchState == 1) dragTorch();
    if (sprayState == 1) dragSpray();
}

void root_canel::touchEnded() {
    if (drillState == 3)
        releaseDrill();
    else if (drillState == 1)
        releaseDrillBeforeCloseUp();
    if (applicatorState == 1) releaseApplicator();
    if (torchState == 1) releaseTorch();
    if (sprayState == 1) releaseSpray();
}

// Shared by every release before the tool's work is done.
void root_canel::putBack(Sprite* tool, Vec2 home, Sprite* tray) {
    kit::sendHome(*tool, dp(home), tray);
    freeOnceHome();
}

void root_canel::carry(Sprite* tool, Vec2 tip) {
    tool->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, tip));
}

bool root_canel::rubbedThrough(Sprite* from, Sprite* to) {
    to->setOpacity(static_cast<uint8_t>(to->opacity() + 1));
    from->setOpacity(static_cast<uint8_t>(from->opacity() - 1));
    return to->opacity() >= 245;
}

void root_canel::burstOverTooth(float delay) {
    later(delay, [this] { setParticlesPos(kToothBurst); });
}

// ---------------------------------------------------------------------------
// Step 1: a dirt spot opens the pop-up.

void root_canel::tapDirtSpot() {
    bool hit = false;
    for (const Sprite* spot : dirtSpots) hit = hit || touched(spot);
    if (!hit) return;
    nextHintAfter(2.5f, kDrillToDirtHint);
    after(0.1f, &root_canel::mouth_popup_open);
    busy = 1;
}

void root_canel::mouth_popup_open(float) {
    playSound("panel_come.mp3");
    const auto open = [](Sprite* node, Vec2 place) {
        node->setVisible(true);
        node->runAction(kit::growTo(dp(place), 1));
    };
    for (Sprite* node : {popupBackdrop, popupFrame, popupMouth}) open(node, kPopUpCentre);
    for (int i = 0; i < 3; ++i) open(popupTeeth[i], kPopUpTeethPlaces[i]);
    for (int i = 0; i < 3; ++i) open(popupDirt[i], kPopUpDirtPlaces[i]);
    toolPlate->runAction(act::seq(act::delay(1.5f), flyTo(1.0f, dp(kPlateHome))));
    drillTray->runAction(trayIn(1.5f, 1.0f, dp(kTrayHome)));
    drill->runAction(act::seq(act::delay(1.5f), flyTo(1.0f, dp(kDrillHome))));
    drillState = 0;
    touch_manageAfter(2.7f);
}

// ---------------------------------------------------------------------------
// Step 2: the drill. Its first touch on a dirt spot of the pop-up opens the
// tooth close-up; taken again, it drills the tooth.

void root_canel::takeDrill() {
    takeFromTray(drillTray, drill);
    drillState = 1;
}

void root_canel::dragDrillToDirt() {
    carry(drill, kDrillTip);
    bool hit = false;
    for (const Sprite* dirt : popupDirt) hit = hit || kit::boxesMeet(*probe, *dirt);
    if (!hit) return;
    nextHintAfter(1.0f, kDrillToToothHint);
    playSound("panel_come.mp3");
    closeUpBackdrop->runAction(kit::growTo(dp(kPopUpCentre), 1));
    toothStages[0]->runAction(kit::growTo(dp(kToothPlace), 1));
    drill->runAction(act::seq(flyTo(0.5f, dp(kDrillHome)), act::hide()));
    drillTray->runAction(act::seq(act::delay(0.5f), act::show()));
    drillState = 2;
    touch_manageAfter(1.1f);
}

void root_canel::releaseDrillBeforeCloseUp() {
    nextHintAfter(0.5f, kDrillToDirtHint);
    putBack(drill, kDrillHome, drillTray);
    drillState = 0;
}

void root_canel::takeDrillAgain() {
    drillEffectId = kit::startPausedLoop("drill.mp3");
    takeFromTray(drillTray, drill);
    drillState = 3;
}

// Every move with the tip on the tooth drills a little more: stage 2 comes
// up as stage 1 goes.
void root_canel::drillTooth() {
    carry(drill, kDrillTip);
    if (!kit::boxesMeet(*probe, *workArea) || toothStages[1]->opacity() > 244) return;
    drillDust->setVisible(true);
    const bool done = rubbedThrough(toothStages[0], toothStages[1]);
    kit::resumeLoop(drillEffectId);
    if (done) finishDrilling();
}

void root_canel::finishDrilling() {
    nextHintAfter(3.5f, kApplicatorHint);
    kit::stopLoop(drillEffectId);
    drill->runAction(act::seq(act::delay(1.0f), flyTo(0.5f, dp(kDrillHome)), act::hide(),
                              act::moveTo(0.5f, dp(kDrillAway))));
    drillTray->runAction(act::seq(act::delay(1.5f), act::show(), trayOut(0.5f, dp(kTrayAway))));
    drillDust->setVisible(false);
    toothStages[1]->setOpacity(255);
    toothStages[0]->setOpacity(0);
    burstOverTooth(0.5f);
    applicatorTray->runAction(trayIn(2.5f, 1.0f, dp(kTrayHome)));
    applicator->runAction(act::seq(act::delay(2.5f), flyTo(1.0f, dp(kTrayHome))));
    touch_manageAfter(3.6f);
    applicatorState = 0;
    drillState = 4;
}

// The stages keep what the drill has done; the hint comes back only while
// the tooth is untouched.
void root_canel::releaseDrill() {
    hintAfterLetGo(kDrillToToothHint, toothStages[1]->opacity() == 0);
    kit::stopLoop(drillEffectId);
    drillDust->setVisible(false);
    putBack(drill, kDrillHome, drillTray);
    drillState = 2;
}

// ---------------------------------------------------------------------------
// Step 3: the applicator fills the drilled tooth: stage 3 over stage 2.

void root_canel::takeApplicator() {
    applicatorEffectId = kit::startPausedLoop("cream.mp3");
    takeFromTray(applicatorTray, applicator);
    applicatorState = 1;
}

void root_canel::dragApplicator() {
    carry(applicator, kApplicatorTip);
    if (!kit::boxesMeet(*probe, *workArea) || toothStages[2]->opacity() > 244) return;
    const bool done = rubbedThrough(toothStages[1], toothStages[2]);
    kit::resumeLoop(applicatorEffectId);
    if (done) finishApplicator();
}

// Unlike the other tools the applicator leaves from where the finger let it
// go, without going back to its slot first.
void root_canel::finishApplicator() {
    nextHintAfter(4.0f, kTorchHint);
    kit::stopLoop(applicatorEffectId);
    applicatorTray->runAction(
        act::seq(act::delay(1.0f), flyTo(0.5f, dp(kTrayHome)), act::moveTo(0.5f, dp(kTrayAway))));
    applicator->runAction(act::seq(act::delay(1.5f), trayOut(0.5f, dp(kTrayAway))));
    toothStages[2]->setOpacity(255);
    toothStages[1]->setOpacity(0);
    burstOverTooth(0.5f);
    torchTray->runAction(trayIn(3.0f, 1.0f, dp(kTrayHome)));
    torch->runAction(act::seq(act::delay(3.0f), flyTo(1.0f, dp(kTorchHome))));
    touch_manageAfter(4.1f);
    applicatorState = 2;
    torchState = 0;
}

void root_canel::releaseApplicator() {
    hintAfterLetGo(kApplicatorHint, toothStages[2]->opacity() == 0);
    kit::stopLoop(applicatorEffectId);
    putBack(applicator, kTrayHome, applicatorTray);
    applicatorState = 0;
}

// ---------------------------------------------------------------------------
// Step 4: the torch. Its first touch of the tooth sets it shining from a
// fixed place; the filling hardens by itself in 4 s.

void root_canel::takeTorch() {
    torchEffectId = kit::startPausedLoop("Torch_Lighht.mp3");
    takeFromTray(torchTray, torch);
    torchState = 1;
}

void root_canel::dragTorch() {
    carry(torch, kTorchTip);
    if (kit::boxesMeet(*probe, *workArea)) shineTorch();
}

void root_canel::shineTorch() {
    nextSweepAfter(7.5f, {{549.6f, 56.8f}, {526.8f, 55.0f}});
    kit::resumeLoop(torchEffectId);
    torch->setPosition(dp(kTorchShining));
    toothStages[2]->runAction(act::fadeTo(4.0f, 0));
    toothStages[3]->runAction(act::fadeTo(4.0f, 255));
    later(4.0f, [this] { kit::stopLoop(torchEffectId); });
    burstOverTooth(4.5f);
    torch->runAction(act::seq(act::delay(4.5f), flyTo(0.5f, dp(kTorchHome)), act::hide(),
                              act::moveTo(0.5f, dp(kTorchAway))));
    torchTray->runAction(
        act::seq(act::delay(5.0f), act::show(), act::delay(0.5f), trayOut(0.5f, dp(kTrayAway))));
    target->runAction(trayIn(6.5f, 1.0f, dp(kTrayHome)));
    touch_manageAfter(7.6f);
    targetState = 0;
    torchState = 2;
}

void root_canel::releaseTorch() {
    nextHintAfter(0.5f, kTorchHint);
    kit::stopLoop(torchEffectId);
    putBack(torch, kTorchHome, torchTray);
    torchState = 0;
}
