#pragma once
// The main menu's tab bar: one tab button and one panel per index (0 shop, 2 the default, 3 friends and gifts,
// 5 options), the friends tabs, the mailbox badges, the options panel, the shop shortcuts and the statistics
// window, with the menu's click. Tabs that host screens of their own hold nodes of the menu graph (the shop's
// packs and golf bag, the free stuff...): opening such a tab shows its first node, and a screen going to a node
// (a shop item sending the player to the packs) opens the tab holding it. The first UI created is `instance`
// until it is destroyed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng::ui {
class Button;
class NavigationGraph;
class Text;
}  // namespace eng::ui

namespace golf {

class AudioSource;
class ListMembers;

class UI : public eng::Component {
public:
    static constexpr int kShopTab = 0;
    static constexpr int kProfileTab = 1;
    static constexpr int kDefaultTab = 2;
    static constexpr int kFriendsTab = 3;
    static constexpr int kLeadersTab = 4;
    static constexpr int kOptionsPanel = 5;
    static constexpr int kDailyTab = 6;
    static constexpr int kFreeStuffTab = 7;
    static constexpr int kGiftsFriendsTab = 2;
    static constexpr int kCashOffers = 0;  // the shop's product tabs
    static constexpr int kGoldOffers = 1;

    static UI* instance;

    AudioSource* Music = nullptr;
    AudioSource* audioEffects = nullptr;
    std::string click;                                   // the clip audioEffects plays
    std::function<void(int productTab)> showShopOffers;  // the shop screen's product tabs
    eng::ui::NavigationGraph* menuGraph = nullptr;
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
    void SelectShopItemMoneyGems() { OpenShopAt(kGoldOffers); }
    void SelectShopItemMoneyCoins() { OpenShopAt(kCashOffers); }
    // Puts a node of the menu graph in a tab (the first one added is the tab's own) and follows the graph.
    void AddTabNode(int tab, const std::string& node);
    // An id outside the list's entries shows nothing (and a warning).
    void ShowStatsRank(ListMembers& Lm, int id);
    void HideWindowStats();
    // The back key in the menu: closes the statistics window, else the options panel, else leaves any other tab
    // for the default one, as closing the options does; on the default tab it does nothing. It never steps back
    // through the menu graph: its nodes are the tabs' screens side by side, not a path the player came along.
    void Back();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Coroutine OpenDefaultTabSoon();
    eng::Coroutine ReleaseTabsSoon(int openTab);
    eng::Coroutine ShowOffersSoon(int productTab);
    void OpenShopAt(int productTab);
    void ShowCurrencyButtons(bool shown);
    int TabOfNode(const std::string& node) const;
    void ShowTabNode(int tab);
    void FollowGraph(const std::string& node);
    eng::CoroutineId releaseTabs_ = 0;
    struct TabNode {
        int tab;
        std::string node;
    };
    std::vector<TabNode> tabNodes_;
    bool following_ = false;
};

}  // namespace golf
