/*
 * Checks two engine parts that need no running scene: the mapping from surface pixels to design
 * coordinates, and notifications whose observers change the observer list during a post. The first
 * runs through a table; the second logs the calls in order.
 */
#include "engine/app/GLView.h"
#include "engine/base/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kite {
namespace {

// Pixels count down from the top left, window coordinates up from the bottom left. On a 1000x480
// surface, pixel (500, 120) gives x = 500 * 320/1000 = 160 and y = 480 - 120 = 360.
struct ViewCase {
    Size frame;
    Vec2 pixelsTopLeft;
    Vec2 expectedWindow;
};

TEST(GLView, ExactFitStretchesEachAxisOnItsOwn)
{
    const ViewCase cases[] = {
        {{320, 480}, {0, 0}, {0, 480}},
        {{320, 480}, {320, 480}, {320, 0}},
        {{640, 960}, {320, 480}, {160, 240}},
        // A wide surface distorts rather than adding borders: x and y scale differently.
        {{1080, 1920}, {540, 1920}, {160, 0}},
        {{1000, 480}, {500, 120}, {160, 360}},
    };
    for (const auto& c : cases) {
        GLView view(c.frame);
        view.setDesignResolutionSize(320, 480, ResolutionPolicy::ExactFit);
        const Vec2 window = view.convertViewToWindow(c.pixelsTopLeft);
        EXPECT_FLOAT_EQ(window.x, c.expectedWindow.x) << c.frame.width << "x" << c.frame.height;
        EXPECT_FLOAT_EQ(window.y, c.expectedWindow.y) << c.frame.width << "x" << c.frame.height;
    }
}

TEST(NotificationCenter, CallsObserversOfTheNameInOrderAndSurvivesRemovalDuringAPost)
{
    NotificationCenter center;
    std::vector<std::string> calls;
    // Only the addresses matter: they identify the owner.
    int ownerA = 0;
    int ownerB = 0;
    center.addObserver(&ownerA, "event_come_to_foreground", [&](Ref*) {
        calls.push_back("A");
        center.removeAllObservers(&ownerB); // B must not run any more in this post
        // Added during the post, so it must wait for a later one.
        center.addObserver(&ownerA, "event_come_to_foreground", [&](Ref*) { calls.push_back("late"); });
    });
    center.addObserver(&ownerB, "event_come_to_foreground", [&](Ref*) { calls.push_back("B"); });
    center.addObserver(&ownerB, "other", [&](Ref*) { calls.push_back("other"); });

    center.postNotification("event_come_to_foreground");
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));

    calls.clear();
    // Removes both of A's observers for this name, the late one included.
    center.removeObserver(&ownerA, "event_come_to_foreground");
    center.postNotification("event_come_to_foreground");
    center.postNotification("other");
    EXPECT_TRUE(calls.empty()) << "removed observers and those of other owners stay silent";
}

} // namespace
} // namespace kite
