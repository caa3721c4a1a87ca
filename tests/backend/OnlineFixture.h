#pragma once
// A real golf-backend on a free loopback port with its own SQLite file, and the game's world on a fresh device:
// memory settings store, a device id of its own, the loading scene and a stand-in "MapScene" to move on to.
// Launch() plays a start of the game up to the moment every backend call has been answered.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "game/backend/BackendManager.h"
#include "harness.hpp"

namespace golf::testing {

namespace server = golf::backend::test;

class OnlineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A start of the game: a new world (as a new process would have) on the same device store.
    void Launch();
    // Frames run until the backend calls are answered; fails the test after 20 s of real time.
    void Settle();
    BackendManager& backend() { return *BackendManager::instance; }
    eng::World& world() { return *world_; }

    // The device's account seen from outside, through a sign-in of its own.
    server::Player Account(bool create = false);
    nlohmann::json Info();
    nlohmann::json Balances();
    nlohmann::json Statistics();

    void StopServer();
    void StartServer();
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }

    std::string device_;
    server::TempDir dir_;
    std::optional<server::DatabaseTarget> db_;
    std::filesystem::path title_;
    std::optional<server::ServerProcess> server_;
    std::optional<server::Client> client_;
    std::unique_ptr<eng::World> world_;
};

}  // namespace golf::testing
