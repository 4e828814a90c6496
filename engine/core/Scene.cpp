// Scene and Layer.
#include "core/Scene.h"

#include "core/Director.h"

namespace eng {

Scene::Scene(std::string className) : className_(std::move(className)) {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    // The window size is read once, here, so a scene must be built after the Director knows it.
    setContentSize(Director::instance().winSize());
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
}

}  // namespace eng
