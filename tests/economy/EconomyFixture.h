/*
 * Points the engine's and the game's global services at objects owned by the running test, so that
 * each test starts from a known state and can read back what the code did. SetUp installs the
 * store, the world and the backend and builds the popups; TearDown detaches the backend, the clock
 * and the store before the members die. A derived fixture that overrides SetUp has to call this
 * one first. Game code then runs against RecordingBackend, which answers within the call and
 * leaves a text line per request. Frames and the wall clock are independent: Frames steps the
 * world, Advance moves the clock.
 */
#pragma once
// What the economy's tests share: a world with the popups the screens look for, an in-memory settings store, a
// backend that records what it is asked, a pinned wall clock and captured log lines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "game/backend/BackendManager.h"

namespace economy_test {

// Records every call; validation answers as the server would be told to.
class RecordingBackend : public golf::BackendManager {
public:
    bool loggedIn = true;
    // One line per request in call order, with the arguments in the text, so a test can compare
    // the whole list and catch extra or misplaced calls.
    std::vector<std::string> calls;
    bool validationAnswer = true;
    // When set, it decides the Google answer in place of validationAnswer; the iOS validation does
    // not consult it.
    std::function<bool(const std::string& json, const std::string& signature)> checkGoogleReceipt;

    bool IsClientLoggedIn() const override { return loggedIn; }
    void AddCurrency(const std::string& code, long long amount) override {
        calls.push_back("Add " + code + " " + std::to_string(amount));
    }
    void SubtractCurrency(const std::string& code, long long amount) override {
        calls.push_back("Subtract " + code + " " + std::to_string(amount));
    }
    void UpdateUserData(const std::string& key, const std::string& value, std::function<void()> onSuccess,
                        std::function<void(const std::string&)>) override {
        calls.push_back("UserData " + key + "=" + value);
        // Success is reported before the call returns, and the error callback is never used. The
        // check is needed because calling an empty std::function throws.
        if (onSuccess) onSuccess();
    }
    void UpdateAvatar(const std::string& text) override { calls.push_back("Avatar " + text); }
    void StartReLogin() override { calls.push_back("ReLogin"); }
    void ValidateGooglePlayPurchase(const std::string& currency, unsigned price, const std::string& json,
                                    const std::string& signature,
                                    std::function<void(bool, const std::string&)> done) override {
        calls.push_back("ValidateGoogle " + currency + " " + std::to_string(price));
        bool valid = checkGoogleReceipt ? checkGoogleReceipt(json, signature) : validationAnswer;
        // The answer arrives inside the request, so its effects are complete when the caller
        // continues. The callback is not checked and must not be empty.
        done(valid, valid ? "" : "invalid_receipt");
    }
    void ValidateIOSReceipt(const std::string& currency, int price, const std::string&,
                            std::function<void(bool, const std::string&)> done) override {
        calls.push_back("ValidateApple " + currency + " " + std::to_string(price));
        done(validationAnswer, validationAnswer ? "" : "invalid_receipt");
    }
    // Matches a whole line, not a part of it: "Add GB 10" does not match "Add GB 1000".
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        eng::PlayerPrefs::Use(store);
        // The popup history is static like the settings, so it is cleared below too; otherwise
        // LastPopup could return a popup of an earlier test.
        eng::ui::Popups::ClearShown();
        eng::audio::SoundPlayer::Reset();
        eng::audio::SoundPlayer::Register("MySounds", {"BallChange", "Reward", "SFX_Coins", "RetryShotPowerUp"});
        world.MakeCurrent();
        golf::BackendManager::instance = &backend;
        canvas = &eng::ui::CreateCanvas(world, "Canvas");
        for (const char* name : {"Popup1", "Popup2", "BlackPopUp"})
            eng::ui::CreatePopup(*canvas, eng::ui::PopupDesc(name).Labels({"", ""}).Images(1).Button("OK"));
        // Three labels, because a level-up fills in the reward, the new level and the tier name.
        eng::ui::CreatePopup(*canvas, eng::ui::PopupDesc("LevelUp").Labels({"", "", ""}).Images(2).Button("OK"));
        eng::ui::CreatePopup(*canvas, eng::ui::PopupDesc("EditName").Labels({"", ""}).Button("OK"));
    }
    void TearDown() override {
        // The backend is a member and the clock function captures this, so both would dangle once
        // the fixture is destroyed.
        golf::BackendManager::instance = nullptr;
        eng::DateTime::SetClock(nullptr);
        eng::PlayerPrefs::Use(nullptr);
    }

    // The wall clock at a UTC moment "2027-01-05T10:00:00"; Advance moves it.
    void SetClock(int year, int month, int day, int hour, int minute = 0, int second = 0) {
        // FromCivil's result is dereferenced unchecked, so the date must exist in the calendar.
        clockTicks =
            eng::DateTime::FromCivil({year, month, day, hour, minute, second}, eng::DateTimeKind::Utc)->Ticks();
        // The function reads the member on each call, so Advance takes effect without installing
        // the clock again. Without a SetClock first, Advance changes nothing the game sees.
        eng::DateTime::SetClock([this] { return clockTicks; });
    }
    void Advance(double seconds) { clockTicks += int64_t(seconds * eng::DateTime::TicksPerSecond); }

    // The labels of the last popup shown of that name; empty when none was.
    std::vector<std::string> LastPopup(const std::string& name) const {
        const auto& shown = eng::ui::Popups::Shown();
        // Searched from the newest back, so a popup shown several times gives its latest labels.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->name == name) return it->labels;
        return {};
    }
    // Empties the store but leaves it installed, so that the cases of a table do not inherit each
    // other's values.
    void ClearStore() {
        for (const auto& entry : store->Entries()) store->DeleteKey(entry.first);
    }
    // Counts showings since SetUp or the last ClearShown, not the popups now on screen.
    size_t PopupCount() const { return eng::ui::Popups::Shown().size(); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }

    std::shared_ptr<eng::MemorySettingsStore> store = std::make_shared<eng::MemorySettingsStore>();
    // Members are destroyed in reverse order, so the world goes after the backend; TearDown has
    // already set the backend's global pointer to null by then.
    eng::World world;
    eng::GameObject* canvas = nullptr;
    RecordingBackend backend;
    int64_t clockTicks = 0;
};

}  // namespace economy_test
