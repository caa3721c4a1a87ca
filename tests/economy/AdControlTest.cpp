// The ad controller: consent before anything starts, the reward of every placement, videos watched to the end
// or closed early, retries, the row of three videos, the multiplier and the interstitials of the level flow.
#include "EconomyFixture.h"
#include "StoreFixture.h"
#include "engine/services/Browser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/AdControl.h"
#include "game/economy/MainMenu.h"
#include "game/economy/RewardedControl.h"
#include "game/economy/TextContainScript.h"
#include "game/match/MatchInfo.h"
#include "game/play/level/GameController.h"
#include "game/profile/GolfInfo.h"
#include "game/ui/goOpener.h"

namespace {

using golf::AdControl;
using golf::GolfInfo;

// Supplies the world, the two ad services and the screen parts for these tests. A test usually
// calls Running for a controller with loaded ads, requests a video, plays it through Watch and
// then reads the profile, the popups or the scene.
class AdControlTest : public economy_test::EconomyTest {
protected:
    static void SetUpTestSuite() {
        // The scenes are registered empty, so a scene change can be observed by name without
        // building real content.
        for (const char* scene : {"AdsFirstScene", "1_Loading", "MainMenu", "RaceMode", "SingleMatchMode"})
            eng::World::RegisterScene(scene, [](eng::World&) {});
    }
    // The base set-up runs first because it provides the world used here. Clearing the opened
    // pages keeps those of an earlier test out of the checks.
    void SetUp() override {
        EconomyTest::SetUp();
        world.LoadSceneNow("AdsFirstScene");
        services = &golf::EconomyServices::Install(
            world, economy_test::Settings("unused.pem", eng::StorePlatform::GooglePlay), "");
        eng::Browser::ClearOpened();
    }
    // The popups and counter bar of the scene now loaded.
    void BuildScreen() {
        canvas = &eng::ui::CreateCanvas(world, "Canvas");
        // Popup1 and Popup2 are the names the tests later pass to LastPopup, so they must match.
        for (const char* name : {"Popup1", "Popup2"})
            eng::ui::CreatePopup(*canvas, eng::ui::PopupDesc(name).Labels({"", ""}).Images(1).Button("OK"));
        auto& bar = world.CreateObject("Bar");
        world.BeginBuild();
        counter = &bar.AddComponent<golf::TextContainScript>();
        counter->coinDeltaText = &eng::ui::CreateText(*canvas, "CoinDelta", eng::ui::Placement::At({0, 0}, {9, 9}), "");
        counter->goldDeltaText = &eng::ui::CreateText(*canvas, "GoldDelta", eng::ui::Placement::At({0, 0}, {9, 9}), "");
        counter->coinText = &eng::ui::CreateText(*canvas, "Coins", eng::ui::Placement::At({0, 0}, {9, 9}), "");
        world.EndBuild();
    }
    // Objects built for one scene do not serve the next, so the screen is built anew after each
    // load.
    void Scene(const std::string& name) {
        world.LoadSceneNow(name);
        BuildScreen();
    }
    AdControl& Create() {
        auto& object = world.CreateObject("AdControl");
        return object.AddComponent<AdControl>();
    }
    // Consent given on an earlier launch; both services started and their first ads loaded.
    AdControl& Running() {
        // The stored answer must exist before the controller is created; without it the controller
        // waits for the consent dialog.
        eng::PlayerPrefs::SetInt("gdpr", 1);
        AdControl& ads = Create();
        Frames(60);
        // The screen is built after the frames because the controller loads 1_Loading during them,
        // and a canvas made earlier would belong to the scene it left.
        BuildScreen();
        return ads;
    }
    // Plays the video now showing and closes it, either at once or after its full length. A failed
    // ASSERT in here returns from this helper only, so the calling test goes on.
    void Watch(bool toTheEnd) {
        ASSERT_TRUE(services->mediation.showing() || services->network.showing());
        eng::HouseAdService& on = services->mediation.showing() ? services->mediation : services->network;
        // The length is turned into frames at 60 a second with 5 to spare; a video of 10 seconds
        // would take 605 frames.
        if (toTheEnd) Frames(int(on.behaviour.adSeconds * 60) + 5);
        on.Close();
        // One more frame lets the controller react to the closed video before the caller checks
        // anything.
        Frames(1);
    }
    // Points at the services installed last. A test that installs them again has to assign this
    // again.
    golf::EconomyServices* services = nullptr;
    golf::TextContainScript* counter = nullptr;
};

TEST_F(AdControlTest, OnAFreshStoreNothingStartsUntilThePlayerAnswers) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "decline");
        // Both answers are tried in one test, so the stored answer of the first pass has to go,
        // and the scene and services are set up anew.
        ClearStore();
        world.LoadSceneNow("AdsFirstScene");
        services = &golf::EconomyServices::Install(
            world, economy_test::Settings("unused.pem", eng::StorePlatform::GooglePlay), "");
        auto& dialog = world.CreateObject("Canvas-GDPR");
        auto& opener = dialog.AddComponent<golf::goOpener>();
        opener.goOpen = &world.CreateObject("Dialog", &dialog.transform());
        // The dialog starts hidden, so finding it active later shows that the controller opened
        // it.
        opener.goOpen->SetActive(false);
        AdControl& ads = Create();
        // A full second passes without an answer, to show that the services wait for the player
        // and not just for a few frames.
        Frames(60);
        EXPECT_TRUE(opener.goOpen->activeSelf());
        EXPECT_FALSE(services->mediation.initialized());
        EXPECT_FALSE(services->network.initialized());
        EXPECT_EQ(world.activeScene(), "AdsFirstScene");
        // Reading the privacy page is not an answer; the key is expected only after Accept or
        // Decline.
        ads.OpenPrivacy();
        EXPECT_EQ(eng::Browser::Opened().back(), "https://golf.invalid/privacy");
        accept ? ads.Accept() : ads.Decline();
        Frames(3);
        EXPECT_TRUE(eng::PlayerPrefs::HasKey("gdpr"));
        EXPECT_TRUE(services->mediation.initialized());
        // Mediation starts after either answer; only the consent flag it is given differs.
        EXPECT_EQ(services->mediation.consent(), accept);
        EXPECT_FALSE(services->network.initialized()) << "the second network starts at the next launch";
        EXPECT_EQ(world.activeScene(), "1_Loading");
        // The controller outlives the scene change, so it is destroyed at once to leave the second
        // pass with only its own.
        world.DestroyImmediate(&ads.gameObject());
    }
}

TEST_F(AdControlTest, ALaterLaunchStartsBothServicesAndLoadsTheNextScene) {
    Running();
    EXPECT_TRUE(services->mediation.initialized());
    EXPECT_TRUE(services->network.initialized());
    // With an answer already stored, the first scene is left without a dialog.
    EXPECT_EQ(world.activeScene(), "1_Loading");
    EXPECT_TRUE(AdControl::RewardedReady());
    EXPECT_TRUE(AdControl::Instance->InterstitialReady());
}

TEST_F(AdControlTest, EveryPayingPlacementPaysItsRewardInOrder) {
    AdControl& ads = Running();
    // Each row lists the zone and everything its reward should touch: balance, counter, backend
    // call and popup.
    struct Case {
        std::string zone;
        long long cash;
        int gold;
        std::string counterText, backendCall, title, message;
    } cases[] = {
        {"Coins", 500, 0, "500", "Add ST 500", "Free Cash", "You Just Received 500 in Cash"},
        {"Coin1", 2500, 0, "2500", "Add ST 2500", "Free Coins", "You Just Received 2,500 in Cash"},
        {"Coin0", 0, 1, "1", "Add GB 1", "Free Gold", "You Just Received a Gold Bar"},
        {"Coin2", 0, 3, "3", "Add GB 3", "Free Gold", "You Just Received 3 Gold Bars"},
        {"GemReward", 0, 1, "", "Add GB 1", "Free Gold", "You Just Received a Free Gold Bar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Cash starts at 100, not at 0, so a reward that overwrites the balance instead of adding
        // to it would fail: Coins must end at 600.
        GolfInfo::SetCash(100);
        GolfInfo::SetGemAmount(0);
        backend.calls.clear();
        // Both counters are emptied because GemReward is expected to leave its counter blank, and
        // text from the row before would hide that.
        counter->coinDeltaText->SetText("");
        counter->goldDeltaText->SetText("");
        eng::audio::SoundPlayer::ClearPlayed();
        // The reward handler is called directly, so this table tests the payments without playing
        // a video.
        ads.HandleReward(c.zone);
        EXPECT_EQ(*GolfInfo::Cash(), 100 + c.cash);
        EXPECT_EQ(GolfInfo::GemAmount(), c.gold);
        // A row pays either cash or gold, and the amount of cash decides which counter to read.
        EXPECT_EQ((c.cash ? counter->coinDeltaText : counter->goldDeltaText)->text, c.counterText);
        EXPECT_EQ(backend.calls, std::vector<std::string>{c.backendCall});
        EXPECT_EQ(LastPopup("Popup2"), (std::vector<std::string>{c.title, c.message}));
        std::vector<std::string> sounds;
        for (const auto& s : eng::audio::SoundPlayer::Played()) sounds.push_back(s.name);
        // The order matters as well: the vectors match only if Reward is played before SFX_Coins.
        EXPECT_EQ(sounds, (std::vector<std::string>{"Reward", "SFX_Coins"}));
    }
    size_t popups = PopupCount();
    // An unknown zone must stay silent, so the number of popups does not change.
    ads.HandleReward("Elsewhere");
    EXPECT_EQ(PopupCount(), popups);
}

TEST_F(AdControlTest, AVideoWatchedToTheEndPaysAndOneClosedEarlyDoesNot) {
    Running();
    GolfInfo::SetCash(0);
    ASSERT_TRUE(AdControl::RequestRewarded("Coins"));
    // Closed before its end, the video must leave the balance at 0.
    Watch(false);
    EXPECT_EQ(*GolfInfo::Cash(), 0);
    Frames(60);  // the next video loads
    ASSERT_TRUE(AdControl::RequestRewarded("Coins"));
    Watch(true);
    EXPECT_EQ(*GolfInfo::Cash(), 500);
}

TEST_F(AdControlTest, WithoutMediationTheSecondNetworkServesAndFailedLoadsRetryEveryFourSeconds) {
    // The failure is set before the controller starts, so mediation has no video from the first
    // load on.
    services->mediation.behaviour.failLoad = true;
    Running();
    EXPECT_TRUE(AdControl::RewardedReady()) << "the second network's placement";
    GolfInfo::SetGemAmount(0);
    ASSERT_TRUE(AdControl::RequestRewarded("Coin0"));
    // The request is the same as with mediation; only the service that shows the video differs.
    EXPECT_TRUE(services->network.showing());
    Watch(true);
    EXPECT_EQ(GolfInfo::GemAmount(), 1);

    // Mediation heals: the next retry, about 4 s after the last failure, fills it.
    services->mediation.behaviour.failLoad = false;
    EXPECT_FALSE(services->mediation.IsReady("00000000000000bb"));
    // The wait is one second longer than RetrySeconds, so at least one retry falls into it after
    // the loads work again.
    Frames(int((AdControl::RetrySeconds + 1) * 60));
    EXPECT_TRUE(services->mediation.IsReady("00000000000000bb"));
}

TEST_F(AdControlTest, NoVideoAnywhereMeansNoRequestAndAFailedDisplayApologises) {
    // With a fill rate of 0 on both services no load brings a video, and a request has to be
    // refused instead of being started.
    services->mediation.behaviour.fillRate = 0;
    services->network.behaviour.fillRate = 0;
    Running();
    EXPECT_FALSE(AdControl::RewardedReady());
    EXPECT_FALSE(AdControl::RequestRewarded("Coins"));

    // Now a video loads but cannot be shown. The request succeeds, and the failure appears only
    // when the display is tried.
    services->mediation.behaviour.fillRate = 1;
    services->mediation.behaviour.failShow = true;
    // Five seconds leave room for the retry that loads the video.
    Frames(5 * 60);
    ASSERT_TRUE(AdControl::RequestRewarded("Coins"));
    Frames(1);
    EXPECT_EQ(LastPopup("Popup1"), (std::vector<std::string>{"No Video Available", "Sorry, please try again later"}));
}

TEST_F(AdControlTest, TheRowOfThreeVideosPaysGoldCashGoldOnceEachPerOpening) {
    Running();
    auto& object = world.CreateObject("Row");
    world.BeginBuild();
    auto& row = object.AddComponent<golf::RewardedControl>();
    for (int i = 0; i < 3; ++i) {
        auto& b =
            eng::ui::CreateButton(*canvas, "Video" + std::to_string(i), eng::ui::Placement::At({0, 0}, {9, 9}), "");
        // The buttons start disabled, so an enabled one proves that the row found a video ready.
        b.SetInteractable(false);
        row.rewardedButtons.push_back(&b);
    }
    world.EndBuild();
    GolfInfo::SetCash(0);
    GolfInfo::SetGemAmount(0);
    // The running totals are noted after each video, which checks the order of the rewards as well
    // as their sum.
    std::vector<std::pair<long long, int>> paid;
    for (int press = 0; press < 3; ++press) {
        // The next video needs time to load before the row can enable its next button.
        Frames(60);
        ASSERT_TRUE(row.rewardedButtons[size_t(press)]->interactable) << press;
        row.ButtonPressed();
        // The button is switched off as soon as it is pressed, before the video ends, so one video
        // cannot be asked for twice.
        EXPECT_FALSE(row.rewardedButtons[size_t(press)]->interactable);
        Watch(true);
        paid.push_back({*GolfInfo::Cash(), GolfInfo::GemAmount()});
    }
    // The steps are one gold bar, then 2500 in cash, then three more gold bars, which makes four.
    EXPECT_EQ(paid, (std::vector<std::pair<long long, int>>{{0, 1}, {2500, 1}, {2500, 4}}));
    Frames(60);
    for (auto* b : row.rewardedButtons) EXPECT_FALSE(b->interactable) << "a fourth press waits for the next opening";
    // Switching the object off and on stands for closing and opening the row, which starts the
    // count again at the first button.
    object.SetActive(false);
    object.SetActive(true);
    Frames(2);
    EXPECT_TRUE(row.rewardedButtons[0]->interactable);
}

TEST_F(AdControlTest, TheMultiplierIsShownInTheMenuAndReloadsAMatchAtItsEnd) {
    AdControl& ads = Running();
    Scene("MainMenu");
    auto& object = world.CreateObject("Menu");
    world.BeginBuild();
    auto& menu = object.AddComponent<golf::MainMenu>();
    auto& menuCanvas = eng::ui::CreateCanvas(world, "MenuCanvas");
    menu.multiplierButton =
        &eng::ui::CreateButton(menuCanvas, "Multiplier", eng::ui::Placement::At({0, 0}, {9, 9}), "");
    menu.multiplierText =
        &eng::ui::CreateText(menuCanvas, "MultiplierText", eng::ui::Placement::At({0, 0}, {9, 9}), "x2");
    menu.multiplierButton->SetInteractable(false);
    world.EndBuild();
    // The menu starts with its button disabled; the wait gives a video time to load before the
    // menu is opened again.
    Frames(60);
    // Opening the menu again makes it look for a ready video and enable the button.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(menu.multiplierButton->interactable);
    menu.MultiplierButton();
    Watch(true);
    EXPECT_EQ(golf::MatchInfo::AdMultiplier, 2);
    // Once the multiplier is active the button is off and the text says so, so it cannot be bought
    // a second time.
    EXPECT_FALSE(menu.multiplierButton->interactable);
    EXPECT_EQ(menu.multiplierText->text, "Enabled");

    Scene("RaceMode");
    int sceneBefore = world.activeSceneId();
    // The first half of the test left the value at 2, so it is set back to show that this reward
    // sets it again.
    golf::MatchInfo::AdMultiplier = 1;
    ads.HandleReward("Multiplier");
    Frames(3);
    EXPECT_EQ(golf::MatchInfo::AdMultiplier, 2);
    EXPECT_EQ(world.activeScene(), "RaceMode");
    // The scene name stays the same after a reload, so only the higher scene id can prove that the
    // match was loaded again.
    EXPECT_GT(world.activeSceneId(), sceneBefore) << "the match scene is loaded again";
}

TEST_F(AdControlTest, AnInterstitialForLevelRetryRestartsTheLevelOnlyWhenClosed) {
    Running();
    Scene("RaceMode");
    // The stored count is put at the limit, so the next retry has an advert to show first.
    GolfInfo::SetAdNumber(golf::MatchInfo::AdNumber);  // one is due
    auto& object = world.CreateObject("GameController");
    auto& controller = object.AddComponent<golf::GameController>();
    // The interstitial needs time to load before the retry asks for it.
    Frames(60);
    controller.RetryButton();
    Frames(10);
    ASSERT_TRUE(services->mediation.showing());
    // While the advert is open the level must not restart under it.
    EXPECT_EQ(world.activeScene(), "RaceMode");
    Watch(false);
    Frames(3);
    // The restart goes to SingleMatchMode, so the change of name shows that it waited for the
    // advert to close.
    EXPECT_EQ(world.activeScene(), "SingleMatchMode");
    // The count begins again at 0 once an advert has been shown.
    EXPECT_EQ(GolfInfo::AdNumber(), 0);
}

}  // namespace
