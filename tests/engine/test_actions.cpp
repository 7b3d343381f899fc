// Actions on the elapsed/update(t) model: every action and easing at the start, the middle and
// the end; sequences, spawns and repeats stepped frame by frame at 1/60 s; the action manager's
// order, pausing and removal.

#include "SceneTestFixture.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/TimingActions.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

using namespace kite;

namespace {

// Gives each test nodes whose properties start away from the usual defaults, so an action that
// wrongly assumes a start of 0 or a scale of 1 gives a visibly wrong result.
class ActionTest : public kite::testing::SceneTest {
protected:
    // A node at (10, 20), scale 2, rotation 30, opacity 200, white, in the running scene.
    Node* freshNode()
    {
        // Later nodes of the same test join the first layer, so they all run in one scene and step
        // together.
        if (!m_layer) m_layer = runLayer();
        Node* node = Node::create();
        node->setPosition(10, 20);
        node->setScale(2);
        node->setRotation(30);
        node->setOpacity(200);
        m_layer->addChild(node);
        return node;
    }

    // Null until the first freshNode() call. Googletest builds a new fixture object for each test,
    // so the pointer does not carry over a director reset. It is a plain pointer and relies on the
    // running scene to keep the layer.
    Layer* m_layer = nullptr;
};

struct State {
    float x, y, scaleX, scaleY, rotation;
    int opacity;
    Color3B color;
};

State stateOf(const Node& n)
{
    return { n.getPositionX(), n.getPositionY(), n.getScaleX(), n.getScaleY(), n.getRotation(),
        n.getOpacity(), n.getColor() };
}

// Floats are compared with a tolerance, tighter for scale because its values are small. Opacity
// and colour are integers and must match exactly, which also fixes the rounding: half of 255 is
// 127.5 and must become 128, and green half way from 255 to 100 is 177.5 and must become 178.
void expectState(const State& got, const State& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.scaleX, want.scaleX, 1e-4f);
    EXPECT_NEAR(got.scaleY, want.scaleY, 1e-4f);
    EXPECT_NEAR(got.rotation, want.rotation, 1e-3f);
    EXPECT_EQ(got.opacity, want.opacity);
    EXPECT_EQ(got.color, want.color);
}

// One row of the table below. `make` is a factory, so the action is built only when its row runs;
// an empty `prepare` leaves the node as freshNode() made it.
struct ActionCase {
    const char* what;
    std::function<FiniteTimeAction*()> make;
    std::function<void(Node&)> prepare; // optional change of the start state
    State atStart, atMiddle, atEnd; // t = 0, 0.5, 1
};

constexpr Color3B kWhite { 255, 255, 255 };

// Calls update(t) by hand, without the action manager, so t is exact and frame rounding plays no
// part. Scale by multiplies the start value: 2 by 3 ends at 6 and passes 4 half way. Rotate to
// picks the smaller turn: from 170 to -150 it goes up 40 degrees to 210 instead of down 320, and
// the result is left at 210, not wrapped.
TEST_F(ActionTest, EachActionAtStartMiddleAndEnd)
{
    // The start state: (10, 20), scale 2, rotation 30, opacity 200, white.
    const ActionCase cases[] = {
        { "move to",
            [] {
                // The target is absolute: half way from (10, 20) to (110, 220) is (60, 120).
                return MoveTo::create(1, { 110, 220 });
            },
            {}, { 10, 20, 2, 2, 30, 200, kWhite }, { 60, 120, 2, 2, 30, 200, kWhite },
            { 110, 220, 2, 2, 30, 200, kWhite } },
        { "move by",
            [] {
                // The argument is an offset: half of (100, -20) added to (10, 20) gives (60, 10).
                return MoveBy::create(1, { 100, -20 });
            },
            {}, { 10, 20, 2, 2, 30, 200, kWhite }, { 60, 10, 2, 2, 30, 200, kWhite },
            { 110, 0, 2, 2, 30, 200, kWhite } },
        { "scale to", [] { return ScaleTo::create(1, 3); }, {}, { 10, 20, 2, 2, 30, 200, kWhite },
            { 10, 20, 2.5f, 2.5f, 30, 200, kWhite }, { 10, 20, 3, 3, 30, 200, kWhite } },
        { "scale to x, y", [] { return ScaleTo::create(1, 4, 0); }, {}, { 10, 20, 2, 2, 30, 200, kWhite },
            { 10, 20, 3, 1, 30, 200, kWhite }, { 10, 20, 4, 0, 30, 200, kWhite } },
        { "scale by", [] { return ScaleBy::create(1, 3); }, {}, { 10, 20, 2, 2, 30, 200, kWhite },
            { 10, 20, 4, 4, 30, 200, kWhite }, { 10, 20, 6, 6, 30, 200, kWhite } },
        { "scale by x, y", [] { return ScaleBy::create(1, 0.5f, 2); }, {}, { 10, 20, 2, 2, 30, 200, kWhite },
            { 10, 20, 1.5f, 3, 30, 200, kWhite }, { 10, 20, 1, 4, 30, 200, kWhite } },
        { "rotate to", [] { return RotateTo::create(1, 90); }, {}, { 10, 20, 2, 2, 30, 200, kWhite },
            { 10, 20, 2, 2, 60, 200, kWhite }, { 10, 20, 2, 2, 90, 200, kWhite } },
        { "rotate to takes the shorter way", [] { return RotateTo::create(1, -150); },
            [](Node& n) { n.setRotation(170); }, { 10, 20, 2, 2, 170, 200, kWhite },
            { 10, 20, 2, 2, 190, 200, kWhite }, { 10, 20, 2, 2, 210, 200, kWhite } },
        { "rotate by is relative", [] { return RotateBy::create(1, -60); }, {},
            { 10, 20, 2, 2, 30, 200, kWhite }, { 10, 20, 2, 2, 0, 200, kWhite },
            { 10, 20, 2, 2, -30, 200, kWhite } },
        // Two hops: at the middle the first hop has landed.
        { "jump by",
            [] {
                // At t = 0.5 the hop adds nothing, so only half of the (100, 40) offset counts:
                // (10, 20) becomes (60, 40).
                return JumpBy::create(1, { 100, 40 }, 50, 2);
            },
            {}, { 10, 20, 2, 2, 30, 200, kWhite }, { 60, 40, 2, 2, 30, 200, kWhite },
            { 110, 60, 2, 2, 30, 200, kWhite } },
        { "jump to",
            [] {
                // Half way along the line from (10, 20) to (0, 0) is (5, 10); the hop adds its
                // full 50, which gives y = 60.
                return JumpTo::create(1, { 0, 0 }, 50, 1);
            },
            {},
            // One hop: at the middle it is at the top of the hop, 50 above the straight line.
            { 10, 20, 2, 2, 30, 200, kWhite }, { 5, 60, 2, 2, 30, 200, kWhite },
            { 0, 0, 2, 2, 30, 200, kWhite } },
        { "fade in starts from transparent", [] { return FadeIn::create(1); }, {},
            { 10, 20, 2, 2, 30, 0, kWhite }, { 10, 20, 2, 2, 30, 128, kWhite },
            { 10, 20, 2, 2, 30, 255, kWhite } },
        { "fade out starts from opaque", [] { return FadeOut::create(1); }, {},
            { 10, 20, 2, 2, 30, 255, kWhite }, { 10, 20, 2, 2, 30, 128, kWhite },
            { 10, 20, 2, 2, 30, 0, kWhite } },
        { "fade to", [] { return FadeTo::create(1, 100); }, {}, { 10, 20, 2, 2, 30, 200, kWhite },
            { 10, 20, 2, 2, 30, 150, kWhite }, { 10, 20, 2, 2, 30, 100, kWhite } },
        { "tint to", [] { return TintTo::create(1, 0, 100, 255); }, {}, { 10, 20, 2, 2, 30, 200, kWhite },
            { 10, 20, 2, 2, 30, 200, { 128, 178, 255 } }, { 10, 20, 2, 2, 30, 200, { 0, 100, 255 } } },
        { "delay changes nothing", [] { return DelayTime::create(1); }, {}, { 10, 20, 2, 2, 30, 200, kWhite },
            { 10, 20, 2, 2, 30, 200, kWhite }, { 10, 20, 2, 2, 30, 200, kWhite } },
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = freshNode();
        // Must run before startWithTarget(), since the action takes its start values from the node
        // as it is then.
        if (c.prepare) c.prepare(*node);
        // The action is never given to runAction(), so this reference is what holds it through the
        // manual updates.
        RefPtr<FiniteTimeAction> action(c.make());
        action->startWithTarget(node);
        // Needed even at t = 0, because some actions set a start value of their own: fade in takes
        // the opacity from 200 to 0 here.
        action->update(0.f);
        expectState(stateOf(*node), c.atStart);
        action->update(0.5f);
        expectState(stateOf(*node), c.atMiddle);
        action->update(1.f);
        expectState(stateOf(*node), c.atEnd);
        action->stop();
    }
}

TEST_F(ActionTest, JumpHopsPeakAtTheirHeightAndANegativeHeightDipsBelow)
{
    // Both signs share one table, since the height is simply added at the hop tops: y is 70 for 50
    // and -30 for -50. The landings stay at 20 either way.
    for (float height : { 50.f, -50.f }) {
        SCOPED_TRACE(height);
        Node* node = freshNode();
        RefPtr<JumpBy> jump(JumpBy::create(1, { 100, 0 }, height, 2));
        jump->startWithTarget(node);
        // Hop tops at t = 0.25 and 0.75; landings at 0.5 and 1.
        const float rows[][3]
            = { { 0.25f, 35, 20 + height }, { 0.5f, 60, 20 }, { 0.75f, 85, 20 + height }, { 1, 110, 20 } };
        for (const auto& row : rows) {
            jump->update(row[0]);
            EXPECT_NEAR(node->getPositionX(), row[1], 1e-3f) << "t " << row[0];
            EXPECT_NEAR(node->getPositionY(), row[2], 1e-3f) << "t " << row[0];
        }
        // This steps back from t = 1, so the height has to follow from t alone and not from the
        // previous call. With two hops, t = 0.125 is 0.25 of the first one, and the parabola 4 *
        // 0.25 * 0.75 gives 0.75: y is 57.5 or -17.5.
        jump->update(0.125f); // a quarter of the way up the first hop: 3/4 of the height
        EXPECT_NEAR(node->getPositionY(), 20 + 0.75f * height, 1e-3f);
    }
}

// A curve maps linear progress to eased progress. The in-out rows are sampled at 0.25 because such
// a curve passes through 0.5 at its middle, where it could not be told from a straight line.
struct EaseCase {
    const char* what;
    std::function<float(float)> curve;
    float middleInput, middle;
};

// Checks the bare curves, without actions. The rate rows show the pattern: rate in is t to the
// power of the rate, 0.5^2 = 0.25; rate out uses the inverse power, 0.25^(1/2) = 0.5; rate in-out
// squeezes rate in into the first half, 0.5 * (2 * 0.25)^2 = 0.125.
TEST_F(ActionTest, EasingCurvesAtStartMiddleAndEnd)
{
    // Middle values worked out by hand from the curves' formulas.
    const EaseCase cases[] = {
        { "back in", easing::backIn, 0.5f, -0.0876975f },
        { "back out", easing::backOut, 0.5f, 1.0876975f },
        { "back in-out", easing::backInOut, 0.25f, -0.0996818f },
        { "bounce out", easing::bounceOut, 0.5f, 0.765625f },
        { "elastic in", [](float t) { return easing::elasticIn(t, 0.3f); }, 0.5f, -0.015625f },
        { "elastic out", [](float t) { return easing::elasticOut(t, 0.3f); }, 0.5f, 1.015625f },
        // A longer period swings wider at the same point: 2^-5 * sin(3/2 pi) and 2^-5 * sin(pi/2).
        { "elastic in, period 1", [](float t) { return easing::elasticIn(t, 1.f); }, 0.5f, -0.03125f },
        { "elastic out, period 1", [](float t) { return easing::elasticOut(t, 1.f); }, 0.5f, 1.03125f },
        { "rate out 1 is linear", [](float t) { return easing::rateOut(t, 1); }, 0.25f, 0.25f },
        // No period to oscillate with: the usual 0.3 rather than a division by zero.
        { "elastic out, period 0", [](float t) { return easing::elasticOut(t, 0.f); }, 0.5f, 1.015625f },
        { "elastic in, period -1", [](float t) { return easing::elasticIn(t, -1.f); }, 0.5f, -0.015625f },
        { "rate in", [](float t) { return easing::rateIn(t, 2); }, 0.5f, 0.25f },
        { "rate out", [](float t) { return easing::rateOut(t, 2); }, 0.25f, 0.5f },
        { "rate in-out", [](float t) { return easing::rateInOut(t, 2); }, 0.25f, 0.125f },
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each curve has to start at 0 and end at 1, however far it swings in between; otherwise
        // an eased action would jump at its start or finish away from its target.
        EXPECT_NEAR(c.curve(0.f), 0.f, 1e-5f);
        EXPECT_NEAR(c.curve(c.middleInput), c.middle, 1e-4f);
        EXPECT_NEAR(c.curve(1.f), 1.f, 1e-5f);
    }
}

// Runs the same curves through real actions and the director. The move goes from 0 to 100, so x is
// 100 times the curve at 0.5: ease out with rate 2 gives 100 * 0.5^(1/2) = 70.71, and ease in with
// rate 3 gives 100 * 0.5^3 = 12.5.
TEST_F(ActionTest, EaseWrappersReshapeTheirInnerAction)
{
    struct Row {
        const char* what;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        float expectedAtHalf; // x of a move from 0 to 100
    };
    const Row rows[] = {
        { "back out overshoots", [](ActionInterval* a) { return EaseBackOut::create(a); }, 108.76975f },
        { "back in swings back", [](ActionInterval* a) { return EaseBackIn::create(a); }, -8.76975f },
        { "back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 50.f },
        { "bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 76.5625f },
        { "elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 101.5625f },
        { "elastic in", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.3f); }, -1.5625f },
        { "elastic in, period 1", [](ActionInterval* a) { return EaseElasticIn::create(a, 1.f); }, -3.125f },
        { "elastic out, period 1", [](ActionInterval* a) { return EaseElasticOut::create(a, 1.f); },
            103.125f },
        { "ease out rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 70.710678f },
        { "ease in rate 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 12.5f },
        { "ease in-out rate 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 50.f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Node* node = freshNode();
        node->setPosition(0, 0);
        // Held by a reference so that the duration can be checked before the action is run.
        RefPtr<ActionInterval> eased(row.wrap(MoveTo::create(0.5f, { 100, 0 })));
        // The wrapper changes the pace, not the length: it reports the duration of its inner
        // action.
        EXPECT_FLOAT_EQ(eased->getDuration(), 0.5f);
        node->runAction(eased.get());
        // 15 frames are 0.25 s, half of the 0.5 s move.
        frames(15);
        EXPECT_NEAR(node->getPositionX(), row.expectedAtHalf, 1e-2f);
        frames(15);
        EXPECT_NEAR(node->getPositionX(), 100.f, 1e-3f);
        // A finished action is removed in the frame that completes it, so no further frame is
        // needed here.
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, RotateBySequenceTurnsThereBackAndHolds)
{
    Node* node = freshNode();
    node->setRotation(0);
    // The last part turns by 0 and serves as a hold: the angle is back at 0 after frame 24, yet
    // the sequence still counts as running until frame 36.
    node->runAction(Sequence::createWith(
        RotateBy::create(0.2f, 10), RotateBy::create(0.2f, -10), RotateBy::create(0.2f, 0)));
    // Frame -> rotation after it, at 12 frames per 0.2 s.
    const std::pair<int, float> rows[] = { { 6, 5 }, { 12, 10 }, { 18, 5 }, { 24, 0 }, { 30, 0 }, { 36, 0 } };
    int done = 0;
    for (const auto& [frame, rotation] : rows) {
        // The rows hold frame numbers counted from the start, so only the difference is stepped:
        // from row 12 to row 18 that is 6 frames.
        frames(frame - done);
        done = frame;
        EXPECT_NEAR(node->getRotation(), rotation, 1e-3f) << "frame " << frame;
        EXPECT_EQ(node->numberOfRunningActions(), frame < 36 ? 1u : 0u) << "frame " << frame;
    }
}

TEST_F(ActionTest, SequencePartsStartWhenReachedSoAScaleSetAfterStartingIsTheirStart)
{
    // A wobble of scale steps, started and then the node's scale set to 0: it grows from 0.
    Node* node = freshNode();
    // Three frames are half of the first 0.1 s step. From a scale of 0 that gives 0.6 towards 1.2
    // and 0.5 towards 1; from the original 2 it would give 1.6 and 1.5.
    node->runAction(Sequence::createWith(
        ScaleTo::create(0.1f, 1.2f, 1.f), ScaleTo::create(0.1f, 1.f, 1.2f), ScaleTo::create(0.1f, 1.f)));
    // Has to stand between runAction() and the first frame: the first part reads its start scale
    // only when the sequence is first stepped.
    node->setScale(0);
    frames(3);
    EXPECT_NEAR(node->getScaleX(), 0.6f, 1e-4f);
    EXPECT_NEAR(node->getScaleY(), 0.5f, 1e-4f);
    frames(3);
    EXPECT_NEAR(node->getScaleX(), 1.2f, 1e-4f);
    EXPECT_NEAR(node->getScaleY(), 1.f, 1e-4f);
    // The two remaining steps take 6 frames each.
    frames(12);
    EXPECT_NEAR(node->getScaleX(), 1.f, 1e-4f);
    EXPECT_NEAR(node->getScaleY(), 1.f, 1e-4f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallsInSequencesAndSpawnsRunOnceWhenReached)
{
    Node* node = freshNode();
    std::vector<std::string> log;
    // The text is captured by value because the parameter is gone once note() returns, while the
    // action calls the lambda frames later. The log outlives the actions' frames, so a reference
    // is enough for it.
    auto note = [&](std::string what) { return CallFunc::create([&log, what] { log.push_back(what); }); };
    node->runAction(Sequence::createWith(note("first"), DelayTime::create(0.1f), note("after delay"),
        Spawn::createWith(note("in spawn"), MoveBy::create(0.1f, { 10, 0 })),
        CallFuncN::create([&log](Node* n) { log.push_back("node " + std::to_string(n->getTag())); })));
    // Set after the sequence was built and started; the callback reads the tag only when it is
    // reached, so the log shows 7.
    node->setTag(7);
    // The first call takes no time, so it runs in the very first frame, and that frame also counts
    // towards the delay.
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string> { "first" }));
    // Frame 6 completes the 0.1 s delay. The call after it and the call inside the spawn follow in
    // the same frame, because parts without duration do not use one up.
    frames(5);
    EXPECT_EQ(log, (std::vector<std::string> { "first", "after delay", "in spawn" }));
    frames(6);
    EXPECT_EQ(log, (std::vector<std::string> { "first", "after delay", "in spawn", "node 7" }));
    // Further frames must not run any call a second time.
    frames(10);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_NEAR(node->getPositionX(), 20.f, 1e-3f);
}

TEST_F(ActionTest, HideShowAndPlaceTakeEffectWhenReached)
{
    Node* node = freshNode();
    node->runAction(Sequence::createWith(Hide::create(), DelayTime::create(0.1f), Show::create(),
        Place::create({ 5, 6 }), DelayTime::create(0.1f), Hide::create()));
    // Hide acts in the first frame. Place waits behind the delay, so the node is still at its
    // starting position.
    frames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), (Vec2 { 10, 20 }));
    // At frame 6 the delay ends, and Show and Place both act in that frame.
    frames(5);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), (Vec2 { 5, 6 }));
    // The final Hide has no duration, so it acts in the frame that ends the second delay, and the
    // sequence finishes with it.
    frames(6);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestPart)
{
    Node* node = freshNode();
    RefPtr<Spawn> spawn(Spawn::createWith(MoveBy::create(0.2f, { 30, 0 }), RotateBy::create(0.4f, 90)));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.4f);
    node->runAction(spawn.get());
    // After 0.2 s the move is complete, 10 + 30 = 40, while the turn is half done, 30 + 45 = 75.
    frames(12);
    EXPECT_NEAR(node->getPositionX(), 40.f, 1e-3f);
    EXPECT_NEAR(node->getRotation(), 75.f, 1e-3f);
    // The shorter part has to stay at its end value while the longer one finishes; x must not move
    // past 40.
    frames(12);
    EXPECT_NEAR(node->getPositionX(), 40.f, 1e-3f);
    EXPECT_NEAR(node->getRotation(), 120.f, 1e-3f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Covers a counted repeat and an endless one. Each round of a relative move starts where the last
// one ended, so the distances add up over the rounds.
TEST_F(ActionTest, RepeatRunsItsCountAndRepeatForeverCarriesTimeOver)
{
    Node* node = freshNode();
    node->setPosition(0, 0);
    int calls = 0;
    RefPtr<Repeat> repeat(Repeat::create(
        Sequence::createWith(MoveBy::create(0.1f, { 10, 0 }), CallFunc::create([&] { ++calls; })), 3));
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.3f);
    node->runAction(repeat.get());
    // 9 frames are 0.15 s: one whole round of 10 and half of the next give 15, and only the first
    // round has reached its call.
    frames(9);
    EXPECT_NEAR(node->getPositionX(), 15.f, 1e-3f);
    EXPECT_EQ(calls, 1);
    // The third call falls in the same frame in which the repeat finishes, and it must not be
    // lost.
    frames(9);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // There and back in 0.2 s, forever: 0.25 s is a quarter into the second round.
    Node* swinger = freshNode();
    swinger->setPosition(0, 0);
    swinger->runAction(RepeatForever::create(
        Sequence::createWith(MoveBy::create(0.1f, { 10, 0 }), MoveBy::create(0.1f, { -10, 0 }))));
    // A round takes 12 frames, so frame 15 is 3 frames into the second one, half way through the
    // outward move.
    frames(15);
    EXPECT_NEAR(swinger->getPositionX(), 5.f, 1e-3f);
    // Frame 60 ends the fifth round exactly. Time lost at the ends of rounds would add up and show
    // here as an offset from 0.
    frames(45);
    EXPECT_NEAR(swinger->getPositionX(), 0.f, 1e-3f);
    frames(3);
    EXPECT_NEAR(swinger->getPositionX(), 5.f, 1e-3f);
    EXPECT_EQ(swinger->numberOfRunningActions(), 1u);
}

// Both actions write the same property in each frame, and the one started later writes last, so
// its value is what remains.
TEST_F(ActionTest, ActionsOnOneNodeApplyInTheOrderStartedSoTheLatestDecides)
{
    Node* node = freshNode();
    node->runAction(ScaleTo::create(1.f, 10)); // from 2 to 10: 6 after 0.5 s
    frames(6);
    node->runAction(ScaleTo::create(0.2f, 0)); // started later: overrides while it runs
    frames(6);
    // The later one started from 2.8 (2 + 8 * 6/60) and is half way to 0.
    EXPECT_NEAR(node->getScaleX(), 1.4f, 1e-4f);
    // In frame 18 the first action sets 2 + 8 * 18/60 = 4.4, and the second then sets its final 0
    // over it.
    frames(6);
    EXPECT_NEAR(node->getScaleX(), 0.f, 1e-4f) << "the later action has finished at 0";
    frames(1);
    // Only the first is left: it sets its own value again (2 + 8 * 19/60).
    EXPECT_NEAR(node->getScaleX(), 2.f + 8.f * 19.f / 60.f, 1e-3f);
}

TEST_F(ActionTest, PausedNodesKeepTheirActionsAndStoppingIsSafeFromInsideAnAction)
{
    Node* node = freshNode();
    node->setPosition(0, 0);
    // 60 units in 60 frames: one unit a frame, so the positions below can be read as counts of
    // frames that took effect.
    node->runAction(MoveBy::create(1.f, { 60, 0 }));
    frames(10);
    node->pause();
    // Paused time must not be made up later: after ten more frames the node is at 20, not at 50.
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3f);
    node->resume();
    frames(10);
    EXPECT_NEAR(node->getPositionX(), 20.f, 1e-3f);

    // An action that stops every action of its node, itself included, mid-sequence.
    int after = 0;
    // Both calls have no duration and would normally run in the same frame, so the sequence itself
    // has to notice that it was stopped after the first one.
    node->runAction(Sequence::createWith(
        CallFunc::create([node] { node->stopAllActions(); }), CallFunc::create([&] { ++after; })));
    frames(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // The move, started first, took its step in that frame before the call stopped it.
    EXPECT_NEAR(node->getPositionX(), 21.f, 1e-3f);

    // An action started on a node that is paused waits for it too.
    Node* sleeper = freshNode();
    sleeper->setPosition(0, 0);
    // Paused before the action is started, so the action has to take over the paused state of its
    // node.
    sleeper->pause();
    sleeper->runAction(MoveBy::create(0.5f, { 0, 30 }));
    // Long enough to finish the whole 0.5 s move if the pause were ignored.
    frames(30);
    EXPECT_NEAR(sleeper->getPositionY(), 0.f, 1e-3f);
    sleeper->resume();
    frames(15);
    EXPECT_NEAR(sleeper->getPositionY(), 15.f, 1e-3f);
}

TEST_F(ActionTest, TaggedActionsCanBeFoundAndStopped)
{
    Node* node = freshNode();
    // runAction() returns the action it was given, so a tag can be set on it after the start.
    Action* move = node->runAction(MoveBy::create(1, { 10, 0 }));
    move->setTag(4);
    node->runAction(RotateBy::create(1, 10))->setTag(5);
    EXPECT_EQ(node->getActionByTag(4), move);
    // No frame is stepped in this part: the lookups and counts must reflect a stop at once.
    node->stopActionByTag(4);
    EXPECT_EQ(node->getActionByTag(4), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAction(node->getActionByTag(5));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // Stopped, started again and stopped again from inside another action's call, in one frame:
    // the last stop reaches the running one.
    RefPtr<Action> spin(RotateBy::create(1, 90));
    node->runAction(spin.get());
    Node* caller = freshNode();
    // The lambda uses the test's locals by reference, which holds because the call runs in the
    // single frame stepped below.
    caller->runAction(CallFunc::create([&] {
        // The manager is in the middle of stepping its actions here, so its bookkeeping has to
        // cope with one pointer being removed, added and removed again.
        node->stopAction(spin.get());
        node->runAction(spin.get());
        node->stopAction(spin.get());
    }));
    frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsDieWithTheirNode)
{
    // A move that reports its own destruction through a flag, since the test cannot look at the
    // action once it is gone.
    struct Watched : MoveBy {
        Watched(bool* died)
            : MoveBy(1.f, { 1, 1 })
            , died(died)
        {
        }
        ~Watched() override { *died = true; }
        bool* died;
    };
    bool died = false;
    Node* node = freshNode();
    node->runAction(makeAutoreleased<Watched>(&died));
    // Lets the auto-release pool give up its reference first; after this frame only the running
    // state keeps the action alive.
    frames(1);
    EXPECT_FALSE(died);
    // The flag is checked without another frame, so removing the node must itself destroy the node
    // and its action.
    node->removeFromParent();
    EXPECT_TRUE(died);
}

} // namespace
