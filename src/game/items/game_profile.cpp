#include "game/items/game_profile.h"

#include <algorithm>

#include "engine/core/lookup.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine_storage.h"
#include "game/items/items.h"
#include "game/items/trick_definition.h"

namespace fw {
namespace {

constexpr const char* kLastLevelKey = "LastPlayedLevel";
constexpr const char* kLastCollectionKey = "EventCollectionLastPlayed";

std::string LastEventKey(const EventCollection& collection) {
    return collection.Name + ".LastPlayedEvent";
}

GameEnginePropertyList& Stored() {
    return GameEngineStorage::Instance()->plist;
}

template <class Item>
int IndexOrFirst(const std::vector<Item*>& items, const std::optional<std::string>& itemID) {
    const auto match = std::ranges::find_if(items, [&](const Item* item) { return item->itemID == itemID; });
    return match == items.end() ? 0 : int(match - items.begin());
}

}  // namespace

void GameProfile::OnCreate() {
    if (GetPlatform().HasArgument("AutoPlay")) Autoplay::Instance()->EnableAutoplay();
    Items::Initialize();
    GatherChats();
}

void GameProfile::GatherChats() {
    for (ChatDefinition* pack : chatPackDefinitions) {
        for (Chat& chat : pack->chats) {
            chat.itemPackDefinition = pack;
            chatDefinitions.push_back(&chat);
        }
    }
    std::ranges::stable_sort(chatDefinitions, LessIgnoreCase, &Chat::text);
}

void GameProfile::SetSelectedGameMode(GameMode gameMode) {
    _selectedGameModeDefinition = GetGameModeDefinition(gameMode);
}

void GameProfile::SetSelectedLevelDefinition(LevelDefinition* level) {
    _selectedLevelDefinition = level;
    _selectedEventConfiguration = nullptr;
}

void GameProfile::SetSelectedLevelDefinition(LevelDefinition* level, GameModeDefinition* mode) {
    SetSelectedLevelDefinition(level);
    _selectedGameModeDefinition = mode;
}

void GameProfile::SetSelectedLevelDefinition(LevelDefinition* level, GameMode gameMode) {
    SetSelectedLevelDefinition(level, GetGameModeDefinition(gameMode));
}

void GameProfile::SetSelectedEventConfiguration(EventConfiguration& configuration) {
    const EventDefinition* event = configuration.eventDefinition;
    if (!event) throw std::logic_error("GameProfile: the event '" + configuration.EventID + "' has no definition");
    _selectedEventConfiguration = configuration.Share();
    _selectedLevelDefinition = event->levelDefinition;
    SetSelectedGameMode(event->eventGameMode);
}

GameModeDefinition* GameProfile::GetGameModeDefinition(GameMode gameMode) const {
    return FindBy(gameModeDefinitions, &GameModeDefinition::gameMode, gameMode);
}

GameModeDefinition* GameProfile::GetGameModeDefinitionWithName(std::string_view name) const {
    return FindBy(gameModeDefinitions, &DataAsset::name, name);
}

int GameProfile::GetCharacterIndex(const std::optional<std::string>& itemID) const {
    return IndexOrFirst(characterDefinitions, itemID);
}

int GameProfile::GetBikeIndex(const std::optional<std::string>& itemID) const {
    return IndexOrFirst(bikeDefinitions, itemID);
}

StoreItemPtr GameProfile::GetStoreItemWithItemDefinition(const GameEngineItemDefinition* item) const {
    const GameEngineStore* store = PlayerAccount::Instance()->GetStore("Items");
    return store ? FindBy(store->storeItems, &GameEngineStoreItem::itemDefinition, item) : nullptr;
}

LevelDefinition* GameProfile::GetLevelDefinitionByName(std::string_view name) const {
    return FindBy(levelDefinitions, &DataAsset::name, std::string(LevelDefinition::kNamePrefix).append(name));
}

LevelDefinition* GameProfile::GetLevelDefinitionBySceneName(std::string_view name, int subLevelNo) const {
    for (LevelDefinition* level : levelDefinitions)
        if (level->sceneName == name && level->subLevelNo == subLevelNo) return level;
    return nullptr;
}

EventDefinition* GameProfile::GetOnlineEventDefinitionWithID(std::string_view eventID) const {
    for (const GameModeDefinition* mode : onlineGameModeDefinitions)
        if (EventDefinition* event = FindBy(mode->eventDefinitions, &EventDefinition::eventID, eventID)) return event;
    return nullptr;
}

TrickDefinition* GameProfile::GetTrickDefinition(int trickNo) const {
    return FindBy(trickDefinitions, &TrickDefinition::trickNo, trickNo);
}

Chat* GameProfile::GetChat(std::string_view id) const {
    return FindBy(chatDefinitions, &Chat::id, id);
}

void GameProfile::SetLastPlayedLevel(const std::string& levelName) {
    Stored().setString(kLastLevelKey, levelName);
}

std::string GameProfile::GetLastPlayedLevel() const {
    return Stored().getString(kLastLevelKey, levelDefinitions.at(0)->levelName);
}

void GameProfile::SetLastPlayedEventCollection(const EventCollection& collection) {
    Stored().setString(kLastCollectionKey, collection.Name);
}

std::optional<std::string> GameProfile::GetLastPlayedEventCollection() const {
    return Stored().getString(kLastCollectionKey, std::nullopt);
}

void GameProfile::SetLastPlayedEvent(const EventCollection& collection, const EventConfiguration& configuration) {
    Stored().setString(LastEventKey(collection), configuration.EventID);
}

std::optional<std::string> GameProfile::GetLastPlayedEvent(const EventCollection& collection) const {
    return Stored().getString(LastEventKey(collection), std::nullopt);
}

}  // namespace fw
