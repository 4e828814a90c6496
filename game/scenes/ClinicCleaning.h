// Level 7: clinic cleaning. No patient: the player tidies the dental room in
// nine steps, one finger each: ten pieces of garbage into the bin, four tools
// back into the wall cabinet, the mop over the floor, the wall cleaner over
// the wall, the sponge, the shower and the towel over the chair, the needle
// over its three cuts, and last a new chair design.
//
// Things carry their state in their opacity, and a tool's node tag says it has
// slid in (the markers are named in ClinicCleaning_places.h).
#pragma once

#include <array>
#include <memory>
#include <span>

#include "core/ParticleSystem.h"
#include "core/ProgressTimer.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "shell/Hint.h"
#include "shell/TreatmentScene.h"

class ClinicCleaning : public TreatmentScene {
  public:
    ClinicCleaning();
    ~ClinicCleaning() override;
    static std::unique_ptr<eng::Scene> createScene();

    void setTouchRegister(float dt);
    void ToolCome(float dt);
    void end_particle(float dt) override;

    int cleanStep = 1;
    int pickedGarbage = 0;
    int pickedTool = 0;
    int garbageCount = 0;
    int toolCount = 0;
    int floorCount = 0;
    int wallCount = 0;
    unsigned mopEffectId = 0;
    unsigned wallEffectId = 0;
    unsigned spongeEffectId = 0;
    unsigned showerEffectId = 0;
    unsigned towelEffectId = 0;
    // Cuts whose sewing has begun; the third one's asks for the chairs.
    int cutsBegun = 0;
    bool touchesOn = false;

    // The scene's nodes, in drawing order (the layer owns them).
    eng::Sprite* room = nullptr;
    std::array<eng::Sprite*, 4> cabinetTools{};
    eng::Sprite* chair = nullptr;
    std::array<eng::Sprite*, 3> cuts{};
    std::array<eng::Sprite*, 3> stitches{};
    std::array<eng::Sprite*, 3> wallStains{};
    eng::Sprite* chairDirt = nullptr;
    std::array<eng::Sprite*, 3> floorStains{};
    std::array<eng::Sprite*, 4> toolThumbs{};
    eng::Sprite* dustbinBack = nullptr;
    std::array<eng::Sprite*, 10> garbage{};
    eng::Sprite* dustbinFront = nullptr;
    eng::Sprite* wallCleaner = nullptr;
    eng::Sprite* mop = nullptr;
    eng::Sprite* probe = nullptr;
    std::array<eng::Sprite*, 40> bubbles{};
    std::array<eng::Sprite*, 20> drops{};
    eng::Sprite* sponge = nullptr;
    eng::Sprite* shower = nullptr;
    eng::ParticleSystem* waterSpray = nullptr;
    eng::Sprite* towel = nullptr;
    eng::Sprite* needle = nullptr;
    eng::Sprite* progressFrame = nullptr;
    eng::ProgressTimer* progressBar = nullptr;
    eng::Sprite* sidePanel = nullptr;
    std::array<eng::Sprite*, 5> chairThumbs{};

  protected:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    eng::ActionPtr handHintCycle() override;

  private:
    void buildRoom();
    void buildMess();
    void buildTools();
    void buildRinse();
    void buildPanels();

    // A tool of steps 3 to 8: the step it comes for, where it slides in
    // (and the progress bar with it) and what the hint shows then; the sound
    // that loops while it is held (the rinse tools start it before the pick-up
    // sound); what each move does with it; and where it flies when let go,
    // and what else stops then.
    struct Tool {
        int step;
        eng::Sprite* ClinicCleaning::*sprite;
        eng::Vec2 arrival;
        float arriveAfter = 0;
        bool withProgress = false;
        Hint hint;
        const char* loopingSound = nullptr;
        bool soundBeforePickUp = false;
        unsigned ClinicCleaning::*loop = nullptr;
        void (ClinicCleaning::*drag)();
        eng::Vec2 home;
        void (ClinicCleaning::*letGo)() = nullptr;
    };
    static std::span<const Tool> tools();
    static const Tool* toolFor(int step);

    // A burst of the tool's sparkles at a point, with praise.
    void burstAt(eng::Vec2 at);
    // Taking a thing: the hand stops and the thing is in the hand.
    void take(eng::Sprite* thing);
    bool takeable(const eng::Sprite* tool) const;
    int takeTopmost(std::span<eng::Sprite* const> things);
    void takeTool(const Tool& row);
    // Slides a tool in, and marks it arrived `arriveAfter` seconds after.
    void slideIn(eng::Sprite* tool, eng::Vec2 to, float arriveAfter);
    void slideProgressIn();
    void progressLeaves();
    void washOff(std::span<eng::Sprite* const> spots, float percentEach);
    // A tool whose step is done: its sound stops and the next step's tool
    // comes 2 s later.
    void finishTool(eng::Sprite* tool, unsigned& loop, int nextStep);
    void finishRinse(eng::Sprite* tool, unsigned& loop, eng::Vec2 passBy, int nextStep);

    // Step 1: garbage into the bin.
    void takeGarbage();
    void dragGarbage();
    void finishGarbage();
    // Step 2: tools back into the cabinet.
    void takeToolThumb();
    void dragToolThumb();
    // Steps 3 and 4: the mop and the wall cleaner over their stains.
    void dragMop();
    void dragWallCleaner();
    bool rubStains(std::array<eng::Sprite*, 3>& stains, int& count);
    // Step 5: soap on the chair.
    void dragSponge();
    // Step 6: the shower rinses the soap off.
    void dragShower();
    void stopSpray();
    // Step 7: the towel dries the water.
    void dragTowel();
    // Step 8: the needle sews the cuts.
    void dragNeedle();
    void sewCut(int i);
    void chairCheck();
    // Step 9: a new chair.
    void chooseChair();

    void releaseAll();
    // A garbage piece or a tool thumb let go flies home.
    void letGoPicked(std::span<eng::Sprite* const> things, std::span<const eng::Vec2> homes,
                     int& picked);
    void flyHome(eng::Sprite* thing, eng::Vec2 home);
};
