// The host activity's services: the store review prompt, the app-open hook,
// analytics events, sponsor ads and a level-number text. Also an empty layer
// with a createScene, though no screen shows it.
#pragma once

#include <memory>
#include <string>

#include "core/Scene.h"

class AdSponsor : public eng::Layer {
  public:
    static std::unique_ptr<eng::Scene> createScene();

    static void RateGame();
    static void AppOpenMethod();
    static void setFirebaseEvent(const std::string& name);
    static void showSponsorAds();
    static void showVideoSponsorAds();
    // The host's text for level n; "" when the host does not say.
    static std::string Show_Level_No(int n);
};
