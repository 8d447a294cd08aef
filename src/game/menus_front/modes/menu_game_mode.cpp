#include "game/menus_front/modes/menu_game_mode.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/rigid_body.h"
#include "game/account/currency_label_representation.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/menu_header.h"
#include "game/menus_front/modes/menu_button_game_mode.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

constexpr float kOutOfSightMetres = 999;
constexpr float kDropMetres = 0.75f;

PlayerAccount& Account() {
    return *PlayerAccount::Instance();
}

/// The coins that a video pays this player, if the button is to name them.
std::optional<int> FreeCoinsAmount() {
    const std::optional<VideoReward> reward = Account().GetVideoReward();
    const GameEngineItemDefinition* item =
        reward && reward->Text.empty() ? Account().GetReward(reward->Reward) : nullptr;
    if (item)
        for (const auto& [code, amount] : item->bundledVirtualCurrencies)
            if (code == currency::kCoins) return amount;
    return std::nullopt;
}

}  // namespace

void MenuGameMode::OnCreate() {
    Menu::OnCreate();
    bikePosition = playerBiker->bike->GetNode().LocalPosition();
    playerBiker->bike->suspensionQualityHigh = true;
}

void MenuGameMode::OnMenuOpening() {
    Menu::OnMenuOpening();
    BuildPreview();
}

void MenuGameMode::BuildPreview() {
    constexpr int kPlayer = PlayerBiker::kLocalPlayerNo, kOpponent = 2, kSelected = -1;
    GameProfile& profile = *GameProfile::Instance();
    const int bike = profile.GetBikeIndex(Account().GetPlayerData(player_data::kSelectedBike));
    const int character = profile.GetCharacterIndex(Account().GetPlayerData(player_data::kSelectedCharacter));
    profile.selectedBike[kPlayer] = bike;
    profile.selectedCharacter[kPlayer] = character;
    profile.selectedBike[kOpponent] = profile.selectedCharacter[kOpponent] = 0;

    playerBiker->playerNo = kPlayer;
    playerBiker->Activate(true, true);
    playerBiker->stick->SwitchToAnimatedCharacter(kSelected, true);
    playerBiker->bike->SwitchToBike(kSelected, true);
    playerBiker->InitStickAndBike(nullptr);
    SetBikeHeight(kOutOfSightMetres);

    bikeName->SetText(profile.bikeDefinitions.at(size_t(bike))->BuildBikeName());
    characterName->SetText(ToUpper(profile.characterDefinitions.at(size_t(character))->itemName));
}

void MenuGameMode::SetBikeHeight(float height) {
    Bike& bike = *playerBiker->bike;
    bike.GetNode().SetLocalPosition({bikePosition.x, height, bikePosition.z});
    bike.GetNode().Require<RigidBody>().velocity = {};
}

void MenuGameMode::OnMenuOpen() {
    Menu::OnMenuOpen();
    NetworkManager& network = *NetworkManager::Instance();
    NetworkManager::LeaveRoom();
    network.Reset();
    GameProfile::Instance()->returnToMenuAfterGame.reset();

    GameEngineAudio& audio = *GameEngineAudio::Instance();
    if (audio.audioSourceBackground->clip != audioClipStandard) {
        audio.audioSourceBackground->clip = audioClipStandard;
        audio.PlayBackgroundMusic();
    }
    UpdateButtons();
    // A tutorial ridden offline in this run is not counted again, and the server would never hear of it. Its grant
    // may still be under way from the login, so the buttons follow the answer, whichever it is.
    const auto refresh = Bind([this](const auto&...) {
        if (IsOpen()) UpdateButtons();
    });
    Account().GrantIfOnlyCached(*rewardPlayedTutorial, refresh, refresh);
    if (Account().IsUserLoggedIn() && !NetworkManager::IsConnected()) network.Connect();
    UpdateFreeCoinsLabel();
}

void MenuGameMode::UpdateButtons() {
    for (MenuButtonGameMode* button : menuButtonGameModes) button->Refresh();
}

void MenuGameMode::UpdateFreeCoinsLabel() {
    const std::optional<int> amount = FreeCoinsAmount();
    labelFreeCoins->GetNode().SetActive(amount.has_value());
    if (amount) labelFreeCoins->SetVirtualCurrency(currency::kCoins, *amount);
}

void MenuGameMode::OnMenuOpened() {
    Menu::OnMenuOpened();
    SetBikeHeight(kDropMetres);
    NetworkManager::Instance()->AddListener(*this);
    PlayerAccount::onReLoginRequired.Add(this, &MenuGameMode::OnReLoginRequired);

    if (Account().IsReLoginRequired(false, false)) return Account().Relogin(*menuManager, *menuMain);
    if (!Account().IsUserLoggedIn()) return;
    if (IsFirstRunOver()) SetNotificationsEnabled(true);
    if (!rewardOpenedTrainingMenu->unlockedOrOfflineCacheUnlocked()) menuHeader->FadeOutPanel(MenuHeader::kDimmed);
}

void MenuGameMode::OnMenuClosing() {
    Menu::OnMenuClosing();
    RemoveCallbacks();
}

void MenuGameMode::OnMenuClose() {
    Menu::OnMenuClose();
    for (MenuButtonGameMode* button : menuButtonGameModes) button->OnClose();
}

void MenuGameMode::OnUpdate() {
    Menu::OnUpdate();
    Node& bike = playerBiker->bike->GetNode();
    bike.SetLocalPosition({bikePosition.x, bike.LocalPosition().y, bikePosition.z});
}

void MenuGameMode::RemoveCallbacks() {
    CancelAllTimers();
    NetworkManager::Instance()->RemoveListener(*this);
    PlayerAccount::onReLoginRequired.Remove(this, &MenuGameMode::OnReLoginRequired);
}

bool MenuGameMode::IsFirstRunOver() const {
    return rewardPlayedTutorial->unlockedOrOfflineCacheUnlocked() &&
           rewardOpenedTrainingMenu->unlockedOrOfflineCacheUnlocked();
}

bool MenuGameMode::NotificationCanShow(NotificationType type) const {
    return Menu::NotificationCanShow(type) && IsFirstRunOver();
}

void MenuGameMode::OnNetworkRoomJoined() {
    Menu::OnNetworkRoomJoined();
    LogInfo("MenuGameMode::OnNetworkRoomJoined");
    NetworkManager::LeaveRoom();
}

void MenuGameMode::OnReLoginRequired() {
    if (IsOpen() && menuManager->CurrentMenu == this && Account().IsUserLoggedIn())
        Account().Relogin(*menuManager, *menuMain);
}

void MenuGameMode::OnBackClicked() {
    GameEngineAudio::Instance()->Click();
    menuManager->ShowMenu(menuMain);
}

void MenuGameMode::OnOptionsClicked() {
    GameEngineAudio::Instance()->Click();
}

void MenuGameMode::OnStartTutorial(const std::string& sceneName) {
    RemoveCallbacks();
    NetworkManager::Instance()->SetChatOnlineStatus(online::kChatStatusPlaying, "Playing");
    menuManager->StartGame(*menuManager->CurrentMenu, sceneName);
}

void MenuGameMode::UpdateAutoplay() {
    constexpr int kHighestDrawToStay = 94;
    Menu::UpdateAutoplay();
    if (GameRandom().Int(0, 100) != 1) return;
    if (GameRandom().Int(0, 100) > kHighestDrawToStay) return OnBackClicked();

    std::vector<MenuButtonGameMode*> tickets;
    for (MenuButtonGameMode* button : menuButtonGameModes)
        if (button->isEnabled && !dynamic_cast<MenuButtonGameModeFreeCoins*>(button))
            tickets.insert(tickets.end(), size_t(button->autoPlayWeight), button);
    if (!tickets.empty()) GameRandom().Pick(tickets)->OnClicked();
}

}  // namespace fw
