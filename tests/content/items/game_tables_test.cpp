/*
 * Checks the game's data tables from two sides. The first test hands ReadGameTables a loader that
 * spoils one value in one file per case and expects a DataError that names the file and the place.
 * The other two read the GameProfile that the running game has loaded: the order of the campaign,
 * then the sprites, flags and character templates its definitions need.
 */
#include "content/items/game_tables.h"

#include <gmock/gmock.h>

#include "game/game_test.h"
#include "game/items/items.h"

namespace fw::content {
namespace {

using namespace testing;
using GameTablesTest = GameTest;

TEST_F(GameTablesTest, AMistakeIsNamedByFileAndKey) {
    const struct {
        std::string file, pointer;
        Json value;
        // The text expected in the message beside the file name. It isn't always the pointer's own
        // path: renaming reward 0 is expected to be reported as played_tutorial.
        std::string key;
    } cases[] = {
        {"bikes.json", "/bikes/1/id", "sparrow", "bikes[1].id"},
        {"bikes.json", "/bikes/2/attributes/Grip", "high", "bikes[2].attributes.Grip"},
        {"bikes.json", "/bikes/2/hoover", true, "bikes[2].hoover"},
        {"bikes.json", "/tutorial", "tandem", "tutorial"},
        {"riders.json", "/riders/3/id", "sparrow", "riders[3].id"},
        {"riders.json", "/riders/0/type", "Purchasable", "riders"},
        {"chat_packs.json", "/packs/0/phrases/0/animation", 21, "phrases[0].animation"},
        {"items.json", "/rewards/0/id", "renamed", "played_tutorial"},
        {"items.json", "/gameModes/0/mode", "Tutorial", "gameModes"},
        {"items.json", "/rewards/0/store", "Items", "rewards[0]"},
        {"levels.json", "/levels/0/scene", "daisy_dahs", "levels[0].scene"},
        {"levels.json", "/levels/1/no", 60, "levels[1].no"},
        {"levels.json", "/levels/1/no", 1, "levels[1].no"},
        {"levels.json", "/levels/1/bike", 9, "levels[1].bike"},
        {"levels.json", "/levels/1/prize", 1, "levels[1].prize"},
        {"levels.json", "/levels/5/boss", "nobody", "levels[5].boss"},
        {"levels.json", "/levels/5/bossBike", 2, "levels[5].bossBike"},
        {"events.json", "/collections/0/events/0/level", "1", "events[0].level"},
        {"ranks.json", "/leagues/1/rankTo", 1, "leagues[1].rankTo"},
        {"countries.json", "/countries/0", "../x", "countries[0]"},
    };
    for (const auto& mistake : cases) {
        const auto load = [&](const std::string& file) {
            // Read afresh on each call, so one case's mistake can't leak into the next. Files
            // other than the spoiled one pass through unchanged, and a pointer whose last key
            // doesn't exist adds that key.
            Json table = DataValue::Load(file).Raw();
            if (file == mistake.file) table[Json::json_pointer(mistake.pointer)] = mistake.value;
            return DataValue::Parse(table.dump(), file);
        };
        EXPECT_THAT([&] { ReadGameTables(load); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(mistake.file), HasSubstr(mistake.key))))
            << mistake.pointer;
    }
}

TEST_F(GameTablesTest, TheCampaignIsWhatTheLevelMapPromises) {
    const GameProfile& profile = *GameProfile::Instance();
    using enum LevelMode;
    const LevelMode everyThird[] = {Stars_Challenge, GangBattle, Trials_Challenge, BossBattle};
    for (int card = 1; card <= 24; ++card) {
        const LevelDefinition& level = *profile.levelDefinitions.at(card - 1);
        EXPECT_TRUE(level.isFreeRideLevel);
        // Every third card is no plain race: card 3 gives index 0, Stars_Challenge, card 12 gives
        // index 3, BossBattle, and card 15 wraps round to index 0.
        EXPECT_EQ(level.levelMode, card % 3 ? RaceBattle : everyThird[(card / 3 - 1) % 4]) << card;
        // Winning a special level once must bring at least the experience its own rank needs to
        // reach the next one.
        if (level.levelMode != RaceBattle)
            EXPECT_GE(level.xpWin, profile.rankDefinition->ranks()[level.rank].relativeXpRequiredForNextRank) << card;
    }
    for (const int member : {14, 8, 3}) EXPECT_TRUE(profile.characterDefinitions.at(member)->isGirl);
}

TEST_F(GameTablesTest, EverythingHasItsLooks) {
    const GameProfile& profile = *GameProfile::Instance();
    for (const BikeDefinition* bike : profile.bikeDefinitions) EXPECT_TRUE(bike->templateBike) << bike->itemID;
    for (const CharacterDefinition* rider : profile.characterDefinitions)
        EXPECT_TRUE(rider->templateAnimatedCharacter) << rider->itemID;
    for (const auto* list : {&profile.extraDefinitions, &profile.rewardDefinitions})
        for (const GameEngineItemDefinition* item : *list) EXPECT_TRUE(item->itemSprite) << item->itemID;
    for (const std::string& code : profile.countryFlags->countryFlags)
        EXPECT_TRUE(profile.countryFlags->GetFlagForCountryCode(code)) << code;
    EXPECT_FALSE(profile.countryFlags->GetFlagForCountryCode(""));
    // Comes last, so that it also covers the flag lookups above, the one for the empty code
    // included.
    EXPECT_FALSE(log.Contains("There is no"));
}

}  // namespace
}  // namespace fw::content
