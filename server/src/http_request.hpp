// One HTTP request as the routes see it, and the answer they fill in. The transport (HttpServer) has checked the
// framing before a route runs: the body is complete and within the limit, and GET requests carry none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace golf::backend {

struct HttpRequest {
  std::string method;
  std::string path;                                         // the target up to '?', not decoded
  std::vector<std::pair<std::string, std::string>> params;  // decoded query, in order
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string remote_addr;

  // The first value of a query parameter.
  std::optional<std::string> param(std::string_view name) const;
  // The first value of a header, names compared without case; empty when absent.
  std::string header(std::string_view name) const;
};

// Splits a request target into path and decoded query parameters ('+' is a blank, %XX a byte). False when the
// target is not origin-form or holds a broken escape.
bool parse_target(std::string_view target, HttpRequest& into);

struct HttpResponse {
  int status = 200;
  std::string body;
  std::string content_type;

  void set_content(std::string content, std::string type) {
    body = std::move(content);
    content_type = std::move(type);
  }
};

}  // namespace golf::backend
