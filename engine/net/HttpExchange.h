#pragma once
// One HTTP/1.1 connection to one server and the plain values of a call. HttpClient's worker owns it; only Stop
// may be called from another thread.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng::net {

struct HttpClientOptions {
    double timeoutSeconds = 10;             // connect, send and the whole answer, each
    size_t maxBodyBytes = 4 * 1024 * 1024;  // a larger answer is an error, not a memory spike
};

// "http://host[:port][/prefix]"; the port defaults to 80, the prefix goes before every target.
struct Endpoint {
    std::string host;
    std::string port;
    std::string pathPrefix;
};
// nullopt with the reason for anything else (another scheme, no host, a bad port).
std::optional<Endpoint> ParseUrl(const std::string& url, std::string& error);

struct HttpRequest {
    std::string method = "GET";
    std::string target;  // path and query, starting with '/'
    std::string body;    // sent as application/json when not empty
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResponse {
    int status = 0;  // 0 when no answer came
    std::string body;
    std::string error;  // empty when an answer came, whatever its status
    bool answered() const { return error.empty(); }
};

class HttpExchange {
public:
    HttpExchange(Endpoint endpoint, HttpClientOptions options);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    // Sends the request and reads its answer, connecting first when no connection is open. A kept-alive
    // connection the server had closed is opened again once, before anything of the answer was read.
    HttpResponse Perform(const HttpRequest& request);
    // Ends the call in progress (it answers an error) and every later one.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::net
