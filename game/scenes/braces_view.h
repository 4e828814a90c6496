// Level 2: braces. The X-ray machine is switched on and pulled down over the
// mouth; bonding gel goes on twenty marked spots; a bracket is fitted on each
// of the twenty teeth, each pick from a tray of twelve styles; the upper and
// the lower wire go on; a tap on the teeth pulls them straight. Ten of the
// styles wait behind a rewarded video, and one video frees them all for good.
#pragma once

#include <array>
#include <memory>

#include "ads/OrvaneRewardListener.h"
#include "core/ProgressTimer.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "scenes/SceneKit.h"
#include "scenes/braces_view_places.h"
#include "shell/TreatmentScene.h"
#include "ui/Button.h"

class braces_view : public TreatmentScene, public OrvaneRewardListener {
  public:
    static constexpr int kTeeth = braces_view_places::kTeeth;
    static constexpr int kStyles = braces_view_places::kStyles;
    static constexpr int kVideoTag = 1;
    static constexpr int kCloseTag = 2;

    braces_view();
    ~braces_view() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<braces_view> create();

    void teeth_object_out(float dt);
    void OnButtonClickVideoAd(eng::ui::Button* sender, eng::ui::ButtonEvent type);

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override;

    // Step states: 10 locked, 0 available, 1 held, higher for working and done.
    int machineState = 0;
    unsigned searchEffectId = 0;
    unsigned targetEffectId = 0;
    int gelState = kLocked;
    int gelCount = 0;
    int bracketState = kLocked;
    int selectedBracket = 1;
    int bracketCount = 0;
    eng::Vec2 bracketHome;
    int wireState = kLocked;
    int selectedWire = 1;
    int wireCount = 0;
    eng::Vec2 wireHome;
    int lastTag = 0;

    // The scene's nodes, in the order they are built (the layer owns them).
    // Teeth, marks, gel spots and brackets are 0-based here (tooth 1 is [0]).
    eng::Sprite* background = nullptr;
    kit::PatientFace face;
    eng::Sprite* openMouth = nullptr;
    eng::Sprite* teeth = nullptr;
    eng::ProgressTimer* xrayFilm = nullptr;
    eng::Sprite* toolTray = nullptr;
    eng::Sprite* machine = nullptr;
    eng::Sprite* machineBack = nullptr;
    eng::Sprite* machineSwitch = nullptr;
    eng::Sprite* xrayPicture = nullptr;
    eng::Sprite* scanLine = nullptr;
    std::array<eng::Sprite*, kTeeth> marks{};
    std::array<eng::Sprite*, kTeeth> gelSpots{};
    eng::Sprite* gelTubeIcon = nullptr;
    eng::Sprite* gelTube = nullptr;
    std::array<eng::Sprite*, kStyles> bracketIcons{};
    std::array<eng::Sprite*, kTeeth> brackets{};
    eng::Sprite* bracketInHand = nullptr;
    std::array<eng::Sprite*, 2> wireIcons{};
    std::array<eng::Sprite*, 2> wires{};
    eng::Sprite* probe = nullptr;
    std::array<eng::Sprite*, kStyles> videoBadges{};
    eng::ui::Button* popupBackdrop = nullptr;
    eng::Layer* popupLayer = nullptr;
    eng::Sprite* popupPicture = nullptr;
    eng::ui::Button* videoButton = nullptr;
    eng::ui::Button* closeButton = nullptr;

    // Style k (1 … 12) is locked while its badge shows.
    bool isLocked(int style) const;

  protected:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

  private:
    void buildPatient();
    void buildMachine();
    void buildTeethTools();
    void buildTray();
    void buildHelpers();
    void buildLockPopUp();
    void applyToolLock();

    // Step 1: the X-ray.
    bool switchTouched() const;
    void switchOnMachine();
    void takeMachine();
    void dragMachine();
    void takeXRay();
    void releaseMachine();
    // Step 2: the gel.
    void takeGelTube();
    bool dragGelTube();
    void gelTooth(int i);
    void finishGel(int last);
    void releaseGelTube();
    // Step 3: the brackets, one a pick.
    void takeBracket();
    bool dragBracket();
    void fitBracket(int i);
    void releaseBracket();
    // Step 4: the wires.
    void takeWire();
    bool dragWire();
    bool dragWireTo(int k, eng::Vec2 target, eng::Vec2 burstAt, eng::Vec2 place);
    void bothWiresIn();
    void releaseWire();
    // Step 5: the pull.
    void pullTeethStraight();
    // The lock pop-up.
    void openLockPopUp();
    void closeLockPopUp();
};
