#pragma once
// A new player's walk through the whole app (NewPlayerWalk.json beside this file) against a real golf-backend of
// its own (SQLite in a temporary folder), and what the walk must leave behind: the scenes in order, the stored
// keys that prove each part, the server's record of the player and a log without an error line. The headless
// test and the window test play the same script and make the same checks.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The server harness first: it names gtest's `testing`, which golf::testing would hide.
#include "harness.hpp"

namespace golf::testing {

class NewPlayerWalk {
public:
    NewPlayerWalk();

    static std::filesystem::path ScriptPath();
    static nlohmann::json Script();
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }
    // Where the game keeps this device: its settings store, with the install id beside it.
    std::filesystem::path Store() const { return dir_.path() / "device" / "settings.sqlite"; }
    const std::filesystem::path& dir() const { return dir_.path(); }

    // Checks a finished walk's output against the stored keys, the content and the server.
    void Check(const nlohmann::json& out);
    // The player's balance of a currency on the service.
    long long ServiceBalance(const std::string& code);

private:
    nlohmann::json Server(const std::string& path);

    golf::backend::test::TempDir dir_;
    std::optional<golf::backend::test::DatabaseTarget> db_;
    std::optional<golf::backend::test::ServerProcess> server_;
    std::optional<golf::backend::test::Client> client_;
};

}  // namespace golf::testing
