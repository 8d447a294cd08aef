/*
 * Checks what item definitions make of catalog entries and owned instances: whether an item counts
 * as unlocked, can be bought, has run out, is filtered away or is granted as a reward. The earlier
 * tests make their items with NewItem, which registers a definition and then hands it a catalog
 * entry, and go on to add instances or currency. Later ones use the registered game content, and
 * restart the game on the same files to see what it remembers. The last two cover the rank table
 * and the widgets that show ranks and chats.
 */
#include "game/account/account_test.h"
#include "game/foundation/defs.h"
#include "game/items/chat_message.h"
#include "game/items/game_engine_offer_item.h"
#include "game/items/rank_status.h"
#include "game/items/trick_definition.h"

namespace fw {
namespace {

using namespace testing;

class ItemModel : public AccountTest {
protected:
    /// A registered item for sale at 10 coins.
    template <class T = GameEngineItemDefinition>
    static T& NewItem(const std::string& id, online::CatalogItem entry = {}) {
        T& item = CreateAsset<T>(id);
        item.itemID = entry.ItemId = id;
        item.itemType = ItemType::Purchasable;
        Items::Instance()->AddItem(item);
        // These prices replace whatever the caller's entry holds. A test that gives the player CN
        // alone can pay 10 but not the 99 in CA.
        entry.VirtualCurrencyPrices = {{"CA", 99}, {"CN", 10}};
        item.OnCatalogItemReceived(entry);
        return item;
    }
};

TEST_F(ItemModel, AConsumedInstanceStaysAwayUnlessItStacks) {
    for (const bool stacks : {true, false}) {
        GameEngineItemDefinition& item = NewItem(stacks ? "stack" : "single", {.IsStackable = stacks});
        const online::ItemInstance owned{.ItemInstanceId = "i", .RemainingUses = 2};
        // Both instances have the id "i", so the second updates the first: the count stays 1 and
        // the uses become 2, not 11.
        item.AddInstance({.ItemInstanceId = "i", .RemainingUses = 9});
        item.AddInstance(owned);
        EXPECT_EQ(std::pair(item.instancesCount(), item.RemainingUses()), std::pair(1, 2));
        EXPECT_EQ(item.IsMaxiumumOwned(), !stacks);

        int uses = 0;
        // Consuming goes on until the item offers nothing more to consume. The stackable item
        // lasts for its 2 uses, the other is gone after one although its instance said 2.
        for (; item.GetConsumableItemInstance(); ++uses) item.ConsumeInstance(item.instances.front());
        EXPECT_EQ(uses, stacks ? 2 : 1);
        // The consumed instance is handed in once more under its old id. The stackable item takes
        // it back, the single one must not become unlocked again.
        item.AddInstance(owned);
        EXPECT_EQ(item.unlocked(), stacks);
    }
}

TEST_F(ItemModel, ABundleOfOneConsumableStandsForIt) {
    NewItem("fuel").AddInstance({.ItemInstanceId = "i", .RemainingUses = 4});
    // Three times the same item reads as a pack of 3. Its remaining uses are those of the fuel
    // already owned, 4, and not what the pack would add.
    const auto& same = NewItem("same", {.Bundle = online::CatalogBundle{{"fuel", "fuel", "fuel"}}});
    const auto& mixed = NewItem("mixed", {.Bundle = online::CatalogBundle{{"fuel", "unknown"}}});
    EXPECT_EQ(std::pair(same.RemainingUses(), same.GetPurchasableCount()), std::pair(4, 3));
    // The unknown id is dropped from the bundled items, yet the bundle does not pass for a pure
    // fuel pack, so it reports no uses.
    EXPECT_EQ(mixed.RemainingUses(), 0);
    EXPECT_THAT(mixed.bundledItems, ElementsAre(&Item("fuel")));
}

TEST_F(ItemModel, ExpiryCountsDownToZero) {
    GameEngineItemDefinition& item = NewItem("pass");
    // -1 stands for an item without an expiry, to be told apart from 0.
    EXPECT_EQ(item.ExpiresInSeconds(), -1);
    // 90061.9 seconds are 25 h, 1 min and 1.9 s; the countdown drops the fraction.
    item.AddInstance({.ItemInstanceId = "i", .Expiration = DateTime::UtcNow() + TimeSpan::Seconds(90061.9)});
    std::string text;
    EXPECT_TRUE(item.ExpireTimeLeft(text) && item.IsMaxiumumOwned());
    EXPECT_EQ(text, "25:01:01");
    // Two days are 172800 seconds, well past the expiry. The item then no longer counts as owned,
    // and the text stops at zero instead of going negative.
    WallClock().Advance(TimeSpan::Days(2));
    EXPECT_FALSE(item.ExpireTimeLeft(text) || item.IsMaxiumumOwned());
    EXPECT_EQ(text, "00:00:00");
}

TEST_F(ItemModel, PurchaseNeedsThePriceTheRankAndRoomToOwnIt) {
    // Exactly the price in CN, so one coin more is already too dear.
    Player().userVirtualCurrency = {{"CN", 10}};
    // A rank may come as text or as a number, and rank 2 is still out of this player's reach. A
    // value that cannot be read as a rank, such as "high" or a list, locks nothing.
    const std::pair<const char*, bool> ranks[] = {{R"({"Rank": "1"})", true},
                                                  {R"({"Rank": "2"})", false},
                                                  {R"({"Rank": 2})", false},
                                                  {R"({"Rank": "high"})", true},
                                                  {R"({"Rank": [2]})", true}};
    for (const auto& [data, isOpen] : ranks) {
        // The data doubles as the id, which keeps the items of the loop apart.
        const auto& bike = NewItem<BikeDefinition>(data, {.CustomData = data});
        EXPECT_EQ(bike.CanPurchaseItem(), isOpen) << data;
        EXPECT_EQ(bike.IsLocked(), !isOpen) << data;
    }

    GameEngineItemDefinition& item = NewItem("hat");
    const GameEngineStoreItemPrices dearer{true, "CN", true, 11};
    const CurrencyCodes cashOnly = {"CA"};
    EXPECT_FALSE(item.CanPurchaseItem(&dearer));
    // The item does have a CA price, but the player holds CN alone, and the list of allowed
    // currencies leaves that out.
    EXPECT_FALSE(item.CanPurchasableWithVirtualCurrency(nullptr, &cashOnly));
    item.AddInstance({.ItemInstanceId = "i"});
    // Owning an instance does not prevent another purchase by itself; the DoesntOwnInstance
    // setting below does.
    EXPECT_TRUE(item.CanPurchaseItem());
    item.itemPurchasable = ItemAvailable::DoesntOwnInstance;
    EXPECT_FALSE(item.CanPurchaseItem());
}

TEST_F(ItemModel, FilterRulesDisableByPlatformAndVersion) {
    // The flag says whether the item is disabled. A rule for another platform is passed over. A
    // rule for this one disables the item outright if it names no versions, and otherwise outside
    // its range: 0.1 to 99.0 leaves the item on, a minimum of 99.0 turns it off. A rule with an
    // unreadable version is skipped, and the next one still counts. An object in place of the list
    // has no effect.
    const std::pair<std::string, bool> cases[] = {
        {R"([{"platform": "iOS"}])", false},
        {R"([{"platform": "iOS, android"}])", true},
        {R"([{"platform": "Android", "minVersion": "0.1", "maxVersion": "99.0"}])", false},
        {R"([{"platform": "Android", "minVersion": "99.0"}])", true},
        {R"("[{\"platform\": \"Android\", \"maxVersion\": \"0.1\"}]")", true},
        {R"([{"platform": "Android", "minVersion": "next"}])", false},
        {R"([{"platform": "Android", "minVersion": "next"}, {"platform": "Android"}])", true},
        {R"({"platform": "Android"})", false},
    };
    // The rules are pasted into the data as they stand, so the quoted case arrives as a JSON
    // string that itself holds the list.
    for (const auto& [rules, isDisabled] : cases)
        EXPECT_EQ(NewItem(rules, {.CustomData = R"({"Filter": )" + rules + "}"}).DisabledByFilterRules(), isDisabled)
            << rules;
}

TEST_F(ItemModel, BadCatalogDataIsLoggedAndTheRestIsMerged) {
    // Data that does not parse still leaves the item marked as configured.
    EXPECT_TRUE(NewItem("broken", {.CustomData = "[1"}).configurationReceived);

    auto& bike = dynamic_cast<BikeDefinition&>(Item("sparrow"));
    bike.OnCatalogItemReceived({.DisplayName = "Finch", .CustomData = R"({"PurchaseHint": 5,
        "ConsumableCountTemplate": "left", "Attributes": {"MaxSpeed": {"Value": "2.5", "Display": "false", "Name": 1},
        "Jump": {"Display": true, "Name": "Air"}, "Pump": {"Value": "abc"}, "Grip": 3}})"});
    // The hint is a number where text is expected, so it stays empty while its neighbours are
    // taken over.
    EXPECT_EQ(std::tuple(bike.itemName, bike.purchaseHint, bike.consumableCountTemplate),
              std::tuple("Finch", "", "left"));
    const auto is = [](const char* name, float value, bool display) {
        return Pointee(FieldsAre(name, value, display));
    };
    // Numbers and flags may come as text, so "2.5" and "false" are read. A name that is no text
    // leaves the old one, an unreadable value becomes 0, and Grip, which is no object, appears
    // with the value 1. Rotation is not mentioned in the data and stays.
    EXPECT_THAT(bike.attributes, ElementsAre(is("MaxSpeed", 2.5f, false), is("Rotation", 1, true), is("Air", 1, true),
                                             is("Pump", 0, true), is("Grip", 1, true)));
    float min = 0, max = 0;
    EXPECT_TRUE(Items::Instance()->GetMinMaxForItemAndAttribute(bike, bike.attributeMaxSpeed, min, max));
    EXPECT_EQ(max, 2.5f);
    EXPECT_FALSE(Items::Instance()->GetMinMaxForItemAndAttribute(Item("ollie"), bike.attributeMaxSpeed, min, max));

    const auto& trick = NewItem<TrickDefinition>(
        "flip", {.CustomData = R"({"pointsPerSecond": 7, "shownPointsPerSecond": "many", "boardRotateSpeed": "1.5"})"});
    // "many" is no number and gives 0, while "1.5" is read from its text.
    EXPECT_EQ(std::tuple(trick.pointsPerSecond, trick.shownPointsPerSecond, trick.boardRotateSpeed),
              std::tuple(7, 0, 1.5f));

    const auto& offer =
        NewItem<GameEngineOfferItem>("offer", {.CustomData = R"({"PivotButton": "left", "HideTimer": "yes",
        "ColorBackgroundTime": "#nope", "PositionTime": "1.5,2", "HideButtonTimer": true, "ActionURL_Android": "b", "ActionURL": "a"})"});
    EXPECT_EQ(offer.rectButton.pivot, Vec2(1, 0));
    // An unreadable colour falls back to red, which is easy to spot on screen.
    EXPECT_EQ(offer.rectTime.colorBackground, Defs::colorRed);
    EXPECT_EQ(offer.rectTime.position, Vec2(1.5f, 2));
    // "yes" is not accepted as a flag and leaves it false. The address made for the platform wins
    // over the general one, although the general one comes later in the data.
    EXPECT_EQ(std::tuple(offer.hideTimer, offer.hideButtonTimer, offer.actionURL), std::tuple(false, true, "b"));
    // The count covers every entry handed in by this test, so adding a bad value above changes it.
    EXPECT_EQ(log.Count("bad catalog value"), 11);
}

TEST_F(ItemModel, ARewardUnlocksAtItsCountAndIsGrantedOnce) {
    LogIn();
    // Taken before any race, so that the last check sees the sum of whatever was granted in either
    // session.
    const int cash = Player().cash();
    std::vector<std::string> unlocked;
    const auto play = [&](int races) {
        for (int race = 0; race < races; ++race) Items::Instance()->AccountForReward(RewardConditionType::GamesPlayed);
        // The grant is completed by Settle, so the checks after play see its result.
        Settle();
    };
    Items::Instance()->onItemUnlockedByReward.Add(
        [&](GameEngineItemDefinition& item) { unlocked.push_back(item.itemID); });
    play(2);
    EXPECT_EQ(Items::Instance()->GetUnlockTextForItem(Item("warmed_up")), "2 / 3 races ridden");
    EXPECT_THAT(unlocked, IsEmpty());
    // The third race reaches the goal and the fourth goes beyond it, but the item is reported a
    // single time.
    play(2);
    EXPECT_THAT(unlocked, ElementsAre("warmed_up"));

    Restart();
    LogIn();
    play(3);
    // The listener above belonged to the registry before the restart, so the item's own flag is
    // asked here. A second grant would also show as twice the cash below.
    EXPECT_FALSE(Item("warmed_up").rewardUnlockedInThisSession);
    EXPECT_EQ(Player().cash(), cash + Item("warmed_up").bundledVirtualCurrencies["CA"]);
}

TEST_F(ItemModel, WhatIsRememberedOfflineSurvivesARestart) {
    EXPECT_EQ(Profile().GetLastPlayedLevel(), Level("1").levelName);
    Profile().SetLastPlayedLevel("Somewhere");
    Profile().GetChat("oops")->Save();
    // The virtual clock has not moved since the chat was saved, so this is the moment stored with
    // it. The comparison after the restart drops the fraction of the second.
    const DateTime sent = DateTime::Now();
    Items::Instance()->AccountForReward(RewardConditionType::TutorialStarted);

    Restart();
    // This time the registry comes first, and makes the profile.
    EXPECT_FALSE(Item("played_tutorial").unlocked());
    // The reward was counted without a login, so the item is unlocked by the offline cache alone
    // and unlocked() stays false.
    EXPECT_TRUE(Item("played_tutorial").unlockedOrOfflineCacheUnlocked());
    EXPECT_EQ(Profile().GetLastPlayedLevel(), "Somewhere");
    EXPECT_EQ(Profile().GetChat("oops")->lastUsed.WithoutFraction(), sent.WithoutFraction());
    // A chat that was not saved has no date and reads as the earliest one.
    EXPECT_EQ(Profile().GetChat("hello")->lastUsed, DateTime::Min());
    EXPECT_EQ(Profile().chatDefinitions.front()->text, "Born to ride!");
    EXPECT_EQ(Profile().chatDefinitions.front()->itemPackDefinition, &Item("chat_champion"));
}

TEST_F(ItemModel, ExperienceMapsToRanksAndLeagues) {
    RankDefinition table;
    table.leagues = {{.rankTo = 2, .name = "Low"}, {.rankTo = 3, .name = "High"}};
    // Without spans there is nothing to climb, and any experience is rank 1.
    EXPECT_EQ(table.xpToRank(5000), 1);
    // Rank 1 lasts for 100 points and rank 2 for 200 more, so rank 3 starts at 300. It is the last
    // one: 5000 points are 4700 into it, with a span of 0 and a full share.
    table.SetSpans({0, 100, 200, 300});
    const struct {
        int xp, rank, into, span;
        double share;
        const char* league;
    } cases[] = {{0, 1, 0, 100, 0, "Low"},
                 {99, 1, 99, 100, 0.99, "Low"},
                 {100, 2, 0, 200, 0, "High"},
                 {5000, 3, 4700, 0, 1, "High"}};
    // A league ends before its rankTo: rank 2 is already in "High" although "Low" has rankTo = 2.
    // The last league also keeps the ranks from its own rankTo on.
    for (const auto& [xp, rank, into, span, share, league] : cases)
        EXPECT_THAT(table.GetRankInfo(xp), FieldsAre(rank, into, span, share, Pointee(Field(&League::name, league))))
            << xp;
}

TEST_F(ItemModel, TheBadgeAndTheChatRowShowTheirState) {
    Node& node = GetScene().AddNode("Widgets");
    auto& background = node.Add<ui::Image>();
    auto& label = node.AddChild("Label").Add<ui::Label>();
    auto& icon = node.AddChild("Icon").Add<ui::Image>();

    auto& badge = node.Add<RankStatus>();
    badge.labelRank = label;
    badge.imageRank = icon;
    // A size of its own makes the small font recognisable when the label's style is read back.
    badge.fontSmall.size = 10;
    badge.SetRank(99);
    EXPECT_EQ(icon.sprite->name, "leagues/expert");
    EXPECT_EQ(label.Style(), badge.fontBig);
    // Without a rank the badge shows dashes in the small font and the lowest league's picture.
    badge.SetRank();
    EXPECT_EQ(std::tuple(label.Text(), icon.sprite->name, label.Style().size), std::tuple("---", "leagues/rookie", 10));

    auto& row = node.Add<ChatMessage>();
    row.labelMessage = label;
    // Both fields point at the one image, so its alpha answers for either of them.
    row.imageAudio = icon;
    row.imageAnimation = icon;
    row.SetChat(*Profile().GetChat("hello"));
    EXPECT_EQ(std::pair(background.color.a, icon.color.a), std::pair(1.0f, 1.0f));
    row.SetChat(*Profile().GetChat("wind"));
    // The row is reused for a second chat, so the dimmed values must replace the full ones set
    // before.
    EXPECT_EQ(std::pair(background.color.a, icon.color.a), std::pair(0.5f, 0.1f));
}

}  // namespace
}  // namespace fw
