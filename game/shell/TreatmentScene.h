// What every treatment scene shares: the panel and banner prologue, the touch
// prologue and busy flag, the hand hint, praise and random voices, success
// bursts, the tool-complete burst and the end-of-level celebration. Each scene
// derives from it and gives its own table of voices, bursts and points.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Input.h"
#include "core/ParticleSystem.h"
#include "core/Scene.h"
#include "core/Sprite.h"

class coin_panal;

struct TreatmentTable {
    const char* className;
    coin_panal** panelSlot;  // the scene's game-wide panel pointer
    std::vector<std::string> randomSounds;
    std::vector<std::string> burstFiles;
    std::optional<eng::Vec2> toolCompletePoint;  // design point
    // Root canal drops the reward listener before it builds the panel.
    bool removeListenerFirst = false;
};

class TreatmentScene : public eng::Layer {
  public:
    explicit TreatmentScene(const TreatmentTable& table);
    ~TreatmentScene() override;

    void callhandpointer(float dt);
    void hand_repeat(float dt);
    void appreciate_sound(float dt);
    void random_sound(float dt);
    void touch_manage(float dt);
    void setParticlesPos(float x, float y);
    void tool_complete_particle(float dt);
    void end_particle(float dt);

    // The member call `name` after `delay` seconds; a call of the same member
    // that is still pending is not added again.
    void after(float delay, const char* name, void (TreatmentScene::*member)(float));

    coin_panal* panel() const { return panel_; }
    const TreatmentTable& table() const { return table_; }
    // The burst last made from `file` (the layer owns it), or null.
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

    // A particle file at a design point, with the design factors as scale.
    eng::ParticleSystem* addBurst(const std::string& file, eng::Vec2 designPoint, float duration,
                                  int z);
    eng::ParticleSystem* remember(eng::ParticleSystem* system);
    void playEffect(const char* file);

  private:
    const TreatmentTable& table_;
    coin_panal* panel_ = nullptr;
    std::map<std::string, eng::ParticleSystem*> lastParticles_;
};
