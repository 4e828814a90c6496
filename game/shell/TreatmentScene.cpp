// The members every treatment scene shares.
#include "shell/TreatmentScene.h"

#include "ads/Orvane.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/Random.h"
#include "shell/AppDelegate.h"
#include "shell/DesignSpace.h"
#include "shell/Screens.h"
#include "shell/coin_panal.h"

using namespace eng;

namespace {
// Runs the shared parts of a treatment level, steered by the table the derived scene passes in.
// The constructor lays the panel over the layer and installs one touch listener, which stores the
// finger's place in touchPoint and then calls the scene's own touch steps. The busy flag holds
// back new touches: toolTaken sets it and touch_manage clears it. Hints take two steps, first
// aiming through setHint and then starting the hand. end_particle closes the level by bringing in
// the panel's Next button, and handOverTo moves on to another scene.
constexpr const char* kPraise[] = {
    "amazing.mp3",
    "awesome.mp3",
    "perfect.mp3",
    "fantastic.mp3",
    "great.mp3",
    "welldone.mp3",
    "wonderful.mp3",
    "you_are_very_telented.mp3",
    "you_have_got_skills.mp3",
    "excellent.mp3",
};
}  // namespace

// The table is kept by reference, so it must outlive the scene. Its panel slot is filled here and
// given up in the destructor.
TreatmentScene::TreatmentScene(const TreatmentTable& table) : table_(table) {
    if (table_.removeListenerFirst) Orvane::removeOrvaneRewardListener();
    panel_ = add(std::make_unique<coin_panal>(), 100);
    if (table_.panelSlot) *table_.panelSlot = panel_;
    if (!table_.removeListenerFirst) Orvane::removeOrvaneRewardListener();
    AppDelegate::GetBannerHeight(this);
    // The banner may report its height only after the scene is up, so the fit is tried again each
    // second.
    runAction(act::repeatForever(
        act::seq(act::delay(1.0f), act::call([this] { AppDelegate::GetBannerHeight(this); }))));

    // Never on screen and never touched: the panel has the buttons the player sees.
    moreButton = add(Sprite::create("More.png"));
    moreButton->setPosition(design::point(0, 0, -1000, -1000));
    levelButton = add(Sprite::create("level_btn.png"));
    levelButton->setPosition(design::point(768, 1024, 1000, 1000));

    auto touch = std::make_unique<TouchListener>();
    touch->onBegan = [this](const Touch& t) {
        touchPoint = convertToNodeSpace(t.location);
        // A busy scene still claims the touch, so its moves and its end keep arriving and only
        // touchBegan is held back. A carried tool depends on this, because toolTaken has set busy
        // by then.
        if (busy) return true;
        touchBegan();
        return true;
    };
    touch->onMoved = [this](const Touch& t) {
        touchPoint = convertToNodeSpace(t.location);
        touchMoved();
    };
    touch->onEnded = [this](const Touch& t) {
        touchPoint = convertToNodeSpace(t.location);
        touchEnded();
    };
    // A touch the system takes away ends like a lifted finger: otherwise the
    // held tool would hang in mid-air, and a looping tool sound go on, until
    // the next touch.
    touch->onCancelled = touch->onEnded;
    // The panel above still sees every touch; nothing below the layer does.
    touch->swallow = true;
    addTouchListener(std::move(touch));
}

TreatmentScene::~TreatmentScene() {
    // The slot may already hold the next scene's panel, since handOverTo builds that scene before
    // this one is released. Clearing it only while it points at this panel leaves no dangling
    // pointer and spares a newer one.
    if (table_.panelSlot && *table_.panelSlot == panel_) *table_.panelSlot = nullptr;
}

// Unlike after(), this merges nothing: two calls queue two actions, and both run.
void TreatmentScene::later(float delay, std::function<void()> fn) {
    runAction(act::seq(act::delay(delay), act::call(std::move(fn))));
}

void TreatmentScene::stopHand() {
    if (!hand) return;
    hand->stopAllActions();
    hand->setVisible(false);
}

// The fields hold mapped node coordinates, not design points. Setting them changes no running
// action, so a moving hand has to be stopped and started anew to follow them.
void TreatmentScene::setHint(Vec2 startDesign, Vec2 endDesign) {
    hintStart = design::point(startDesign.x, startDesign.y);
    hintEnd = design::point(endDesign.x, endDesign.y);
}

// The hand travels while still hidden: hand_repeat first takes one second to reach hintStart from
// wherever the hand stands, so with a wait of 1 it appears about as it gets there. Earlier actions
// are not stopped here; nextSweepAfter does that first.
void TreatmentScene::showHandAfter(float wait) {
    if (!hand) return;
    hand->runAction(act::seq(act::delay(wait), act::show()));
    hand_repeat(0);
}

void TreatmentScene::toolTaken() {
    stopHand();
    playEffect("button_touch.mp3");
    busy = 1;
}

void TreatmentScene::takeFromTray(Sprite* tray, Sprite* tool) {
    toolTaken();
    tray->setVisible(false);
    tool->setVisible(true);
}

// stopHand leaves a pending callhandpointer alone and after() adds no second one. Such a call
// keeps its earlier time but uses the points set here when it fires.
void TreatmentScene::nextHintAfter(float delay, const Hint& design) {
    stopHand();
    setHint(design);
    callhandpointerAfter(delay);
}

void TreatmentScene::nextSweepAfter(float wait, const Hint& design) {
    stopHand();
    setHint(design);
    showHandAfter(wait);
}

void TreatmentScene::hintAfterLetGo(const Hint& design, bool untouched) {
    stopHand();
    setHint(design);
    if (untouched) callhandpointerAfter(0.5f);
}

void TreatmentScene::handOverTo(const std::string& nextClass) {
    // A pop-up asked for in this same frame (a Levels press ends in one) is
    // not on the stack yet, and replacing now would replace the pop-up. One
    // frame later the pop-up is up and this scene's schedules stand still
    // until it closes.
    if (Director::instance().hasPendingSceneChange()) {
        // The capture copies the name, because the caller's string may be gone by the next frame.
        // The retry runs the same check, so it waits again if another change is pending then.
        scheduleOnce(
            "handOverTo", [this, nextClass] { handOverTo(nextClass); }, 0);
        return;
    }
    // An unknown class gives null, and the current scene simply stays.
    if (auto next = createScreen(nextClass)) Director::instance().replaceScene(std::move(next));
}

void TreatmentScene::runHint(ActionPtr cycle) {
    if (!hand) return;
    hand->stopAllActions();
    hand->setPosition(hintStart);
    hand->setVisible(true);
    hand->runAction(act::repeatForever(std::move(cycle)));
}

void TreatmentScene::addHand(Vec2 designPoint, float rotation) {
    hand = add(Sprite::create("Handpuppy.png"), 50);
    hand->setPosition(design::point(designPoint.x, designPoint.y));
    hand->setScale(design::xFactor(), design::yFactor());
    hand->setRotation(rotation);
    hand->setVisible(false);
}

void TreatmentScene::placeOffScreenButtons(Vec2 designPoint) {
    for (Sprite* offScreen : {levelButton, moreButton}) {
        offScreen->setScale(design::scale());
        offScreen->setLocalZOrder(10);
    }
    levelButton->setPosition(design::point(designPoint.x, designPoint.y, 1000, 0));
    moreButton->setPosition(design::point(designPoint.x, designPoint.y, 1000, 1000));
}

bool TreatmentScene::touched(const Node* node) const {
    return node && node->boundingBox().contains(touchPoint);
}

void TreatmentScene::playEffect(const char* file) {
    Director::instance().audio().playEffect(file);
}

void TreatmentScene::callhandpointer(float) {
    runHint(handHintCycle());
}

// One round lasts 2.6 seconds: 0.5 + 1.0 + 0.5 + 0.1 + 0.5. The way back is made while hidden, and
// the round ends visible at hintStart, which is where the next one has to begin.
ActionPtr TreatmentScene::handHintCycle() {
    return act::seq(act::delay(0.5f), act::moveTo(1.0f, hintEnd), act::delay(0.5f), act::hide(),
                    act::moveTo(0.1f, hintStart), act::delay(0.5f), act::show());
}

void TreatmentScene::hand_repeat(float) {
    if (!hand) return;
    hand->runAction(
        act::repeatForever(act::seq(act::moveTo(1.0f, hintStart), act::moveTo(1.0f, hintEnd))));
}

// The draw has eleven outcomes for ten voices: 0 to 9 pick a file and 10 stays silent.
void TreatmentScene::appreciate_sound(float) {
    if (table_.praise) {
        table_.praise();
        return;
    }
    const uint32_t r = Director::instance().random().nextMod(11);
    if (r < 10) playEffect(kPraise[r]);
}

// An empty set returns before the draw, which would otherwise ask for a number out of zero.
void TreatmentScene::random_sound(float) {
    const auto& set = table_.randomSounds;
    if (set.empty()) return;
    const uint32_t r = Director::instance().random().nextMod(static_cast<uint32_t>(set.size()));
    Director::instance().audio().playEffect(set[r]);
}

void TreatmentScene::touch_manage(float) {
    busy = 0;
}

// The duration is read here, so it must be set before the call. A system with a negative duration
// gets no automatic removal and keeps its entry.
ParticleSystem* TreatmentScene::remember(ParticleSystem* system) {
    lastParticles_[system->file()] = system;
    // A child tapping a tool again and again makes a burst every time; kept
    // after they end, they would pile up in the layer for as long as the
    // scene lives.
    if (system->duration() >= 0) {
        system->setAutoRemoveOnFinish(true);
        // Two bursts of one file can overlap, and the map holds the later one. When the earlier
        // one ends, the pointer comparison keeps it from erasing its successor's entry.
        system->setOnRemoved([this](ParticleSystem& gone) {
            const auto it = lastParticles_.find(gone.file());
            if (it != lastParticles_.end() && it->second == &gone) lastParticles_.erase(it);
        });
    }
    return system;
}

ParticleSystem* TreatmentScene::lastParticle(const std::string& file) const {
    const auto it = lastParticles_.find(file);
    return it == lastParticles_.end() ? nullptr : it->second;
}

ParticleSystem* TreatmentScene::addBurst(const std::string& file, Vec2 designPoint, float duration,
                                         int z) {
    auto system = ParticleSystem::create(file);
    system->setPosition(design::point(designPoint.x, designPoint.y));
    system->setScale(design::xFactor(), design::yFactor());
    system->setDuration(duration);
    return remember(add(std::move(system), z));
}

// A scene without burst files still gets the sound, but neither burst nor praise.
void TreatmentScene::setParticlesPos(float x, float y) {
    const auto& set = table_.burstFiles;
    if (!set.empty()) {
        const uint32_t r = Director::instance().random().nextMod(static_cast<uint32_t>(set.size()));
        auto system = ParticleSystem::create(set[r]);
        system->setPosition(design::point(x, y));
        system->setDuration(0.9f);
        remember(add(std::move(system), 50));
        if (table_.praiseAfterBurst) appreciate_soundAfter(0.1f);
    }
    playEffect("Change_Sound.mp3");
}

void TreatmentScene::tool_complete_particle(float) {
    playEffect("coloring_selected.mp3");
    // Without a point of its own the scene uses the middle of the 768 × 1024 design space.
    const Vec2 at = table_.toolCompletePoint.value_or(Vec2{384, 512});
    addBurst("success_2.plist", at, 0.5f, 15)->setVisible(true);
    appreciate_soundAfter(0.1f);
}

void TreatmentScene::end_particle(float) {
    // If the table names a slot, the panel found there gets the Next button; a null slot skips
    // only that step, and the bursts and sounds still follow. Enter_Next_Btn brings Next from
    // design height 1200, above the screen, down to 963.
    coin_panal* p = table_.panelSlot ? *table_.panelSlot : panel_;
    if (p) p->Enter_Next_Btn();
    addBurst("okicon.plist", {392, 512}, 5.0f, 10);
    addBurst("effect_juqing01_star01.plist", {512, 512}, ParticleConfig::kEndless, 10);
    addBurst("effect_juqing03_star01.plist", {377, 427}, 5.0f, 10);
    for (const std::string& sound : table_.endSounds)
        Director::instance().audio().playEffect(sound);
}
