// The HTTP client against a real server on 127.0.0.1 (HttpTestServer, in this process).

#include "HttpTestServer.h"
#include "ServiceTestHelpers.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

using kite::HttpClient;
using kite::HttpRequest;
using kite::HttpResponse;
using kite::RefPtr;
using namespace std::chrono_literals;

// The destructor writes through the pointer, so a test can see the moment the last reference is
// dropped. The bool must outlive the object, which is why the tests declare it before the target.
struct Target : kite::Ref {
    explicit Target(bool* destroyed)
        : destroyed(destroyed)
    {
    }
    ~Target() override { *destroyed = true; }
    bool* destroyed;
};

// What a callback saw, copied out of the response.
struct Seen {
    long code = -1;
    bool ok = false;
    std::string body;
    std::string error;
    std::string tag;
    // Taken inside the callback, so a test can compare it with its own thread and notice a
    // delivery made on the worker.
    std::thread::id thread;
};

// Members are built in the order they are declared and destroyed in reverse, so the environment is
// set before the server starts and put back after the server is gone.
class HttpTest : public ::testing::Test {
protected:
    // A proxy from the environment would take the loopback requests elsewhere.
    kite::test::ScopedEnv m_noProxy { "no_proxy", "*" };
    // A null value removes the variable for the length of the test instead of setting it to
    // something.
    kite::test::ScopedEnv m_noHttpProxy { "http_proxy", nullptr };
    kite::test::ScopedEnv m_noAllProxy { "ALL_PROXY", nullptr };
    kite::test::HttpTestServer m_server;

    // The callback holds a reference to `seen`, so that optional must stay alive until delivery or
    // shutdown. `adopt` takes over the reference that `new` starts with. Callers may pass the
    // returned temporary straight to `send`, since the client keeps the request alive while it is
    // pending.
    RefPtr<HttpRequest> makeRequest(const std::string& url, std::optional<Seen>& seen,
        kite::Ref* target = nullptr, HttpRequest::Type type = HttpRequest::Type::Get)
    {
        RefPtr<HttpRequest> request = RefPtr<HttpRequest>::adopt(new HttpRequest);
        request->setUrl(url);
        request->setRequestType(type);
        request->setTag("POST test1");
        // `seen` stays without a value until the callback runs, so `has_value()` separates a
        // request that was never delivered from one delivered as a failure.
        request->setResponseCallback(target, [&seen](HttpResponse& r) {
            seen = Seen { r.getResponseCode(), r.isSucceed(), r.getResponseData(), r.getErrorBuffer(),
                r.getHttpRequest()->getTag(), std::this_thread::get_id() };
        });
        return request;
    }

    // Plays the game loop: one dispatch per "frame" until nothing is pending.
    static void runFramesUntilDelivered(HttpClient& client)
    {
        // The deadline only stops a broken client from hanging the run. ADD_FAILURE records the
        // problem and returns to the caller, whose own checks then still run.
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        // The count covers requests sent from inside a callback too, so a chain of requests is
        // played to its end in one call.
        while (client.pendingCount() > 0) {
            if (std::chrono::steady_clock::now() > giveUp) {
                ADD_FAILURE() << "responses never arrived";
                return;
            }
            std::this_thread::sleep_for(2ms);
            client.dispatchResponses();
        }
    }
};

TEST_F(HttpTest, GetDeliversCodeBodyAndTagOnTheCallingThreadOnlyWhenDispatched)
{
    // Must be in place before `send`, or the "http" event would be missed.
    kite::test::EventCapture events;
    HttpClient client;
    std::optional<Seen> seen;
    const std::string url = m_server.url("/ok?v=1&cd=HelloWorld&qt=2500");
    client.send(makeRequest(url, seen).get());

    // Without a dispatch nothing is delivered, however long the worker has had.
    while (m_server.requestLines().empty())
        std::this_thread::sleep_for(1ms);
    // The server has seen the request line by now, but its answer may still be on the way. The
    // pause lets it reach the client, so the check below is about a response held back rather than
    // one that had not come yet.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(seen.has_value());

    runFramesUntilDelivered(client);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->code, 200);
    EXPECT_TRUE(seen->ok);
    EXPECT_EQ(seen->body, "hello from the test server");
    EXPECT_EQ(seen->tag, "POST test1");
    EXPECT_EQ(seen->thread, std::this_thread::get_id());
    // Comparing the whole list shows that the query arrived unchanged and that one request was
    // made, without a retry.
    EXPECT_EQ(
        m_server.requestLines(), std::vector<std::string> { "GET /ok?v=1&cd=HelloWorld&qt=2500 HTTP/1.1" });

    ASSERT_EQ(events.ofType("http").size(), 1u);
    EXPECT_EQ(events.ofType("http")[0].fields, (nlohmann::json { { "method", "GET" }, { "url", url } }));
    ASSERT_EQ(events.ofType("http_done").size(), 1u);
    EXPECT_EQ(events.ofType("http_done")[0].fields, (nlohmann::json { { "code", 200 }, { "ok", true } }));
}

TEST_F(HttpTest, FailuresAreDeliveredWithCodeAndErrorText)
{
    struct Case {
        std::string name;
        std::string url;
        // 0 means no HTTP status was received. When a status did arrive it is kept although the
        // request failed: 302 for a refused redirect, 200 for a body over the cap.
        long code;
        bool reachesServer;
        // Fragments such as "onnect" and "rotocol" leave out the first letter, so the match works
        // whether the message writes it as a capital or not.
        std::string errorContains;
    };
    const int closed = kite::test::HttpTestServer::closedPort();
    // The size case asks for 1048576 + 1 = 1048577 bytes. Its expected text spells the cap out, so
    // a change to `kMaxBodyBytes` must be made there too.
    const std::vector<Case> cases = {
        { "not found", m_server.url("/missing"), 404, true, "404" },
        { "closed port", "http://127.0.0.1:" + std::to_string(closed) + "/ok", 0, false, "onnect" },
        { "slow answer", m_server.url("/slow"), 0, true, "timed out" },
        { "other protocol", "ftp://127.0.0.1:" + std::to_string(m_server.port()) + "/ok", 0, false,
            "rotocol" },
        { "file address", "file:///etc/hostname", 0, false, "rotocol" },
        { "redirect to a file", m_server.url("/redirect?to=file:///etc/hostname"), 302, true, "rotocol" },
        // curl would follow ftp redirects by default.
        { "redirect to ftp",
            m_server.url("/redirect?to=ftp://127.0.0.1:" + std::to_string(m_server.port()) + "/ok"), 302,
            true, "rotocol" },
        { "body too large", m_server.url("/bytes/" + std::to_string(HttpClient::kMaxBodyBytes + 1)), 200,
            true, "larger than 1048576" },
        { "not an address", "::nonsense::", 0, false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kite::test::EventCapture events;
        // A new client and a new event capture for each case keep the count of "http_done" events
        // at one. The server is shared by the whole table.
        HttpClient client;
        // Both limits are far below the defaults, so the slow case fails in moments rather than
        // after 15 seconds.
        client.setTimeouts(2000ms, 400ms);
        std::optional<Seen> seen;
        // The server's list grows from case to case, so reaching the server is judged by growth
        // past this count and not by the list being empty.
        const std::size_t before = m_server.requestLines().size();
        client.send(makeRequest(c.url, seen).get());
        runFramesUntilDelivered(client);
        ASSERT_TRUE(seen.has_value());
        EXPECT_FALSE(seen->ok);
        EXPECT_EQ(seen->code, c.code);
        EXPECT_FALSE(seen->error.empty());
        EXPECT_NE(seen->error.find(c.errorContains), std::string::npos) << seen->error;
        EXPECT_EQ(m_server.requestLines().size() > before, c.reachesServer);
        ASSERT_EQ(events.ofType("http_done").size(), 1u);
        EXPECT_EQ(
            events.ofType("http_done")[0].fields, (nlohmann::json { { "code", c.code }, { "ok", false } }));
    }
}

// Two requests are outstanding on one client here. The redirect must report the final 200 and not
// the 302 it passed through. The second body is exactly `kMaxBodyBytes` long, which shows that the
// cap itself is allowed; the failure table covers one byte more.
TEST_F(HttpTest, RedirectsToHttpAreFollowedAndBodiesUpToTheCapArrive)
{
    HttpClient client;
    std::optional<Seen> redirected, atCap;
    client.send(
        makeRequest(m_server.url("/redirect?to=" + m_server.url("/ok-after-redirect")), redirected).get());
    client.send(
        makeRequest(m_server.url("/bytes/" + std::to_string(HttpClient::kMaxBodyBytes)), atCap).get());
    runFramesUntilDelivered(client);
    ASSERT_TRUE(redirected && atCap);
    EXPECT_EQ(redirected->code, 200);
    EXPECT_TRUE(redirected->ok);
    EXPECT_EQ(redirected->body, "hello from the test server");
    EXPECT_TRUE(atCap->ok) << atCap->error;
    EXPECT_EQ(atCap->body, std::string(HttpClient::kMaxBodyBytes, 'q'));
}

TEST_F(HttpTest, PostSendsItsBody)
{
    kite::test::EventCapture events;
    HttpClient client;
    std::optional<Seen> seen;
    auto request = makeRequest(m_server.url("/echo"), seen, nullptr, HttpRequest::Type::Post);
    // The length is given because the data holds a zero byte. Built from the pointer alone, the
    // string would end right after "binary=".
    const std::string body("key=value&binary=\0\x01end", 22);
    request->setRequestData(body.data(), body.size());
    client.send(request.get());
    runFramesUntilDelivered(client);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->body, body);
    EXPECT_EQ(m_server.requestLines(), std::vector<std::string> { "POST /echo HTTP/1.1" });
    // The echo shows the body survived both directions; this shows what the server itself
    // received, so an error on the way out can be told from one on the way back.
    EXPECT_EQ(m_server.requestBodies(), std::vector<std::string> { body });
    EXPECT_EQ(events.ofType("http")[0].fields["method"], "POST");
}

TEST_F(HttpTest, TargetLivesUntilItsCallbackRanAndIsReleasedRightAfter)
{
    HttpClient client;
    bool destroyed = false;
    // Has no value until the callback runs, so a callback that never came is not mistaken for a
    // target that died too early.
    std::optional<bool> aliveInCallback;
    {
        RefPtr<Target> target = RefPtr<Target>::adopt(new Target(&destroyed));
        RefPtr<HttpRequest> request = RefPtr<HttpRequest>::adopt(new HttpRequest);
        request->setUrl(m_server.url("/ok"));
        // The lambda captures references to local variables and does not hold the target. After
        // the block, the target lives only through the request that the client keeps.
        request->setResponseCallback(target.get(), [&](HttpResponse&) { aliveInCallback = !destroyed; });
        client.send(request.get());
    } // the game drops every reference of its own, as a layer leaving the scene would
    EXPECT_FALSE(destroyed);
    runFramesUntilDelivered(client);
    ASSERT_TRUE(aliveInCallback.has_value());
    EXPECT_TRUE(*aliveInCallback);
    // The client still exists at this point, so the release comes from the delivery and not from
    // the client's destructor.
    EXPECT_TRUE(destroyed) << "the request let go of its target once the callback ran";
}

TEST_F(HttpTest, CallbackMaySendAnotherRequest)
{
    HttpClient client;
    std::optional<Seen> second;
    RefPtr<HttpRequest> followUp = makeRequest(m_server.url("/ok-second"), second);
    RefPtr<HttpRequest> first = RefPtr<HttpRequest>::adopt(new HttpRequest);
    first->setUrl(m_server.url("/ok-first"));
    // This `send` runs inside `dispatchResponses`, so the client must accept new requests while it
    // is handing out responses. The pending count must not be seen as zero in between, or the loop
    // below would stop before the second answer.
    first->setResponseCallback(nullptr, [&](HttpResponse&) { client.send(followUp.get()); });
    client.send(first.get());
    runFramesUntilDelivered(client);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->code, 200);
    EXPECT_EQ(m_server.requestLines().size(), 2u);
}

TEST_F(HttpTest, ShutdownDoesNotWaitForASlowServerAndReleasesTargets)
{
    bool destroyed = false;
    std::optional<Seen> seen;
    auto client = std::make_unique<HttpClient>();
    ASSERT_EQ(client->totalTimeout(), 15000ms); // the slow answer would keep a timed-out wait busy
    ASSERT_EQ(client->connectTimeout(), 5000ms);
    {
        RefPtr<Target> target = RefPtr<Target>::adopt(new Target(&destroyed));
        client->send(makeRequest(m_server.url("/slow"), seen, target.get()).get());
    }
    // Shutting down before the request has reached the server would test a queued request. Waiting
    // for the request line makes sure a transfer is really under way.
    while (m_server.requestLines().empty())
        std::this_thread::sleep_for(1ms);
    // Returns at once; a hang here is caught by the test's time limit rather than a timer.
    client->shutdown();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(seen.has_value()) << "no callback after shutdown";
    EXPECT_EQ(client->pendingCount(), 0u);

    // Starts after the first shutdown, so the count below covers just the message for the refused
    // request.
    kite::test::LogCapture log;
    std::optional<Seen> late;
    bool lateDestroyed = false;
    {
        RefPtr<Target> target = RefPtr<Target>::adopt(new Target(&lateDestroyed));
        client->send(makeRequest(m_server.url("/ok"), late, target.get()).get());
    }
    EXPECT_TRUE(lateDestroyed) << "a refused request keeps nothing alive";
    EXPECT_EQ(log.countContaining("shut down"), 1);
    // Destroys a client that was already shut down, so the destructor has to cope with finding
    // that work done.
    client.reset();
}

TEST_F(HttpTest, FrameHookIsAskedForFramesOnlyWhileRequestsAreOut)
{
    HttpClient client;
    std::vector<bool> asks;
    // The hook hears about changes, not about each request: `true` when the first request goes
    // out, nothing for the second, and `false` once both are delivered. The first check is stable
    // even if the worker is quick, since nothing is delivered before a dispatch.
    client.setFrameHook([&asks](HttpClient&, bool want) { asks.push_back(want); });
    std::optional<Seen> a, b;
    client.send(makeRequest(m_server.url("/ok-a"), a).get());
    client.send(makeRequest(m_server.url("/ok-b"), b).get());
    EXPECT_EQ(asks, std::vector<bool> { true });
    runFramesUntilDelivered(client);
    EXPECT_EQ(asks, (std::vector<bool> { true, false }));
}

TEST_F(HttpTest, DirectorFramesDeliverResponsesWithoutAnyExplicitDispatch)
{
    kite::Director& director = kite::Director::shared();
    // The director is shared by the whole process, so anything an earlier test scheduled is
    // dropped first.
    director.reset();
    HttpClient client;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::optional<Seen> seen;
        client.send(makeRequest(m_server.url("/ok"), seen).get());
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (!seen && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(2ms);
            // No hook is set and `dispatchResponses` is not called, so the delivery can come only
            // from what the client scheduled with the director.
            director.step(1.f / 60);
        }
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->code, 200);
        EXPECT_EQ(client.pendingCount(), 0u);
        // A reset drops every schedule; the next send must schedule the delivery again.
        director.reset();
    }
}

} // namespace
