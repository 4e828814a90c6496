// Member schedules: one list in the order they were added, fired in that order.
#include "core/Scheduler.h"

#include <algorithm>

#include "core/Node.h"

namespace eng {

namespace {
// Seconds of slack, so rounding left by repeated subtraction does not push a due call to the next
// tick.
constexpr double kTimeEpsilon = 1e-6;
}

Scheduler::Entry* Scheduler::find(const Node* target, const std::string& key) {
    for (auto& e : entries_)
        if (e.alive && e.target == target && e.key == key) return &e;
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(const Node* target, const std::string& key) const {
    for (const auto& e : entries_)
        if (e.alive && e.target == target && e.key == key) return &e;
    return nullptr;
}

// Only marks the entry, so indices held by a running update() stay valid; update() or clear()
// erases it later. The target must still exist, since its count of live schedules is lowered here.
void Scheduler::kill(Entry& e) {
    e.alive = false;
    --e.target->scheduleCount_;
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> fn,
                         float interval, float delay) {
    // The first call waits for both: delay 2 with interval 0.5 fires after 2.5 seconds.
    const double first = std::max(0.0f, delay) + std::max(0.0f, interval);
    // Scheduling a live repeating key again swaps its callback and interval but keeps the current
    // countdown, so the new delay is ignored.
    if (Entry* e = find(target, key); e && !e->once) {
        e->repeating = std::move(fn);
        e->interval = std::max(0.0f, interval);
        return;
    }
    ++target->scheduleCount_;
    entries_.push_back(
        {target, key, std::move(fn), nullptr, std::max(0.0f, interval), first, 0, true});
}

void Scheduler::scheduleOnce(Node* target, const std::string& key, std::function<void()> fn,
                             float delay) {
    // A live repeating entry with the same key also blocks the one-shot.
    if (find(target, key)) return;
    ++target->scheduleCount_;
    entries_.push_back({target, key, nullptr, std::move(fn), 0, std::max(0.0f, delay), 0, true});
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Entry* e = find(target, key)) kill(*e);
}

void Scheduler::unscheduleAll(Node* target) {
    if (target->scheduleCount_ == 0) return;
    for (auto& e : entries_)
        if (e.alive && e.target == target) kill(e);
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Entries added by callbacks lie past this count and first run on the next tick.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // A paused target's entries keep their countdown and elapsed time frozen.
        if (!entries_[i].alive || entries_[i].target->isPaused()) continue;
        // Callbacks may add entries and reallocate the vector, so this reference must not be used
        // after a call.
        Entry& e = entries_[i];
        e.remaining -= dt;
        e.sinceLast += dt;
        if (e.remaining > kTimeEpsilon) continue;
        if (e.once) {
            // Taken out before the call, so the call may schedule itself again.
            auto fn = std::move(e.once);
            kill(e);
            fn();
        } else {
            // Callbacks get the time since their last call, not the interval: with interval 0.5, a
            // tick of 0.6 passes 0.6 and leaves 0.4 to wait.
            const float elapsed = static_cast<float>(e.sinceLast);
            e.sinceLast = 0;
            // Keep the remainder so a repeating schedule does not drift, but
            // fire at most once per tick.
            e.remaining = std::max(e.remaining + e.interval, 0.0);
            auto fn = e.repeating;  // the call may unschedule (and free) itself
            fn(elapsed);
        }
    }
    updating_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

void Scheduler::clear() {
    for (auto& e : entries_)
        if (e.alive) kill(e);
    // During update() the entries are only marked dead, because the loop still indexes the vector;
    // its final erase removes them.
    if (!updating_) entries_.clear();
}

size_t Scheduler::size() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

}  // namespace eng
