#include "http_server.hpp"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "log.hpp"

namespace golf::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using beast::error_code;

// A refused request's connection reads and drops what the client still sends for at most this long.
constexpr std::chrono::milliseconds kLingerLimit{5000};
constexpr std::size_t kReadChunk = 16384;

std::string_view view(beast::string_view s) { return {s.data(), s.size()}; }

bool is_parse_error(const error_code& ec) {
  return &ec.category() == &http::make_error_code(http::error::bad_target).category() &&
         ec != http::error::end_of_stream && ec != http::error::partial_message;
}

class Connection;

// Everything the connections share: settings, routes, hooks, the I/O context, the workers and the open set.
struct ServerCore {
  explicit ServerCore(HttpSettings s)
      : settings(std::move(s)),
        workers(settings.workers),
        accept_strand(asio::make_strand(io)),
        acceptor(accept_strand),
        accept_retry(accept_strand) {}

  HttpResponse answer(const HttpRequest& req) const;
  HttpResponse refuse(const HttpRequest& req, int status) const;
  void accept();
  void closed(Connection* c);

  HttpSettings settings;
  std::map<std::pair<std::string, std::string>, HttpServer::Handler> routes;
  std::function<void(const HttpRequest&)> pre_routing = [](const HttpRequest&) {};
  HttpServer::Handler error_handler = [](const HttpRequest&, HttpResponse&) {};
  HttpServer::Logger logger = [](const HttpRequest&, const HttpResponse&) {};

  asio::io_context io;
  asio::thread_pool workers;
  asio::strand<asio::io_context::executor_type> accept_strand;
  tcp::acceptor acceptor;
  asio::steady_timer accept_retry;

  std::mutex mutex;  // guards the fields below
  std::condition_variable changed;
  std::map<Connection*, std::weak_ptr<Connection>> open;
  bool accept_paused = false;
  bool stop_requested = false;
  std::atomic<bool> stopping = false;  // set under the mutex, read anywhere
};

// One client connection. Every member is touched only on the connection's strand.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, ServerCore& server) : server_(server), stream_(std::move(socket)) {
    error_code ec;
    stream_.socket().set_option(tcp::no_delay(true), ec);  // else every answer waits for a delayed ACK
    auto peer = stream_.socket().remote_endpoint(ec);
    if (!ec) remote_ = peer.address().to_string();
  }
  ~Connection() { server_.closed(this); }

  void start() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->await_request(); });
  }

  // The server is stopping: a connection waiting for or reading a request closes now; one whose request is being
  // answered closes once the answer is written.
  void shut() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] {
      if (self->state_ == State::reading || self->state_ == State::lingering) self->close();
    });
  }

 private:
  enum class State { reading, working, writing, lingering };

  bool stopping() const { return server_.stopping; }

  void await_request() {
    state_ = State::reading;
    if (stopping()) return close();
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(server_.settings.max_header_bytes));
    parser_->body_limit(server_.settings.max_body_bytes);
    // A new connection's header deadline runs from the accept; a pipelined request is already waiting.
    if (fresh_ || buffer_.size() > 0) return read_header();
    // Until its first byte arrives the next request is only an idle connection, with the keep-alive deadline.
    stream_.expires_after(server_.settings.idle_timeout);
    stream_.async_read_some(buffer_.prepare(kReadChunk), [self = shared_from_this()](error_code ec, std::size_t n) {
      if (ec) return self->close();
      self->buffer_.commit(n);
      self->read_header();
    });
  }

  void read_header() {
    stream_.expires_after(server_.settings.header_timeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](error_code ec, std::size_t) { self->on_header(ec); });
  }

  void on_header(error_code ec) {
    fresh_ = false;
    if (ec == http::error::body_limit) return refuse(413);  // a declared length over the limit
    if (is_parse_error(ec)) return refuse(400);
    if (ec) return close();
    const auto& msg = parser_->get();
    const bool has_body = parser_->chunked() || parser_->content_length().value_or(0) > 0;
    const bool get = msg.method() == http::verb::get, post = msg.method() == http::verb::post;
    // Anything whose end cannot be found, or that should have no body and has one, ends the connection: its bytes
    // must never be read as the next request.
    if (!get && !post) return refuse(400);
    if (get && has_body) return refuse(400);
    if (msg.count(http::field::transfer_encoding) && !parser_->chunked()) return refuse(400);
    if (!parse_target(view(msg.target()), request_)) return refuse(400);
    auto expect = msg[http::field::expect];
    if (!expect.empty() && !beast::iequals(expect, "100-continue")) return refuse(400);
    if (!expect.empty() && has_body && !parser_->is_done()) return send_continue();
    read_body();
  }

  void send_continue() {
    static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    stream_.expires_after(server_.settings.body_timeout);
    asio::async_write(stream_, asio::buffer(kContinue), [self = shared_from_this()](error_code ec, std::size_t) {
      if (ec) return self->close();
      self->read_body();
    });
  }

  void read_body() {
    if (parser_->is_done()) return dispatch();
    stream_.expires_after(server_.settings.body_timeout);  // one deadline for the whole body, however it trickles
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](error_code ec, std::size_t) {
      if (ec == http::error::body_limit) return self->refuse(413);  // chunks adding up past the limit
      if (is_parse_error(ec)) return self->refuse(400);
      if (ec) return self->close();
      self->dispatch();
    });
  }

  void describe(HttpRequest& req) const {
    const auto& msg = parser_->get();
    req.method = view(msg.method_string()).substr(0, 16);  // an unknown method is logged, so keep it short
    req.headers.clear();
    for (const auto& field : msg) req.headers.emplace_back(view(field.name_string()), view(field.value()));
    req.remote_addr = remote_;
  }

  void dispatch() {
    state_ = State::working;
    auto req = std::make_shared<HttpRequest>(std::move(request_));
    describe(*req);
    req->body = std::move(parser_->get().body());
    const bool keep_alive = parser_->get().keep_alive();
    version_ = parser_->get().version();
    asio::post(server_.workers, [self = shared_from_this(), req, keep_alive] {
      auto res = std::make_shared<HttpResponse>();
      try {
        *res = self->server_.answer(*req);
      } catch (const std::exception& e) {  // a hook failed: answer bare rather than leave the client waiting
        log_event("error", "answer failed", {{"reason", e.what()}});
        *res = HttpResponse{500, "", ""};
      }
      asio::post(self->stream_.get_executor(),
                 [self, res, keep_alive] { self->write(std::move(*res), !keep_alive || self->stopping()); });
    });
  }

  void refuse(int status) {
    HttpRequest req;
    describe(req);
    version_ = parser_->get().version();
    write(server_.refuse(req, status), true);
  }

  void write(HttpResponse res, bool close_after) {
    state_ = State::writing;
    close_after_ = close_after;
    response_ = {};
    response_.version(version_ == 10 ? 10 : 11);
    response_.result(static_cast<unsigned>(res.status));
    if (!res.content_type.empty()) response_.set(http::field::content_type, res.content_type);
    response_.body() = std::move(res.body);
    response_.keep_alive(!close_after);
    response_.prepare_payload();
    stream_.expires_after(server_.settings.body_timeout);  // a client that does not read is dropped
    http::async_write(stream_, response_, [self = shared_from_this()](error_code ec, std::size_t) {
      if (ec) return self->close();
      if (!self->close_after_) return self->await_request();
      if (self->stopping()) return self->close();
      self->linger();
    });
  }

  // Closing with unread input would reset the connection and could destroy the answer before the client reads it:
  // end our side, then drop what arrives until the client closes or the time is up.
  void linger() {
    state_ = State::lingering;
    error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.expires_after(std::min(server_.settings.body_timeout, kLingerLimit));
    drain();
  }

  void drain() {
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(kReadChunk), [self = shared_from_this()](error_code ec, std::size_t) {
      if (ec) return self->close();
      self->drain();
    });
  }

  void close() {
    error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
  }

  ServerCore& server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_{2 * kReadChunk + server_.settings.max_header_bytes};
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
  HttpRequest request_;  // path and query of the request being read
  std::string remote_;
  State state_ = State::reading;
  bool fresh_ = true;  // no request seen yet
  bool close_after_ = false;
  unsigned version_ = 11;
};

HttpResponse ServerCore::answer(const HttpRequest& req) const {
  HttpResponse res;
  pre_routing(req);
  auto it = routes.find({req.method, req.path});
  try {
    if (it == routes.end()) {
      res.status = 404;
      error_handler(req, res);
    } else {
      it->second(req, res);
    }
  } catch (const std::exception&) {
    res = HttpResponse{500, "", ""};
    error_handler(req, res);
  }
  logger(req, res);
  return res;
}

HttpResponse ServerCore::refuse(const HttpRequest& req, int status) const {
  HttpResponse res{status, "", ""};
  pre_routing(req);
  error_handler(req, res);
  logger(req, res);
  return res;
}

void ServerCore::accept() {
  acceptor.async_accept(asio::make_strand(io), [this](error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted) return;
    if (ec) {  // out of descriptors, say: try again shortly instead of spinning
      accept_retry.expires_after(std::chrono::milliseconds(50));
      accept_retry.async_wait([this](error_code e) {
        if (!e) accept();
      });
      return;
    }
    auto connection = std::make_shared<Connection>(std::move(socket), *this);
    {
      std::lock_guard lock(mutex);
      if (stopping) return;
      open.emplace(connection.get(), connection);
    }
    connection->start();
    std::lock_guard lock(mutex);
    // At the cap further clients wait in the listen queue; closed() resumes accepting.
    if (open.size() >= settings.max_connections) {
      accept_paused = true;
      return;
    }
    asio::post(accept_strand, [this] { accept(); });
  });
}

void ServerCore::closed(Connection* c) {
  std::lock_guard lock(mutex);
  open.erase(c);
  if (accept_paused && !stopping && open.size() < settings.max_connections) {
    accept_paused = false;
    asio::post(accept_strand, [this] { accept(); });
  }
  changed.notify_all();
}

}  // namespace

struct HttpServer::Impl {
  explicit Impl(HttpSettings s) : core(std::move(s)) {}
  ServerCore core;
};

HttpServer::HttpServer(HttpSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}
HttpServer::~HttpServer() = default;

void HttpServer::route(const std::string& method, const std::string& path, Handler handler) {
  impl_->core.routes[{method, path}] = std::move(handler);
}
void HttpServer::set_pre_routing_handler(std::function<void(const HttpRequest&)> hook) {
  impl_->core.pre_routing = std::move(hook);
}
void HttpServer::set_error_handler(Handler hook) { impl_->core.error_handler = std::move(hook); }
void HttpServer::set_logger(Logger hook) { impl_->core.logger = std::move(hook); }

int HttpServer::bind(const std::string& host, int port) {
  tcp::acceptor& acceptor = impl_->core.acceptor;
  try {
    tcp::resolver resolver(impl_->core.io);
    tcp::endpoint endpoint = *resolver.resolve(host, std::to_string(port), tcp::resolver::passive).begin();
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(asio::socket_base::max_listen_connections);
    return acceptor.local_endpoint().port();
  } catch (const boost::system::system_error& e) {
    throw std::runtime_error("cannot bind " + host + ":" + std::to_string(port) + ": " + e.code().message());
  }
}

void HttpServer::run() {
  ServerCore& core = impl_->core;
  auto work = asio::make_work_guard(core.io);
  asio::post(core.accept_strand, [&core] { core.accept(); });
  std::vector<std::thread> io_threads;
  const unsigned io_count = std::clamp(std::thread::hardware_concurrency() / 4, 1u, 4u);
  for (unsigned i = 0; i < io_count; ++i) {
    io_threads.emplace_back([&core] {
      for (;;) {
        try {
          core.io.run();
          return;
        } catch (const std::exception& e) {  // one connection's fault must not take the I/O thread with it
          log_event("error", "connection failed", {{"reason", e.what()}});
        }
      }
    });
  }

  std::unique_lock lock(core.mutex);
  core.changed.wait(lock, [&] { return core.stop_requested; });
  core.stopping = true;
  asio::post(core.accept_strand, [&core] {
    error_code ignored;
    core.acceptor.close(ignored);
    core.accept_retry.cancel();
  });
  std::vector<std::shared_ptr<Connection>> open;
  for (auto& [raw, weak] : core.open) {
    if (auto c = weak.lock()) open.push_back(std::move(c));
  }
  lock.unlock();  // the last reference to a connection may go here, and its destructor takes the lock
  for (auto& c : open) c->shut();
  open.clear();
  lock.lock();
  core.changed.wait(lock, [&] { return core.open.empty(); });
  lock.unlock();

  work.reset();
  core.io.stop();
  for (auto& t : io_threads) t.join();
  core.workers.join();
}

void HttpServer::stop() {
  std::lock_guard lock(impl_->core.mutex);
  impl_->core.stop_requested = true;
  impl_->core.changed.notify_all();
}

}  // namespace golf::backend
