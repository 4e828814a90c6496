// Scene and Layer: the roots of a screen. Both cover the window and place
// their origin at their position, scaling about their anchor point.
#pragma once

#include <memory>
#include <string>

#include "core/Node.h"

namespace eng {

class Scene : public Node {
  public:
    // `className` names the screen in traces and script checks.
    explicit Scene(std::string className = "Scene");
    const std::string& className() const { return className_; }

  private:
    std::string className_;
};

class Layer : public Node {
  public:
    Layer();
};

// Wraps a new screen layer in a fresh scene named after the screen.
template <class L>
std::unique_ptr<Scene> makeScene(const std::string& className, std::unique_ptr<L> layer) {
    auto scene = std::make_unique<Scene>(className);
    scene->addChild(std::move(layer));
    return scene;
}

}  // namespace eng
