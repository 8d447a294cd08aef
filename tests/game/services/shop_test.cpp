/*
 * Tests the shop's pages: buying and collecting from cards, the reduced coin page for a player who
 * is short of money, and the way from a message to the bikes. Tests usually change store entries,
 * item data or balances directly on the account, then open a page, since the page is built from
 * that data. They look up a card or an entry by item ID, press it and let the requests settle.
 * Pressing can put a reward popup over the shop, which has to be closed before the next purchase.
 */
#include <nlohmann/json.hpp>

#include "engine/core/json_decode.h"
#include "game/items/game_engine_store.h"
#include "game/menus_race/messages/menu_notification_popup.h"
#include "game/menus_race/shop/menu_shop.h"
#include "game/services/at_main_menu_test.h"
#include "game/services/shop/game_engine_shop_item_offer.h"
#include "game/services/shop/game_engine_shop_item_purchasable.h"
#include "game/services/shop/game_engine_shop_panel.h"

namespace fw {
namespace {

using testing::ElementsAre;

/// Tells, each time its node is shown, whether the shop's spinner is still up.
struct ShownSpy : Component {
    void OnEnable() override {
        // The function is set only after the component has been added and is cleared at the end of
        // a case, so showings outside that span are ignored.
        if (seen) seen(MenuManager::Current()->menuItems->IsSpinnerActive());
    }

    std::function<void(bool spinnerUp)> seen;
};

class ShopTest : public AtMainMenuTest {
protected:
    static MenuShop& Shop() { return *Manager().menuItems; }

    /// Opens the shop on that page afresh.
    static MenuShop& OpenShop(const std::string& category) {
        if (Manager().CurrentMenu.Get() != &Shop()) Manager().ShowMenu(&Shop());
        // With no category selected, the page is built again even when it is the one already open.
        // Changes that a test has just made to the entries then appear.
        Shop().selectedCategoryNode = nullptr;
        Shop().ShowCategoryFor(category);
        return Shop();
    }

    /// The first card on the page that sells this item.
    template <class Card = GameEngineShopItem>
    static Card* CardFor(std::string_view itemID) {
        // Inactive nodes are searched too, so a card that is hidden at the moment is still found.
        // The result is null if no card sells the item.
        for (Card* card : Shop().showPanelItems->GetNode().GetAllInChildren<Card>(Inactive::Include))
            if (card->Item().itemID == itemID) return card;
        return nullptr;
    }

    // The store must exist, because GetStore gives null for one that the title data does not list.
    // The result is the account's own entry, so changing it changes what the shop sees.
    static StoreItemPtr Entry(std::string_view storeID, std::string_view itemID) {
        for (const StoreItemPtr& entry : Account().GetStore(storeID)->storeItems)
            if (entry->itemDefinition->itemID == itemID) return entry;
        return nullptr;
    }

    static bool ShowsTextStartingWith(std::string_view start) {
        return std::ranges::any_of(ui::VisibleTexts(),
                                   [start](const std::string& text) { return text.starts_with(start); });
    }
};

TEST_F(ShopTest, AnEntryWithoutAPriceInGameMoneyFailsAndEndsItsSpinner) {
    OpenMainMenu();
    const int coins = ServerBalance();
    const StoreItemPtr entry = Entry("Offers", "cameras");
    // Done before the page opens. The purchase then has no price it could charge, and must end
    // without a bike part, a charge or a lasting spinner.
    entry->prices.purchaseWithVirtualCurrency = false;
    OpenShop("Offers");
    RunFor(0.5f);
    auto* card = CardFor<GameEngineShopItemPurchasable>("cameras");
    ASSERT_TRUE(card);

    card->OnPurchaseClicked();
    RunFor(2);
    EXPECT_FALSE(Shop().IsSpinnerActive());
    EXPECT_EQ(Manager().CurrentMenu.Get(), &Shop());
    EXPECT_FALSE(Item("cameras").IsMaxiumumOwned());
    EXPECT_EQ(ServerBalance(), coins);
}

// The player must not get the menu back while the card still offers what he has just bought or collected.
TEST_F(ShopTest, ACardShowsWhatItsPurchaseChangedBeforeTheSpinnerGoes) {
    OpenMainMenu();
    SetBalance("CN", 5000);
    OpenShop("Offers");
    RunFor(0.5f);
    // Held as handles, because the presses below cause the page to be redrawn.
    const Handle<GameEngineShopItemPurchasable> bought = CardFor<GameEngineShopItemPurchasable>("cameras");
    const Handle<GameEngineShopItemOffer> collected = CardFor<GameEngineShopItemOffer>("gift");
    ASSERT_TRUE(bought && collected && bought->buttonOwn);
    ASSERT_EQ(collected->buttonGrantable->labelHint->Text(), "COLLECT");

    const struct {
        const char* item;
        GameEngineShopItemPurchasableButton& face;  // shown again by the redraw
        const char* drawn;                          // the start of its hint then
        std::function<void()> press;
    } cases[] = {
        {"cameras", *bought->buttonOwn, "YOURS", [&] { bought->OnPurchaseClicked(); }},
        {"gift", *collected->buttonGrantable, "NEXT IN\n", [&] { collected->OnButtonClicked(); }},
    };
    for (const auto& [item, face, drawn, press] : cases) {
        SCOPED_TRACE(item);
        // The account's news of the change redraws the page as well, ahead of the answer: without it only the
        // card's own redraw shows.
        PlayerAccount::onAccountInfoUpdated.RemoveAll(&Shop());
        std::vector<bool> spinnerUpWhenShown;
        const Handle<ShownSpy> spy = &face.GetNode().Add<ShownSpy>();
        spy->seen = [&](bool up) { spinnerUpWhenShown.push_back(up); };
        press();
        Settle();
        // Had the redraw replaced the face's node, the record would belong to a card that is no
        // longer on the page.
        ASSERT_TRUE(spy);
        // The function refers to this round's local list, which is gone once the round ends, while
        // the node lives on.
        spy->seen = nullptr;
        ASSERT_FALSE(spinnerUpWhenShown.empty());
        // The first showing is the one that counts: the new face has to appear while the spinner
        // still covers the menu.
        EXPECT_TRUE(spinnerUpWhenShown.front());
        EXPECT_FALSE(Shop().IsSpinnerActive());
        EXPECT_TRUE(face.IsShown());
        EXPECT_THAT(face.labelHint->Text(), testing::StartsWith(drawn));
        ASSERT_NE(Manager().CurrentMenu.Get(), &Shop());  // the reward
        Manager().PopMenu();
        RunFor(0.5f);
    }
}

TEST_F(ShopTest, TheGiftsWaitCountsItsDaysAsHours) {
    OpenMainMenu();
    SetBalance("GF", 0);
    // 25 hours and 30 minutes, less the second or so that passes before the check, reads 25:29 and
    // some seconds. A wait split into days would read 1:29 here.
    Player().userVirtualCurrencyRechargeTimes["GF"].RechargeTime =
        DateTime::UtcNow() + TimeSpan::Hours(25) + TimeSpan::Minutes(30);
    OpenShop("Offers");
    RunFor(1);
    EXPECT_TRUE(ShowsTextStartingWith("NEXT IN\n25:29:")) << testing::PrintToString(ui::VisibleTexts());
}

TEST_F(ShopTest, TheShopOpensWithoutACoinStoreOrAKnownVideoReward) {
    // Must be in place before the menu opens, as the account takes its list of stores from this
    // data. The list is JSON held as text inside a text map, so it is parsed, filtered and written
    // back as text.
    Tamper().onTitleData = [](online::TextMap& data) {
        const Json listed = ParseJson(data["Stores"]).value();
        Json stores = Json::array();
        for (const Json& store : listed)
            if (store != "Coins") stores.push_back(store);
        data["Stores"] = DumpJson(stores);
    };
    OpenMainMenu();
    ASSERT_FALSE(Account().GetStore("Coins"));
    OpenShop("Bike");
    RunFor(1);
    EXPECT_TRUE(Shows("Sparrow"));
    // This would normally turn to the coin page. With no coin store there is none to show, and the
    // shop must simply stay open.
    Shop().ShowCurrency("CN", "INSUFFICIENT COINS", true, 500);
    RunFor(0.5f);
    EXPECT_EQ(Manager().CurrentMenu.Get(), &Shop());
}

TEST_F(ShopTest, AnUnknownVideoRewardLeavesTheFreeCoinsAsTheyAre) {
    OpenMainMenu();
    const StoreItemPtr video = Entry("Coins", "coins_video");
    ASSERT_TRUE(video);
    // Compared by address: the entry must keep the very same definition, not an equal one.
    const GameEngineItemDefinition* before = video->itemDefinition;
    // Points the video's reward at an item that is not in the catalog, before the page is opened.
    Account().titleData->VideoRewards = {{1, "no_such_reward"}};
    OpenShop("Coins");
    RunFor(0.5f);
    EXPECT_EQ(video->itemDefinition, before);
    EXPECT_TRUE(Shows("FREE COINS"));
}

TEST_F(ShopTest, APackWithoutTheCurrencyCountsAsNoneOnTheReducedPage) {
    OpenMainMenu();
    const int coins = Player().coins();
    const StoreItemPtr empty = Entry("Coins", "coins_5");
    ASSERT_TRUE(empty);
    // The pack now holds only CA, so looking up its amount of CN finds no entry.
    empty->itemDefinition->bundledVirtualCurrencies = {{"CA", 5}};
    OpenShop("Bike");
    // At a price equal to the balance nothing is missing, and a pack worth 0 covers it, so it
    // shows. One coin more leaves 1 to find, which 0 does not cover, so it is hidden.
    for (const auto& [price, isShown] : {std::pair{coins, true}, {coins + 1, false}}) {
        Shop().selectedCategoryNode = nullptr;
        Shop().ShowCurrency("CN", "INSUFFICIENT COINS", true, price);
        EXPECT_EQ(empty->visible, isShown) << price;
    }
}

TEST_F(ShopTest, AMessageLeadsToTheShopsBikesWhateverItemItNames) {
    OpenMainMenu();
    SetRank(4);
    // Only "mudlark" leads to a bike of its own name. The other two must still end on the bikes
    // page, recognised by the Sparrow.
    const std::pair<const char*, const char*> cases[] = {
        {"mudlark", "Mudlark"}, {"dash", "Sparrow"}, {"cameras", "Sparrow"}};
    for (const auto& [item, shown] : cases) {
        SCOPED_TRACE(item);
        MenuNotificationPopup& popup = Open(Manager().menuNotificationPopup);
        const auto message = DecodeJsonAs<NotificationPtr>({{"Action", "StoreItems"}, {"RewardItem", item}});
        message->InitNotification();
        ASSERT_TRUE(message->ConfigureStore());
        popup.ShowNotification(message);
        popup.OnActionClicked();
        RunFor(1);
        EXPECT_EQ(Manager().CurrentMenu.Get(), &Shop());
        EXPECT_TRUE(Shows(shown));
        // Back to the main menu, so that the next message again has to open the shop by itself.
        Manager().ShowMenu(Manager().menuMain);
        RunFor(1);
    }
}

TEST_F(ShopTest, ABoughtBikeIsHelpedToWinAsItsCatalogTextSays) {
    OpenMainMenu();
    SetRank(7);
    SetBalance("CN", 5000);
    // No counter gives the default "1", the text "3" is taken as it is, and the number 3 gives
    // "0", because only text is understood here.
    const std::pair<const char*, Json> cases[] = {{"mudlark", nullptr}, {"sandpiper", "3"}, {"woodpecker", 3}};
    for (const auto& [bike, counter] : cases) {
        SCOPED_TRACE(bike);
        // A reference into the item's own data, so the change is in force before the purchase
        // reads it.
        Json& data = Item(bike).itemCustomStoreData;
        if (counter.is_null())
            data.erase("PurchasedWinCounter");
        else
            data["PurchasedWinCounter"] = counter;
        OpenShop("Bike");
        auto* card = CardFor<GameEngineShopItemPurchasable>(bike);
        ASSERT_TRUE(card);
        card->OnPurchaseClicked();
        Settle();
        ASSERT_TRUE(Item(bike).IsMaxiumumOwned());
        EXPECT_EQ(Account().GetPlayerData("BikePurchasedWinCounter"), counter.is_null()     ? "1"
                                                                      : counter.is_string() ? "3"
                                                                                            : "0");
        // Closes what the purchase has put over the shop, so that the next round finds the shop
        // current again.
        Manager().PopMenu();
        RunFor(0.5f);
    }
}

TEST_F(ShopTest, TheReducedCoinPageShowsAtMostThreePacksThatPayTheMissingPrice) {
    OpenMainMenu();
    // With 2450 coins, a price of 3200 leaves 750 missing and 4300 leaves 1850. coins_3 covers the
    // first gap but not the second, so it drops out and only two packs remain.
    SetBalance("CN", 2450);
    const auto shown = [](int price) {
        Shop().selectedCategoryNode = nullptr;
        Shop().ShowCurrency("CN", "INSUFFICIENT COINS", true, price);
        std::vector<std::string> ids;
        for (const StoreItemPtr& entry : Account().GetStore("Coins")->storeItems)
            if (entry->visible) ids.push_back(entry->itemDefinition->itemID);
        return ids;
    };
    OpenShop("Bike");
    EXPECT_THAT(shown(3200), ElementsAre("coins_3", "coins_4", "coins_5"));
    EXPECT_THAT(shown(4300), ElementsAre("coins_4", "coins_5"));
    // Nothing is missing at a price of 0, so every entry would do and the limit alone decides: the
    // first three in store order are shown, starting with the video.
    EXPECT_THAT(shown(0), ElementsAre(testing::StartsWith("video_"), "coins_1", "coins_2"));
    RunFor(0.5f);
    EXPECT_TRUE(Shows("INSUFFICIENT COINS"));
}

}  // namespace
}  // namespace fw
