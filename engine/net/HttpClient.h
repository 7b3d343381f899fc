#pragma once

// Asynchronous HTTP for the game (the analytics hits): GET and POST on one worker thread
// (HttpWorker, libcurl), responses delivered on the game thread by dispatchResponses, which the
// director's scheduler runs once per frame while requests are out. Only http and https are
// spoken, redirects included; connect and total timeouts default to 5 s and 15 s; a body larger
// than 1 MiB fails the request. Each send reports an `http` event {method, url}, each delivery an
// `http_done` event {code, ok}. Game thread only, apart from the worker inside.

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpWorker.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

namespace kite {

class HttpClient {
public:
    static HttpClient& shared();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Retains the request until its response has been delivered.
    void send(HttpRequest* request);
    // Runs the callbacks of every finished request, in the order they finished.
    void dispatchResponses();
    // Stops the worker at once (running transfers are aborted); undelivered requests let go of
    // their targets without a callback. Later sends are refused.
    void shutdown();

    std::size_t pendingCount() const { return m_pending.size(); }

    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
    std::chrono::milliseconds connectTimeout() const { return m_connectTimeout; }
    std::chrono::milliseconds totalTimeout() const { return m_totalTimeout; }

    // How dispatchResponses gets called each frame. By default the client schedules it on the
    // director's scheduler while requests are out; a hook replaces that (called with true when the
    // first request goes out, false when none is left).
    using FrameHook = std::function<void(HttpClient& client, bool wantFrames)>;
    void setFrameHook(FrameHook hook) { m_frameHook = std::move(hook); }

    static constexpr std::size_t kMaxBodyBytes = 1u << 20;

private:
    void wantFrames(bool want);
    void scheduleOnDirector(bool want);

    HttpWorker m_worker;
    std::map<std::uint64_t, RefPtr<HttpRequest>> m_pending;
    std::uint64_t m_lastSerial = 0;
    bool m_shutDown = false;
    bool m_framesWanted = false;
    FrameHook m_frameHook;
    std::chrono::milliseconds m_connectTimeout { 5000 };
    std::chrono::milliseconds m_totalTimeout { 15000 };
};

} // namespace kite
