#pragma once
// Asynchronous HTTP/1.1 calls to one server, made on a worker thread over one keep-alive connection with
// TCP_NODELAY. Calls run one after another in the order they were sent; each answer waits in a queue until the
// main thread pumps it (Attach makes the world's frame do that), so callbacks never run on the worker.
//
// Nothing here blocks the caller: a server that is down, refuses, cuts the connection, sends too much or never
// answers within the time-out gives an HttpResponse whose `error` says so. Destroying the client stops the worker
// at once and drops the answers nobody pumped.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/HttpExchange.h"

namespace eng {

class World;

namespace net {

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // `baseUrl` as ParseUrl reads it; an unusable one gives a client whose every call answers that error.
    explicit HttpClient(const std::string& baseUrl, HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the call; the callback runs on the thread that pumps, after the answer or the error.
    void Send(HttpRequest request, Callback callback);
    // Runs the callbacks of every answer that has arrived; answers how many ran.
    int Pump();
    // Pumps at the start of each of the world's frames until Detach or destruction.
    void Attach(World& world);
    void Detach();

    // Calls sent and not yet pumped.
    size_t Pending() const;
    const std::string& baseUrl() const { return baseUrl_; }

private:
    struct Job {
        HttpRequest request;
        Callback callback;
    };
    struct Answer {
        Callback callback;
        HttpResponse response;
    };
    void Work();

    std::string baseUrl_;
    std::optional<Endpoint> endpoint_;
    std::string urlError_;
    std::unique_ptr<HttpExchange> exchange_;  // used by the worker only

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Answer> answers_;
    size_t pending_ = 0;  // jobs plus answers plus the call on the wire
    bool stopping_ = false;
    std::thread worker_;

    World* world_ = nullptr;
    int hook_ = 0;
};

}  // namespace net
}  // namespace eng
