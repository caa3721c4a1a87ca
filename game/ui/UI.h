#pragma once
// The main menu's tab bar: one tab button and one panel per index (0 shop, 2 the default, 3 friends and gifts,
// 5 options), the friends tabs, the mailbox badges, the options panel, the shop shortcuts and the statistics
// window, with the menu's click. The first UI created is `instance` until it is destroyed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng::ui {
class Button;
class ScrollRect;
class Text;
}  // namespace eng::ui

namespace golf {

class AudioSource;
class ListMembers;

class UI : public eng::Component {
public:
    static constexpr int kShopTab = 0;
    static constexpr int kDefaultTab = 2;
    static constexpr int kFriendsTab = 3;
    static constexpr int kOptionsPanel = 5;
    static constexpr int kGiftsFriendsTab = 2;
    static constexpr float kGoldOffersScroll = 0.2f;

    static UI* instance;

    AudioSource* Music = nullptr;
    AudioSource* audioEffects = nullptr;
    std::string click;  // the clip audioEffects plays
    eng::ui::ScrollRect* scrollviewShop = nullptr;
    eng::GameObject* ContentMailBox = nullptr;
    eng::GameObject* EmptyGiftMailBox = nullptr;
    eng::GameObject* ViewportMailbox = nullptr;
    eng::GameObject* NotifMainMenu = nullptr;
    eng::GameObject* NotifReceiveGift = nullptr;
    eng::ui::Text* NbrNotifMainMenu = nullptr;
    eng::ui::Text* NbrNotifReceiveGift = nullptr;
    eng::GameObject* BottomMenu = nullptr;
    eng::GameObject* WindowStats = nullptr;    // holds an InitStats
    std::vector<eng::ui::Button*> bottom_btn;  // each with an animator whose flag "open" marks the open tab
    std::vector<eng::GameObject*> Panels;
    std::vector<eng::ui::Button*> TabsFriends;
    std::vector<eng::GameObject*> PanelsFriends;
    eng::Vector4 colorDisableTextTabFriends{0.55f, 0.6f, 0.7f, 1};
    eng::ui::Button* AddGems = nullptr;
    eng::ui::Button* AddCoins = nullptr;

    void PlayAudioEffects();
    // Opens one tab; the tab buttons take no click for 0.2 seconds, then all but the open one do again.
    void animBottom_Button(int idButton);
    void ClickTabsFriends(int idtab);
    void OpenTabGifts();
    void ShowHideOptionsPanel();
    void SelectShopItemMoneyGems() { OpenShopAt(kGoldOffersScroll); }
    void SelectShopItemMoneyCoins() { OpenShopAt(0); }
    // An id outside the list's entries shows nothing (and a warning).
    void ShowStatsRank(ListMembers& Lm, int id);
    void HideWindowStats();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Coroutine OpenDefaultTabSoon();
    eng::Coroutine ReleaseTabsSoon(int openTab);
    eng::Coroutine ScrollShopSoon(float position);
    void OpenShopAt(float position);
    void ShowCurrencyButtons(bool shown);
    eng::CoroutineId releaseTabs_ = 0;
};

}  // namespace golf
