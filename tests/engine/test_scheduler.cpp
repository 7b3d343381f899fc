// The scheduler on its own (a private instance) and through nodes: order, delays, intervals and
// repeat counts at exactly 1/60 s per frame, changes made from inside callbacks, pausing.

#include "SceneTestFixture.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveActions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <string>
#include <vector>

using namespace kite;
using kite::testing::kFrame;

namespace {

// Turns the order in which callbacks run into a list of names that a test can compare as a whole.
struct Recorder {
    std::vector<std::string> log;
    // The callback keeps its own copy of the name but points back to this recorder, so the
    // recorder must stay where it is for as long as the scheduler may call it.
    Scheduler::Callback note(std::string what)
    {
        return [this, what](float) { log.push_back(what); };
    }
};

// Only the addresses serve, as identities; the values are never read.
int targets[8]; // distinct addresses to schedule for

TEST(Scheduler, UpdatesRunByPriorityThenTimersInOrderOfScheduling)
{
    Scheduler scheduler;
    Recorder r;
    // The three numbers after the key are interval, repeat count and delay. Interval 0 with
    // kRepeatForever runs on every frame.
    scheduler.schedule(r.note("timer a"), &targets[0], "a", 0, kRepeatForever, 0, false);
    scheduler.scheduleUpdate(&targets[1], 5, false, r.note("update 5"));
    scheduler.scheduleUpdate(&targets[2], -3, false, r.note("update -3"));
    scheduler.schedule(r.note("timer b"), &targets[3], "b", 0, kRepeatForever, 0, false);
    scheduler.scheduleUpdate(&targets[4], 0, false, r.note("update 0 first"));
    scheduler.scheduleUpdate(&targets[5], 0, false, r.note("update 0 second"));
    // Scheduled last and still first to run: the system priority goes ahead of even the negative
    // ones.
    scheduler.scheduleUpdate(&targets[6], Scheduler::kPrioritySystem, false, r.note("system"));
    scheduler.update(kFrame);
    const std::vector<std::string> frame
        = { "system", "update -3", "update 0 first", "update 0 second", "update 5", "timer a", "timer b" };
    EXPECT_EQ(r.log, frame);
    scheduler.update(kFrame);
    ASSERT_EQ(r.log.size(), 2 * frame.size());
    // The second frame must repeat the order of the first, so running the entries may not reorder
    // them.
    EXPECT_TRUE(
        std::equal(frame.begin(), frame.end(), r.log.begin() + static_cast<std::ptrdiff_t>(frame.size())));
}

TEST(Scheduler, DelaysIntervalsAndRepeatCountsLandOnExactFrames)
{
    struct Case {
        const char* what;
        float interval;
        // Counts the runs after the first, so 0 means one run and 2 means three.
        unsigned repeat;
        float delay;
        // Frames are counted from 1, the first update after scheduling.
        std::vector<int> expectedFrames;
    };
    // At 60 frames a second a time t lands on frame 60 t: 1.5 s is frame 90, and a delay of 1 s
    // with an interval of 0.5 s gives 60, 90 and 120. Rounding in the summed frame times must not
    // push a run one frame late, so the frame numbers are compared exactly.
    const Case cases[] = {
        { "once after 1.5 s", 0, 0, 1.5f, { 90 } },
        { "every 0.5 s, three runs, first after 1 s", 0.5f, 2, 1.f, { 60, 90, 120 } },
        { "every 0.25 s from the start, forever", 0.25f, kRepeatForever, 0,
            { 15, 30, 45, 60, 75, 90, 105, 120, 135, 150 } },
        { "every frame, twice", 0, 1, 0, { 1, 2 } },
        { "every 0.1 s after 0.05 s, twice more", 0.1f, 2, 0.05f, { 3, 9, 15 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scheduler scheduler;
        // Captured by reference and used as the loop counter below, so the callback always sees
        // the number of the frame it runs in.
        int frame = 0;
        std::vector<int> ran;
        std::vector<float> received;
        scheduler.schedule(
            [&](float dt) {
                ran.push_back(frame);
                received.push_back(dt);
            },
            &targets[0], "t", c.interval, c.repeat, c.delay, false);
        for (frame = 1; frame <= 150; ++frame)
            scheduler.update(kFrame);
        EXPECT_EQ(ran, c.expectedFrames);
        // Each run receives the time since the previous one (or since scheduling).
        for (std::size_t i = 0; i < ran.size(); ++i) {
            // The first run counts from scheduling, which is frame 0. With runs at 60 and 90 the
            // second one receives 30 frames, or 0.5 s.
            const int since = ran[i] - (i == 0 ? 0 : ran[i - 1]);
            EXPECT_NEAR(received[i], since * kFrame, 1e-4f) << "run " << i;
        }
        // A timer with a finite count removes itself after its last run; one that repeats forever
        // stays. Note that isScheduled takes the key before the target, the reverse of schedule.
        EXPECT_EQ(scheduler.isScheduled("t", &targets[0]), c.repeat == kRepeatForever);
    }
}

TEST(Scheduler, CallbacksScheduledDuringAFrameWaitForTheNextAndRemovedOnesStopAtOnce)
{
    Scheduler scheduler;
    Recorder r;
    scheduler.schedule(
        [&](float) {
            r.log.push_back("a");
            scheduler.schedule(r.note("added by a"), &targets[1], "added", 0, kRepeatForever, 0, false);
            scheduler.unschedule("c", &targets[2]);
            // The running entry leaves the list here, yet b behind it must not be skipped when the
            // others move up.
            scheduler.unschedule("a", &targets[0]); // itself, while running
        },
        &targets[0], "a", 0, kRepeatForever, 0, false);
    scheduler.schedule(r.note("b"), &targets[3], "b", 0, kRepeatForever, 0, false);
    scheduler.schedule(r.note("c"), &targets[2], "c", 0, kRepeatForever, 0, false);
    scheduler.update(kFrame);
    // The removed c never runs, though it was still due in this very frame.
    EXPECT_EQ(r.log, (std::vector<std::string> { "a", "b" }));
    r.log.clear();
    scheduler.update(kFrame);
    // The new entry went to the end of the list, so it runs after b.
    EXPECT_EQ(r.log, (std::vector<std::string> { "b", "added by a" }));
}

TEST(Scheduler, AnUpdateScheduledAheadOfTheRunningOneWaitsAndRunsNoOneTwice)
{
    Scheduler scheduler;
    Recorder r;
    bool added = false;
    scheduler.scheduleUpdate(&targets[0], 0, false, [&](float) {
        r.log.push_back("update 0");
        // Lets only the first run schedule the two entries; in the second frame this callback
        // merely logs.
        if (added) return;
        added = true;
        // A lower priority goes in front of the entry that is running now.
        scheduler.scheduleUpdate(&targets[1], -5, false, r.note("update -5"));
        // Scheduled after -5 but with a lower priority, so it has to end up in front of it.
        scheduler.scheduleUpdate(&targets[2], -6, false, r.note("update -6"));
    });
    scheduler.scheduleUpdate(&targets[3], 1, false, r.note("update 1"));
    scheduler.update(kFrame);
    // Both insertions push the running entry further back. A walk by plain index would then meet
    // update 0 a second time.
    EXPECT_EQ(r.log, (std::vector<std::string> { "update 0", "update 1" }));
    r.log.clear();
    scheduler.update(kFrame);
    EXPECT_EQ(r.log, (std::vector<std::string> { "update -6", "update -5", "update 0", "update 1" }));
}

TEST(Scheduler, SchedulingAKeyAgainReplacesItAndTargetsPauseAndUnscheduleTogether)
{
    Scheduler scheduler;
    Recorder r;
    scheduler.schedule(r.note("old"), &targets[0], "k", 0, kRepeatForever, 0, false);
    // Target and key together identify a timer, so this call replaces the one before. The same key
    // under another target, further down, is a separate timer.
    scheduler.schedule(r.note("new"), &targets[0], "k", 0, kRepeatForever, 0, false);
    scheduler.schedule(r.note("other key"), &targets[0], "m", 0, kRepeatForever, 0, false);
    scheduler.scheduleUpdate(&targets[0], 0, false, r.note("update"));
    scheduler.schedule(r.note("other target"), &targets[1], "k", 0, kRepeatForever, 0, false);
    scheduler.update(kFrame);
    // The replacement runs once and ahead of the key that was scheduled after it, and updates
    // still come before timers.
    EXPECT_EQ(r.log, (std::vector<std::string> { "update", "new", "other key", "other target" }));

    r.log.clear();
    // Pausing covers the target's update as well as all its timers, and leaves other targets
    // alone.
    scheduler.pauseTarget(&targets[0]);
    scheduler.update(kFrame);
    EXPECT_EQ(r.log, (std::vector<std::string> { "other target" }));
    scheduler.resumeTarget(&targets[0]);
    scheduler.unscheduleAllForTarget(&targets[1]);
    r.log.clear();
    scheduler.update(kFrame);
    EXPECT_EQ(r.log, (std::vector<std::string> { "update", "new", "other key" }));
    scheduler.unscheduleAllForTarget(&targets[0]);
    r.log.clear();
    scheduler.update(kFrame);
    EXPECT_TRUE(r.log.empty());
}

TEST(Scheduler, TimeLeftOverAtAnIntervalIsKeptSoLongRunsDoNotDrift)
{
    Scheduler scheduler;
    int runs = 0;
    scheduler.schedule([&](float) { ++runs; }, &targets[0], "t", 0.3f, kRepeatForever, 0, false);
    // 0.25 s frames: runs at 0.5, 0.75, 1.0 (0.3 + leftovers) ... 100 runs in 30 s.
    for (int i = 0; i < 120; ++i)
        scheduler.update(0.25f);
    // The leftovers go 0.2, 0.15, 0.1, 0.05, 0, so 5 runs fall in every 6 frames, and 120 frames
    // give 100. Without the leftovers each run would need two frames, and there would be only 60.
    EXPECT_EQ(runs, 100);
}

class NodeScheduleTest : public kite::testing::SceneTest { };

TEST_F(NodeScheduleTest, CallbacksOfANodeOutsideTheSceneWaitUntilItEnters)
{
    Layer* layer = runLayer();
    // Nothing in the scene holds the node yet, so the test keeps a reference of its own.
    RefPtr<Node> node(Node::create());
    int once = 0;
    node->scheduleOnce([&](float) { ++once; }, "once", 0.5f);
    // Twice the delay passes without a run: time does not count while the node is outside the
    // scene.
    frames(60);
    EXPECT_EQ(once, 0);
    layer->addChild(node.get());
    // The full 0.5 s starts when the node enters, so frame 29 is still too early and frame 30 is
    // the one.
    frames(29);
    EXPECT_EQ(once, 0);
    frames(1);
    EXPECT_EQ(once, 1);
    frames(60);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(NodeScheduleTest, UpdateCallsTheNodesUpdateEveryFrameUntilUnscheduled)
{
    struct Ticker : Node {
        void update(float dt) override
        {
            total += dt;
            ++calls;
        }
        float total = 0;
        int calls = 0;
    };
    Layer* layer = runLayer();
    auto* ticker = makeAutoreleased<Ticker>();
    layer->addChild(ticker);
    ticker->scheduleUpdate();
    frames(30);
    EXPECT_EQ(ticker->calls, 30);
    EXPECT_NEAR(ticker->total, 0.5f, 1e-4f);
    ticker->unscheduleUpdate();
    frames(5);
    EXPECT_EQ(ticker->calls, 30);
}

TEST_F(NodeScheduleTest, ANodeRemovedByAnEarlierCallbackMissesItsLaterOneAndDies)
{
    struct Mortal : Node {
        explicit Mortal(bool* died)
            : died(died)
        {
        }
        ~Mortal() override { *died = true; }
        // Points to a local of the test, which outlives the node and can be read after its
        // destruction.
        bool* died;
    };
    Layer* layer = runLayer();
    bool died = false;
    auto* victim = makeAutoreleased<Mortal>(&died);
    layer->addChild(victim, 0, 9);
    int victimRuns = 0;
    // Scheduled before the victim's timer, so it runs first in the frame. It repeats every frame,
    // so from the second on it also covers removing a tag that no child has.
    layer->schedule([layer](float) { layer->removeChildByTag(9); }, "remove");
    victim->schedule([&](float) { ++victimRuns; }, "tick");
    frames(1);
    EXPECT_EQ(victimRuns, 0);
    // The layer held the last lasting reference, so the victim has to be gone by the end of the
    // frame, not merely detached.
    EXPECT_TRUE(died);
    frames(3);
    EXPECT_EQ(victimRuns, 0);
}

TEST_F(NodeScheduleTest, ANodeTakenOutWithoutCleanupTakesItsCallbacksAndActionsWithItWhenItDies)
{
    Layer* layer = runLayer();
    int ticks = 0;
    RefPtr<Node> node(Node::create());
    layer->addChild(node.get());
    node->schedule([&](float) { ++ticks; }, "tick");
    node->scheduleUpdate();
    // One second long, so the move is still running when the node is taken out after 3 frames.
    node->runAction(MoveBy::create(1.f, { 60, 0 }));
    frames(3);
    ASSERT_EQ(ticks, 3);
    node->removeFromParent(false); // keeps its callbacks and actions, paused
    // Kept as a lookup key only and never dereferenced. Entries left under this address could
    // otherwise be taken over by a later node that happens to be allocated there.
    const void* gone = node.get();
    node.reset(); // the last reference: it dies here
    frames(3);
    EXPECT_EQ(ticks, 3);
    Scheduler& scheduler = *Director::shared().getScheduler();
    EXPECT_FALSE(scheduler.isScheduled("tick", gone));
    EXPECT_FALSE(scheduler.isTargetPaused(gone));
    EXPECT_EQ(
        Director::shared().getActionManager()->numberOfRunningActionsInTarget(static_cast<const Node*>(gone)),
        0u);
}

} // namespace
