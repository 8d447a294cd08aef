// Reads bikes.json, riders.json, chat_packs.json and items.json. Prices and bundles are the backend's to read: the
// game learns of them from the catalog.

#include <set>

#include "content/items/game_tables.h"
#include "content/items/item_ids.h"
#include "engine/core/lookup.h"
#include "game/items/game_engine_offer_item.h"

namespace fw::content {
namespace {

// ReadPhrase accepts a phrase's "animation" from 1 up to this number, so 0 and 21 both fail.
constexpr int kTauntCount = 20;
constexpr int kLongestCondition = 1000;

constexpr std::string_view kItemKeys[] = {"id",    "name", "type", "category", "color",      "description", "store",
                                          "price", "once", "rank", "bundle",   "customData", "debugOnly"};

// Accepts the shared keys plus those the caller names, and fails at the value of the first key on
// neither list, so a misspelt key is reported instead of being ignored. Shared keys such as
// "rank", "bundle" and "customData" pass here without being read in this reader.
void AllowItemKeysAnd(const DataValue& row, std::initializer_list<std::string_view> ownKeys) {
    for (const auto& [key, value] : row.Members())
        if (!ListContains(kItemKeys, key) && !ListContains(ownKeys, key)) value.Fail("is not a known key");
}

// A name outside this list fails. ReadOther calls it once more than the other readers do, because
// it needs the type before the item exists, and ReadItem then reads it again to store it.
ItemType ReadType(const DataValue& value) {
    using enum GameEngineItemDefinition::ItemType;
    return value.OneOf<ItemType>({{"AlwaysUnlocked", AlwaysUnlocked},
                                  {"Purchasable", Purchasable},
                                  {"Rewardable", Rewardable},
                                  {"VideoWatch", VideoWatch},
                                  {"FacebookLike", FacebookLike},
                                  {"TwitterLike", TwitterLike},
                                  {"RateApp", RateApp},
                                  {"FacebookAccount", FacebookAccount},
                                  {"RechargeGrantable", RechargeGrantable},
                                  {"Reward", Reward}});
}

/// Only those that the game counts.
RewardCondition ReadCondition(const DataValue& value) {
    using enum RewardConditionType;
    // "type" and "count" have no default here, while "text" falls back to an empty string. The
    // count starts at 1, so a condition of 0 is refused.
    value.AllowOnly({"type", "count", "text"});
    return {
        .rewardConditionType = value["type"].OneOf<RewardConditionType>({{"GamesPlayed", GamesPlayed},
                                                                         {"TutorialStarted", TutorialStarted},
                                                                         {"OpenedRewardMenu", OpenedRewardMenu},
                                                                         {"OpenedTrainingMenu", OpenedTrainingMenu}}),
        .unlockDescriptionText = value.Get<std::string>("text", ""),
        .valueRequired = ReadBetween(value["count"], 1, kLongestCondition),
    };
}

// The name serves both as the key under "attributes" and as the name stored in the result. Zero
// and negative numbers fail: 0.5 passes, 0 does not.
GameEngineItemAttribute ReadAttribute(const DataValue& row, const std::string& name) {
    const DataValue value = row["attributes"][name];
    if (value.As<float>() <= 0) value.Fail("must be above 0");
    return {name, value.As<float>(), true};
}

// Builds the item assets row by row and remembers which ids are taken. One reader has to serve all
// the item files, because its sets and its bike counter live as long as it does: a rider with the
// id of a bike fails only if both went through the same reader.
class ItemReader {
public:
    // Calls the given member function on each row and collects pointers to the assets it made, in
    // file order. That order matters to callers: RequireStarter looks at the first entry, and
    // levels name a bike by a number counted from 1. An empty list fails, so front() has an
    // element to return later.
    template <class Item>
    std::vector<Item*> ReadList(const DataValue& list, Item& (ItemReader::*read)(const DataValue&)) {
        std::vector<Item*> items;
        for (const DataValue& row : list.Elements()) items.push_back(&(this->*read)(row));
        if (items.empty()) list.Fail("must not be empty");
        return items;
    }

    BikeDefinition& ReadBike(const DataValue& row) {
        AllowItemKeysAnd(row, {"attributes", "suspensionFront", "suspensionBack", "standPedalFactor", "hover"});
        auto& bike = ReadItem<BikeDefinition>(row);
        // Counted up before it is stored, so the first row gets 1 and the third gets 3. The level
        // tables check their bike numbers against the same range, from 1 to the number of bikes,
        // so reordering the rows changes which bike a number means.
        bike.bikeNo = ++bikeCount;
        bike.attributeMaxSpeed = ReadAttribute(row, "MaxSpeed");
        bike.attributeRotation = ReadAttribute(row, "Rotation");
        bike.attributeJump = ReadAttribute(row, "Jump");
        bike.attributePump = ReadAttribute(row, "Pump");
        bike.attributeGrip = ReadAttribute(row, "Grip");
        bike.suspensionFrontDistance = row.Get<float>("suspensionFront");
        bike.suspensionBackDistance = row.Get<float>("suspensionBack");
        bike.factorStandPedalPosY = row.Get<float>("standPedalFactor");
        bike.hover = row.Get("hover", false);
        return bike;
    }

    CharacterDefinition& ReadRider(const DataValue& row) {
        AllowItemKeysAnd(row, {"attributes", "girl", "ghost"});
        auto& rider = ReadItem<CharacterDefinition>(row);
        rider.attributeAcceleration = ReadAttribute(row, "Acceleration");
        rider.isGirl = row.Get("girl", false);
        rider.isGhost = row.Get("ghost", false);
        return rider;
    }

    ChatDefinition& ReadChatPack(const DataValue& row) {
        AllowItemKeysAnd(row, {"phrases"});
        auto& pack = ReadItem<ChatDefinition>(row);
        // A pack may hold phrases without any animation. Whether at least one phrase has one is
        // checked across all packs, once they are read.
        for (const DataValue& phrase : row["phrases"].Elements()) pack.chats.push_back(ReadPhrase(phrase));
        return pack;
    }

    // Reads the rows of both "extras" and "rewards". The row's type decides the class of the
    // asset, not the list it stands in.
    GameEngineItemDefinition& ReadOther(const DataValue& row) {
        AllowItemKeysAnd(row, {"condition", "keptOffline", "announced"});
        const ItemType type = ReadType(row["type"]);
        // The class must be settled at creation, so the type is read first. Both branches yield a
        // reference to the base class, which lets the lines below treat them alike.
        GameEngineItemDefinition& item =
            type == ItemType::Reward ? ReadItem<GameEngineRewardItem>(row) : ReadItem<GameEngineItemDefinition>(row);
        // Only a Rewardable row has its condition read, and it must have a valid one. On a row of
        // another type the key is allowed but has no effect.
        if (type == ItemType::Rewardable) item.rewardCondition = ReadCondition(row["condition"]);
        item.cacheUnlockForOffline = row.Get("keptOffline", false);
        item.rewardShowMessageOnUnlock = row.Get("announced", false);
        // Follows from the text alone: a row without "description" gets an empty one and so shows
        // none.
        item.showItemDescriptionInShop = !item.itemDescription.empty();
        // A gift for a deed leaves the shop once it is taken, while a purchase stays there as owned.
        if (type != ItemType::Purchasable) item.itemAvailable = item.itemPurchasable;
        return item;
    }

    // Goes through Create instead of ReadItem, so a mode takes just an id and a name from the row,
    // with no type, category or store. Its id still has to differ from those of all other items.
    GameModeDefinition& ReadGameMode(const DataValue& row) {
        row.AllowOnly({"id", "name", "mode"});
        auto& mode = Create<GameModeDefinition>(row);
        mode.gameMode = row["mode"].OneOf<GameMode>(
            {{"Training", GameMode::Training}, {"Tutorial", GameMode::Tutorial}, {"RaceBattle", GameMode::RaceBattle}});
        return mode;
    }

private:
    // Claims the id in the given set and returns it. The insertion reports false when the id is
    // already there, so the second of two rows with the same id fails, and an empty id fails
    // before it is inserted.
    static std::string ReadUniqueID(const DataValue& row, std::set<std::string>& taken) {
        auto id = row.Get<std::string>("id");
        if (id.empty() || !taken.insert(id).second) row["id"].Fail("must be unique and not empty");
        return id;
    }

    // Claims the id before the asset is made, so no two items share an asset name. The asset is
    // named after the id, and itemID is copied back from that name.
    template <class Item>
    Item& Create(const DataValue& row) {
        Item& item = CreateAsset<Item>(ReadUniqueID(row, itemIDs));
        item.itemID = item.name;
        item.itemName = row.Get<std::string>("name");
        return item;
    }

    // Fills the fields that bikes, riders, chat packs and other items share; each public reader
    // then adds its own. It does not check for unknown keys, so a caller has to run
    // AllowItemKeysAnd for its row first.
    template <class Item>
    Item& ReadItem(const DataValue& row) {
        Item& item = Create<Item>(row);
        item.itemType = ReadType(row["type"]);
        item.itemCategory = row.Get<std::string>("category");
        // Both fields get the same text, which is empty when the row has no description.
        item.itemInfo = item.itemDescription = row.Get<std::string>("description", "");
        item.itemNodeColorOverride = row.Get("color", kWhite);
        // Without "once" the field keeps its default. ReadOther copies it into itemAvailable for
        // items that are not purchases, so it has to be set here, before that step.
        if (row.Get("once", false)) item.itemPurchasable = ItemAvailable::DoesntOwnInstance;
        // The catalog reads the price only for an item in a store, and puts no item in a store without one.
        if (row.Has("store") != row.Has("price")) row.Fail("needs both a store and a price, or neither");
        return item;
    }

    // Phrase ids have a set of their own, shared by all packs: a phrase may have the id of an
    // item, but not that of a phrase in another pack. Without "animation" or "sound" the chat
    // keeps its default for that field.
    Chat ReadPhrase(const DataValue& row) {
        row.AllowOnly({"id", "text", "animation", "sound"});
        Chat chat{.text = row.Get<std::string>("text"), .id = ReadUniqueID(row, phraseIDs)};
        if (row.Has("animation")) chat.animationIndex = ReadBetween(row["animation"], 1, kTauntCount);
        if (row.Has("sound")) chat.audioClip = Sounds().Get(row.Get<std::string>("sound"));
        return chat;
    }

    std::set<std::string> itemIDs;
    std::set<std::string> phraseIDs;
    int bikeCount = 0;
};

// ReadReference finds the position of the item whose itemID matches the reference. The list must
// be complete by then, so the calls follow ReadList.
template <class Item>
Item* ItemNamedBy(const DataValue& reference, const std::vector<Item*>& list) {
    return list[ReadReference(reference, list, &GameEngineItemDefinition::itemID)];
}

// Looks at the first item only and needs a list that is not empty, which ReadList has made sure
// of.
template <class Item>
void RequireStarter(const DataValue& list, const std::vector<Item*>& items) {
    if (items.front()->itemType != ItemType::AlwaysUnlocked) list.Fail("the first must be AlwaysUnlocked");
}

/// The lobby draws phrases until it finds one that a rider can act out.
void RequireAnimatedPhrase(const DataValue& list, const std::vector<ChatDefinition*>& packs) {
    // The index itself is the test: a phrase that was given an animation holds 1 to 20, which
    // counts as true. One such phrase in any pack is enough.
    for (const ChatDefinition* pack : packs)
        if (std::ranges::any_of(pack->chats, &Chat::animationIndex)) return;
    list.Fail("some phrase needs an animation");
}

// Checks what the code relies on by name. A mode that is absent or listed twice fails, and so does
// an id of item_ids::kAll found in neither extras nor rewards, the same two lists that NamedItem
// searches.
void RequireWhatTheGameNames(const DataValue& table, const GameTables& tables) {
    for (const GameMode mode : {GameMode::Training, GameMode::Tutorial, GameMode::RaceBattle})
        if (std::ranges::count(tables.gameModes, mode, &GameModeDefinition::gameMode) != 1)
            table["gameModes"].Fail("needs each mode exactly once");

    const auto itemID = &GameEngineItemDefinition::itemID;
    for (const std::string_view id : item_ids::kAll)
        if (!FindBy(tables.extras, itemID, id) && !FindBy(tables.rewards, itemID, id))
            table.Fail("the menus need an item with the id \"" + std::string(id) + "\"");
}

}  // namespace

// Fills the item half of the tables. It has to run before ReadRacingTables, which refers to the
// riders, bikes and game modes read here.
void ReadItemTables(const TableSource& load, GameTables& tables) {
    ItemReader reader;

    const DataValue bikes = load("bikes.json");
    tables.bikes = reader.ReadList(bikes["bikes"], &ItemReader::ReadBike);
    // Resolved once the whole list is read, so the tutorial's bike may stand anywhere in it.
    tables.tutorialBike = ItemNamedBy(bikes["tutorial"], tables.bikes);
    RequireStarter(bikes["bikes"], tables.bikes);

    const DataValue riders = load("riders.json");
    tables.riders = reader.ReadList(riders["riders"], &ItemReader::ReadRider);
    tables.tutorialRider = ItemNamedBy(riders["tutorial"], tables.riders);
    tables.tutor = ItemNamedBy(riders["tutor"], tables.riders);
    RequireStarter(riders["riders"], tables.riders);

    const DataValue packs = load("chat_packs.json")["packs"];
    tables.chatPacks = reader.ReadList(packs, &ItemReader::ReadChatPack);
    RequireAnimatedPhrase(packs, tables.chatPacks);

    const DataValue others = load("items.json");
    tables.extras = reader.ReadList(others["extras"], &ItemReader::ReadOther);
    tables.rewards = reader.ReadList(others["rewards"], &ItemReader::ReadOther);
    tables.gameModes = reader.ReadList(others["gameModes"], &ItemReader::ReadGameMode);
    RequireWhatTheGameNames(others, tables);
}

}  // namespace fw::content
