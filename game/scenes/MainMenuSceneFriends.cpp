// The friends panel of the menu (friends, ranking, gifts) and the statistics window its ranking opens.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/profile/GolfInfo.h"
#include "game/scenes/MainMenuSceneParts.h"
#include "game/ui/InitMemberList.h"
#include "game/ui/InitStats.h"
#include "game/ui/ListMembers.h"
#include "game/ui/UI.h"
#include "game/ui/VerifMailBox.h"

namespace golf::menu_scene {
namespace {

using eng::ui::Placement;

constexpr eng::Vector4 kBadge{0.9f, 0.15f, 0.15f, 1};
constexpr eng::Vector4 kRow{0.1f, 0.3f, 0.55f, 0.9f};

// A bare rect with no picture of its own. Its children hang under it, so hiding the part hides
// them too, as with the star and number under StarLevel.
eng::GameObject& Part(eng::GameObject& row, const char* name, Placement p) {
    return eng::ui::CreateElement(row, name, p);
}

// One row of a member list, every part present; InitMemberList shows those its entry's type needs.
eng::GameObject& MemberRow(eng::World& world) {
    // The row is made without a parent, because this function serves as the list's rowTemplate and
    // knows nothing of the list. Whoever calls it has to place it.
    eng::GameObject& row = world.CreateObject("MemberRow");
    row.AddComponent<eng::ui::RectTransform>().sizeDelta = {0, 110};
    auto& back = eng::ui::CreateImage(row, "RowBack", Placement::Stretch(), "rounded", kRow);
    auto& fill = row.AddComponent<InitMemberList>();
    eng::GameObject& r = back.gameObject();
    // The button sits on the background image, which fills the row and is the parent of the parts
    // below, so the whole row can be pressed and not just one of its parts.
    fill.rowButton = &back.gameObject().AddComponent<eng::ui::Button>();
    fill.Portrait = &eng::ui::CreateImage(r, "Portrait", Placement::Anchored({0, 0.5f}, {10, 0}, {90, 90}), "circle");
    fill.LoginText = &Label(r, "LoginText", Placement::Anchored({0, 0.5f}, {120, 0}, {420, 80}), "");
    fill.LoginText->alignment = eng::ui::TextAnchor::MiddleLeft;
    fill.RankObj = &Part(r, "RankObj", Placement::Anchored({0, 0.5f}, {560, 0}, {120, 80}));
    fill.RankText = &Label(*fill.RankObj, "RankText", Placement::Stretch(), "");
    fill.StarLevel = &Part(r, "StarLevel", Placement::Anchored({0, 0.5f}, {700, 0}, {140, 80}));
    eng::ui::CreateImage(*fill.StarLevel, "LevelStar", Placement::Anchored({0, 0.5f}, {0, 0}, {60, 60}), "star",
                         {1, 0.85f, 0.2f, 1});
    fill.LevelText = &Label(*fill.StarLevel, "LevelText", Placement::Anchored({1, 0.5f}, {0, 0}, {80, 80}), "");
    fill.GainRanking = &Part(r, "GainRanking", Placement::Anchored({1, 0.5f}, {-20, 0}, {260, 80}));
    fill.GainText = &Label(*fill.GainRanking, "GainText", Placement::Stretch(), "");
    // The gift text takes the same offset, 560, as RankObj, and its 560 units of width also run
    // across StarLevel at 700. A row can therefore show the gift text or the rank and level, but
    // not both without overlap.
    fill.TextGift = &Part(r, "TextGift", Placement::Anchored({0, 0.5f}, {560, 0}, {560, 80}));
    fill.GiftText = &Label(*fill.TextGift, "GiftText", Placement::Stretch(), "", 32);
    // One spot shared by the three buttons, and by GainRanking at the same edge and offset. At
    // most one of these four should be visible in a row; a new entry type has to keep to that.
    const Placement action = Placement::Anchored({1, 0.5f}, {-20, 0}, {240, 80});
    fill.ChallengeBtn = &eng::ui::CreateButton(r, "ChallengeBtn", action, "Play");
    fill.SendGiftBtn = &eng::ui::CreateButton(r, "SendGiftBtn", action, "Send");
    fill.ReceiveGiftBtn = &eng::ui::CreateButton(r, "ReceiveGiftBtn", action, "Collect");
    row.AddComponent<eng::Animator>();
    return row;
}

// A scroll view filling its parent, with a ListMembers that gets its rows from MemberRow and is
// pointed at the view's content. The component is returned so that the caller can add entries to
// membersList, as the ranking does with the player's own line.
ListMembers& MemberList(eng::GameObject& parent, const char* name) {
    auto& view = eng::ui::CreateScrollView(parent, name, Placement::Stretch());
    return view.gameObject().AddComponentWith<ListMembers>([&](ListMembers& list) {
        list.rowTemplate = MemberRow;
        list.Content = &view.content->gameObject();
    });
}

// The player's own line of the ranking until the leaderboards fill it.
MembersList OwnRanking(const std::string& playerName) {
    // Level and crowns are read once, while the menu is being built, so this entry is a snapshot
    // and does not follow later changes in GolfInfo.
    MembersList me;
    me.Login = playerName;
    me.Level = GolfInfo::XLevel();
    me.avatar = "circle";  // the avatar pictures come with the shop's avatar list
    // The type decides which parts of MemberRow are shown, so it has to agree with the fields
    // filled here: rank, level and gain.
    me.type = MembersList::Selection::Ranking;
    me.rank = 1;
    me.Gain = std::to_string(GolfInfo::CrownAmount());
    return me;
}

// Hangs a red disc over the tab's top right corner, pushed 10 units outwards both ways. The disc's
// object is returned for showing and hiding, while its number label goes out through counter, a
// reference to a pointer, so the caller's UI field is set directly. The count starts at 0.
eng::GameObject& Badge(eng::GameObject& tab, const std::string& name, eng::ui::Text*& counter) {
    auto& badge = eng::ui::CreateImage(tab, name, Placement::Anchored({1, 1}, {10, 10}, {56, 56}), "circle", kBadge);
    counter = &Label(badge.gameObject(), name + "Count", Placement::Stretch(), "0", 32);
    return badge.gameObject();
}

// Fills the gifts tab and stores its pieces in the UI before VerifMailBox is added. The order
// matters, since the component copies its three pointers from those UI fields and would otherwise
// get whatever they held before.
void Gifts(eng::GameObject& panel, UI& ui) {
    auto& view = eng::ui::CreateScrollView(panel, "GiftsView", Placement::Stretch());
    ui.ViewportMailbox = &view.gameObject();
    ui.ContentMailBox = &view.content->gameObject();
    // The message belongs to the panel and not to the scroll view, so it can stay visible while
    // the view is hidden.
    ui.EmptyGiftMailBox = &Label(panel, "EmptyGift", Placement::At({0, 0}, {900, 100}), "No gifts yet").gameObject();
    panel.AddComponentWith<VerifMailBox>([&](VerifMailBox& v) {
        v.Content = ui.ContentMailBox;
        v.ViewportMailbox = ui.ViewportMailbox;
        v.EmptyGift = ui.EmptyGiftMailBox;
    });
}

}  // namespace

// Needs ui.bottom_btn filled beforehand, and TabsFriends and PanelsFriends empty, because the
// fixed indices 0 to 2 below count from the start of those lists.
void BuildFriendsPanel(eng::GameObject& panel, UI& ui, const std::string& playerName) {
    // The order is a contract: the position here is the index passed to ClickTabsFriends and the
    // one used below to fill the lists and hang the gift badge.
    const char* names[] = {"Friends", "Ranking", "Gifts"};
    // With a centred pivot, shrinking the height by 300 and moving the area down by 90 leaves 150
    // + 90 = 240 units above and 150 - 90 = 60 below. The tab buttons end 140 + 90 = 230 below the
    // top edge, so the lists start just under them.
    auto& area = eng::ui::CreateElement(panel, "FriendsArea", {{0, 0}, {1, 1}, {0, -90}, {-60, -300}});
    for (int i = 0; i < 3; ++i) {
        const std::string name = names[i];
        auto& tab = eng::ui::CreateButton(panel, name + "FriendsTab",
                                          Placement::Anchored({0.5f, 1}, {-420.0f + 420.0f * i, -140}, {380, 90}), name,
                                          [&ui, i] { ui.ClickTabsFriends(i); });
        // Tab and panel are added in the same pass, which keeps both lists in step: index i names
        // a button and the list it opens.
        ui.TabsFriends.push_back(&tab);
        ui.PanelsFriends.push_back(&eng::ui::CreateElement(area, name + "List"));
    }
    MemberList(*ui.PanelsFriends[0], "FriendsView");
    Label(*ui.PanelsFriends[0], "NoFriends", Placement::At({0, 0}, {900, 100}), "No friends yet");
    MemberList(*ui.PanelsFriends[1], "RankingView").membersList.push_back(OwnRanking(playerName));
    Gifts(*ui.PanelsFriends[2], ui);
    ui.NotifReceiveGift = &Badge(ui.TabsFriends[2]->gameObject(), "GiftBadge", ui.NbrNotifReceiveGift);
    // at() throws if the tab bar has no such entry, while an entry that is null merely leaves the
    // menu without this second badge.
    if (eng::ui::Button* friendsTab = ui.bottom_btn.at(UI::kFriendsTab))
        ui.NotifMainMenu = &Badge(friendsTab->gameObject(), "MenuGiftBadge", ui.NbrNotifMainMenu);
}

// Builds the window with InitStats on its own object. The component keeps the picture and the four
// value labels it has to fill; the captions are fixed text and are not stored.
void BuildStatsWindow(eng::GameObject& canvas, UI& ui) {
    auto& window = eng::ui::CreateImage(canvas, "WindowStats", Placement::At({0, 0}, {1000, 700}), "popup");
    eng::GameObject& w = window.gameObject();
    Title(w, "Stats", "Statistics");
    w.AddComponentWith<InitStats>([&](InitStats& s) {
        s.Avatar = &eng::ui::CreateImage(w, "StatsAvatar", Placement::At({-320, 60}, {200, 200}), "circle");
        s.LoginText = &Label(w, "StatsLogin", Placement::At({150, 150}, {600, 90}), "", 48);
        s.LevelText = &Label(w, "StatsLevel", Placement::At({300, 60}, {300, 80}), "");
        s.WinsText = &Label(w, "StatsWins", Placement::At({300, -20}, {300, 80}), "");
        s.GainText = &Label(w, "StatsGain", Placement::At({300, -100}, {300, 80}), "");
        // Captions stand at x 0 and values at x 300, paired by equal y. The lines are 80 apart,
        // which is also their height, so they touch without overlapping; move a caption and its
        // value together.
        Label(w, "StatsLevelCaption", Placement::At({0, 60}, {300, 80}), "Level");
        Label(w, "StatsWinsCaption", Placement::At({0, -20}, {300, 80}), "Wins");
        Label(w, "StatsGainCaption", Placement::At({0, -100}, {300, 80}), "Gain");
    });
    eng::ui::CreateButton(w, "CloseStatsButton", Placement::Anchored({0.5f, 0}, {0, 30}, {300, 100}), "Close",
                          [&ui] { ui.HideWindowStats(); });
    // Hidden once its contents are in place. The pointer stored in the UI next is how the window
    // is reached afterwards.
    w.SetActive(false);
    ui.WindowStats = &w;
}

}  // namespace golf::menu_scene
