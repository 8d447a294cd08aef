/*
 * Gives the items, levels, events and leagues their pictures and shop cards, and hands them to the
 * game as a GameProfile. RegisterItems has to run first, since it stores the tables in the
 * GameTables service that the other functions read. The lookups wait until the "GameProfile"
 * template is built, and write into the assets that the tables point to. NamedItem and
 * TutorialLevel return references to those same assets.
 */
#include "content/items/items.h"

#include "content/items/game_tables.h"
#include "content/items/item_pictures.h"
#include "engine/core/lookup.h"
#include "engine/render/pictures.h"
#include "game/foundation/game_engine.h"
#include "game/items/items.h"

namespace fw::content {
namespace {

const GameTables& Tables() {
    return Service<GameTables>();
}

// Rewardable and Reward items get an empty name, since they have no card. A Purchasable item in
// the category "Cash" gets "ShopItemPurchasableCurrency", one in another category
// "ShopItemPurchasable", and a VideoWatch item the offer card.
std::string_view CardOf(const GameEngineItemDefinition& item) {
    if (item.itemType == ItemType::Rewardable || item.itemType == ItemType::Reward) return {};
    if (item.itemType != ItemType::Purchasable) return "GameEngineShopItemOffer";
    const bool isMoney = item.itemCategory == "Coins" || item.itemCategory == "Cash";
    return isMoney ? "ShopItemPurchasableCurrency" : "ShopItemPurchasable";
}

// The item's id is part of the picture's path, so renaming an id in the data means renaming its
// picture too.
void Dress(GameEngineItemDefinition& item, const std::string& pictureFolder, std::string_view card) {
    item.itemSprite = Pictures().Find(pictureFolder + "/" + item.itemID);
    item.templateNodeItem = Templates().Find<GameEngineShopItem>(card);
}

void DressItems(const GameTables& tables) {
    for (BikeDefinition* bike : tables.bikes) {
        Dress(*bike, "bikes", "ShopItemCharacterBike");
        bike->templateBike = Templates().Find("Bike_" + bike->itemID);
    }
    for (CharacterDefinition* rider : tables.riders) {
        Dress(*rider, "riders", "ShopItemCharacterBike");
        rider->templateAnimatedCharacter = Templates().Find<GameEngineAnimatedCharacter>("Rider_" + rider->itemID);
    }
    for (ChatDefinition* pack : tables.chatPacks) Dress(*pack, "items", "ShopItemChatPack");
    for (GameEngineItemDefinition* item : tables.extras) Dress(*item, "items", CardOf(*item));
    for (GameEngineItemDefinition* item : tables.rewards) Dress(*item, "items", CardOf(*item));
    for (GameModeDefinition* mode : tables.gameModes) mode->gameModeBadge = Pictures().Find("items/" + mode->itemID);
}

// Must follow DressItems, because a level's inlay is copied from its boss's sprite. Inside, the
// levels come before the events, which copy their level's logo.
void DressRacing(const GameTables& tables) {
    for (LevelDefinition* level : tables.levels) {
        level->logo = Pictures().Find("levels/" + level->sceneName);
        // The boss is a position in the riders, where 0 is a valid one, so it cannot tell whether
        // there is a boss. ReadBoss sets bossBike to at least 1, so that field tells it.
        if (level->bossBike > 0) level->inlay = tables.riders[level->boss]->itemSprite;
    }
    for (EventDefinition* event : tables.onlineMode->eventDefinitions) event->spriteLogo = event->levelDefinition->logo;
    for (League& league : tables.ranks->leagues) league.sprite = Pictures().Get(LeaguePictureName(league));
}

void BuildGameProfile(Node& root) {
    // Pictures and templates are looked up only now, when every area has registered its own.
    const GameTables& tables = Tables();
    DressItems(tables);
    DressRacing(tables);

    auto& profile = root.Add<GameProfile>();
    profile.isDebugBuild = GameEngine::gameConfiguration().isDebugBuild;
    profile.levelDefinitions = tables.levels;
    profile.gameModeDefinitions = tables.gameModes;
    // A list of one. The online mode is also among gameModeDefinitions, as the same object.
    profile.onlineGameModeDefinitions = {tables.onlineMode};
    profile.characterDefinitions = tables.riders;
    profile.bikeDefinitions = tables.bikes;
    profile.extraDefinitions = tables.extras;
    profile.rewardDefinitions = tables.rewards;
    profile.chatPackDefinitions = tables.chatPacks;
    profile.tutorialBike = tables.tutorialBike;
    profile.tutorialCharacter = tables.tutorialRider;
    profile.tutorialCharacterTutor = tables.tutor;
    profile.rankDefinition = tables.ranks;
    profile.countryFlags = tables.flags;
}

}  // namespace

// The tables come first because the pictures are registered from them.
void RegisterItems() {
    Service<GameTables>() = ReadGameTables(DataValue::Load);
    RegisterItemPictures(Tables());
    Templates().Register("GameProfile", BuildGameProfile);
    Templates().Register("Items", [](Node& root) { root.Add<Items>(); });
}

// Searches only extras and rewards, so the id of a bike, rider, chat pack or game mode throws. Ids
// are unique, so the order of the two lists does not matter.
GameEngineItemDefinition& NamedItem(std::string_view id) {
    for (const auto* list : {&Tables().extras, &Tables().rewards})
        if (GameEngineItemDefinition* item = FindBy(*list, &GameEngineItemDefinition::itemID, id)) return *item;
    throw std::invalid_argument("There is no item \"" + std::string(id) + "\"");
}

LevelDefinition& TutorialLevel() {
    return *Tables().tutorialLevel;
}

}  // namespace fw::content
