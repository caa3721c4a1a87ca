/*
 * Signs the player in to the game's web service and keeps the device's stored profile, balances
 * and statistics in step with it. A sign-in runs through SignIn to OnLoginResult or OnLoginError,
 * and both end in Finish, except when an unknown account is retried as a new one. Requests share
 * one lazily built BackendApi, which carries the session ticket, so the ticket has to be set
 * before the follow-up calls go out. Answers come back as JSON, are checked field by field, and
 * are then written through GolfInfo and PlayerPrefs or raised as events on the leaderboard
 * screens.
 */
#include "game/backend/BackendManager.h"

#include <limits>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/services/Device.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/kit/Popups.h"
#include "game/backend/BackendApi.h"
#include "game/backend/BackendSettings.h"
#include "game/backend/LeaderManagerDaily.h"
#include "game/backend/LeaderboardEntry.h"
#include "game/backend/LeaderboardManager.h"
#include "game/backend/LeagueTiers.h"
#include "game/profile/GolfInfo.h"
#include "game/profile/PrefKeys.h"

namespace golf {
namespace {

using nlohmann::json;
using K = PrefKeys;

// The pattern must hold both markers, because replace throws when find returns npos. With
// "{0},{1}", "7" and "3" the result is "7,3". The second marker is looked up after the first text
// has been put in.
std::string Fmt(const std::string& pattern, const std::string& a, const std::string& b) {
    std::string out = pattern;
    out.replace(out.find("{0}"), 3, a);
    out.replace(out.find("{1}"), 3, b);
    return out;
}

// A decimal integer that fits the store's 32-bit integers.
std::optional<int32_t> StoreInt(std::string_view text) {
    // Parsing goes through 64 bits so that the range test sees the true number: "2147483648"
    // parses but is one above the 32-bit maximum, so it gives nullopt instead of wrapping.
    std::optional<int64_t> v = eng::Format::ParseInt64(text);
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return int32_t(*v);
}

// Null stands both for a missing key and for a value that is not a string. The pointer refers to
// the string inside the JSON object, so it is valid only while that object lives unchanged. On a
// value that is not an object, find returns end(), so this gives null there too.
const std::string* TextAt(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

BackendManager* BackendManager::instance = nullptr;
eng::Event BackendManager::signInFinished;

// Defined here and not in the header because the unique_ptr member needs the complete BackendApi
// type, which the header only forward-declares.
BackendManager::BackendManager() = default;

// The comparison matters when a newer manager has already taken over the static pointer:
// destroying the older one must not clear it.
BackendManager::~BackendManager() {
    if (instance == this) instance = nullptr;
}

// The last manager to awake becomes the shared one; an earlier one stays alive but is no longer
// reached through the pointer.
void BackendManager::Awake() { instance = this; }

void BackendManager::OnEnable() { StartLogin(); }

void BackendManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Returns null when no address is set, so callers must test the result. The client is built at the
// first use and rebuilt when the address differs from the one it was built for; a changed time-out
// alone does not rebuild it. The pointer stays owned by this manager and must not be kept across a
// change of address.
BackendApi* BackendManager::Api() {
    const BackendSettings& settings = BackendSettings::current;
    if (settings.url.empty()) return nullptr;
    if (!_api || _apiUrl != settings.url) {
        _api = std::make_unique<BackendApi>(settings.url, settings.timeoutSeconds);
        _apiUrl = settings.url;
        // The client is attached once, when it is built. If no world exists at that moment it
        // stays unattached, and its answers are run through PumpAnswers.
        if (eng::World* world = eng::World::CurrentOrNull()) _api->Attach(*world);
    }
    return _api.get();
}

// Does not build a client: before the first request there is nothing to run, and the count is 0.
int BackendManager::PumpAnswers() { return _api ? _api->Pump() : 0; }

size_t BackendManager::PendingCalls() const { return _api ? _api->Pending() : 0; }

// ---- sign-in

void BackendManager::StartLogin() {
    // A missing launch key means that no sign-in has succeeded on this device yet, so the service
    // is asked to create the account. OnLoginResult writes the key, and OnLoginError deletes it to
    // bring this case back.
    bool newAccount = !eng::PlayerPrefs::HasKey(K::LaunchInt);
    LoginBackend("Android", GolfInfo::DeviceId(), newAccount);
}

void BackendManager::StartReLogin() {
    bool newAccount = !eng::PlayerPrefs::HasKey(K::LaunchInt);
    ReLogin("Android", GolfInfo::DeviceId(), newAccount);
}

void BackendManager::LoginBackend(const std::string& deviceType, const std::string& deviceId, bool newAccount) {
    const BackendSettings& settings = BackendSettings::current;
    if (deviceType == "iOS") {
        // The system and model texts are cut to 64 bytes; substr returns a shorter text whole, so
        // no length test is needed.
        SignIn("/v1/login/ios", {{"device_id", deviceId},
                                 {"os", eng::Device::OperatingSystem().substr(0, 64)},
                                 {"device_model", eng::Device::Model().substr(0, 64)},
                                 {"create_account", newAccount}});
    } else if (deviceType == "Android") {
        // The identifier read now, not the argument: the product signs in as "Android" everywhere.
        SignIn("/v1/login/android", {{"device_id", eng::Device::UniqueIdentifier()}, {"create_account", newAccount}});
    } else if (deviceType == "Editor") {
        eng::Log::Info("############### We are signin with the editor");
        SignIn("/v1/login/custom", {{"custom_id", settings.developerId}, {"create_account", newAccount}});
    }
}

// Differs from LoginBackend only for "Editor", which uses the second developer id. The two mobile
// types take the same path as a first sign-in, and other types fall through without a request.
void BackendManager::ReLogin(const std::string& deviceType, const std::string& deviceId, bool newAccount) {
    if (deviceType == "Editor") {
        SignIn("/v1/login/custom",
               {{"custom_id", BackendSettings::current.developerReLogin}, {"create_account", newAccount}});
        return;
    }
    if (deviceType == "iOS" || deviceType == "Android") LoginBackend(deviceType, deviceId, newAccount);
}

void BackendManager::LoginWithApple(const std::string& token, bool newAccount) {
    eng::Log::Info("############### We are signin with Apple " +
                   std::to_string(eng::PlayerPrefs::GetInt(K::LaunchInt, 0)));
    SignIn("/v1/login/apple", {{"identity_token", token}, {"create_account", newAccount}});
}

// The body is taken by value because the title id is added to it here, so the callers need not
// know about it.
void BackendManager::SignIn(const std::string& path, json body) {
    BackendApi* api = Api();
    // Set before the address check so that both outcomes leave this state through the same two
    // handlers; without an address OnLoginError puts it back to SignedOut before this call
    // returns.
    _state = State::SigningIn;
    if (!api) return OnLoginError("no backend address is set (GOLF_BACKEND_URL or --backend)");
    body["title_id"] = BackendSettings::current.titleId;
    // Remembered for OnLoginError, which may repeat a failed sign-in only if this one did not
    // already ask for a new account.
    _askedToCreate = body.value("create_account", false);
    // The old ticket goes before the request is sent, so a sign-in that fails does not leave an
    // earlier session's ticket on the client.
    api->ticket.clear();
    api->Post(path, body, [this](const ApiAnswer& answer) {
        if (!answer.ok) return OnLoginError(answer.error);
        OnLoginResult(answer.body);
    });
}

void BackendManager::OnLoginResult(const json& result) {
    const std::string* playerId = TextAt(result, "player_id");
    const std::string* ticket = TextAt(result, "session_ticket");
    auto created = result.find("newly_created");
    // All three fields are checked before anything is stored, so a malformed answer changes no
    // profile data. It ends as a plain error, since its text does not match the one that triggers
    // the retry.
    if (!playerId || playerId->empty() || !ticket || ticket->empty() || created == result.end() ||
        !created->is_boolean())
        return OnLoginError("malformed sign-in answer: expected player_id, session_ticket and newly_created");
    // The ticket and the state come first because the calls below use them: the requests go out on
    // this client, and currency changes are dropped unless the state is SignedIn.
    if (_api) _api->ticket = *ticket;
    _state = State::SignedIn;
    // The stored sound setting holds however sign-in ends: a player who switched sound off stays unheard online.
    SetSound();
    // Must precede GetUserData, which puts the stored player id into its query.
    GolfInfo::SetPlayerId(*playerId);
    eng::Log::Info("Successfully signed in to the backend as " + *playerId);
    // Uses the level stored on the device at this moment, since the account's own level has not
    // been requested yet. UpdateTrophy later sends to the statistic chosen here.
    DailyBoard(GolfInfo::XLevel());
    if (created->get<bool>()) {
        GolfInfo::SetDeviceId(eng::Device::UniqueIdentifier());
        // It is the key's presence that StartLogin tests; once it is written, the next start signs
        // in to the existing account.
        eng::PlayerPrefs::SetInt(K::LaunchInt, 11);
        eng::PlayerPrefs::SetInt(K::MayUpdate, 2);
        CreateDisplayName();
        // An avatar already chosen on this device is kept and sent with the stored level.
        // Otherwise a random one is drawn and sent with level 1, so a draw of 7 uploads "7,1".
        if (eng::PlayerPrefs::HasKey(K::AvatarInt)) {
            UpdateAvatar(Fmt("{0},{1}", std::to_string(GolfInfo::AvatarNum()), std::to_string(GolfInfo::XLevel())));
        } else {
            GolfInfo::SetAvatarNum(eng::Random::Range(0, 17));
            UpdateAvatar(Fmt("{0},{1}", std::to_string(GolfInfo::AvatarNum()), "1"));
        }
    } else {
        // An existing account on a device without a stored avatar also gets a random one, but with
        // the stored level in place of 1.
        if (!eng::PlayerPrefs::HasKey(K::AvatarInt)) {
            GolfInfo::SetAvatarNum(eng::Random::Range(0, 17));
            UpdateAvatar(Fmt("{0},{1}", std::to_string(GolfInfo::AvatarNum()), std::to_string(GolfInfo::XLevel())));
        }
        eng::PlayerPrefs::SetInt(K::LaunchInt, 2);
        // These four calls only send requests. Their answers arrive later and independently, so no
        // handler may count on another having run first.
        GetAccountInfo();
        GetUserStatistics();
        GetUserData();
        GetInventory();
    }
    // Raised before the answers to the requests above have run. Listeners may rely on the session
    // and the player id, but not yet on the account's name, user data or reconciled balances.
    Finish();
}

void BackendManager::OnLoginError(const std::string& error) {
    _state = State::SignedOut;
    // Once only: a service that answers so even to a request that creates the account is an error like any other.
    if (error.find("User not found") != std::string::npos && !_askedToCreate) {
        // Without the key StartLogin computes newAccount as true, so the second attempt creates
        // the account and sets _askedToCreate. If that fails with the same text, the test above is
        // false and the error is final, which ends the cycle. The event is not raised for the
        // first failure.
        eng::PlayerPrefs::DeleteKey(K::LaunchInt);
        StartLogin();
        return;
    }
    SetSound();
    eng::Log::Warning("the reason for the login error was " + error);
    Finish();
}

void BackendManager::Finish() { signInFinished.Raise(); }

// ---- profile

void BackendManager::SetSound() { eng::audio::SoundPlayer::SetMasterVolume(GolfInfo::SoundInt() > 0 ? 0.1f : 0.0f); }

// Sends the name stored on the device; used for a newly created account, whose service side has no
// name from this game yet.
void BackendManager::CreateDisplayName() { UpdateDisplayName(GolfInfo::UserName(), nullptr); }

void BackendManager::UpdateDisplayName(const std::string& displayName, std::function<void()>) {
    BackendApi* api = Api();
    if (!api) return;
    api->Post("/v1/player/display-name", {{"display_name", displayName}}, [this](const ApiAnswer& answer) {
        // The name is taken from the answer, not from the argument, so what is stored is the name
        // the service settled on. A failed answer and one without a name both leave the stored
        // name alone.
        const std::string* name = answer.ok ? TextAt(answer.body, "display_name") : nullptr;
        if (!name) return eng::Log::Warning("The display name was not updated: " + answer.error);
        PlayerNameChanged(*name);
    });
}

void BackendManager::PlayerNameChanged(const std::string& displayName) {
    GolfInfo::SetUserName(displayName);
    eng::World* world = eng::World::CurrentOrNull();
    // The name is stored above in either case; only the popup is held back while the loading scene
    // is active, where the naming of a new account would otherwise interrupt the start.
    if (world && world->activeScene() == "1_Loading") return;
    eng::ui::Popups::Show("Popup1", {"Name Update", "Hello " + displayName + "! Your Name Has Been Changed!"});
}

void BackendManager::GetAccountInfo() {
    BackendApi* api = Api();
    if (!api) return;
    api->Get("/v1/player/info", [this](const ApiAnswer& answer) {
        if (!answer.ok) return eng::Log::Warning("The account info was not loaded: " + answer.error);
        OnGetUserAccountInfoSuccess(answer.body);
    });
}

void BackendManager::OnGetUserAccountInfoSuccess(const json& result) {
    auto profile = result.find("profile");
    if (profile == result.end() || !profile->is_object()) return;
    const std::string* name = TextAt(*profile, "display_name");
    // A profile without a display name ends here, so its avatar and continent are not applied
    // either.
    if (!name) return;
    // The avatar text is "index,level"; one that does not read so leaves both as they are.
    if (const std::string* avatar = TextAt(*profile, "avatar_url")) {
        // For "7,3" the comma is at 1, the text before it gives index 7 and the rest gives level
        // 3. Text after a second comma is ignored, so "7,3,x" reads the same. Without a comma both
        // stay empty.
        size_t comma = avatar->find(',');
        std::optional<int32_t> index, level;
        if (comma != std::string::npos) {
            index = StoreInt(std::string_view(*avatar).substr(0, comma));
            std::string_view rest = std::string_view(*avatar).substr(comma + 1);
            level = StoreInt(rest.substr(0, rest.find(',')));
        }
        // Index and level are applied together or not at all, so "7,abc" does not change the
        // avatar while keeping the old level.
        if (index && level) {
            GolfInfo::SetAvatarNum(*index);
            GolfInfo::SetXLevel(*level);
        } else {
            eng::Log::Warning("The account's avatar text \"" + *avatar + "\" is not index,level");
        }
    }
    GolfInfo::SetUserName(*name);
    if (std::optional<std::string> continent = FirstContinentCode(*profile)) GolfInfo::SetUserContinent(*continent);
}

void BackendManager::UpdateAvatar(const std::string& playerInfo) {
    // Sent without an answer handler; the avatar stored on the device does not depend on the
    // outcome.
    if (BackendApi* api = Api()) api->Post("/v1/player/avatar-url", {{"avatar_url", playerInfo}}, nullptr);
}

// ---- receipts

void BackendManager::ValidateGooglePlayPurchase(const std::string& currencyCode, unsigned purchasePrice,
                                                const std::string& receiptJson, const std::string& signature,
                                                std::function<void(bool valid, const std::string& error)> done) {
    // The two stores differ in path and body only; ValidateReceipt handles the session check, the
    // answer and the callback for both.
    ValidateReceipt("/v1/receipts/google-play",
                    {{"receipt_json", receiptJson},
                     {"signature", signature},
                     {"currency_code", currencyCode},
                     {"purchase_price", purchasePrice}},
                    std::move(done));
}

void BackendManager::ValidateIOSReceipt(const std::string& currencyCode, int purchasePrice,
                                        const std::string& receiptData,
                                        std::function<void(bool valid, const std::string& error)> done) {
    ValidateReceipt("/v1/receipts/app-store",
                    {{"receipt_data", receiptData}, {"currency_code", currencyCode}, {"purchase_price", purchasePrice}},
                    std::move(done));
}

void BackendManager::ValidateReceipt(const std::string& path, const json& body,
                                     std::function<void(bool valid, const std::string& error)> done) {
    // Without a session Api() is not even called, and done runs at once, before this method
    // returns. With one, done runs later from the answer, so callers must cope with both timings.
    BackendApi* api = IsClientLoggedIn() ? Api() : nullptr;
    if (!api) {
        if (done) done(false, "not signed in");
        return;
    }
    api->Post(path, body, [done = std::move(done)](const ApiAnswer& answer) {
        if (!done) return;
        if (!answer.ok) return done(false, answer.error);
        const auto valid = answer.body.find("valid");
        // Only a boolean counts as a verdict. A missing field or a text such as "true" is reported
        // as not valid, with the reason.
        if (valid == answer.body.end() || !valid->is_boolean()) return done(false, "malformed receipt answer");
        done(valid->get<bool>(), valid->get<bool>() ? "" : "the service refused the receipt");
    });
}

// ---- user data

void BackendManager::GetUserData() {
    BackendApi* api = Api();
    if (!api) return;
    // The id is escaped because it becomes part of the query text, where characters such as &
    // would end the value early.
    api->Get("/v1/player/data?player_id=" + BackendApi::Escape(GolfInfo::PlayerId()), [this](const ApiAnswer& answer) {
        if (!answer.ok) return eng::Log::Warning("The user data was not loaded: " + answer.error);
        OnGetUserDataSuccess(answer.body);
    });
}

// Copies the account's entries into the local store: {"data": {"Score": {"value": "12"}}} sets the
// integer 12 under the key "Score". An existing local value under that key is overwritten.
void BackendManager::OnGetUserDataSuccess(const json& result) {
    auto data = result.find("data");
    if (data == result.end() || !data->is_object()) return eng::Log::Error("malformed user data answer: no data");
    eng::Log::Info("The GetDataID " + std::to_string(data->size()));
    for (auto it = data->begin(); it != data->end(); ++it) {
        const std::string* value = it->is_object() ? TextAt(*it, "value") : nullptr;
        // A missing value, a non-string value and a number beyond 32 bits all end up as nullopt
        // and stop the loop. Entries are visited in key order, so with "a" = "5", "b" = "x" and
        // "c" = "7" only "a" is written.
        std::optional<int32_t> number = value ? StoreInt(*value) : std::nullopt;
        // The copy ends here; the entries before it stay written.
        if (!number)
            return eng::Log::Error("The user data entry \"" + it.key() + "\" is not a decimal integer; stopped there");
        eng::PlayerPrefs::SetInt(it.key(), *number);
    }
}

void BackendManager::UpdateUserData(const std::string& key, const std::string& value, std::function<void()> onSuccess,
                                    std::function<void(const std::string& error)> onError) {
    BackendApi* api = Api();
    // Here onError runs before the method returns; in the request below it runs from the answer.
    if (!api) {
        if (onError) onError("no backend address is set");
        return;
    }
    // The nested braces build a one-entry object: key "Score" with value "12" sends {"data":
    // {"Score": "12"}, "permission": "Public"}. Either callback may be empty, and at most one of
    // them runs.
    api->Post("/v1/player/data", {{"data", {{key, value}}}, {"permission", "Public"}},
              [onSuccess = std::move(onSuccess), onError = std::move(onError)](const ApiAnswer& answer) {
                  if (answer.ok && onSuccess) onSuccess();
                  if (!answer.ok && onError) onError(answer.error);
              });
}

void BackendManager::UpdateUserData(const std::map<std::string, std::string>& updates) {
    BackendApi* api = Api();
    // An empty map would be a request that changes nothing, so none is sent.
    if (!api || updates.empty()) return;
    api->Post("/v1/player/data", {{"data", updates}, {"permission", "Public"}}, [](const ApiAnswer& answer) {
        if (answer.ok) return eng::Log::Info("Player Stats Updated");
        eng::Log::Warning("The user data was not updated: " + answer.error);
    });
}

// ---- currency

void BackendManager::AddCurrency(const std::string& currencyType, long long amount) {
    ChangeCurrency("add", currencyType, amount);
}

void BackendManager::SubtractCurrency(const std::string& currencyType, long long amount) {
    ChangeCurrency("subtract", currencyType, amount);
}

// The operation is the last part of the path, "add" or "subtract", and the amount is the positive
// size of the change. The local balance is not touched here; the caller owns that step.
void BackendManager::ChangeCurrency(const char* operation, const std::string& code, long long amount) {
    BackendApi* api = Api();
    if (!api || !IsClientLoggedIn()) return;
    // The service takes positive amounts only; a zero or negative change would be refused anyway.
    if (amount <= 0) return eng::Log::Warning("Not sent: a currency change of " + std::to_string(amount));
    api->Post(std::string("/v1/currency/") + operation, {{"code", code}, {"amount", amount}},
              [this](const ApiAnswer& answer) {
                  if (!answer.ok) return OnGameCurrencyError(answer.error);
                  OnCurrencyChange(answer.body);
              });
}

// Only logs. The answer does not write a balance back, so a slow answer cannot overwrite newer
// local changes.
void BackendManager::OnCurrencyChange(const json& result) {
    auto change = result.find("change");
    std::string text = change != result.end() && change->is_number_integer() ? std::to_string(change->get<int64_t>())
                                                                             : std::string("(unreadable)");
    eng::Log::Info("adding in game currency: " + text);
}

void BackendManager::OnGameCurrencyError(const std::string& error) {
    eng::Log::Error("Error adding in game currency: " + error);
}

void BackendManager::GetInventory() {
    BackendApi* api = Api();
    if (!api) return;
    api->Get("/v1/currency", [this](const ApiAnswer& answer) {
        if (!answer.ok) return OnGetInventoryFailure(answer.error);
        OnGetInventorySuccess(answer.body);
    });
}

// Brings the local and the service balances together by letting the larger one win: a larger local
// balance is sent up as the difference, a larger service balance is stored on the device, and
// equal ones need nothing. Codes other than "ST" and "GB" are checked but not used.
void BackendManager::OnGetInventorySuccess(const json& result) {
    auto balances = result.find("balances");
    if (balances == result.end() || !balances->is_object())
        return OnGetInventoryFailure("malformed inventory answer: no balances");
    // A separate pass over all balances comes first so that one bad entry stops the reconciliation
    // before any balance has been changed or sent.
    for (const auto& [code, balance] : balances->items())
        if (!balance.is_number_integer())
            return OnGetInventoryFailure("malformed inventory answer: the balance of " + code + " is not an integer");
    // The local balances are read now, so a change made while the request was out takes part.
    std::optional<int64_t> cash = GolfInfo::Cash();
    if (!cash) return OnGetInventoryFailure("the local cash is unreadable; nothing reconciled");
    int64_t a = *cash;
    eng::Log::Info("we should be adding currency 1");
    for (const auto& [code, balance] : balances->items()) {
        eng::Log::Info("we should be adding currency 2");
        int64_t c = balance.get<int64_t>();
        if (code == "ST") {
            eng::Log::Info("we are adding currency");
            // With 500 on the device and 300 on the service, 200 is added there; with 800 on the
            // service, the device is set to 800. AddCurrency needs a signed-in state, so a session
            // lost in the meantime sends nothing.
            if (c < a) {
                AddCurrency("ST", a - c);
            } else if (c > a) {
                GolfInfo::SetCash(c);
                a = c;
            }
        } else if (code == "GB") {
            eng::Log::Info("we are adding currency");
            int64_t g = GolfInfo::GemAmount();
            if (c < g) {
                AddCurrency("GB", g - c);
            } else if (c > g) {
                // Gems are kept as an int, so a larger service balance is tested before the cast,
                // which could otherwise change the number. Cash needs no such test because it is
                // held in 64 bits.
                if (c > std::numeric_limits<int32_t>::max())
                    eng::Log::Error("The service's gold bars do not fit the device's balance; kept " +
                                    std::to_string(g));
                else
                    GolfInfo::SetGemAmount(int(c));
            }
        }
    }
}

void BackendManager::OnGetInventoryFailure(const std::string& error) {
    eng::Log::Warning("The inventory was not loaded: " + error);
}

// ---- statistics

void BackendManager::UpdateUserStatistics(const std::map<std::string, int64_t>& updates) {
    BackendApi* api = Api();
    if (!api) return eng::Log::Warning("User Statistics not load no backend address is set");
    // Made an array explicitly: a default json is null and would be sent as null for an empty map.
    // {"Level1": 5} becomes [{"name": "Level1", "value": 5}].
    json list = json::array();
    for (const auto& [name, value] : updates) list.push_back({{"name", name}, {"value", value}});
    api->Post("/v1/statistics", {{"statistics", list}}, [](const ApiAnswer& answer) {
        if (answer.ok) return eng::Log::Info("Player Stats Updated");
        eng::Log::Warning("User Statistics not load " + answer.error);
    });
}

void BackendManager::GetUserStatistics() {
    BackendApi* api = Api();
    if (!api) return;
    // The values in the answer are not read; the request leaves a trace only when it fails.
    api->Get("/v1/statistics", [](const ApiAnswer& answer) {
        if (!answer.ok) eng::Log::Warning("Something went wrong " + answer.error);
    });
}

void BackendManager::UpdateTrophy(long long amount) {
    // The session check also guards the weekly name, which is empty until DailyBoard has run
    // during a successful sign-in.
    if (!IsClientLoggedIn()) return;
    // A map keeps one increment per name; the three names always differ.
    UpdateUserStatistics({{"Level1", amount}, {leagueLeaderWeekString, amount}, {"Level50", amount}});
}

void BackendManager::UpdateDailyLeaders(long long levelData) {
    if (!IsClientLoggedIn()) return;
    // The daily tier is worked out from the level at this moment, while the weekly tier in
    // UpdateTrophy stays as DailyBoard last chose it. After a level change the two can therefore
    // follow different levels.
    UpdateUserStatistics({{UpdateRank(GolfInfo::XLevel()), levelData}, {"Level100", levelData}});
}

std::string BackendManager::UpdateRank(int rank) const { return LeagueTiers::DailyStatistic(rank); }

// Must run before UpdateTrophy, which uses the stored name as one of its three map keys.
void BackendManager::DailyBoard(int level) { leagueLeaderWeekString = LeagueTiers::WeeklyStatistic(level); }

// ---- leaderboards

void BackendManager::LoadBoard(const std::string& path, std::function<void(const json&)> deliver) {
    BackendApi* api = Api();
    if (!api) return eng::Log::Warning("The leaderboard was not loaded: no backend address is set");
    // The deliver function must not be empty, as it is called without a test. It runs for a
    // successful answer only, so a screen waiting on its event hears nothing after a failure.
    api->Get(path, [deliver = std::move(deliver)](const ApiAnswer& answer) {
        if (!answer.ok) return eng::Log::Warning("The leaderboard was not loaded: " + answer.error);
        deliver(answer.body);
    });
}

namespace {

// For "/v1/leaderboard", a statistic whose escaped form is Level1 and a maximum of 9, the result
// is "/v1/leaderboard?statistic=Level1&max=9".
std::string BoardPath(const char* endpoint, const std::string& statistic, int max) {
    return std::string(endpoint) + "?statistic=" + BackendApi::Escape(statistic) + "&max=" + std::to_string(max);
}

// The Screen type picks whose static event is raised, so the screen need not exist as an object
// when the answer arrives. The flag is passed on unchanged: false from LoadLeaderboards, true from
// LoadDailyLeaderboards. A malformed answer is logged and raises no event.
template <class Screen>
void DeliverTop(const json& body, bool flag) {
    std::string error;
    auto entries = LeaderboardEntry::ParseAll(body, error);
    if (!entries) return eng::Log::Error("malformed leaderboard answer: " + error);
    Screen::onLeaderboardLoaded.Raise(*entries, flag);
}

// An empty list is a valid answer and still raises the event, with nullopt, so the screen can tell
// "no entry for this player" from an answer still on its way.
template <class Screen>
void DeliverOwn(const json& body) {
    std::string error;
    auto entries = LeaderboardEntry::ParseAll(body, error);
    if (!entries) return eng::Log::Error("malformed leaderboard answer: " + error);
    std::optional<LeaderboardEntry> own;
    if (!entries->empty()) own = entries->front();
    Screen::onCurrentUserLeaderboardLoaded.Raise(own);
}

}  // namespace

void BackendManager::LoadLeaderboards(const std::string& statisticName, int maxResultCount) {
    LoadBoard(BoardPath("/v1/leaderboard", statisticName, maxResultCount),
              [](const json& body) { DeliverTop<LeaderboardManager>(body, false); });
}

void BackendManager::LoadDailyLeaderboards(const std::string& statisticName, int maxResultCount) {
    // The endpoint is the same as for the other board; the statistic name and the Screen type
    // alone make it the daily one.
    LoadBoard(BoardPath("/v1/leaderboard", statisticName, maxResultCount),
              [](const json& body) { DeliverTop<LeaderManagerDaily>(body, true); });
}

void BackendManager::LoadCurrentUserLeaderboard(const std::string& statisticName) {
    // One entry is requested from the "around" endpoint, and DeliverOwn takes the first of the
    // list as the player's own.
    LoadBoard(BoardPath("/v1/leaderboard/around", statisticName, 1),
              [](const json& body) { DeliverOwn<LeaderboardManager>(body); });
}

void BackendManager::LoadDailyUserLeaderboard(const std::string& statisticName) {
    // Same request form as LoadCurrentUserLeaderboard, but the answer reaches the daily screen's
    // event.
    LoadBoard(BoardPath("/v1/leaderboard/around", statisticName, 1),
              [](const json& body) { DeliverOwn<LeaderManagerDaily>(body); });
}

}  // namespace golf
