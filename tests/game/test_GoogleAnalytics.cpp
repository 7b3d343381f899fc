// Analytics hits against a real HTTP server on 127.0.0.1, and against a port nobody listens on.

#include "GameTestSupport.h"
#include "GoogleAnalytics.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "tests/engine/HttpTestServer.h"

#include <chrono>
#include <sstream>

namespace {

using game::test::GameTest;

// Everything up to the screen name, compared character by character, so a changed key, value or
// order fails. The tracking id appears twice: as tid, and after the application name in cid.
constexpr const char* kQueryBeforeScreen
    = "v=1&ul=en-us&t=appview&sr=320x480&an=Quillimo&a=448166238&tid=UA-31415926-5&aid=com.orvanta.quillimo"
      "&cid=QuillimoUA-31415926-5&_u=.sB&av=4.0&_v=ma1b3&cd=";
constexpr const char* kQueryAfterScreen = "&qt=2500&z=185";

// Runs one layer inside a live scene, to which each test adds an analytics node as a game screen
// would. The endpoint and the tracking id are static settings that outlive a test, so they are put
// to their defaults both before and after each one.
class GoogleAnalyticsTest : public GameTest {
protected:
    GoogleAnalyticsTest()
    {
        GoogleAnalytics::setCollectEndpoint(GoogleAnalytics::kDefaultEndpoint);
        GoogleAnalytics::setTrackingId(GoogleAnalytics::kDefaultTrackingId);
        scene = kite::Scene::create();
        screen = kite::Layer::create();
        scene->addChild(screen);
        kite::Director::shared().runWithScene(scene);
    }
    ~GoogleAnalyticsTest() override
    {
        GoogleAnalytics::setCollectEndpoint(GoogleAnalytics::kDefaultEndpoint);
        GoogleAnalytics::setTrackingId(GoogleAnalytics::kDefaultTrackingId);
    }

    // What a screen does during its set-up.
    void openScreen(const char* name)
    {
        // A failed ASSERT here leaves only this helper, not the calling test, which goes on to its
        // own checks.
        GoogleAnalytics* analytics = GoogleAnalytics::create();
        ASSERT_NE(analytics, nullptr);
        EXPECT_TRUE(analytics->isTouchEnabled());
        screen->addChild(analytics);
        analytics->call_google_analytics(name);
    }

    // The response lines the game wrote, in their order (the client's error text cut off).
    std::vector<std::string> responseLines() const
    {
        // Keeps just the lines of the response handling, so other log output cannot disturb the
        // comparison. The error text varies with the HTTP client, hence only its prefix is kept.
        std::vector<std::string> out;
        for (const std::string& line : log.lines) {
            if (line.starts_with("error buffer: "))
                out.emplace_back("error buffer: ");
            else if (line.ends_with(" completed") || line.starts_with("response ")
                || line == "Success. Thank You")
                out.push_back(line);
        }
        return out;
    }

    game::test::DirectLocalHttp directLocalHttp;
    kite::Scene* scene = nullptr;
    kite::Layer* screen = nullptr;
};

TEST_F(GoogleAnalyticsTest, TheQueryHasEveryKeyInTheProtocolOrderWithTheScreenNameUnchanged)
{
    // The last name holds a space and an ampersand: both must appear in the query as they are,
    // without percent encoding.
    for (const char* name :
        { "HelloWorld", "CharSelectionScreen", "Snippora", "MakeUp", "DressUp", "a b&c" }) {
        EXPECT_EQ(
            GoogleAnalytics::hitQuery(name), std::string(kQueryBeforeScreen) + name + kQueryAfterScreen);
        EXPECT_EQ(GoogleAnalytics::hitUrl(name),
            std::string("http://www.google-analytics.com/collect?") + kQueryBeforeScreen + name
                + kQueryAfterScreen);
    }
}

TEST_F(GoogleAnalyticsTest, TheTrackingIdSettingFeedsBothTidAndTheClientId)
{
    GoogleAnalytics::setTrackingId("UA-1-2");
    const std::string query = GoogleAnalytics::hitQuery("MakeUp");
    // The ampersands on both sides make the whole value match, so a longer id that merely begins
    // with UA-1-2 would not pass.
    EXPECT_NE(query.find("&tid=UA-1-2&"), std::string::npos) << query;
    EXPECT_NE(query.find("&cid=QuillimoUA-1-2&"), std::string::npos) << query;
}

TEST_F(GoogleAnalyticsTest, OneScreenOpeningSendsExactlyOneGetWithTheExactRequestLine)
{
    kite::test::HttpTestServer server;
    GoogleAnalytics::setCollectEndpoint(server.url("/collect"));

    openScreen("MakeUp");
    // The request is answered while frames run, so the server's list and the log are read only
    // after this.
    framesUntilAnswered();

    const std::vector<std::string> lines = server.requestLines();
    ASSERT_EQ(lines.size(), 1u);
    // The request line carries just the path and query; the full address with host and port is
    // checked in the recorded event below.
    EXPECT_EQ(lines[0],
        std::string("GET /collect?") + kQueryBeforeScreen + "MakeUp" + kQueryAfterScreen + " HTTP/1.1");

    const std::vector<nlohmann::json> sent = eventsOf("http");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"], "GET");
    EXPECT_EQ(sent[0]["url"], server.url("/collect?") + kQueryBeforeScreen + "MakeUp" + kQueryAfterScreen);

    // /collect is not a path of the test server: it answers 404, which the game only logs.
    EXPECT_EQ(log.countContaining("POST test1 completed"), 1);
    EXPECT_EQ(log.countContaining("response code: 404"), 1);
    EXPECT_EQ(log.countContaining("response code: HTTP Status Code: 404, tag = POST test1"), 1);
    EXPECT_EQ(log.countContaining("Success. Thank You"), 0);
    // The request itself completed, yet a 404 counts as a failure: "completed" and "response
    // failed" are both logged.
    EXPECT_EQ(log.countContaining("response failed"), 1);
    EXPECT_EQ(responseLines(),
        (std::vector<std::string> { "POST test1 completed", "response code: 404",
            "response code: HTTP Status Code: 404, tag = POST test1", "response failed", "error buffer: " }));
}

TEST_F(GoogleAnalyticsTest, ASuccessfulHitLogsThanksAndWritesTheBodyToStandardOutput)
{
    kite::test::HttpTestServer server;
    GoogleAnalytics::setCollectEndpoint(server.url("/ok/collect"));

    std::ostringstream captured;
    // Standard output is diverted into a local stream. The old buffer goes back before the first
    // check, so test messages print normally and std::cout is not left pointing at a destroyed
    // stream.
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    openScreen("HelloWorld");
    framesUntilAnswered();
    std::cout.rdbuf(old);

    EXPECT_EQ(captured.str(), "Http Test, dump data: hello from the test server\n");
    EXPECT_EQ(log.countContaining("response code: 200"), 1);
    EXPECT_EQ(log.countContaining("Success. Thank You"), 1);
    EXPECT_EQ(log.countContaining("response failed"), 0);
    // The body goes to standard output only, never to the log.
    EXPECT_EQ(log.countContaining("hello from the test server"), 0);
    // A success ends with the thanks; there is no "response failed" and no "error buffer: " line
    // after it.
    EXPECT_EQ(responseLines(),
        (std::vector<std::string> { "POST test1 completed", "response code: 200",
            "response code: HTTP Status Code: 200, tag = POST test1", "Success. Thank You" }));
    ASSERT_EQ(server.requestLines().size(), 1u);
    EXPECT_NE(server.requestLines()[0].find("&cd=HelloWorld&qt=2500&z=185 HTTP/1.1"), std::string::npos);
}

TEST_F(GoogleAnalyticsTest, WithoutAServerTheHitIsLostAndOnlyTheFailureIsLogged)
{
    const int port = kite::test::HttpTestServer::closedPort();
    GoogleAnalytics::setCollectEndpoint("http://127.0.0.1:" + std::to_string(port) + "/collect");

    openScreen("DressUp");
    framesUntilAnswered();

    // No HTTP answer arrived, so the status code stays 0, while the handler still runs and logs
    // the same sequence as for a 404.
    EXPECT_EQ(log.countContaining("response code: 0"), 1);
    EXPECT_EQ(log.countContaining("response failed"), 1);
    EXPECT_EQ(responseLines(),
        (std::vector<std::string> { "POST test1 completed", "response code: 0",
            "response code: HTTP Status Code: 0, tag = POST test1", "response failed", "error buffer: " }));
    // Exactly one such line exists, so the search below finds the right one.
    EXPECT_EQ(log.countContaining("error buffer: "), 1);
    const auto errorLine = std::find_if(log.lines.begin(), log.lines.end(),
        [](const std::string& l) { return l.starts_with("error buffer: "); });
    ASSERT_NE(errorLine, log.lines.end());
    // responseLines() cuts this text off, so its presence needs a check on the raw log line.
    // Longer than the bare prefix is enough, as the wording belongs to the client.
    EXPECT_GT(errorLine->size(), std::string("error buffer: ").size())
        << "the client's error text is missing";
    const std::vector<nlohmann::json> done = eventsOf("http_done");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]["ok"], false);
    // The screen goes on: the layer is still running and frames still advance.
    EXPECT_TRUE(screen->isRunning());
}

TEST_F(GoogleAnalyticsTest, AnEmptyEndpointSendsNothing)
{
    GoogleAnalytics::setCollectEndpoint("");
    EXPECT_EQ(GoogleAnalytics::hitUrl("MakeUp"), "");
    openScreen("MakeUp");
    // Looked at right after the call and before a frame runs; the two frames that follow would
    // bring out a request sent late.
    EXPECT_EQ(kite::HttpClient::shared().pendingCount(), 0u);
    frames(2);
    EXPECT_TRUE(eventsOf("http").empty());
}

TEST_F(GoogleAnalyticsTest, TheRequestKeepsTheSenderAliveUntilItsResponseWasHandled)
{
    kite::test::HttpTestServer server;
    GoogleAnalytics::setCollectEndpoint(server.url("/ok"));
    GoogleAnalytics* analytics = GoogleAnalytics::create();
    screen->addChild(analytics);
    analytics->call_google_analytics("Snippora");
    // The screen goes away before the answer arrives.
    screen->removeChild(analytics);
    // The parent has let go, so what keeps the object valid for this read is the request's own
    // reference. Without it the pointer would already dangle here.
    EXPECT_GE(analytics->referenceCount(), 1u);
    framesUntilAnswered();
    // Once the answer is handled the sender may be gone, so from here on the test reads the log
    // and no longer the pointer.
    EXPECT_EQ(log.countContaining("POST test1 completed"), 1);
}

} // namespace
