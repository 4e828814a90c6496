// The action manager: one flat list in running order; stopped and finished
// actions are swept after the tick so nothing is freed while it runs.
#include "core/ActionManager.h"

#include <algorithm>

#include "core/Action.h"
#include "core/Node.h"

namespace eng {

ActionManager::~ActionManager() {
    clear();
}

Action* ActionManager::add(std::unique_ptr<Action> action, Node* target) {
    Action* raw = action.get();
    raw->alive_ = true;
    ++target->actionCount_;
    actions_.push_back(std::move(action));
    raw->start(target);
    return raw;
}

void ActionManager::stop(Action* action) {
    if (!action || !action->alive_) return;
    action->alive_ = false;
    if (Node* t = action->target()) --t->actionCount_;
    needsCompact_ = true;
    if (!updating_) compact();
}

void ActionManager::stopAll(Node* target) {
    if (target->actionCount_ == 0) return;
    for (auto& a : actions_) {
        if (a->alive_ && a->target() == target) {
            a->alive_ = false;
            --target->actionCount_;
        }
    }
    needsCompact_ = true;
    if (!updating_) compact();
}

void ActionManager::forget(Node* target) {
    stopAll(target);
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions run during this tick start stepping on the next one.
    const size_t count = actions_.size();
    for (size_t i = 0; i < count; ++i) {
        Action* a = actions_[i].get();
        if (!a->alive_) continue;
        Node* target = a->target();
        if (target->isPaused()) continue;
        a->step(dt);
        if (a->alive_ && a->isDone()) {
            a->alive_ = false;
            --target->actionCount_;
            needsCompact_ = true;
        }
    }
    updating_ = false;
    if (needsCompact_) compact();
}

void ActionManager::compact() {
    std::erase_if(actions_, [](const std::unique_ptr<Action>& a) { return !a->alive_; });
    needsCompact_ = false;
}

void ActionManager::clear() {
    for (auto& a : actions_) {
        if (a->alive_ && a->target()) --a->target()->actionCount_;
        a->alive_ = false;
    }
    if (!updating_) actions_.clear();
}

}  // namespace eng
