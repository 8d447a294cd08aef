#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/game_engine_game_profile.h"
#include "game/items/bike_definition.h"
#include "game/items/character_definition.h"
#include "game/items/chat_definition.h"
#include "game/items/country_flags.h"
#include "game/items/game_mode_definition.h"
#include "game/items/level_definition.h"
#include "game/items/rank_definition.h"

namespace fw {

class EventCollection;
class EventConfiguration;
class TrickDefinition;
struct MultiplayerResult;

enum class EventReason { Random, Revenge, Challenge, FreeRide, Simulate };

/// The game's content lists, and the hand-off between the menus and a race: the selection goes in, the outcome back.
class GameProfile : public GameEngineGameProfile<GameProfile> {
public:
    /// By player number: 1 is the local player, 2 to 4 are opponents.
    using PlayerSlots = std::array<int, 6>;

    bool testAutoplay = false;  // the local rider steers like a computer rider while the stick rests
    bool testCPUWin = false;
    bool testCPULose = false;

    std::vector<LevelDefinition*> levelDefinitions;  // in map order, never empty
    std::vector<GameModeDefinition*> gameModeDefinitions;
    std::vector<CharacterDefinition*> characterDefinitions;
    std::vector<BikeDefinition*> bikeDefinitions;
    std::vector<TrickDefinition*> trickDefinitions;
    std::vector<GameEngineItemDefinition*> extraDefinitions;
    std::vector<GameEngineItemDefinition*> rewardDefinitions;
    std::vector<GameModeDefinition*> onlineGameModeDefinitions;
    std::vector<ChatDefinition*> chatPackDefinitions;
    std::vector<Chat*> chatDefinitions;  // the phrases of all packs by text, gathered at creation
    BikeDefinition* tutorialBike = nullptr;
    CharacterDefinition* tutorialCharacter = nullptr;
    CharacterDefinition* tutorialCharacterTutor = nullptr;
    std::vector<std::string> tips;
    RankDefinition* rankDefinition = nullptr;
    CountryFlags* countryFlags = nullptr;

    /// The node name of the menu to open after a race. The empty text only resets the network manager.
    std::optional<std::string> returnToMenuAfterGame = "";
    EventReason selectedEventReason = EventReason::Random;
    PlayerSlots selectedBike{};       // indexes into bikeDefinitions
    PlayerSlots selectedCharacter{};  // indexes into characterDefinitions
    bool startedLevelScene = false;
    bool startedLevelSceneDontActivateSubLevel = false;
    bool refundDisconnectDisabled = false;
    std::shared_ptr<MultiplayerResult> multiplayerResult;

    GameModeDefinition* selectedGameModeDefinition() const { return _selectedGameModeDefinition; }
    LevelDefinition* selectedLevelDefinition() const { return _selectedLevelDefinition; }
    /// Null unless an online event was chosen.
    EventConfiguration* selectedEventConfiguration() const { return _selectedEventConfiguration.get(); }
    bool IsTrainingSelected() const {
        return _selectedGameModeDefinition && _selectedGameModeDefinition->gameMode == GameMode::Training;
    }

    void SetSelectedGameMode(GameMode gameMode);
    /// Each of the three clears the selected event.
    void SetSelectedLevelDefinition(LevelDefinition* level);
    void SetSelectedLevelDefinition(LevelDefinition* level, GameModeDefinition* mode);
    void SetSelectedLevelDefinition(LevelDefinition* level, GameMode gameMode);
    /// Also selects the event's level and mode. Throws unless the configuration is linked to its definition.
    void SetSelectedEventConfiguration(EventConfiguration& configuration);

    // Lookups answer the first match, else null or index 0.
    GameModeDefinition* GetGameModeDefinition(GameMode gameMode) const;
    GameModeDefinition* GetGameModeDefinitionWithName(std::string_view name) const;
    int GetCharacterIndex(const std::optional<std::string>& itemID) const;
    int GetBikeIndex(const std::optional<std::string>& itemID) const;
    std::shared_ptr<GameEngineStoreItem> GetStoreItemWithItemDefinition(const GameEngineItemDefinition* item) const;
    /// By the level's key, such as "12" or "Tutorial".
    LevelDefinition* GetLevelDefinitionByName(std::string_view name) const;
    LevelDefinition* GetLevelDefinitionBySceneName(std::string_view name, int subLevelNo) const;
    EventDefinition* GetOnlineEventDefinitionWithID(std::string_view eventID) const;
    TrickDefinition* GetTrickDefinition(int trickNo) const;
    Chat* GetChat(std::string_view id) const;

    // These choices are kept in the storage.
    void SetLastPlayedLevel(const std::string& levelName);
    std::string GetLastPlayedLevel() const;
    void SetLastPlayedEventCollection(const EventCollection& collection);
    std::optional<std::string> GetLastPlayedEventCollection() const;
    void SetLastPlayedEvent(const EventCollection& collection, const EventConfiguration& configuration);
    std::optional<std::string> GetLastPlayedEvent(const EventCollection& collection) const;

    /// The patch has nothing to say to the profile.
    void ApplyPatch() {}

private:
    void OnCreate() override;
    void GatherChats();

    GameModeDefinition* _selectedGameModeDefinition = nullptr;
    std::shared_ptr<EventConfiguration> _selectedEventConfiguration;
    LevelDefinition* _selectedLevelDefinition = nullptr;
};

}  // namespace fw
