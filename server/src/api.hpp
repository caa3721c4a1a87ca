// The HTTP + JSON interface of the service (see server/API.md).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config.hpp"
#include "metrics.hpp"
#include "store.hpp"

namespace golf::backend {

class HttpServer;

struct ApiContext {
  Store& store;
  const TitleConfig& title;
  Metrics& metrics;
  std::string database_kind;
  std::function<std::int64_t()> clock;  // unix seconds
};

// Registers every route, the error handler and the request log on the server.
void install_api(HttpServer& server, ApiContext& ctx);

}  // namespace golf::backend
