#pragma once
// The game-backend service's wire: JSON calls over the engine's HTTP client, with the session ticket of the
// last sign-in as bearer. Every answer comes back on the main thread as an ApiAnswer: ok with the parsed JSON
// object, or an error text that says what went wrong (no connection, time-out, an HTTP status with the server's
// own error code and message, an answer that is not a JSON object).
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"

namespace golf {

struct ApiAnswer {
    bool ok = false;
    int status = 0;
    nlohmann::json body;  // an object when ok
    std::string error;    // "user_not_found: User not found", "timed out", ...
};

class BackendApi {
public:
    using Callback = std::function<void(const ApiAnswer&)>;

    BackendApi(const std::string& url, double timeoutSeconds);

    void Post(const std::string& path, const nlohmann::json& body, Callback callback);
    void Get(const std::string& path, Callback callback);
    // Answers arrive in the world's frames from now on.
    void Attach(eng::World& world) { _client.Attach(world); }
    // Runs the answers that have arrived, for callers outside a world's frame.
    int Pump() { return _client.Pump(); }
    size_t Pending() const { return _client.Pending(); }

    std::string ticket;

    // "%20"-style escaping of one query value.
    static std::string Escape(const std::string& value);

private:
    void Send(eng::net::HttpRequest request, Callback callback);
    eng::net::HttpClient _client;
};

}  // namespace golf
