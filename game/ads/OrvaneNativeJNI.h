// Native ads, shown and hidden by the host's native-ad class. Also an empty
// layer with a createScene, though no screen shows it.
#pragma once

#include <memory>

#include "core/Scene.h"

class OrvaneNativeJNI : public eng::Layer {
  public:
    static std::unique_ptr<eng::Scene> createScene();

    static void showNativeAds();
    static void hideNativeAds();
};
