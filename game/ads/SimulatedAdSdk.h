// A pretend ad SDK for the headless and desktop hosts. It answers like the
// real one (banner height, "YES" when an ad is ready), keeps what is on show
// for the desktop host to draw, and delivers the rewarded-video callbacks on
// the main thread: queued by a call, handed over by the next pump().
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ads/HostBridge.h"
#include "ads/IconAdRect.h"

struct SimulatedAdOptions {
    enum class Readiness { Never, Ready, After };

    int bannerHeight = 150;  // device pixels
    Readiness interstitial = Readiness::Ready;
    double interstitialAfterSeconds = 0;  // with Readiness::After
    bool rewardedVideo = true;            // loaded at start, or never
    bool iconAd = true;

    // One "KEY=VALUE": banner=PX, interstitial=ready|never|after:S,
    // reward=ready|never, icon=ready|never. Empty when applied; otherwise
    // what is wrong, and the options are left as they were.
    std::string set(std::string_view keyValue);
    // Each in turn; stops at the first bad one and returns its message.
    std::string set(const std::vector<std::string>& keyValues);
};

class SimulatedAdSdk : public HostBridge {
  public:
    enum class Banner { Hidden, Top, Bottom };
    // An interstitial closes itself after this long on the SDK's clock.
    static constexpr double kInterstitialSeconds = 2.0;

    explicit SimulatedAdSdk(SimulatedAdOptions options = {});

    void callVoid(const std::string& cls, const std::string& method, const std::string& sig,
                  const std::vector<HostArg>& args) override;
    std::string callString(const std::string& cls, const std::string& method,
                           const std::string& sig, const std::vector<HostArg>& args) override;

    // Once a tick the host moves the SDK's clock and then pumps; callbacks
    // queued while a pump delivers wait for the next one. Do not replace the
    // host bridge from inside a callback.
    void advance(double dt);
    void pump();
    void update(double dt) {
        advance(dt);
        pump();
    }
    double clock() const { return clock_; }
    size_t pendingCallbacks() const { return queue_.size(); }

    const SimulatedAdOptions& options() const { return options_; }

    // What is on show.
    Banner banner() const { return banner_; }
    int bannerHeight() const { return options_.bannerHeight; }
    bool interstitialReady() const;
    bool interstitialShowing() const { return interstitialShowing_; }
    void closeInterstitial() { interstitialShowing_ = false; }
    bool rewardedVideoReady() const { return videoReady_; }
    bool rewardedVideoPlaying() const { return videoPlaying_; }
    bool iconReady() const { return options_.iconAd; }
    // The last box the game asked for; shown only when ready and not empty.
    IconAdRect iconRect() const { return iconRect_; }
    bool iconShown() const;
    bool rectangleBannerShown() const { return rectangleShown_; }
    int rectangleBannerPosition() const { return rectanglePosition_; }
    bool nativeAdsShown() const { return nativeShown_; }

    struct Counts {
        int interstitials = 0;
        int rewardedVideos = 0;  // completed
        int moreApps = 0;
        int reviewPrompts = 0;
        int sponsorAds = 0;
    };
    const Counts& counts() const { return counts_; }
    const std::vector<std::string>& analyticsEvents() const { return events_; }

  private:
    enum class Callback { Loaded, FailedToLoad, Earned };
    void deliver(Callback c);

    SimulatedAdOptions options_;
    double clock_ = 0;
    std::deque<Callback> queue_;
    Banner banner_ = Banner::Hidden;
    bool interstitialShowing_ = false;
    double interstitialClosesAt_ = 0;
    bool videoReady_ = false;
    bool videoPlaying_ = false;
    IconAdRect iconRect_;
    bool rectangleShown_ = false;
    int rectanglePosition_ = 0;
    bool nativeShown_ = false;
    Counts counts_;
    std::vector<std::string> events_;
};
