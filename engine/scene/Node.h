#pragma once

// The scene graph's element: a transform (position, anchor, scale, rotation), a content size,
// children ordered by z, and the node's share of the director's scheduler and action manager.
// Depends on engine/base; draws through engine/render's Renderer.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace kite {

class Action;
class Renderer;

// Repeat count meaning "until unscheduled".
inline constexpr unsigned kRepeatForever = UINT_MAX - 1;

// Ownership: a parent retains its children; a node retains the actions running on it (through
// the action manager). Scheduled callbacks and actions refer to the node by pointer and are
// removed by `cleanup` and by the destructor, so none outlives it.
class Node : public Ref {
public:
    static Node* create();
    virtual bool init();

    // Transform.
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2 { x, y }); }
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    // Fractions of the content size; the point that `position` places and the pivot of scale
    // and rotation.
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When set, `position` places the bottom-left corner; the anchor stays the pivot.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    // The x scale; use getScaleX/getScaleY when they differ.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_contentSize; }

    // Appearance.
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(Color3B color) { m_color = color; }
    Color3B getColor() const { return m_color; }
    // When set, children multiply their opacity and colour with this node's (menus, items).
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    // Own value times what cascading ancestors pass down.
    std::uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // Identity and markers.
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    // A plain marker: kept and reported, not used for drawing.
    void setVertexZ(float z) { m_vertexZ = z; }
    float getVertexZ() const { return m_vertexZ; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Children.
    void setZOrder(int z);
    int getZOrder() const { return m_zOrder; }
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }
    virtual void removeAllChildren(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    // Sorted by z, the order of adding breaking ties.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    void reorderChild(Node* child, int z);

    // Geometry.
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The axis-aligned box of the transformed content rectangle, in the parent's coordinates.
    Rect getBoundingBox() const;

    // Lifecycle.
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops this node's actions and scheduled callbacks, and those of its children.
    virtual void cleanup();

    // Actions (through the director's action manager).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // Scheduled callbacks (through the director's scheduler). Callbacks of a node that is not
    // running wait until it enters the scene.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) { }
    // `repeat` counts the runs after the first (0 = once); see Scheduler.
    void schedule(std::function<void(float)> callback, std::string key, float interval = 0.f,
        unsigned repeat = kRepeatForever, float delay = 0.f);
    void scheduleOnce(std::function<void(float)> callback, std::string key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses and resumes this node's actions and callbacks.
    void pause();
    void resume();

    // Drawing: `visit` draws children with negative z, then this node, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld) { }

    // Scene dump.
    virtual const char* typeName() const { return "Node"; }
    // Adds type-specific fields ("file", "enabled", "class").
    virtual void dumpExtra(nlohmann::json& out) const { }

    Node();

protected:
    ~Node() override;

    // Marks the sorted order stale after a z change or an insertion.
    void setChildrenOrderDirty() { m_childrenOrderDirty = true; }

private:
    void insertChild(Node* child, int z);
    void detachChild(std::size_t index, bool cleanup);
    void sortChildren() const;
    std::size_t indexOfChild(const Node* child) const;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    bool m_ignoreAnchorPointForPosition = false;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    Size m_contentSize;

    bool m_visible = true;
    std::uint8_t m_opacity = 255;
    Color3B m_color = Color3B::white();
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    int m_tag = -1;
    float m_vertexZ = 0.f;
    void* m_userData = nullptr;

    int m_zOrder = 0;
    // Order of adding among siblings: the tie-break of equal z.
    unsigned m_orderOfArrival = 0;
    unsigned m_nextOrderOfArrival = 0;
    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_children; // retained
    mutable bool m_childrenOrderDirty = false;

    bool m_running = false;
};

} // namespace kite
