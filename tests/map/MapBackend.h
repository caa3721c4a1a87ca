#pragma once
// A backend for map tests: signed in or not, keeping the user data and currency charges it was sent.
#include <string>
#include <utility>
#include <vector>

#include "game/backend/BackendManager.h"

namespace golf::test {

class MapBackend : public BackendManager {
public:
    explicit MapBackend(bool signedIn) : signedIn(signedIn) { instance = this; }
    ~MapBackend() override {
        if (instance == this) instance = nullptr;
    }

    bool IsClientLoggedIn() const override { return signedIn; }
    void SubtractCurrency(const std::string& code, long long amount) override { charges.push_back({code, amount}); }
    void UpdateUserData(const std::string& key, const std::string& value, std::function<void()> onSuccess,
                        std::function<void(const std::string&)>) override {
        userData.push_back({key, value});
        onSuccess();
    }

    bool signedIn;
    std::vector<std::pair<std::string, long long>> charges;
    std::vector<std::pair<std::string, std::string>> userData;
};

}  // namespace golf::test
