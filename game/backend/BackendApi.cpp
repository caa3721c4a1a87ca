/*
 * Sends JSON requests to one backend address and turns each response into an ApiAnswer. Post and
 * Get build the request, Send adds the ticket and passes it to the client, and Read sorts the
 * response before the callback sees it.
 */
#include "game/backend/BackendApi.h"

#include <cstdio>

namespace golf {
namespace {

ApiAnswer Read(const eng::net::HttpResponse& response, const std::string& url) {
    ApiAnswer answer;
    answer.status = response.status;
    if (!response.answered()) {
        answer.error = "the backend at " + url + " did not answer: " + response.error;
        return answer;
    }
    // Parsed without exceptions, since the body of an error status need not be JSON; a discarded
    // value fails the is_object() checks below.
    nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    if (response.status != 200) {
        // Stands unless the body has both an error and a message as strings.
        answer.error = "HTTP " + std::to_string(response.status);
        if (body.is_object() && body.contains("error") && body["error"].is_string() && body.contains("message") &&
            body["message"].is_string())
            answer.error = body["error"].get<std::string>() + ": " + body["message"].get<std::string>();
        return answer;
    }
    if (!body.is_object()) {
        answer.error = "malformed answer from the backend: not a JSON object";
        return answer;
    }
    answer.ok = true;
    answer.body = std::move(body);
    return answer;
}

}  // namespace

BackendApi::BackendApi(const std::string& url, double timeoutSeconds)
    : _client(url, eng::net::HttpClientOptions{timeoutSeconds, 4 * 1024 * 1024}) {}

void BackendApi::Post(const std::string& path, const nlohmann::json& body, Callback callback) {
    eng::net::HttpRequest request;
    request.method = "POST";
    request.target = path;
    request.body = body.dump();
    Send(std::move(request), std::move(callback));
}

void BackendApi::Get(const std::string& path, Callback callback) {
    eng::net::HttpRequest request;
    request.target = path;
    Send(std::move(request), std::move(callback));
}

void BackendApi::Send(eng::net::HttpRequest request, Callback callback) {
    // The ticket is read when sending, so a later sign-in affects only requests sent after it.
    if (!ticket.empty()) request.headers.push_back({"Authorization", "Bearer " + ticket});
    _client.Send(std::move(request),
                 [callback = std::move(callback), url = _client.baseUrl()](const eng::net::HttpResponse& response) {
                     if (callback) callback(Read(response, url));
                 });
}

std::string BackendApi::Escape(const std::string& value) {
    std::string out;
    // As unsigned char, a byte above 127 stays in the range isalnum accepts and prints as two hex
    // digits.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            // Room for the percent sign, two digits and the terminator: a space becomes "%20".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace golf
