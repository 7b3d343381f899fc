#pragma once

// The HTTP client's one worker thread, over libcurl's multi interface. It sees only plain values:
// jobs in, results out, through one locked queue, so no reference-counted object ever crosses
// threads. Transfers run concurrently on the worker; a wake-up on the multi handle lets a new job
// or a stop request interrupt a wait at once, so stopping never waits for a slow server.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kite {

class HttpWorker {
public:
    struct Job {
        std::uint64_t serial = 0;
        bool post = false;
        std::string url;
        std::string body;
        std::chrono::milliseconds connectTimeout {};
        std::chrono::milliseconds totalTimeout {};
        std::size_t maxBodyBytes = 0;
    };
    struct Result {
        std::uint64_t serial = 0;
        long code = 0; // HTTP status, 0 when none arrived
        bool completed = false; // the transfer itself went through
        std::string body;
        std::string error;
    };

    HttpWorker();
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Starts the thread on first use. False when libcurl cannot be set up (logged).
    bool submit(Job job);
    std::vector<Result> takeResults();
    // Aborts running transfers, drops queued jobs and joins the thread.
    void stop();

private:
    void run();

    std::mutex m_mutex;
    std::deque<Job> m_jobs;
    std::vector<Result> m_results;
    bool m_stopping = false;
    void* m_multi = nullptr; // CURLM*, kept opaque so that this header does not pull in curl
    std::thread m_thread;
};

} // namespace kite
