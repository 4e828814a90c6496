// The native-ad operations, each a static call on the native-ad class.
#include "ads/OrvaneNativeJNI.h"

#include "ads/AdCalls.h"
#include "ads/HostSettings.h"

// Wraps the empty layer in a scene, and sends show and hide as calls without arguments; the class
// path is read from hostSettings() each time, so new settings apply from the next call.
std::unique_ptr<eng::Scene> OrvaneNativeJNI::createScene() {
    return eng::makeScene("OrvaneNativeJNI", std::make_unique<OrvaneNativeJNI>());
}

void OrvaneNativeJNI::showNativeAds() {
    adcalls::callVoid("OrvaneNativeJNI::showNativeAds", hostSettings().nativeAdClass,
                      "showNativeAds", "()V");
}

void OrvaneNativeJNI::hideNativeAds() {
    adcalls::callVoid("OrvaneNativeJNI::hideNativeAds", hostSettings().nativeAdClass,
                      "hideNativeAds", "()V");
}
