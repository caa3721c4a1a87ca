// The HTTP/1.1 server under the API: Boost.Beast's strict parser over Asio, with every input bounded.
//
// Connections are read asynchronously on a few I/O threads, so a slow or idle client costs a socket, not a worker;
// routes run on a separate pool of workers. Per connection one request is handled at a time and answered before
// the next is parsed, so pipelined requests are answered in order. A request the transport refuses (malformed
// framing, a body on GET or an unknown method, a body over the limit, a deadline missed) gets its error answer and
// the connection is closed after reading and discarding what the client still sends, for a bounded time, so the
// client sees the answer rather than a reset and no unread byte is ever taken for the next request.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "http_request.hpp"

namespace golf::backend {

struct HttpSettings {
  std::size_t workers = 64;           // threads running routes
  std::size_t max_connections = 512;  // beyond it new connections wait in the listen queue
  std::size_t max_body_bytes = 65536;
  std::size_t max_header_bytes = 16384;
  std::chrono::milliseconds idle_timeout{5000};     // a keep-alive connection with no request in sight
  std::chrono::milliseconds header_timeout{10000};  // from the request's first byte to the end of its header
  std::chrono::milliseconds body_timeout{30000};    // to read the body, and to write the answer
};

class HttpServer {
 public:
  using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;
  using Logger = std::function<void(const HttpRequest&, const HttpResponse&)>;

  explicit HttpServer(HttpSettings settings);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Set up before bind(). Routes match the method and the path exactly.
  void route(const std::string& method, const std::string& path, Handler handler);
  // Runs before every answer, on the thread that produces it.
  void set_pre_routing_handler(std::function<void(const HttpRequest&)> hook);
  // Fills the body of an answer whose status the server chose (no route, or a request it refused).
  void set_error_handler(Handler hook);
  // Runs after every answer is made, on the same thread. Requests are logged here, never by the server.
  void set_logger(Logger hook);

  // Binds and listens; port 0 picks a free one. Returns the port; throws when the address cannot be bound.
  int bind(const std::string& host, int port);
  // Serves until stop(): then stops accepting, closes idle connections, finishes and answers the requests in
  // progress (closing their connections) and returns.
  void run();
  // May be called from any thread, also before run().
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace golf::backend
