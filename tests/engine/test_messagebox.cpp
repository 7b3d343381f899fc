/*
 * Checks that a message box reports an event for each notice, logs it when no presenter is
 * installed, and calls an installed presenter only after that event.
 */
#include "ServiceTestHelpers.h"
#include "engine/platform/MessageBox.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using kite::MessageBox;

// The presenter is static state that outlives a test. Clearing it in a destructor also covers a
// failed ASSERT, which returns early from the test body.
struct PresenterReset {
    ~PresenterReset() { MessageBox::setPresenter({}); }
};

TEST(MessageBox, HeadlessShowLogsAndReportsAndReturns)
{
    PresenterReset reset;
    MessageBox::setPresenter({});
    kite::test::LogCapture log;
    kite::test::EventCapture events;
    MessageBox::show("AdColony ad Available", "AdColony ad Available");
    MessageBox::show("AdColony Video Compelte", "AdColony Video Compelte");

    const auto shown = events.ofType("messagebox");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].fields,
        (nlohmann::json { { "title", "AdColony ad Available" }, { "message", "AdColony ad Available" } }));
    EXPECT_EQ(shown[1].fields["title"], "AdColony Video Compelte");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].find("AdColony Video Compelte"), std::string::npos);
}

TEST(MessageBox, InstalledPresenterGetsEveryNoticeAfterTheEvent)
{
    PresenterReset reset;
    kite::test::EventCapture events;
    std::vector<std::pair<std::string, std::string>> presented;
    std::size_t eventsWhenPresented = 0;
    // The lambda refers to this test's locals, so it must not stay installed once they are gone;
    // `reset` sees to that.
    MessageBox::setPresenter([&](std::string_view title, std::string_view message) {
        presented.emplace_back(title, message);
        // Read while the presenter runs: 1 means the event was already recorded, 0 would mean the
        // dialog came first.
        eventsWhenPresented = events.events.size();
    });
    MessageBox::show("Title", "Message text");
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented[0], (std::pair<std::string, std::string> { "Title", "Message text" }));
    EXPECT_EQ(eventsWhenPresented, 1u) << "the event is out before a dialog can block";
}

TEST(MessageBox, NativeDialogWithoutADisplayLogsInsteadOfBlocking)
{
    kite::test::ScopedEnv display("DISPLAY", nullptr);
    kite::test::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    kite::test::LogCapture log;
    MessageBox::nativePresenter(nullptr)("Title", "Message");
    EXPECT_EQ(log.countContaining("cannot show a dialog"), 1);
}

} // namespace
