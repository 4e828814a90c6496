// The host class paths in force.
#include "ads/HostSettings.h"

// Derives the settings for an activity path and holds the one process-wide copy: the path is cut
// just after its last slash, so "com/a/Main" gives "com/a/OrvaneNative" and a bare "Main" gives
// "OrvaneNative".
HostSettings HostSettings::forActivity(const std::string& activityClass) {
    HostSettings s;
    s.activityClass = activityClass;
    const auto slash = activityClass.rfind('/');
    const std::string package =
        slash == std::string::npos ? std::string() : activityClass.substr(0, slash + 1);
    s.nativeAdClass = package + "OrvaneNative";
    return s;
}

HostSettings& hostSettings() {
    static HostSettings settings;
    return settings;
}

void setHostSettings(HostSettings settings) {
    hostSettings() = std::move(settings);
}
