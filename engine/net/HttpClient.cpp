/*
 * Hands HTTP calls to one worker thread and brings the answers back. Send queues a job, Work
 * performs it outside the lock and stores the answer, and Pump runs the callbacks on its caller's
 * thread. The mutex guards both queues, the count and the stop flag, but not the world hook.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/World.h"

namespace eng::net {

HttpClient::HttpClient(const std::string& baseUrl, HttpClientOptions options) : baseUrl_(baseUrl) {
    endpoint_ = ParseUrl(baseUrl, urlError_);
    if (endpoint_) exchange_ = std::make_unique<HttpExchange>(*endpoint_, options);
    // Started last, because Work reads the exchange and the URL error. It runs even for a bad URL,
    // so that error also arrives through Pump.
    worker_ = std::thread([this] { Work(); });
}

HttpClient::~HttpClient() {
    Detach();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Interrupts a call on the wire; otherwise the join would wait for its answer or time-out.
    if (exchange_) exchange_->Stop();
    wake_.notify_all();
    worker_.join();
}

void HttpClient::Send(HttpRequest request, Callback callback) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(request), std::move(callback)});
        ++pending_;
    }
    wake_.notify_one();
}

int HttpClient::Pump() {
    std::vector<Answer> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(answers_);
        pending_ -= ready.size();
    }
    // Run without the lock, so a callback may send further calls.
    for (Answer& answer : ready)
        if (answer.callback) answer.callback(answer.response);
    return int(ready.size());
}

void HttpClient::Attach(World& world) {
    Detach();
    // The world must outlive the attachment, since Detach calls back into it.
    world_ = &world;
    hook_ = world.AddHook(FramePhase::Input, [this](float) { Pump(); });
}

void HttpClient::Detach() {
    if (world_) world_->RemoveHook(hook_);
    world_ = nullptr;
    hook_ = 0;
}

size_t HttpClient::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

void HttpClient::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResponse response;
        if (exchange_) {
            response = exchange_->Perform(job.request);
        } else {
            response.error = urlError_;
        }
        std::lock_guard lock(mutex_);
        answers_.push_back({std::move(job.callback), std::move(response)});
    }
}

}  // namespace eng::net
