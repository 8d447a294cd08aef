/*
 * Answers the taps on the header's buttons. The handlers that lead to a menu go through one
 * helper, which plays the click and shows the menu if the scene has it. The shop handlers use its
 * answer to decide whether there is a shop to turn to the right page. The offer, the rewarded
 * video and the XP test make their own click, because they push a popup, start an ad or change a
 * number instead.
 */
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_engine_offer_item.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/menu_header.h"
#include "game/menus_race/messages/menu_message_center.h"
#include "game/menus_race/shop/menu_shop.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/popups/menu_offer_popup.h"

namespace fw {
namespace {

MenuManager& Manager() {
    return *MenuManager::Current();
}

/// Clicks and shows the menu. Answers false when the scene has none.
bool Open(GameEngineMenu* menu) {
    GameEngineAudio::Instance()->Click();
    if (!menu) return false;
    Manager().ShowMenu(menu);
    return true;
}

// The shop is shown first and told the currency afterwards. Without a shop in the scene only the
// click is heard.
void OpenCurrencyShop(const std::string& currencyCode) {
    if (Open(Manager().menuItems)) Manager().menuItems->ShowCurrency(currencyCode, {}, false, 0);
}

}  // namespace

void MenuHeader::OnMenuOptions() {
    Open(Manager().menuOptions);
}

void MenuHeader::OnGameCenterClicked() {
    Open(Manager().menuLeaderboard);
}

void MenuHeader::OnPlayerProfileClicked() {
    Open(Manager().menuPlayerProfile);
}

void MenuHeader::OnFriendsClicked() {
    Open(Manager().menuFriends);
}

void MenuHeader::OnWheelClicked() {
    Open(Manager().menuWheel);
}

void MenuHeader::OnMessageClicked() {
    Open(Manager().menuMessageCenter);
}

void MenuHeader::OnAddCoinsClicked() {
    OpenCurrencyShop(currency::kCoins);
}

void MenuHeader::OnAddCashClicked() {
    OpenCurrencyShop(currency::kCash);
}

void MenuHeader::OnShopClicked() {
    if (!Open(Manager().menuItems)) return;
    const PlayerAccount& account = *PlayerAccount::Instance();
    // The limit itself counts as reached: with a minimum rank of 5, rank 5 lands on "Offers" and
    // rank 4 on "Bike".
    const bool seesOffers =
        account.userProfile->rank() >= account.titleData->GameConfiguration.ShowShopOfferNodeMinRank;
    Manager().menuItems->ShowCategoryFor(seesOffers ? "Offers" : "Bike", nullptr, false, 0);
}

void MenuHeader::OnHomeClicked() {
    const MenuManager& manager = Manager();
    // Works as a toggle: from the game mode menu it leads to the main menu, from anywhere else to
    // the game mode menu.
    Open(manager.CurrentMenu == manager.menuGameMode.Get() ? manager.menuMain : manager.menuGameMode);
}

void MenuHeader::OnOfferClicked() {
    GameEngineOfferItem* offer = PlayerAccount::Instance()->activeOffer;
    MenuOfferPopup* popup = Manager().menuOfferPopup;
    // Checked before the click, so a tap without a valid offer stays silent, unlike the taps that
    // go through Open.
    if (!offer || !offer->IsEgliable(true) || !popup) return;
    GameEngineAudio::Instance()->Click();
    Manager().PushMenu(popup);
    popup->ShowOffer(*offer, true);
}

void MenuHeader::OnWatchVideo() {
    GameEngineAudio::Instance()->Click();
    GameEngineAds::Instance()->ShowRewardedVideo(
        *Manager().CurrentMenu, "HeaderFreeCoins",
        [item = itemFreeCoinsVideo] { PlayerAccount::Instance()->GrantItem(*item); });
}

void MenuHeader::OnTestIncreaseXP() {
    constexpr int kStep = 25;
    GameEngineAudio::Instance()->Click();
    // Zero means the test has not begun, so the first tap starts from the real XP: 100 gives 125,
    // the next tap 150. The profile is only read.
    forceXPTest = (forceXPTest != 0 ? forceXPTest : PlayerAccount::Instance()->userProfile->xp()) + kStep;
    UpdateUserData();
}

}  // namespace fw
