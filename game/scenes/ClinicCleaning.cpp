// Level 7, clinic cleaning: the room's nodes, the tool entry and the hint,
// the touch handlers and the first four steps (garbage, tools, floor, wall).
// The chair's steps, from the sponge to the new chair, live in
// ClinicCleaning_chair.cpp.
#include "scenes/ClinicCleaning.h"

#include <string>

#include "scenes/ClinicCleaning_effects.h"
#include "scenes/ClinicCleaning_places.h"
#include "scenes/SceneKit.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"

using namespace eng;
using namespace ClinicCleaning_places;
using kit::addSprite;
using kit::dp;
using kit::hidden;
using kit::numbered;
using kit::playSound;
using kit::startLoop;
using kit::stopLoop;
using kit::stretched;

namespace {

const TreatmentTable& clinicTable() {
    static const TreatmentTable table{
        .className = "ClinicCleaning",
        .panelSlot = &coinPanal_ClinicCleaning,
        .endSounds = {"cheer.mp3"},
        .praise = Appreciation,
    };
    return table;
}

Rect mouthBox(Vec2 lowerLeft) {
    return {dp(lowerLeft), Size{kMouthSide, kMouthSide}};
}

ActionPtr slide(Vec2 to) {
    return act::easeBackOut(act::moveTo(0.5f, dp(to)));
}

}  // namespace

ClinicCleaning::ClinicCleaning() : TreatmentScene(clinicTable()) {
    buildRoom();
    buildMess();
    buildTools();
    buildRinse();
    buildPanels();
    after(0, &ClinicCleaning::setTouchRegister);
    after(1.0f, &ClinicCleaning::ToolCome);
}

// A scene left with a tool in the hand takes its looping sound with it.
ClinicCleaning::~ClinicCleaning() {
    for (unsigned* id :
         {&mopEffectId, &wallEffectId, &spongeEffectId, &showerEffectId, &towelEffectId})
        stopLoop(*id);
}

std::unique_ptr<Scene> ClinicCleaning::createScene() {
    return makeScene("ClinicCleaning", std::make_unique<ClinicCleaning>());
}

// ---------------------------------------------------------------------------
// The element table, in drawing order. Almost everything is stretched with
// the window.

void ClinicCleaning::buildRoom() {
    room = stretched(addSprite(*this, "dentist_room_cleaning_bg.png", dp(384, 512)));
    for (int i = 0; i < 4; ++i)
        cabinetTools[i] = hidden(stretched(
            addSprite(*this, numbered("tool%d_use.png", i + 1), dp(kCabinetToolPlaces[i]))));
    chair = stretched(addSprite(*this, "chair_default.png", dp(kChairPlace)));
    for (int i = 0; i < 3; ++i) {
        cuts[i] = stretched(addSprite(*this, numbered("Cut-%d.png", i + 1), dp(kCutPlaces[i])));
        stitches[i] =
            hidden(stretched(addSprite(*this, numbered("stich-%d.png", i + 1), dp(kCutPlaces[i]))));
        wallStains[i] = stretched(
            addSprite(*this, numbered("wall_dirt%d.png", i + 1), dp(kWallStainPlaces[i])));
    }
    chairDirt = stretched(addSprite(*this, "Chair-Dirt.png", dp(384, 649)));
    for (int i = 0; i < 3; ++i)
        floorStains[i] = stretched(
            addSprite(*this, numbered("floor-dirt%d.png", i + 1), dp(kFloorStainPlaces[i])));
}

void ClinicCleaning::buildMess() {
    for (int i = 0; i < 4; ++i)
        toolThumbs[i] = stretched(
            addSprite(*this, numbered("tool%d_thumb.png", i + 1), dp(kToolThumbHomes[i])));
    dustbinBack = stretched(addSprite(*this, "dustbin_down.png", dp(kDustbinAway)));
    for (int i = 0; i < 10; ++i) {
        Sprite* piece =
            stretched(addSprite(*this, numbered("garbage_%d.png", i + 1), dp(kGarbageHomes[i])));
        piece->runAction(act::repeatForever(
            act::seq(act::delay(2.0f), act::call([piece] { scaleInOutEffect(piece, 0, 1); }))));
        garbage[i] = piece;
    }
    // Over the garbage, so a piece dropped in sinks behind the bin's front.
    dustbinFront = stretched(addSprite(*this, "dustbin_up.png", dp(kDustbinAway)));
}

void ClinicCleaning::buildTools() {
    wallCleaner = stretched(addSprite(*this, "wall_dust_cleaner.png", dp(-100, 127)));
    mop = stretched(addSprite(*this, "floor-mop.png", dp(kMopAway)));
    probe = hidden(stretched(addSprite(*this, "garbage_10.png", dp(639, 335))));
}

void ClinicCleaning::buildRinse() {
    for (int i = 0; i < 40; ++i) {
        bubbles[i] = stretched(addSprite(*this, "Sponge_bubble.png", dp(kBubblePoints[i])));
        bubbles[i]->setOpacity(0);
    }
    for (int i = 0; i < 20; ++i) {
        drops[i] = stretched(addSprite(*this, "shower_water.png", dp(kDropPoints[i])));
        drops[i]->setOpacity(0);
    }
    sponge = stretched(addSprite(*this, "sponge_use.png", dp(kToolsAway)));
    shower = stretched(addSprite(*this, "Shower.png", dp(kToolsAway)));
    shower->setAnchorPoint({0.2f, 0.9f});
    waterSpray = hidden(kit::addParticles(*this, "garden_side_shower_garden_cleaning.plist",
                                          dp(10000, 10000), ParticleConfig::kEndless, 0));
    towel = stretched(addSprite(*this, "Towel.png", dp(kToolsAway)));
    needle = stretched(addSprite(*this, "needle_use.png", dp(kToolsAway)));
}

void ClinicCleaning::buildPanels() {
    progressFrame = stretched(addSprite(*this, "progress-panel-1.png", dp(kProgressAway)));
    progressBar = add(ProgressTimer::create("progress-panel-2.png"), 10);
    progressBar->setPosition(dp(kProgressAway));
    progressBar->setBarChangeRate({0, 1});
    progressBar->setMidpoint({0.5f, 0});
    progressBar->setPercentage(0);
    hand = hidden(stretched(addSprite(*this, "pointer_hand.png", dp(127, 637))));
    sidePanel = stretched(addSprite(*this, "side-panel.png", dp(-79, 471)));
    for (int i = 0; i < 5; ++i)
        chairThumbs[i] =
            addSprite(*this, numbered("chair_%d_thumb.png", i + 1), dp(kChairThumbPlaces[i]), 0);
    placeOffScreenButtons({50.4f, 914.9f});
}

// ---------------------------------------------------------------------------
// Scheduled members: touches come on a frame after the room is built, and
// each step's tool slides in with the hint following it.

void ClinicCleaning::setTouchRegister(float) {
    touchesOn = true;
}

void ClinicCleaning::slideIn(Sprite* tool, Vec2 to, float arriveAfter) {
    tool->runAction(act::seq(slide(to), act::delay(arriveAfter),
                             act::call([tool] { tool->setTag(kArrived); })));
}

void ClinicCleaning::slideProgressIn() {
    progressFrame->runAction(slide(kProgressHome));
    progressBar->runAction(slide(kProgressHome));
}

// The tools of steps 3 to 8, in the order they come.
std::span<const ClinicCleaning::Tool> ClinicCleaning::tools() {
    static const Tool kTools[] = {
        {.step = 3,
         .sprite = &ClinicCleaning::mop,
         .arrival = kMopHome,
         .arriveAfter = 0.1f,
         .hint = {{650, 100}, kFloorStainPlaces[1]},
         .loopingSound = "towel.mp3",
         .loop = &ClinicCleaning::mopEffectId,
         .drag = &ClinicCleaning::dragMop,
         .home = kMopHome},
        {.step = 4,
         .sprite = &ClinicCleaning::wallCleaner,
         .arrival = kWallCleanerArrival,
         .arriveAfter = 0.1f,
         .hint = {{612, 125}, kWallStainPlaces[1]},
         .loopingSound = "towel.mp3",
         .loop = &ClinicCleaning::wallEffectId,
         .drag = &ClinicCleaning::dragWallCleaner,
         .home = kWallCleanerHome},
        {.step = 5,
         .sprite = &ClinicCleaning::sponge,
         .arrival = kSpongeArrival,
         .arriveAfter = 0.1f,
         .withProgress = true,
         .hint = {{640, 45}, kChairHint},
         .loopingSound = "soap.mp3",
         .soundBeforePickUp = true,
         .loop = &ClinicCleaning::spongeEffectId,
         .drag = &ClinicCleaning::dragSponge,
         .home = kRinseToolHome},
        {.step = 6,
         .sprite = &ClinicCleaning::shower,
         .arrival = kSpongeArrival,
         .withProgress = true,
         .hint = {{708, 57}, kChairHint},
         .loopingSound = "shower.mp3",
         .soundBeforePickUp = true,
         .loop = &ClinicCleaning::showerEffectId,
         .drag = &ClinicCleaning::dragShower,
         .home = kRinseToolHome,
         .letGo = &ClinicCleaning::stopSpray},
        {.step = 7,
         .sprite = &ClinicCleaning::towel,
         .arrival = kTowelHome,
         .withProgress = true,
         .hint = {kTowelHome, kChairHint},
         .loopingSound = "towel.mp3",
         .soundBeforePickUp = true,
         .loop = &ClinicCleaning::towelEffectId,
         .drag = &ClinicCleaning::dragTowel,
         .home = kRinseToolHome},
        {.step = 8,
         .sprite = &ClinicCleaning::needle,
         .arrival = kTowelHome,
         .hint = {kTowelHome, kChairHint},
         .drag = &ClinicCleaning::dragNeedle,
         .home = kTowelHome},
    };
    return kTools;
}

const ClinicCleaning::Tool* ClinicCleaning::toolFor(int step) {
    for (const Tool& row : tools())
        if (row.step == step) return &row;
    return nullptr;
}

void ClinicCleaning::ToolCome(float) {
    playSound("panel_come.mp3");
    if (cleanStep == 1) {
        // The fingertip starts on the paper piece at the left wall.
        setHint({89, 638}, {127, 146});
        dustbinBack->runAction(slide(kDustbinHome));
        dustbinFront->runAction(slide(kDustbinHome));
    } else if (const Tool* row = toolFor(cleanStep)) {
        setHint(row->hint);
        if (row->withProgress) slideProgressIn();
        slideIn(this->*row->sprite, row->arrival, row->arriveAfter);
    }
    callhandpointerAfter(0.6f);
}

// This room's hand sets off at once and makes its whole way back out of sight.
ActionPtr ClinicCleaning::handHintCycle() {
    return act::seq(act::moveTo(1.0f, hintEnd), act::delay(0.5f), act::hide(), act::delay(0.5f),
                    act::moveTo(1.0f, hintStart), act::show());
}

// ---------------------------------------------------------------------------
// Touch handlers. Taking goes by the step; a drag or a release acts on
// whatever is in the hand.

void ClinicCleaning::touchBegan() {
    if (!touchesOn) return;
    if (cleanStep == 1) {
        takeGarbage();
    } else if (cleanStep == 2) {
        takeToolThumb();
    } else if (cleanStep == 9) {
        chooseChair();
    } else if (const Tool* row = toolFor(cleanStep)) {
        if (takeable(this->*row->sprite)) takeTool(*row);
    }
}

namespace {
bool inHand(const Sprite* thing) {
    return thing->opacity() == kInHand;
}
}  // namespace

void ClinicCleaning::touchMoved() {
    if (!touchesOn) return;
    if (pickedGarbage != 0 && inHand(garbage[pickedGarbage - 1])) dragGarbage();
    if (pickedTool != 0 && inHand(toolThumbs[pickedTool - 1])) dragToolThumb();
    for (const Tool& row : tools())
        if (inHand(this->*row.sprite)) (this->*row.drag)();
}

void ClinicCleaning::touchEnded() {
    if (!touchesOn) return;
    releaseAll();
    if (garbageCount == 10) finishGarbage();
}

void ClinicCleaning::take(Sprite* thing) {
    stopHand();
    thing->setOpacity(kInHand);
}

bool ClinicCleaning::takeable(const Sprite* tool) const {
    return tool->opacity() == kFree && tool->tag() == kArrived && touched(tool);
}

void ClinicCleaning::takeTool(const Tool& row) {
    take(this->*row.sprite);
    if (row.soundBeforePickUp) this->*row.loop = startLoop(row.loopingSound);
    playSound("item_pick_up.mp3");
    if (row.loopingSound && !row.soundBeforePickUp) this->*row.loop = startLoop(row.loopingSound);
}

// The topmost free thing under the finger is taken; its number from 1, or 0.
int ClinicCleaning::takeTopmost(std::span<Sprite* const> things) {
    for (int i = static_cast<int>(things.size()) - 1; i >= 0; --i) {
        Sprite* thing = things[i];
        if (thing->opacity() != kFree || !touched(thing)) continue;
        thing->stopAllActions();
        take(thing);
        playSound("item_pick_up.mp3");
        return i + 1;
    }
    return 0;
}

void ClinicCleaning::burstAt(Vec2 at) {
    addParticle("ToolApplyParticle.plist", this, at, 10);
    appreciate_sound(0);
}

// ---------------------------------------------------------------------------
// Step 1: garbage into the bin. The topmost free piece under the finger is
// taken; it drops the moment it touches the bin's mouth.

void ClinicCleaning::takeGarbage() {
    if (const int n = takeTopmost(garbage)) pickedGarbage = n;
}

void ClinicCleaning::dragGarbage() {
    Sprite* piece = garbage[pickedGarbage - 1];
    piece->setPosition(touchPoint);
    if (!piece->boundingBox().intersects(mouthBox(kBinMouth))) return;
    playSound("item_dust.mp3");
    piece->setPosition(dp(kBinMouth));
    // Sinking 87 points while hopping twice is one jump down, not a move and
    // a jump on the spot fighting over the position.
    piece->runAction(act::spawn(act::rotateBy(1.0f, 360), act::jumpTo(1.0f, dp(87, 100), 100, 2),
                                act::scaleTo(1.0f, 0)));
    burstAt(dp(kBinMouth));
    piece->setOpacity(kFinished);
    ++garbageCount;
}

// At the end of the touch that binned the tenth piece.
void ClinicCleaning::finishGarbage() {
    garbageCount = 11;
    particleComplete(this);
    dustbinBack->runAction(
        act::seq(act::delay(0.5f), act::easeBackIn(act::moveTo(1.0f, dp(kDustbinAway)))));
    dustbinFront->runAction(act::seq(act::delay(0.5f),
                                     act::easeBackIn(act::moveTo(1.0f, dp(kDustbinAway))),
                                     act::delay(1.1f), act::call([this] { cleanStep = 2; })));
    for (Sprite* thumb : toolThumbs) scaleInOutEffect(thumb, 2.0f, 1000);
    setHint({412, 485}, {694, 642});
    callhandpointerAfter(2.5f);
}

// ---------------------------------------------------------------------------
// Step 2: the four tools back into the wall cabinet.

void ClinicCleaning::takeToolThumb() {
    if (const int n = takeTopmost(toolThumbs)) pickedTool = n;
}

void ClinicCleaning::dragToolThumb() {
    const int i = pickedTool - 1;
    Sprite* thumb = toolThumbs[i];
    thumb->setPosition(touchPoint);
    if (!thumb->boundingBox().intersects(mouthBox(kCabinetMouth))) return;
    thumb->stopAllActions();
    playSound("item_dust.mp3");
    thumb->setPosition(dp(656, 750));
    thumb->runAction(act::spawn(act::seq(act::rotateBy(1.0f, 360), act::scaleTo(0.1f, 0),
                                         act::call([this] { burstAt(dp(kCabinetMouth)); })),
                                act::jumpBy(1.0f, {0, 0}, 100, 2)));
    cabinetTools[i]->runAction(act::seq(act::delay(1.0f), act::show()));
    thumb->setOpacity(kFinished);
    ++toolCount;
    if (toolCount != 4) return;
    cleanStep = 3;
    after(2.0f, &ClinicCleaning::ToolCome);
}

// ---------------------------------------------------------------------------
// Steps 3 and 4: a stain loses 10 of its opacity each move its tip spends
// on it; below 11 it is gone with a burst.

bool ClinicCleaning::rubStains(std::array<Sprite*, 3>& stains, int& count) {
    for (Sprite* stain : stains) {
        if (stain->opacity() == 0 || !kit::boxesMeet(*probe, *stain)) continue;
        if (stain->opacity() >= 11) {
            stain->setOpacity(static_cast<uint8_t>(stain->opacity() - 10));
            continue;
        }
        ++count;
        stain->setOpacity(0);
        burstAt(stain->position());
        if (count == 3) return true;
    }
    return false;
}

void ClinicCleaning::dragMop() {
    mop->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kMopTip));
    if (!rubStains(floorStains, floorCount)) return;
    finishTool(mop, mopEffectId, 4);
    floorCount = 4;
    mop->runAction(act::moveTo(1.0f, dp(kMopAway)));
}

void ClinicCleaning::dragWallCleaner() {
    wallCleaner->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kWallCleanerTip));
    if (!rubStains(wallStains, wallCount)) return;
    finishTool(wallCleaner, wallEffectId, 5);
    wallCount = 5;
    wallCleaner->runAction(act::moveTo(1.0f, dp(1500, 127)));
}

// ---------------------------------------------------------------------------
// Releasing: whatever is still in the hand flies home and is free again
// 0.54 s later; its looping sound stops, so no paused loop is left behind
// for a later resume-all to wake.

void ClinicCleaning::flyHome(Sprite* thing, Vec2 home) {
    playSound("tool_back_to_place.mp3");
    // On the way home the thing is neither in the hand nor free: a finger
    // landing on it during the flight neither takes nor drags it.
    thing->setOpacity(kFlyingHome);
    thing->runAction(act::seq(act::moveTo(0.34f, home), act::delay(0.2f),
                              act::call([thing] { thing->setOpacity(kFree); })));
}

void ClinicCleaning::letGoPicked(std::span<Sprite* const> things, std::span<const Vec2> homes,
                                 int& picked) {
    if (picked == 0 || !inHand(things[picked - 1])) return;
    flyHome(things[picked - 1], dp(homes[picked - 1]));
    picked = 0;
}

void ClinicCleaning::releaseAll() {
    letGoPicked(garbage, kGarbageHomes, pickedGarbage);
    letGoPicked(toolThumbs, kToolThumbHomes, pickedTool);
    for (const Tool& row : tools()) {
        Sprite* tool = this->*row.sprite;
        if (!inHand(tool)) continue;
        if (row.letGo) (this->*row.letGo)();
        if (row.loop) stopLoop(this->*row.loop);
        flyHome(tool, dp(row.home));
    }
}

// ---------------------------------------------------------------------------
// The end: the frame's celebration with the cheer alone, then the chair
// choice leaves the screen.

void ClinicCleaning::end_particle(float dt) {
    TreatmentScene::end_particle(dt);
    for (Sprite* thumb : chairThumbs) thumb->setPosition({20000, 2000});
    sidePanel->setPosition({20000, 2000});
}
