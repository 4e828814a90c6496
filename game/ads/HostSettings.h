// Where the host keeps the Java classes the ad service calls. The class paths
// are host settings: a host built under other package names sets its own.
#pragma once

#include <string>

struct HostSettings {
    // The ad SDK's bridge for engines.
    std::string adSdkClass = "com/sdk/orvane/OrvaneAdsBridge";
    // The host activity: review prompt, app-open hook, analytics, sponsor ads.
    std::string activityClass = "com/zindle/dentist/AppActivity";
    // The native-ad class, in the host activity's package.
    std::string nativeAdClass = "com/zindle/dentist/OrvaneNative";
    // The SDK's rewarded-ad class whose native methods call back into the game.
    std::string rewardCallbackClass = "com/sdk/orvane/OrvaneRewardedAdmob";

    // The default settings for a host activity at `activityClass`, with the
    // native-ad class beside it.
    static HostSettings forActivity(const std::string& activityClass);
};

// The settings in force; change them before the first ad call.
HostSettings& hostSettings();
void setHostSettings(HostSettings settings);
