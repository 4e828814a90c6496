// Stand-ins for the seven treatment scenes and for patient selection, for one
// test: each level class opens a MiniTreatment (with its level-complete panel)
// and the counts say which level classes were asked for.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "MiniTreatment.h"
#include "shell/Screens.h"

namespace game::testing {

class ScopedLevelScenes {
  public:
    ScopedLevelScenes() {
        for (int level = 1; level <= 7; ++level) {
            const std::string name = levelSceneClass(level);
            previous_[name] = replaceScreen(name, [this, name] {
                ++opened[name];
                return MiniTreatment::createScene();
            });
        }
    }
    ~ScopedLevelScenes() {
        for (auto& [name, factory] : previous_) replaceScreen(name, std::move(factory));
    }
    ScopedLevelScenes(const ScopedLevelScenes&) = delete;
    ScopedLevelScenes& operator=(const ScopedLevelScenes&) = delete;

    int openedLevel(int level) const {
        const auto it = opened.find(levelSceneClass(level));
        return it == opened.end() ? 0 : it->second;
    }
    int openedTotal() const {
        int total = 0;
        for (const auto& [name, n] : opened) total += n;
        return total;
    }

    std::map<std::string, int> opened;

  private:
    std::map<std::string, ScreenFactory> previous_;
};

// The running scene's first layer as `L`, or null.
template <class L>
L* runningLayer() {
    eng::Scene* s = eng::Director::instance().runningScene();
    if (!s || s->children().empty()) return nullptr;
    return dynamic_cast<L*>(s->children().front());
}

// Where a node's centre is on the screen, in design points.
inline eng::Vec2 worldCentre(const eng::Node* node) {
    const eng::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace game::testing
