// Level 3: root canal. A tap on a dirt spot of the open mouth brings the
// mouth pop-up; the drill opens the tooth close-up and drills the tooth, the
// applicator fills it, the torch hardens the filling and the target kills
// four germs. The pop-up closes and the spray cleans the mouth.
#pragma once

#include <array>
#include <memory>

#include "core/ParticleSystem.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "scenes/SceneKit.h"
#include "shell/TreatmentScene.h"

class root_canel : public TreatmentScene {
  public:
    root_canel();
    ~root_canel() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<root_canel> create();

    void mouth_popup_open(float dt);
    void germs_show(float dt);
    void popup_close(float dt);

    // Step states: 10 locked, 0 available, 1 held, higher for working and done.
    int drillState = kLocked;
    unsigned drillEffectId = 0;
    int applicatorState = kLocked;
    unsigned applicatorEffectId = 0;
    int torchState = kLocked;
    unsigned torchEffectId = 0;
    int targetState = kLocked;
    int germCount = 0;
    int sprayState = kLocked;
    unsigned sprayEffectId = 0;

    // The scene's nodes, in the order they are built (the layer owns them).
    eng::Sprite* background = nullptr;
    kit::PatientFace face;
    eng::Sprite* openMouth = nullptr;
    eng::Sprite* mouthDirt = nullptr;
    std::array<eng::Sprite*, 3> dirtSpots{};
    eng::Sprite* popupBackdrop = nullptr;
    eng::Sprite* popupFrame = nullptr;
    eng::Sprite* popupMouth = nullptr;
    std::array<eng::Sprite*, 3> popupTeeth{};
    std::array<eng::Sprite*, 3> popupDirt{};
    eng::Sprite* closeUpBackdrop = nullptr;
    // Ani_1 … Ani_4: the tooth as drilled, filled and hardened.
    std::array<eng::Sprite*, 4> toothStages{};
    eng::Sprite* workArea = nullptr;
    eng::Sprite* toolPlate = nullptr;
    eng::Sprite* drillTray = nullptr;
    eng::Sprite* drill = nullptr;
    eng::ParticleSystem* drillDust = nullptr;
    eng::Sprite* applicatorTray = nullptr;
    eng::Sprite* applicator = nullptr;
    eng::Sprite* torchTray = nullptr;
    eng::Sprite* torch = nullptr;
    std::array<eng::Sprite*, 4> germs{};
    eng::Sprite* target = nullptr;
    eng::Sprite* sprayTray = nullptr;
    eng::Sprite* spray = nullptr;
    eng::ParticleSystem* sprayMist = nullptr;
    eng::Sprite* probe = nullptr;

  protected:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

  private:
    void buildPatient();
    void buildMouthView();
    void buildPopUp();
    void buildTools();
    void buildHelpers();

    // Step 1: a dirt spot opens the pop-up.
    void tapDirtSpot();
    // Step 2: the drill opens the close-up, then drills the tooth.
    void takeDrill();
    void dragDrillToDirt();
    void releaseDrillBeforeCloseUp();
    void takeDrillAgain();
    void drillTooth();
    void finishDrilling();
    void releaseDrill();
    // Step 3: the applicator fills the tooth.
    void takeApplicator();
    void dragApplicator();
    void finishApplicator();
    void releaseApplicator();
    // Step 4: the torch hardens the filling.
    void takeTorch();
    void dragTorch();
    void shineTorch();
    void releaseTorch();
    // Step 5: the target and the germs.
    void takeTarget();
    void aimTarget();
    void killGerm(int i);
    // Step 7: the spray cleans the mouth.
    void takeSpray();
    void dragSpray();
    void finishSpraying();
    void releaseSpray();

    // What every early release does.
    void putBack(eng::Sprite* tool, eng::Vec2 home, eng::Sprite* tray);
    // The tool follows the finger and its tip, the probe, lies at `tip` from it.
    void carry(eng::Sprite* tool, eng::Vec2 tip);
    // One overlapping move of a rubbing tool: `from` gives one opacity step to
    // `to`; true once `to` has reached 245.
    bool rubbedThrough(eng::Sprite* from, eng::Sprite* to);
    void burstOverTooth(float delay);
};
