// A raw TCP connection to the server on loopback, for the requests no well-behaved HTTP client would send.
#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace golf::backend::test {

struct RawResponse {
  int status = 0;
  std::string head;  // status line and headers
  std::string body;
  nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
};

class RawHttp {
 public:
  explicit RawHttp(int port);  // throws when the connection is refused
  ~RawHttp();
  RawHttp(const RawHttp&) = delete;
  RawHttp& operator=(const RawHttp&) = delete;

  // False once the server has closed or reset the connection.
  bool send(std::string_view bytes);
  // Ends our side: the server sees the end of input after what was sent.
  void finish_sending();
  // The next answer; nullopt when the connection ends or no complete answer arrives within `wait`.
  std::optional<RawResponse> read(std::chrono::milliseconds wait = std::chrono::seconds(10));
  // True when the server ends the connection within `wait`, dropping anything it still sends.
  bool closed_by_server(std::chrono::milliseconds wait);

 private:
  bool fill(std::chrono::steady_clock::time_point until);  // false on end, error or time up

  int fd_ = -1;
  std::string pending_;
};

// A request line, headers and body put together with CRLF line ends.
std::string raw_request(const std::string& request_line, const std::vector<std::string>& headers,
                        const std::string& body = "");

}  // namespace golf::backend::test
