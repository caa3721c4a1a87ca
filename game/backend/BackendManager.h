#pragma once
// The one component that talks to the game-backend service: silent sign-in by device id, the account, user data,
// currency mirroring with the reconciliation at sign-in, statistics and the leaderboard loads.
//
// Every call is asynchronous and its answer runs on the main thread in a later frame. Nothing here throws or
// blocks: without an address, with the service down, or on a refused or malformed answer the operation logs why
// and leaves every stored key as it was. Balances stay local first; a mirror that fails is not queued, the next
// sign-in's reconciliation repairs "ST" and "GB".
//
// A plain BackendManager that never signed in is the offline manager: every operation that needs a session skips.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace golf {

class BackendApi;
struct LeaderboardEntry;

class BackendManager : public eng::Component {
public:
    // The manager every scene reaches; set when one is created, null until then.
    static BackendManager* instance;
    // Raised once a sign-in has succeeded or failed for good (the loading screen moves on then).
    static eng::Event signInFinished;

    // The weekly tier statistic chosen at the last sign-in; empty before.
    std::string leagueLeaderWeekString;

    enum class State { SignedOut, SigningIn, SignedIn };
    State state() const { return _state; }

    BackendManager();
    ~BackendManager() override;
    void Awake() override;
    void OnEnable() override;  // starts the sign-in
    void OnDestroy() override;

    // ---- sign-in
    void StartLogin();
    virtual void StartReLogin();  // a test double records it
    // "iOS", "Android" or "Editor"; any other device type sends nothing.
    void LoginBackend(const std::string& deviceType, const std::string& deviceId, bool newAccount);
    void ReLogin(const std::string& deviceType, const std::string& deviceId, bool newAccount);
    void LoginWithApple(const std::string& token, bool newAccount);
    void OnLoginResult(const nlohmann::json& result);
    void OnLoginError(const std::string& error);

    // ---- profile
    void SetSound();
    void CreateDisplayName();
    void PlayerNameChanged(const std::string& displayName);
    void GetAccountInfo();
    void OnGetUserAccountInfoSuccess(const nlohmann::json& result);

    // ---- user data
    void GetUserData();
    void OnGetUserDataSuccess(const nlohmann::json& result);

    // ---- currency and statistics
    void OnCurrencyChange(const nlohmann::json& result);
    void OnGameCurrencyError(const std::string& error);
    void GetInventory();
    void OnGetInventorySuccess(const nlohmann::json& result);
    void OnGetInventoryFailure(const std::string& error);
    // Statistic name -> increment, all in one request; no sign-in check (its callers make it).
    void UpdateUserStatistics(const std::map<std::string, int64_t>& updates);
    void GetUserStatistics();
    std::string UpdateRank(int rank) const;  // the daily tier statistic of a level
    void DailyBoard(int level);              // chooses leagueLeaderWeekString

    // ---- leaderboards: answers go to the screens' static events; no sign-in check, errors are logged
    void LoadLeaderboards(const std::string& statisticName, int maxResultCount = 9);
    void LoadDailyLeaderboards(const std::string& statisticName, int maxResultCount = 9);
    void LoadCurrentUserLeaderboard(const std::string& statisticName);
    void LoadDailyUserLeaderboard(const std::string& statisticName);

    // Runs the answers that have arrived, for tests and tools that wait outside a world's frame.
    int PumpAnswers();
    // Calls sent whose answers have not run yet.
    size_t PendingCalls() const;

    // ---- operations the other subsystems call; a test double overrides them
    // Whether the client library holds a signed-in session.
    virtual bool IsClientLoggedIn() const { return _state == State::SignedIn; }
    // Balances and statistics are mirrored only while signed in; otherwise nothing is sent or queued.
    virtual void AddCurrency(const std::string& currencyType, long long amount);
    virtual void SubtractCurrency(const std::string& currencyType, long long amount);
    virtual void UpdateDailyLeaders(long long levelData);
    virtual void UpdateTrophy(long long amount);
    // One user-data entry, the value as decimal text; the callbacks run on the main thread.
    virtual void UpdateUserData(const std::string& key, const std::string& value, std::function<void()> onSuccess,
                                std::function<void(const std::string& error)> onError);
    // Entries key -> decimal text, written with the permission "Public".
    virtual void UpdateUserData(const std::map<std::string, std::string>& updates);
    // The avatar text "index,level".
    virtual void UpdateAvatar(const std::string& playerInfo);
    // The answer's name goes to PlayerNameChanged; `callback` is kept for its callers and not used.
    virtual void UpdateDisplayName(const std::string& displayName, std::function<void()> callback);

    // Receipt checks on the service; `done` runs on the main thread with the verdict, or false and the reason.
    virtual void ValidateGooglePlayPurchase(const std::string& currencyCode, unsigned purchasePrice,
                                            const std::string& receiptJson, const std::string& signature,
                                            std::function<void(bool valid, const std::string& error)> done);
    virtual void ValidateIOSReceipt(const std::string& currencyCode, int purchasePrice, const std::string& receiptData,
                                    std::function<void(bool valid, const std::string& error)> done);

private:
    void SignIn(const std::string& path, nlohmann::json body);
    void Finish();
    void ChangeCurrency(const char* operation, const std::string& code, long long amount);
    void LoadBoard(const std::string& path, std::function<void(const nlohmann::json&)> deliver);
    void ValidateReceipt(const std::string& path, const nlohmann::json& body,
                         std::function<void(bool valid, const std::string& error)> done);
    BackendApi* Api();

    State _state = State::SignedOut;
    bool _askedToCreate = false;  // the last sign-in asked for a new account
    std::unique_ptr<BackendApi> _api;
    std::string _apiUrl;
};

}  // namespace golf
