// Patient selection.
#include "menus/character_selection.h"

#include <string>

#include "ads/Orvane.h"
#include "ads/OrvaneNativeJNI.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/KeyValueStore.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/TouchPoint.h"

using namespace eng;
using eng::ui::Button;
using eng::ui::ButtonEvent;

namespace {
constexpr int kVideoTag = 1;
constexpr int kCloseTag = 2;
constexpr const char* kGuardKey = "popUpGuard";

// Where the closed pop-up's backdrop is parked: far from the centre (384, 512) it covers when
// open.
Vec2 backdropAway() {
    return design::point(5120, 3840);
}

// Store key of patient n's lasting unlock, for example "ColorLevels_3"; the value 1 means
// unlocked.
std::string colorLevelsKey(int n) {
    return "ColorLevels_" + std::to_string(n);
}
}  // namespace

std::unique_ptr<Scene> character_selection::createScene() {
    return makeScene("character_selection", std::make_unique<character_selection>());
}

character_selection::character_selection() {
    busy_ = false;
    Orvane::setOrvaneRewardListener(this);
    OrvaneNativeJNI::showNativeAds();

    Sprite* background = add(Sprite::create("Level-screen_BG.png"));
    background->setPosition(design::point(384, 512));
    background->setScale(design::scale());
    buildHeading();
    buildStrip();

    // Needs buildStrip to have run, since each badge is placed from its patient's button. In
    // CharacterLock 0 means locked, so a visible badge marks a locked patient; patient 1 gets none
    // and its slot stays null.
    for (int n = 2; n <= kPatients; ++n) {
        Sprite* badge = strip_->innerContainer()->add(Sprite::create("video-btn.png"), 3);
        badge->setPosition(patients_[index(n)]->position() + Vec2{20, -50});
        badge->setScale(0.7f * design::scale());
        badge->setVisible(CharacterLock[n] == 0);
        badges_[index(n)] = badge;
    }
    // Without a video to offer, locking a patient would lock them for good.
    if (!LockManage) {
        for (int n = 2; n <= kPatients; ++n) {
            CharacterLock[n] = 1;
            badges_[index(n)]->setVisible(false);
        }
    }
    const KeyValueStore& store = Director::instance().store();
    // An unlock saved in the store wins over CharacterLock: the badge goes even where the array
    // still holds 0.
    for (int n = 2; n <= kPatients; ++n)
        if (store.getInteger(colorLevelsKey(n), 0) == 1) badges_[index(n)]->setVisible(false);

    buildLockPopUp();

    trackTouchPoint(*this, touchPoint_, true);
}

void character_selection::buildHeading() {
    heading_ = add(ProgressTimer::create("Select-Character.png"), 10);
    heading_->setPosition(design::point(148.8f, 880.7f, 15, -515));
    heading_->setScale(design::scale());
    heading_->setAnchorPoint({0.1f, 0.5f});
    // The midpoint at the left edge and a change rate along x only make the heading appear from
    // left to right.
    heading_->setMidpoint({0, 1});
    heading_->setBarChangeRate({1, 0});
    heading_->setPercentage(0);
    heading_->runAction(act::seq(act::delay(0.5f), act::progressTo(2.0f, 100)));
    // The 2.5 s wait is the reveal's 0.5 s delay plus its 2 s fill, so the pulse between opacity
    // 200 and 255 starts once the heading is complete.
    heading_->runAction(act::seq(act::delay(2.5f), act::call([this] {
                                     heading_->runAction(act::repeatForever(
                                         act::seq(act::fadeTo(0.5f, 200), act::fadeTo(0.5f, 255))));
                                 })));
}

void character_selection::buildStrip() {
    const float viewHeight = 320;
    strip_ = add(ui::ScrollView::create(ui::ScrollDirection::Horizontal,
                                        {design::kWidth * design::xFactor(), viewHeight}));
    strip_->setAnchorPoint({0.5f, 0.5f});
    strip_->setPosition(design::point(384, 120));
    strip_->setInnerContainerSize({1500, viewHeight});
    strip_->setBounceEnabled(true);
    strip_->setEventCallback(
        [this](ui::ScrollView* view, ui::ScrollEvent e) { color_testScroll(view, e); });

    const float slotX[kPatients] = {200, 500, 800, 1100};
    for (int n = 1; n <= kPatients; ++n) {
        auto button = Button::create("Level-" + std::to_string(n) + ".png");
        button->setPosition(design::xFactor() * slotX[n - 1], viewHeight / 2);
        button->setScale(0.7f * design::xFactor(), 0.7f * design::yFactor());
        // The tag carries the patient number to OnButtonClick, which has no other way to tell the
        // buttons apart.
        button->setTag(n);
        button->setTouchCallback([this](Button* b, ButtonEvent e) { OnButtonClick(b, e); });
        patients_[index(n)] = strip_->innerContainer()->add(std::move(button));
    }
}

void character_selection::buildLockPopUp() {
    const float xf = design::xFactor();
    const float yf = design::yFactor();
    const float s = design::scale();

    backdrop_ = add(Button::create("BA_BG_BlackLock.png"), 1000);
    backdrop_->setPosition(backdropAway());
    backdrop_->setScale(s);
    backdrop_->setOpacity(0);

    popUp_ = add(std::make_unique<Layer>(), 1000);
    popUp_->setScale(0);
    // A closed pop-up also takes no touches, whatever its scale makes of them.
    popUp_->setVisible(false);

    Sprite* panel = popUp_->add(Sprite::create("CharacterPopUpAd.png"));
    panel->setPosition(design::point(384, 512, 262, 134));
    panel->setScale(1.1f * xf, yf);
    // The card shows whom the video unlocks: the patient tapped.
    popUpPatient_ = popUp_->add(Sprite::create("Level-2.png"));
    popUpPatient_->setPosition(design::point(384, 275));
    popUpPatient_->setScale(0.5f * s);

    popUpVideo_ = popUp_->add(Button::create("video-btn.png"), 0, kVideoTag);
    popUpVideo_->setTag(kVideoTag);
    popUpVideo_->setPosition(design::point(384, 333, 0, -210));
    popUpVideo_->setScale(xf, yf);
    popUpVideo_->runAction(
        act::repeatForever(act::seq(act::scaleTo(0.5f, s), act::scaleTo(0.5f, 1.07f * s))));
    popUpVideo_->setTouchCallback([this](Button* b, ButtonEvent e) { OnButtonClickVideoAd(b, e); });

    popUpClose_ = popUp_->add(Button::create("close-button_CP.png"), 0, kCloseTag);
    popUpClose_->setTag(kCloseTag);
    popUpClose_->setPosition(design::point(640, 690, -28, -280));
    popUpClose_->setScale(0.8f * xf, 0.8f * yf);
    popUpClose_->setTouchCallback([this](Button* b, ButtonEvent e) { OnButtonClickVideoAd(b, e); });
}

// The badge's visibility is the lock state that taps go by, so hiding a badge unlocks its patient
// at once. The range test comes first because patient 1 and numbers outside the range have a null
// badge.
bool character_selection::isLocked(int n) const {
    return n > 1 && n <= kPatients && badges_[index(n)]->isVisible();
}

void character_selection::OnButtonClick(Button* sender, ButtonEvent type) {
    if (type != ButtonEvent::Ended || busy_ || !sender) return;
    const int n = sender->tag();
    open_check = 0;
    busy_ = true;
    if (sender->opacity() != 255) return;
    Director::instance().audio().playEffect("bring2.mp3");
    if (isLocked(n)) {
        // Set before the pop-up opens: openLockPopUp takes the card's picture from it, and
        // onUserEarnedReward unlocks the patient it names.
        charactermanage = n;
        openLockPopUp();
        return;
    }
    choosePatient(sender, n);
}

// Leaves for level selection with patient n. The reward listener is removed first, as this layer
// goes away with the scene; busy_ stays set during the 0.5 s fade, so further taps on patients are
// ignored.
void character_selection::choosePatient(Button* button, int n) {
    charactermanage = n;
    button->setOpacity(253);
    OrvaneNativeJNI::hideNativeAds();
    Orvane::removeOrvaneRewardListener();
    auto next = createScreen("LevelScreen_New");
    if (!next) {
        // Nowhere to go: leave the choice made and the screen usable.
        button->setOpacity(255);
        busy_ = false;
        return;
    }
    Director::instance().replaceScene(std::move(next), 0.5f);
}

void character_selection::openLockPopUp() {
    popUpPatient_->setPicture("Level-" + std::to_string(charactermanage) + ".png");
    // A close may still be running: its button frees busy_ after 0.2 s, but the backdrop is sent
    // away only at 0.3 s. Without this stop, a patient tapped in between would lose the new
    // backdrop.
    backdrop_->stopAllActions();
    backdrop_->setPosition(design::point(384, 512));
    backdrop_->runAction(act::fadeTo(0.2f, 255));
    popUp_->stopAllActions();
    popUp_->setVisible(true);
    popUp_->runAction(act::seq(act::delay(0.2f),
                               act::spawn(act::scaleTo(0.3f, 1), act::jumpBy(0.3f, {}, 100, 1))));
}

// Serves both pop-up buttons, told apart by tag. The tag is recorded even for a tap that the guard
// then ignores.
void character_selection::OnButtonClickVideoAd(Button* sender, ButtonEvent type) {
    if (type != ButtonEvent::Ended || !sender) return;
    popUpTag_ = sender->tag();
    if (heading_->isScheduled(kGuardKey)) return;
    // An empty callback used as a timer: while it is pending, for one second, further taps on
    // either button do nothing, so one closing cannot start twice or ask for two videos.
    heading_->scheduleOnce(
        kGuardKey, [] {}, 1.0f);
    closeLockPopUp(popUpTag_);
}

// Shrinks the pop-up in 0.2 s and hides it, while the backdrop waits 0.2 s, fades for 0.1 s and is
// then parked. The close button frees the patients when the shrinking ends, the video button by
// its own timer.
void character_selection::closeLockPopUp(int tag) {
    backdrop_->stopAllActions();
    backdrop_->runAction(act::seq(act::delay(0.2f), act::fadeTo(0.1f, 0),
                                  act::call([this] { backdrop_->setPosition(backdropAway()); })));
    popUp_->stopAllActions();
    popUp_->runAction(act::seq(act::spawn(act::scaleTo(0.2f, 0), act::jumpBy(0.2f, {}, 100, 1)),
                               act::call([this, tag] {
                                   popUp_->setVisible(false);
                                   if (tag == kCloseTag) busy_ = false;
                               })));
    if (tag == kVideoTag) {
        // Frees the patients 0.5 s after the tap, whether or not a reward follows, so a video that
        // is never earned does not leave the strip blocked.
        scheduleOnce(
            "clearBusy", [this] { busy_ = false; }, 0.5f);
        // Registered again for each video, since onUserEarnedReward removes the listener; a second
        // unlock during the same visit would otherwise go unheard.
        Orvane::setOrvaneRewardListener(this);
        Orvane::showRewardAds();
    }
}

// Unlocks the patient last tapped, in three places: the store for later launches, CharacterLock
// for the running game and the badge for this screen. It does not open the levels; the player taps
// the patient again for that.
void character_selection::onUserEarnedReward() {
    const int n = charactermanage;
    // Only patients 2 … 4 can be locked; a reward for anything else unlocks nothing.
    if (n >= 2 && n <= kPatients) {
        KeyValueStore& store = Director::instance().store();
        store.setInteger(colorLevelsKey(n), 1);
        store.flush();
        CharacterLock[n] = 1;
        badges_[index(n)]->setVisible(false);
    }
    Orvane::removeOrvaneRewardListener();
}

void character_selection::color_testScroll(ui::ScrollView* /*sender*/, ui::ScrollEvent /*event*/) {}
