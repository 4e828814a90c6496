// The pretend ad SDK and its options.
#include "ads/SimulatedAdSdk.h"

#include <charconv>
#include <cmath>

#include "ads/RewardCallbacks.h"
#include "core/NumberText.h"

namespace {

// The bound is inclusive, and the error text in set spells the same number out, so the two must
// change together.
constexpr int kMaxBannerHeight = 100000;

// Leaves `out` alone on failure, so set can pass an option field directly and a bad value changes
// nothing.
bool parseReadyNever(std::string_view v, bool& out) {
    if (v == "ready") {
        out = true;
    } else if (v == "never") {
        out = false;
    } else {
        return false;
    }
    return true;
}

// The whole text must be one number: "150px" stops at 'p' and fails, as does a leading space or
// '+'. By then `out` may already hold 150, so callers pass a local and copy it only on success.
bool parseWholeInt(std::string_view v, int& out) {
    if (v.empty()) return false;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc() && end == v.data() + v.size();
}

// A sign is refused before parsing, so even "-0" fails, and `out` is written only for a finite
// result.
bool parseSeconds(std::string_view v, double& out) {
    if (v.empty() || v.front() == '-' || v.front() == '+') return false;
    const std::optional<double> seconds = eng::readDouble(v);
    if (!seconds || !std::isfinite(*seconds)) return false;
    out = *seconds;
    return true;
}

// A missing argument or a string reads as 0, so a showIconAd call short of arguments ends in an
// empty box, which iconShown treats as hidden.
int intArg(const std::vector<HostArg>& args, size_t i) {
    if (i >= args.size()) return 0;
    const int* v = std::get_if<int>(&args[i]);
    return v ? *v : 0;
}

}  // namespace

// Splits at the first '=', so "banner=1=2" has the value "1=2" and is rejected as a number.
std::string SimulatedAdOptions::set(std::string_view kv) {
    const auto eq = kv.find('=');
    if (eq == std::string_view::npos) {
        return "ad option '" + std::string(kv) + "' is not KEY=VALUE";
    }
    const std::string_view key = kv.substr(0, eq);
    const std::string_view value = kv.substr(eq + 1);
    auto bad = [&](const char* expected) {
        return "ad option '" + std::string(kv) + "': " + std::string(key) + " takes " + expected;
    };
    if (key == "banner") {
        int px = 0;
        if (!parseWholeInt(value, px) || px < 0 || px > kMaxBannerHeight) {
            return bad("a pixel count from 0 to 100000");
        }
        bannerHeight = px;
    } else if (key == "interstitial") {
        if (value == "ready") {
            interstitial = Readiness::Ready;
        } else if (value == "never") {
            interstitial = Readiness::Never;
        } else if (value.starts_with("after:")) {
            double s = 0;
            // Parsing comes before either field is assigned, so "after:x" keeps the previous
            // readiness and delay. For "after:2.5", substr(6) leaves "2.5".
            if (!parseSeconds(value.substr(6), s)) return bad("ready, never or after:SECONDS");
            interstitial = Readiness::After;
            interstitialAfterSeconds = s;
        } else {
            return bad("ready, never or after:SECONDS");
        }
    } else if (key == "reward") {
        if (!parseReadyNever(value, rewardedVideo)) return bad("ready or never");
    } else if (key == "icon") {
        if (!parseReadyNever(value, iconAd)) return bad("ready or never");
    } else {
        return "ad option '" + std::string(kv) +
               "': unknown key (banner, interstitial, reward, icon)";
    }
    return {};
}

// Options before the bad one stay applied: with "banner=90" then "icon=maybe", the height is 90
// when the error comes back.
std::string SimulatedAdOptions::set(const std::vector<std::string>& keyValues) {
    for (const std::string& kv : keyValues) {
        if (std::string error = set(kv); !error.empty()) return error;
    }
    return {};
}

// Only queues the result: videoReady_ stays false until the first pump, and a video asked for
// before then is ignored.
SimulatedAdSdk::SimulatedAdSdk(SimulatedAdOptions options) : options_(options) {
    // Like the real SDK, the first video's fate is reported shortly after start.
    queue_.push_back(options_.rewardedVideo ? Callback::Loaded : Callback::FailedToLoad);
}

bool SimulatedAdSdk::interstitialReady() const {
    switch (options_.interstitial) {
        case SimulatedAdOptions::Readiness::Never:
            return false;
        case SimulatedAdOptions::Readiness::Ready:
            return true;
        case SimulatedAdOptions::Readiness::After:
            // The clock starts at 0 and moves only in advance, so "after:0" is ready at once.
            return clock_ >= options_.interstitialAfterSeconds;
    }
    return false;
}

bool SimulatedAdSdk::iconShown() const {
    return options_.iconAd && iconRect_.width > 0 && iconRect_.height > 0;
}

// Dispatches on the method name alone; the class and signature are ignored, and an unknown name
// does nothing.
void SimulatedAdSdk::callVoid(const std::string&, const std::string& method, const std::string&,
                              const std::vector<HostArg>& args) {
    if (method == "bannerAdTop") {
        banner_ = Banner::Top;
    } else if (method == "bannerAdBottom") {
        banner_ = Banner::Bottom;
    } else if (method == "hideBanner") {
        banner_ = Banner::Hidden;
    } else if (method == "interstitialAd") {
        // A request during a showing is dropped, so it neither counts nor extends the time. One
        // opened at clock 5 closes at 7.
        if (interstitialReady() && !interstitialShowing_) {
            interstitialShowing_ = true;
            interstitialClosesAt_ = clock_ + kInterstitialSeconds;
            ++counts_.interstitials;
        }
    } else if (method == "RewardVideoAD") {
        // Uses up the loaded video. It counts as playing until a pump delivers Earned, and a
        // second request meanwhile is ignored.
        if (videoReady_ && !videoPlaying_) {
            videoReady_ = false;
            videoPlaying_ = true;
            queue_.push_back(Callback::Earned);
        }
    } else if (method == "moreApps") {
        ++counts_.moreApps;
    } else if (method == "showRectangleBanner") {
        rectangleShown_ = true;
        rectanglePosition_ = intArg(args, 0);
    } else if (method == "rectangleBannerHide") {
        rectangleShown_ = false;
    } else if (method == "showIconAd") {
        iconRect_ = {intArg(args, 0), intArg(args, 1), intArg(args, 2), intArg(args, 3)};
    } else if (method == "showNativeAds") {
        nativeShown_ = true;
    } else if (method == "hideNativeAds") {
        nativeShown_ = false;
    } else if (method == "Review_Popup") {
        ++counts_.reviewPrompts;
    } else if (method == "showSponsorAdsMethod") {
        ++counts_.sponsorAds;
    } else if (method == "firebaseEvent") {
        if (!args.empty()) {
            if (const auto* name = std::get_if<std::string>(&args[0])) events_.push_back(*name);
        }
    }
}

std::string SimulatedAdSdk::callString(const std::string&, const std::string& method,
                                       const std::string&, const std::vector<HostArg>&) {
    if (method == "bannerHeight") return std::to_string(options_.bannerHeight);
    if (method == "isLoadinterstitialAd") return interstitialReady() ? "YES" : "NO";
    if (method == "isIconLoaded") return options_.iconAd ? "YES" : "NO";
    return {};
}

void SimulatedAdSdk::advance(double dt) {
    // A zero, negative or NaN step leaves the clock where it is, so time never runs backwards.
    if (dt > 0) clock_ += dt;
    if (interstitialShowing_ && clock_ >= interstitialClosesAt_) interstitialShowing_ = false;
}

void SimulatedAdSdk::pump() {
    // Delivery can append to queue_, so the loop walks a swapped-out batch; new entries wait for
    // the next pump and cannot disturb the iteration.
    std::deque<Callback> due;
    due.swap(queue_);
    for (Callback c : due) deliver(c);
}

void SimulatedAdSdk::deliver(Callback c) {
    switch (c) {
        case Callback::Loaded:
            // Set before the callback, so a listener that asks for the video from inside it is
            // accepted.
            videoReady_ = true;
            onRewardAdLoadedFromHost();
            break;
        case Callback::FailedToLoad:
            onRewardAdFailedToLoadFromHost();
            break;
        case Callback::Earned:
            // State is settled before the listener runs, but videoReady_ is still false, so a new
            // video asked for inside the reward callback is ignored until the queued Loaded
            // arrives at the next pump.
            videoPlaying_ = false;
            ++counts_.rewardedVideos;
            // The next video loads while the reward is handed out.
            queue_.push_back(Callback::Loaded);
            onUserEarnedRewardFromHost();
            break;
    }
}
