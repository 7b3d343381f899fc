/*
 * Puts the action helpers, the jelly entry effect and the one-shot timer to work in a running
 * scene and checks the outcome after a known number of frames. A shared fixture supplies scene,
 * screen layer and node; a test starts an action, steps the clock, then reads position, scale,
 * rotation, the number of running actions or the screen's call counters. Samples taken part way
 * fall on frames whose value is easy to work out by hand. Checks that something has ended often
 * run a frame beyond the nominal end, so that rounding in the summed frame times does not decide
 * them.
 */
#include "GameTestSupport.h"
#include "QelActionEffects.h"
#include "QelCallFunc.h"
#include "QelDelayTime.h"
#include "QelEaseBackIn.h"
#include "QelEaseBackInOut.h"
#include "QelEaseBackOut.h"
#include "QelEaseBounceOut.h"
#include "QelEaseElasticIn.h"
#include "QelEaseElasticOut.h"
#include "QelEaseOut.h"
#include "QelJumpBy.h"
#include "QelMoveTo.h"
#include "QelRepeatForever.h"
#include "QelRotateTo.h"
#include "QelScaleTo.h"
#include "QelSequence.h"
#include "QelSpawn.h"
#include "QelTimer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <string>

namespace {

using game::test::GameTest;

// A layer with the member callbacks the game's screens hand to QelCallFunc and QelTimer.
class Screen : public kite::Layer {
public:
    // A failed init gives null, and nothing is deleted by hand because the layer is already
    // auto-released.
    static Screen* create()
    {
        Screen* layer = kite::makeAutoreleased<Screen>();
        return layer->init() ? layer : nullptr;
    }
    void reached() { ++reachedCount; }
    // Timer callbacks take a float, which the counters have no use for.
    void timerA(float) { ++timerACount; }
    void timerB(float) { ++timerBCount; }

    // Tests compare these with exact numbers, so a callback that runs twice is caught as well as
    // one that does not run.
    int reachedCount = 0;
    int timerACount = 0;
    int timerBCount = 0;
};

// GoogleTest builds a new fixture for each test, so the counters start at zero and no test sees
// another's node.
class QelActionsTest : public GameTest {
protected:
    QelActionsTest()
    {
        scene = kite::Scene::create();
        // The layer is auto-released, so it is hung under the scene before any frame can run.
        screen = Screen::create();
        scene->addChild(screen);
        node = kite::Node::create();
        screen->addChild(node);
        kite::Director::shared().runWithScene(scene);
    }

    kite::Scene* scene = nullptr;
    Screen* screen = nullptr;
    kite::Node* node = nullptr;
};

// An absolute rotation would pass through -10 at frame 24 when starting from 0; a relative one is
// back at the start angle. From 30 the path is 30, 40, 30, and the last step, a turn by 0, holds
// 30.
TEST_F(QelActionsTest, RotateTurnsRelativelySoTheRockSequenceEndsWhereItStarted)
{
    for (float start : { 0.f, 30.f, -90.f }) {
        // EXPECT does not abort the test, so a round that failed could leave its action running
        // into the next one.
        node->stopAllActions();
        node->setRotation(start);
        node->runAction(QelSequence::applySequence(QelRotateTo::applyRotate(0.2f, 10.f),
            QelRotateTo::applyRotate(0.2f, -10.f), QelRotateTo::applyRotate(0.2f, 0.f), nullptr));
        // Frames of 1/60 s: 6 frames = 0.1 s.
        const struct {
            int frame;
            float angle;
        } table[] = { { 6, 5.f }, { 12, 10.f }, { 18, 5.f }, { 24, 0.f }, { 30, 0.f }, { 35, 0.f } };
        // Rows hold frame totals while frames() takes a count, so only the difference is stepped:
        // from row 6 to row 12 that is 6 more.
        int done = 0;
        for (const auto& row : table) {
            frames(row.frame - done);
            done = row.frame;
            EXPECT_NEAR(node->getRotation(), start + row.angle, 1e-3f)
                << "start " << start << " frame " << row.frame;
        }
        // Three steps of 0.2 s fill 36 frames. At frame 35 the turn by 0 is still running, and two
        // more frames carry the clock past the end.
        EXPECT_EQ(node->numberOfRunningActions(), 1u) << "the last step still holds";
        frames(2);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        EXPECT_NEAR(node->getRotation(), start, 1e-3f);
    }
}

// The 60 units of x are spread evenly over 60 frames, one per frame, so frame 15 stands at 115.
// The two hops take 30 frames each, and a height of -20 puts the bottom of each at 300 - 20 = 280,
// half way through the hop at frames 15 and 45.
TEST_F(QelActionsTest, ANegativeJumpGoesDownAndBackUpOnEveryHop)
{
    node->setPosition(100.f, 300.f);
    node->runAction(QelJumpBy::applyJump(1.f, 60.f, 0.f, -20.f, 2));
    // The y window is one unit either side at the bottom of a hop, but only a hundredth where the
    // node is back on its line.
    const struct {
        int frame;
        float x;
        float minY, maxY;
    } table[] = {
        { 15, 115.f, 279.f, 281.f }, // first hop at its lowest
        { 30, 130.f, 299.99f, 300.01f },
        { 45, 145.f, 279.f, 281.f },
        { 60, 160.f, 299.99f, 300.01f },
    };
    int done = 0;
    for (const auto& row : table) {
        frames(row.frame - done);
        done = row.frame;
        EXPECT_NEAR(node->getPositionX(), row.x, 1e-3f) << row.frame;
        EXPECT_GE(node->getPositionY(), row.minY) << row.frame;
        EXPECT_LE(node->getPositionY(), row.maxY) << row.frame;
    }
    // Never above the start line.
    node->runAction(QelJumpBy::applyJump(0.5f, 0.f, 0.f, -20.f, 1));
    // The hop lasts 30 frames, and the 31st also checks the resting place. The limit sits slightly
    // above 300 to let rounding through.
    for (int i = 0; i < 31; ++i) {
        frames(1);
        EXPECT_LE(node->getPositionY(), 300.0001f);
    }
}

TEST_F(QelActionsTest, JellyWobbleStretchesAroundTheAveragedFactorInFiveStepsAndSettles)
{
    // The two ratios are 0.41667 and 0.46875, which average to 0.44271; b is 1.2 times that, about
    // 0.53125. All expected scales come from a and b, so neither the node's scale of 3 nor the 99
    // passed below may show in the result.
    const float a = (320.f / 768.f + 480.f / 1024.f) / 2.f;
    const float b = static_cast<float>(static_cast<double>(a) * 1.2);
    EXPECT_NEAR(a, 0.4427083f, 1e-6f);

    node->setScale(3.f);
    QelActionEffects::QelEntryAction(node, 0.1f, 99.f, JellyWobble);
    // Each step takes 0.1 s, or six frames. The stretch swaps between x and y four times, and the
    // fifth step brings both axes to a.
    const struct {
        float x, y;
    } steps[] = { { b, a }, { a, b }, { b, a }, { a, b }, { a, a } };
    for (const auto& step : steps) {
        frames(6);
        EXPECT_FLOAT_EQ(node->getScaleX(), step.x);
        EXPECT_FLOAT_EQ(node->getScaleY(), step.y);
    }
    frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << "the wobble lasts 5 x d = 0.5 s";
    EXPECT_FLOAT_EQ(node->getScaleX(), a);
}

TEST_F(QelActionsTest, JellyWobbleStartedThenScaledToZeroPopsInFromNothing)
{
    const float a = (320.f / 768.f + 480.f / 1024.f) / 2.f;
    const float b = static_cast<float>(static_cast<double>(a) * 1.2);
    QelActionEffects::QelEntryAction(node, 0.1f, 0.f, JellyWobble);
    // The zero is set after the effect was started but before a frame has run. The first step must
    // therefore read its starting scale when it first runs, not when it is created; otherwise the
    // node would grow from its earlier scale.
    node->setScale(0.f);
    // Three of the first step's six frames are half way from 0, so x is about 0.2656 and y about
    // 0.2214.
    frames(3);
    EXPECT_NEAR(node->getScaleX(), b / 2, 1e-4f);
    EXPECT_NEAR(node->getScaleY(), a / 2, 1e-4f);
    frames(3);
    EXPECT_FLOAT_EQ(node->getScaleX(), b);
    EXPECT_FLOAT_EQ(node->getScaleY(), a);
}

TEST_F(QelActionsTest, OtherEntryEffectKindsDoNothing)
{
    QelActionEffects::QelEntryAction(node, 0.1f, 0.1f, 3);
    // A null node has to be accepted without a crash, even with a kind that does have an effect.
    QelActionEffects::QelEntryAction(nullptr, 0.1f, 0.1f, JellyWobble);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(QelActionsTest, SequencesStopAtTheFirstNullAndSpawnsLastAsLongAsTheLongest)
{
    // The move and the delay take six frames each, so the callback is due at frame 12: not yet
    // made at frame 6, made once by frame 13. The ten frames after that would reveal a second
    // call.
    node->runAction(QelSequence::applySequence(QelMoveTo::applyMove(0.1f, 10.f, 0.f),
        QelDelayTime::applyDelayTime(0.1f), QelCallFunc::create(screen, &Screen::reached), nullptr,
        QelCallFunc::create(screen, &Screen::reached)));
    frames(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(screen->reachedCount, 0);
    frames(7);
    EXPECT_EQ(screen->reachedCount, 1);
    frames(10);
    EXPECT_EQ(screen->reachedCount, 1) << "what follows the null is not part of the sequence";

    kite::Node* other = kite::Node::create();
    screen->addChild(other);
    // Both parts start together. The scale is done after 6 frames but the move needs 18, so the
    // spawn still counts as one running action at frame 6 and is gone by frame 19.
    other->runAction(QelSpawn::applySpawn(
        QelScaleTo::applyScale(0.1f, 2.f), QelMoveTo::applyMove(0.3f, 0.f, 30.f), nullptr));
    frames(6);
    EXPECT_FLOAT_EQ(other->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(other->getScaleY(), 2.f);
    EXPECT_EQ(other->numberOfRunningActions(), 1u);
    frames(13);
    EXPECT_FLOAT_EQ(other->getPositionY(), 30.f);
    EXPECT_EQ(other->numberOfRunningActions(), 0u);

    // This form takes exactly two actions and needs no closing null. The count goes to 2 because
    // it carries on from the 1 reached above.
    other->runAction(QelSequence::applyWithTwoActions(
        QelScaleTo::applyScale(0.1f, 1.f, 0.5f), QelCallFunc::create(screen, &Screen::reached)));
    frames(7);
    EXPECT_FLOAT_EQ(other->getScaleY(), 0.5f);
    EXPECT_EQ(screen->reachedCount, 2);
}

TEST_F(QelActionsTest, EasedActionsReachTheirTargetAndRepeatForeverKeepsGoing)
{
    // Made one at a time: an auto-released action that is not running is gone after a frame.
    using Make = kite::ActionInterval* (*)();
    // Lambdas without captures convert to plain function pointers, so filling the table creates no
    // action; each is built when the loop calls it.
    const std::vector<std::pair<const char*, Make>> eased = {
        { "back in",
            []() -> kite::ActionInterval* {
                return QelEaseBackIn::applyAction(QelMoveTo::applyMove(0.2f, 50.f, 0.f));
            } },
        { "back out",
            []() -> kite::ActionInterval* {
                return QelEaseBackOut::applyAction(QelMoveTo::applyMove(0.2f, 50.f, 0.f));
            } },
        { "back in-out",
            []() -> kite::ActionInterval* {
                return QelEaseBackInOut::applyAction(QelMoveTo::applyMove(0.2f, 50.f, 0.f));
            } },
        { "bounce out",
            []() -> kite::ActionInterval* {
                return QelEaseBounceOut::applyEaseBounceOut(QelMoveTo::applyMove(0.2f, 50.f, 0.f));
            } },
        { "elastic in",
            []() -> kite::ActionInterval* {
                return QelEaseElasticIn::applyEaseElasticIn(QelMoveTo::applyMove(0.2f, 50.f, 0.f), 0.3f);
            } },
        { "elastic out",
            []() -> kite::ActionInterval* {
                return QelEaseElasticOut::applyEaseElasticOut(QelMoveTo::applyMove(0.2f, 50.f, 0.f), 0.3f);
            } },
        { "out",
            []() -> kite::ActionInterval* {
                return QelEaseOut::applyEaseOut(QelMoveTo::applyMove(0.2f, 50.f, 0.f), 2.f);
            } },
    };
    for (const auto& [what, make] : eased) {
        // The move has an absolute target, so the node must return to 0 each round. Starting from
        // 50 it would have no distance to cover and no curve to show.
        node->setPosition(0.f, 0.f);
        node->runAction(make());
        // Four of the twelve frames are a third of the time, where a straight move would stand at
        // 16.67. The nine frames that follow pass the end.
        frames(4);
        const float third = node->getPositionX();
        EXPECT_GT(std::abs(third - 50.f / 3.f), 0.5f) << what << ": the curve reshapes the straight move";
        frames(9);
        EXPECT_FLOAT_EQ(node->getPositionX(), 50.f) << what;
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << what;
    }

    node->setRotation(0.f);
    // One second holds ten rounds of 0.1 s. Each round turns on from where the last one stopped,
    // so the angle adds up to 10 x 90 = 900 and is not wrapped at 360.
    node->runAction(QelRepeatForever::applyRepeatForever(QelRotateTo::applyRotate(0.1f, 90.f)));
    frames(60);
    EXPECT_NEAR(node->getRotation(), 900.f, 1e-2f);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(QelActionsTest, MoveAndScaleGoToAbsoluteTargetsWhereverTheNodeStarts)
{
    // Started away from the origin and from scale 1, so a relative move or scale would end elsewhere.
    node->setPosition(100.f, 50.f);
    node->setScale(3.f);
    node->runAction(QelSpawn::applySpawn(
        QelMoveTo::applyMove(0.2f, 10.f, 20.f), QelScaleTo::applyScale(0.2f, 2.f), nullptr));
    // Half of 0.2 s: x is 100 - 45 = 55, y is 50 - 15 = 35 and the scale is 3 - 0.5 = 2.5. Taken
    // as offsets, the same arguments would give 105 and 60 here.
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 55.f, 1e-3f) << "half way from 100 to 10";
    EXPECT_NEAR(node->getPositionY(), 35.f, 1e-3f);
    EXPECT_NEAR(node->getScaleX(), 2.5f, 1e-4f);
    frames(7);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 20.f, 1e-4f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.f);

    node->runAction(QelScaleTo::applyScale(0.1f, 0.5f, 4.f));
    frames(7);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f) << "the first scale is x";
    EXPECT_FLOAT_EQ(node->getScaleY(), 4.f);
}

// The x positions, one per frame, of a 0.6 s move from 0 to 100 shaped by an easing helper.
std::vector<float> easedPath(kite::Node* node, kite::ActionInterval* (*make)(kite::ActionInterval*))
{
    // Every call clears and resets the node, so paths do not depend on what ran before, nor on the
    // order in which two calls in one argument list are evaluated.
    node->stopAllActions();
    node->setPosition(0.f, 0.f);
    node->runAction(make(QelMoveTo::applyMove(0.6f, 100.f, 0.f)));
    std::vector<float> path;
    // The move fills 36 frames and the 37th lets it settle. Entry i is the position after frame i
    // + 1.
    for (int i = 0; i < 37; ++i) {
        kite::Director::shared().step(game::test::kFrame);
        path.push_back(node->getPositionX());
    }
    return path;
}

TEST_F(QelActionsTest, EachEasingHelperGivesItsOwnShapeWithTheGivenPeriodOrRate)
{
    using Make = kite::ActionInterval* (*)(kite::ActionInterval*);
    const Make backIn
        = [](kite::ActionInterval* a) -> kite::ActionInterval* { return QelEaseBackIn::applyAction(a); };
    const Make backOut
        = [](kite::ActionInterval* a) -> kite::ActionInterval* { return QelEaseBackOut::applyAction(a); };
    const Make backInOut
        = [](kite::ActionInterval* a) -> kite::ActionInterval* { return QelEaseBackInOut::applyAction(a); };
    const Make bounceOut = [](kite::ActionInterval* a) -> kite::ActionInterval* {
        return QelEaseBounceOut::applyEaseBounceOut(a);
    };
    const Make elasticIn = [](kite::ActionInterval* a) -> kite::ActionInterval* {
        return QelEaseElasticIn::applyEaseElasticIn(a, 0.3f);
    };
    const Make elasticOut = [](kite::ActionInterval* a) -> kite::ActionInterval* {
        return QelEaseElasticOut::applyEaseElasticOut(a, 0.3f);
    };
    // The flags are compared for equality, so a trait that must be absent is tested as well as one
    // that must be present. Bounce out, for example, has to move backwards at some frame and yet
    // stay between start and target.
    struct Shape {
        const char* what;
        Make make;
        bool swingsBackFirst; // goes below the start before moving on
        bool overshoots; // goes beyond the target before settling
        bool turnsBack; // moves backwards at some frame
        bool behindAtQuarter; // at a quarter of the time, short of a quarter of the way
    };
    const Shape shapes[] = {
        { "back in", backIn, true, false, true, true },
        { "back out", backOut, false, true, true, false },
        { "back in-out", backInOut, true, true, true, true },
        { "bounce out", bounceOut, false, false, true, false },
        { "elastic in", elasticIn, true, false, true, true },
        { "elastic out", elasticOut, false, true, true, false },
    };
    for (const Shape& shape : shapes) {
        const std::vector<float> path = easedPath(node, shape.make);
        const float lowest = *std::min_element(path.begin(), path.end());
        const float highest = *std::max_element(path.begin(), path.end());
        bool backwards = false;
        // A drop counts only when it exceeds 0.001, so rounding on a level stretch is not taken
        // for a turn.
        for (std::size_t i = 1; i < path.size(); ++i)
            backwards = backwards || path[i] < path[i - 1] - 1e-3f;
        EXPECT_EQ(lowest < -0.5f, shape.swingsBackFirst) << shape.what << ": lowest " << lowest;
        EXPECT_EQ(highest > 100.5f, shape.overshoots) << shape.what << ": highest " << highest;
        EXPECT_EQ(backwards, shape.turnsBack) << shape.what;
        // Index 8 is frame 9, a quarter of 36, where a straight move would be at 25.
        EXPECT_EQ(path[8] < 25.f, shape.behindAtQuarter) << shape.what << ": x at a quarter " << path[8];
        EXPECT_NEAR(path.back(), 100.f, 1e-3f) << shape.what;
    }

    // The period and the rate reach the curve: another value gives another path.
    const Make elasticInWide = [](kite::ActionInterval* a) -> kite::ActionInterval* {
        return QelEaseElasticIn::applyEaseElasticIn(a, 0.6f);
    };
    const Make elasticOutWide = [](kite::ActionInterval* a) -> kite::ActionInterval* {
        return QelEaseElasticOut::applyEaseElasticOut(a, 0.6f);
    };
    // The second path is indexed by the length of the first, so both must be equally long, as the
    // results of easedPath are.
    const auto largestGap = [](const std::vector<float>& p, const std::vector<float>& q) {
        float gap = 0.f;
        for (std::size_t i = 0; i < p.size(); ++i)
            gap = std::max(gap, std::abs(p[i] - q[i]));
        return gap;
    };
    EXPECT_GT(largestGap(easedPath(node, elasticIn), easedPath(node, elasticInWide)), 1.f)
        << "elastic in period";
    EXPECT_GT(largestGap(easedPath(node, elasticOut), easedPath(node, elasticOutWide)), 1.f)
        << "elastic out period";

    // A decelerating ease: ahead of the straight move, and further ahead the higher the rate.
    const std::vector<float> rate2 = easedPath(node,
        [](kite::ActionInterval* a) -> kite::ActionInterval* { return QelEaseOut::applyEaseOut(a, 2.f); });
    const std::vector<float> rate3 = easedPath(node,
        [](kite::ActionInterval* a) -> kite::ActionInterval* { return QelEaseOut::applyEaseOut(a, 3.f); });
    // Covers frames 1 to 35. From frame 36 on, both eases and the straight move stand at 100, and
    // the strict comparisons would fail. At i = 0 the straight value is 100 / 36, about 2.78.
    for (std::size_t i = 0; i + 1 < rate2.size() - 1; ++i) {
        const float straight = 100.f * static_cast<float>(i + 1) / 36.f;
        EXPECT_GT(rate2[i], straight + 0.1f) << "frame " << i + 1;
        EXPECT_GT(rate3[i], rate2[i]) << "frame " << i + 1;
    }
    // Equal neighbours are allowed because the path rests on its target at the end.
    for (std::size_t i = 1; i < rate2.size(); ++i)
        EXPECT_GE(rate2[i], rate2[i - 1]) << "never turns back, frame " << i + 1;
    EXPECT_NEAR(rate2.back(), 100.f, 1e-3f);
}

TEST_F(QelActionsTest, ScheduleOnceRunsEachMemberOnceAfterItsDelay)
{
    // Both callbacks sit on the same target with different delays, so the second request must not
    // replace the first.
    QelTimer::QelScheduleOnce(screen, &Screen::timerA, 0.5f);
    QelTimer::QelScheduleOnce(screen, &Screen::timerB, 1.0f);
    // The delays are 30 and 60 frames. Stopping at frames 29, 31 and 61 brackets the first call
    // and catches the second just after it is due; the last 60 frames would show a repeat.
    frames(29);
    EXPECT_EQ(screen->timerACount, 0);
    frames(2);
    EXPECT_EQ(screen->timerACount, 1);
    EXPECT_EQ(screen->timerBCount, 0);
    frames(30);
    EXPECT_EQ(screen->timerACount, 1);
    EXPECT_EQ(screen->timerBCount, 1);
    frames(60);
    EXPECT_EQ(screen->timerACount, 1);
    EXPECT_EQ(screen->timerBCount, 1);
}

TEST_F(QelActionsTest, ACallBackKeepsItsTargetAliveUntilTheCallIsMade)
{
    Screen* target = Screen::create();
    // Being a child of the screen as well, the target can still be read once the action has
    // finished.
    screen->addChild(target);
    node->runAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(0.1f), QelCallFunc::create(target, &Screen::reached), nullptr));
    // At least two holders are expected at this point: the parent and the waiting callback.
    const std::uint32_t held = target->referenceCount();
    EXPECT_GE(held, 2u);
    frames(8);
    EXPECT_EQ(target->reachedCount, 1);
    EXPECT_LT(target->referenceCount(), held) << "the finished action let go of the target";
}

} // namespace
