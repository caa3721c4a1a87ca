// A server with short deadlines and one signed-in player, for tests that attack the HTTP layer with raw sockets.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "harness.hpp"
#include "raw_http.hpp"

namespace golf::backend::test {

class HostileTest : public ServerTest {
 protected:
  // Deadlines short enough for a test to wait them out; the body deadline also bounds the lingering close.
  static constexpr int kHeaderTimeoutMs = 800, kBodyTimeoutMs = 800;

  // Peak memory is what the server holds. Under AddressSanitizer freed buffers wait in its quarantine (256 MB by
  // default), so every drained read of a refused body would count; a small quarantine keeps them out of the peak.
  static void SetUpTestSuite() {
    const char* options = std::getenv("ASAN_OPTIONS");
    saved_asan_options_ = options ? std::optional<std::string>(options) : std::nullopt;
    const std::string small = (options && *options ? std::string(options) + ":" : "") + "quarantine_size_mb=4";
    setenv("ASAN_OPTIONS", small.c_str(), 1);
  }
  static void TearDownTestSuite() {
    if (saved_asan_options_)
      setenv("ASAN_OPTIONS", saved_asan_options_->c_str(), 1);
    else
      unsetenv("ASAN_OPTIONS");
  }

  void SetUp() override {
    ServerTest::SetUp();
    if (IsSkipped()) return;
    server_.emplace(start_server({"--header-timeout-ms", std::to_string(kHeaderTimeoutMs), "--body-timeout-ms",
                                  std::to_string(kBodyTimeoutMs)}));
    client_.emplace(server_->port());
    player_ = sign_in(*client_, "hostile-" + random_hex(4));
  }

  int port() const { return server_->port(); }
  std::map<std::string, std::int64_t> balances() {
    Response r = client_->get("/v1/currency", player_.ticket);
    EXPECT_EQ(r.status, 200) << r.body.dump();
    return r.body["balances"].get<std::map<std::string, std::int64_t>>();
  }
  // A complete, valid request that adds `amount` ST to the player.
  std::string add_request(int amount, const std::string& authorization = "") const {
    std::string body = "{\"code\":\"ST\",\"amount\":" + std::to_string(amount) + "}";
    return raw_request("POST /v1/currency/add HTTP/1.1",
                       {"Host: 127.0.0.1", "Content-Type: application/json",
                        "Authorization: " + (authorization.empty() ? "Bearer " + player_.ticket : authorization),
                        "Content-Length: " + std::to_string(body.size())},
                       body);
  }

  std::optional<ServerProcess> server_;
  std::optional<Client> client_;
  Player player_;

 private:
  static inline std::optional<std::string> saved_asan_options_;
};

}  // namespace golf::backend::test
