// The title screen.
#include "menus/main_screen.h"

#include "ads/AdSponsor.h"
#include "ads/Orvane.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "shell/DesignSpace.h"
#include "shell/Screens.h"
#include "shell/TouchPoint.h"

using namespace eng;

namespace {
// Draws the title screen and hit-tests its three pressable sprites by hand. The constructor clears
// away ads and the reward listener, stacks the pictures, starts their actions and hands touches to
// onTouchBegan, which picks the press method. There is no busy flag: Play is locked by its opacity
// and the sponsor button by a running action, so changes to either must keep those tests working.
void playEffect(const char* file) {
    Director::instance().audio().playEffect(file);
}

// Expects the sprite to stand at `from` already: the first half second goes from its present scale
// to `to`, the second back to `from`, one beat a second.
std::unique_ptr<Action> pulse(float from, float to) {
    return act::repeatForever(act::seq(act::scaleTo(0.5f, to), act::scaleTo(0.5f, from)));
}
}  // namespace

std::unique_ptr<Scene> main_screen::createScene() {
    return makeScene("main_screen", std::make_unique<main_screen>());
}

Sprite* main_screen::addSprite(const char* picture, Vec2 position, int z) {
    Sprite* s = add(Sprite::create(picture), z);
    s->setPosition(position);
    s->setScale(design::scale());
    return s;
}

main_screen::main_screen() {
    Orvane::hideBannerAds();
    Orvane::hideIconAd();
    Orvane::hideRectangleBanner();
    Orvane::removeOrvaneRewardListener();
    const float s = design::scale();

    addSprite("Bacground-Back-Side.png", design::point(384, 512));
    // Sprites of equal z are drawn in the order they are added, so the gate lies between the two
    // background pictures, and pressPlay uncovers the back one by hiding it.
    leftGate_ = addSprite("Gate-Left.png", design::point(253.2f, 552.6f));
    addSprite("Background-Up-Side.png", design::point(384, 512));
    addSprite("Gate-Right.png", design::point(511.2f, 553.5f));
    addSprite("Open-Button.png", design::point(408.0f, 504.8f));

    title_ = addSprite("Title.png", design::point(448.8f, 941.1f));
    title_->runAction(act::repeatForever(act::seq(act::fadeTo(0.5f, 170), act::fadeTo(0.5f, 255))));

    // Off screen for its first half second, so a tap where it will land finds nothing.
    play_ = addSprite("Play.png", design::point(-200, 173.1f));
    play_->runAction(
        act::seq(act::delay(0.5f),
                 act::spawn(act::easeBackInOut(act::moveTo(0.5f, design::point(394.8f, 173.1f))),
                            act::call([] { playEffect("panel_come.mp3"); }))));
    // The half-second wait and half-second slide end at 1.0 s, when the pulse takes over.
    play_->runAction(
        act::seq(act::delay(1.0f), act::call([this, s] { play_->runAction(pulse(s, 1.1f * s)); })));

    more_ = addSprite("More.png", design::point(66.0f, 49.6f), 10);

    // Parked far off screen, and brought in below only when an icon ad is loaded.
    iconAd_ = addSprite("Ad_icon.png", design::point(2094, 2777), 50);
    iconAd_->runAction(pulse(s, 1.1f * s));

    sponsor_ = addSprite("YoutubeButton.png", design::point(698, 62, -20, 10), 12);
    // Replaces the design scale addSprite has just set, so this button does not grow with the
    // window.
    sponsor_->setScale(0.5f);

    if (Orvane::isIconADLoaded()) {
        iconAd_->setPosition(design::point(94, 597, 0, 180));
        // The host's icon sits a little above the badge's centre.
        Orvane::showIconAd(94, 597 + 180 + 11, 100, 100);
    } else {
        Orvane::hideIconAd();
    }

    trackTouchPoint(*this, touchPoint_, true, [this](const Touch&) { return onTouchBegan(); });
}

void main_screen::pressSponsor() {
    playEffect("tapbutton.mp3");
    // The delay is the guard: a second tap within a second finds it running.
    sponsor_->stopAllActions();
    sponsor_->runAction(act::delay(1.0f));
    AdSponsor::showSponsorAds();
}

void main_screen::pressMore() {
    Orvane::showMoreApps();
    playEffect("button_touch.mp3");
}

void main_screen::pressPlay() {
    Orvane::hideIconAd();
    leftGate_->setVisible(false);
    playEffect("bring2.mp3");
    if (auto next = createScreen("character_selection"))
        Director::instance().replaceScene(std::move(next), 1.0f);
    // The eye cannot tell 254 from 255, but onTouchBegan presses Play only at 255, so a second tap
    // during the fade does nothing.
    play_->setOpacity(254);
}

bool main_screen::onTouchBegan() {
    // Any running action counts as a recent press, so the sponsor button must not be given a
    // lasting one such as a pulse. While the guard runs, a tap here goes on to the More and Play
    // tests.
    if (sponsor_->boundingBox().contains(touchPoint_) && sponsor_->numberOfRunningActions() == 0) {
        pressSponsor();
        return true;
    }
    if (more_->boundingBox().contains(touchPoint_)) pressMore();
    if (play_->boundingBox().contains(touchPoint_) && play_->opacity() == 255) pressPlay();
    return true;
}
