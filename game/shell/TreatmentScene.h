// What every treatment scene shares: the panel and banner prologue, the touch
// prologue and busy flag, the hand hint, praise and random voices, success
// bursts, the tool-complete burst and the end-of-level celebration. Each scene
// derives from it and gives its own table of voices, bursts and points.
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Input.h"
#include "core/ParticleSystem.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "shell/Hint.h"

class coin_panal;

struct TreatmentTable {
    const char* className;
    coin_panal** panelSlot = nullptr;  // the scene's game-wide panel pointer
    std::vector<std::string> randomSounds{};
    std::vector<std::string> burstFiles{};
    // Whether a success burst is followed by a praise voice.
    bool praiseAfterBurst = false;
    std::optional<eng::Vec2> toolCompletePoint{};  // design point
    // Root canal drops the reward listener before it builds the panel.
    bool removeListenerFirst = false;
    // What the end of the level plays after its bursts, in order.
    std::vector<std::string> endSounds{"Claping.mp3", "cheer.mp3"};
    // A scene with praise voices of its own plays them instead of the frame's.
    void (*praise)() = nullptr;
};

class TreatmentScene : public eng::Layer {
  public:
    explicit TreatmentScene(const TreatmentTable& table);
    ~TreatmentScene() override;

    // A tool step that waits for the one before it; finishing that step
    // makes it available (0).
    static constexpr int kLocked = 10;

    void callhandpointer(float dt);
    void hand_repeat(float dt);
    void appreciate_sound(float dt);
    void random_sound(float dt);
    void touch_manage(float dt);
    void setParticlesPos(float x, float y);
    void setParticlesPos(eng::Vec2 design) { setParticlesPos(design.x, design.y); }
    void tool_complete_particle(float dt);
    // A scene with more to do at its end does it here, after the frame's part.
    virtual void end_particle(float dt);

    // The member call after `delay` seconds; a call of the same member that
    // is still pending is not added again. Works for the frame's members and
    // for a scene's own.
    template <class S>
    void after(float delay, void (S::*member)(float)) {
        S* self = static_cast<S*>(this);
        scheduleOnce(
            memberKey(member), [self, member] { (self->*member)(0); }, delay);
    }
    template <class S>
    bool pending(void (S::*member)(float)) const {
        return isScheduled(memberKey(member));
    }
    template <class S>
    void cancel(void (S::*member)(float)) {
        unschedule(memberKey(member));
    }
    void callhandpointerAfter(float delay) { after(delay, &TreatmentScene::callhandpointer); }
    void appreciate_soundAfter(float delay) { after(delay, &TreatmentScene::appreciate_sound); }
    void touch_manageAfter(float delay) { after(delay, &TreatmentScene::touch_manage); }
    // A tool in the hand: the hint stops, the tap sounds, and no touch begins
    // anything else until the tool is let go.
    void toolTaken();
    // ...taken from its tray place, which hides as the tool in hand shows.
    void takeFromTray(eng::Sprite* tray, eng::Sprite* tool);
    // A tool let go flies home in half a second; the scene takes touches
    // again just after it lands.
    void freeOnceHome() { touch_manageAfter(0.6f); }
    // The scene takes no new tool for `seconds`.
    void busyFor(float seconds) {
        busy = 1;
        touch_manageAfter(seconds);
    }
    // A call-back action on the layer: call-backs queued with the same delay
    // run in the same frame, in the order they were queued.
    void later(float delay, std::function<void()> fn);

    // The hand hint chores: stop the hand and hide it; aim it from one design
    // point to another; show it after `wait` while its back-and-forth
    // (`hand_repeat`) starts at once.
    void stopHand();
    void setHint(eng::Vec2 startDesign, eng::Vec2 endDesign);
    void setHint(const Hint& design) { setHint(design.start, design.end); }
    void showHandAfter(float wait);
    // The next step's hint: the hand stops, aims at `design` and sets off on
    // its round after `delay`...
    void nextHintAfter(float delay, const Hint& design);
    // ...or, shown after `wait`, goes back and forth between its ends.
    void nextSweepAfter(float wait, const Hint& design);
    // A tool let go: the hand stops and aims at `design` again, and sets off
    // half a second later only while the step has made no progress.
    void hintAfterLetGo(const Hint& design, bool untouched);
    // A scene's own hint: the hand stops, stands at hint start, shows and
    // plays `cycle` for ever.
    void runHint(eng::ActionPtr cycle);

    // A level told in several scenes goes on in `nextClass`, which replaces
    // this one without a transition. Called from a schedule of the scene, it
    // waits under a pop-up pushed over the scene and dies with the scene when
    // a level chosen in the pop-up releases it.
    void handOverTo(const std::string& nextClass);
    // The hint hand at a design point: hidden, turned, z 50, scaled by the
    // two axis factors.
    void addHand(eng::Vec2 designPoint, float rotation);
    // The buttons kept off screen, from one design point: the level button
    // 1000 window units to its right, the More button also 1000 above.
    void placeOffScreenButtons(eng::Vec2 designPoint);

    // Whether the touch point lies in the node's box (hidden nodes answer too).
    bool touched(const eng::Node* node) const;

    coin_panal* panel() const { return panel_; }
    const TreatmentTable& table() const { return table_; }
    // The burst last made from `file` (the layer owns it), or null. A burst
    // with an end leaves the layer once its last particle is gone, and is
    // forgotten here then.
    eng::ParticleSystem* lastParticle(const std::string& file) const;

    eng::Sprite* hand = nullptr;
    eng::Vec2 hintStart;
    eng::Vec2 hintEnd;
    int busy = 0;
    eng::Vec2 touchPoint;
    // The More and level buttons kept off screen; a scene may place them
    // where its own layout puts them.
    eng::Sprite* moreButton = nullptr;
    eng::Sprite* levelButton = nullptr;

  protected:
    // The scene's own touch steps; they run after the prologue, and began
    // runs only while the scene is not busy.
    virtual void touchBegan() {}
    virtual void touchMoved() {}
    virtual void touchEnded() {}
    // One round of the hand hint, which `callhandpointer` repeats for ever
    // from the hint start: wait, move to the hint end, wait, hide, jump back,
    // wait, show. A scene whose hint keeps another rhythm gives its own.
    virtual eng::ActionPtr handHintCycle();

    // A particle file at a design point, with the design factors as scale.
    eng::ParticleSystem* addBurst(const std::string& file, eng::Vec2 designPoint, float duration,
                                  int z);
    eng::ParticleSystem* remember(eng::ParticleSystem* system);
    void playEffect(const char* file);

  private:
    // One schedule key per member: the member pointer's own bytes after a
    // '&', so a member always finds its own pending call (an override and
    // the member it overrides are one call).
    template <class M>
    static std::string memberKey(M member) {
        std::string key(1 + sizeof member, '&');
        std::memcpy(key.data() + 1, &member, sizeof member);
        return key;
    }

    const TreatmentTable& table_;
    coin_panal* panel_ = nullptr;
    std::map<std::string, eng::ParticleSystem*> lastParticles_;
};
