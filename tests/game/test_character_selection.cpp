/*
 * Drives the patient selection screen with touches and clock steps, and checks what it leaves in
 * the game's globals, in the key-value store and in the logs of ads, sounds and scene changes.
 * PatientsTest swaps in a store that remembers its flushes; open() builds and starts the screen,
 * then empties the logs, so that a test sees what its own actions cause. LockManage, CharacterLock
 * and charactermanage carry locks and choice between test and screen, and tests that want locked
 * patients set LockManage before open().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "ads/Orvane.h"
#include "ads/RewardCallbacks.h"
#include "core/MemoryKeyValueStore.h"
#include "menus/character_selection.h"

using namespace eng;
using eng::ui::ButtonEvent;
using game::testing::GameTest;
using game::testing::ScopedScreen;

namespace {
// Remembers what was stored at each flush.
class FlushRecordingStore : public MemoryKeyValueStore {
  public:
    // Copies the whole map at the moment of the flush, so a test can tell whether a value was
    // written before the flush or only after it.
    void flush() override { flushed.push_back(values()); }
    std::vector<KeyValueMap> flushed;
};

// Patients count from 1 and stand 300 apart: 1 at 200, 2 at 500, 3 at 800, 4 at 1100, measured
// inside the strip and not on the screen.
float slotX(int n) {
    return 200.0f + 300.0f * static_cast<float>(n - 1);
}
constexpr Vec2 kVideoButton{384, 123};
constexpr Vec2 kCloseButton{612, 410};

class PatientsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        auto store = std::make_unique<FlushRecordingStore>();
        // The raw pointers are taken before the move, since the Director owns the store afterwards
        // and the unique_ptr is left empty. With the inherited store_ pointing there too, tests
        // seed and read the store the game uses.
        flushes = store.get();
        store_ = store.get();
        Director::instance().setKeyValueStore(std::move(store));
    }
    void open() {
        auto scene = character_selection::createScene();
        screen = static_cast<character_selection*>(scene->children().front());
        start(std::move(scene));
        // Set after start(), so the screen's own arrival is not logged; this observer also keeps
        // the fade time.
        Director::instance().setSceneObserver([this](const SceneEvent& e) {
            sceneEvents_.push_back("replace " + e.className);
            fades.push_back(e.fade);
        });
        sceneEvents_.clear();
        adLines_.clear();
        takeSounds();
    }
    // Patients 1 and 2 are on screen with the strip at its left end (its left
    // edge is the screen's); 3 and 4 are scrolled to the middle first.
    void tapPatient(int n) {
        float x = slotX(n);
        if (n >= 3) {
            // Shifting the strip by 384 - x brings the patient to the screen's middle: 384 - 800 =
            // -416 for patient 3, 384 - 1100 = -716 for patient 4.
            screen->strip()->setInnerPosition({384 - x, 0});
            x = 384;
        } else {
            // An earlier call may have left the strip scrolled; at -416 patient 1 would sit at 200
            // - 416 = -216, off the screen.
            screen->strip()->setInnerPosition({0, 0});
        }
        tap(x, 120);
        tick();
    }
    std::vector<int> shownBadges() const {
        std::vector<int> out;
        for (int n = 2; n <= 4; ++n)
            if (screen->videoBadge(n)->isVisible()) out.push_back(n);
        return out;
    }
    void openPopUpFor(int n) {
        tapPatient(n);
        wait(0.6);
    }

    ScopedScreen levels{"LevelScreen_New"};
    FlushRecordingStore* flushes = nullptr;
    character_selection* screen = nullptr;
    std::vector<float> fades;
};
}  // namespace

TEST_F(PatientsTest, CreationRegistersForRewardsShowsNativeAdsAndLaysOutTheStrip) {
    {
        adLines_.clear();
        // This scene is never started, so the registration and the ad call come from creation
        // alone. It dies with the block, before open() makes another.
        auto fresh = character_selection::createScene();
        EXPECT_EQ(orvaneRewardListener,
                  static_cast<character_selection*>(fresh->children().front()));
        EXPECT_EQ(adLines_, (std::vector<std::string>{"Orvane::setOrvaneRewardListener",
                                                      "OrvaneNativeJNI::showNativeAds"}));
    }
    EXPECT_EQ(orvaneRewardListener, nullptr) << "a screen that goes takes its registration";
    open();
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(screen->patientButton(n)->position(), (Vec2{slotX(n), 160}));
        EXPECT_EQ(screen->patientButton(n)->tag(), n);
        EXPECT_FLOAT_EQ(screen->patientButton(n)->scaleX(), 0.7f);
    }
    for (int n = 2; n <= 4; ++n)
        EXPECT_EQ(screen->videoBadge(n)->position(),
                  (screen->patientButton(n)->position() + Vec2{20, -50}));
    // The last patient stands at 1100; to show it at 384 on a screen 768 wide, the strip must
    // reach 1100 + 384 = 1484, which 1500 covers.
    EXPECT_EQ(screen->strip()->innerContainerSize(), (Size{1500, 320}));
    EXPECT_TRUE(screen->strip()->isBounceEnabled());
    EXPECT_FLOAT_EQ(screen->lockPopUp()->scale(), 0);
}

// A badge shows when LockManage is on and neither the stored ColorLevels_n nor this process's
// CharacterLock[n] frees the patient. In the last case the store frees 2 and the mark frees 4,
// which leaves 3.
TEST_F(PatientsTest, BadgesShowExactlyWhilePatientsAreLocked) {
    struct Case {
        bool lockManage;
        int unlockedBefore;  // "ColorLevels_%d" = 1 from an earlier run; 0 none
        int lockMark;        // CharacterLock entry already set this process; 0 none
        std::vector<int> badges;
    } cases[] = {
        {false, 0, 0, {}},    {false, 3, 0, {}},    {true, 0, 0, {2, 3, 4}},
        {true, 3, 0, {2, 4}}, {true, 0, 4, {2, 3}}, {true, 2, 4, {3}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh store from its own SetUp(). The seeding has to follow that, or it
        // would land in the store being replaced, and has to precede open(), which shows the
        // badges.
        SetUp();
        LockManage = c.lockManage;
        if (c.unlockedBefore)
            store_->setInteger("ColorLevels_" + std::to_string(c.unlockedBefore), 1);
        if (c.lockMark) CharacterLock[c.lockMark] = 1;
        open();
        EXPECT_EQ(shownBadges(), c.badges) << c.lockManage << " " << c.unlockedBefore;
        TearDown();
    }
}

TEST_F(PatientsTest, WithoutARewardedVideoEveryPatientIsFree) {
    open();
    EXPECT_EQ(CharacterLock[2] + CharacterLock[3] + CharacterLock[4], 3);
    tapPatient(4);
    EXPECT_EQ(charactermanage, 4);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace LevelScreen_New"}));
    EXPECT_EQ(fades, (std::vector<float>{0.5f}));
    EXPECT_EQ(screen->lockPopUp()->scale(), 0);
}

TEST_F(PatientsTest, ChoosingAFreePatientLeavesForLevelSelection) {
    open();
    open_check = 1;
    tapPatient(1);
    EXPECT_EQ(charactermanage, 1);
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(screen->patientButton(1)->opacity(), 253);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"bring2.mp3"}));
    EXPECT_EQ(adLines_, (std::vector<std::string>{"OrvaneNativeJNI::hideNativeAds",
                                                  "Orvane::removeOrvaneRewardListener"}));
    EXPECT_EQ(orvaneRewardListener, nullptr);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace LevelScreen_New"}));
}

TEST_F(PatientsTest, ASecondTapWhileLeavingChangesNothing) {
    open();
    // Both calls land with no tick between them, so the second must be refused by state that the
    // first one sets at once, not by time passing.
    screen->OnButtonClick(screen->patientButton(1), ButtonEvent::Ended);
    screen->OnButtonClick(screen->patientButton(2), ButtonEvent::Ended);
    EXPECT_EQ(charactermanage, 1);
    EXPECT_EQ(sceneEvents_.size(), 1U);
}

TEST_F(PatientsTest, OnlyAFinishedTapChoosesAPatient) {
    open();
    for (ButtonEvent e : {ButtonEvent::Began, ButtonEvent::Moved, ButtonEvent::Cancelled})
        screen->OnButtonClick(screen->patientButton(3), e);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_TRUE(sceneEvents_.empty());
}

TEST_F(PatientsTest, ADragAlongTheStripScrollsAndChoosesNobody) {
    open();
    down(700, 120);
    for (int i = 1; i <= 10; ++i) {
        tick();
        move(700 - 30.0f * static_cast<float>(i), 120);
    }
    up(400, 120);
    wait(1);
    EXPECT_LT(screen->strip()->innerPosition().x, -100);
    EXPECT_TRUE(sceneEvents_.empty());
    EXPECT_FALSE(screen->isBusy());
}

TEST_F(PatientsTest, WithNoLevelSelectionToGoToTheScreenStaysUsable) {
    // An empty factory leaves nothing to open under this name. The displaced one is kept, because
    // the second half of the test needs it back.
    ScreenFactory saved = replaceScreen("LevelScreen_New", {});
    open();
    tapPatient(2);
    EXPECT_EQ(charactermanage, 2);
    EXPECT_TRUE(sceneEvents_.empty());
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(screen->patientButton(2)->opacity(), 255);
    replaceScreen("LevelScreen_New", std::move(saved));
    tapPatient(3);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace LevelScreen_New"}));
}

TEST_F(PatientsTest, ALockedPatientOpensTheModalPopUpAndIsSelected) {
    LockManage = true;
    open();
    tapPatient(3);
    EXPECT_EQ(charactermanage, 3);
    EXPECT_TRUE(sceneEvents_.empty());
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"bring2.mp3"}));
    EXPECT_EQ(screen->lockBackdrop()->position(), (Vec2{384, 512}));
    wait(0.2);
    EXPECT_EQ(screen->lockBackdrop()->opacity(), 255);
    EXPECT_LT(screen->lockPopUp()->scale(), 0.5f);
    float highest = 0;
    // The jump starts and ends at height 0, so its top shows only when sampled frame by frame; it
    // may fall between two frames, hence the tolerance of 5.
    for (int i = 0; i < 21; ++i) {
        tick();
        highest = std::max(highest, screen->lockPopUp()->position().y);
    }
    EXPECT_NEAR(highest, 100, 5) << "one jump of 100 while it grows";
    EXPECT_FLOAT_EQ(screen->lockPopUp()->scale(), 1);
    EXPECT_EQ(screen->lockPopUp()->position(), (Vec2{0, 0}));
    // The backdrop takes every touch: the patients underneath are out of reach.
    tapPatient(1);
    tapPatient(2);
    EXPECT_EQ(charactermanage, 3);
    EXPECT_TRUE(sceneEvents_.empty());
}

TEST_F(PatientsTest, CloseShutsThePopUpAndFreesTheScreenWhenTheShrinkEnds) {
    LockManage = true;
    open();
    openPopUpFor(2);
    tap(kCloseButton.x, kCloseButton.y);
    EXPECT_EQ(screen->lastPopUpTag(), 2);
    EXPECT_TRUE(screen->isBusy());
    // The shrink that frees the screen is over by 0.25 s. The backdrop is checked 0.1 s later,
    // transparent and parked far outside the 768 by 1024 screen.
    wait(0.25);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_FLOAT_EQ(screen->lockPopUp()->scale(), 0);
    wait(0.1);
    EXPECT_EQ(screen->lockBackdrop()->position(), (Vec2{5120, 3840}));
    EXPECT_EQ(screen->lockBackdrop()->opacity(), 0);
    EXPECT_EQ(countAd("Orvane::showRewardAds"), 0);
    // Still locked, still chosen.
    EXPECT_EQ(charactermanage, 2);
    EXPECT_TRUE(screen->videoBadge(2)->isVisible());
}

TEST_F(PatientsTest, PopUpButtonsAreGuardedForASecond) {
    LockManage = true;
    open();
    wait(3);  // the heading's own fading must not count as the guard
    openPopUpFor(2);
    screen->OnButtonClickVideoAd(screen->popUpCloseButton(), ButtonEvent::Ended);
    screen->OnButtonClickVideoAd(screen->popUpVideoButton(), ButtonEvent::Ended);
    // The tag is noted even for a refused tap: the close button's 2 has been overwritten by the
    // video button's 1.
    EXPECT_EQ(screen->lastPopUpTag(), 1);
    EXPECT_EQ(countAd("Orvane::showRewardAds"), 0) << "the second tap came within the second";
    wait(0.3);
    EXPECT_FALSE(screen->isBusy());
    // Opened again and tapped 0.9 s after the first tap: still guarded.
    openPopUpFor(2);
    screen->OnButtonClickVideoAd(screen->popUpVideoButton(), ButtonEvent::Ended);
    EXPECT_EQ(countAd("Orvane::showRewardAds"), 0);
    // 0.3 + 0.6 + 0.2 makes 1.1 s since the first tap, so the guard is over. It counts from that
    // tap: the refused one at 0.9 s did not start it anew.
    wait(0.2);
    tap(kVideoButton.x, kVideoButton.y);
    EXPECT_EQ(countAd("Orvane::showRewardAds"), 1);
}

TEST_F(PatientsTest, VideoButtonAsksForAVideoAndFreesTheScreenHalfASecondLater) {
    LockManage = true;
    open();
    openPopUpFor(4);
    // Creation has already registered the screen; removing that shows that the tap registers it
    // again. This has to come before the video is shown, so that the reward finds a listener.
    Orvane::removeOrvaneRewardListener();
    adLines_.clear();
    tap(kVideoButton.x, kVideoButton.y);
    EXPECT_EQ(adLines_, (std::vector<std::string>{"Orvane::setOrvaneRewardListener",
                                                  "Orvane::showRewardAds"}));
    EXPECT_EQ(orvaneRewardListener, screen);
    wait(0.45);
    EXPECT_TRUE(screen->isBusy());
    wait(0.1);
    EXPECT_FALSE(screen->isBusy());
}

TEST_F(PatientsTest, AnEarnedRewardUnlocksThePatientForGood) {
    LockManage = true;
    open();
    openPopUpFor(3);
    tap(kVideoButton.x, kVideoButton.y);
    wait(0.6);
    onUserEarnedRewardFromHost();
    EXPECT_EQ(store_->getInteger("ColorLevels_3", 0), 1);
    // One flush only, and its snapshot already holds the unlock, so the value was written first
    // and flushed afterwards.
    ASSERT_EQ(flushes->flushed.size(), 1U);
    EXPECT_EQ(asInteger(flushes->flushed[0].at("ColorLevels_3")), 1);
    EXPECT_EQ(CharacterLock[3], 1);
    EXPECT_FALSE(screen->videoBadge(3)->isVisible());
    EXPECT_EQ(orvaneRewardListener, nullptr);
    EXPECT_TRUE(sceneEvents_.empty()) << "the choice still takes a tap";
    tapPatient(3);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace LevelScreen_New"}));

    // A later run: the badge stays away even with videos on offer.
    resetGameState();
    LockManage = true;
    // The store is the same one as before, so ColorLevels_3 keeps patient 3 free while 2 and 4 are
    // locked again.
    open();
    EXPECT_EQ(shownBadges(), (std::vector<int>{2, 4}));
}

TEST_F(PatientsTest, ARewardWithNoLockedPatientChosenUnlocksNothing) {
    LockManage = true;
    // Patient 1 has no lock, and 0, 9 and -3 are no patients at all, so the reward must store
    // nothing and leave the badges alone.
    for (int chosen : {1, 0, 9, -3}) {
        open();
        charactermanage = chosen;
        screen->onUserEarnedReward();
        EXPECT_TRUE(flushes->values().empty()) << chosen;
        EXPECT_EQ(shownBadges(), (std::vector<int>{2, 3, 4})) << chosen;
        EXPECT_EQ(orvaneRewardListener, nullptr);
    }
}

TEST_F(PatientsTest, AClosedPopUpTakesNoTouches) {
    LockManage = true;
    open();
    // Where the shrunken pop-up's buttons would answer if it took touches.
    for (Vec2 p : {Vec2{30, 30}, kVideoButton, kCloseButton, Vec2{384, 512}}) {
        tap(p.x, p.y);
        tick();
    }
    EXPECT_EQ(screen->lastPopUpTag(), 0);
    EXPECT_FALSE(screen->isBusy());
}

TEST_F(PatientsTest, HeadingWipesInThenBreathes) {
    open();
    EXPECT_EQ(screen->heading()->position(), (Vec2{163.8f, 365.7f}));
    EXPECT_FLOAT_EQ(screen->heading()->percentage(), 0);
    wait(0.5);
    EXPECT_LT(screen->heading()->percentage(), 5);
    wait(2.0);
    EXPECT_FLOAT_EQ(screen->heading()->percentage(), 100);
    int low = 255;
    for (int i = 0; i < 60; ++i) {
        tick();
        low = std::min<int>(low, screen->heading()->opacity());
    }
    EXPECT_EQ(low, 200);
}

// The pop-up's card shows whom the video unlocks: the patient last tapped,
// standing between the card's close button above and its video button below.
TEST_F(PatientsTest, ThePopUpShowsTheLockedPatientTapped) {
    LockManage = true;
    open();
    for (int n : {3, 2}) {
        openPopUpFor(n);
        // The boxes below are in world coordinates and would shrink with the pop-up, so they are
        // compared only at full scale.
        ASSERT_FLOAT_EQ(screen->lockPopUp()->scale(), 1);
        const Sprite* patient = screen->popUpPatient();
        EXPECT_EQ(patient->picture(), "Level-" + std::to_string(n) + ".png");
        const Rect shown = patient->nodeToWorldTransform().apply(
            {0, 0, patient->contentSize().width, patient->contentSize().height});
        const Rect video = screen->popUpVideoButton()->nodeToWorldTransform().apply(
            {{}, screen->popUpVideoButton()->contentSize()});
        const Rect close = screen->popUpCloseButton()->nodeToWorldTransform().apply(
            {{}, screen->popUpCloseButton()->contentSize()});
        EXPECT_NEAR(shown.midX(), 384, 1);
        EXPECT_GE(shown.minY(), video.maxY());
        EXPECT_LE(shown.maxY(), close.minY());
        tap(kCloseButton.x, kCloseButton.y);
        // Lets the shrink end, so that patient 2 can be reached, and the one-second button guard
        // run out before the next close.
        wait(1.1);
    }
}
