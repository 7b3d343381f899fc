/*
 * Listens on a loopback port chosen by the kernel and gives each accepted connection a thread that
 * reads one request, records it, answers it and closes. Every wait for input polls the socket
 * together with a stop pipe, so a single byte in that pipe wakes all threads. A mutex guards the
 * thread list and the recorded requests. A request is recorded before its answer goes out, so a
 * client that has its answer will find the request in the log. stop() may be called early to cut
 * clients off; otherwise the destructor does it.
 */
#pragma once

// A tiny real HTTP/1.1 server on 127.0.0.1 for the HTTP client tests, running in threads of the
// test process. It records every request line and body, and answers by path:
//   /ok...            200 "hello from the test server"
//   /bytes/N          200 with a body of N bytes
//   /echo             200 with the request body
//   /slow             answers nothing while the client waits (the client has to time out)
//   /redirect?to=URL  302 to URL (taken literally)
//   anything else     404 "not found"
// closedPort() gives a port on which nothing listens.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kite::test {

class HttpTestServer {
public:
    HttpTestServer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listen < 0) throw std::runtime_error("socket failed");
        const int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // Port 0 asks the kernel for a free port, so test runs side by side don't compete for a
        // fixed one. The real number is known only after bind.
        sockaddr_in address = loopback(0);
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listen, 16) != 0)
            throw std::runtime_error("bind/listen failed");
        m_port = boundPort(m_listen);
        // The pipe has to exist before the acceptor starts, as that thread polls it from its first
        // wait on.
        if (::pipe2(m_stopPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        m_acceptor = std::thread([this] { acceptLoop(); });
    }

    ~HttpTestServer()
    {
        // The threads must be joined before the descriptors are closed, or one could still poll a
        // number that is closed or already reused.
        stop();
        ::close(m_listen);
        ::close(m_stopPipe[0]);
        ::close(m_stopPipe[1]);
    }

    // The threads hold a pointer to this object and the destructor closes its descriptors, so
    // there can be only one owner.
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Ends every connection, slow ones included, and joins all threads.
    void stop()
    {
        // Lets the first call do the work and makes later ones return, as a second join on the
        // same thread would throw.
        if (m_stopped.exchange(true)) return;
        const char byte = 'x';
        // Nobody reads this byte, so the pipe stays readable and every thread sees it, including
        // one that starts waiting later.
        [[maybe_unused]] const ssize_t n = ::write(m_stopPipe[1], &byte, 1);
        // Joined first: once the acceptor has ended, no connection thread can be added behind the
        // swap below.
        m_acceptor.join();
        std::vector<std::thread> connections;
        {
            // The list is taken out under the lock but joined without it, because a connection
            // thread needs the same mutex to record its request and would otherwise deadlock with
            // the join.
            std::lock_guard lock(m_mutex);
            connections.swap(m_connections);
        }
        for (std::thread& t : connections)
            t.join();
    }

    int port() const { return m_port; }
    std::string url(std::string_view path) const
    {
        // The path is appended as it is, so it has to begin with a slash.
        return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
    }

    std::vector<std::string> requestLines() const
    {
        // Returns a copy made under the lock. Entry i here and entry i of requestBodies() belong
        // to the same request, in the order the requests were completely read.
        std::lock_guard lock(m_mutex);
        return m_requestLines;
    }
    std::vector<std::string> requestBodies() const
    {
        std::lock_guard lock(m_mutex);
        return m_bodies;
    }
    // Connections accepted so far (a request that never reached the server leaves this alone).
    int connectionCount() const { return m_connectionCount; }

    static int closedPort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(0);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        const int port = boundPort(fd);
        ::close(fd); // bound but never listening, then gone: connecting is refused
        return port;
    }

private:
    static sockaddr_in loopback(int port)
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    static int boundPort(int fd)
    {
        sockaddr_in address {};
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    // Waits until `fd` is readable; false when the server stops first or `timeoutMs` passes.
    bool waitReadable(int fd, int timeoutMs) const
    {
        // A timeout of -1 waits without limit. Stop wins when both descriptors are ready, and a
        // failed poll counts as not readable.
        pollfd fds[2] = { { fd, POLLIN, 0 }, { m_stopPipe[0], POLLIN, 0 } };
        const int n = ::poll(fds, 2, timeoutMs);
        // A hang-up or error counts as readable too, so that the read that follows reports it.
        return n > 0 && (fds[1].revents & POLLIN) == 0
            && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    }

    void acceptLoop()
    {
        for (;;) {
            if (!waitReadable(m_listen, -1)) return;
            const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            // Counted before anything is read, so a client that connects and sends nothing still
            // counts.
            ++m_connectionCount;
            std::lock_guard lock(m_mutex);
            // A thread per connection keeps a /slow request from holding up the others. Finished
            // threads stay in the list until stop() joins them.
            m_connections.emplace_back([this, client] {
                serve(client);
                ::close(client);
            });
        }
    }

    void serve(int fd)
    {
        std::string data;
        std::size_t headerEnd;
        // The header may arrive in several pieces, so the search for the blank line is repeated
        // after each read.
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (!readSome(fd, data)) return;
        }
        const std::string head = data.substr(0, headerEnd);
        const std::string requestLine = head.substr(0, head.find("\r\n"));
        std::size_t contentLength = 0;
        std::string lower = head;
        std::transform(
            lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // Searching a lowercase copy of equal length finds the header in any case, and the
        // position is valid in the original. The 17 skips the line break (2) and "content-length:"
        // (15); stoul skips the space. Without the header the length stays 0.
        if (const std::size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos)
            contentLength = std::stoul(head.substr(at + 17));
        // The reads above may already have taken in part of the body; only the rest is read below.
        std::string body = data.substr(headerEnd + 4);
        while (body.size() < contentLength) {
            if (!readSome(fd, body)) return;
        }
        {
            std::lock_guard lock(m_mutex);
            m_requestLines.push_back(requestLine);
            m_bodies.push_back(body);
        }
        answer(fd, requestLine, body);
    }

    bool readSome(int fd, std::string& into) const
    {
        if (!waitReadable(fd, 30000)) return false;
        char buffer[4096];
        // 0 means the client closed its side, which ends the request just as an error does.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        into.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    void answer(int fd, const std::string& requestLine, const std::string& body)
    {
        const std::size_t pathStart = requestLine.find(' ') + 1;
        // Takes what lies between the first and last space: in "GET /ok?x=1 HTTP/1.1" those are at
        // 3 and 11, which gives 7 characters from position 4, "/ok?x=1".
        const std::string path = requestLine.substr(pathStart, requestLine.rfind(' ') - pathStart);
        if (path.starts_with("/ok"))
            respond(fd, "200 OK", "hello from the test server");
        else if (path.starts_with("/bytes/"))
            respond(fd, "200 OK", std::string(std::stoul(path.substr(7)), 'q'));
        else if (path == "/echo")
            respond(fd, "200 OK", body);
        else if (path == "/slow") {
            // Answers only when the client gave up (the socket closes) or the server stops.
            if (!waitReadable(fd, 60000)) return;
            // If the client has left, this send simply fails and respond() gives up.
            respond(fd, "200 OK", "finally");
        } else if (path.starts_with("/redirect?to="))
            respond(fd, "302 Found", "", "Location: " + path.substr(13) + "\r\n");
        else
            respond(fd, "404 Not Found", "not found");
    }

    static void respond(
        int fd, std::string_view status, const std::string& body, const std::string& extra = "")
    {
        // extra must end with its own line break, as the blank line that ends the header follows
        // directly.
        std::string out = "HTTP/1.1 " + std::string(status) + "\r\nContent-Length: "
            + std::to_string(body.size()) + "\r\nConnection: close\r\n" + extra + "\r\n" + body;
        std::size_t sent = 0;
        while (sent < out.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished
            // client into an error return instead of a signal that would end the test process.
            const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    int m_listen = -1;
    int m_port = 0;
    // Threads poll the first end; stop() writes to the second.
    int m_stopPipe[2] = { -1, -1 };
    std::atomic<bool> m_stopped { false };
    std::atomic<int> m_connectionCount { 0 };
    std::thread m_acceptor;
    // Guards the three lists below; mutable so that the const getters can lock it.
    mutable std::mutex m_mutex;
    std::vector<std::thread> m_connections;
    std::vector<std::string> m_requestLines;
    std::vector<std::string> m_bodies;
};

} // namespace kite::test
