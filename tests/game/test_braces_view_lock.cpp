// Braces: the lock on the bracket styles, its pop-up and the rewarded video
// that lifts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BracesFixture.h"
#include "CountingRewardListener.h"
#include "LevelStandIns.h"
#include "ads/Orvane.h"
#include "ads/RewardCallbacks.h"

using namespace eng;
using eng::ui::ButtonEvent;
using game::testing::BracesTest;
using game::testing::kWireIcons;
using game::testing::worldCentre;
namespace braces = braces_view_places;

namespace {

class BracesLockTest : public BracesTest {
  protected:
    // A video has been reported ready, so the locks show.
    void SetUp() override {
        // The base of BracesTest is set up directly, passing over BracesTest's own SetUp, so that
        // LockManage is already true when the scene is built. A value set afterwards would reach
        // only the next scene.
        GameTest::SetUp();
        LockManage = true;
        startScene(1);
    }
    void restart() {
        startScene(1);
        tick();
    }
    std::vector<int> lockedStyles() const {
        std::vector<int> out;
        for (int k = 1; k <= braces_view::kStyles; ++k)
            if (bv->isLocked(k)) out.push_back(k);
        return out;
    }
    // The default of -1 tells a key that was never written from one stored as 0. Tests that expect
    // no change compare with -1.
    int thumbs(int style) const {
        return store_->getInteger("BA_ThumbButtons" + std::to_string(style), -1);
    }
    void tapOn(const Node* node) {
        // The pop-up's buttons lie inside another layer, so their position has to be turned into
        // world coordinates. Call this once the pop-up has grown to full size, or the centre found
        // is not where the button will be.
        const Vec2 at = worldCentre(node);
        tap(at.x, at.y);
        tick();
    }
    // Tray open, the pop-up opened by locked style k and jumped in.
    void openPopUpBy(int k) {
        tap(trayRest(k));
        wait(0.6);
    }
};

const std::vector<int> kLockedAtStart = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

}  // namespace

TEST_F(BracesLockTest, StylesOneAndTwoAreAlwaysFreeAndAnyWatchedVideoFreesThemAll) {
    EXPECT_EQ(lockedStyles(), kLockedAtStart);
    // Styles 3 to 12 are locked as long as a video can be offered and no style has a count above
    // 0. One count is enough for all: style 7 at 1 also frees styles 3 and 12, and so does a count
    // on style 1. A key that exists but holds 0 frees nothing.
    const struct {
        const char* name;
        bool lockManage;
        int style, value;
        std::vector<int> locked;
    } cases[] = {
        {"no video to offer", false, 0, 0, {}},
        {"a key still at 0", true, 4, 0, kLockedAtStart},
        {"style 7 watched once", true, 7, 1, {}},
        {"style 12 watched three times", true, 12, 3, {}},
        {"style 1 watched, though it was free", true, 1, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LockManage = c.lockManage;
        // Style 0 stands for writing no key at all.
        if (c.style) store_->setInteger("BA_ThumbButtons" + std::to_string(c.style), c.value);
        // SetUp has already built a scene with the lock on and no key from this case, so it is
        // built again to take up both values.
        restart();
        EXPECT_EQ(lockedStyles(), c.locked);
        EXPECT_FALSE(bv->videoBadges[0]->isVisible());
        EXPECT_FALSE(bv->videoBadges[1]->isVisible());
        TearDown();
    }
}

TEST_F(BracesLockTest, CreationDropsAnyRewardListener) {
    CountingRewardListener other;
    Orvane::setOrvaneRewardListener(&other);
    restart();
    EXPECT_EQ(orvaneRewardListener, nullptr);
    onUserEarnedRewardFromHost();
    EXPECT_EQ(other.earned, 0);
}

TEST_F(BracesLockTest, ALockedStyleOpensThePopUpAndLeavesTheStepAvailable) {
    playToBrackets();
    tap(trayRest(5));
    // The choice is recorded even though the style is locked. The pop-up depends on it, as the
    // video button adds to the count of the selected style.
    EXPECT_EQ(bv->selectedBracket, 5);
    EXPECT_EQ(bv->bracketState, 0);
    EXPECT_EQ(bv->busy, 0);
    EXPECT_FALSE(bv->bracketInHand->isVisible());
    EXPECT_FALSE(bv->hand->isVisible());
    wait(0.6);
    EXPECT_EQ(bv->popupBackdrop->position(), (Vec2{384, 512}));
    EXPECT_EQ(bv->popupBackdrop->opacity(), 255);
    EXPECT_FLOAT_EQ(bv->popupLayer->scale(), 1);
    // The backdrop takes every touch: a free style beneath is out of reach.
    tap(trayRest(1));
    EXPECT_EQ(bv->bracketState, 0);
    EXPECT_FALSE(bv->bracketInHand->isVisible());
    // Long enough for a waiting hint to show itself: the hand must stay away while the pop-up is
    // open.
    wait(5);
    EXPECT_FALSE(bv->hand->isVisible());
}

TEST_F(BracesLockTest, CloseLeavesEverythingAsItWas) {
    playToBrackets();
    openPopUpBy(3);
    adLines_.clear();
    tapOn(bv->closeButton);
    EXPECT_EQ(bv->lastTag, braces_view::kCloseTag);
    wait(0.4);
    EXPECT_EQ(bv->popupBackdrop->position(), braces::kBackdropAway);
    EXPECT_EQ(bv->popupBackdrop->opacity(), 0);
    EXPECT_EQ(bv->popupLayer->scale(), 0);
    EXPECT_EQ(lockedStyles(), kLockedAtStart);
    EXPECT_EQ(thumbs(3), -1);
    EXPECT_EQ(countAd("Orvane::showRewardAds"), 0);
    EXPECT_EQ(orvaneRewardListener, nullptr);
    // Fitting a free style shows that closing left the bracket step usable, with nothing held and
    // no touch still blocked.
    fitBracket(2, 4);
    EXPECT_EQ(bv->brackets[3]->picture(), "Object-2_Use.png");
}

TEST_F(BracesLockTest, TheVideoButtonFreesEveryStyleAtOnceAndTheRewardAddsOneMore) {
    playToBrackets();
    openPopUpBy(9);
    adLines_.clear();
    tapOn(bv->videoButton);
    EXPECT_EQ(bv->lastTag, braces_view::kVideoTag);
    // The count goes up on the press, before any reward is reported. Every style is therefore free
    // already at this point, and the reward later takes the count from 1 to 2.
    EXPECT_EQ(thumbs(9), 1);
    EXPECT_TRUE(lockedStyles().empty());
    // The order counts: any earlier listener is removed before this scene registers, and it
    // registers before the video is shown, so a reward can't arrive with nobody listening.
    EXPECT_EQ(adLines_, (std::vector<std::string>{"Orvane::removeOrvaneRewardListener",
                                                  "Orvane::setOrvaneRewardListener",
                                                  "Orvane::showRewardAds"}));
    EXPECT_EQ(orvaneRewardListener, bv);
    onUserEarnedRewardFromHost();
    EXPECT_EQ(thumbs(9), 2);
    EXPECT_EQ(orvaneRewardListener, nullptr);
    // A late second reward reaches nobody.
    onUserEarnedRewardFromHost();
    EXPECT_EQ(thumbs(9), 2);
    wait(1.1);
    fitBracket(9, 15);
    EXPECT_EQ(bv->brackets[14]->picture(), "Object-9_Use.png");
    // And the next scene starts with every style free.
    restart();
    EXPECT_TRUE(lockedStyles().empty());
}

TEST_F(BracesLockTest, APressWithinASecondOfTheLastIsIgnored) {
    playToBrackets();
    openPopUpBy(4);
    adLines_.clear();
    // The handler is called directly because two real taps would let time pass. The close is
    // accepted, and the video press right behind it falls within the second.
    bv->OnButtonClickVideoAd(bv->closeButton, ButtonEvent::Ended);
    bv->OnButtonClickVideoAd(bv->videoButton, ButtonEvent::Ended);
    // The tag is recorded even for a press that is ignored, so it says which button was touched
    // last, not which one took effect.
    EXPECT_EQ(bv->lastTag, braces_view::kVideoTag);
    EXPECT_EQ(countAd("Orvane::showRewardAds"), 0);
    EXPECT_EQ(thumbs(4), -1);
    bv->OnButtonClickVideoAd(bv->videoButton, ButtonEvent::Began);
    bv->OnButtonClickVideoAd(bv->videoButton, ButtonEvent::Moved);
    EXPECT_EQ(countAd("Orvane::showRewardAds"), 0);
    wait(1.1);
    // The pop-up was closed by the first press and style 4 is still locked, so it has to be opened
    // again for the accepted press.
    openPopUpBy(4);
    bv->OnButtonClickVideoAd(bv->videoButton, ButtonEvent::Ended);
    EXPECT_EQ(countAd("Orvane::showRewardAds"), 1);
    EXPECT_EQ(thumbs(4), 1);
}

// The closed pop-up is scaled to 0 with its buttons still in it; they must
// not answer for the screen's bottom-left corner, where their untransformed
// boxes would lie over bracket icons 1 and 7 and wire icon 1.
TEST_F(BracesLockTest, WithThePopUpClosedTheTrayCornerTakesToolsNotTheVideoButton) {
    playToBrackets();
    adLines_.clear();
    down(trayRest(1));
    tick();
    // State 1 with the bracket visible proves that the touch went through to the tray and was not
    // swallowed by a button of the closed pop-up.
    EXPECT_EQ(bv->bracketState, 1);
    EXPECT_TRUE(bv->bracketInHand->isVisible());
    up(trayRest(1));
    wait(0.7);
    // Locked style 7 opens the pop-up, and only that.
    tap(trayRest(7));
    EXPECT_EQ(bv->selectedBracket, 7);
    wait(0.6);
    EXPECT_EQ(bv->popupBackdrop->position(), (Vec2{384, 512}));
    tapOn(bv->closeButton);
    wait(1.1);
    EXPECT_EQ(countAd("Orvane::showRewardAds"), 0);
    EXPECT_EQ(countAd("Orvane::setOrvaneRewardListener"), 0);
    EXPECT_EQ(thumbs(1), -1);
    EXPECT_EQ(thumbs(7), -1);
    EXPECT_EQ(lockedStyles(), kLockedAtStart);

    // Style 2 is free, so all the brackets can be fitted with the locks still on. The same corner
    // is then tried with the wire icon.
    fitAllBrackets(2);
    down(kWireIcons[0]);
    tick();
    EXPECT_EQ(bv->wireState, 1);
    EXPECT_EQ(countAd("Orvane::showRewardAds"), 0);
}
