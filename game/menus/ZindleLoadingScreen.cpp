// The splash screen.
#include "menus/ZindleLoadingScreen.h"

#include <cstdio>

#include "ads/AdSponsor.h"
#include "ads/Orvane.h"
#include "core/Director.h"
#include "core/KeyValueStore.h"
#include "shell/AppDelegate.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/TouchPoint.h"

using namespace eng;

// Plays the logo animation, then fills a counted loading bar and moves on to the title screen. The
// constructor only starts actions; the end of the first word's flip calls progressbar_fill_start,
// which sets two timers going. One advances the bar a percent per tick, the other polls for an
// interstitial and speeds up the first when it finds one. tickCount_ carries over that change of
// pace, and reaching kFullTicks ends both timers. The picture names live in one shared object,
// read while the constructor runs.
ZindleLogoPictures& zindleLogoPictures() {
    static ZindleLogoPictures pictures;
    return pictures;
}

std::unique_ptr<Scene> ZindleLoadingScreen::createScene() {
    return makeScene("ZindleLoadingScreen", std::make_unique<ZindleLoadingScreen>());
}

Sprite* ZindleLoadingScreen::addSprite(const std::string& picture, Vec2 position) {
    Sprite* s = add(Sprite::create(picture));
    s->setPosition(position);
    s->setScale(design::scale());
    return s;
}

// Each word waits its turn and flies in; the three fold and unfold together,
// the fold beginning as the last word lands.
Sprite* ZindleLoadingScreen::addLogoWord(int i, Vec2 start, Vec2 end, float wait) {
    const float s = design::scale();
    Sprite* word = addSprite(zindleLogoPictures().words[static_cast<size_t>(i)], start);
    word->runAction(act::seq(act::delay(wait), act::easeBackOut(act::moveTo(0.5f, end))));
    // The words are already at scale s, so the first scaleTo is a half-second hold. The fold runs
    // from 1.5 to 2.0 s and the unfold to 2.5 s; the third word waits 1.0 s and flies for 0.5 s,
    // landing just as the fold begins.
    auto flip = act::seq(act::delay(1.0f), act::scaleTo(0.5f, s), act::scaleTo(0.5f, 0, s),
                         act::scaleTo(0.5f, s));
    // The first word's flip ends 2.5 s in: that is when loading begins.
    if (i == 0) flip = act::seq(std::move(flip), act::call([this] { progressbar_fill_start(); }));
    word->runAction(std::move(flip));
    words_[static_cast<size_t>(i)] = word;
    return word;
}

ZindleLoadingScreen::ZindleLoadingScreen() {
    Orvane::removeOrvaneRewardListener();
    AppDelegate::GetBannerHeight(this);
    // The repeating sequence waits before each call, hence the direct call above for the first
    // second.
    runAction(act::repeatForever(
        act::seq(act::delay(1.0f), act::call([this] { AppDelegate::GetBannerHeight(this); }))));

    addSprite("Loadingbg.png", design::point(384, 512));
    addLogoWord(0, design::point(-230, 603), design::point(230, 603), 0);
    addLogoWord(1, design::point(1530, 603), design::point(530, 603), 0.5f);
    addLogoWord(2, design::point(-371, 470), design::point(371, 470), 1.0f);

    const float winWidth = Director::instance().winSize().width;
    // Starts half a window width left of the edge, at x -384 in a window 768 wide, and at its
    // final height, so that it slides in level.
    barFrame_ =
        addSprite("progress_bar_down.png", {-512 * winWidth / 1024, design::point(0, 346).y});
    barFrame_->runAction(act::easeBackInOut(act::moveTo(0.5f, design::point(384, 346))));

    loadingBar_ = add(ProgressTimer::create("progress_bar_up.png"));
    loadingBar_->setPosition(design::point(384, 346));
    loadingBar_->setScale(design::scale());
    loadingBar_->setMidpoint({0, 0.5f});
    loadingBar_->setBarChangeRate({1, 0});
    loadingBar_->setPercentage(0);

    countLabel_ = add(Label::create("fonts/arial.ttf", 40, "0", {255, 255, 255}));
    countLabel_->setPosition(design::point(397.4f, 265));
    // Scale 0 keeps the count out of sight until the first tick in progress_done gives it its real
    // scale.
    countLabel_->setScale(0);

    auto keys = std::make_unique<KeyListener>();
    keys->onReleased = [](KeyCode) { Director::instance().end(); };
    addKeyListener(std::move(keys));

    trackTouchPoint(*this, touchPoint_, false);
}

void ZindleLoadingScreen::progressbar_fill_start() {
    // Lets the first call alone start the timers, since the method is public as well as called
    // from the logo's action.
    if (loadingStarted_) return;
    loadingStarted_ = true;
    schedule(
        "progress_done", [this](float dt) { progress_done(dt); }, kSlowTickSeconds);
    schedule(
        "AdLoad", [this](float dt) { AdLoad(dt); }, 1.0f);
}

void ZindleLoadingScreen::AdLoad(float /*dt*/) {
    if (!Orvane::isInterstitalADLoaded()) return;
    unschedule("AdLoad");
    unschedule("progress_done");
    // Scheduled again under the same key after removing the slow timer, so a single timer drives
    // the bar. If an ad is found after 12 s, about 20 ticks are done and the other 80 take about 4
    // s instead of 48.
    schedule(
        "progress_done", [this](float dt) { progress_done(dt); }, kFastTickSeconds);
}

void ZindleLoadingScreen::progress_done(float /*dt*/) {
    // A tick after the bar is full must not run finishLoading a second time.
    if (tickCount_ >= kFullTicks) return;
    ++tickCount_;
    loadingBar_->setPercentage(static_cast<float>(tickCount_));
    countLabel_->setScale(design::scale());
    char text[16];
    std::snprintf(text, sizeof text, "%d", tickCount_);
    countLabel_->setString(text);
    if (tickCount_ == kFullTicks) finishLoading();
}

void ZindleLoadingScreen::finishLoading() {
    // The poll may still be running here, when the bar filled at the slow pace without an ad.
    unschedule("AdLoad");
    unschedule("progress_done");
    countLabel_->runAction(act::seq(act::scaleTo(0.5f, 0), act::hide()));
    AdSponsor::AppOpenMethod();
    KeyValueStore& store = Director::instance().store();
    // The first splash finds no value and stores true, leaving RateUsManage alone; a splash that
    // finds the stored true sets it.
    if (store.getBool("FirstTimeRateUs", false))
        RateUsManage = true;
    else
        store.setBool("FirstTimeRateUs", true);
    if (auto title = createScreen("main_screen"))
        Director::instance().replaceScene(std::move(title));
}
