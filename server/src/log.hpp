// Structured logs: one JSON object per line on standard error. Callers pass only fields that hold no secret.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace golf::backend {

void log_event(const std::string& level, const std::string& message, nlohmann::json fields = nlohmann::json::object());

}  // namespace golf::backend
