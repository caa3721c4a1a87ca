#pragma once
// The match scene's lobby, one implementation for both modes (LobbyControlRace, LobbyControlClosest). When
// enabled it draws the match's five holes, puts the first on screen and the player's ball on a free tee slot, then
// pretends to search for five seconds and seats five bots one at a time, each with a roster name, avatar, level and
// rank from the player's band; two seconds after the last one it enables the match controller and shows
// "PlayNode". Leaving before the start refunds the entry fee, once.
//
// Draws are without repeats (holes, tee slots, roster entries). A roster entry whose display name is the player's
// own user name is never seated: the controllers key the golfers' records by name, and a twin would let a bot's
// report land on the player's record.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/math/Math.h"
#include "game/match/MultiplayerControl.h"

namespace eng {
class GameObject;
class Transform;
namespace ui {
class Image;
class NavigationGraph;
class Text;
}  // namespace ui
}  // namespace eng

namespace golf {

class BallBehaviour;

class MatchLobby : public eng::Component {
public:
    static constexpr int kSeats = 6;
    static constexpr int kOpponents = 5;
    static constexpr int kHoles = 5;
    static constexpr int kHoleEffects = 17;

    // What differs between the twins.
    struct Rules {
        std::vector<std::string> MultiplayerControl::*levels;
        int topBandMax;      // exclusive maximum of the bots' levels in the top band
        bool skillFromBand;  // GolfBot::Initialize gets the band (closest) or 0 (race)
    };

    // ---- wired in the scene
    eng::ui::NavigationGraph* connectView = nullptr;
    std::shared_ptr<const MultiplayerControl> controlData;
    eng::ui::Text* playerNameText = nullptr;
    eng::ui::Text* playerExText = nullptr;
    eng::ui::Text* playerRankText = nullptr;
    std::vector<eng::ui::Text*> oppNameText, oppRankText, oppExText;  // 5 each
    eng::ui::Text* playerNumberText = nullptr;
    eng::ui::Image* playerAvatar = nullptr;
    std::vector<eng::ui::Image*> oppAvatar;          // 5
    std::vector<eng::Vector3> startLocation;         // 6 tee slots
    std::vector<eng::GameObject*> oppLevelSpinners;  // 5
    BallBehaviour* myBall = nullptr;
    eng::Prefab botTemplate;
    eng::Transform* levelParent = nullptr;  // where the holes are put

    // ---- engine callbacks
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // The leave button: the entry fee back if the match has not started, then the main menu.
    void LeaveRoom();

    // ---- state, for the views and tests
    const std::vector<std::string>& myBotList() const { return _myBotList; }
    int botRank() const { return _botRank; }
    int botRankMin() const { return _botRankMin; }
    int botRankMax() const { return _botRankMax; }
    bool hasPlayed() const { return _hasPlayed; }
    const Rules& rules() const { return rules_; }
    const std::string& userName() const { return userName_; }

    // The avatar picture of an index, from the avatar list (AvatarPictures), shown untinted.
    static void ShowAvatar(eng::ui::Image* image, int avatar);

protected:
    explicit MatchLobby(Rules rules) : rules_(std::move(rules)) {}

private:
    bool Valid() const;
    void AddEasyLevels();
    void AddStartLocations();
    std::string GetRandomUnusedLevel();
    void LoadNewLevel(const std::string& levels);
    int GetStartPosition();
    void AddNameBot();
    std::string GetBotName();
    eng::Coroutine RobotChallengerTimer();
    void SeatBot(int seat);
    eng::Coroutine LoadLevelNow(int loadTime);

    Rules rules_;
    bool valid_ = false;
    std::string userName_;
    std::vector<std::string> _myBotList;
    int _botRank = 0;
    int _botRankMin = 1;
    int _botRankMax = 3;
    int _playerArrayInt = 0;
    float _attemptToFindPlayerTime = 5;
    bool _hasPlayed = false;
    bool _refunded = false;
    std::vector<std::string> _playableLevel;
    std::vector<std::string> _botNames;
    std::vector<int> _startPositionInt;
};

class LobbyControlRace : public MatchLobby {
public:
    LobbyControlRace() : MatchLobby({&MultiplayerControl::raceLevels, 20, false}) {}
};

class LobbyControlClosest : public MatchLobby {
public:
    LobbyControlClosest() : MatchLobby({&MultiplayerControl::closestLevels, 35, true}) {}
};

}  // namespace golf
