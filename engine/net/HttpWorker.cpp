/*
 * Runs HTTP transfers on a second thread and passes plain values between it and the caller. submit
 * queues a Job and starts the thread if none exists; run takes the whole queue, gives each job a
 * curl handle and a Transfer, drives them together and appends a Result for each one that ends;
 * takeResults empties that list. m_mutex guards the queue, the results and the stopping flag, and
 * run does not hold it while transfers progress. stop is final: nothing clears m_stopping, so
 * later submits are refused.
 */
#include "engine/net/HttpWorker.h"

#include "engine/base/Log.h"

#include <curl/curl.h>
#include <map>
#include <memory>
#include <utility>

namespace kite {
namespace {

// The static local runs its initialiser once and keeps the answer, so a failed setup is remembered
// and not tried again.
bool initialiseCurlOnce()
{
    // Before any thread uses curl, and never undone: curl_global_cleanup is not thread-safe and
    // the process exit frees it anyway.
    static const bool ok = [] {
        const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (rc != CURLE_OK) log("http: curl_global_init failed: {}", curl_easy_strerror(rc));
        return rc == CURLE_OK;
    }();
    return ok;
}

// curl keeps raw pointers to this object and its errorBuffer, so it lives on the heap and keeps
// its address when its owner moves into the map in run.
struct Transfer {
    HttpWorker::Job job;
    std::string body;
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// curl may call this many times for one body. With a limit of 10 bytes and 6 already held, a piece
// of 4 is kept and a piece of 5 ends the transfer.
std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Returning less than given aborts the transfer with CURLE_WRITE_ERROR.
    if (transfer->body.size() + bytes > transfer->job.maxBodyBytes) {
        // Lets finish tell an oversized body from other write errors, since curl's own code is the
        // same for both.
        transfer->overflow = true;
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

CURL* makeEasy(Transfer& transfer)
{
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    const HttpWorker::Job& job = transfer.job;
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    // Keeps curl from using signals for timeouts, which act on the whole process and do not mix
    // with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(job.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collectBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    if (job.post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once.
        // Without it curl would measure the body as a C string and cut it at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, job.body.c_str());
    }
    return easy;
}

// `completed` speaks of the transfer only: a 404 answer still gives CURLE_OK, so it is completed,
// with a body and no error. A failed transfer may carry a status code too, if the headers arrived
// before it broke.
HttpWorker::Result finish(CURL* easy, Transfer& transfer, CURLcode rc)
{
    HttpWorker::Result result;
    result.serial = transfer.job.serial;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.code);
    result.completed = rc == CURLE_OK;
    if (transfer.overflow)
        result.error = fmt::format("response body larger than {} bytes", transfer.job.maxBodyBytes);
    else if (rc != CURLE_OK)
        result.error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(rc);
    if (result.completed) result.body = std::move(transfer.body);
    return result;
}

} // namespace

HttpWorker::HttpWorker() = default;

HttpWorker::~HttpWorker() { stop(); }

// The lock spans the whole setup. A new thread therefore blocks at its first lock in run until the
// job below is queued, and finds it in its first round.
bool HttpWorker::submit(Job job)
{
    std::lock_guard lock(m_mutex);
    if (m_stopping) return false;
    if (!m_thread.joinable()) {
        if (!initialiseCurlOnce()) return false;
        m_multi = curl_multi_init();
        if (!m_multi) {
            log("http: curl_multi_init failed");
            return false;
        }
        m_thread = std::thread([this] { run(); });
    }
    m_jobs.push_back(std::move(job));
    // A wake-up sent while the worker is not waiting makes its next poll return at once, so a job
    // queued between the swap and the poll is not left until the timeout.
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    return true;
}

std::vector<HttpWorker::Result> HttpWorker::takeResults()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_results, {});
}

// Jobs still queued or running get no Result. A second call finds no thread to join and no multi
// handle to free.
void HttpWorker::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
        if (m_multi) curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    }
    // Joined with the mutex released, because run needs it to see m_stopping; holding it here
    // would deadlock.
    if (m_thread.joinable()) m_thread.join();
    if (m_multi) {
        curl_multi_cleanup(static_cast<CURLM*>(m_multi));
        m_multi = nullptr;
    }
}

void HttpWorker::run()
{
    CURLM* multi = static_cast<CURLM*>(m_multi);
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    for (;;) {
        std::deque<Job> fresh;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping) break;
            // Swapping takes the whole queue in one short step, so submit does not wait while
            // handles are set up.
            fresh.swap(m_jobs);
        }
        std::vector<Result> done;
        for (Job& job : fresh) {
            auto transfer = std::make_unique<Transfer>();
            transfer->job = std::move(job);
            CURL* easy = makeEasy(*transfer);
            if (!easy || curl_multi_add_handle(multi, easy) != CURLM_OK) {
                Result failed;
                failed.serial = transfer->job.serial;
                failed.error = "cannot start the transfer";
                done.push_back(std::move(failed));
                if (easy) curl_easy_cleanup(easy);
                continue;
            }
            active.emplace(easy, std::move(transfer));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Handle and code are copied out now because the message is no longer valid once its
            // handle is removed from the multi.
            CURL* easy = message->easy_handle;
            const CURLcode rc = message->data.result;
            if (auto found = active.find(easy); found != active.end()) {
                done.push_back(finish(easy, *found->second, rc));
                active.erase(found);
            }
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        if (!done.empty()) {
            std::lock_guard lock(m_mutex);
            for (Result& r : done)
                m_results.push_back(std::move(r));
        }
        // Sleeps until a socket is ready, curl's own timer is due, or submit/stop wake it.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Easy handles are taken out before stop frees the multi handle, which happens only after this
    // thread has been joined.
    for (auto& [easy, transfer] : active) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
}

} // namespace kite
