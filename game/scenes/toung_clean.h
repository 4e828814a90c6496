// Level 5: tongue cleaning. Five tools from the tray at the bottom, one after
// the other: the breath spray rubs the smell off the tongue, the cream covers
// the three pimples, the injection treats the swollen tonsil, the magnifier
// finds the germs and the germ killer kills them; then the level ends.
#pragma once

#include <array>
#include <memory>

#include "core/ParticleSystem.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "scenes/SceneKit.h"
#include "shell/TreatmentScene.h"

class toung_clean : public TreatmentScene {
  public:
    toung_clean();
    ~toung_clean() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<toung_clean> create();

    // The sparkle on the tray icon whose turn it is.
    void Tool_Particle_Method(float dt);
    // The germs come out under the magnifier and the germ killer slides in.
    void magnifyer_popup(float dt);

    // Step states: 10 locked, 0 available, 1 held, higher for working and done.
    int sprayState = 0;
    int creamState = kLocked;
    int creamCount = 0;
    int injectionState = kLocked;
    int germState = kLocked;
    int killCount = 0;
    unsigned sprayEffectId = 0;
    unsigned fireEffectId = 0;
    // The killer's hiss paused by a finger lifted during a kill.
    bool fireWaitsForFinger = false;

    // The scene's nodes, in the order they are built (the layer owns them).
    eng::Sprite* background = nullptr;
    kit::PatientFace face;
    eng::Sprite* openMouth = nullptr;
    eng::Sprite* toolTray = nullptr;
    eng::Sprite* tongue = nullptr;
    eng::Sprite* smell = nullptr;
    eng::Sprite* sprayIcon = nullptr;
    eng::Sprite* creamIcon = nullptr;
    std::array<eng::Sprite*, 3> pimples{};
    std::array<eng::Sprite*, 3> pimpleRings{};
    std::array<eng::Sprite*, 3> pimpleCreams{};
    eng::Sprite* injectionIcon = nullptr;
    eng::Sprite* tonsil = nullptr;
    eng::Sprite* tonsilRing = nullptr;
    eng::Sprite* magnifierIcon = nullptr;
    std::array<eng::Sprite*, 3> smallGerms{};
    eng::Sprite* sprayInHand = nullptr;
    eng::Sprite* sprayWorking = nullptr;
    eng::ParticleSystem* sprayMist = nullptr;
    eng::Sprite* creamTube = nullptr;
    eng::Sprite* injectionOpen = nullptr;
    eng::Sprite* injectionClosed = nullptr;
    eng::Sprite* magnifiedView = nullptr;
    std::array<eng::Sprite*, 3> bigGerms{};
    eng::Sprite* killerIcon = nullptr;
    eng::Sprite* killerInHand = nullptr;
    eng::Sprite* probe = nullptr;
    eng::ParticleSystem* toolHighlight = nullptr;

  protected:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

  private:
    void buildPatient();
    void buildTongue();
    void buildToolsInHand();
    void buildMagnifiedView();
    void buildHelpers();

    // One tray icon hands the turn to the next one, which pulses until taken.
    void handOver(eng::Sprite* from, eng::Sprite* to);
    static void pulse(eng::Sprite* icon, float wait);
    static void takeIcon(eng::Sprite* icon);

    // Step 1: the breath spray.
    void takeSpray();
    void dragSpray();
    void finishSpray();
    void releaseSpray();
    // Step 2: the pimple cream.
    void takeCream();
    void dragCream();
    void finishCream();
    void releaseCream();
    // Step 3: the tonsil injection.
    void takeInjection();
    void dragInjection();
    void releaseInjection();
    void pushInjection();
    // Step 4: the magnifier.
    void takeMagnifier();
    void dragMagnifier();
    void releaseMagnifier();
    // Step 5: the germ killer.
    void takeKiller();
    void dragKiller();
    void finishKiller();
    void releaseKiller();
    void liftDuringKill();
};
