/*
 * Drives the buttons of the game mode menu: what a tap opens, and when a button is locked, dimmed
 * or hidden. The base class does the common part, and each kind of button adds its own step before
 * or after it. Refresh decides availability from the login and from two rewards, one for the
 * played tutorial and one for the opened training menu. Together they lead a new player through
 * the first run in order, before the other modes open.
 */
#include "game/menus_front/modes/menu_button_game_mode.h"

#include "engine/ui/canvas.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/coin_mover.h"
#include "game/menus_front/base/menu_header.h"
#include "game/menus_front/modes/game_mode_badge.h"
#include "game/menus_front/modes/menu_game_mode.h"
#include "game/menus_race/shop/menu_shop.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

using Category = MenuButtonGameModeReward::Category;

PlayerAccount& Account() {
    return *PlayerAccount::Instance();
}

std::string ShopCategoryOf(Category category) {
    return category == Category::Bike ? "Bike" : "Character";
}

}  // namespace

void MenuButtonGameMode::OnStart() {
    GetNode().Require<ui::Button>().onClick.Add(this, &MenuButtonGameMode::OnClicked);
    isEnabled = true;
}

void MenuButtonGameMode::UpdateSlidingText() {
    if (labelSlidingText)
        labelSlidingText->SetText(Account().IsUserLoggedIn() ? slidingTextOnline : slidingTextOffline);
}

void MenuButtonGameMode::OnClicked() {
    // A button without a menu does nothing here, not even the click; the derived buttons can still
    // add their own action.
    if (!menuToOpen) return;
    GameEngineAudio::Instance()->Click();
    menuGameMode->menuManager->ShowMenu(menuToOpen);
}

void MenuButtonGameMode::Refresh() {
    if (promotionBadge) promotionBadge->Configure();
    UpdateSlidingText();
    // The derived buttons call this method first and DisableItem afterwards. In the other order
    // SetUnlocked would overwrite their decision.
    SetUnlocked(Account().IsUserLoggedIn() || !lockIfOffline);
}

void MenuButtonGameMode::SetUnlocked(bool unlocked) {
    constexpr float kLockedAlpha = 0.2f;
    // Hiding wins over dimming when both are set. A locked button with hideIfLocked goes inactive;
    // one with only disableIfLocked stays visible at 0.2 alpha and takes no input. With neither,
    // the node is left alone and only isEnabled and the sliding text change.
    if (hideIfLocked || disableIfLocked) {
        const bool isDimmed = !unlocked && !hideIfLocked;
        auto& group = GetNode().Require<ui::Group>();
        group.alpha = isDimmed ? kLockedAlpha : 1;
        // The button's own flag too, or it would still be given the focus.
        group.interactable = GetNode().Require<ui::Button>().interactable = !isDimmed;
        GetNode().SetActive(unlocked || isDimmed);
    }
    isEnabled = unlocked;
    if (labelSlidingText) labelSlidingText->GetNode().SetActive(unlocked);
}

void MenuButtonGameMode::TryAutoplay() {
    // Autoplay has to respect the lock itself, because it calls the handler directly and not
    // through the button.
    if (isEnabled && GetNode().IsActive()) OnClicked();
}

// False for anyone who is not logged in, whatever they have played. Callers that want to allow
// offline play must treat that case separately.
bool MenuButtonGameMode::HasFinishedFirstRun() const {
    return Account().IsUserLoggedIn() && menuGameMode->rewardPlayedTutorial->unlocked() &&
           menuGameMode->rewardOpenedTrainingMenu->unlocked();
}

void MenuButtonGameModeQuickGame::OnClicked() {
    // The mode is chosen before the base class shows the menu, so the menu already finds it when
    // it opens.
    GameProfile::Instance()->SetSelectedGameMode(GameMode::Training);
    MenuButtonGameMode::OnClicked();
}

void MenuButtonGameModeQuickGame::Refresh() {
    MenuButtonGameMode::Refresh();
    const bool isOnline = Account().IsUserLoggedIn();
    const GameEngineItemDefinition& tutorial = *menuGameMode->rewardPlayedTutorial;
    // Online only the account's own reward counts. Offline a tutorial that is merely cached is
    // enough.
    if (!(isOnline ? tutorial.unlocked() : tutorial.unlockedOrOfflineCacheUnlocked())) DisableItem();
    // The finger points here in just one stage of the first run: the tutorial is done, but the
    // training menu has not been opened yet.
    finger->SetActive(isOnline && tutorial.unlocked() && !HasFinishedFirstRun());
}

void MenuButtonGameModeOnline::OnClicked() {
    GameProfile::Instance()->SetSelectedGameMode(GameMode::RaceBattle);
    MenuButtonGameMode::OnClicked();
}

void MenuButtonGameModeOnline::Refresh() {
    MenuButtonGameMode::Refresh();
    // Online this mode needs the tutorial and a visit to the training menu; offline the tutorial
    // alone is enough.
    const bool isOpen = Account().IsUserLoggedIn()
                            ? HasFinishedFirstRun()
                            : menuGameMode->rewardPlayedTutorial->unlockedOrOfflineCacheUnlocked();
    if (!isOpen) DisableItem();
}

void MenuButtonGameModeTutorial::OnClicked() {
    MenuButtonGameMode::OnClicked();
    GameEngineAudio::Instance()->Click();
    GameProfile& profile = *GameProfile::Instance();
    profile.SetSelectedLevelDefinition(levelDefinitionTutorial, GameMode::Tutorial);
    // After the ride the title screen looks this name up in its backToMenus list and sends the
    // player there. A menu that is not in the list leaves them on the title screen.
    profile.returnToMenuAfterGame = menuGameMode->menuManager->CurrentMenu->GetNode().name;
    menuGameMode->OnStartTutorial(levelDefinitionTutorial->sceneName);
}

void MenuButtonGameModeTutorial::Refresh() {
    MenuButtonGameMode::Refresh();
    if (!Account().IsUserLoggedIn()) return;
    // Until the tutorial is played the header is dimmed and this button stays usable. Once it is
    // played, the button is disabled until the training menu has been opened too, and then becomes
    // available again.
    if (!menuGameMode->rewardPlayedTutorial->unlocked())
        menuGameMode->menuHeader->FadeOutPanel(MenuHeader::kDimmed);
    else if (!HasFinishedFirstRun())
        DisableItem();
}

bool MenuButtonGameModeReward::CanPurchaseAnyItemWithCashVirtualCurrency(const std::string& category) {
    const auto isOnSale = [&](const StoreItemPtr& item) {
        return item->itemDefinition->itemCategory == category && item->CanPurchasableWithVirtualCurrency();
    };
    // One item of the category in a single store is enough; the search stops there.
    return std::ranges::any_of(Account().Stores(),
                               [&](const auto& store) { return std::ranges::any_of(store->storeItems, isOnSale); });
}

void MenuButtonGameModeReward::OnClicked() {
    MenuButtonGameMode::OnClicked();
    // The base class has already shown the menu; this turns it to the category. The menu's node
    // must carry a MenuShop.
    if (menuToOpen)
        menuToOpen->GetNode().Require<MenuShop>().ShowCategoryFor(ShopCategoryOf(category), nullptr, false, 0);
}

void MenuButtonGameModeReward::Refresh() {
    // Must come before the base Refresh, which copies slidingTextOnline to the label. Set later,
    // the new text would not show until the next refresh.
    if (Account().IsUserLoggedIn() && Account().CanPurchaseAnyItemWithCashVirtualCurrency())
        slidingTextOnline = category == Category::Bike ? "NEW BIKE AVAILABLE !!!" : "NEW STICKMAN AVAILABLE !!!";
    MenuButtonGameMode::Refresh();
    if (!HasFinishedFirstRun()) DisableItem();
    imageAvailable->SetActive(CanPurchaseAnyItemWithCashVirtualCurrency(ShopCategoryOf(category)));
}

void MenuButtonGameModeFreeCoins::OnClicked() {
    MenuButtonGameMode::OnClicked();
    GameEngineAudio::Instance()->Click();
    GameEngineAds& ads = *GameEngineAds::Instance();
    // Without a video to play, the tap leads to the coin page of the shop instead, if the scene
    // has that menu.
    if (ads.IsRewardedVideoAvailable())
        return ads.ShowRewardedVideo(*menuGameMode, "FreeCoins", Bind(&MenuButtonGameModeFreeCoins::OnVideoFinished));

    MenuManager& manager = *menuGameMode->menuManager;
    if (!manager.menuItems) return;
    manager.ShowMenu(manager.menuItems);
    manager.menuItems->ShowCurrency(currency::kCoins, {}, false, 0);
}

void MenuButtonGameModeFreeCoins::OnVideoFinished() {
    constexpr int kFlyingCoins = 20;
    const std::optional<VideoReward> reward = Account().GetVideoReward();
    const GameEngineItemDefinition* item = reward ? Account().GetReward(reward->Reward) : nullptr;
    // There may be no reward, or no item for it. Then nothing is recorded or granted, and no coins
    // fly.
    if (!item) return;
    GameEngineAnalytics::Instance()->AddVirtualCurrency(item, "Offer");
    Account().GrantItem(*item);
    // This number is only for show; what the player receives is decided by the item granted above.
    coinMover->count = kFlyingCoins;
    coinMover->Spawn();
}

void MenuButtonGameModeFreeCoins::Refresh() {
    MenuButtonGameMode::Refresh();
    coinMover->Reset();
    if (!HasFinishedFirstRun()) DisableItem();
}

void MenuButtonGameModeFreeCoins::OnClose() {
    coinMover->Reset();
}

}  // namespace fw
