#pragma once
// The offline seam of the one component that talks to the game-backend service. No client is signed in yet,
// so every call finds no session and skips, as offline play does; the sign-in and the real calls replace the
// bodies, not the callers.
#include <functional>
#include <string>

namespace golf {

class BackendManager {
public:
    // The manager every scene reaches; null until one is created.
    static BackendManager* instance;

    // Whether the client library holds a signed-in session.
    virtual bool IsClientLoggedIn() const { return false; }

    // Balances and statistics are mirrored only while signed in; otherwise nothing is sent or queued.
    virtual void AddCurrency(const std::string& currencyType, long long amount) {}
    virtual void SubtractCurrency(const std::string& currencyType, long long amount) {}
    virtual void UpdateDailyLeaders(long long levelData) {}
    // One user-data entry, the value as decimal text; the callbacks run on the main thread.
    virtual void UpdateUserData(const std::string& key, const std::string& value, std::function<void()> onSuccess,
                                std::function<void(const std::string& error)> onError) {}

    virtual ~BackendManager() = default;
    virtual void UpdateDisplayName(const std::string& displayName) {}
    virtual void UpdateTrophy(long long amount) {}  // the trophy leaderboards, by the trophies won or lost
    virtual void UpdateAvatar(const std::string& avatarText) {}
    virtual void StartReLogin() {}
    virtual void ValidateGooglePlayPurchase(const std::string& currencyCode, unsigned purchasePrice,
                                            const std::string& receiptJson, const std::string& signature,
                                            std::function<void(bool valid, const std::string& error)> done) {}
    virtual void ValidateIOSReceipt(const std::string& currencyCode, int purchasePrice, const std::string& receiptData,
                                    std::function<void(bool valid, const std::string& error)> done) {}
};

}  // namespace golf
