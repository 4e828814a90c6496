// Touch and key listeners and the dispatcher that feeds them.
#pragma once

#include <functional>
#include <vector>

#include "core/Math.h"

namespace eng {

class Node;

struct Touch {
    Vec2 location;  // design points
    Vec2 previous;  // location of the previous event of this touch
    Vec2 start;     // where the touch began
};

// A single-touch listener. onBegan returning true claims the touch: the
// listener then gets its moves and its end. A swallowing listener that claims
// hides the touch from the listeners below it.
struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallow = false;
    bool enabled = true;
    Node* owner = nullptr;

    ~TouchListener();
};

enum class KeyCode { Back, Other };

struct KeyListener {
    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;
    Node* owner = nullptr;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class InputDispatcher {
  public:
    // Delivers one touch event (design points) to the listeners of `root`'s
    // subtree, top-most in drawing order first.
    void dispatchTouch(Node* root, TouchPhase phase, Vec2 location);
    void dispatchKey(Node* root, KeyCode key, bool pressed);
    // The running touch is taken from its listeners (scene change, transition).
    void cancelTouch();
    void forget(TouchListener* listener);
    bool touchActive() const { return active_; }

  private:
    std::vector<TouchListener*> claimed_;
    // Scratch lists kept between touches so a touch allocates nothing.
    std::vector<Node*> order_;
    std::vector<TouchListener*> candidates_;
    Touch touch_;
    bool active_ = false;
};

// Nodes of a subtree in drawing order (back to front).
void collectInDrawOrder(Node* root, std::vector<Node*>& out);

}  // namespace eng
