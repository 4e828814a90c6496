// Member schedules of nodes: repeating and one-shot calls by key.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

class Scheduler {
  public:
    void schedule(Node* target, const std::string& key, std::function<void(float)> fn,
                  float interval, float delay);
    // A one-shot whose key is still pending for the target is not added again.
    void scheduleOnce(Node* target, const std::string& key, std::function<void()> fn, float delay);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    void update(float dt);
    void clear();
    size_t size() const;

  private:
    struct Entry {
        Node* target;
        std::string key;
        std::function<void(float)> repeating;
        std::function<void()> once;
        double interval;
        double remaining;
        double sinceLast;
        bool alive;
    };
    Entry* find(const Node* target, const std::string& key);
    const Entry* find(const Node* target, const std::string& key) const;
    void kill(Entry& e);

    std::vector<Entry> entries_;
    bool updating_ = false;
};

}  // namespace eng
