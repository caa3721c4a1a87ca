/*
 * Sends arbitrary bytes to a loopback port and splits what comes back into HTTP/1 responses.
 * raw_request joins the text, send pushes it out, and read pulls bytes through fill into pending_
 * until a head and its body are complete. Bytes past that body stay in pending_ for the next read,
 * so several answers on one connection come out in order. closed_by_server takes bytes straight
 * from the socket and discards them, so it belongs after the last read whose answer matters.
 */
#include "raw_http.hpp"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace golf::backend::test {

RawHttp::RawHttp(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw std::runtime_error("socket failed");
  int one = 1;
  setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd_);
    throw std::runtime_error(std::string("connect failed: ") + std::strerror(errno));
  }
}

RawHttp::~RawHttp() { ::close(fd_); }

bool RawHttp::send(std::string_view bytes) {
  while (!bytes.empty()) {
    // The kernel may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
    // closed connection into an error return; SIGPIPE would by default end the test process.
    ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void RawHttp::finish_sending() { ::shutdown(fd_, SHUT_WR); }

bool RawHttp::fill(std::chrono::steady_clock::time_point until) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
  char chunk[65536];
  ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
  if (n <= 0) return false;
  pending_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

std::optional<RawResponse> RawHttp::read(std::chrono::milliseconds wait) {
  auto until = std::chrono::steady_clock::now() + wait;
  std::size_t end;
  while ((end = pending_.find("\r\n\r\n")) == std::string::npos) {
    if (!fill(until)) return std::nullopt;
  }
  RawResponse r;
  r.head = pending_.substr(0, end + 2);
  if (r.head.size() < 12 || !r.head.starts_with("HTTP/1.")) return std::nullopt;
  r.status = std::stoi(r.head.substr(9, 3));
  std::size_t length = 0;
  for (const char* name : {"\r\nContent-Length: ", "\r\ncontent-length: "}) {
    auto at = r.head.find(name);
    if (at != std::string::npos) length = std::stoul(r.head.substr(at + std::strlen(name)));
  }
  // With "HTTP/1.1 200 OK", "Content-Length: 2" and the body "hi", end is 34, so the body starts
  // at 38 and 40 bytes are needed. Without a length header the body counts as empty.
  while (pending_.size() < end + 4 + length) {
    if (!fill(until)) return std::nullopt;
  }
  r.body = pending_.substr(end + 4, length);
  pending_.erase(0, end + 4 + length);
  return r;
}

bool RawHttp::closed_by_server(std::chrono::milliseconds wait) {
  auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd p{fd_, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char chunk[65536];
    if (::recv(fd_, chunk, sizeof chunk, 0) <= 0) return true;
  }
}

std::string raw_request(const std::string& request_line, const std::vector<std::string>& headers,
                        const std::string& body) {
  std::string out = request_line + "\r\n";
  for (const auto& h : headers) out += h + "\r\n";
  return out + "\r\n" + body;
}

}  // namespace golf::backend::test
