// The scene graph without drawing: transforms and bounding boxes, child order, lifecycle,
// ownership, and the colour and opacity that reach the children of cascading nodes.

#include "SceneTestFixture.h"
#include "engine/actions/MoveActions.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <string>
#include <vector>

using namespace kite;

namespace {

// Nothing is added to the fixture; the subclass gives these tests a suite name of their own.
class NodeTest : public kite::testing::SceneTest { };

// One row of the table below: the setup of a single node and the box it must report.
struct BoxCase {
    const char* what;
    Size size;
    Vec2 anchor;
    bool ignoreAnchor;
    Vec2 position;
    float scaleX, scaleY, rotation;
    // Origin (lower-left corner) and size of the axis-aligned box in the parent's space, after
    // scale and rotation.
    Rect expected;
};

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation)
{
    // About 70.7: a square turned by 45 degrees reaches this far from its centre on each side, so
    // its box grows from 100 to about 141.4.
    const float half = 100.f * std::sqrt(2.f) / 2.f; // half the diagonal of a 100 x 100 square
    // The origin is the position minus the anchor's share of the scaled size: 200 - 0.5 * 100 =
    // 150 and 100 - 0.5 * 50 = 75 in the first row. A quarter turn swaps width and height about
    // the same centre, giving 200 - 25 = 175 and 100 - 50 = 50. Ignoring the anchor changes only
    // where the node is placed; scaling still pivots on it, so the squashed layer is 0.8 * 480 =
    // 384 high and starts at 480 - 384 = 96.
    const BoxCase cases[] = {
        { "centred anchor", { 100, 50 }, { 0.5f, 0.5f }, false, { 200, 100 }, 1, 1, 0, { 150, 75, 100, 50 } },
        { "bottom-left anchor, scaled", { 100, 50 }, { 0, 0 }, false, { 10, 20 }, 2, 2, 0,
            { 10, 20, 200, 100 } },
        { "quarter turn about the centre", { 100, 50 }, { 0.5f, 0.5f }, false, { 200, 100 }, 1, 1, 90,
            { 175, 50, 50, 100 } },
        { "eighth turn of a square", { 100, 100 }, { 0.5f, 0.5f }, false, { 0, 0 }, 1, 1, 45,
            { -half, -half, 2 * half, 2 * half } },
        { "x and y scales differ", { 100, 50 }, { 1, 1 }, false, { 0, 0 }, 0.5f, 3, 0,
            { -50, -150, 50, 150 } },
        { "anchor ignored for position", { 100, 50 }, { 0.5f, 0.5f }, true, { 10, 20 }, 1, 1, 0,
            { 10, 20, 100, 50 } },
        // A window-sized layer squashed to 80 % about its top centre keeps its top edge.
        { "squash about the top centre", { 320, 480 }, { 0.5f, 1 }, true, { 0, 0 }, 1, 0.8f, 0,
            { 0, 96, 320, 384 } },
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setContentSize(c.size);
        node->setAnchorPoint(c.anchor);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setPosition(c.position);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        const Rect box = node->getBoundingBox();
        // Compared with a tolerance, because the sine and cosine of the rotation leave small float
        // errors.
        EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3f);
        EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3f);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f);
    }
}

TEST_F(NodeTest, PositiveRotationTurnsClockwise)
{
    // Position and anchor stay at their defaults, so the bar pivots on its lower-left corner at
    // the origin; the expected tips depend on that.
    Node* node = Node::create();
    node->setContentSize({ 100, 10 });
    node->setRotation(90);
    // The right end of the bar swings down, below the anchor.
    const Vec2 tip = node->convertToWorldSpace({ 100, 0 });
    EXPECT_NEAR(tip.x, 0.f, 1e-4f);
    EXPECT_NEAR(tip.y, -100.f, 1e-4f);
    // The angle is absolute and replaces the 90 set before; if it were added, the bar would lie
    // flat and y would be 0.
    node->setRotation(-90);
    EXPECT_NEAR(node->convertToWorldSpace({ 100, 0 }).y, 100.f, 1e-4f);
}

TEST_F(NodeTest, ConversionsBetweenSpacesAreInversesThroughNestedParents)
{
    Node* outer = Node::create();
    outer->setPosition(40, 60);
    outer->setScale(2);
    outer->setRotation(30);
    Node* inner = Node::create();
    inner->setContentSize({ 20, 20 });
    inner->setAnchorPoint({ 0.5f, 0.5f });
    inner->setPosition(10, -5);
    // Unequal scales together with the rotations mean that the inverse has to undo each step in
    // reverse order, not merely negate the angles.
    inner->setScaleY(0.5f);
    inner->setRotation(-75);
    outer->addChild(inner);

    // The anchor of `inner` lands where its position says, in the parent's space.
    const Vec2 anchorWorld = inner->convertToWorldSpace({ 10, 10 });
    const Vec2 expected = outer->convertToWorldSpace({ 10, -5 });
    EXPECT_NEAR(anchorWorld.x, expected.x, 1e-3f);
    EXPECT_NEAR(anchorWorld.y, expected.y, 1e-3f);
    // The points are taken as world coordinates, brought into the inner node and back out through
    // both parents.
    for (Vec2 p : { Vec2 { 0, 0 }, Vec2 { 123, -45 }, Vec2 { -7.5f, 300 } }) {
        const Vec2 back = inner->convertToWorldSpace(inner->convertToNodeSpace(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

// Lists the tags in the order getChildren() holds them, without sorting, so a wrong child order
// shows up directly.
std::vector<int> tagsOf(const Node& parent)
{
    std::vector<int> tags;
    for (const Node* child : parent.getChildren())
        tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByOrderOfAdding)
{
    Node* parent = Node::create();
    // The arguments after the child are its z and its tag; the tags number the children in order
    // of adding.
    parent->addChild(Node::create(), 0, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 5, 3);
    parent->addChild(Node::create(), 0, 4);
    parent->addChild(Node::create(), -1, 5);
    EXPECT_EQ(tagsOf(*parent), (std::vector<int> { 2, 5, 1, 4, 3 }));

    // A reordered child goes behind its new peers of equal z.
    parent->reorderChild(parent->getChildByTag(1), 0);
    EXPECT_EQ(tagsOf(*parent), (std::vector<int> { 2, 5, 4, 1, 3 }));
    // Changing z on the child itself must also move it within its parent's list: -2 puts it before
    // the two children at -1.
    parent->getChildByTag(3)->setZOrder(-2);
    EXPECT_EQ(tagsOf(*parent), (std::vector<int> { 3, 2, 5, 4, 1 }));

    parent->removeChildByTag(5);
    EXPECT_EQ(tagsOf(*parent), (std::vector<int> { 3, 2, 4, 1 }));
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
}

// Counts its lifecycle calls and its destruction.
struct Probe : Node {
    // The log is borrowed, not owned, and must outlive the probe because the destructor still
    // writes to it.
    explicit Probe(std::vector<std::string>* log, std::string name)
        : log(log)
        , name(std::move(name))
    {
    }
    ~Probe() override { log->push_back(name + " dies"); }
    void onEnter() override
    {
        // The base call comes first and enters the children, so a child's entry is logged before
        // its parent's.
        Node::onEnter();
        log->push_back(name + " enter");
    }
    void onExit() override
    {
        // Logged before the base call passes the exit on to the children, so here the parent comes
        // first.
        log->push_back(name + " exit");
        Node::onExit();
    }
    std::vector<std::string>* log;
    std::string name;
};

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtreeAndRemovedNodesDie)
{
    std::vector<std::string> log;
    Layer* layer = runLayer();
    auto* parent = makeAutoreleased<Probe>(&log, "parent");
    parent->addChild(makeAutoreleased<Probe>(&log, "child"));
    EXPECT_FALSE(parent->isRunning());
    layer->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    EXPECT_EQ(log, (std::vector<std::string> { "child enter", "parent enter" }));

    log.clear();
    kite::testing::SceneTest::frames(1); // the pool lets go of its references
    parent->removeFromParent();
    // The parent's destructor logs before its Node base lets go of the children, hence "parent
    // dies" ahead of "child dies". Both pointers are dangling from here on.
    EXPECT_EQ(log, (std::vector<std::string> { "parent exit", "child exit", "parent dies", "child dies" }));
}

TEST_F(NodeTest, ANodeThatLeavesItsParentAgainWhileExitingIsRemovedOnce)
{
    // Calls back into the parent's removal while that removal is still running.
    struct Leaver : Probe {
        using Probe::Probe;
        void onExit() override
        {
            Probe::onExit();
            removeFromParent(); // already on its way out
        }
    };
    std::vector<std::string> log;
    Layer* layer = runLayer();
    for (bool cleanup : { true, false }) {
        SCOPED_TRACE(cleanup ? "cleanup" : "no cleanup");
        auto* leaver = makeAutoreleased<Leaver>(&log, "leaver");
        layer->addChild(leaver);
        // A sibling that must survive: if the nested call removed a second child, the count below
        // would not be 1.
        layer->addChild(Node::create());
        frames(1); // only the layer keeps the leaver now
        log.clear();
        layer->removeChild(leaver, cleanup);
        EXPECT_EQ(log, (std::vector<std::string> { "leaver exit", "leaver dies" }));
        EXPECT_EQ(layer->getChildrenCount(), 1u);
        layer->removeAllChildren();
    }
}

TEST_F(NodeTest, AddingANodeThatAlreadyHasAParentIsRefused)
{
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    // A node cannot be its own child either; the count stays at the one real child.
    a->addChild(a);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    // Nor may a node go below one of its own descendants.
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    // Accepting this would close a loop from a through child and grandchild back to a.
    grandchild->addChild(a);
    EXPECT_EQ(grandchild->getChildrenCount(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndCallbacksWithoutItTheyResumeOnReentry)
{
    Layer* layer = runLayer();
    int ticks = 0;
    for (bool cleanup : { true, false }) {
        SCOPED_TRACE(cleanup ? "cleanup" : "no cleanup");
        ticks = 0;
        // Our own reference keeps the node alive while it is out of the scene and the frames go
        // on.
        RefPtr<Node> node(Node::create());
        layer->addChild(node.get());
        node->schedule([&](float) { ++ticks; }, "tick");
        // 60 units in one second is one unit per frame, so the x position counts the frames in
        // which the action ran.
        node->runAction(MoveBy::create(1.f, { 60, 0 }));
        frames(6);
        EXPECT_EQ(ticks, 6);
        node->removeFromParent(cleanup);
        frames(6);
        EXPECT_EQ(ticks, 6) << "nothing runs while out of the scene";
        EXPECT_EQ(node->numberOfRunningActions(), cleanup ? 0u : 1u);
        EXPECT_EQ(node->isScheduled("tick"), !cleanup);
        layer->addChild(node.get());
        frames(6);
        // With cleanup the callback is gone and the count stays at 6; without it the six frames
        // after re-entry bring it to 12.
        EXPECT_EQ(ticks, cleanup ? 6 : 12);
        EXPECT_NEAR(node->getPositionX(), cleanup ? 6.f : 12.f, 1e-3f);
        node->removeFromParent();
    }
}

TEST_F(NodeTest, CascadingParentsPassOpacityAndColourDown)
{
    Node* outer = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    outer->addChild(middle);
    middle->addChild(leaf);
    outer->setOpacity(128);
    outer->setColor({ 255, 0, 128 });
    middle->setOpacity(128);
    leaf->setOpacity(200);
    leaf->setColor({ 100, 200, 255 });

    // No cascading: the leaf shows its own values.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200);
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B { 100, 200, 255 }));
    middle->setCascadeOpacityEnabled(true);
    // Integer arithmetic: 25600 / 255 gives 100. The outer node's 128 does not count yet, as it is
    // not cascading.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200 * 128 / 255);
    outer->setCascadeOpacityEnabled(true);
    // The truncated 100 is scaled again by 128 / 255, which gives 50; rounding down happens at
    // each level.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200 * 128 / 255 * 128 / 255);
    // Colour stops at the first parent that does not cascade.
    outer->setCascadeColorEnabled(true);
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B { 100, 200, 255 }));
    middle->setCascadeColorEnabled(true);
    // Each channel is multiplied separately: red 100 * 255 / 255 = 100, green 200 * 0 / 255 = 0,
    // blue 128. The middle node never sets a colour, so it passes the outer one on unchanged.
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B { 100, 0, 255 * 128 / 255 }));
}

} // namespace
