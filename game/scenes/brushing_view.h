// Level 4, last scene: brushing. The remover picks four stuck objects out of
// the teeth, the brush rubs the yellow stain away, the tongue cleaner scrapes
// the coating off and the mouthwash is poured in; the patient gargles, spits,
// and the level is done.
#pragma once

#include <array>
#include <memory>

#include "core/ParticleSystem.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "scenes/SceneKit.h"
#include "scenes/brushing_view_places.h"
#include "shell/TreatmentScene.h"

class brushing_view : public TreatmentScene {
  public:
    brushing_view();
    ~brushing_view() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<brushing_view> create();

    void mouth_close(float dt);

    // Step states: 10 locked, 0 available, 1 held, 2 working or done; the
    // remover is 3 once all four objects are out.
    int removerState = 0;
    int removedCount = 0;
    int brushingState = kLocked;
    unsigned brushingEffectId = 0;
    int cleanerState = kLocked;
    unsigned cleanerEffectId = 0;
    int washState = kLocked;

    // The scene's nodes, in the order they are built (the layer owns them).
    eng::Sprite* background = nullptr;
    kit::PatientFace face;
    eng::Sprite* mouth = nullptr;
    eng::Sprite* toolTray = nullptr;
    eng::Sprite* teeth = nullptr;
    eng::Sprite* yellowStain = nullptr;
    std::array<eng::Sprite*, 4> stuckObjects{};
    eng::Sprite* tongueCoating = nullptr;
    eng::Sprite* removerIcon = nullptr;
    eng::Sprite* brushIcon = nullptr;
    eng::Sprite* cleanerIcon = nullptr;
    eng::Sprite* mouthwashIcon = nullptr;
    eng::Sprite* remover = nullptr;
    eng::Sprite* brush = nullptr;
    eng::ParticleSystem* foam = nullptr;
    eng::Sprite* tongueCleaner = nullptr;
    eng::Sprite* mouthwashBottle = nullptr;
    eng::Sprite* mouthwashLiquid = nullptr;
    eng::Sprite* leftCheek = nullptr;
    eng::Sprite* rightCheek = nullptr;
    eng::Sprite* swishingLips = nullptr;
    eng::Sprite* spit = nullptr;
    eng::Sprite* probe = nullptr;

  protected:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

  private:
    void buildPatient();
    void buildMouth();
    void buildTools();
    void buildFinale();
    void buildHelpers();

    // Every tool is taken, sent home and finished the same way; the steps
    // add the rest.
    void sendHome(eng::Sprite* tool, eng::Sprite* icon, eng::Vec2 home, Hint hint, bool hintAgain);
    void toolDone(eng::Sprite* tool, eng::Sprite* icon, eng::Vec2 home, Hint next, float hintAfter);

    // Step 1: the food remover, one object a pick-up.
    void takeRemover();
    void dragRemover();
    void objectHit(int i);
    void objectOut(int i);
    void finishRemoving();
    void releaseRemover();
    // Step 2: the toothbrush.
    void takeBrush();
    void dragBrush();
    void finishBrushing();
    void releaseBrush();
    // Step 3: the tongue cleaner.
    void takeCleaner();
    void dragCleaner();
    void finishCleaning();
    void releaseCleaner();
    // Step 4: the mouthwash.
    void takeMouthwash();
    void dragMouthwash();
    void pourMouthwash();
    void releaseMouthwash();
};
