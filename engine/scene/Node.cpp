/*
 * Builds a tree of reference-counted nodes, places them in space, and carries entering, exiting,
 * cleanup and drawing down through it. Timers and actions are not stored in the node: those calls
 * go to the director's scheduler and action manager with this node as the target. A child added to
 * a running parent enters at once, otherwise it waits for the parent's onEnter; removal runs
 * onExit, then the optional cleanup, then the release. Changes to the children only mark their
 * order stale, and getChildren sorts before handing the list out.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kite {

namespace {
Scheduler& scheduler() { return *Director::shared().getScheduler(); }
ActionManager& actionManager() { return *Director::shared().getActionManager(); }
} // namespace

Node::Node() = default;

Node::~Node()
{
    // Nothing scheduled may call into a dead node.
    if (Director::exists()) {
        actionManager().removeAllActionsFromTarget(this);
        scheduler().unscheduleAllForTarget(this);
    }
    // A child retained elsewhere outlives this node, so its parent pointer is cleared before the
    // reference taken in addChild is given back.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

Node* Node::create()
{
    Node* node = makeAutoreleased<Node>();
    return node->init() ? node : nullptr;
}

bool Node::init() { return true; }

void Node::setPosition(Vec2 position) { m_position = position; }

void Node::setAnchorPoint(Vec2 anchor) { m_anchorPoint = anchor; }

Vec2 Node::getAnchorPointInPoints() const
{
    return { m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height };
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorPointForPosition = ignore; }

void Node::setScale(float scale) { m_scaleX = m_scaleY = scale; }

void Node::setScaleX(float scale) { m_scaleX = scale; }

void Node::setScaleY(float scale) { m_scaleY = scale; }

void Node::setRotation(float degrees) { m_rotation = degrees; }

void Node::setContentSize(Size size) { m_contentSize = size; }

std::uint8_t Node::getDisplayedOpacity() const
{
    // The walk ends at the first ancestor that does not cascade, even if one further up does. Each
    // step rounds down: 200 under a cascading parent of 128 gives 200 * 128 / 255 = 100.
    unsigned value = m_opacity;
    for (const Node* up = m_parent; up && up->m_cascadeOpacity; up = up->m_parent)
        value = value * up->m_opacity / 255u;
    return static_cast<std::uint8_t>(value);
}

Color3B Node::getDisplayedColor() const
{
    unsigned r = m_color.r, g = m_color.g, b = m_color.b;
    for (const Node* up = m_parent; up && up->m_cascadeColor; up = up->m_parent) {
        r = r * up->m_color.r / 255u;
        g = g * up->m_color.g / 255u;
        b = b * up->m_color.b / 255u;
    }
    return { static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b) };
}

// Children

void Node::setZOrder(int z)
{
    // Going through the parent also renews the arrival number and marks the order stale. Without a
    // parent the value is only stored, and addChild(child) picks it up later.
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_zOrder = z;
}

void Node::addChild(Node* child)
{
    // The shorter overloads end in the virtual three-argument one, so a subclass that overrides
    // that one sees these calls too.
    if (child) addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int z)
{
    if (child) addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child, int z, int tag)
{
    if (!child || child->m_parent) return; // a node has one parent; adding it twice would corrupt the tree
    for (const Node* up = this; up; up = up->m_parent)
        if (up == child) return; // a node inside its own subtree would be a loop
    // This reference belongs to m_children; detachChild, removeAllChildren or the destructor
    // releases it.
    child->retain();
    child->m_tag = tag;
    insertChild(child, z);
    child->m_parent = this;
    // The parent pointer is already set, so the child's onEnter can reach its ancestors.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z)
{
    child->m_zOrder = z;
    // Arrival numbers only grow, so among z values 0, 0 and 1 a new child with z 0 sorts third,
    // after its equals.
    child->m_orderOfArrival = m_nextOrderOfArrival++;
    m_children.push_back(child);
    m_childrenOrderDirty = true;
}

std::size_t Node::indexOfChild(const Node* child) const
{
    // A missing child is reported as m_children.size(), which callers must test before using the
    // index. The search does not sort, so the index fits the list as it stands.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    return it == m_children.end() ? m_children.size() : static_cast<std::size_t>(it - m_children.begin());
}

void Node::detachChild(std::size_t index, bool doCleanup)
{
    // Kept alive through onExit, which may even remove this child itself.
    RefPtr<Node> child(m_children[index]);
    if (child->m_running) {
        child->onExit();
    }
    // onExit may have changed the children; find the child again.
    const std::size_t at = indexOfChild(child.get());
    if (at == m_children.size()) return; // already removed from inside its onExit
    if (doCleanup) child->cleanup();
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(at));
    child->m_parent = nullptr;
    // Returns the list's reference; the local RefPtr keeps the child alive until this function
    // ends.
    child->release();
}

void Node::removeChild(Node* child, bool doCleanup)
{
    // Null or a node with another parent is not found, and the call does nothing.
    const std::size_t at = indexOfChild(child);
    if (at < m_children.size()) detachChild(at, doCleanup);
}

void Node::removeChildByTag(int tag, bool doCleanup)
{
    if (Node* child = getChildByTag(tag)) removeChild(child, doCleanup);
}

void Node::removeFromParent(bool doCleanup)
{
    // The parent may hold the last reference, so this node may be gone when the call returns.
    if (m_parent) m_parent->removeChild(this, doCleanup);
}

void Node::removeAllChildren(bool doCleanup)
{
    std::vector<Node*> children;
    // With the list swapped out, callbacks see a parent without children and cannot disturb the
    // loop. A child they add lands in the new list and stays.
    children.swap(m_children);
    for (Node* child : children) {
        if (child->m_running) child->onExit();
        if (doCleanup) child->cleanup();
        child->m_parent = nullptr;
        child->release();
    }
}

Node* Node::getChildByTag(int tag) const
{
    // With duplicate tags the first in drawing order wins. Untagged nodes carry -1, so asking for
    // -1 finds the first of those.
    for (Node* child : getChildren())
        if (child->m_tag == tag) return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const
{
    // The returned reference is the live list, and adding or removing children can invalidate a
    // loop over it; onEnter, onExit and cleanup loop over copies.
    sortChildren();
    return m_children;
}

void Node::sortChildren() const
{
    if (!m_childrenOrderDirty) return;
    std::stable_sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder
                                          : a->m_orderOfArrival < b->m_orderOfArrival;
    });
    m_childrenOrderDirty = false;
}

void Node::reorderChild(Node* child, int z)
{
    if (!child || child->m_parent != this) return;
    // A reordered child goes after its new z peers, as if just added.
    child->m_zOrder = z;
    child->m_orderOfArrival = m_nextOrderOfArrival++;
    m_childrenOrderDirty = true;
}

// Geometry

AffineTransform Node::nodeToParentTransform() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    float x = m_position.x;
    float y = m_position.y;
    if (m_ignoreAnchorPointForPosition) {
        // The position now names the corner, so the anchor is shifted by its own offset: size 100
        // x 50 with anchor (0.5, 0.5) at position (0, 0) puts the anchor at (50, 25).
        x += anchor.x;
        y += anchor.y;
    }
    // Clockwise in a y-up space is a negative mathematical angle.
    const float radians = -m_rotation * std::numbers::pi_v<float> / 180.f;
    const float c = m_rotation == 0.f ? 1.f : std::cos(radians);
    const float s = m_rotation == 0.f ? 0.f : std::sin(radians);
    AffineTransform t;
    // At 90 degrees and scale 1, c is about 0 and s is -1, so the point (1, 0) turns to (0, -1), a
    // clockwise quarter turn.
    t.a = c * m_scaleX;
    t.b = s * m_scaleX;
    t.c = -s * m_scaleY;
    t.d = c * m_scaleY;
    // The anchor point maps to (x, y).
    t.tx = x - (t.a * anchor.x + t.c * anchor.y);
    // At scale 2, with no rotation, anchor (50, 25) and position (100, 100) give tx = 0 and ty =
    // 50, and the anchor lands on (100, 100) again.
    t.ty = y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform t = nodeToParentTransform();
    // Nothing is cached: each call walks up to the root, nearest ancestor first.
    for (const Node* up = m_parent; up; up = up->m_parent)
        t = t.then(up->nodeToParentTransform());
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const
{
    // Only this node's own content rectangle counts; children reaching beyond it do not widen the
    // box.
    return nodeToParentTransform().apply(Rect { 0.f, 0.f, m_contentSize.width, m_contentSize.height });
}

// Lifecycle

void Node::onEnter()
{
    // Set before the loop so that a child added during it is entered by addChild, since the copy
    // below will not contain it.
    m_running = true;
    // A copy: a child's onEnter may change this node's children.
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        RefPtr<Node> keep(child);
        if (child->m_parent == this && !child->m_running) child->onEnter();
    }
    // Also lifts a pause() made before the node entered.
    resume();
}

void Node::onEnterTransitionDidFinish()
{
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        RefPtr<Node> keep(child);
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExit()
{
    // Pausing keeps timers and actions registered, so a node removed without cleanup can be added
    // again and carry on.
    pause();
    m_running = false;
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        RefPtr<Node> keep(child);
        if (child->m_parent == this && child->m_running) child->onExit();
    }
}

void Node::cleanup()
{
    stopAllActions();
    // This also drops the scheduler's pause record, so the next schedule call sets it afresh from
    // m_running.
    unscheduleAllCallbacks();
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        RefPtr<Node> keep(child);
        child->cleanup();
    }
}

// Actions

Action* Node::runAction(Action* action)
{
    // A node paused by pause() keeps new actions waiting as well, like its callbacks.
    actionManager().addAction(action, this, !m_running || scheduler().isTargetPaused(this));
    return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }

std::size_t Node::numberOfRunningActions() const
{
    return actionManager().numberOfRunningActionsInTarget(this);
}

// Scheduled callbacks

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority)
{
    // The paused flag counts only when the scheduler has no pause record for this node yet; an
    // existing one is kept.
    scheduler().scheduleUpdate(this, priority, !m_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(
    std::function<void(float)> callback, std::string key, float interval, unsigned repeat, float delay)
{
    // Keys are per node, and reusing one replaces the earlier callback. An interval of 0.5 with
    // repeat 2 and no delay runs three times, at about 0.5, 1.0 and 1.5 seconds.
    scheduler().schedule(std::move(callback), this, std::move(key), interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(std::function<void(float)> callback, std::string key, float delay)
{
    scheduler().scheduleOnce(std::move(callback), this, std::move(key), delay, !m_running);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

// Removes the per-frame update as well as the keyed callbacks.
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

void Node::pause()
{
    // Only this node is paused; its children keep running.
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resume()
{
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

// Drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld)
{
    // Hides the whole subtree, since children are reached only from here.
    if (!m_visible) return;
    const AffineTransform toWorld = nodeToParentTransform().then(parentToWorld);
    const std::vector<Node*>& children = getChildren();
    std::size_t i = 0;
    // Relies on the sorted list: with z values -1, 0 and 2, the first child is drawn behind this
    // node and the other two over it.
    for (; i < children.size() && children[i]->m_zOrder < 0; ++i)
        children[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children.size(); ++i)
        children[i]->visit(renderer, toWorld);
}

} // namespace kite
