/*
 * Sends requests through a worker and delivers their results from dispatchResponses, which runs as
 * a scheduled callback or is called by whoever serves m_frameHook. Each job gets a serial, and
 * m_pending maps it to the request until the result arrives. Frames are asked for while requests
 * are pending and given up when the table is empty. Shutdown is final: later sends are logged and
 * dropped.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <utility>

namespace kite {
namespace {

const std::string kDispatchKey = "kite.http.dispatchResponses";

} // namespace

HttpClient& HttpClient::shared()
{
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() { shutdown(); }

// Copied into each job by send, so a change affects later requests only.
void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total)
{
    m_connectTimeout = connect;
    m_totalTimeout = total;
}

void HttpClient::send(HttpRequest* request)
{
    if (!request) return;
    const char* method = HttpRequest::methodName(request->getRequestType());
    Events::emit("http", { { "method", method }, { "url", request->getUrl() } });
    if (m_shutDown) {
        log("http: the client is shut down; {} {} is not sent", method, request->getUrl());
        return;
    }
    HttpWorker::Job job;
    job.serial = ++m_lastSerial;
    job.post = request->getRequestType() == HttpRequest::Type::Post;
    job.url = request->getUrl();
    job.body = request->getRequestData();
    job.connectTimeout = m_connectTimeout;
    job.totalTimeout = m_totalTimeout;
    job.maxBodyBytes = kMaxBodyBytes;
    if (!m_worker.submit(std::move(job))) {
        log("http: cannot send {} {}", method, request->getUrl());
        return;
    }
    // Holds a reference until the result is delivered or shutdown runs, so the caller may release
    // its own after send.
    m_pending.emplace(m_lastSerial, RefPtr<HttpRequest>(request));
    wantFrames(true);
}

void HttpClient::dispatchResponses()
{
    for (HttpWorker::Result& result : m_worker.takeResults()) {
        auto found = m_pending.find(result.serial);
        // A callback that calls shutdown empties the table, and the results left in this loop are
        // then skipped.
        if (found == m_pending.end()) continue;
        // Out of the table before the callback, which may send again.
        RefPtr<HttpRequest> request = std::move(found->second);
        m_pending.erase(found);

        // A 204 is ok; a 404 is completed but not ok and gets the error "HTTP status 404". A
        // request that did not complete keeps the worker's error text.
        const bool ok = result.completed && result.code >= 200 && result.code < 300;
        std::string error = std::move(result.error);
        if (result.completed && !ok) error = fmt::format("HTTP status {}", result.code);
        HttpResponse response(request.get(), result.code, ok, std::move(result.body), std::move(error));
        Events::emit("http_done", { { "code", result.code }, { "ok", ok } });
        request->deliver(response);
    }
    // Tested after the callbacks, since one of them may have sent a new request that still needs
    // frames.
    if (m_pending.empty()) wantFrames(false);
}

void HttpClient::shutdown()
{
    // Set first, so a send from a destructor run below is refused.
    m_shutDown = true;
    m_worker.stop();
    // Taken out first: releasing a target may run a destructor that calls back into the client.
    std::map<std::uint64_t, RefPtr<HttpRequest>> pending = std::exchange(m_pending, {});
    for (auto& [serial, request] : pending)
        request->dropCallback();
    pending.clear();
    wantFrames(false);
}

void HttpClient::wantFrames(bool want)
{
    if (!m_frameHook) {
        scheduleOnDirector(want);
        return;
    }
    // The hook hears only changes: two sends in a row call it once with true.
    if (want == m_framesWanted) return;
    m_framesWanted = want;
    m_frameHook(*this, want);
}

void HttpClient::scheduleOnDirector(bool want)
{
    // Asked every time rather than remembered: Director::reset drops every schedule.
    if (!want) {
        // The destructor of the static client also comes through here at program exit, when there
        // may be no Director.
        if (Director::exists()) Director::shared().getScheduler()->unschedule(kDispatchKey, this);
        return;
    }
    Scheduler& scheduler = *Director::shared().getScheduler();
    if (!scheduler.isScheduled(kDispatchKey, this))
        scheduler.schedule(
            [this](float) { dispatchResponses(); }, this, kDispatchKey, 0.f, kRepeatForever, 0.f, false);
}

} // namespace kite
