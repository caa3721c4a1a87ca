/*
 * Performs one HTTP call at a time: Perform blocks its thread while a coroutine connects, writes
 * and reads on the io_context. ParseUrl supplies the host, port and path prefix it needs. The
 * connection and its read buffer survive between calls and are replaced when a peek shows the
 * connection is no longer usable. Failures thrown in the coroutine end up as text in the response.
 * Stop is meant to come from another thread and is permanent, so later calls answer "stopped".
 */
#include "engine/net/HttpExchange.h"

#include <sys/socket.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <exception>

#include <boost/asio.hpp>
#include <boost/beast.hpp>

namespace eng::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Gives common failures a fixed wording and leaves the rest to the system's message. A close
// before any of the answer arrived is told apart from one in the middle of it.
std::string Describe(const boost::system::error_code& ec) {
    if (ec == beast::error::timeout) return "timed out";
    if (ec == http::error::body_limit) return "answer too large";
    if (ec == asio::error::connection_refused) return "connection refused";
    if (ec == http::error::partial_message) return "connection closed by the server in the middle of the answer";
    if (ec == http::error::end_of_stream || ec == asio::error::eof || ec == asio::error::connection_reset ||
        ec == asio::error::broken_pipe)
        return "connection closed by the server";
    return ec.message();
}

}  // namespace

// Splits what follows the scheme: "host:8080/api/" gives host "host", port "8080" and prefix
// "/api". The prefix loses its trailing slashes because the request target is appended to it
// directly.
std::optional<Endpoint> ParseUrl(const std::string& url, std::string& error) {
    const std::string scheme = "http://";
    if (url.rfind(scheme, 0) != 0) {
        error = "the server address must start with http://, got \"" + url + "\"";
        return std::nullopt;
    }
    std::string rest = url.substr(scheme.size());
    Endpoint endpoint;
    size_t slash = rest.find('/');
    if (slash != std::string::npos) {
        endpoint.pathPrefix = rest.substr(slash);
        while (!endpoint.pathPrefix.empty() && endpoint.pathPrefix.back() == '/') endpoint.pathPrefix.pop_back();
        rest.resize(slash);
    }
    size_t colon = rest.rfind(':');
    endpoint.host = rest.substr(0, colon);
    // Without a colon the host is the whole remainder and the port falls back to 80.
    endpoint.port = colon == std::string::npos ? "80" : rest.substr(colon + 1);
    int port = 0;
    // from_chars stops at the first character that is not a digit, so the end is compared with the
    // end of the text to refuse a port such as "80x". An empty port fails through ec.
    auto [end, ec] = std::from_chars(endpoint.port.data(), endpoint.port.data() + endpoint.port.size(), port);
    if (endpoint.host.empty() || ec != std::errc() || end != endpoint.port.data() + endpoint.port.size() || port < 1 ||
        port > 65535) {
        error = "the server address needs a host and a port from 1 to 65535, got \"" + url + "\"";
        return std::nullopt;
    }
    return endpoint;
}

struct HttpExchange::Impl {
    Endpoint endpoint;
    HttpClientOptions options;
    asio::io_context io;
    std::optional<beast::tcp_stream> stream;
    beast::flat_buffer buffer;
    // Atomic because Stop writes it while Perform may be reading it on another thread.
    std::atomic<bool> stopped{false};

    std::chrono::steady_clock::duration Timeout() const {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(options.timeoutSeconds));
    }

    // A kept-alive connection the server has closed reads as end of stream; peeking tells without waiting.
    bool StreamStillOpen() {
        if (!stream || !stream->socket().is_open()) return false;
        char byte;
        ssize_t n = ::recv(stream->socket().native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        // Only "would block" means open and quiet. Zero is a close by the server, and waiting
        // bytes belong to no request, so both lead to a new connection.
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

    void Close() {
        if (stream) {
            boost::system::error_code ignored;
            stream->socket().shutdown(tcp::socket::shutdown_both, ignored);
            stream->socket().close(ignored);
        }
        stream.reset();
        // Leftover bytes from the old connection would otherwise be parsed as the start of the
        // next answer.
        buffer.clear();
    }

    asio::awaitable<void> Exchange(const HttpRequest& request, HttpResponse& response) {
        if (!StreamStillOpen()) {
            Close();
            stream.emplace(io);
            tcp::resolver resolver(io);
            auto found = co_await resolver.async_resolve(endpoint.host, endpoint.port, asio::use_awaitable);
            // The time-out is renewed for each stage: connecting, writing, and reading header plus
            // body. With 5 seconds set, these three can take up to 15 together.
            stream->expires_after(Timeout());
            co_await stream->async_connect(found, asio::use_awaitable);
            stream->socket().set_option(tcp::no_delay(true));
        }
        http::verb verb = http::string_to_verb(request.method);
        http::request<http::string_body> out{verb, endpoint.pathPrefix + request.target, 11};
        out.set(http::field::host, endpoint.host);
        out.keep_alive(true);
        // set replaces a field of the same name, so the caller can override Host here.
        // Content-Type is set afterwards, so with a non-empty body the JSON type wins over the
        // caller's.
        for (const auto& [name, value] : request.headers) out.set(name, value);
        if (!request.body.empty()) {
            out.set(http::field::content_type, "application/json");
            out.body() = request.body;
        }
        // Derives Content-Length from the body, so it has to come after the body is assigned.
        out.prepare_payload();
        stream->expires_after(Timeout());
        co_await http::async_write(*stream, out, asio::use_awaitable);

        http::response_parser<http::string_body> parser;
        parser.body_limit(options.maxBodyBytes);
        parser.header_limit(16 * 1024);
        stream->expires_after(Timeout());
        co_await http::async_read_header(*stream, buffer, parser, asio::use_awaitable);
        // The parser's own limit is not applied to a body whose length the header gives, so it is checked here
        // before a byte of it is read, and on the whole body after.
        if (parser.content_length() && *parser.content_length() > options.maxBodyBytes)
            throw boost::system::system_error(http::error::body_limit);
        co_await http::async_read(*stream, buffer, parser, asio::use_awaitable);
        // The connection may now sit idle until the next call, which must not count as a time-out.
        stream->expires_never();
        if (parser.get().body().size() > options.maxBodyBytes)
            throw boost::system::system_error(http::error::body_limit);
        auto& in = parser.get();
        response.status = int(in.result_int());
        response.body = std::move(in.body());
        // The server has announced that it will close, so the next call starts with a fresh
        // connection.
        if (!in.keep_alive()) Close();
    }
};

HttpExchange::HttpExchange(Endpoint endpoint, HttpClientOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->endpoint = std::move(endpoint);
    impl_->options = options;
}

HttpExchange::~HttpExchange() {
    impl_->io.stop();
    impl_->Close();
}

HttpResponse HttpExchange::Perform(const HttpRequest& request) {
    HttpResponse response;
    // An io_context that has run out of work or was stopped returns from run at once until it is
    // restarted.
    impl_->io.restart();
    // After the restart, so a Stop from now on stops the run below.
    if (impl_->stopped) {
        response.error = "stopped";
        return response;
    }
    bool finished = false;
    // The handler runs inside the run call below, on this same thread, so it can write the local
    // variables by reference without locking.
    asio::co_spawn(impl_->io, impl_->Exchange(request, response), [&](std::exception_ptr failure) {
        finished = true;
        if (!failure) return;
        try {
            std::rethrow_exception(failure);
        } catch (const boost::system::system_error& e) {
            response.error = Describe(e.code());
        } catch (const std::exception& e) {
            response.error = e.what();
        }
    });
    impl_->io.run();
    // run came back before the coroutine completed, which happens when Stop interrupts it.
    if (!finished) response.error = "stopped";
    // Keeps a failed call uniform: a status or partial body already stored is wiped, so an error
    // comes with status 0 and an empty body.
    if (!response.error.empty()) {
        response.status = 0;
        response.body.clear();
        impl_->Close();  // whatever is left of the answer on that connection is not ours any more
    }
    return response;
}

void HttpExchange::Stop() {
    // The flag must be set before the stop. In the reverse order, Perform could restart the
    // context and read the flag as still false in between, and the stop would be lost.
    impl_->stopped = true;
    impl_->io.stop();
}

}  // namespace eng::net
