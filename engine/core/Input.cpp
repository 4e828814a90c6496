// Touch and key dispatch, top-most node in drawing order first.
#include "core/Input.h"

#include <algorithm>
#include <cstddef>

#include "core/Director.h"
#include "core/Node.h"

namespace eng {

TouchListener::~TouchListener() {
    Director::instance().input().forget(this);
}

namespace {
void collectInTreeOrder(Node* root, std::vector<Node*>& out) {
    if (!root) return;
    const auto& kids = root->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) collectInTreeOrder(kids[i], out);
    out.push_back(root);
    for (; i < kids.size(); ++i) collectInTreeOrder(kids[i], out);
}
}  // namespace

void collectInDrawOrder(Node* root, std::vector<Node*>& out) {
    const auto first = static_cast<std::ptrdiff_t>(out.size());
    collectInTreeOrder(root, out);
    if (Node::globalZCount() == 0) return;
    std::stable_sort(out.begin() + first, out.end(), [](const Node* a, const Node* b) {
        return a->effectiveGlobalZOrder() < b->effectiveGlobalZOrder();
    });
}

namespace {
bool deliverable(const TouchListener* l) {
    return l->enabled && l->owner && l->owner->isRunning();
}
}  // namespace

void InputDispatcher::dispatchTouch(Node* root, TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::Began) {
        // A new touch while one is held (a lost up event): the old one ends.
        if (active_) cancelTouch();
        touch_ = {location, location, location};
        active_ = true;
        claimed_.clear();
        order_.clear();
        collectInDrawOrder(root, order_);
        candidates_.clear();
        for (auto it = order_.rbegin(); it != order_.rend(); ++it)
            for (const auto& l : (*it)->touchListeners()) candidates_.push_back(l.get());
        // Listeners forget themselves when destroyed; a began handler may
        // remove nodes, so each candidate is checked again before its call.
        for (size_t i = 0; i < candidates_.size(); ++i) {
            TouchListener* l = candidates_[i];
            if (!l || !deliverable(l) || !l->onBegan) continue;
            claimed_.push_back(l);
            const bool claims = l->onBegan(touch_);
            auto pos = std::find(claimed_.begin(), claimed_.end(), l);
            if (!claims) {
                if (pos != claimed_.end()) claimed_.erase(pos);
                continue;
            }
            if (pos != claimed_.end() && l->swallow) break;
        }
        candidates_.clear();
        return;
    }
    if (!active_) return;
    touch_.previous = touch_.location;
    touch_.location = location;
    // Copy: a handler may end the touch or destroy listeners.
    const std::vector<TouchListener*> targets = claimed_;
    for (TouchListener* l : targets) {
        if (std::find(claimed_.begin(), claimed_.end(), l) == claimed_.end()) continue;
        if (!deliverable(l)) continue;
        switch (phase) {
            case TouchPhase::Moved:
                if (l->onMoved) l->onMoved(touch_);
                break;
            case TouchPhase::Ended:
                if (l->onEnded) l->onEnded(touch_);
                break;
            case TouchPhase::Cancelled:
                if (l->onCancelled) l->onCancelled(touch_);
                break;
            case TouchPhase::Began:
                break;
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        claimed_.clear();
        active_ = false;
    }
}

void InputDispatcher::cancelTouch() {
    if (!active_) return;
    dispatchTouch(nullptr, TouchPhase::Cancelled, touch_.location);
}

void InputDispatcher::forget(TouchListener* listener) {
    std::erase(claimed_, listener);
    std::replace(candidates_.begin(), candidates_.end(), listener,
                 static_cast<TouchListener*>(nullptr));
}

void InputDispatcher::dispatchKey(Node* root, KeyCode key, bool pressed) {
    std::vector<Node*> order;
    collectInDrawOrder(root, order);
    std::vector<KeyListener*> targets;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (const auto& l : (*it)->keyListeners()) targets.push_back(l.get());
    for (KeyListener* l : targets) {
        // The first handler may already have replaced the scene; the nodes stay
        // alive until the end of the tick, but they no longer run.
        if (!l->owner || !l->owner->isRunning()) continue;
        if (pressed && l->onPressed) l->onPressed(key);
        if (!pressed && l->onReleased) l->onReleased(key);
    }
}

}  // namespace eng
