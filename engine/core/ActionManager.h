// Runs every node's actions, in the order they were run, while the node runs.
#pragma once

#include <memory>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
  public:
    ~ActionManager();
    Action* add(std::unique_ptr<Action> action, Node* target);
    void stop(Action* action);
    void stopAll(Node* target);
    // Called by a node that is being destroyed: its actions never run again.
    void forget(Node* target);
    void update(float dt);
    void clear();
    size_t size() const { return actions_.size(); }

  private:
    void compact();

    std::vector<std::unique_ptr<Action>> actions_;
    bool updating_ = false;
    bool needsCompact_ = false;
};

}  // namespace eng
