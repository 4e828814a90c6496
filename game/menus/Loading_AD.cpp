// The between-level loading screen.
#include "menus/Loading_AD.h"

#include <cstdio>

#include "ads/AdSponsor.h"
#include "ads/Orvane.h"
#include "ads/OrvaneNativeJNI.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/Input.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/TouchPoint.h"

using namespace eng;

namespace {
// Runs a timed loading bar between levels and lets the player cut it short. Three timers form a
// chain: progressbar_fill_start starts the repeating progress_done, which fills the bar and then
// schedules Open_Level for the level in LEVELNO. A tap on the strip cancels the chain, puts its
// own choice in LEVELNO and opens that level at once. Touches outside the strip are matched by
// hand against the More and sponsor pictures.
constexpr Color3B kLabelGreen{26, 74, 43};
}  // namespace

std::unique_ptr<Scene> Loading_AD::createScene() {
    return makeScene("Loading_AD", std::make_unique<Loading_AD>());
}

// `scale` is relative to the design scale, so 1 is the normal size and 0 adds a sprite that cannot
// be seen.
Sprite* Loading_AD::addSprite(const char* picture, Vec2 position, float scale) {
    Sprite* s = add(Sprite::create(picture));
    s->setPosition(position);
    s->setScale(scale * design::scale());
    return s;
}

Label* Loading_AD::addLabel(const char* text, Vec2 position, float scale) {
    Label* l = add(Label::create("fonts/arial.ttf", 50, text, kLabelGreen));
    l->setPosition(position);
    l->setScale(scale * design::scale());
    return l;
}

Loading_AD::Loading_AD() {
    Orvane::removeOrvaneRewardListener();
    Orvane::hideIconAd();
    Orvane::hideBannerAds();
    Orvane::showInterstitialAds();
    Orvane::hideRectangleBanner();
    OrvaneNativeJNI::showNativeAds();

    AudioEngine& audio = Director::instance().audio();
    // Music that is already playing keeps its place and its volumes; the track and both volumes
    // are set only when nothing plays.
    if (!audio.isBackgroundMusicPlaying()) {
        audio.playBackgroundMusic("background5.mp3", true);
        audio.setBackgroundMusicVolume(0.4f);
        audio.setEffectsVolume(1.0f);
    }
    audio.resumeBackgroundMusic();
    reviewAsked_ = false;

    addSprite("Level-screen_BG.png", design::point(384, 512), 1);
    // The panel and its invisible frame slide in from the left together.
    const Vec2 panelFrom = design::point(-384, 264.4f, 0, -50);
    const Vec2 panelTo = design::point(384, 264.4f, 0, 70);
    panel_ = addSprite("Loading_2.png", panelFrom, 1);
    panel_->runAction(act::easeElasticInOut(act::moveTo(0.5f, panelTo), 0.3f));
    Sprite* frame = addSprite("Loading_1.png", panelFrom, 0);
    frame->runAction(act::easeElasticInOut(act::moveTo(0.5f, panelTo), 0.3f));

    bar_ = add(ProgressTimer::create("Loading_1.png"));
    bar_->setPosition(design::point(191.0f, 296, 0, 70));
    bar_->setScale(design::scale());
    // Anchor and midpoint sit on the left edge and the change rate is in x alone, so the bar grows
    // to the right at full height.
    bar_->setAnchorPoint({0, 1});
    bar_->setMidpoint({0, 1});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(0);

    addSprite("Loading.png", design::point(384, 56, 0, 70), 0);

    more_ = addSprite("More.png", design::point(1200, 250, 0, 140), 1);
    more_->runAction(act::easeBackOut(act::moveTo(0.2f, design::point(685, 344.4f, -10, 0))));
    const float s = design::scale();
    // Runs alongside the move above, one action changing position and the other scale. The picture
    // swells to 1.1 times its normal size and back, one second a cycle, for as long as the screen
    // lives.
    more_->runAction(
        act::repeatForever(act::seq(act::scaleTo(0.5f, 1.1f * s), act::scaleTo(0.5f, s))));

    percentLabel_ = addLabel("0%", design::point(399.0f, 330.0f, 0, 70), 0.9f);
    loadingLabel_ = addLabel("Loading.....", design::point(389.0f, 212.0f, 0, 70), 1);

    // Refreshes the counts that addStrip sorts by and that decide which "new" tags show.
    levelplays::readAll();
    strip_ = levelbuttons::addStrip(
        this, [this](ui::Button* sender, ui::ButtonEvent e) { OnButtonClick(sender, e); });
    strip_.view->setEventCallback(
        [this](ui::ScrollView* sender, ui::ScrollEvent e) { color_testScroll(sender, e); });

    sponsor_ = add(Sprite::create("YoutubeButton.png"), 12);
    sponsor_->setPosition(design::point(100, 354.4f));
    sponsor_->setScale(0.5f);

    // The bar stays at 0 % for two seconds before it starts to fill.
    scheduleOnce(
        "progressbar_fill_start", [this] { progressbar_fill_start(0); }, 2.0f);

    // onTouchBegan takes no touch of its own: it tests touchPoint_, which the tracker is given to
    // keep up to date.
    trackTouchPoint(*this, touchPoint_, true, [this](const Touch&) { return onTouchBegan(); });
}

void Loading_AD::progressbar_fill_start(float /*dt*/) {
    schedule(
        "progress_done", [this](float dt) { progress_done(dt); }, 0.1f);
}

// Each tick adds one percent, so 100 ticks of 0.1 s fill the bar in about ten seconds. The tick
// after that finds 100 and ends the loading, which puts Open_Level some 12.6 s after arrival.
void Loading_AD::progress_done(float /*dt*/) {
    const float p = bar_->percentage();
    // p is the value before this tick's step, so the request goes out on the tick that takes the
    // bar from 51 to 52. reviewAsked_ is set first and stops the remaining ticks from asking
    // again.
    if (p > 50 && RateUsManage && !reviewAsked_) {
        reviewAsked_ = true;
        AdSponsor::RateGame();
    }
    if (p < 100) {
        bar_->setPercentage(p + 1);
        char text[16];
        // The number is padded to three places, so 7 is shown as "  7%" and the longest text,
        // "100%", fits the buffer easily.
        std::snprintf(text, sizeof text, "%3.0f%%", static_cast<double>(p + 1));
        percentLabel_->setString(text);
    } else {
        loadingLabel_->setVisible(false);
        percentLabel_->setVisible(false);
        // progress_done repeats until it is cancelled. Without this, every later tick would come
        // back here and schedule Open_Level again.
        unschedule("progress_done");
        scheduleOnce(
            "Open_Level", [this] { Open_Level(0); }, 0.5f);
    }
}

void Loading_AD::Open_Level(float /*dt*/) {
    Orvane::hideRectangleBanner();
    Orvane::showBannerAdsTop();
    Orvane::hideIconAd();
    OrvaneNativeJNI::hideNativeAds();
    // A level with no scene built would leave a full bar that never opens
    // anything: the player goes back to choosing a level instead.
    if (!levelHasScene(LEVELNO)) {
        if (auto chooser = createScreen("LevelScreen_New"))
            Director::instance().replaceScene(std::move(chooser), 1.0f);
        return;
    }
    // Counted only once the level is known to have a scene, so a return to the chooser adds no
    // play.
    levelplays::count(LEVELNO);
    Director::instance().replaceScene(createLevelScene(LEVELNO), 1.0f);
}

void Loading_AD::OnButtonClick(ui::Button* sender, ui::ButtonEvent type) {
    // busy_ stays set after the first accepted tap, so a second one cannot count another play or
    // replace the scene twice.
    if (type != ui::ButtonEvent::Ended || busy_ != 0) return;
    busy_ = 1;
    open_check = 0;
    LEVELNO = sender->tag();
    // The chosen level replaces the bar's: the bar must not open one of its own.
    unschedule("progressbar_fill_start");
    // How far the bar has got decides which timer is pending, so all three are cancelled whatever
    // the stage.
    unschedule("progress_done");
    unschedule("Open_Level");
    Orvane::showInterstitialAds();
    Orvane::hideIconAd();
    Orvane::hideRectangleBanner();
    Orvane::showBannerAdsTop();
    OrvaneNativeJNI::hideNativeAds();
    // Open_Level has just been cancelled and will not count, so the play is recorded here, once
    // per start.
    levelplays::count(LEVELNO);
    if (auto level = createLevelScene(LEVELNO)) Director::instance().replaceScene(std::move(level));
}

void Loading_AD::color_testScroll(ui::ScrollView* /*sender*/, ui::ScrollEvent /*event*/) {}

bool Loading_AD::onTouchBegan() {
    // The two pictures are tested independently, so a touch where their boxes overlap would
    // trigger both.
    if (more_->boundingBox().contains(touchPoint_)) Orvane::showMoreApps();
    // The sponsor button has no other action on this screen, so a running one means that the
    // one-second delay has not ended.
    if (sponsor_->boundingBox().contains(touchPoint_) && sponsor_->numberOfRunningActions() == 0) {
        Director::instance().audio().playEffect("tapbutton.mp3");
        sponsor_->stopAllActions();
        // The delay is the guard: a second tap within 1 s finds it running.
        sponsor_->runAction(act::delay(1.0f));
        AdSponsor::showSponsorAds();
    }
    return true;
}
