/*
 * Switches the main menu between its panels, with animBottom_Button as the common path: it locks
 * the tab buttons, swaps the panels, moves the menu graph to the tab and starts a timed release of
 * the buttons. Node changes in the graph come back through FollowGraph, which may call
 * animBottom_Button in turn, so both check whether the tab and the node already agree. Update
 * refreshes the mailbox and its badges each frame.
 */
#include "game/ui/UI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "game/ui/AudioSource.h"
#include "game/ui/InitStats.h"
#include "game/ui/ListMembers.h"
#include "game/ui/MailboxView.h"

namespace golf {

UI* UI::instance = nullptr;

namespace {

constexpr double kTabDelay = 0.1;
constexpr double kTabLock = 0.2;
constexpr eng::Vector4 kWhite{1, 1, 1, 1};

void SetShown(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UI::Awake() {
    // A later UI does not replace the registered one, and OnDestroy clears the pointer only for
    // the registered one.
    if (!instance) instance = this;
}

void UI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UI::Start() { StartCoroutine(OpenDefaultTabSoon()); }

// Used at start and after the options close; it goes through animBottom_Button, so it clicks and
// locks the tabs like a press.
eng::Coroutine UI::OpenDefaultTabSoon() {
    co_await eng::Wait(kTabDelay);
    animBottom_Button(kDefaultTab);
}

void UI::PlayAudioEffects() {
    // OpenTabGifts alone asks for the click three times in a row; a request made while it still
    // plays is dropped.
    if (!audioEffects || audioEffects->isPlaying()) return;
    audioEffects->clip = click;
    audioEffects->Play();
}

void UI::animBottom_Button(int idButton) {
    for (size_t i = 0; i < bottom_btn.size(); ++i) {
        if (!bottom_btn[i]) continue;
        if (auto* animator = bottom_btn[i]->gameObject().GetComponent<eng::Animator>())
            animator->SetBool("open", int(i) == idButton);
        bottom_btn[i]->SetInteractable(false);
    }
    // Panels switch before the graph moves, so that FollowGraph, told of the new node, finds this
    // tab's panel active and does not open the tab again.
    for (size_t i = 0; i < Panels.size(); ++i) SetShown(Panels[i], int(i) == idButton);
    if (idButton == kFriendsTab) ClickTabsFriends(0);
    // A tab's screens sit in graph nodes: show its own unless the graph is in one of them already.
    if (menuGraph && TabOfNode(menuGraph->currentNode()) != idButton) ShowTabNode(idButton);
    PlayAudioEffects();
    // An earlier release must not outlive its tab: going from tab 0 to 3 within 0.2 seconds, the
    // release for 0 would skip only button 0 and unlock button 3, the open one.
    StopCoroutine(releaseTabs_);
    releaseTabs_ = StartCoroutine(ReleaseTabsSoon(idButton));
}

eng::Coroutine UI::ReleaseTabsSoon(int openTab) {
    co_await eng::Wait(kTabLock);
    for (size_t i = 0; i < bottom_btn.size(); ++i)
        if (bottom_btn[i] && int(i) != openTab) bottom_btn[i]->SetInteractable(true);
}

void UI::ClickTabsFriends(int idtab) {
    if (idtab >= 0 && idtab <= 2) {
        for (size_t i = 0; i < TabsFriends.size(); ++i) {
            if (!TabsFriends[i]) continue;
            const bool chosen = int(i) == idtab;
            TabsFriends[i]->SetInteractable(!chosen);
            if (auto* label = TabsFriends[i]->gameObject().GetComponentInChildren<eng::ui::Text>(true))
                label->color = chosen ? kWhite : colorDisableTextTabFriends;
        }
        for (size_t i = 0; i < PanelsFriends.size(); ++i) SetShown(PanelsFriends[i], int(i) == idtab);
    }
    PlayAudioEffects();
}

void UI::OpenTabGifts() {
    animBottom_Button(kFriendsTab);
    // Must follow the tab's opening, which selects friends tab 0.
    ClickTabsFriends(kGiftsFriendsTab);
}

void UI::ShowHideOptionsPanel() {
    // Passing this check also proves that Panels[kDefaultTab] exists, since 2 is below 5.
    if (Panels.size() <= size_t(kOptionsPanel)) return eng::Log::Warning("UI: no options panel");
    eng::GameObject* options = Panels[kOptionsPanel];
    // The state before the call: true means this call closes the options and brings the default
    // panel, bottom menu and currency buttons back.
    const bool open = options && options->activeSelf();
    // Opened from any tab, the options cover it alone: every other panel is hidden, not only the default one.
    for (size_t i = 0; i < Panels.size(); ++i)
        if (i != size_t(kDefaultTab)) SetShown(Panels[i], !open && i == size_t(kOptionsPanel));
    SetShown(Panels[kDefaultTab], open);
    SetShown(BottomMenu, open);
    ShowCurrencyButtons(open);
    if (open) StartCoroutine(OpenDefaultTabSoon());
}

void UI::OpenShopAt(int productTab) {
    for (size_t i = 0; i < Panels.size(); ++i) SetShown(Panels[i], i == size_t(kShopTab));
    animBottom_Button(kShopTab);
    // The packs, not the golf bag the shop tab may have been left on.
    ShowTabNode(kShopTab);
    StartCoroutine(ShowOffersSoon(productTab));
}

eng::Coroutine UI::ShowOffersSoon(int productTab) {
    co_await eng::Wait(kTabDelay);
    if (showShopOffers) showShopOffers(productTab);
}

// The listener is attached only while the list is empty, so menuGraph must be set before the first
// node is added.
void UI::AddTabNode(int tab, const std::string& node) {
    if (tabNodes_.empty() && menuGraph)
        menuGraph->onNodeChanged.AddListener([this](const std::string& shown) { FollowGraph(shown); });
    tabNodes_.push_back({tab, node});
}

void UI::ShowTabNode(int tab) {
    if (!menuGraph) return;
    for (const TabNode& n : tabNodes_)
        if (n.tab == tab) {
            menuGraph->GoTo(n.node);
            return;
        }
}

int UI::TabOfNode(const std::string& node) const {
    for (const TabNode& n : tabNodes_)
        if (n.node == node) return n.tab;
    // No tab has index -1, so a node outside the list makes animBottom_Button go to the opened
    // tab's own node.
    return -1;
}

void UI::FollowGraph(const std::string& node) {
    const int tab = TabOfNode(node);
    if (tab < 0 || following_ || size_t(tab) >= Panels.size() ||
        (Panels[size_t(tab)] && Panels[size_t(tab)]->activeSelf()))
        return;
    // Node changes raised while the tab opens are ignored, which stops the two from calling each
    // other without end.
    following_ = true;
    animBottom_Button(tab);
    following_ = false;
}

void UI::Update() {
    const int gifts = MailboxView::Refresh(ContentMailBox, ViewportMailbox, EmptyGiftMailBox);
    SetShown(NotifMainMenu, gifts > 0);
    SetShown(NotifReceiveGift, gifts > 0);
    for (eng::ui::Text* badge : {NbrNotifMainMenu, NbrNotifReceiveGift})
        if (badge) badge->SetText(std::to_string(gifts));
}

void UI::ShowStatsRank(ListMembers& Lm, int id) {
    PlayAudioEffects();
    if (id < 0 || size_t(id) >= Lm.membersList.size())
        return eng::Log::Warning("UI: no member " + std::to_string(id) + " in the list");
    SetShown(WindowStats, true);
    if (auto* stats = WindowStats ? WindowStats->GetComponent<InitStats>() : nullptr)
        stats->Fill(Lm.membersList[size_t(id)]);
    ShowCurrencyButtons(false);
}

void UI::HideWindowStats() {
    PlayAudioEffects();
    SetShown(WindowStats, false);
    ShowCurrencyButtons(true);
}

void UI::Back() {
    // One layer per press: with the statistics open over tab 4, the first press closes the window
    // and the second opens tab 2.
    if (WindowStats && WindowStats->activeSelf()) return HideWindowStats();
    if (Panels.size() > size_t(kOptionsPanel) && Panels[kOptionsPanel] && Panels[kOptionsPanel]->activeSelf())
        return ShowHideOptionsPanel();
    for (size_t i = 0; i < Panels.size(); ++i)
        if (i != size_t(kDefaultTab) && Panels[i] && Panels[i]->activeSelf()) return animBottom_Button(kDefaultTab);
}

void UI::ShowCurrencyButtons(bool shown) {
    for (eng::ui::Button* b : {AddGems, AddCoins})
        if (b) b->gameObject().SetActive(shown);
}

}  // namespace golf
