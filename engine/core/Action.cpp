// Timed actions and easing curves.
#include "core/Action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Node.h"

namespace eng {

namespace {
// Tick lengths are floats; a duration counts as reached within this margin so
// that 60 ticks of 1/60 s always finish a 1 s action on the 60th tick.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Actions change a node over time in one of two ways. Normally step feeds in elapsed seconds, and
// an interval action turns them into a fraction for update; under an easing wrapper, update is
// called directly with a bent fraction. Start has to come before either, since it stores the
// target, rewinds the clock and reads the node's current values. Composites pass both calls on to
// the actions they own, handing unused time from one to the next, and check alive_ after a child
// has run because a call-back may have stopped them.
void Action::start(Node* target) {
    target_ = target;
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

// An action of 0.5 s that stands at 0.48 and gets 0.05 lands exactly on its end and returns 0.03.
// A zero duration finishes on the first step, even with a dt of 0, so the division below is not
// reached with a zero divisor.
float IntervalAction::step(float dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        done_ = true;
        update(1.0f);
        return static_cast<float>(std::max(0.0, elapsed_ - duration_));
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

void MoveBy::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->position();
}
void MoveBy::update(float t) {
    target_->setPosition(start_ + delta_ * t);
}

// The base start must run first, because the distance is measured from the start_ it reads.
void MoveTo::start(Node* target) {
    MoveBy::start(target);
    delta_ = to_ - start_;
}

void JumpBy::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->position();
}
// Each jump is a parabola that peaks at height_ halfway through. With two jumps of height 100, t =
// 0.125 gives a lift of 75 and t = 0.25 gives 100; at t = 1 the remainder is 0, so the node lands.
void JumpBy::update(float t) {
    const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = height_ * 4.0f * frac * (1.0f - frac);
    target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + lift);
}

void JumpTo::start(Node* target) {
    JumpBy::start(target);
    delta_ = to_ - start_;
}

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}
void ScaleTo::update(float t) {
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

void RotateBy::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->rotation();
}
void RotateBy::update(float t) {
    target_->setRotation(start_ + delta_ * t);
}

// From 350 to 10 the plain difference is -340, which becomes +20, so the node turns on to 370
// instead of back through 340 degrees.
void RotateTo::start(Node* target) {
    RotateBy::start(target);
    float from = std::fmod(start_, 360.0f);
    start_ = from;
    float diff = std::fmod(to_, 360.0f) - from;
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    delta_ = diff;
}

void FadeTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->opacity();
}
void FadeTo::update(float t) {
    // Easing can push t outside 0 to 1: fading 255 to 0 at t = 1.1 gives -25.5, which is held at 0
    // because it would not fit the byte.
    const float o = std::clamp(from_ + (static_cast<float>(to_) - from_) * t, 0.0f, 255.0f);
    target_->setOpacity(static_cast<uint8_t>(std::lround(o)));
}

void Show::update(float) {
    target_->setVisible(true);
}
void Hide::update(float) {
    target_->setVisible(false);
}
void CallFunc::update(float) {
    // Calling an empty std::function would throw, so it is skipped.
    if (fn_) fn_();
}

// --- composites ---------------------------------------------------------

namespace {
float totalDuration(const std::vector<ActionPtr>& actions) {
    float sum = 0;
    for (const auto& a : actions) sum += a->duration();
    return sum;
}
float longestDuration(const std::vector<ActionPtr>& actions) {
    float longest = 0;
    for (const auto& a : actions) longest = std::max(longest, a->duration());
    return longest;
}
}  // namespace

// The base is initialised before the member, so the durations are summed before the vector is
// moved from.
Sequence::Sequence(std::vector<ActionPtr> actions)
    : IntervalAction(totalDuration(actions)), actions_(std::move(actions)) {}

// Only the first child starts here. Later ones start when reached, so they read the values their
// predecessors left on the node.
void Sequence::start(Node* target) {
    IntervalAction::start(target);
    index_ = 0;
    played_ = 0;
    if (!actions_.empty()) actions_[0]->start(target);
}

float Sequence::advance(float dt) {
    float remaining = dt;
    while (index_ < actions_.size()) {
        remaining = actions_[index_]->step(remaining);
        if (!actions_[index_]->isDone()) return 0;
        // The target may have been released by a call-back of this sequence.
        if (!alive_) return 0;
        // Moves on with the unused time, so the next child begins within the same tick. An empty
        // sequence skips the loop and returns the whole dt.
        ++index_;
        if (index_ < actions_.size()) actions_[index_]->start(target_);
    }
    done_ = true;
    return remaining;
}

float Sequence::step(float dt) {
    if (done_) return dt;
    played_ += dt;
    return advance(dt);
}

void Sequence::update(float t) {
    // Driven by an easing: play forward to the eased time.
    const double goal = static_cast<double>(t) * duration_;
    // An easing that swings back gives a goal behind played_; the sequence then holds still until
    // the goal passes that point again.
    if (goal > played_) {
        const float dt = static_cast<float>(goal - played_);
        played_ = goal;
        advance(dt);
    }
    // Rounding can leave the last child just short of its end; a further full duration is enough
    // to finish whatever remains.
    if (t >= 1.0f && !done_) advance(static_cast<float>(duration_));
}

Spawn::Spawn(std::vector<ActionPtr> actions)
    : IntervalAction(longestDuration(actions)), actions_(std::move(actions)) {}

void Spawn::start(Node* target) {
    IntervalAction::start(target);
    played_ = 0;
    for (auto& a : actions_) a->start(target);
}

float Spawn::step(float dt) {
    if (done_) return dt;
    played_ += dt;
    bool all = true;
    for (auto& a : actions_) {
        if (!a->isDone()) a->step(dt);
        if (!alive_) return 0;
        all = all && a->isDone();
    }
    if (!all) return 0;
    done_ = true;
    // The leftover comes from the spawn's own clock, not from its children, whose returned times
    // are ignored.
    return static_cast<float>(std::max(0.0, played_ - duration_));
}

void Spawn::update(float t) {
    for (auto& a : actions_) a->update(t);
}

// A negative count is treated as 0. The inner action must not be null, since its duration is read
// here.
Repeat::Repeat(ActionPtr inner, int times)
    : IntervalAction(inner->duration() * static_cast<float>(std::max(times, 0))),
      inner_(std::move(inner)),
      times_(std::max(times, 0)) {}

void Repeat::start(Node* target) {
    IntervalAction::start(target);
    count_ = 0;
    played_ = 0;
    // With no rounds to play the inner action is not started, and step hands back all its time.
    if (times_ == 0) {
        done_ = true;
        return;
    }
    inner_->start(target);
}

float Repeat::step(float dt) {
    if (done_) return dt;
    played_ += dt;
    float remaining = dt;
    while (true) {
        remaining = inner_->step(remaining);
        if (!inner_->isDone() || !alive_) return 0;
        if (++count_ >= times_) {
            done_ = true;
            return remaining;
        }
        inner_->start(target_);
    }
}

void Repeat::update(float t) {
    const double goal = static_cast<double>(t) * duration_;
    // Step adds to played_ itself, so it is not set here as it is in Sequence.
    if (goal > played_) step(static_cast<float>(goal - played_));
}

void RepeatForever::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

float RepeatForever::step(float dt) {
    float remaining = dt;
    // An instant inner action runs once per tick, not in an endless loop.
    for (int guard = 0; guard < 1000; ++guard) {
        remaining = inner_->step(remaining);
        if (!inner_->isDone() || !alive_) return 0;
        // Restarted before the checks below, so the next tick finds an action that is ready to
        // step.
        inner_->start(target_);
        if (inner_->duration() <= 0 || remaining <= 0) return 0;
    }
    // Reached when one tick spans 1,000 rounds of a very short action; the time still left is
    // dropped.
    return 0;
}

EaseAction::EaseAction(ActionPtr inner)
    : IntervalAction(inner->duration()), inner_(std::move(inner)) {}

void EaseAction::start(Node* target) {
    IntervalAction::start(target);
    inner_->start(target);
}

// The wrapper's own clock decides when it ends; the inner action's step is not called from here.
void EaseAction::update(float t) {
    inner_->update(ease(t));
}

// --- easing curves --------------------------------------------------------

namespace {
constexpr float kOvershoot = 1.70158f;
}

// Dips below 0 before rising: t = 0.5 gives about -0.088. The out curve mirrors it, giving about
// 1.088 there.
float easeBackIn(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float easeBackOut(float t) {
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

float easeBackInOut(float t) {
    constexpr float o = kOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((o + 1) * t - o)) / 2;
    t -= 2;
    return (t * t * ((o + 1) * t + o)) / 2 + 1;
}

float easeElasticInOut(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    if (period <= 0) period = 0.3f * 1.5f;
    // A quarter-period shift puts the sine at -1 in the middle, so both halves meet at 0.5.
    const float s = period / 4;
    const float twoPi = 2 * std::numbers::pi_v<float>;
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * twoPi / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * twoPi / period) * 0.5f + 1;
}

}  // namespace eng
