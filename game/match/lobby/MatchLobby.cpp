/*
 * Fills pools of holes, tee slots and roster entries, then empties them by random draws as a match
 * is put together. OnEnable checks the data, takes the holes and the player's slot and starts
 * RobotChallengerTimer, which calls SeatBot for each opponent and hands over to LoadLevelNow.
 * Start stores the level band that SeatBot reads later, so it has to run before the search time is
 * over. _playerArrayInt carries the next free opponent row from one SeatBot call to the next.
 */
#include "game/match/lobby/MatchLobby.h"

#include <algorithm>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/SceneLoader.h"
#include "game/backend/AvatarPictures.h"
#include "game/backend/BackendManager.h"
#include "game/bots/GolfBot.h"
#include "game/match/MatchController.h"
#include "game/match/MatchInfo.h"
#include "game/match/lobby/LobbyBands.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/input/GameInputController.h"
#include "game/profile/GolfInfo.h"

namespace golf {

namespace {

void SetText(eng::ui::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

// Removes a random element and returns it, which is what keeps draws free of repeats. The pool
// must not be empty: Valid guarantees this for holes and tee slots, RobotChallengerTimer for
// roster entries.
template <class T>
T DrawFrom(std::vector<T>& pool) {
    const size_t i = size_t(eng::Random::Range(0, int(pool.size())));
    T drawn = pool[i];
    pool.erase(pool.begin() + std::ptrdiff_t(i));
    return drawn;
}

// Null for an index outside the list. SetText and ShowAvatar accept null, so a scene with fewer
// rows wired leaves those rows out.
template <class T>
T* Seat(const std::vector<T*>& seats, int i) {
    return i >= 0 && i < int(seats.size()) ? seats[size_t(i)] : nullptr;
}

}  // namespace

void MatchLobby::ShowAvatar(eng::ui::Image* image, int avatar) {
    if (!image) return;
    image->sprite = AvatarPictures::SpriteOf(avatar);
    image->color = {1, 1, 1, 1};
}

// The list is static and outlives the scene; without the clearing, front() in OnEnable would be a
// hole of the previous match.
void MatchLobby::Awake() { MatchInfo::tournamentMatches.clear(); }

// The null test comes first because the later ones dereference controlData. The roster needs one
// entry more than there are opponents, since AddNameBot may drop the one that bears the player's
// name.
bool MatchLobby::Valid() const {
    std::string fault;
    if (!controlData)
        fault = "no match data";
    else if (int(((*controlData).*rules_.levels).size()) < kHoles)
        fault = "fewer than five holes for this mode";
    else if (int(controlData->botNames.size()) < kOpponents + 1)
        fault = "fewer than six roster entries";
    else if (int(startLocation.size()) < kSeats)
        fault = "fewer than six tee slots";
    if (!fault.empty()) eng::Log::Error("MatchLobby: " + fault + "; the match cannot start");
    return fault.empty();
}

void MatchLobby::OnEnable() {
    // Read once: a profile without a stored name answers a new guest name at every read.
    userName_ = GolfInfo::UserName();
    valid_ = Valid();
    // Without the timer coroutine no bot is seated and _hasPlayed stays false, so LeaveRoom can
    // still refund.
    if (!valid_) return;
    AddEasyLevels();
    AddStartLocations();
    for (int i = 0; i < kHoles; ++i) LoadNewLevel(GetRandomUnusedLevel());
    if (!eng::Resources::Instantiate(MatchInfo::tournamentMatches.front(), levelParent))
        eng::Log::Error("MatchLobby: the first hole " + MatchInfo::tournamentMatches.front() + " did not load");
    // The player draws first, leaving five of the six slots for the five bots.
    const eng::Vector3 tee = startLocation[size_t(GetStartPosition())];
    if (myBall) {
        myBall->initPosition = tee;
        myBall->ResetBallPosition(tee);
        myBall->gameObject().SetName(userName_ + "_0");
    }
    StartCoroutine(RobotChallengerTimer());
}

void MatchLobby::Start() {
    const int avatar = GolfInfo::AvatarNum();
    ShowAvatar(playerAvatar, avatar);
    const int level = GolfInfo::XLevel();
    if (MatchController::Instance) MatchController::Instance->AddPlayerList(userName_, avatar, level);
    // At level 5 this gives band 1 with min 3 and max 7, from which SeatBot draws levels 3 to 6.
    const BotBand band = LobbyBands::For(level, rules_.topBandMax);
    _botRank = band.rank;
    _botRankMin = band.min;
    _botRankMax = band.max;
    SetText(playerNameText, userName_ + " (You)");
    SetText(playerExText, std::to_string(level));
    SetText(playerRankText, MatchInfo::PlayerRank(level));
}

// A copy, so the draws leave the shared match data untouched.
void MatchLobby::AddEasyLevels() { _playableLevel = (*controlData).*rules_.levels; }

// The pool holds indices into startLocation, not positions.
void MatchLobby::AddStartLocations() {
    _startPositionInt.clear();
    for (int i = 0; i < kSeats; ++i) _startPositionInt.push_back(i);
}

std::string MatchLobby::GetRandomUnusedLevel() { return DrawFrom(_playableLevel); }

void MatchLobby::LoadNewLevel(const std::string& levels) { MatchInfo::tournamentMatches.push_back(levels); }

int MatchLobby::GetStartPosition() { return DrawFrom(_startPositionInt); }

// Entries that do not parse are dropped too, which lets SeatBot dereference the parse result
// unchecked.
void MatchLobby::AddNameBot() {
    _botNames.clear();
    for (const std::string& entry : controlData->botNames) {
        const auto parsed = ParseRosterEntry(entry);
        if (parsed && parsed->displayName != userName_) _botNames.push_back(entry);
    }
}

std::string MatchLobby::GetBotName() { return DrawFrom(_botNames); }

eng::Coroutine MatchLobby::RobotChallengerTimer() {
    while (_attemptToFindPlayerTime > 0) {
        co_await eng::NextFrame();
        _attemptToFindPlayerTime -= eng::Time::deltaTime;
    }
    AddNameBot();
    // Valid counted raw entries; six with one unreadable and one named like the player leave four,
    // too few for five draws.
    if (int(_botNames.size()) < kOpponents) {
        eng::Log::Error("MatchLobby: the roster has too few entries besides the player's name");
        co_return;
    }
    co_await eng::Wait(eng::Random::Range(0.3f, 1.0f));
    for (int seat = 1; seat <= kOpponents; ++seat) {
        SeatBot(seat);
        if (seat == kOpponents) {
            StartCoroutine(LoadLevelNow(2));
        } else {
            co_await eng::Wait(eng::Random::Range(0.3f, 1.0f));
        }
    }
}

// Rows count from 0 and seats from 1, so _playerArrayInt is seat - 1 throughout.
void MatchLobby::SeatBot(int seat) {
    const eng::Vector3 tee = startLocation[size_t(GetStartPosition())];
    eng::GameObject& botObject = eng::Instantiate(botTemplate);
    botObject.transform().SetPosition(tee);
    botObject.transform().SetRotation(eng::QuatIdentity());
    // Counts the player and this bot: 0 + 2 for the first bot, 4 + 2 for the last.
    SetText(playerNumberText, std::to_string(_playerArrayInt + 2) + " of 6 Players");
    const std::string entry = GetBotName();
    _myBotList.push_back(entry);
    auto* bot = botObject.GetComponent<GolfBot>();
    MatchController* controller = MatchController::Instance;
    if (controller && bot) controller->golfBots.push_back(bot);
    const RosterEntry roster = *ParseRosterEntry(entry);
    const int level = eng::Random::Range(_botRankMin, _botRankMax);
    SetText(Seat(oppNameText, _playerArrayInt), roster.displayName);
    SetText(Seat(oppExText, _playerArrayInt), std::to_string(level));
    SetText(Seat(oppRankText, _playerArrayInt), MatchInfo::PlayerRank(level));
    ShowAvatar(Seat(oppAvatar, _playerArrayInt), roster.avatar);
    if (eng::GameObject* spinner = Seat(oppLevelSpinners, _playerArrayInt)) spinner->SetActive(false);
    eng::Log::Info("Seat " + std::to_string(seat) + ": " + roster.displayName + ", level " + std::to_string(level));
    const int holeEffect = eng::Random::Range(0, kHoleEffects);
    eng::audio::SoundPlayer::Play("MySounds", "BallChange");
    if (controller) {
        controller->AddBotToPlayerList(roster.displayName, roster.avatar, holeEffect, seat);
        controller->SetBotLevel(seat, level);  // the end view's standings show the level the seat showed
    }
    if (bot) bot->Initialize(roster.displayName, rules_.skillFromBand ? _botRank : 0, seat);
    // Last, because every row lookup above uses the old value.
    ++_playerArrayInt;
}

eng::Coroutine MatchLobby::LoadLevelNow(int loadTime) {
    // Set before the wait, so leaving during the countdown no longer refunds the fee.
    _hasPlayed = true;
    GameInputController::IsEnabled = true;
    co_await eng::Wait(loadTime);
    if (MatchController::Instance) MatchController::Instance->gameEnabled = true;
    if (connectView) connectView->GoTo("PlayNode");
}

void MatchLobby::LeaveRoom() {
    // A second tap before the menu has loaded must not pay the fee back twice.
    if (!_hasPlayed && !_refunded && controlData) {
        _refunded = true;
        if (const MultiplayerControl::Match* tier = controlData->CurrentMatch()) {
            // A balance that does not parse counts as 0; "250" with a fee of 100 becomes "350".
            const int64_t coins = eng::Format::ParseInt64(GolfInfo::CoinOfString()).value_or(0);
            GolfInfo::SetCoinOfString(std::to_string(coins + tier->entryFee));
            if (BackendManager::instance) BackendManager::instance->AddCurrency("ST", tier->entryFee);
        }
    }
    eng::ui::SceneLoader::LoadAsync("MainMenu");
}

}  // namespace golf
