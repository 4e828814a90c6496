// The simulated ad SDK behind the headless and desktop hosts.
#include "AdHost.h"

#include <algorithm>
#include <cmath>

#include "ads/AdCalls.h"
#include "ads/HostBridge.h"
#include "ads/RewardCallbacks.h"
#include "ads/SimulatedAdSdk.h"
#include "core/Director.h"

namespace adhost {

namespace {
// Puts the simulated ad SDK in place as the game's host bridge and keeps a plain pointer to it for
// later calls. Both installers build the options, hand the SDK to the bridge and set the ad call
// observer. From then on pump() drives the SDK, until uninstall() clears observer, bridge and
// pointer together.
SimulatedAdSdk* installed = nullptr;

// A script that says nothing about ads gets a host with none ready.
SimulatedAdOptions scriptDefaults() {
    SimulatedAdOptions o;
    o.bannerHeight = 0;
    o.interstitial = SimulatedAdOptions::Readiness::Never;
    o.rewardedVideo = false;
    o.iconAd = false;
    return o;
}
}  // namespace

// The option is tried on a throwaway set, so an installed SDK is not affected. On success the
// error text is emptied.
bool checkOption(const std::string& option, std::string& error) {
    SimulatedAdOptions probe = scriptDefaults();
    error = probe.set(option);
    return error.empty();
}

void install(const std::vector<std::string>& options,
             std::function<void(const std::string& line)> adCallObserver) {
    SimulatedAdOptions o = scriptDefaults();
    o.set(options);
    installed = installHostBridge(std::make_unique<SimulatedAdSdk>(o));
    setAdCallObserver(std::move(adCallObserver));
}

void installAllReady(const std::vector<std::string>& options,
                     std::function<void(const std::string& line)> adCallObserver) {
    SimulatedAdOptions o;
    o.set(options);
    installed = installHostBridge(std::make_unique<SimulatedAdSdk>(o));
    setAdCallObserver(std::move(adCallObserver));
}

std::vector<std::string> withBannerDefault(const std::vector<std::string>& options,
                                           double frameHeight) {
    const bool named = std::any_of(options.begin(), options.end(),
                                   [](const std::string& o) { return o.rfind("banner=", 0) == 0; });
    std::vector<std::string> all;
    // The height scales with the frame: 1024 pixels give 1024 × 150 / 1920 = 80.
    if (!named)
        all.push_back("banner=" + std::to_string(std::lround(frameHeight * 150.0 / 1920.0)));
    all.insert(all.end(), options.begin(), options.end());
    return all;
}

void uninstall() {
    setAdCallObserver(nullptr);
    setHostBridge(nullptr);
    installed = nullptr;
}

void pump() {
    // Time advances by one frame interval per call, not by the wall clock, so skipped or doubled
    // calls shift the SDK's timing.
    if (installed) installed->update(eng::Director::instance().animationInterval());
}

// This calls the game's callbacks directly, so it needs no installed SDK. Other words do nothing.
void reward(const std::string& kind) {
    if (kind == "loaded")
        onRewardAdLoadedFromHost();
    else if (kind == "failed")
        onRewardAdFailedToLoadFromHost();
    else if (kind == "earned")
        onUserEarnedRewardFromHost();
}

SimulatedAdSdk* sdk() {
    return installed;
}

}  // namespace adhost
