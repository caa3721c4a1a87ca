/*
 * Builds the economy's screens in code: a frame image, the component that runs the screen, then
 * the texts, pictures and buttons whose addresses go into that component's fields. The helpers at
 * the top make the shared pieces: coloured labels, tab rows, grids and the tiles for items,
 * products and avatars. Most data goes one way, from the catalogue, the store or fixed text into
 * tiles, while presses come back through lambdas that hold a reference to the component. Those
 * references need the component to live at least as long as its buttons. Screens with tabs pick
 * their opening tab last, once the tab lists are stored.
 */
#include "game/economy/EconomyScreens.h"

#include "engine/core/World.h"
#include "engine/services/SurveyService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/Popup.h"
#include "game/economy/AdControl.h"
#include "game/economy/AdView.h"
#include "game/economy/AvatarAccessory.h"
#include "game/economy/AvatarControl.h"
#include "game/economy/AvatarSelector.h"
#include "game/economy/DailyRewardUI.h"
#include "game/economy/DailyRewards.h"
#include "game/economy/DailyRewardsInterface.h"
#include "game/economy/EconomyServices.h"
#include "game/economy/FreeStuffPanel.h"
#include "game/economy/GolfBagControl.h"
#include "game/economy/LevelProgressController.h"
#include "game/economy/Purchaser.h"
#include "game/economy/RewardedControl.h"
#include "game/economy/ShopAccessory.h"
#include "game/economy/ShopCatalogue.h"
#include "game/economy/ShopPanel.h"
#include "game/economy/TextContainScript.h"
#include "game/profile/GolfInfo.h"
#include "game/ui/goOpener.h"

namespace golf {
namespace {

namespace ui = eng::ui;
using eng::Vector2;
using eng::Vector4;

// Colours are red, green, blue and alpha from 0 to 1. kPanel lets a trace of what lies behind it
// through at 0.97, while the other two are opaque.
const Vector4 kPanel{0.13f, 0.17f, 0.32f, 0.97f}, kTile{0.22f, 0.28f, 0.5f, 1}, kGold{1, 0.82f, 0.2f, 1};

// Creates the text and then overrides its colour, white unless the caller says otherwise. The
// reference it answers is the live text, so callers can keep its address in a component that
// writes to it later; many labels start empty for that reason.
ui::Text& Label(eng::GameObject& parent, std::string name, const ui::Placement& at, std::string text, float size,
                Vector4 colour = {1, 1, 1, 1}) {
    ui::Text& t = ui::CreateText(parent, std::move(name), at, std::move(text), size);
    t.color = colour;
    return t;
}

// A row of tab buttons over the contents they switch; answers the contents, which the caller fills.
std::vector<eng::GameObject*> Tabs(eng::GameObject& parent, const std::vector<std::string>& names,
                                   std::vector<eng::GameObject*>& buttons, std::function<void(int)> pick, float top) {
    // Filled in the order of names, as is the caller's buttons list, so one index picks a tab's
    // marker, its contents and the number passed to pick.
    std::vector<eng::GameObject*> contents;
    for (size_t i = 0; i < names.size(); ++i) {
        // Centres the row on x = 0 with a step of 380: two names land at -190 and 190, three at
        // -380, 0 and 380. Buttons are 360 wide, which leaves a gap of 20 between neighbours.
        float x = (float(i) - float(names.size() - 1) / 2) * 380;
        // The handler runs long after the loop has ended, so it takes its own copy of the index,
        // and of pick too.
        int index = int(i);
        auto& b = ui::CreateButton(parent, names[i] + "Tab", ui::Placement::At({x, top}, {360, 90}), names[i],
                                   [pick, index] { pick(index); });
        // The lit marker under the chosen tab is what the tab rule switches.
        auto& lit = ui::CreateImage(b.gameObject(), "Chosen", ui::Placement::Anchored({0.5f, 0}, {0, -8}, {300, 10}),
                                    "rounded", kGold);
        // The list receives the marker under the button and not the button itself. Switching an
        // entry off therefore hides the lit bar and leaves the tab there to be pressed.
        buttons.push_back(&lit.gameObject());
        // Stretched to the parent, then made 80 narrower and 420 shorter and moved down by 120.
        // That leaves 40 free at either side, 330 at the top for the title and the tab row, and 90
        // at the bottom.
        auto& content =
            ui::CreateElement(parent, names[i] + "Panel", {{0, 0}, {1, 1}, {0, -120}, {-80, -420}, {0.5f, 0.5f}});
        contents.push_back(&content);
    }
    return contents;
}

// Puts the layout on the contents object itself, so tiles added as its children are arranged by
// the grid; that is why the tiles can be created at position 0, 0.
ui::LayoutGroup& Grid(eng::GameObject& content, Vector2 cell, int columns) {
    auto& grid = content.AddComponent<ui::LayoutGroup>();
    grid.kind = ui::LayoutGroup::Kind::Grid;
    grid.cellSize = cell;
    grid.columns = columns;
    // A default that callers may change through the returned reference. The golf bag sets 10: nine
    // cells of 160 with eight gaps then take 1,520 units, where a gap of 16 would need 1,568.
    grid.spacing = 16;
    return grid;
}

// One catalogue item as a button with a ShopAccessory on it. The tile decides nothing about owning
// or buying; it gives the component the item's data and the objects to switch, and passes the
// press on.
void ItemTile(eng::GameObject& grid, ItemKind kind, const ShopItem& entry, GolfBagControl& bag,
              eng::ui::NavigationGraph* menuGraph) {
    // The shop id does double duty as the button's object name and, after "Price.", as the price
    // label's, so scripts that look objects up by name depend on it.
    std::string id = ShopCatalogue::ShopId(kind, entry.number), picture = ShopCatalogue::Picture(kind, entry.number);
    auto& button = ui::CreateButton(grid, id, ui::Placement::At({0, 0}, {160, 180}), "");
    // Hole effects get a nearly black tile to match the dark backdrop they have in the bag's
    // equipped and new pictures.
    button.gameObject().GetComponent<ui::Image>()->color =
        kind == ItemKind::HoleEffect ? Vector4{0.08f, 0.08f, 0.1f, 1} : kTile;
    auto& object = button.gameObject();
    ui::CreateImage(object, "Picture", ui::Placement::At({0, 30}, {96, 96}), picture);
    Label(object, "Name", ui::Placement::At({0, -35}, {156, 30}), entry.name, 20);
    // "Owned" and "Buy" lie on the same spot, so just one of them should show at a time. Each is a
    // single object holding its parts, which lets the component switch the whole group at once.
    auto& owned = ui::CreateElement(object, "Owned", ui::Placement::At({0, -68}, {156, 34}));
    auto& usingText = Label(owned, "Using", ui::Placement::Stretch(), "Owned", 24, {0.6f, 1, 0.6f, 1});
    auto& buy = ui::CreateElement(object, "Buy", ui::Placement::At({0, -68}, {156, 34}));
    ui::CreateImage(buy, "Currency", ui::Placement::At({-52, 0}, {42, 22}), entry.premium ? "gold" : "cash");
    // Left empty here: the number goes to item.price and the label to item.priceText, so the
    // component can write the text.
    auto& price = Label(buy, "Price." + id, ui::Placement::At({22, 0}, {110, 34}), "", 26, kGold);
    auto& item = object.AddComponent<ShopAccessory>();
    item.typeString = ShopCatalogue::TypeString(kind);
    item.shopId = id;
    item.accessoryNumber = entry.number;
    item.isPremium = entry.premium;
    item.price = entry.price;
    item.rewardImage = picture;
    item.priceText = &price;
    item.usingText = &usingText;
    item.ownedObject = &owned;
    item.buyObject = &buy;
    item.bagControl = &bag;
    item.mainMenuGraph = menuGraph;
    // Attached last because the button has to exist before the component can be added to its
    // object. Both live on that one object, so the captured reference lasts as long as the button
    // does.
    button.onClick.AddListener([&item] { item.ButtonPressed(); });
}

// A pack sold for real money. The handler copies id, since the caller's string ends with its loop
// pass, but refers to the panel, which outlasts the tile. The gold flag chooses the picture and
// has no say in what is bought.
void ProductTile(eng::GameObject& grid, const std::string& id, const std::string& amount, bool gold,
                 const std::string& price, ShopPanel& panel) {
    auto& button =
        ui::CreateButton(grid, id, ui::Placement::At({0, 0}, {300, 300}), "", [&panel, id] { panel.BuyProduct(id); });
    button.gameObject().GetComponent<ui::Image>()->color = kTile;
    ui::CreateImage(button.gameObject(), "Picture", ui::Placement::At({0, 60}, {200, 100}), gold ? "gold" : "cash");
    Label(button.gameObject(), "Amount", ui::Placement::At({0, -30}, {290, 50}), amount, 38);
    Label(button.gameObject(), "Price." + id, ui::Placement::At({0, -100}, {290, 56}), price, 44, kGold);
}

// A free avatar is chosen when pressed; one for sale is bought with gold first.
void AvatarTile(eng::GameObject& grid, const AvatarItem& entry, AvatarControl& control) {
    const std::string n = std::to_string(entry.number);
    auto& button = ui::CreateButton(grid, "AvatarTile" + n, ui::Placement::At({0, 0}, {180, 240}), "");
    button.gameObject().GetComponent<ui::Image>()->color = kTile;
    auto& o = button.gameObject();
    ui::CreateImage(o, "Picture", ui::Placement::At({0, 30}, {120, 120}), AvatarSelector::Picture(entry.number));
    // This label and the picture are common to both sorts of avatar; what follows the mark differs
    // by sort.
    Label(o, "Name", ui::Placement::At({0, -50}, {176, 30}), entry.name, 22);
    // Tiles are made in catalogue order, so a mark's index is its avatar's number.
    control.chosenMarks.push_back(
        &Label(o, "AvatarChosen" + n, ui::Placement::At({0, 103}, {176, 30}), "Selected", 24, kGold).gameObject());
    const int number = entry.number;
    // Free avatars need no price, "Owned" text or AvatarAccessory, so their tile ends here. The
    // mark is added above this return on purpose: leaving it out for one sort would shift the
    // index of all later marks.
    if (!entry.forSale) {
        button.onClick.AddListener([&control, number] { control.ChooseNewAvatar(number); });
        return;
    }
    auto& owned = Label(o, "AvatarOwned" + n, ui::Placement::At({0, -90}, {176, 34}), "Owned", 24, {0.6f, 1, 0.6f, 1});
    // Shares its place with the "Owned" label, so the component receives both and can show one or
    // the other.
    auto& tag = ui::CreateElement(o, "PriceTag", ui::Placement::At({0, -90}, {176, 34}));
    ui::CreateImage(tag, "Currency", ui::Placement::At({-50, 0}, {42, 22}), "gold");
    auto& price = Label(tag, "AvatarPrice" + n, ui::Placement::At({20, 0}, {110, 34}), "", 26, kGold);
    // The component's numbers and objects are handed over in the callback, with the same catalogue
    // number used for both accessoryNumber and avatarNumber.
    auto& avatar = o.AddComponentWith<AvatarAccessory>([&](AvatarAccessory& a) {
        a.accessoryNumber = a.avatarNumber = number;
        a.price = entry.price;
        a.gemCostObject = &tag;
        a.ownedObject = &owned.gameObject();
        a.priceText = &price;
        a.avatarControl = &control;
    });
    button.onClick.AddListener([&avatar] { avatar.ButtonPressed(); });
}

}  // namespace

// Popups are found by name, so these strings must agree with the ones their users hold;
// FreeStuffPanel::PopUpName, for one, is "Popup2". Texts start empty and belong to whoever opens
// the popup.
void BuildEconomyPopups(eng::GameObject& canvas) {
    // The comparison serves as the picture count: false gives "Popup1" none, true gives "Popup2"
    // one.
    for (const char* name : {"Popup1", "Popup2"})
        ui::CreatePopup(canvas,
                        ui::PopupDesc(name).Labels({"", ""}).Images(std::string(name) == "Popup2").Button("OK"));
    auto& black = ui::CreatePopup(canvas, ui::PopupDesc("BlackPopUp").Labels({"", ""}).Images(1).Button("OK"));
    // Recolours the popup's own panel after it is made. The lookup is checked, so a popup without
    // a child called "Panel" keeps its normal colour.
    if (eng::Transform* panel = black.transform().Find("Panel"))
        panel->gameObject().GetComponent<ui::Image>()->color = {0.05f, 0.05f, 0.06f, 0.98f};
    auto& levelUp =
        ui::CreatePopup(canvas, ui::PopupDesc("LevelUp").Labels({"", "", ""}).Images(2).Button("OK").Size({900, 1000}));
    // Keeps both pictures in their own proportions when their boxes have a different shape.
    for (ui::Image* image : levelUp.images) image->preserveAspect = true;
}

// Cash takes the left half and gold the right, each as icon, amount and change. Positions count
// from the bar's middle, so the last text, centred at 470 and 150 wide, ends at 545, just inside
// the half width of 550.
TextContainScript& BuildCounterBar(eng::GameObject& canvas) {
    auto& bar = ui::CreateImage(canvas, "CounterBar", ui::Placement::Anchored({0.5f, 1}, {0, -10}, {1100, 90}),
                                "rounded", {0.1f, 0.12f, 0.25f, 0.9f});
    auto& counters = bar.gameObject().AddComponent<TextContainScript>();
    auto& o = bar.gameObject();
    ui::CreateImage(o, "CashIcon", ui::Placement::At({-470, 0}, {90, 45}), "cash");
    counters.coinText = &Label(o, "CoinText", ui::Placement::At({-270, 0}, {260, 70}), "", 44);
    counters.coinDeltaText = &Label(o, "CoinDelta", ui::Placement::At({-80, 0}, {150, 60}), "", 32, kGold);
    ui::CreateImage(o, "GoldIcon", ui::Placement::At({110, 0}, {90, 45}), "gold");
    counters.goldText = &Label(o, "GoldText", ui::Placement::At({290, 0}, {220, 70}), "", 44);
    counters.goldDeltaText = &Label(o, "GoldDelta", ui::Placement::At({470, 0}, {150, 60}), "", 32, kGold);
    return counters;
}

// Prices are read once, while the tiles are made. The services should therefore be installed in
// the current world before this runs, or the tiles keep a dash for a price.
ShopPanel& BuildShopPanel(eng::GameObject& parent) {
    auto& frame = ui::CreateImage(parent, "ShopPanel", ui::Placement::Stretch(60), "panel", kPanel);
    auto& panel = frame.gameObject().AddComponent<ShopPanel>();
    Label(frame.gameObject(), "ShopTitle", ui::Placement::Anchored({0.5f, 1}, {0, -30}, {800, 90}), "Shop", 64);
    // Tabs writes the markers straight into panel.productButtons and returns the contents, which
    // are stored just below; SetProductActive has both lists once the building is done.
    auto contents = Tabs(
        frame.gameObject(), {"Cash", "Gold"}, panel.productButtons, [&panel](int n) { panel.SetProductActive(n); },
        300);
    panel.productPanels = contents;
    EconomyServices* services = EconomyServices::Of(eng::World::Current());
    // Answers "-" in two cases, with no services in the world or with an id the store does not
    // know, so the shop can still be built without a store.
    auto priceOf = [services](const std::string& id) {
        const eng::StoreProduct* p = services ? services->store->Product(id) : nullptr;
        return p ? p->localizedPriceString : std::string("-");
    };
    // Tab 0 is cash and tab 1 gold, in the order of the names given to Tabs. Five packs each fill
    // exactly one row of the five-column grid.
    for (int tab = 0; tab < 2; ++tab) {
        Grid(*contents[size_t(tab)], {300, 300}, 5);
        for (int n = 1; n <= 5; ++n) {
            // The product id is the tab's prefix and the pack number, so the third cash pack ends
            // in "cash3". The same string asks for the price, the amount and the purchase, and
            // must match the store's products exactly.
            std::string id = std::string(tab == 0 ? "com.ardo.cash" : "com.ardo.gold") + std::to_string(n);
            bool cash = false;
            // Taking the amount from Purchaser keeps the figure on the tile the same as the one
            // Purchaser answers for that id. The tile's currency comes from the tab, so cash is
            // not read afterwards.
            long long amount = Purchaser::Credit(id, cash);
            ProductTile(*contents[size_t(tab)], id, std::to_string(amount), tab == 1, priceOf(id), panel);
        }
    }
    // The rate on the button is plain text. A change to what TradePressed exchanges has to be
    // repeated here.
    ui::CreateButton(frame.gameObject(), "TradeButton", ui::Placement::Anchored({0.5f, 0}, {-260, 60}, {460, 100}),
                     "10 Gold = 25,000 Cash", [&panel] { panel.TradePressed(); });
    auto& survey =
        ui::CreateButton(frame.gameObject(), "SurveyButton", ui::Placement::Anchored({0.5f, 0}, {260, 60}, {460, 100}),
                         "Surveys", [&panel] { panel.SurveyPressed(); });
    // Starts greyed out; the panel gets the pointer below so that it can enable the button.
    survey.SetInteractable(false);
    panel.surveyButton = &survey;
    panel.SetProductActive(0);
    return panel;
}

// Lays out empty texts and an empty picture and connects them to the controller, which supplies
// what they show. Fields set with braces take a list, here of one element.
LevelProgressController& BuildProfile(eng::GameObject& parent) {
    auto& o = ui::CreateImage(parent, "Profile", ui::Placement::Stretch(), "panel").gameObject();
    auto& profile = o.AddComponent<LevelProgressController>();
    profile.myAvatar = {&ui::CreateImage(o, "Avatar", ui::Placement::Anchored({0, 1}, {60, -60}, {220, 220}), "")};
    profile.profileUsernameInfo =
        &ui::CreateText(o, "UserName", ui::Placement::Anchored({0, 1}, {320, -70}, {700, 80}), "", 54);
    profile.profileStarInfo = {
        &ui::CreateText(o, "LevelText", ui::Placement::Anchored({0, 1}, {320, -160}, {300, 80}), "", 54)};
    profile.profileRankString =
        &ui::CreateText(o, "RankText", ui::Placement::Anchored({0, 1}, {640, -160}, {500, 80}), "", 54);
    profile.pointText = {
        &ui::CreateText(o, "PointText", ui::Placement::Anchored({0, 1}, {320, -250}, {500, 80}), "", 48)};
    profile.loginInfo = &ui::CreateText(o, "LoginInfo", ui::Placement::Anchored({0, 0}, {60, 200}, {700, 70}), "", 40);
    profile.loginButton = &ui::CreateButton(o, "LoginButton", ui::Placement::Anchored({0, 0}, {60, 80}, {400, 100}),
                                            "Log In", [&profile] { profile.LoginNow(); });
    // Hidden from the start. The controller holds the pointer and can bring the button back when a
    // login is to be offered.
    profile.loginButton->gameObject().SetActive(false);
    profile.deviceIdText =
        &ui::CreateText(o, "DeviceId", ui::Placement::Anchored({1, 0}, {-60, 200}, {800, 60}), "", 32);
    profile.versionInfo = &ui::CreateText(o, "Version", ui::Placement::Anchored({1, 0}, {-60, 120}, {800, 60}), "", 32);
    return profile;
}

// The graph is not used here, just handed on to the item tiles.
GolfBagControl& BuildGolfBag(eng::GameObject& parent, eng::ui::NavigationGraph* menuGraph) {
    auto& frame = ui::CreateImage(parent, "GolfBag", ui::Placement::Stretch(60), "panel", kPanel);
    auto& bag = frame.gameObject().AddComponent<GolfBagControl>();
    auto& o = frame.gameObject();
    Label(o, "BagTitle", ui::Placement::Anchored({0.5f, 1}, {0, -30}, {800, 90}), "Golf Bag", 64);
    auto contents = Tabs(
        o, {"Balls", "Hole FX", "Elimination FX"}, bag.panelButtons, [&bag](int n) { bag.ChangePanel(n); }, 300);
    bag.panelContains = contents;
    // The equipped item and the one just chosen, on light and on dark backdrops.
    auto& current = ui::CreateImage(o, "CurrentEquipFrame", ui::Placement::Anchored({0, 1}, {40, -40}, {160, 160}),
                                    "rounded", kTile);
    bag.currentEquip = &ui::CreateImage(current.gameObject(), "CurrentEquip", ui::Placement::Stretch(12), "");
    // The dark backdrop fills the frame and carries its own copy of the picture as a child, so
    // switching this one object shows or hides backdrop and picture together.
    auto& dark = ui::CreateImage(current.gameObject(), "BlackCurrent", ui::Placement::Stretch(), "rounded",
                                 {0.05f, 0.05f, 0.06f, 1});
    bag.blackCurrentBackground = &dark.gameObject();
    bag.currentBlackEquip = &ui::CreateImage(dark.gameObject(), "CurrentBlackEquip", ui::Placement::Stretch(12), "");
    auto& fresh =
        ui::CreateImage(o, "NewEquipFrame", ui::Placement::Anchored({1, 1}, {-40, -40}, {160, 160}), "rounded", kTile);
    // The new item's pictures begin as the question mark, since nothing has been chosen yet, while
    // the equipped ones begin empty.
    bag.newlyEquip =
        &ui::CreateImage(fresh.gameObject(), "NewlyEquip", ui::Placement::Stretch(12), bag.questionMarkSprite);
    auto& darkNew =
        ui::CreateImage(fresh.gameObject(), "BlackNew", ui::Placement::Stretch(), "rounded", {0.05f, 0.05f, 0.06f, 1});
    bag.blackNewBackground = &darkNew.gameObject();
    bag.newBlackEquip =
        &ui::CreateImage(darkNew.gameObject(), "NewBlackEquip", ui::Placement::Stretch(12), bag.questionMarkSprite);
    const ShopCatalogue& catalogue = ShopCatalogue::Content();
    // Kinds, sprite lists and tab names run in parallel: index 0 is balls, 1 hole effects, 2
    // elimination effects, the same numbers ChangePanel takes. Reordering one means reordering all
    // of them.
    const ItemKind kinds[] = {ItemKind::Ball, ItemKind::HoleEffect, ItemKind::EliminationEffect};
    std::vector<std::string>* sprites[] = {&bag.currentBallSprite, &bag.currentHoleEffectSprite,
                                           &bag.currentEliminationEffectSprite};
    for (int tab = 0; tab < 3; ++tab) {
        auto& scroll = ui::CreateElement(*contents[size_t(tab)], "Items", ui::Placement::Stretch());
        // Nine columns fill the tab's width; a tenth hung over the panel's edge.
        Grid(scroll, {160, 180}, 9).spacing = 10;
        for (const ShopItem& entry : catalogue.Items(kinds[tab])) {
            // A picture's index is the item's place in the catalogue, not its number. The two
            // agree only while a kind's items are numbered from 0 without gaps.
            sprites[tab]->push_back(ShopCatalogue::Picture(kinds[tab], entry.number));
            ItemTile(scroll, kinds[tab], entry, bag, menuGraph);
        }
    }
    // Comes last so that the markers, contents and tiles are all in place when the first tab is
    // opened.
    bag.ChangePanel(0);
    return bag;
}

// Builds the tabs first, then their grids, then the tiles, because each step adds to objects made
// by the one before.
AvatarControl& BuildAvatarScreen(eng::GameObject& parent) {
    auto& frame = ui::CreateImage(parent, "AvatarScreen", ui::Placement::Stretch(60), "panel", kPanel);
    auto& o = frame.gameObject();
    auto& control = o.AddComponent<AvatarControl>();
    Label(o, "AvatarTitle", ui::Placement::Anchored({0.5f, 1}, {0, -30}, {800, 90}), "Avatars", 64);
    auto& chosen = ui::CreateImage(o, "ChosenAvatarFrame", ui::Placement::Anchored({0, 1}, {40, -40}, {160, 160}),
                                   "rounded", kTile);
    control.newAvatar = {&ui::CreateImage(chosen.gameObject(), "ChosenAvatar", ui::Placement::Stretch(10), "")};
    control.scrollType = Tabs(
        o, {"Free", "For Sale"}, control.scrollButton, [&control](int n) { control.ScrollButtonPressed(n); }, 300);
    for (eng::GameObject* tab : control.scrollType) Grid(*tab, {180, 240}, 8);
    // One pass over the whole catalogue fills both tabs. Avatars for sale go to tab 1 and free
    // ones to tab 0, yet their marks share a single list in catalogue order, whatever tab the tile
    // is in.
    for (const AvatarItem& entry : ShopCatalogue::Content().avatars)
        AvatarTile(*control.scrollType[entry.forSale ? 1 : 0], entry, control);
    // Has to follow the loop: until then there are no marks for the chosen avatar.
    control.ShowChosen(GolfInfo::AvatarNum());
    control.ScrollButtonPressed(0);
    return control;
}

DailyRewardsInterface& BuildDailyCalendar(eng::GameObject& parent, bool debugButtons) {
    auto& frame = ui::CreateImage(parent, "DailyCalendar", ui::Placement::Stretch(60), "panel", kPanel);
    auto& o = frame.gameObject();
    Label(o, "DailyTitle", ui::Placement::Anchored({0.5f, 1}, {0, -30}, {1000, 90}), "Daily Rewards", 64);
    // In the gifts below, cash and gold carry an amount, while the three item gifts have 0 and are
    // told apart by name and picture.
    auto& daily = o.AddComponent<DailyRewards>();
    // The nine gifts and the amounts the calendar's messages speak of.
    daily.rewards = {{"Cash", 500, "cash"},        {"Gold", 3, "gold"},     {"Cash", 5000, "cash"},
                     {"Stache Ball", 0, "ball/5"}, {"Cash", 10000, "cash"}, {"Gold", 10, "gold"},
                     {"Ghost FX", 0, "elimfx/11"}, {"Cash", 25000, "cash"}, {"Lightning FX", 0, "elimfx/6"}};
    auto& panel = o.AddComponent<DailyRewardsInterface>();
    panel.dailyRewards = &daily;
    auto& group = ui::CreateElement(o, "DailyGroup", {{0, 0}, {1, 1}, {0, 20}, {-120, -360}, {0.5f, 0.5f}});
    // Nine tiles in five columns make rows of five and four: 5 × 300 plus four gaps of 16 is 1,564
    // wide, and two rows are 516 high.
    Grid(group, {300, 250}, 5);
    panel.dailyRewardsGroup = &group;
    // A recipe for one tile, kept by the panel and run later. It captures nothing, so it stays
    // valid after this function returns. The tile is created without a parent, and the caller has
    // to put it under the group.
    panel.dailyRewardPrefab = [](eng::World& world) -> eng::GameObject& {
        auto& tile = world.CreateObject("DayTile");
        // The calendar's grid places only elements: without a rect the tile and its parts draw at no size.
        tile.AddComponent<ui::RectTransform>();
        // The variable hides the namespace alias of the same name, but a name before "::" is
        // looked up among namespaces and types only, so ui::CreateImage below still means the
        // namespace.
        auto& ui = tile.AddComponent<DailyRewardUI>();
        auto& back = ui::CreateImage(tile, "Back", ui::Placement::Stretch(), "rounded", kTile);
        ui.textDay = &Label(back.gameObject(), "Day", ui::Placement::Anchored({0.5f, 1}, {0, -10}, {280, 50}), "", 36);
        ui.imageReward = &ui::CreateImage(back.gameObject(), "Picture", ui::Placement::At({0, 5}, {150, 110}), "");
        ui.textReward =
            &Label(back.gameObject(), "Reward", ui::Placement::Anchored({0.5f, 0}, {0, 15}, {290, 50}), "", 32, kGold);
        auto& check = ui::CreateImage(back.gameObject(), "Check", ui::Placement::At({90, 60}, {70, 70}), "check",
                                      {0.3f, 0.95f, 0.4f, 1});
        ui._checkMark = &check.gameObject();
        // A new tile starts unticked; _checkMark lets the tile's component show the tick.
        check.gameObject().SetActive(false);
        return tile;
    };
    auto& claim = ui::CreateButton(o, "ClaimButton", ui::Placement::Anchored({0.5f, 0}, {0, 140}, {420, 100}), "Claim",
                                   [&panel] { panel.ClaimButton(); });
    panel.buttonClaim = &claim.gameObject();
    panel.textTimeDue = &Label(o, "TimeDue", ui::Placement::Anchored({0.5f, 0}, {0, 50}, {1400, 70}), "", 40);
    panel.isDebug = debugButtons;
    // The debug buttons are built whatever debugButtons says. The flag reaches the panel as
    // isDebug and the group as panelDebug, so hiding them is the panel's part.
    auto& debug = ui::CreateElement(o, "DebugButtons", ui::Placement::Anchored({1, 0}, {-40, 40}, {300, 340}));
    ui::CreateButton(debug, "AdvanceDay", ui::Placement::At({0, 110}, {280, 90}), "+1 day",
                     [&panel] { panel.AdvanceDayDebug(); });
    ui::CreateButton(debug, "AdvanceHour", ui::Placement::At({0, 0}, {280, 90}), "+1 hour",
                     [&panel] { panel.AdvanceHourDebug(); });
    ui::CreateButton(debug, "ResetTime", ui::Placement::At({0, -110}, {280, 90}), "Reset",
                     [&panel] { panel.ResetTimeDebug(); });
    panel.panelDebug = &debug;
    return panel;
}

FreeStuffPanel& BuildFreeStuff(eng::GameObject& parent, eng::ui::NavigationGraph* menuGraph) {
    auto& frame = ui::CreateImage(parent, "FreeStuffPanel", ui::Placement::Stretch(60), "panel", kPanel);
    auto& o = frame.gameObject();
    Label(o, "FreeTitle", ui::Placement::Anchored({0.5f, 1}, {0, -30}, {1000, 90}), "Free Stuff", 64);
    auto& free = o.AddComponent<FreeStuffPanel>();
    free.menuGraph = menuGraph;
    free.freeButton = &ui::CreateButton(o, "FreeCashButton", ui::Placement::At({-420, 150}, {560, 120}), "Free Cash",
                                        [&free] { free.FreeStarButton(); });
    free.remainTimeText = &Label(o, "RemainTime", ui::Placement::At({-420, 40}, {700, 70}), "", 40);
    free.rewardButton = &ui::CreateButton(o, "CoinsVideoButton", ui::Placement::At({420, 150}, {560, 120}),
                                          "Watch for 500 Cash", [&free] { free.RewardCoinButton(); });
    // Off at first, so the video cannot be asked for before the panel enables the button.
    free.rewardButton->SetInteractable(false);
    auto& rowObject = ui::CreateElement(o, "VideoRow", ui::Placement::At({0, -220}, {1500, 200}));
    auto& row = rowObject.AddComponent<RewardedControl>();
    const char* labels[] = {"1 Gold", "2,500 Cash", "3 Gold"};
    // labels must hold at least RowLength texts, as the loop indexes it without a check. These are
    // captions only; changing one does not change the reward.
    for (int i = 0; i < RewardedControl::RowLength; ++i) {
        // Subtracting 1 centres a row of three: x is -500, 0 and 500. With buttons 440 wide the
        // row spans 1,440 of its 1,500. The handler passes no index, so the row itself must know
        // which reward is due.
        auto& b = ui::CreateButton(rowObject, "RowVideo" + std::to_string(i),
                                   ui::Placement::At({(float(i) - 1) * 500, 0}, {440, 140}), labels[i],
                                   [&row] { row.ButtonPressed(); });
        b.SetInteractable(false);
        // Stored from left to right, so an index in rewardedButtons matches the caption's.
        row.rewardedButtons.push_back(&b);
    }
    return free;
}

// The ad controller, purchaser and avatar selector get objects of their own, apart from the
// consent canvas. The dialog's buttons refer to the ad controller, so it must outlive them.
AdControl& BuildFirstSceneParts(eng::World& world) {
    auto& persistent = world.CreateObject("EconomyServices");
    auto& ads = persistent.AddComponent<AdControl>();
    world.CreateObject("Purchaser").AddComponent<Purchaser>();
    world.CreateObject("AvatarSelector").AddComponent<AvatarSelector>();
    AdView::Build(world);
    auto& canvas = ui::CreateCanvas(world, "Canvas-GDPR", 50);
    auto& opener = canvas.AddComponent<goOpener>();
    auto& dialog = ui::CreateImage(canvas, "ConsentDialog", ui::Placement::At({0, 0}, {1300, 760}), "panel", kPanel);
    // The opener sits on the canvas, which stays active, and points at the dialog, which is
    // switched off at the end; that gives the hidden dialog something to open it.
    opener.goOpen = &dialog.gameObject();
    auto& d = dialog.gameObject();
    Label(d, "ConsentTitle", ui::Placement::At({0, 280}, {1200, 90}), "Your Privacy", 60);
    Label(d, "ConsentBody", ui::Placement::At({0, 120}, {1200, 200}),
          "We show ads to keep the game free. May our ad partners use your data to show ads that suit you?", 36);
    ui::CreateButton(d, "PrivacyButton", ui::Placement::At({-300, -80}, {500, 90}), "Privacy Policy",
                     [&ads] { ads.OpenPrivacy(); });
    ui::CreateButton(d, "TermsButton", ui::Placement::At({300, -80}, {500, 90}), "Terms", [&ads] { ads.OpenTerms(); });
    // Hides the dialog before reporting the answer, so that whatever Decline shows is not closed
    // again by this handler. Capturing d is sound although it is a local name: it is a reference,
    // and the dialog it names is the button's own parent.
    ui::CreateButton(d, "DeclineButton", ui::Placement::At({-300, -250}, {500, 110}), "No, Thanks", [&ads, &d] {
        d.SetActive(false);
        ads.Decline();
    });
    ui::CreateButton(d, "AcceptButton", ui::Placement::At({300, -250}, {500, 110}), "Accept", [&ads, &d] {
        d.SetActive(false);
        ads.Accept();
    });
    // Switched off only after all its parts are made, so consent is not on screen until the dialog
    // is opened.
    d.SetActive(false);
    return ads;
}

}  // namespace golf
