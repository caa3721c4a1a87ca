/*
 * Gives a test a running server and a game world that can be restarted against it. StartServer()
 * and StopServer() replace the process, but title and database stay, so accounts outlive a
 * restart. Launch() builds a new world over the same settings store and then calls Settle(), which
 * steps frames until the backend manager has no pending calls. The readers at the end use client_
 * instead of the game, so they need a running server and an existing account.
 */
#include "tests/backend/OnlineFixture.h"

#include <chrono>
#include <thread>

#include "crypto.hpp"
#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "game/backend/BackendSettings.h"
#include "game/scenes/LoadingScene.h"

namespace golf::testing {

void OnlineFixture::SetUp() {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    title_ = server::write_title(dir_.path());
    db_ = server::database_for(server::Engine::sqlite, dir_.path());
    StartServer();
    eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
    device_ = "device-" + golf::backend::random_hex(6);
    eng::Device::Override(eng::DeviceFacts{device_, "TestOS", "TestModel", "1"});
    // Registered scenes stay for the whole process, so only the first test to run in it registers
    // them.
    if (!eng::World::HasScene(LoadingScene::Name)) LoadingScene::Register();
    // The next scene stands in for the map: a canvas with the title-and-message popup.
    if (!eng::World::HasScene("MapScene"))
        eng::World::RegisterScene("MapScene", [](eng::World& world) {
            eng::GameObject& canvas = eng::ui::CreateCanvas(world, "MapCanvas");
            eng::ui::CreatePopup(canvas, eng::ui::PopupDesc("Popup1").Labels({"Title", "Message"}).Button("OK"));
        });
}

void OnlineFixture::TearDown() {
    world_.reset();
    eng::Device::Override(std::nullopt);
}

void OnlineFixture::StartServer() {
    server_.emplace(title_, *db_, dir_.path());
    // The server picks its own port, so the client and the settings can only be made after it.
    // Settings a test changed are overwritten here as well.
    client_.emplace(server_->port());
    BackendSettings settings;
    settings.url = Url();
    settings.titleId = "GOLFTEST";
    settings.timeoutSeconds = 5;
    BackendSettings::current = settings;
}

void OnlineFixture::StopServer() {
    client_.reset();
    server_->stop();
    server_.reset();
}

void OnlineFixture::Launch() {
    // The old world goes before the new one is built, so two backend managers do not exist side by
    // side.
    world_.reset();
    world_ = std::make_unique<eng::World>();
    world_->MakeCurrent();
    world_->LoadSceneNow(LoadingScene::Name);
    ASSERT_NE(BackendManager::instance, nullptr);
    Settle();
}

void OnlineFixture::Settle() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // One frame runs before the count is read, so that calls begun in it are waited for.
    world_->Step(0.02f);
    while (BackendManager::instance && BackendManager::instance->PendingCalls() > 0 &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world_->Step(0.02f);
    }
    // Tells a finished wait from one that ran out of time. A missing manager counts as no calls.
    ASSERT_EQ(BackendManager::instance ? BackendManager::instance->PendingCalls() : 0u, 0u) << "calls unanswered";
    world_->Step(0.02f);
}

server::Player OnlineFixture::Account(bool create) { return server::sign_in(*client_, device_, create); }

nlohmann::json OnlineFixture::Info() { return client_->get("/v1/player/info", Account().ticket).body; }

nlohmann::json OnlineFixture::Balances() { return client_->get("/v1/currency", Account().ticket).body["balances"]; }

nlohmann::json OnlineFixture::Statistics() {
    // Turns the list of name and value pairs into one object, such as {"Level1": 25}, which a test
    // can compare whole.
    nlohmann::json out = nlohmann::json::object();
    const nlohmann::json answer = client_->get("/v1/statistics", Account().ticket).body;
    for (const auto& s : answer["statistics"]) out[s["name"].get<std::string>()] = s["value"];
    return out;
}

}  // namespace golf::testing
