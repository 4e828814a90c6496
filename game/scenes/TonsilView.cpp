// Level 6, tonsils: the scene's nodes in drawing order and its eight steps,
// all run by one state variable, `tonsilState`.
#include "scenes/TonsilView.h"

#include <string>

#include "core/AudioEngine.h"
#include "core/Director.h"
#include "scenes/SceneKit.h"
#include "scenes/TonsilView_places.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"

using namespace eng;
using namespace TonsilView_places;
using kit::addParticles;
using kit::addSprite;
using kit::dp;
using kit::flyTo;
using kit::hidden;
using kit::numbered;
using kit::patientPicture;
using kit::playSound;
using kit::trayIn;
using kit::trayOut;

namespace {

const TreatmentTable& tonsilTable() {
    static const TreatmentTable table{
        .className = "TonsilView",
        .panelSlot = &coinPanal_TonsilView,
        .randomSounds = {"germs_out_1.mp3", "germs_out_2.mp3", "germs_out_3.mp3",
                         "germs_out_4.mp3"},
        .burstFiles = {"newParticles_1_.plist", "newParticles_2_.plist"},
    };
    return table;
}

AudioEngine& audio() {
    return Director::instance().audio();
}

// Used tools and the small germs leave the screen for good.
Vec2 away() {
    return dp(0, 0, 2000, 2000);
}

ActionPtr putAway(Node* node) {
    // The jump is wrapped in an action so that it can follow a flight and a hide in a sequence.
    // Called directly, it would move the node before the flight began.
    return act::call([node] { node->setPosition(away()); });
}

Vec2 slot() {
    return dp(kSlot);
}

Vec2 belowSlot() {
    return dp(kSlot.x, kSlot.y, 0, kBelowSlot);
}

// A finished step's thumb comes back onto the slot for a moment, then goes.
ActionPtr thumbLeaves(float wait, float pause) {
    // With a wait of 1.0 and a pause of 0.5, the thumb shows at 1.0 s, starts down at 1.5 s and is
    // gone at 2.0 s. The waits passed by the finish methods are chosen so that it shows no earlier
    // than its tool has landed.
    return act::seq(act::delay(wait), act::show(), act::delay(pause), trayOut(0.5f, belowSlot()));
}

ActionPtr thumbComes(float wait) {
    return trayIn(wait, 1.0f, slot());
}

// Germs pulse between two scales, the first one first.
constexpr std::array<std::array<float, 2>, 5> kGermPulses{
    {{0.9f, 1.0f}, {0.8f, 0.9f}, {1.1f, 1.0f}, {0.9f, 1.0f}, {0.8f, 0.9f}}};

// Where the plier and its two jaws close on each tonsil.
constexpr std::array<Vec2, 2> kPlierOnTonsil{{{260.4f, 416.5f}, {632.4f, 420.1f}}};
constexpr std::array<Vec2, 2> kFrontJawOnTonsil{{{258.0f, 411.9f}, {631.2f, 414.6f}}};
constexpr std::array<Vec2, 2> kBackJawOnTonsil{{{261.6f, 417.4f}, {636.0f, 422.8f}}};
// Where the laser and the cream stand while they work on each bump.
constexpr std::array<Vec2, 2> kLaserOnBump{{{127.2f, 198.3f}, {504.0f, 198.3f}}};
constexpr std::array<Vec2, 2> kCreamOnBump{{{274.8f, 566.1f}, {639.6f, 564.3f}}};

}  // namespace

TonsilView::TonsilView() : TreatmentScene(tonsilTable()) {
    buildNormalView();
    buildZoomLayer();
    buildTools();
    buildHelpers();
    setHint(kScraperHint);
    callhandpointerAfter(0.1f);
}

// A scene left while a tool sound loops takes the sound with it.
TonsilView::~TonsilView() {
    // Loops that were never started or have already been stopped hold id 0, which stopLoop skips.
    for (unsigned* id : {&tongueEffectId, &cottonEffectId, &laserEffectId, &creamEffectId})
        kit::stopLoop(*id);
}

std::unique_ptr<TonsilView> TonsilView::create() {
    return std::make_unique<TonsilView>();
}

std::unique_ptr<Scene> TonsilView::createScene() {
    return makeScene("TonsilView", create());
}

// ---------------------------------------------------------------------------
// The element tables, in drawing order.

void TonsilView::buildNormalView() {
    const int p = kit::patient();
    background = addSprite(*this, "tonsils_view_bg.png", dp(384, 512));
    placeOffScreenButtons({50.4f, 914.9f});
    leftEyeHome = dp(kLeftEyeHome);
    rightEyeHome = dp(kRightEyeHome);
    eyeWhites = addSprite(*this, patientPicture("mouth_char_eye_white_%d.png"), dp(378.0f, 654.4f));
    leftEyeball = addSprite(*this, patientPicture("mouth_char_eye_ball_left_%d.png"), leftEyeHome);
    rightEyeball =
        addSprite(*this, patientPicture("mouth_char_eye_ball_right_%d.png"), rightEyeHome);
    face = addSprite(*this, patientPicture("mouth_char_%d.png"), dp(381.6f, 456.1f));
    leftEyebrow =
        addSprite(*this, patientPicture("mouth_char_eye_brow_left_%d.png"), dp(225.6f, 763.5f));
    rightEyebrow =
        addSprite(*this, patientPicture("mouth_char_eye_brow_right_%d.png"), dp(528.0f, 763.5f));
    hair = addSprite(*this, patientPicture("mouth_char_hair_%d.png"), dp(kHairPlaces[p - 1]),
                     kHairScales[p - 1]);
    table = addSprite(*this, "tonsil_table.png", dp(384, 58.6f));
    mouthInside = addSprite(*this, "mouth-back.png", dp(kMouthCentre));
    upperLip = addSprite(*this, patientPicture("char_%d_up_mouth.png"), dp(kMouthCentre));
    tongue = addSprite(*this, "toungh.png", dp(kMouthCentre));
    smallTonsils[0] = addSprite(*this, "tonsil_left.png", dp(246.0f, 419.2f));
    smallTonsils[1] = addSprite(*this, "tonsil_right.png", dp(513.6f, 422.8f));
    tongueDirt = addSprite(*this, "Toungh-dirt.png", dp(kTongueDirtPlace));
    constexpr std::array<Vec2, 5> kSmallGermPlaces{
        {{223.2f, 457.0f}, {523.2f, 372.3f}, {438.0f, 506.6f}, {256.8f, 349.7f}, {345.6f, 504.8f}}};
    for (int i = 0; i < 5; ++i)
        smallGerms[i] =
            addSprite(*this, numbered("germ_%d.png", i + 1), dp(kSmallGermPlaces[i]), 0.7f);
    teeth = addSprite(*this, "teeth.png", dp(kMouthCentre));
}

// The close-up covers the window and grows about its centre; its children
// are laid out in its own space, which matches the scene's once it is open.
void TonsilView::buildZoomLayer() {
    zoomLayer = add(std::make_unique<Layer>());
    zoomLayer->setScale(0);
    Layer& z = *zoomLayer;
    zoomMouthInside = addSprite(z, "mouth_zoom_mouth_back.png", dp(kMouthCentre));
    zoomUpperLip =
        addSprite(z, patientPicture("mouth_zoom_char_%d_mouth_up.png"), dp(kMouthCentre));
    zoomTongue = addSprite(z, "mouth_zoom_toungh.png", dp(kMouthCentre));
    redBumps[0] = addSprite(z, "Tonsils-bump-red-left.png", dp(kBumpPlaces[0]));
    redBumps[1] = addSprite(z, "Tonsils-bump-red-right.png", dp(kBumpPlaces[1]));
    plierBackJaw =
        hidden(addSprite(z, "plier_close2.png", dp(kPlateHome.x, kPlateHome.y, 20000, 0)));
    bigTonsils[0] = addSprite(z, "mouth_zoom_tonsil_left1.png", dp(kBigTonsilPlaces[0]));
    bigTonsils[1] = addSprite(z, "mouth_zoom_tonsil_right1.png", dp(kBigTonsilPlaces[1]));
    for (int i = 0; i < 5; ++i)
        bigGerms[i] =
            addSprite(z, numbered("mouth_zoom_germ_%d.png", i + 1), dp(kBigGermPlaces[i]));
    zoomTeeth = addSprite(z, "mouth_zoom_teeth.png", dp(kMouthCentre));
    bumpCreams[0] = addSprite(z, "cream_use_on_bump_1.png", dp(kBumpCreamPlaces[0]));
    bumpCreams[1] = addSprite(z, "cream_use_on_bump_2.png", dp(kBumpCreamPlaces[1]));
    for (Sprite* c : bumpCreams) c->setOpacity(0);
}

// All thumbs come before the tools in hand, so a held tool is never drawn
// under a thumb sliding past.
void TonsilView::buildTools() {
    plate = addSprite(*this, "tonsil_Plate.png", dp(384, 90));
    const Vec2 lowSlot = dp(kPlateHome.x, kPlateHome.y, 0, kBelowSlot);
    scraperThumb = addSprite(*this, "Toungh-dirt-cleaner-thumb.png", slot());
    // The later thumbs wait out of view below and come up through thumbComes; the scraper's thumb
    // starts on the slot because its step is open from the beginning.
    magnifierThumb = addSprite(*this, "magnifier-thumb.png", belowSlot());
    cottonThumb = addSprite(*this, "cotton_thumb.png", lowSlot);
    plierThumb = addSprite(*this, "plier_thumb.png", lowSlot);
    laserThumb = addSprite(*this, "Laser_thumb.png", lowSlot);
    creamThumb = addSprite(*this, "cream_thumb.png", lowSlot);
    medicineThumb = addSprite(*this, "medicine_thumb.png", lowSlot);

    scraper = hidden(addSprite(*this, "Toungh-dirt-cleaner-use.png", dp(kScraperHome)));
    // touchMoved puts the tool's position on the finger, so the anchor decides which part of the
    // picture the finger holds: here 30% across and 80% up.
    scraper->setAnchorPoint({0.3f, 0.8f});
    magnifier = hidden(addSprite(*this, "magnifier_Use.png", dp(kScraperHome)));
    cotton = hidden(addSprite(*this, "cotton_use.png", dp(kPlateHome)));
    plier = hidden(addSprite(*this, "Plier_open.png", dp(kPlateHome)));
    plierFrontJaw =
        hidden(addSprite(*this, "plier_close1.png", dp(kPlateHome.x, kPlateHome.y, 20000, 0)));
    laser = hidden(addSprite(*this, "laser_use.png", dp(kLaserHome)));
    laser->setAnchorPoint({0.5f, 0.8f});
    // As a child of the laser, the beam moves and hides with it, and its place is given in the
    // laser's own space.
    laserBeam = hidden(addSprite(*laser, "Laser.png", dp(115.2f, 979.8f)));
    cream = hidden(addSprite(*this, "cream_use.png", dp(kPlateHome)));
    medicine = hidden(addSprite(*this, "medicine_use-.png", dp(kPlateHome)));
}

void TonsilView::buildHelpers() {
    // One endless burst is kept hidden and reused: creamBump moves it to the bump and shows it for
    // half a second.
    starBurst = hidden(addParticles(*this, "okicon.plist", {}, ParticleConfig::kEndless, 10));
    // The probe stays hidden. Several steps move it to an offset from the finger and test its box
    // against their targets, so its picture size and the 0.8 scale set how large the hit area is.
    probe = hidden(addSprite(*this, "CloseNormal.png", dp(649.9f, 210.0f), 0.8f));
    addHand({118.1f, 331.2f}, 90);
}

// This scene's hand sets off at once and rests at the end of its round.
ActionPtr TonsilView::handHintCycle() {
    // One round takes 1.0 + 0.5 + 0.1 + 0.5 + 0.5 = 2.6 s. The hand jumps back to the start while
    // hidden, so only the stroke from start to end is seen.
    return act::seq(act::moveTo(1.0f, hintEnd), act::delay(0.5f), act::hide(),
                    act::moveTo(0.1f, hintStart), act::delay(0.5f), act::show(), act::delay(0.5f));
}

// ---------------------------------------------------------------------------
// Touch handlers: the open step's thumb is taken on a touch, the held tool
// works on each move, and any touch end lets it go.

// The plate's tools in the order they come.
const TonsilView::Tool* TonsilView::toolWhere(int Tool::*state, int value) {
    static const Tool kTools[] = {
        {.waits = kScraperWaits,
         .held = kScraperHeld,
         .thumb = &TonsilView::scraperThumb,
         .tool = &TonsilView::scraper,
         .loopingSound = "toung.mp3",
         .loop = &TonsilView::tongueEffectId,
         .work = &TonsilView::scrapeTongue,
         .home = kScraperHome,
         .hint = kScraperHint},
        {.waits = kMagnifierWaits,
         .held = kMagnifierHeld,
         .thumb = &TonsilView::magnifierThumb,
         .tool = &TonsilView::magnifier,
         .work = &TonsilView::lookWithMagnifier,
         .home = kScraperHome,
         .hint = kMagnifierHint},
        {.waits = kCottonWaits,
         .held = kCottonHeld,
         .thumb = &TonsilView::cottonThumb,
         .tool = &TonsilView::cotton,
         .loopingSound = "cotton.mp3",
         .loop = &TonsilView::cottonEffectId,
         .work = &TonsilView::wipeGerms,
         .home = kPlateHome,
         .hint = {kCottonHintStart, kBigGermPlaces[0]},
         .aimHint = &TonsilView::aimAtFirstGermLeft},
        {.waits = kPlierWaits,
         .held = kPlierHeld,
         .thumb = &TonsilView::plierThumb,
         .tool = &TonsilView::plier,
         .work = &TonsilView::pullTonsils,
         .home = kPlateHome,
         .hint = kPlierHint,
         .progress = &TonsilView::pullCount},
        {.waits = kLaserWaits,
         .held = kLaserHeld,
         .thumb = &TonsilView::laserThumb,
         .tool = &TonsilView::laser,
         .loopingSound = "Laser_Sound.mp3",
         .loop = &TonsilView::laserEffectId,
         .work = &TonsilView::laserBumps,
         .home = kLaserHome,
         .hint = kLaserHint,
         .progress = &TonsilView::laserCount},
        {.waits = kCreamWaits,
         .held = kCreamHeld,
         .thumb = &TonsilView::creamThumb,
         .tool = &TonsilView::cream,
         .loopingSound = "rubbing_cream.mp3",
         .loop = &TonsilView::creamEffectId,
         .work = &TonsilView::creamBumps,
         .home = kPlateHome,
         .hint = kCreamHint,
         .progress = &TonsilView::bumpCreamCount},
        {.waits = kMedicineWaits,
         .held = kMedicineHeld,
         .thumb = &TonsilView::medicineThumb,
         .tool = &TonsilView::medicine,
         .work = &TonsilView::giveMedicine,
         .home = kPlateHome,
         .hint = kMedicineHint},
    };
    for (const Tool& row : kTools)
        if (row.*state == value) return &row;
    return nullptr;
}

void TonsilView::touchBegan() {
    if (tonsilState == kGermsToTap) {
        tapGerms();
        return;
    }
    const Tool* row = toolWhere(&Tool::waits, tonsilState);
    if (row && touched(this->*row->thumb)) takeTool(*row);
}

void TonsilView::touchMoved() {
    const Tool* row = toolWhere(&Tool::held, tonsilState);
    if (!row) return;
    (this->*row->tool)->setPosition(touchPoint);
    followWithEyes();
    (this->*row->work)();
}

void TonsilView::touchEnded() {
    eyesHome();
    if (const Tool* row = toolWhere(&Tool::held, tonsilState)) releaseTool(*row);
}

void TonsilView::takeTool(const Tool& row) {
    if (row.loopingSound) this->*row.loop = kit::startPausedLoop(row.loopingSound);
    takeFromTray(this->*row.thumb, this->*row.tool);
    tonsilState = row.held;
}

// The eyes lean a fiftieth of the way towards the finger.
void TonsilView::followWithEyes() {
    for (auto [eye, home] : {std::pair{leftEyeball, leftEyeHome}, {rightEyeball, rightEyeHome}}) {
        // A return started by eyesHome may still be running and would fight the new place. The
        // lean is measured from the home, so it does not add up over moves: a finger 200 units to
        // the right shifts the eye by 4.
        eye->stopAllActions();
        eye->setPosition(home + (touchPoint - home) * 0.02f);
    }
}

void TonsilView::eyesHome() {
    for (auto [eye, home] : {std::pair{leftEyeball, leftEyeHome}, {rightEyeball, rightEyeHome}}) {
        // Two calls can follow at once, as when pullTonsil is followed by finishPulling; stopping
        // first keeps a single return running.
        eye->stopAllActions();
        eye->runAction(act::moveTo(0.5f, home));
    }
}

// A tool let go before its step is done flies home; the progress stays.
void TonsilView::releaseTool(const Tool& row) {
    hintAfterLetGo(row.hint, !row.progress || this->*row.progress == 0);
    if (row.aimHint) (this->*row.aimHint)();
    if (row.loop) kit::stopLoop(this->*row.loop);
    kit::sendHome(*(this->*row.tool), dp(row.home), this->*row.thumb);
    freeOnceHome();
    tonsilState = row.waits;
}

// ---------------------------------------------------------------------------
// Step 1: the scraper. The dirt's opacity counts the scraping left to do.

void TonsilView::scrapeTongue() {
    probe->setPosition(kit::probeAt(touchPoint, kScraperTip));
    if (kit::boxesMeet(*probe, *tongueDirt) && tongueDirt->opacity() > kRubbedAway) {
        tongueDirt->setOpacity(static_cast<uint8_t>(tongueDirt->opacity() - 1));
        kit::resumeLoop(tongueEffectId);
    }
    if (tongueDirt->opacity() <= kRubbedAway) finishScraping();
}

void TonsilView::finishScraping() {
    eyesHome();
    kit::stopLoop(tongueEffectId);
    setParticlesPos(384.0f, 371.4f);
    nextHintAfter(3.5f, kMagnifierHint);
    scraper->runAction(
        act::seq(act::delay(0.5f), flyTo(0.5f, dp(kScraperHome)), act::hide(), putAway(scraper)));
    scraperThumb->runAction(thumbLeaves(1.0f, 0.5f));
    magnifierThumb->runAction(thumbComes(2.5f));
    appreciate_soundAfter(0.1f);
    touch_manageAfter(3.6f);
    tonsilState = kMagnifierWaits;
}

// ---------------------------------------------------------------------------
// Step 2: the magnifier over the tongue opens the close-up, whatever is left
// of the dirt.

void TonsilView::lookWithMagnifier() {
    probe->setPosition(kit::probeAt(touchPoint, kMagnifierTip));
    if (!kit::boxesMeet(*probe, *tongueDirt)) return;
    eyesHome();
    // The hand taps on the close-up until the first germ is caught.
    stopHand();
    hand->setPosition(dp(553.2f, 343.4f));
    hand->runAction(act::repeatForever(
        act::seq(act::moveTo(0.5f, dp(543.2f, 343.4f)), act::moveTo(0.5f, dp(553.2f, 343.4f)))));
    hand->runAction(act::seq(act::delay(2.0f), act::show()));
    playSound("popup_open.mp3");
    zoomLayer->runAction(act::easeBackOut(act::scaleTo(0.5f, design::scale())));
    later(0.7f, [this] {
        for (int i = 0; i < 5; ++i) {
            const float s = design::scale();
            bigGerms[i]->runAction(
                act::repeatForever(act::seq(act::scaleTo(0.5f, kGermPulses[i][0] * s),
                                            act::scaleTo(0.5f, kGermPulses[i][1] * s))));
        }
    });
    magnifier->setVisible(false);
    magnifier->setPosition(away());
    magnifierThumb->setVisible(true);
    magnifierThumb->runAction(thumbLeaves(1.0f, 0.5f));
    tonsilState = kGermsToTap;
    touch_manageAfter(2.2f);
}

// ---------------------------------------------------------------------------
// Step 3: a tapped germ turns to dirt, for the cotton to wipe away.

void TonsilView::tapGerms() {
    for (int i = 0; i < 5; ++i) {
        Sprite* germ = bigGerms[i];
        if (!touched(germ) || germ->opacity() != kUntouched) continue;
        stopHand();
        busy = 1;
        ++germTapCount;
        after(0.1f, &TreatmentScene::random_sound);
        remember(addParticles(*this, "jums.plist", germ->position(), 0.3f, 10))
            ->setScale(design::xFactor(), design::yFactor());
        germ->setPicture(numbered("mouth_zoom_germ_%d_dirt.png", i + 1));
        germ->stopAllActions();
        germ->setScale(design::scale());
        germ->setOpacity(kGermTapped);
        if (germTapCount == 5)
            finishTapping();
        else
            touch_manageAfter(1.0f);
    }
}

void TonsilView::finishTapping() {
    nextHintAfter(2.0f, {kCottonHintStart, {140.4f, 320.0f}});
    for (Sprite* germ : smallGerms) {
        germ->setVisible(false);
        germ->setPosition(away());
    }
    cottonThumb->runAction(thumbComes(1.0f));
    tonsilState = kCottonWaits;
    // The last two germs may go in one tap: the wait for the cotton then
    // stands, not the second it takes to tap the next germ.
    cancel(&TreatmentScene::touch_manage);
    touch_manageAfter(2.1f);
    germTapCount = 6;
}

// ---------------------------------------------------------------------------
// Step 4: the cotton rubs each tapped germ away; its own box does the work.

void TonsilView::wipeGerms() {
    for (Sprite* germ : bigGerms) {
        if (!kit::boxesMeet(*cotton, *germ) || germ->opacity() <= kRubbedAway) continue;
        germ->setOpacity(static_cast<uint8_t>(germ->opacity() - 3));
        kit::resumeLoop(cottonEffectId);
        if (germ->opacity() > kRubbedAway) continue;
        ++germWipeCount;
        audio().pauseEffect(cottonEffectId);
        remember(addParticles(*this, "okicon.plist", germ->position(), 0.5f, 10));
        playSound("coloring_selected.mp3");
        appreciate_soundAfter(0.1f);
        germ->setOpacity(0);
    }
    if (germWipeCount == 5) finishWiping();
}

// The cotton let go points at the first germ still to wipe, a little to its left.
void TonsilView::aimAtFirstGermLeft() {
    for (Sprite* germ : bigGerms)
        if (germ->opacity() > kRubbedAway) {
            hintEnd = germ->position() + Vec2{-30, 0};
            return;
        }
}

void TonsilView::finishWiping() {
    eyesHome();
    kit::stopLoop(cottonEffectId);
    setParticlesPos(379.2f, 454.3f);
    nextHintAfter(3.5f, kPlierHint);
    germWipeCount = 6;
    cotton->runAction(
        act::seq(act::delay(0.5f), flyTo(0.5f, dp(kPlateHome)), act::hide(), putAway(cotton)));
    cottonThumb->runAction(thumbLeaves(1.0f, 0.5f));
    plierThumb->runAction(thumbComes(2.5f));
    tonsilState = kPlierWaits;
    touch_manageAfter(3.6f);
}

// ---------------------------------------------------------------------------
// Step 5: the plier, one tonsil a pick-up.

// The probe at the tool's tip works on each of the two targets it meets that
// is still `fresh`; once both are done the step finishes, in the same move.
void TonsilView::workOnPair(Vec2 tip, const std::array<Sprite*, 2>& targets, uint8_t fresh,
                            void (TonsilView::*work)(int), const int& done,
                            void (TonsilView::*finish)()) {
    probe->setPosition(kit::probeAt(touchPoint, tip));
    for (int side = 0; side < 2; ++side)
        if (kit::boxesMeet(*probe, *targets[side]) && targets[side]->opacity() == fresh)
            (this->*work)(side);
    if (done == 2) (this->*finish)();
}

void TonsilView::pullTonsils() {
    workOnPair(kPlierTip, bigTonsils, kUntouched, &TonsilView::pullTonsil, pullCount,
               &TonsilView::finishPulling);
}

void TonsilView::pullTonsil(int side) {
    Sprite* tonsil = bigTonsils[side];
    eyesHome();
    ++pullCount;
    tonsil->setOpacity(kPulled);
    plier->setPosition(dp(kPlierOnTonsil[side]));
    plierFrontJaw->setPosition(dp(kFrontJawOnTonsil[side]));
    plierBackJaw->setPosition(dp(kBackJawOnTonsil[side]));
    plier->runAction(act::seq(act::delay(0.3f), act::hide(),
                              act::call([this] { plier->setPosition(dp(kPlateHome)); })));
    plierFrontJaw->runAction(act::seq(act::delay(0.3f), act::show()));
    plierBackJaw->runAction(act::seq(act::delay(0.3f), act::show()));
    // Closed on it, the jaws hold the tonsil between them and carry it out
    // over the teeth of the close-up.
    later(0.3f, [this, tonsil] {
        tonsil->setGlobalZOrder(5);
        plierFrontJaw->setGlobalZOrder(15);
        plierBackJaw->setGlobalZOrder(4);
    });
    later(0.6f, [] { playSound("ouchh_sound.mp3"); });
    for (Node* carried : {static_cast<Node*>(plierFrontJaw), static_cast<Node*>(tonsil),
                          static_cast<Node*>(plierBackJaw)})
        carried->runAction(act::seq(act::delay(0.6f), act::moveBy(0.5f, {20, 0}),
                                    act::moveTo(1.0f, dp(kPlateHome)), act::hide()));
    plierThumb->runAction(act::seq(act::delay(2.1f), act::show()));
    later(2.1f, [this] { tonsilState = kPlierWaits; });
    touch_manageAfter(2.2f);
    tonsilState = kTonsilPulling;
}

// Queued after the second tonsil's own return to 7, so the laser step wins.
void TonsilView::finishPulling() {
    eyesHome();
    nextHintAfter(4.5f, kLaserHint);
    cancel(&TreatmentScene::touch_manage);
    for (Sprite* small : smallTonsils) small->setVisible(false);
    pullCount = 3;
    later(2.1f, [this] { tonsilState = kLaserWaits; });
    plierThumb->runAction(thumbLeaves(2.1f, 0.5f));
    laserThumb->runAction(thumbComes(3.5f));
    busyFor(4.6f);
}

// ---------------------------------------------------------------------------
// Step 6: the laser, one bump a pick-up.

void TonsilView::laserBumps() {
    workOnPair(kLaserTip, redBumps, kUntouched, &TonsilView::burnBump, laserCount,
               &TonsilView::finishLasering);
}

void TonsilView::burnBump(int side) {
    Sprite* bump = redBumps[side];
    eyesHome();
    ++laserCount;
    laser->setPosition(dp(kLaserOnBump[side]));
    laserBeam->setVisible(true);
    ParticleSystem* sparks = remember(
        addParticles(*this, "laser_surgery.plist", bump->position(), ParticleConfig::kEndless, 10));
    sparks->runAction(act::seq(act::show(), act::delay(3.0f), act::hide(),
                               act::call([sparks] { sparks->stopSystem(); })));
    kit::resumeLoop(laserEffectId);
    later(3.0f, [this, bump, side] {
        setParticlesPos(kBumpBursts[side]);
        kit::stopLoop(laserEffectId);
        playSound("coloring_selected.mp3");
        bump->setPicture(side == 0 ? "Tonsils-bump-burn-red-left.png"
                                   : "Tonsils-bump-burn-red-right.png");
    });
    appreciate_soundAfter(3.1f);
    laserBeam->runAction(act::seq(act::delay(3.0f), act::hide()));
    laser->runAction(act::seq(act::delay(3.5f), flyTo(0.5f, dp(kLaserHome)), act::hide()));
    laserThumb->runAction(act::seq(act::delay(4.0f), act::show()));
    later(3.5f, [this] { tonsilState = kLaserWaits; });
    touch_manageAfter(4.1f);
    bump->setOpacity(kBurned);
    tonsilState = kBumpBurning;
}

void TonsilView::finishLasering() {
    eyesHome();
    nextHintAfter(6.0f, kCreamHint);
    laserCount = 3;
    cancel(&TreatmentScene::touch_manage);
    later(3.5f, [this] { tonsilState = kCreamWaits; });
    laserThumb->runAction(thumbLeaves(4.0f, 0));
    creamThumb->runAction(thumbComes(5.0f));
    busyFor(6.1f);
}

// ---------------------------------------------------------------------------
// Step 7: the cream. A cream's opacity above 0 means its bump is creamed.

void TonsilView::creamBumps() {
    workOnPair(kCreamTip, bumpCreams, 0, &TonsilView::creamBump, bumpCreamCount,
               &TonsilView::finishCreaming);
}

void TonsilView::creamBump(int side) {
    eyesHome();
    ++bumpCreamCount;
    kit::resumeLoop(creamEffectId);
    starBurst->setPosition(redBumps[side]->position());
    starBurst->runAction(act::seq(act::delay(2.5f), act::show(), act::delay(0.5f), act::hide()));
    later(2.5f, [] { playSound("coloring_selected.mp3"); });
    appreciate_soundAfter(2.5f);
    cream->setPosition(dp(kCreamOnBump[side]));
    later(2.5f, [this, side] { setParticlesPos(kBumpBursts[side]); });
    bumpCreams[side]->runAction(act::fadeTo(2.5f, 255));
    // The tube squeezes out its cream: across only, by the x factor.
    cream->runAction(act::seq(act::scaleTo(0.5f, 0.9f * design::xFactor()), act::delay(2.2f),
                              act::scaleTo(0.5f, design::xFactor())));
    cream->runAction(act::seq(act::delay(3.5f), flyTo(0.5f, dp(kPlateHome)), act::hide()));
    creamThumb->runAction(act::seq(act::delay(4.0f), act::show()));
    later(2.7f, [this] { kit::stopLoop(creamEffectId); });
    later(4.0f, [this] { tonsilState = kCreamWaits; });
    touch_manageAfter(4.1f);
    tonsilState = kBumpCreaming;
}

void TonsilView::finishCreaming() {
    eyesHome();
    nextHintAfter(7.0f, kMedicineHint);
    cancel(&TreatmentScene::touch_manage);
    bumpCreamCount = 3;
    later(4.0f, [this] { tonsilState = kMedicineWaits; });
    // The throat is healed: creams and burns fade away together.
    for (Sprite* healed : {bumpCreams[0], bumpCreams[1], redBumps[0], redBumps[1]})
        healed->runAction(act::seq(act::delay(4.0f), act::fadeTo(1.0f, 0)));
    creamThumb->runAction(thumbLeaves(5.5f, 0));
    medicineThumb->runAction(thumbComes(6.0f));
    busyFor(7.1f);
}

// ---------------------------------------------------------------------------
// Step 8: the medicine. From here on the busy flag stays set.

void TonsilView::giveMedicine() {
    if (!kit::boxesMeet(*medicine, *zoomTongue)) return;
    eyesHome();
    playSound("panel_come.mp3");
    // Two whole turns as it shrinks away: a turn by 720°, since a turn to
    // 720° from upright would not turn at all.
    medicine->runAction(act::seq(act::moveTo(0.5f, dp(374.4f, 442.6f)), act::delay(0.5f),
                                 act::spawn(act::scaleTo(0.5f, 0), act::rotateBy(0.5f, 720))));
    zoomLayer->runAction(act::seq(act::delay(1.5f), act::easeBackIn(act::scaleTo(0.5f, 0)),
                                  kit::sound("panel_come.mp3")));
    appreciate_soundAfter(1.0f);
    after(2.0f, &TreatmentScene::end_particle);
    tonsilState = kHealed;
}
