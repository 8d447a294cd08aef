/*
 * Carries the shop menu through opening and closing and answers what its panel and the account
 * report. OnCreate wires the panel and the category buttons once; each opening then forgets the
 * selected page and starts on the bikes. A purchase ends in OnItemPurchased, which shows the
 * reward and may turn back to the page the money was for, and a lack of money ends in
 * OnInsufficientFunds, which turns to the packs of that currency. The remembered carousel pages
 * link these steps and last until the menu has closed.
 */
#include "game/menus_race/shop/menu_shop.h"

#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/items.h"
#include "game/items/match_maker.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_race/shop/shop_category_node.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/services/popups/menu_reward_popup.h"
#include "game/services/shop/game_engine_shop_panel.h"
#include "game/services/shop/shop_items.h"

namespace fw {
namespace {

/// How many races a new bike is helped to win.
int PurchasedWinCount(const GameEngineItemDefinition& bike) {
    // A bike without the entry gets 1. The text "3" gives 3, while unreadable text or a value that
    // is not a string gives 0.
    const Json* value = FindMember(bike.itemCustomStoreData, "PurchasedWinCounter");
    if (!value) return 1;
    return value->is_string() ? ParseInt(TextForm(*value)).value_or(0) : 0;
}

void ShowRewardPopup(MenuManager& manager, const GameEngineItemDefinition& item) {
    const bool isMoney = item.itemCategory == shop_category::kCoins || item.itemCategory == shop_category::kCash;
    MenuRewardPopup& popup = *manager.menuRewardPopup;
    manager.PushMenu(&popup);
    popup.labelTitle->SetText(isMoney ? "BALANCE PIMPED!" : "YOU GOT IT");
    popup.labelDescription->SetText(isMoney ? "Let's get awesome stuff in the item shop now!"
                                            : "Let's rock the next battles!");
    popup.enableAnimation = false;
    popup.ShowPurchasedItem(item);
}

}  // namespace

void MenuShop::OnCreate() {
    Menu::OnCreate();
    showPanelItems->menuManager = menuManager;
    showPanelItems->menu = this;
    showPanelItems->onInsufficientFunds = Bind(&MenuShop::OnInsufficientFunds);
    showPanelItems->onItemsChanged = Bind(&MenuShop::OnItemsChanged);
    for (ShopCategoryNode* node : shopCategoryOverview->shopCategoryNodes) {
        // A click opens the full page: the node's own categories, no bike to turn to and nothing
        // left out for a price.
        node->button().onClick.Add(this, [this, node] {
            GameEngineAudio::Instance()->Click();
            ShowCategoryFromNode(*node, "", nullptr, false, 0);
        });
    }
    playerBiker->bike->suspensionQualityHigh = true;
}

void MenuShop::OnMenuOpening() {
    // Comes before any page is built, so that coin cards made later already stand for the right
    // reward.
    SetVideoReward();
    Menu::OnMenuOpening();
    // Without this, a shop last closed on the bikes would take them for the page already shown and
    // build nothing.
    selectedCategoryNode = nullptr;
    playerBiker->playerNo = PlayerBiker::kLocalPlayerNo;
    ShowCategoryFor(shop_category::kBike);
    playerBiker->InitStickAndBike(nullptr);
}

void MenuShop::OnMenuOpen() {
    Items::Instance()->AccountForReward(RewardConditionType::OpenedRewardMenu);
    Menu::OnMenuOpen();
}

void MenuShop::OnMenuOpened() {
    Menu::OnMenuOpened();
    PlayerAccount::onAccountInfoUpdated.Add(this, &MenuShop::OnAccountInfoUpdated);
    PlayerAccount::onReLoginRequired.Add(this, &MenuShop::OnReLoginRequired);
}

void MenuShop::OnMenuClosing() {
    showPanelItems->Clean();
    Menu::OnMenuClosing();
    // The login listener goes as closing starts, but account updates are heard until OnMenuClose.
    // Each Remove must match an Add in OnMenuOpened.
    PlayerAccount::onReLoginRequired.Remove(this, &MenuShop::OnReLoginRequired);
}

void MenuShop::OnMenuClose() {
    PlayerAccount::onAccountInfoUpdated.Remove(this, &MenuShop::OnAccountInfoUpdated);
    Menu::OnMenuClose();
}

void MenuShop::OnMenuClosed() {
    showPanelItems->Clean();
    // The next visit then starts from the profile's selection, and its first page counts as a
    // change.
    lastDrop = lastSnapPage = lastSelectedBike = lastSelectedCharacter = kNoPage;
    Menu::OnMenuClosed();
}

void MenuShop::SetVideoReward() {
    const PlayerAccount& account = *PlayerAccount::Instance();
    const GameEngineStore* store = account.GetStore(shop_category::kCoins);
    const std::optional<VideoReward> row = account.GetVideoReward();
    GameEngineItemDefinition* reward = row ? account.GetReward(row->Reward) : nullptr;
    // Without a coin store, a reward row or its item, the entries stay as they are.
    if (!store || !reward) return;
    for (const StoreItemPtr& entry : store->storeItems)
        if (entry->itemDefinition->itemType == ItemType::VideoWatch) entry->itemDefinition = reward;
}

void MenuShop::OnItemPurchased(GameEngineShopItem& card) {
    const GameEngineItemDefinition& item = card.Item();
    ShowRewardPopup(*menuManager, item);
    // Only a bike or rider card is selected at once. For a bike, the count of helped wins is set
    // before that.
    if (auto* selectable = dynamic_cast<ShopItemCharacterBike*>(&card)) {
        if (item.itemCategory == shop_category::kBike) MatchMaker::SetPurchasedWinCounter(PurchasedWinCount(item));
        selectable->OnSelectClicked();
    }

    // Back to what the money is for.
    if (item.itemCategory == shop_category::kCoins && lastSelectedBike != kNoPage)
        ShowCategoryFor(shop_category::kBike);
    else if (item.itemCategory == shop_category::kCash && lastSelectedCharacter != kNoPage)
        ShowCategoryFor(shop_category::kCharacter);
}

void MenuShop::OnInsufficientFunds(GameEngineShopItem& card, const std::string& currency) {
    const std::string& category = card.Item().itemCategory;
    const bool isReduced = category == shop_category::kBike || category == shop_category::kCharacter;
    const GameEngineStoreItemPrices& prices = card.storeItem->prices;
    // If the item is not priced in the missing currency, the price passed is 0, and the reduced
    // page then picks packs by their kind and marks instead of by amount.
    const int price = prices.purchaseCurrencyID == currency ? prices.purchasePrice : 0;
    if (currency == currency::kCoins) ShowCurrency(currency, "INSUFFICIENT COINS", isReduced, price);
    if (currency == currency::kCash) ShowCurrency(currency, "INSUFFICIENT CASH", isReduced, price);
}

void MenuShop::OnBackClicked() {
    GameEngineAudio::Instance()->Click();
    menuManager->BackMenu();
}

void MenuShop::OnAccountInfoUpdated() {
    showPanelItems->UpdateItems();
    UpdateCategories();
}

void MenuShop::OnReLoginRequired() {
    // With another menu on top, such as the reward popup, the shop does not start a login.
    if (IsOpen() && menuManager->CurrentMenu == this) PlayerAccount::Instance()->Relogin(*menuManager, *menuMain);
}

void MenuShop::UpdateAutoplay() {
    constexpr int kLeavePercent = 5;
    if (AutoplayDraws(kLeavePercent)) OnBackClicked();
}

}  // namespace fw
