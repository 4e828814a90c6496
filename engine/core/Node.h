// The scene-graph node: transform, visibility, z order, children it owns,
// its actions and member schedules, and the touch/key listeners on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"

namespace eng {

class Action;
class Renderer;
struct TouchListener;
struct KeyListener;

class Node {
  public:
    // A node that was never given a tag answers this.
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Nodes alive in the process: a scene flow that keeps leaving scenes
    // behind shows up here as growth.
    static std::size_t liveCount();

    // Children: the parent owns them. Ties in z keep the order of adding.
    Node* addChild(std::unique_ptr<Node> child, int z = 0, int tag = kNoTag);
    template <class T>
    T* add(std::unique_ptr<T> child, int z = 0, int tag = kNoTag) {
        T* raw = child.get();
        addChild(std::move(child), z, tag);
        return raw;
    }
    // Detaches the node; it is released at the end of the tick, never while the
    // engine may still be iterating over it.
    void removeFromParent();
    void removeChild(Node* child);
    void removeAllChildren();
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return childOrder_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 position() const { return position_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 anchorPoint() const { return anchor_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B color() const { return color_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setLocalZOrder(int z);
    int localZOrder() const { return z_; }
    // Global z orders drawing across the whole scene instead of among
    // siblings: nodes are drawn by ascending global z, in tree order within
    // one value. 0 (the default) takes the parent's, so a lifted node carries
    // its children along; touches reach nodes in the same order.
    void setGlobalZOrder(int z);
    int globalZOrder() const { return globalZ_; }
    // The global z the node is drawn at: its own, else its nearest ancestor's.
    int effectiveGlobalZOrder() const;
    // Nodes alive with a global z of their own; while there are none, drawing
    // takes the plain walk.
    static std::size_t globalZCount();
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }
    void setContentSize(Size s) { contentSize_ = s; }
    Size contentSize() const { return contentSize_; }
    // Layers and scenes place their origin, not their anchor, at their position,
    // yet still scale and rotate about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    // The world point lies on the node's content rect. A node scaled to 0 on
    // an axis, itself or through an ancestor, covers nothing on screen and so
    // contains no point (its node space has no way back from the world).
    bool containsWorldPoint(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Content rect through the node's own transform, in the parent's space.
    // Answers for hidden nodes too.
    Rect boundingBox() const;

    // Actions run by the director's action manager while the node is running.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    int numberOfRunningActions() const;

    // Member schedules. `key` names the schedule: a repeating one with the same
    // key is re-timed; a one-shot with a key that is still pending is ignored
    // (the pending call keeps its time).
    void schedule(const std::string& key, std::function<void(float)> fn, float interval = 0,
                  float delay = 0);
    void scheduleOnce(const std::string& key, std::function<void()> fn, float delay);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // Input: the node owns its listeners; dispatch order follows drawing order.
    TouchListener* addTouchListener(std::unique_ptr<TouchListener> listener);
    KeyListener* addKeyListener(std::unique_ptr<KeyListener> listener);
    const std::vector<std::unique_ptr<TouchListener>>& touchListeners() const {
        return touchListeners_;
    }
    const std::vector<std::unique_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }

    // Entering/leaving the running scene: a node that is not running keeps its
    // actions and schedules but they do not advance.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    void pause();
    void resume();
    bool isPaused() const { return paused_ || !running_; }

    // Drawing: children with z < 0, the node itself, then the rest, leaving
    // out nodes with a global z of their own (and so their subtrees).
    virtual void visit(Renderer& renderer, const AffineTransform& parentWorld, float parentOpacity);
    // Drawing a whole tree, as the director does a scene: nodes with a global
    // z below 0 first, then `visit`, then those above 0. Lifted nodes are drawn
    // outside any clip of the views they sit in.
    void visitTree(Renderer& renderer, const AffineTransform& parentWorld, float parentOpacity);
    virtual void draw(Renderer& renderer, const AffineTransform& world, float opacity);

    // The number of nodes in this subtree, this one included.
    int subtreeCount() const;

    // Bookkeeping for the director's action manager and scheduler.
    int actionCount_ = 0;
    int scheduleCount_ = 0;

  private:
    struct LiftedDraw {
        int z;
        Node* node;
        AffineTransform world;
        float opacity;
    };
    void insertChildOrdered(Node* child);
    // The nodes of the subtree whose global z is not 0, in tree order.
    void collectLifted(const AffineTransform& parentWorld, float parentOpacity, int inheritedZ,
                       std::vector<LiftedDraw>& out);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> owned_;
    std::vector<Node*> childOrder_;  // sorted by z, then order of arrival
    std::vector<std::unique_ptr<TouchListener>> touchListeners_;
    std::vector<std::unique_ptr<KeyListener>> keyListeners_;
    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool paused_ = false;
    int z_ = 0;
    int globalZ_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    Size contentSize_;
};

}  // namespace eng
