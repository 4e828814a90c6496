// The host activity's operations, each a static call on the activity class.
#include "ads/AdSponsor.h"

#include "ads/AdCalls.h"
#include "ads/HostSettings.h"

namespace {

// `operation` only labels the call for the observer; `method` is the Java name that gets called,
// and the two may differ. `sig` must agree with `args`: the defaults pair "()V" with an empty
// list.
void activityVoid(const char* operation, const char* method, const char* sig = "()V",
                  const std::vector<HostArg>& args = {}) {
    adcalls::callVoid(std::string("AdSponsor::") + operation, hostSettings().activityClass, method,
                      sig, args);
}

}  // namespace

std::unique_ptr<eng::Scene> AdSponsor::createScene() {
    return eng::makeScene("AdSponsor", std::make_unique<AdSponsor>());
}

// Observers see "AdSponsor::RateGame", while the host is asked for Review_Popup.
void AdSponsor::RateGame() {
    activityVoid("RateGame", "Review_Popup");
}
void AdSponsor::AppOpenMethod() {
    activityVoid("AppOpenMethod", "AppOpenMethod");
}

void AdSponsor::setFirebaseEvent(const std::string& name) {
    activityVoid("setFirebaseEvent", "firebaseEvent", "(Ljava/lang/String;)V", {name});
}

void AdSponsor::showSponsorAds() {
    activityVoid("showSponsorAds", "showSponsorAdsMethod");
}

void AdSponsor::showVideoSponsorAds() {
    activityVoid("showVideoSponsorAds", "showVideoSponsorAdsMethod");
}

// Calls adcalls directly because activityVoid returns no answer. For n = 7 the observer's line is
// "AdSponsor::Show_Level_No 7".
std::string AdSponsor::Show_Level_No(int n) {
    return adcalls::callString("AdSponsor::Show_Level_No", hostSettings().activityClass,
                               "Show_Level_call", "(I)Ljava/lang/String;", {n});
}
