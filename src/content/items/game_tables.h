#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/data_file.h"
#include "game/items/game_profile.h"

namespace fw::content {

/// The assets that the tables in data/ describe, still without their pictures and templates.
struct GameTables {
    std::vector<BikeDefinition*> bikes;
    std::vector<CharacterDefinition*> riders;
    std::vector<ChatDefinition*> chatPacks;
    std::vector<GameEngineItemDefinition*> extras;
    std::vector<GameEngineItemDefinition*> rewards;
    std::vector<GameModeDefinition*> gameModes;
    BikeDefinition* tutorialBike = nullptr;
    CharacterDefinition* tutorialRider = nullptr;
    CharacterDefinition* tutor = nullptr;

    std::vector<LevelDefinition*> levels;
    LevelDefinition* tutorialLevel = nullptr;
    GameModeDefinition* onlineMode = nullptr;  // holds every event
    RankDefinition* ranks = nullptr;
    std::vector<Color> leagueColors;
    CountryFlags* flags = nullptr;
};

/// Answers the table of that file name.
using TableSource = std::function<DataValue(const std::string& file)>;

/// Throws a DataError for the first mistake.
GameTables ReadGameTables(const TableSource& load);

// Its two halves. Levels refer to items.
void ReadItemTables(const TableSource& load, GameTables& tables);
void ReadRacingTables(const TableSource& load, GameTables& tables);

/// A whole number within these bounds.
int ReadBetween(const DataValue& value, int lowest, int highest);

/// The place in `list` of the asset that a text refers to by its `member`.
template <class Asset, class Member>
int ReadReference(const DataValue& reference, const std::vector<Asset*>& list, Member member) {
    const auto wanted = reference.As<std::string>();
    for (size_t place = 0; place < list.size(); ++place)
        if (std::invoke(member, *list[place]) == wanted) return int(place);
    reference.Fail("\"" + wanted + "\" is not in its table");
}

}  // namespace fw::content
