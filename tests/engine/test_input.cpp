// Touch and key dispatch through the director's dispatchers with real layers and menus: handler
// order by priority and registration, claiming without swallowing, all-touches delegates, changes
// made during a dispatch, menu hit tests and activation, and the Back key.

#include "SceneTestFixture.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

#include <functional>
#include <string>
#include <vector>

using namespace kite;

namespace {

using Log = std::vector<std::string>;

// A layer that logs what reaches it, in either touch mode.
struct LoggingLayer : Layer {
    LoggingLayer(Log* log, std::string name)
        : log(log)
        , name(std::move(name))
    {
    }

    // Keeps the default touch mode, in which the layer gets the touches of a batch in one call.
    // The layer is autoreleased, so a test must add it to a scene before the pool drains.
    static LoggingLayer* standard(Log* log, std::string name)
    {
        auto* layer = makeAutoreleased<LoggingLayer>(log, std::move(name));
        layer->setTouchEnabled(true);
        return layer;
    }
    // The mode, priority and swallowing are set before touch is enabled, so the layer does not
    // register with default values first. `claims` is what `touchBegan` will answer.
    static LoggingLayer* targeted(Log* log, std::string name, int priority, bool swallows, bool claims)
    {
        auto* layer = makeAutoreleased<LoggingLayer>(log, std::move(name));
        layer->claims = claims;
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        return layer;
    }

    void touchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void touchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void touchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    void touchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }
    bool touchBegan(Touch* t) override
    {
        // Logged before `onBegan` runs, so this line comes ahead of whatever the hook causes.
        // `claims` is read afterwards, so a hook could still change the answer.
        log->push_back(name + " began " + std::to_string(t->getId()));
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(Touch* t) override { log->push_back(name + " moved " + std::to_string(t->getId())); }
    void touchEnded(Touch* t) override { log->push_back(name + " ended " + std::to_string(t->getId())); }
    void touchCancelled(Touch* t) override
    {
        log->push_back(name + " cancelled " + std::to_string(t->getId()));
    }
    void keyBackClicked() override { log->push_back(name + " back"); }

    // Writes one line per call with the ids in order, so the log shows how touches were batched:
    // "layer all began 1 2" is one call, not two.
    void note(const char* what, const std::vector<Touch*>& touches)
    {
        std::string line = name + " all " + what;
        for (const Touch* t : touches)
            line += " " + std::to_string(t->getId());
        log->push_back(line);
    }

    Log* log;
    std::string name;
    bool claims = false;
    // Lets a test change the scene or the dispatcher in the middle of a dispatch.
    std::function<void()> onBegan;
};

class InputTest : public kite::testing::SceneTest {
protected:
    TouchDispatcher& touches() { return *Director::shared().getTouchDispatcher(); }
    // Sends a batch of one finger. The id ties later moves and the lift to this press; tests that
    // need several fingers in one batch call the dispatcher directly.
    void down(int id, Vec2 p) { touches().touchesBegan({ { id, p } }); }
    void move(int id, Vec2 p) { touches().touchesMoved({ { id, p } }); }
    void up(int id, Vec2 p) { touches().touchesEnded({ { id, p } }); }

    // The scene is running before a test adds children, so touch layers register as they are added
    // and registration order is the order of the `addChild` calls.
    Scene* runScene()
    {
        Scene* scene = Scene::create();
        Director::shared().runWithScene(scene);
        return scene;
    }
};

TEST_F(InputTest, TargetedHandlersGoFirstByPriorityLatestOfEqualsFirstThenAllTouchesDelegates)
{
    Log log;
    Scene* scene = runScene();
    scene->addChild(LoggingLayer::standard(&log, "layer"));
    // Lower numbers are served first, giving -150, 0, 0, 10. Of the two at 0, menuB was added
    // later and so precedes menuA. "late" is the one that answers false to `touchBegan`.
    scene->addChild(LoggingLayer::targeted(&log, "menuA", 0, false, true));
    scene->addChild(LoggingLayer::targeted(&log, "menuB", 0, false, true));
    scene->addChild(LoggingLayer::targeted(&log, "scroller", -150, false, true));
    scene->addChild(LoggingLayer::targeted(&log, "late", 10, false, false));

    // Touch 1 passes through the four targeted handlers before touch 2 starts. The all-touches
    // layer comes last and gets both ids in a single call.
    touches().touchesBegan({ { 1, { 10, 10 } }, { 2, { 20, 20 } } });
    EXPECT_EQ(log,
        (Log { "scroller began 1", "menuB began 1", "menuA began 1", "late began 1", "scroller began 2",
            "menuB began 2", "menuA began 2", "late began 2", "layer all began 1 2" }));
    log.clear();
    // Only handlers that claimed a touch hear of it again; the delegate hears of all.
    touches().touchesMoved({ { 2, { 25, 25 } } });
    touches().touchesEnded({ { 1, { 10, 10 } }, { 2, { 25, 25 } } });
    EXPECT_EQ(log,
        (Log { "scroller moved 2", "menuB moved 2", "menuA moved 2", "layer all moved 2", "scroller ended 1",
            "menuB ended 1", "menuA ended 1", "scroller ended 2", "menuB ended 2", "menuA ended 2",
            "layer all ended 1 2" }));
    EXPECT_EQ(touches().activeTouchCount(), 0u);
}

// The layers are added in an order unlike the one they are served in: "swallower" at 0 precedes
// "after" at 5, and the all-touches layer follows both. A swallowed touch stays hidden to its end,
// so the others get no lift for a press they never saw.
TEST_F(InputTest, ASwallowingHandlerKeepsItsTouchFromEveryoneAfterIt)
{
    Log log;
    Scene* scene = runScene();
    scene->addChild(LoggingLayer::standard(&log, "layer"));
    scene->addChild(LoggingLayer::targeted(&log, "after", 5, false, true));
    scene->addChild(LoggingLayer::targeted(&log, "swallower", 0, true, true));
    touches().touchesBegan({ { 1, { 0, 0 } } });
    EXPECT_EQ(log, (Log { "swallower began 1" }));
    log.clear();
    up(1, { 0, 0 });
    EXPECT_EQ(log, (Log { "swallower ended 1" }));
}

TEST_F(InputTest, HandlersAddedOrRemovedDuringADispatchTakeEffectSafely)
{
    Log log;
    Scene* scene = runScene();
    auto* first = LoggingLayer::targeted(&log, "first", 0, false, true);
    auto* second = LoggingLayer::targeted(&log, "second", 1, false, true);
    scene->addChild(first);
    scene->addChild(second, 0, 2);
    // Stays null until the first touch, so `first` adds the extra layer once although its hook
    // runs again for touch 2.
    LoggingLayer* added = nullptr;
    first->onBegan = [&] {
        scene->removeChildByTag(2); // unregisters on exit, and dies with the pool
        if (!added) {
            // Priority -1 would put this handler ahead of `first`, yet it is not offered touch 1,
            // because it joined while that touch was being handed round.
            added = LoggingLayer::targeted(&log, "added", -1, false, true);
            scene->addChild(added);
        }
    };
    down(1, { 0, 0 });
    EXPECT_EQ(log, (Log { "first began 1" })) << "the removed handler gets nothing, the added one waits";
    log.clear();
    frames(1); // drains the pool: `second` is gone
    // "added" did not claim touch 1, so the lift goes to `first` alone. Touch 2 is the first one
    // it is offered, and there its lower priority puts it in front.
    up(1, { 0, 0 });
    down(2, { 0, 0 });
    EXPECT_EQ(log, (Log { "first ended 1", "added began 2", "first began 2" }));
}

TEST_F(InputTest, SwitchingDispatchOffCancelsTheFingersDownAndDropsEventsUntilOn)
{
    Log log;
    Scene* scene = runScene();
    scene->addChild(LoggingLayer::standard(&log, "layer"));
    scene->addChild(LoggingLayer::targeted(&log, "scroller", -150, false, true));
    down(1, { 10, 10 });
    down(2, { 20, 20 });
    log.clear();
    // The cancel takes the same route as other events: a call per claimed touch for the targeted
    // handler, then one batch for the all-touches layer. The touches are forgotten as well, so the
    // count drops to zero.
    touches().setDispatchEvents(false);
    EXPECT_EQ(log, (Log { "scroller cancelled 1", "scroller cancelled 2", "layer all cancelled 1 2" }));
    EXPECT_EQ(touches().activeTouchCount(), 0u);
    log.clear();
    // Finger 3 goes down and up while dispatch is off and leaves no trace. The lift of finger 1 is
    // dropped too, since its press has already been cancelled.
    down(3, { 30, 30 });
    up(1, { 10, 10 });
    up(3, { 30, 30 });
    EXPECT_TRUE(log.empty());
    touches().setDispatchEvents(true);
    down(1, { 10, 10 });
    up(1, { 10, 10 });
    EXPECT_EQ(
        log, (Log { "scroller began 1", "layer all began 1", "scroller ended 1", "layer all ended 1" }));

    // Switched off by a handler in the middle of a dispatch: the touch being handed round stays
    // valid for the handlers after it.
    auto* first = LoggingLayer::targeted(&log, "first", -200, false, true);
    // The switch happens before `first` has returned its claim and before "scroller" was asked, so
    // just the all-touches layer hears the cancel. Both "scroller" and that layer are still
    // offered the press afterwards, which is why their "began" lines follow the cancel.
    first->onBegan = [&] { touches().setDispatchEvents(false); };
    scene->addChild(first);
    log.clear();
    down(4, { 40, 40 });
    EXPECT_EQ(
        log, (Log { "first began 4", "layer all cancelled 4", "scroller began 4", "layer all began 4" }));
    EXPECT_EQ(touches().activeTouchCount(), 0u);
    first->onBegan = {};
    touches().setDispatchEvents(true);
}

TEST_F(InputTest, TouchesKeepTheirStartPreviousAndViewLocations)
{
    // One and a half pixels per point: 130 * 1.5 = 195 across, and (480 - 170) * 1.5 = 465 down
    // from the top, for a view 480 points high.
    Director::shared().setSurfaceSize({ 480, 720 });
    Log log;
    Scene* scene = runScene();
    scene->addChild(LoggingLayer::standard(&log, "layer"));
    Touch* seen = nullptr;
    struct Grab : Layer {
        Touch** out;
        explicit Grab(Touch** o)
            : out(o)
        {
        }
        // Keeps the pointer past the dispatch. The test reads it while finger 3 is still down and
        // does not lift it before the checks.
        void touchesMoved(const std::vector<Touch*>& t) override { *out = t.front(); }
    };
    auto* grab = makeAutoreleased<Grab>(&seen);
    grab->setTouchEnabled(true);
    scene->addChild(grab);
    down(3, { 100, 200 });
    move(3, { 110, 190 });
    // A second move is needed to tell the three locations apart. After one move, the previous
    // location would still equal the start.
    move(3, { 130, 170 });
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->getId(), 3);
    EXPECT_EQ(seen->getStartLocation(), (Vec2 { 100, 200 }));
    EXPECT_EQ(seen->getPreviousLocation(), (Vec2 { 110, 190 }));
    EXPECT_EQ(seen->getLocation(), (Vec2 { 130, 170 }));
    // 480 x 720 pixels, top-left origin: (130, 170) points sit at (195, 465) pixels.
    const Vec2 view = seen->getLocationInView();
    EXPECT_NEAR(view.x, 195.f, 1e-3f);
    EXPECT_NEAR(view.y, 465.f, 1e-3f);
    const Vec2 back = Director::shared().convertToGL(view);
    EXPECT_NEAR(back.x, 130.f, 1e-3f);
    EXPECT_NEAR(back.y, 170.f, 1e-3f);
}

// An item of the given size whose callback logs its name and checks the sender.
MenuItem* loggingItem(Log* log, std::string name, Size size)
{
    MenuItem* item = nullptr;
    // The name and the log pointer are captured by value, because the callback runs long after
    // this function has returned. A sender that is not a MenuItem changes the logged text, so the
    // exact comparisons in the tests fail.
    item = MenuItem::create([log, name](Ref* sender) {
        log->push_back(name + (dynamic_cast<MenuItem*>(sender) ? " fired" : " fired without sender"));
    });
    // Gives the item the area that touches are tested against.
    item->setContentSize(size);
    return item;
}

TEST_F(InputTest, MenuHitsItemsInTheMenusSpaceAndFiresOnLiftOverTheSameItem)
{
    Log log;
    Scene* scene = runScene();
    MenuItem* item = loggingItem(&log, "item", { 40, 20 });
    item->setScale(2); // 80 x 40 around its position
    item->setRotation(90); // now 40 wide, 80 high
    Menu* menu = Menu::create({ item });
    menu->setPosition(100, 200);
    scene->addChild(menu);

    struct Tap {
        Vec2 down, up;
        bool fires;
    };
    // Around (100, 200) the turned item covers x 80 to 120 and y 160 to 240. The second tap stays
    // one point inside two opposite corners. (125, 200) would hit the unturned item, which spans x
    // 60 to 140, and y 250 lies past the top edge.
    const Tap taps[] = {
        { { 100, 200 }, { 100, 200 }, true }, // the centre
        { { 119, 239 }, { 81, 161 }, true }, // corners of the turned item
        { { 125, 200 }, { 125, 200 }, false }, // right of it: it is 40 wide after the turn
        { { 100, 200 }, { 100, 250 }, false }, // dragged off and lifted outside
        { { 100, 250 }, { 100, 200 }, false }, // began outside: not claimed
    };
    for (const Tap& tap : taps) {
        log.clear();
        down(1, tap.down);
        // A press on the item both selects it and starts tracking; a press outside does neither.
        // The two must agree in both cases.
        EXPECT_EQ(item->isSelected(), menu->isTracking());
        move(1, tap.up); // the menu follows the finger on moves; the lift fires what it is on
        // In the last tap the finger ends on the item, but the menu did not claim the press, so
        // neither the move nor the lift counts.
        up(1, tap.up);
        EXPECT_FALSE(item->isSelected());
        EXPECT_EQ(log, tap.fires ? Log { "item fired" } : Log {}) << tap.down.x << "," << tap.down.y;
    }
}

TEST_F(InputTest, MenuHitsFollowSquashedAndTurnedAncestors)
{
    Log log;
    Scene* scene = runScene();
    // A screen layer squashed to half its height about its top centre, as a banner makes room.
    Layer* squashed = Layer::create();
    // With the anchor on the top edge, y = 480 stays in place and everything below moves towards
    // it.
    squashed->setAnchorPoint({ 0.5f, 1.f });
    squashed->setScaleY(0.5f);
    scene->addChild(squashed);
    Menu* low = Menu::create({ loggingItem(&log, "squashed", { 40, 40 }) });
    low->setPosition(160, 240); // drawn at (160, 480 - 240 * 0.5) = (160, 360), 40 x 20
    squashed->addChild(low);
    // A quarter turn clockwise: the menu at (50, 0) inside lands at (100, 50) and the 40 x 20
    // item stands 20 wide and 40 high.
    Node* turned = Node::create();
    turned->setPosition(100, 100);
    // The turn takes the offset (50, 0) to (0, -50), and adding the parent's (100, 100) gives
    // (100, 50).
    turned->setRotation(90);
    scene->addChild(turned);
    Menu* side = Menu::create({ loggingItem(&log, "turned", { 40, 20 }) });
    side->setPosition(50, 0);
    turned->addChild(side);

    struct Tap {
        Vec2 at;
        Log fired;
    };
    // The squashed item covers y 350 to 370, so 369 hits and 372 misses. The turned one covers x
    // 90 to 110 and y 30 to 70, so (100, 68) hits and (115, 50) misses.
    const Tap taps[] = {
        { { 160, 360 }, { "squashed fired" } }, { { 160, 369 }, { "squashed fired" } },
        { { 160, 372 }, {} }, // above the squashed item
        { { 160, 240 }, {} }, // where it would be without the squash
        { { 100, 50 }, { "turned fired" } }, { { 100, 68 }, { "turned fired" } },
        { { 115, 50 }, {} }, // beside the turned item
        { { 150, 100 }, {} }, // where the menu would be without the turn
    };
    for (const Tap& tap : taps) {
        log.clear();
        down(1, tap.at);
        up(1, tap.at);
        EXPECT_EQ(log, tap.fired) << tap.at.x << "," << tap.at.y;
    }
}

TEST_F(InputTest, HiddenOrDisabledMenusAndItemsTakeNoTouches)
{
    Log log;
    Scene* scene = runScene();
    Layer* holder = Layer::create();
    scene->addChild(holder);
    MenuItem* item = loggingItem(&log, "item", { 50, 50 });
    Menu* menu = Menu::create({ item });
    menu->setPosition(100, 100);
    holder->addChild(menu);
    // True when the tap fired the item exactly once and logged nothing else. Clearing the log
    // first keeps the taps independent.
    auto tap = [&] {
        log.clear();
        down(1, { 100, 100 });
        up(1, { 100, 100 });
        return log == Log { "item fired" };
    };
    EXPECT_TRUE(tap());
    // Each switch is put back before the next one is tried, so a refused tap has a single cause.
    // The tap at the end of the series shows that nothing stayed off.
    holder->setVisible(false);
    EXPECT_FALSE(tap()) << "an ancestor is hidden";
    holder->setVisible(true);
    menu->setVisible(false);
    EXPECT_FALSE(tap()) << "the menu is hidden";
    menu->setVisible(true);
    item->setVisible(false);
    EXPECT_FALSE(tap()) << "the item is hidden";
    item->setVisible(true);
    item->setEnabled(false);
    EXPECT_FALSE(tap()) << "the item is disabled";
    item->setEnabled(true);
    menu->setEnabled(false);
    EXPECT_FALSE(tap()) << "the menu is disabled";
    // A disabled menu is taken out of the dispatcher altogether, so it is not merely turning
    // touches down.
    EXPECT_FALSE(touches().hasDelegate(static_cast<TargetedTouchDelegate*>(menu)));
    menu->setEnabled(true);
    EXPECT_TRUE(tap());

    // The touch switch turned off under a finger ends the press; once on again, taps work.
    for (bool viaSwitch : { true, false }) {
        SCOPED_TRACE(viaSwitch ? "touch switch" : "new priority");
        log.clear();
        down(1, { 100, 100 });
        // Without a real press here, the checks that the press has ended would pass for the wrong
        // reason.
        ASSERT_TRUE(item->isSelected());
        if (viaSwitch)
            menu->setTouchEnabled(false);
        else
            menu->setTouchPriority(1); // registers again: the claim is gone
        EXPECT_FALSE(item->isSelected());
        EXPECT_FALSE(menu->isTracking());
        up(1, { 100, 100 });
        EXPECT_TRUE(log.empty());
        // Both settings are restored in either round, whichever of them was changed, so the next
        // round starts from the same state.
        menu->setTouchEnabled(true);
        menu->setTouchPriority(Menu::kHandlerPriority);
        EXPECT_TRUE(tap());
    }

    // Scaled to nothing (kept out of sight, or about to pop in): no point is on the item, not
    // even one that lies inside its rectangle read without the transform.
    auto tapAt = [&](Vec2 p) {
        log.clear();
        down(1, p);
        up(1, p);
        return log == Log { "item fired" };
    };
    // Shrinks the ancestor, the menu and the item in turn, restoring each before the next. (20,
    // 20) lies inside a 50 x 50 rectangle at the origin, so a hit test that fell back to
    // untransformed points would wrongly fire there.
    for (Node* shrunk : { static_cast<Node*>(holder), static_cast<Node*>(menu), static_cast<Node*>(item) }) {
        shrunk->setScale(0);
        EXPECT_FALSE(tapAt({ 20, 20 }));
        EXPECT_FALSE(tapAt({ 100, 100 }));
        shrunk->setScale(1);
        EXPECT_TRUE(tapAt({ 100, 100 }));
    }
    // One zero axis is enough to flatten the item to a line, which must not be hit either.
    item->setScaleY(0);
    EXPECT_FALSE(tapAt({ 20, 20 }));
    EXPECT_FALSE(tapAt({ 100, 100 }));
}

TEST_F(InputTest, OverlappingMenusAllFireAndTheLayerStillHearsTheTouch)
{
    Log log;
    Scene* scene = runScene();
    scene->addChild(LoggingLayer::standard(&log, "layer"));
    Menu* a = Menu::create({ loggingItem(&log, "a", { 60, 60 }) });
    Menu* b = Menu::create({ loggingItem(&log, "b", { 60, 60 }) });
    a->setPosition(100, 100);
    // Menu a covers x 70 to 130 and b covers 90 to 150, so the tap at 110 is on both. Neither
    // swallows the touch. Items fire on the lift, after the layer has heard the press and before
    // it hears the lift.
    b->setPosition(120, 100);
    scene->addChild(a);
    scene->addChild(b);
    down(1, { 110, 100 });
    up(1, { 110, 100 });
    // b registered last, so it is served first.
    EXPECT_EQ(log, (Log { "layer all began 1", "b fired", "a fired", "layer all ended 1" }));

    // Enabling a menu again registers it again: now a comes first.
    a->setEnabled(false);
    a->setEnabled(true);
    log.clear();
    down(1, { 110, 100 });
    up(1, { 110, 100 });
    EXPECT_EQ(log, (Log { "layer all began 1", "a fired", "b fired", "layer all ended 1" }));
}

TEST_F(InputTest, DraggingOffAnItemUnselectsItAndOntoAnotherSelectsThatOne)
{
    Log log;
    Scene* scene = runScene();
    MenuItem* left = loggingItem(&log, "left", { 40, 40 });
    MenuItem* right = loggingItem(&log, "right", { 40, 40 });
    Menu* menu = Menu::create({ left, right });
    // Two widths of 40 and a gap of 20 make 100, centred on the menu: the left item runs from -50
    // to -10 and the right one from 10 to 50.
    menu->alignItemsHorizontally(20); // centres at -30 and +30
    EXPECT_EQ(left->getPosition(), (Vec2 { -30, 0 }));
    EXPECT_EQ(right->getPosition(), (Vec2 { 30, 0 }));
    menu->setPosition(160, 240);
    scene->addChild(menu);
    down(1, { 130, 240 });
    EXPECT_TRUE(left->isSelected());
    move(1, { 160, 240 }); // the gap
    EXPECT_FALSE(left->isSelected());
    EXPECT_FALSE(right->isSelected());
    // The menu keeps its claim while the finger crosses the gap, so it can select the other item
    // without a new press.
    move(1, { 190, 240 });
    EXPECT_TRUE(right->isSelected());
    up(1, { 190, 240 });
    EXPECT_EQ(log, (Log { "right fired" }));
    // A cancelled touch fires nothing.
    log.clear();
    down(2, { 130, 240 });
    touches().touchesCancelled({ { 2, { 130, 240 } } });
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, AMenuItemThatReplacesItsWholeMenuFromItsCallbackIsSafe)
{
    Log log;
    Scene* scene = runScene();
    // Declared ahead of the item because the callback captures it by reference, while the menu
    // itself can be created only once the item exists.
    Menu* menu = nullptr;
    MenuItem* item = MenuItem::create([&](Ref*) {
        // Runs inside the item's own activation. Removing the menu drops the scene's reference, so
        // the menu and the item must be kept alive until the callback and the code that called it
        // have returned.
        menu->removeFromParent();
        log.push_back("removed");
    });
    item->setContentSize({ 50, 50 });
    menu = Menu::create({ item });
    scene->addChild(menu);
    // Without this frame the autorelease pool would still hold the menu, and an object freed too
    // early during the callback would go unnoticed.
    frames(1); // only the scene keeps the menu now
    down(1, { 0, 0 });
    up(1, { 0, 0 });
    EXPECT_EQ(log, (Log { "removed" }));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The menu is gone, so a tap on the same spot must not reach the old item again.
    down(2, { 0, 0 });
    up(2, { 0, 0 });
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(InputTest, AnItemRemovedWhilePressedFiresNothingAndTheMenuTakesTheNextTouch)
{
    struct Removal {
        const char* what;
        std::function<void(Menu&, MenuItem&)> remove;
    };
    // Three ways for an item to leave, through the menu or through the item itself. Whichever is
    // used, the menu has to learn of it.
    const Removal removals[] = {
        { "remove child", [](Menu& m, MenuItem& i) { m.removeChild(&i); } },
        { "item leaves its parent", [](Menu&, MenuItem& i) { i.removeFromParent(); } },
        { "remove all children", [](Menu& m, MenuItem&) { m.removeAllChildren(); } },
    };
    for (const Removal& removal : removals) {
        SCOPED_TRACE(removal.what);
        Log log;
        Scene* scene = runScene();
        MenuItem* pressed = loggingItem(&log, "pressed", { 40, 40 });
        Menu* menu = Menu::create({ pressed });
        menu->setPosition(100, 100);
        scene->addChild(menu);
        down(1, { 100, 100 });
        ASSERT_EQ(menu->getSelectedItem(), pressed);
        removal.remove(*menu, *pressed);
        // The selection is dropped at the removal and not at the lift. The frame below destroys
        // the item, so a pointer kept until then would dangle.
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
        EXPECT_FALSE(menu->isTracking());
        frames(1); // the removed item dies with the pool
        up(1, { 100, 100 });
        EXPECT_TRUE(log.empty());
        // The menu is waiting again: a new item under the finger takes the next tap.
        MenuItem* next = loggingItem(&log, "next", { 40, 40 });
        // Added after finger 1 has lifted. It can be hit by finger 2 only if the menu no longer
        // believes it is tracking the first touch.
        menu->addChild(next);
        down(2, { 100, 100 });
        up(2, { 100, 100 });
        EXPECT_EQ(log, (Log { "next fired" }));
        // Drops this round's scene, so the next removal starts with a scene and a menu of its own.
        Director::shared().reset();
    }
}

TEST_F(InputTest, BackKeyReachesKeypadEnabledLayersOfTheRunningSceneOnly)
{
    Log log;
    Scene* first = runScene();
    // Made directly rather than through the helpers, so touch stays off and the keypad switch
    // alone decides what the layer hears.
    auto* listening = makeAutoreleased<LoggingLayer>(&log, "listening");
    listening->setKeypadEnabled(true);
    auto* deaf = makeAutoreleased<LoggingLayer>(&log, "deaf");
    first->addChild(listening);
    first->addChild(deaf);
    KeyDispatcher& keys = *Director::shared().getKeyDispatcher();
    keys.dispatchBack();
    EXPECT_EQ(log, (Log { "listening back" }));

    Scene* second = Scene::create();
    auto* next = makeAutoreleased<LoggingLayer>(&log, "next");
    next->setKeypadEnabled(true);
    second->addChild(next);
    Director::shared().replaceScene(second);
    // The replacement takes effect with the next frame. After it "listening" gets no key although
    // its keypad switch is still on, because its scene no longer runs.
    frames(1);
    log.clear();
    keys.dispatchBack();
    EXPECT_EQ(log, (Log { "next back" }));
    // Turning the switch off works at once on a layer in the running scene, with no frame in
    // between.
    next->setKeypadEnabled(false);
    log.clear();
    keys.dispatchBack();
    EXPECT_TRUE(log.empty());
}

} // namespace
