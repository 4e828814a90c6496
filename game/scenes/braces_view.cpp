// Level 2, braces: the scene's nodes, the five steps, the tray exchange
// between brackets and wires, and the lock on the bracket styles that a
// rewarded video lifts.
#include "scenes/braces_view.h"

#include <string>

#include "ads/Orvane.h"
#include "core/Director.h"
#include "core/KeyValueStore.h"
#include "scenes/SceneKit.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"

using namespace eng;
using namespace braces_view_places;
using eng::ui::Button;
using eng::ui::ButtonEvent;
using kit::addSprite;
using kit::dp;
using kit::flyTo;
using kit::hidden;
using kit::playSound;

namespace {

const TreatmentTable& bracesTable() {
    static const TreatmentTable table{
        .className = "braces_view",
        .panelSlot = &coinPanal_braces_view,
        .burstFiles = {"newParticles_1_.plist", "newParticles_2_.plist"},
    };
    return table;
}

std::string thumbKey(int style) {
    return kit::numbered("BA_ThumbButtons%d", style);
}

std::string usePicture(int style) {
    return kit::numbered("Object-%d_Use.png", style);
}

}  // namespace

braces_view::braces_view() : TreatmentScene(bracesTable()) {
    buildPatient();
    buildMachine();
    buildTeethTools();
    buildTray();
    buildHelpers();
    buildLockPopUp();
    addHand({309.6f, 560.7f}, 90);
    hand->setVisible(true);

    setHint({309.6f, 560.7f}, {285.6f, 557.1f});
    after(0.1f, &TreatmentScene::hand_repeat);
}

// A scene left while the machine is held or scanning takes its looping sound
// with it.
braces_view::~braces_view() {
    kit::stopLoop(searchEffectId);
    kit::stopLoop(targetEffectId);
}

std::unique_ptr<braces_view> braces_view::create() {
    return std::make_unique<braces_view>();
}

std::unique_ptr<Scene> braces_view::createScene() {
    return makeScene("braces_view", create());
}

// ---------------------------------------------------------------------------
// The element table, in drawing order.

void braces_view::buildPatient() {
    background = addSprite(*this, "braces_BG.png", dp(384, 512));
    face = kit::addPatientFace(*this, kFaces[kit::patient() - 1]);
    openMouth = addSprite(*this, "braces_Mouth.png", dp(402.0f, 324.5f));
    teeth = addSprite(*this, "Teeth_1.png", dp(402.0f, 324.5f));
}

// The film hangs from its top edge and fills downwards as the machine comes
// down; it keeps the picture's own size.
void braces_view::buildMachine() {
    xrayFilm = add(ProgressTimer::create(kit::patientPicture("Character-%d-_Nagative.png")));
    xrayFilm->setPosition(dp(388.8f, 972.6f));
    xrayFilm->setMidpoint({0, 1});
    xrayFilm->setBarChangeRate({0, 1});
    xrayFilm->setAnchorPoint({0.5f, 1});
    xrayFilm->setPercentage(0);
    toolTray = addSprite(*this, "braces_Penal.png", dp(384, 58.6f));
    machine = addSprite(*this, "Machine.png", dp(402.0f, 1023.1f));
    machineBack = addSprite(*machine, "Machin-Back-Part.png", dp(334.8f, 269.5f));
    machineSwitch = addSprite(*machine, "Button-Off.png", dp(336.0f, 56.8f));
    xrayPicture = addSprite(*machine, "Xray-Image.png", dp(334.8f, 268.6f));
    xrayPicture->setOpacity(0);
    scanLine = hidden(addSprite(*machine, "Line-1.png", dp(336.0f, 264.1f)));
}

void braces_view::buildTeethTools() {
    for (int i = 0; i < kTeeth; ++i)
        marks[i] =
            hidden(addSprite(*this, kit::numbered("Mark-%d.png", i + 1), dp(kMarkPlaces[i])));
    for (int i = 0; i < kTeeth; ++i) {
        gelSpots[i] = addSprite(*this, kit::numbered("Gel-%d_.png", i + 1), dp(kMarkPlaces[i]));
        gelSpots[i]->setOpacity(0);
    }
    gelTubeIcon = addSprite(*this, "Gel-Tube_Penal.png", dp(1500, 33.4f));
    gelTube = hidden(addSprite(*this, "Gel-Tube-Use.png", dp(1500, 37.9f)));
}

void braces_view::buildTray() {
    for (int k = 0; k < kStyles; ++k)
        bracketIcons[k] = addSprite(*this, kit::numbered("Object-%d_Penal.png", k + 1),
                                    dp(kTray[k].x, kTray[k].yStart, 0, -200), 0.8f);
    for (int i = 0; i < kTeeth; ++i)
        brackets[i] =
            hidden(addSprite(*this, "Object-1_Use.png", dp(kBracketPlaces[i]), kBracketScales[i]));
    bracketInHand = hidden(addSprite(*this, "Object-1_Penal.png", dp(526.4f, 96.0f)));
    wireIcons[0] = addSprite(*this, "Wire-1_Penal.png", dp(244.8f, 83.8f, 0, -200));
    wireIcons[1] = addSprite(*this, "Wire-2_Penal.png", dp(529.2f, 28.8f, 0, -200));
    wires[0] = hidden(addSprite(*this, "Wire-1_Use.png", dp(242.4f, 91.0f)));
    wires[1] = hidden(addSprite(*this, "Wire-2_Use.png", dp(526.4f, 33.4f)));
}

// The tool tip, the frame's buttons kept off screen, and the badges of the
// locked styles.
void braces_view::buildHelpers() {
    probe = hidden(addSprite(*this, "CloseNormal.png", dp(526.4f, 96.0f), 0.5f, 5));
    placeOffScreenButtons({50.4f, 914.9f});
    for (int k = 0; k < kStyles; ++k)
        videoBadges[k] = addSprite(*this, "Plim_video_bt.png", bracketIcons[k]->position(), 0.8f);
    for (int k = 0; k < 2; ++k) hidden(videoBadges[k])->setPosition(dp(1000, 1000));
    applyToolLock();
}

// One video ever watched, or no video to offer in this run, frees every style.
void braces_view::applyToolLock() {
    const KeyValueStore& store = Director::instance().store();
    bool unlocked = !LockManage;
    for (int k = 1; k <= kStyles; ++k)
        if (store.getInteger(thumbKey(k), 0) >= 1) unlocked = true;
    if (unlocked)
        for (Sprite* badge : videoBadges) badge->setVisible(false);
}

bool braces_view::isLocked(int style) const {
    return style >= 1 && style <= kStyles && videoBadges[style - 1]->isVisible();
}

// The backdrop takes every touch while it is on screen, so the pop-up is
// modal; the layer stays at scale 0 until a locked style is touched.
void braces_view::buildLockPopUp() {
    const float xf = design::xFactor();
    const float yf = design::yFactor();
    const auto onPress = [this](Button* b, ButtonEvent e) { OnButtonClickVideoAd(b, e); };

    popupBackdrop = add(Button::create("BA_BG_BlackLock.png"), 1000);
    popupBackdrop->setPosition(dp(kBackdropAway));
    popupBackdrop->setScale(xf, yf);
    popupBackdrop->setOpacity(0);

    popupLayer = add(std::make_unique<Layer>(), 1000);
    popupLayer->setScale(0);
    const Size win = Director::instance().winSize();
    popupPicture = popupLayer->add(Sprite::create("1zelto.png"));
    popupPicture->setPosition(win.width < win.height ? Vec2{384, 512} : Vec2{512, 384});
    popupPicture->setScale(xf, yf);

    videoButton = popupLayer->add(Button::create("Ad-button_dovr.png"), 0, kVideoTag);
    videoButton->setPosition(dp(384, 333, 0, 15));
    videoButton->setScale(xf, yf);
    videoButton->setTouchCallback(onPress);
    videoButton->runAction(act::repeatForever(
        act::seq(act::scaleTo(0.5f, 0.9f * design::scale()), act::scaleTo(0.5f, design::scale()))));

    closeButton = popupLayer->add(Button::create("Close_dv.png"), 0, kCloseTag);
    closeButton->setPosition(dp(640, 690, -55, -30));
    closeButton->setScale(xf, yf);
    closeButton->setTouchCallback(onPress);
}

// ---------------------------------------------------------------------------
// Touch handlers: every step whose state and box match, in the game's order.

void braces_view::touchBegan() {
    if (machineState == 0 && switchTouched())
        switchOnMachine();
    else if (machineState == 1 && touched(machine))
        takeMachine();
    if (gelState == 0 && touched(gelTubeIcon)) takeGelTube();
    if (bracketState == 0) takeBracket();
    if (wireState == 0) takeWire();
    if (wireState == 3 && touched(teeth)) pullTeethStraight();
}

void braces_view::touchMoved() {
    if (machineState == 2) dragMachine();
    if (gelState == 1 && dragGelTube()) return;
    if (bracketState == 1 && dragBracket()) return;
    if (wireState == 1 && dragWire()) return;
    if (wireCount == 2) bothWiresIn();
}

void braces_view::touchEnded() {
    if (machineState == 2) releaseMachine();
    if (gelState == 1) releaseGelTube();
    if (bracketState == 1) releaseBracket();
    if (wireState == 1) releaseWire();
}

// ---------------------------------------------------------------------------
// Step 1: the X-ray. The switch is tested in the machine's own space.

bool braces_view::switchTouched() const {
    const Vec2 inMachine = machine->nodeToParentTransform().inverted().apply(touchPoint);
    return machineSwitch->boundingBox().contains(inMachine);
}

// Switching on takes no tool: the hand goes on to show the pull down.
void braces_view::switchOnMachine() {
    nextHintAfter(0.1f, {{218.4f, 747.3f}, {186.0f, 268.6f}});
    playSound("button_touch.mp3");
    machineState = 1;
}

void braces_view::takeMachine() {
    toolTaken();
    searchEffectId = kit::startPausedLoop("serchingSound Effect.mp3");
    machineState = 2;
}

// The machine only slides up and down, and its film fills a little with
// every move.
void braces_view::dragMachine() {
    Vec2 at = touchPoint;
    kit::resumeLoop(searchEffectId);
    xrayFilm->setPercentage(xrayFilm->percentage() + 2.3f);
    // Its stops are design points, as its place is. Across, it keeps to a
    // rail one point wide (a finger right of it puts it on the rail's left
    // side, left of it on the right); up and down it stops a point inside.
    const Vec2 lowStop = dp(400, 620), highStop = dp(401, 1022);
    const Vec2 backFromLow = dp(401, 621), backFromHigh = dp(400, 1021);
    if (at.x > highStop.x) at.x = backFromHigh.x;
    if (at.x < lowStop.x) at.x = backFromLow.x;
    if (at.y > highStop.y) at.y = backFromHigh.y;
    if (at.y < lowStop.y) at.y = backFromLow.y;
    machine->setPosition(at);
    if (kit::boxHoldsAny(*machine, {{171.6f, 146.0f}, {586.8f, 149.6f}})) takeXRay();
}

void braces_view::takeXRay() {
    xrayFilm->setVisible(false);
    xrayFilm->setPercentage(0);
    nextHintAfter(6.0f, {kGelHintStart, kGelHintEnd});
    machine->setPosition(dp(400, 621));
    kit::stopLoop(searchEffectId);
    targetEffectId = kit::startPausedLoop("targetDetected.mp3");
    kit::resumeLoop(targetEffectId);
    xrayPicture->runAction(act::seq(act::fadeTo(0.4f, 150), act::fadeTo(0.4f, 100),
                                    act::fadeTo(0.4f, 200), act::fadeTo(0.4f, 150),
                                    act::fadeTo(0.4f, 255)));
    scanLine->runAction(act::seq(act::delay(0.4f), act::show()));
    scanLine->runAction(
        act::animate({"Line-1.png", "Line-2.png", "Line-3.png", "Line-4.png"}, 0.3f, 3));
    later(3.6f, [this] { kit::stopLoop(targetEffectId); });
    later(3.6f, [this] { xrayPicture->setOpacity(0); });
    machine->runAction(act::seq(act::delay(4.0f), act::moveTo(1.0f, dp(400, 2000))));
    gelTubeIcon->runAction(kit::trayIn(5.0f, 1.0f, dp(kGelTubeIconHome)));
    gelTube->runAction(act::seq(act::delay(5.0f), flyTo(1.0f, dp(kGelTubeHome))));
    gelState = 0;
    touch_manageAfter(6.1f);
    machineState = 3;
}

// The machine has no place in the tray: it stays where it was let go, and the
// film keeps what it has.
void braces_view::releaseMachine() {
    kit::stopLoop(searchEffectId);
    touch_manageAfter(0.3f);
    machineState = 1;
}

// ---------------------------------------------------------------------------
// Step 2: the gel, a tooth at a time.

void braces_view::takeGelTube() {
    takeFromTray(gelTubeIcon, gelTube);
    for (int i = 0; i < kTeeth; ++i)
        if (gelSpots[i]->opacity() == 0) marks[i]->setVisible(true);
    gelState = 1;
}

// At most one spot a move; the lowest free tooth under the nozzle wins.
bool braces_view::dragGelTube() {
    gelTube->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kGelNozzleTip));
    for (int i = 0; i < kTeeth; ++i) {
        if (!kit::boxesMeet(*marks[i], *probe) || marks[i]->opacity() != kToDo) continue;
        gelTooth(i);
        if (gelCount == 20) finishGel(i);
        return true;
    }
    return false;
}

// The tube stays on the tooth for 1.1 s, even if the finger goes on or lifts.
void braces_view::gelTooth(int i) {
    ++gelCount;
    playSound("cream.mp3");
    marks[i]->setOpacity(kGelled);
    marks[i]->setVisible(true);
    gelSpots[i]->runAction(act::fadeTo(1.0f, 255));
    gelTube->runAction(
        act::seq(act::scaleTo(0.5f, 0.9f * design::scale()), act::scaleTo(0.5f, design::scale())));
    later(1.1f, [this] {
        if (gelState == 2) gelState = 1;
    });
    gelTube->setPosition(dp(kGelSnapPoints[i]));
    gelState = 2;
}

// The twentieth spot: the tube goes away for good and the bracket tray comes.
void braces_view::finishGel(int last) {
    marks[last]->setVisible(false);
    gelCount = 21;
    nextHintAfter(4.5f, {kBracketHintStart, kBracketHintEnd});
    later(1.0f, [] { playSound("coloring_selected.mp3"); });
    appreciate_soundAfter(1.0f);
    later(1.0f, [this] { setParticlesPos(396.0f, 307.4f); });
    gelTube->runAction(act::seq(act::delay(1.5f), flyTo(0.5f, dp(kGelTubeHome)), act::hide(),
                                act::moveTo(0.5f, dp(-200, 37.9f))));
    gelTubeIcon->runAction(act::seq(act::delay(2.0f), act::show(), act::delay(0.5f),
                                    kit::trayOut(0.5f, dp(-200, 33.4f))));
    for (int k = 1; k < kStyles; ++k) {
        const Vec2 icon = bracketIcons[k]->position();
        videoBadges[k]->runAction(act::seq(act::delay(3.5f), flyTo(1.0f, icon + Vec2{0, 205})));
    }
    for (int k = 0; k < kStyles; ++k)
        bracketIcons[k]->runAction(
            act::seq(act::delay(3.5f), flyTo(1.0f, dp(kTray[k].x, kTray[k].yRest, 0, 15))));
    bracketState = 0;
    touch_manageAfter(4.6f);
    gelState = 3;
}

void braces_view::releaseGelTube() {
    hintAfterLetGo({kGelHintStart, kGelHintEnd}, gelCount == 0);
    kit::sendHome(*gelTube, dp(kGelTubeHome), gelTubeIcon);
    freeOnceHome();
    gelState = 0;
}

// ---------------------------------------------------------------------------
// Step 3: the brackets; each keeps the style of its own pick.

void braces_view::takeBracket() {
    for (int k = 1; k <= kStyles && bracketState == 0; ++k) {
        Sprite* icon = bracketIcons[k - 1];
        if (!touched(icon)) continue;
        stopHand();
        selectedBracket = k;
        if (isLocked(k)) {
            openLockPopUp();
            return;
        }
        playSound("button_touch.mp3");
        bracketHome = icon->position();
        bracketInHand->setPicture(usePicture(k));
        bracketInHand->setVisible(true);
        bracketInHand->setScale(0.6f * design::scale());
        bracketInHand->setPosition(icon->position());
        bracketState = 1;
        busy = 1;
    }
}

bool braces_view::dragBracket() {
    bracketInHand->setPosition(touchPoint);
    for (int i = 0; i < kTeeth; ++i) {
        if (!kit::boxesMeet(*brackets[i], *bracketInHand) || brackets[i]->opacity() != kToDo)
            continue;
        fitBracket(i);
        return true;
    }
    return false;
}

void braces_view::fitBracket(int i) {
    ++bracketCount;
    brackets[i]->setOpacity(kFitted);
    gelSpots[i]->setVisible(false);
    brackets[i]->setPicture(usePicture(selectedBracket));
    brackets[i]->setVisible(true);
    bracketInHand->setVisible(false);
    later(0.4f, [this] { bracketState = 0; });
    bracketState = 2;
    touch_manageAfter(0.5f);
    remember(kit::addParticles(*this, "Teeth_Magic.plist", brackets[i]->position(), 0.5f, 50));
    playSound("coloring_selected.mp3");
    appreciate_soundAfter(0.1f);
    if (bracketCount != 20) return;
    bracketCount = 21;
    // Queued after the return to 0 above, so the step ends closed.
    later(0.4f, [this] { bracketState = 3; });
    after(1.0f, &braces_view::teeth_object_out);
}

void braces_view::releaseBracket() {
    hintAfterLetGo({kBracketHintStart, kBracketHintEnd}, bracketCount == 0);
    kit::sendHome(*bracketInHand, bracketHome);
    bracketState = 0;
    freeOnceHome();
}

// The bracket tray leaves and the wires come in.
void braces_view::teeth_object_out(float) {
    nextHintAfter(2.5f, {kWireHintStart, kWireHintEnd});
    for (int k = 0; k < kStyles; ++k) {
        const Vec2 away = dp(kTray[k].x, -200);
        bracketIcons[k]->runAction(k == 0 ? kit::trayOut(0.5f, away) : flyTo(0.5f, away));
    }
    const float below = dp(0, -200).y;
    for (Sprite* badge : videoBadges) badge->runAction(flyTo(0.5f, {badge->position().x, below}));
    wireIcons[0]->runAction(kit::trayIn(1.5f, 1.0f, dp(246.0f, 79.3f)));
    wireIcons[1]->runAction(act::seq(act::delay(1.5f), flyTo(1.0f, dp(496.8f, 27.0f))));
    wireState = 0;
    touch_manageAfter(2.6f);
}

// ---------------------------------------------------------------------------
// Step 4: the wires.

void braces_view::takeWire() {
    for (int k = 1; k <= 2 && wireState == 0; ++k) {
        Sprite* icon = wireIcons[k - 1];
        Sprite* wire = wires[k - 1];
        if (!touched(icon) || wire->opacity() != kToDo) continue;
        stopHand();
        playSound("button_touch.mp3");
        wireHome = icon->position();
        selectedWire = k;
        wire->setOpacity(kWireHeld);
        wire->setVisible(true);
        icon->setVisible(false);
        busy = 1;
        wireState = 1;
    }
}

bool braces_view::dragWire() {
    if (dragWireTo(1, {391.2f, 391.2f}, {396.0f, 393.9f}, {403.2f, 370.5f})) return true;
    return wireState == 1 && dragWireTo(2, {386.4f, 226.3f}, {406.8f, 224.5f}, {402.0f, 247.0f});
}

// Wire k, if held, follows the finger and goes on once it covers `target`.
bool braces_view::dragWireTo(int k, Vec2 target, Vec2 burstAt, Vec2 place) {
    Sprite* wire = wires[k - 1];
    if (wire->opacity() != kWireHeld) return false;
    wire->setPosition(touchPoint);
    if (!kit::boxHoldsAny(*wire, {target})) return false;
    playSound("coloring_selected.mp3");
    appreciate_soundAfter(0.1f);
    setParticlesPos(burstAt.x, burstAt.y);
    ++wireCount;
    wire->setPosition(dp(place));
    later(0.5f, [this] { wireState = 0; });
    touch_manageAfter(0.5f);
    wireState = 2;
    wire->setOpacity(kWirePlaced);
    return true;
}

// Runs on the first move after the second wire went on.
void braces_view::bothWiresIn() {
    wireCount = 3;
    nextHintAfter(0.5f, {{320.4f, 209.1f}, {278.4f, 213.6f}});
    later(0.5f, [this] { wireState = 3; });
    touch_manageAfter(0.6f);
}

void braces_view::releaseWire() {
    hintAfterLetGo({kWireHintStart, kWireHintEnd}, wireCount != 0);
    Sprite* wire = wires[selectedWire - 1];
    wire->setOpacity(kToDo);
    kit::sendHome(*wire, wireHome, wireIcons[selectedWire - 1]);
    freeOnceHome();
    wireState = 0;
}

// ---------------------------------------------------------------------------
// Step 5: a tap on the teeth pulls them straight; wires and brackets fall away.

void braces_view::pullTeethStraight() {
    stopHand();
    playSound("ouch.mp3");
    playSound("button_touch.mp3");
    appreciate_soundAfter(0.5f);
    later(0.5f, [this] { setParticlesPos(405.6f, 312.8f); });
    const auto dropAway = [](Sprite* node) {
        node->runAction(act::moveTo(0.5f, node->position() + Vec2{0, -500}));
    };
    for (Sprite* wire : wires) dropAway(wire);
    for (int i = 10; i < kTeeth; ++i) dropAway(brackets[i]);
    for (int i = 0; i < 10; ++i) dropAway(brackets[i]);
    // The marks showed where the crooked teeth were; the straight ones need none.
    for (Sprite* mark : marks) mark->setVisible(false);
    teeth->setPicture("Teeth_2-After-wire-pull.png");
    after(1.2f, &TreatmentScene::end_particle);
    wireState = 4;
}

// ---------------------------------------------------------------------------
// The lock pop-up and the reward.

void braces_view::openLockPopUp() {
    popupBackdrop->stopAllActions();
    popupBackdrop->setPosition(dp(384, 512));
    popupBackdrop->runAction(act::fadeTo(0.2f, 255));
    popupLayer->stopAllActions();
    popupLayer->runAction(act::seq(
        act::delay(0.2f), act::spawn(act::scaleTo(0.3f, 1), act::jumpBy(0.3f, {}, 100, 1))));
}

void braces_view::closeLockPopUp() {
    popupBackdrop->runAction(act::seq(act::delay(0.2f), act::fadeTo(0.1f, 0), act::call([this] {
                                          popupBackdrop->setPosition(dp(kBackdropAway));
                                      })));
    popupLayer->runAction(act::spawn(act::scaleTo(0.2f, 0), act::jumpBy(0.2f, {}, 100, 1)));
}

// The video button frees every style at once, whether or not a video is then
// shown; the video's own reward adds one more to the same key.
void braces_view::OnButtonClickVideoAd(Button* sender, ButtonEvent type) {
    if (type != ButtonEvent::Ended || !sender) return;
    lastTag = sender->tag();
    // A second press within a second is one press.
    if (background->numberOfRunningActions() > 0) return;
    background->runAction(act::delay(1.0f));
    closeLockPopUp();
    if (lastTag != kVideoTag) return;
    onUserEarnedReward();
    Orvane::setOrvaneRewardListener(this);
    Orvane::showRewardAds();
}

void braces_view::onUserEarnedReward() {
    KeyValueStore& store = Director::instance().store();
    const std::string key = thumbKey(selectedBracket);
    store.setInteger(key, store.getInteger(key, 0) + 1);
    for (Sprite* badge : videoBadges) badge->setVisible(false);
    Orvane::removeOrvaneRewardListener();
}
