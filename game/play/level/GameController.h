#pragma once
// Runs one single-player hole: counts strokes, knows the par, decides the stars when the ball drops into the cup,
// runs the three lives of hole-in-one levels, pays cash and XP into the profile, records the stars, and serves the
// buttons of the finish and fail views. While enabled it takes the penalty strokes, the cup and the par from the
// world's PlayReports; the scene names its object "GameController".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace eng {
class Animator;
class GameObject;
namespace ui {
class Image;
class NavigationGraph;
class Text;
class View;
}  // namespace ui
}  // namespace eng

namespace golf {

class BallBehaviour;
class CameraHolder;
class HoleEffectControl;

class GameController : public eng::Component {
public:
    static constexpr const char* ObjectName = "GameController";

    // ---- wired in the scene
    eng::Animator* finishAnimator = nullptr;
    eng::Animator* failedAnimator = nullptr;
    eng::GameObject* threeStarPanel = nullptr;
    eng::GameObject* holeOnePanel = nullptr;
    std::vector<eng::ui::Text*> levelNumberText;
    std::vector<eng::ui::Image*> ballImages;  // one per life on hole-in-one levels
    std::vector<eng::ui::Text*> coinsText;
    eng::ui::Text* coinsWonText = nullptr;
    std::vector<eng::ui::Text*> xText;
    eng::ui::Text* shotTextMesh = nullptr;
    eng::ui::Text* parTextMesh = nullptr;
    eng::ui::NavigationGraph* singlePlayerGraph = nullptr;
    BallBehaviour* myBall = nullptr;
    eng::GameObject* threeStarBonus = nullptr;
    eng::ui::View* progressView = nullptr;
    HoleEffectControl* holeEffectController = nullptr;
    eng::GameObject* gemContain = nullptr;
    CameraHolder* _camScript = nullptr;

    // ---- state
    int ballLives = 3;
    int coinsEarned = 0;
    int adNumber = 0;
    std::string starAmount;
    int numberOfHit = 0;
    int levelPar = 0;
    int levelNumber = 0;
    bool finishIsActive = false;
    bool shouldShow = false;
    bool isBird = false;
    int64_t coinLong = 0;

    void OnEnable() override;
    void OnDisable() override;

    // ---- called by the level, the ball, the cup and the booster buttons
    void SetPar(int parLevel);
    void BallShot();
    void OnBallStopped();
    void OutOfBounds();
    void Mulligan();
    void GameOver();
    void FailHoleOne();
    void Failed();
    void AddToArray(int levelScore);
    void ShowFinishView();
    void RestartLevel();
    void LoadMap();
    void UpdateGem();

    // ---- buttons of the views
    void RetryButton();
    void NextLevelButton();
    void LoadMainMenu();
    void VideoPassButton();
    void GemReward();
    void BirdsEyeButton();
    void StartFinishAnimator();
    void StartFailAnimator();

    bool failIsActive() const { return _failIsActive; }

private:
    void SetAds();
    void SetTexts();
    void ShowCoins();
    void ShowXp();
    void ShowStrokes();
    void PayOut(int stars);
    void GoToNode(const std::string& node);
    bool InterstitialDue() const;
    void ShowInterstitial(const std::string& zone);
    void Leave(const std::string& scene);
    eng::Coroutine StillBallLater();
    eng::Coroutine FireLater(eng::Animator* animator, bool failed);

    bool _failIsActive = false;
};

}  // namespace golf
