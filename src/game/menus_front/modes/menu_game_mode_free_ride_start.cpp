#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_profile.h"
#include "game/items/match_maker.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/dialog.h"
#include "game/menus_front/modes/menu_game_mode_free_ride.h"
#include "game/menus_front/modes/panel_level_node.h"
#include "game/menus_race/race/menu_match.h"
#include "game/menus_race/race/menu_match_result.h"
#include "game/menus_race/shop/menu_shop.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {

void MenuGameModeFreeRide::OnNodeClicked(PanelLevelNode& card) {
    if (IsAnySpinnerActive() || gameStarted) return;
    SetNotificationsEnabled(false);
    levelNodeClicked = card;
    levelSelected = card.levelDefinition();
    GameEngineAudio::Instance()->Click();
    SaveSelection();
    GameProfile::Instance()->SetSelectedLevelDefinition(levelSelected);

    if (PlayerAccount::Instance()->IsUserLoggedIn())
        RequestStart(*levelSelected);
    else
        StartOffline(*levelSelected);
}

void MenuGameModeFreeRide::StartOffline(const LevelDefinition& level) {
    if (level.feeTraining > 0 && !PlayerAccount::Instance()->OfflineCoinUsage(currency::kCoins, level.feeTraining))
        return OnInsufficientCoins();
    // There is nobody to battle against.
    GameProfile::Instance()->SetSelectedGameMode(GameMode::Training);
    OnReadyToStartTraining();
}

void MenuGameModeFreeRide::RequestStart(const LevelDefinition& level) {
    PlayerAccount& account = *PlayerAccount::Instance();
    const auto onInsufficientCoins = Bind([this] { OnInsufficientCoins(); });
    const auto onError = Bind([this] { OnError(); });
    ShowSpinner();

    if (GameProfile::Instance()->IsTrainingSelected()) {
        account.StartFreeRide(level, Bind([this] { OnReadyToStartTraining(); }), onInsufficientCoins, onError);
    } else if (level.levelMode == LevelMode::RaceBattle) {
        account.PrepareStartMultiplayer(level, false, Bind([this] { OnReadyToStartMultiplayer(); }),
                                        onInsufficientCoins, onError);
    } else {
        if (!level.IsChallenge()) MatchMaker().CreateBossOrGang(level.levelMode == LevelMode::GangBattle);
        account.StartBonusLevel(level, Bind([this] { OnReadyToStartBonusLevel(); }), onError);
    }
}

bool MenuGameModeFreeRide::AcceptStart(const std::string& returnToMenu) {
    HideSpinner();
    // The spinner does not cover the header, so the player may have left while the server was being asked.
    if (!IsOpen() || !levelSelected || std::exchange(gameStarted, true)) return false;
    NetworkManager& network = *NetworkManager::Instance();
    network.Reset();
    GameProfile::Instance()->returnToMenuAfterGame = returnToMenu;
    network.SetChatOnlineStatus(online::kChatStatusPlaying, "Playing");
    return true;
}

void MenuGameModeFreeRide::OnReadyToStartTraining() {
    if (AcceptStart(GetNode().name)) menuManager->StartGame(*menuManager->CurrentMenu, levelSelected->sceneName);
}

void MenuGameModeFreeRide::OnReadyToStartBonusLevel() {
    if (AcceptStart(MenuMatchResult::kNodeName))
        menuManager->StartGame(*menuManager->CurrentMenu, levelSelected->sceneName);
}

void MenuGameModeFreeRide::OnReadyToStartMultiplayer() {
    if (AcceptStart(GetNode().name)) menuManager->ShowMenu(menuMatch);
}

void MenuGameModeFreeRide::OnError() {
    HideSpinner();
    ReloginIfRequired();
}

void MenuGameModeFreeRide::OnInsufficientCoins() {
    HideSpinner();
    SetNotificationsEnabled(true);
    if (!IsCurrent()) return;

    if (!PlayerAccount::Instance()->IsUserLoggedIn()) {
        Dialog& dialog = MakeFundsDialog("Please go online to get free coins");
        dialog.labelButtonLeft->SetText("PLAY ONLINE");
        dialog.onLeftButton = Bind([this](Dialog&) { OnPlayOnline(); });
        dialog.initialSelectedObject = dialog.panelButtonLeft;
        dialog.onCloseIsLeft = true;
        return menuManager->PushMenu(&dialog);
    }
    if (!GameEngineAds::Instance()->IsRewardedVideoAvailable()) return ShowShopCoins();

    Dialog& dialog = MakeFundsDialog("Do you want to watch a short video?");
    dialog.labelButtonLeft->SetText("OPEN SHOP");
    dialog.labelButtonRight->SetText("GET FREE COINS");
    dialog.onLeftButton = Bind([this](Dialog&) { OnOpenShop(); });
    dialog.onRightButton = Bind([this](Dialog&) { OnWatchVideo(); });
    dialog.initialSelectedObject = dialog.panelButtonRight;
    dialog.onCloseIsRight = true;
    menuManager->PushMenu(&dialog);
}

Dialog& MenuGameModeFreeRide::MakeFundsDialog(std::string title) const {
    Dialog& dialog = templateDialog.Instantiate();
    dialog.labelHeader->SetText("INSUFFICIENT FUNDS");
    dialog.labelTitle->SetText(std::move(title));
    dialog.labelText->SetText("");
    return dialog;
}

void MenuGameModeFreeRide::ShowShopCoins() {
    if (MenuShop* shop = OpenShop()) shop->ShowCurrency(currency::kCoins, {}, false, 0);
}

void MenuGameModeFreeRide::OnOpenShop() {
    if (MenuShop* shop = OpenShop()) shop->OnlyShowCategoryFor("Coins", "", "INSUFFICIENT COINS", true, 0);
}

void MenuGameModeFreeRide::OnWatchVideo() {
    GameEngineAds& ads = *GameEngineAds::Instance();
    if (!ads.IsRewardedVideoAvailable()) return ShowShopCoins();
    ads.ShowRewardedVideo(*this, "FreeRide", Bind([this] { OnVideoFinished(); }));
}

void MenuGameModeFreeRide::OnVideoFinished() {
    constexpr float kRetrySeconds = 1;
    PlayerAccount& account = *PlayerAccount::Instance();
    const std::optional<VideoReward> reward = account.GetVideoReward();
    const GameEngineItemDefinition* item = reward ? account.GetReward(reward->Reward) : nullptr;
    if (!item) return;
    GameEngineAnalytics::Instance()->AddVirtualCurrency(item, "Offer");
    account.GrantItem(*item);
    ShowSpinner();
    After("ClickLastNode", kRetrySeconds, [this] { ClickLastNode(); });
}

void MenuGameModeFreeRide::ClickLastNode() {
    HideSpinner();
    if (levelNodeClicked && IsOpen()) OnNodeClicked(*levelNodeClicked);
}

void MenuGameModeFreeRide::OnPlayOnline() {
    menuManager->ShowMenu(menuMain);
}

}  // namespace fw
