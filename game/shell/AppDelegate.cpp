// Start-up, background and foreground, and the banner squeeze.
#include "shell/AppDelegate.h"

#include "ads/Orvane.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/Node.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/Screens.h"

namespace {
AppDelegate* currentApp = nullptr;
constexpr const char* kMusic = "background5.mp3";
}  // namespace

AppDelegate::AppDelegate(std::string viewName) : viewName_(std::move(viewName)) {
    currentApp = this;
}

AppDelegate::~AppDelegate() {
    if (currentApp == this) currentApp = nullptr;
}

AppDelegate* AppDelegate::current() {
    return currentApp;
}

GLContextAttrs AppDelegate::initGLContextAttrs() {
    return {8, 8, 8, 8, 24, 8, false};
}

bool AppDelegate::launch(bool withSplash) {
    eng::Director& director = eng::Director::instance();
    if (!director.hasView()) director.createView(viewName_);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60.0);
    // The window is still in device pixels here: its height is the screen's.
    Device_Resosultion_Height = director.winSize().height;
    director.setDesignResolutionExactFit({design::kWidth, design::kHeight});
    Orvane::showBannerAdsTop();
    if (withSplash) {
        if (auto splash = createScreen("ZindleLoadingScreen"))
            director.runWithScene(std::move(splash));
    }
    eng::AudioEngine& audio = director.audio();
    audio.playBackgroundMusic(kMusic, true);
    audio.setBackgroundMusicVolume(0.5f);
    audio.setEffectsVolume(1.0f);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::instance().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::instance().startAnimation();
}

void AppDelegate::GetBannerHeight(eng::Node* layer) {
    eng::AudioEngine& audio = eng::Director::instance().audio();
    if (!audio.isBackgroundMusicPlaying()) {
        audio.playBackgroundMusic(kMusic, true);
        audio.setBackgroundMusicVolume(0.4f);
        audio.setEffectsVolume(1.0f);
    }
    if (!layer || layer->scaleY() != 1.0f) return;
    layer->setAnchorPoint({0.5f, 0});
    const int bannerPixels = Orvane::getBannerHeight();
    // Without a known screen height there is nothing to squeeze by, and a
    // banner as tall as the screen is a host in a muddle: squeezing by it
    // would fold the whole screen away.
    if (bannerPixels <= 0 || Device_Resosultion_Height <= 0) return;
    if (static_cast<float>(bannerPixels) >= Device_Resosultion_Height) return;
    layer->setScaleY(1.0f - static_cast<float>(bannerPixels) / Device_Resosultion_Height);
}
