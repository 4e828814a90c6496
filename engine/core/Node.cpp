// The scene-graph node.
#include "core/Node.h"

#include <algorithm>

#include "core/Action.h"
#include "core/ActionManager.h"
#include "core/Director.h"
#include "core/Input.h"
#include "core/Scheduler.h"
#include "render/Renderer.h"

namespace eng {

namespace {
// Keeps a tree of nodes that own their children, composes their transforms and draws them by local
// or global z. A parent holds a child in two lists: owned_ controls its lifetime and childOrder_
// has raw pointers sorted for drawing, so both must change together. Entering, leaving, lookups
// and drawing walk childOrder_. Actions and schedules are handed to the director's managers with
// the node as their target, which is why the destructor withdraws them. The counters are plain
// process-wide integers, so nodes must be created and changed on one thread.
uint64_t nextArrival = 0;
std::size_t liveNodes = 0;
std::size_t globalZNodes = 0;
}  // namespace

std::size_t Node::liveCount() {
    return liveNodes;
}

std::size_t Node::globalZCount() {
    return globalZNodes;
}

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
    // A node destroyed with a global z of its own gives back its count; otherwise visitTree would
    // go on collecting lifted nodes when none exist.
    if (globalZ_ != 0) --globalZNodes;
    Director& d = Director::instance();
    if (actionCount_ > 0) d.actionManager().forget(this);
    if (scheduleCount_ > 0) d.scheduler().unscheduleAll(this);
    // The children die with owned_ after this body ends. Clearing parent_ first keeps their
    // destructors from reaching a half-destroyed parent.
    for (Node* c : childOrder_) c->parent_ = nullptr;
}

// Finds the slot by binary search, so z_ and arrival_ must be set on the child and the list must
// already be sorted. Arrival numbers are unique, so siblings with equal z still have one definite
// order.
void Node::insertChildOrdered(Node* child) {
    auto pos = std::upper_bound(childOrder_.begin(), childOrder_.end(), child,
                                [](const Node* a, const Node* b) {
                                    if (a->z_ != b->z_) return a->z_ < b->z_;
                                    return a->arrival_ < b->arrival_;
                                });
    childOrder_.insert(pos, child);
}

Node* Node::addChild(std::unique_ptr<Node> child, int z, int tag) {
    Node* raw = child.get();
    if (!raw || raw->parent_) return raw;
    raw->parent_ = this;
    raw->z_ = z;
    if (tag != kNoTag) raw->tag_ = tag;
    raw->arrival_ = ++nextArrival;
    owned_.push_back(std::move(child));
    insertChildOrdered(raw);
    // A child that joins a running parent enters at once; otherwise it waits for the parent's own
    // onEnter. It is fully linked by now, so an override can use parent().
    if (running_) raw->onEnter();
    return raw;
}

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_) {
        auto& order = parent_->childOrder_;
        // The entry is found by pointer because z_ has already changed and the list is no longer
        // sorted for it. arrival_ is kept: with A, B, C at z 0, moving B to 1 gives A, C, B, and
        // moving it back to 0 gives A, B, C.
        order.erase(std::find(order.begin(), order.end(), this));
        parent_->insertChildOrdered(this);
    }
}

void Node::setGlobalZOrder(int z) {
    // The count moves only when the value crosses zero: 0 to 5 adds one, 5 to -3 changes nothing,
    // -3 to 0 takes one off.
    if ((globalZ_ != 0) != (z != 0)) z != 0 ? ++globalZNodes : --globalZNodes;
    globalZ_ = z;
}

int Node::effectiveGlobalZOrder() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->globalZ_ != 0) return n->globalZ_;
    return 0;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
    auto it = std::find_if(owned_.begin(), owned_.end(),
                           [child](const std::unique_ptr<Node>& n) { return n.get() == child; });
    if (it == owned_.end()) return;
    // Ownership moves to a local before the entry is erased, since erasing it would destroy the
    // child that the next steps still use.
    std::unique_ptr<Node> detached = std::move(*it);
    owned_.erase(it);
    childOrder_.erase(std::find(childOrder_.begin(), childOrder_.end(), child));
    // onExit runs while parent_ is still set, so an override can reach its former parent, though
    // that parent's lists no longer hold the child.
    if (child->running_) child->onExit();
    child->parent_ = nullptr;
    Director::instance().releaseLater(std::move(detached));
}

void Node::removeAllChildren() {
    while (!childOrder_.empty()) removeChild(childOrder_.back());
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only. With duplicate tags the first in drawing order wins.
    for (Node* c : childOrder_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : childOrder_)
        if (c->name_ == name) return c;
    return nullptr;
}

AffineTransform Node::nodeToParentTransform() const {
    const Vec2 anchorPts{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Vec2 pos = position_;
    if (ignoreAnchor_) pos += anchorPts;
    // Most nodes are not rotated: skip the trigonometry for them.
    AffineTransform t{scaleX_, 0, 0, scaleY_, 0, 0};
    if (rotation_ != 0) t = AffineTransform::rotationDegrees(rotation_) * t;
    // Solves for the translation that puts the anchor at pos. For a 100 by 40 node with anchor
    // (0.5, 0.5), scale 2, no rotation and position (10, 10), tx is 10 - 2 * 50 = -90 and ty is 10
    // - 2 * 20 = -30.
    t.tx = pos.x - (t.a * anchorPts.x + t.c * anchorPts.y);
    t.ty = pos.y - (t.b * anchorPts.x + t.d * anchorPts.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    const AffineTransform toWorld = nodeToWorldTransform();
    if (!toWorld.isInvertible()) return false;
    return Rect{0, 0, contentSize_.width, contentSize_.height}.contains(
        toWorld.inverted().apply(worldPoint));
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action) return nullptr;
    return Director::instance().actionManager().add(std::move(action), this);
}

void Node::stopAllActions() {
    Director::instance().actionManager().stopAll(this);
}

void Node::stopAction(Action* action) {
    // The target check leaves another node's action alone. It reads the action, so the pointer
    // must still be alive.
    if (action && action->target() == this) Director::instance().actionManager().stop(action);
}

int Node::numberOfRunningActions() const {
    return actionCount_;
}

void Node::schedule(const std::string& key, std::function<void(float)> fn, float interval,
                    float delay) {
    Director::instance().scheduler().schedule(this, key, std::move(fn), interval, delay);
}

void Node::scheduleOnce(const std::string& key, std::function<void()> fn, float delay) {
    Director::instance().scheduler().scheduleOnce(this, key, std::move(fn), delay);
}

void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    Director::instance().scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

TouchListener* Node::addTouchListener(std::unique_ptr<TouchListener> listener) {
    listener->owner = this;
    touchListeners_.push_back(std::move(listener));
    return touchListeners_.back().get();
}

KeyListener* Node::addKeyListener(std::unique_ptr<KeyListener> listener) {
    listener->owner = this;
    keyListeners_.push_back(std::move(listener));
    return keyListeners_.back().get();
}

void Node::onEnter() {
    running_ = true;
    // Walks by index because an override may add children and make the vector reallocate, which
    // would break iterators.
    for (size_t i = 0; i < childOrder_.size(); ++i) childOrder_[i]->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (size_t i = 0; i < childOrder_.size(); ++i) childOrder_[i]->onExit();
}

void Node::pause() {
    paused_ = true;
}
void Node::resume() {
    paused_ = false;
}

void Node::visitTree(Renderer& renderer, const AffineTransform& parentWorld, float parentOpacity) {
    if (globalZNodes == 0) {
        visit(renderer, parentWorld, parentOpacity);
        return;
    }
    // When an ancestor lifts this node, the whole visible subtree ends up in the lifted list, so
    // the plain visit below is skipped to avoid drawing it twice.
    const int inherited = parent_ ? parent_->effectiveGlobalZOrder() : 0;
    std::vector<LiftedDraw> lifted;
    collectLifted(parentWorld, parentOpacity, inherited, lifted);
    // Stability keeps tree order within one global z. Values 3, -1, 1, 1 become -1, 1, 1, 3: the
    // first is drawn before the plain walk and the others after it.
    std::stable_sort(lifted.begin(), lifted.end(),
                     [](const LiftedDraw& a, const LiftedDraw& b) { return a.z < b.z; });
    auto it = lifted.begin();
    for (; it != lifted.end() && it->z < 0; ++it) it->node->draw(renderer, it->world, it->opacity);
    if (inherited == 0) visit(renderer, parentWorld, parentOpacity);
    for (; it != lifted.end(); ++it) it->node->draw(renderer, it->world, it->opacity);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld, float parentOpacity) {
    if (!visible_ || globalZ_ != 0) return;
    const AffineTransform world = parentWorld * nodeToParentTransform();
    const float opacity = parentOpacity * (static_cast<float>(opacity_) / 255.0f);
    size_t i = 0;
    for (; i < childOrder_.size() && childOrder_[i]->z_ < 0; ++i)
        childOrder_[i]->visit(renderer, world, opacity);
    draw(renderer, world, opacity);
    for (; i < childOrder_.size(); ++i) childOrder_[i]->visit(renderer, world, opacity);
}

void Node::collectLifted(const AffineTransform& parentWorld, float parentOpacity, int inheritedZ,
                         std::vector<LiftedDraw>& out) {
    if (!visible_) return;
    const int z = globalZ_ != 0 ? globalZ_ : inheritedZ;
    const AffineTransform world = parentWorld * nodeToParentTransform();
    const float opacity = parentOpacity * (static_cast<float>(opacity_) / 255.0f);
    size_t i = 0;
    // Mirrors the child order of visit, so nodes sharing a global z overlap as they would in the
    // plain walk. Nodes at 0 are descended into as well, since a descendant may be lifted.
    for (; i < childOrder_.size() && childOrder_[i]->z_ < 0; ++i)
        childOrder_[i]->collectLifted(world, opacity, z, out);
    if (z != 0) out.push_back({z, this, world, opacity});
    for (; i < childOrder_.size(); ++i) childOrder_[i]->collectLifted(world, opacity, z, out);
}

void Node::draw(Renderer&, const AffineTransform&, float) {}

int Node::subtreeCount() const {
    int n = 1;
    for (const Node* c : childOrder_) n += c->subtreeCount();
    return n;
}

}  // namespace eng
