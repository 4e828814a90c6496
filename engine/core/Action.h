// Timed actions. Every action starts on its target when it is run (start
// values are read then) and advances on each tick while the target runs.
// step() returns the part of dt it did not need, so a sequence hands the rest
// of a frame to its next action and long chains do not drift.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"

namespace eng {

class Node;

class Action {
  public:
    virtual ~Action() = default;
    virtual void start(Node* target);
    // Advances by dt; returns the time left over once the action is done.
    virtual float step(float dt) = 0;
    virtual bool isDone() const = 0;
    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    // Owned by the action manager; an action that is stopped stays in its list
    // until the manager's next safe point.
    bool alive_ = true;

  protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a known duration; zero-duration actions (show, hide,
// call-back) are instant and complete on the step that reaches them.
class IntervalAction : public Action {
  public:
    explicit IntervalAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    void start(Node* target) override;
    float step(float dt) override;
    bool isDone() const override { return done_; }
    float duration() const { return duration_; }
    double elapsed() const { return elapsed_; }
    // t in [0, 1] (easing may overshoot); sets the target to that point.
    virtual void update(float t) = 0;

  protected:
    float duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

using ActionPtr = std::unique_ptr<IntervalAction>;

class MoveBy : public IntervalAction {
  public:
    MoveBy(float d, Vec2 delta) : IntervalAction(d), delta_(delta) {}
    void start(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 start_, delta_;
};

class MoveTo : public MoveBy {
  public:
    MoveTo(float d, Vec2 to) : MoveBy(d, {}), to_(to) {}
    void start(Node* target) override;

  private:
    Vec2 to_;
};

class JumpBy : public IntervalAction {
  public:
    JumpBy(float d, Vec2 delta, float height, int jumps)
        : IntervalAction(d), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    void start(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 start_, delta_;
    float height_;
    int jumps_;
};

class JumpTo : public JumpBy {
  public:
    JumpTo(float d, Vec2 to, float height, int jumps) : JumpBy(d, {}, height, jumps), to_(to) {}
    void start(Node* target) override;

  private:
    Vec2 to_;
};

class ScaleTo : public IntervalAction {
  public:
    ScaleTo(float d, float s) : ScaleTo(d, s, s) {}
    ScaleTo(float d, float sx, float sy) : IntervalAction(d), endX_(sx), endY_(sy) {}
    void start(Node* target) override;
    void update(float t) override;

  private:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

class RotateBy : public IntervalAction {
  public:
    RotateBy(float d, float degrees) : IntervalAction(d), delta_(degrees) {}
    void start(Node* target) override;
    void update(float t) override;

  protected:
    float start_ = 0, delta_;
};

// Turns the short way round to the given angle.
class RotateTo : public RotateBy {
  public:
    RotateTo(float d, float degrees) : RotateBy(d, 0), to_(degrees) {}
    void start(Node* target) override;

  private:
    float to_;
};

class FadeTo : public IntervalAction {
  public:
    FadeTo(float d, uint8_t opacity) : IntervalAction(d), to_(opacity) {}
    void start(Node* target) override;
    void update(float t) override;

  private:
    float from_ = 255;
    uint8_t to_;
};

class DelayTime : public IntervalAction {
  public:
    explicit DelayTime(float d) : IntervalAction(d) {}
    void update(float) override {}
};

class Show : public IntervalAction {
  public:
    Show() : IntervalAction(0) {}
    void update(float) override;
};

class Hide : public IntervalAction {
  public:
    Hide() : IntervalAction(0) {}
    void update(float) override;
};

class CallFunc : public IntervalAction {
  public:
    explicit CallFunc(std::function<void()> fn) : IntervalAction(0), fn_(std::move(fn)) {}
    void update(float) override;

  private:
    std::function<void()> fn_;
};

class Sequence : public IntervalAction {
  public:
    explicit Sequence(std::vector<ActionPtr> actions);
    void start(Node* target) override;
    float step(float dt) override;
    void update(float t) override;

  private:
    float advance(float dt);
    std::vector<ActionPtr> actions_;
    size_t index_ = 0;
    double played_ = 0;
};

class Spawn : public IntervalAction {
  public:
    explicit Spawn(std::vector<ActionPtr> actions);
    void start(Node* target) override;
    float step(float dt) override;
    void update(float t) override;

  private:
    std::vector<ActionPtr> actions_;
    double played_ = 0;
};

class Repeat : public IntervalAction {
  public:
    Repeat(ActionPtr inner, int times);
    void start(Node* target) override;
    float step(float dt) override;
    void update(float t) override;

  private:
    ActionPtr inner_;
    int times_;
    int count_ = 0;
    double played_ = 0;
};

// Runs until the node's actions are stopped.
class RepeatForever : public Action {
  public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    void start(Node* target) override;
    float step(float dt) override;
    bool isDone() const override { return false; }

  private:
    ActionPtr inner_;
};

// Easing wrappers: the inner action is driven at the eased time.
class EaseAction : public IntervalAction {
  public:
    explicit EaseAction(ActionPtr inner);
    void start(Node* target) override;
    void update(float t) override;
    virtual float ease(float t) const = 0;

  private:
    ActionPtr inner_;
};

float easeBackIn(float t);
float easeBackOut(float t);
float easeBackInOut(float t);
float easeElasticInOut(float t, float period);

class EaseBackIn : public EaseAction {
  public:
    using EaseAction::EaseAction;
    float ease(float t) const override { return easeBackIn(t); }
};
class EaseBackOut : public EaseAction {
  public:
    using EaseAction::EaseAction;
    float ease(float t) const override { return easeBackOut(t); }
};
class EaseBackInOut : public EaseAction {
  public:
    using EaseAction::EaseAction;
    float ease(float t) const override { return easeBackInOut(t); }
};
class EaseElasticInOut : public EaseAction {
  public:
    EaseElasticInOut(ActionPtr inner, float period = 0.3f)
        : EaseAction(std::move(inner)), period_(period) {}
    float ease(float t) const override { return easeElasticInOut(t, period_); }

  private:
    float period_;
};

// Short builders so scenes read as the list of steps they are.
namespace act {
inline ActionPtr moveTo(float d, Vec2 p) {
    return std::make_unique<MoveTo>(d, p);
}
inline ActionPtr moveBy(float d, Vec2 p) {
    return std::make_unique<MoveBy>(d, p);
}
inline ActionPtr jumpTo(float d, Vec2 p, float h, int n) {
    return std::make_unique<JumpTo>(d, p, h, n);
}
inline ActionPtr jumpBy(float d, Vec2 p, float h, int n) {
    return std::make_unique<JumpBy>(d, p, h, n);
}
inline ActionPtr scaleTo(float d, float s) {
    return std::make_unique<ScaleTo>(d, s);
}
inline ActionPtr scaleTo(float d, float sx, float sy) {
    return std::make_unique<ScaleTo>(d, sx, sy);
}
inline ActionPtr rotateTo(float d, float deg) {
    return std::make_unique<RotateTo>(d, deg);
}
inline ActionPtr rotateBy(float d, float deg) {
    return std::make_unique<RotateBy>(d, deg);
}
inline ActionPtr fadeTo(float d, uint8_t o) {
    return std::make_unique<FadeTo>(d, o);
}
inline ActionPtr delay(float d) {
    return std::make_unique<DelayTime>(d);
}
inline ActionPtr show() {
    return std::make_unique<Show>();
}
inline ActionPtr hide() {
    return std::make_unique<Hide>();
}
inline ActionPtr call(std::function<void()> fn) {
    return std::make_unique<CallFunc>(std::move(fn));
}
template <class... A>
ActionPtr seq(A&&... actions) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(actions)), ...);
    return std::make_unique<Sequence>(std::move(v));
}
template <class... A>
ActionPtr spawn(A&&... actions) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(actions)), ...);
    return std::make_unique<Spawn>(std::move(v));
}
inline ActionPtr repeat(ActionPtr a, int n) {
    return std::make_unique<Repeat>(std::move(a), n);
}
inline std::unique_ptr<Action> repeatForever(ActionPtr a) {
    return std::make_unique<RepeatForever>(std::move(a));
}
inline ActionPtr easeBackIn(ActionPtr a) {
    return std::make_unique<EaseBackIn>(std::move(a));
}
inline ActionPtr easeBackOut(ActionPtr a) {
    return std::make_unique<EaseBackOut>(std::move(a));
}
inline ActionPtr easeBackInOut(ActionPtr a) {
    return std::make_unique<EaseBackInOut>(std::move(a));
}
inline ActionPtr easeElasticInOut(ActionPtr a, float period = 0.3f) {
    return std::make_unique<EaseElasticInOut>(std::move(a), period);
}
}  // namespace act

}  // namespace eng
