/*
 * Puts one odd value at a time into the saved property list and checks that the game still reaches
 * the main menu, reads something usable for that key and leaves the rest of the save as it was. A
 * case passes through RestartWith, which edits the file on disk, then PlayOffline, which lets the
 * game load and use it, and then its own check. The fixture's constructor has been at the main
 * menu before that, so there is a save with other keys to compare. The cases share one data
 * folder, so the save of one is the starting point of the next.
 */
#include <functional>

#include "game/account/event_collection.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_quality.h"
#include "game/foundation/game_engine_storage.h"
#include "game/items/trick_definition.h"
#include "game/menus_front/base/dialog.h"
#include "game/services/at_main_menu_test.h"
#include "game/services/engagement/game_engine_newsfeed.h"
#include "online/local/faults.h"

namespace fw {
namespace {

/// A player who has been at the main menu once, and whose save is then changed by hand.
class StoredValuesTest : public AtMainMenuTest {
protected:
    StoredValuesTest() {
        OpenMainMenu();
        // Offline, since a login writes the offline account's keys anew.
        Faults().isReachable = false;
    }

    static GameEngineStorage& Storage() { return *GameEngineStorage::Instance(); }
    std::filesystem::path File() const { return FilesFolder() / "gameData.plist"; }

    /// Quits, and answers the save with `key` holding the property-list element `value`.
    GameEnginePropertyList RestartWith(const std::string& key, const std::string& value) {
        // The edit has to fall between the restart and the first request for the storage. The game
        // that quits may still write its save over an earlier change, and storage that is already
        // loaded would not see a later one.
        Restart();
        const std::string_view storageKey = GameEngine::buildConfiguration().storageKey;
        GameEnginePropertyList save;
        EXPECT_EQ(save.LoadFromFile(File(), storageKey), GameEnginePropertyList::Intake::Whole);
        // The element is parsed as a list of one entry, so the value gets its type from the
        // property-list reader just as a real save would, and is then moved into the full save.
        GameEnginePropertyList odd;
        EXPECT_EQ(odd.LoadFromString("<plist><dict><key>" + key + "</key>" + value + "</dict></plist>"),
                  GameEnginePropertyList::Intake::Whole)
            << value;
        save.Set(key, odd.Entries().at(0).value);
        EXPECT_TRUE(save.SaveToFile(File(), storageKey));
        return save;
    }

    void PlayOffline() {
        LoadScene("Menu");
        ASSERT_TRUE(RunUntil([] { return Shows("PLAY OFFLINE"); }));
        // The wait above must have succeeded, since the cast to a reference throws std::bad_cast
        // when the current menu is no Dialog.
        dynamic_cast<Dialog&>(*Manager().CurrentMenu).OnLeftButtonClicked();
        ASSERT_TRUE(RunUntil([] { return Shows("LET'S RIDE"); }));
    }
};

TEST_F(StoredValuesTest, AValueThatTheGameCannotUseReadsAsItsDefaultAndTheOtherKeysAreKept) {
    const std::string coins = currency::kCoins;
    const struct {
        std::string key;
        std::string value;
        const char* logged;  // how the value reads in the warning; null when it converts
        std::function<void()> expectRead;
    } cases[] = {
        {"GraphicsQuality", "<integer>3000000000</integer>", "3000000000",
         [] {
             // 3000000000 is a whole number but lies above 2147483647, the largest 32-bit int, so
             // it counts as not convertible.
             EXPECT_EQ(GameEngineQuality::Instance()->GetQualityLevelEnum(),
                       GameEngineQuality::Instance()->defaultQualityAndroid);
         }},
        {"GraphicsQuality", "<integer>7</integer>", nullptr,
         [] {
             // 7 does convert, so no warning is due, and the getter itself has to answer High for
             // it.
             EXPECT_EQ(GameEngineQuality::Instance()->GetQualityLevelEnum(), GameEngineQuality::QualityLevel::High);
         }},
        {"PlayTimeSeconds", "<integer>3000000000</integer>", "3000000000",
         [] { EXPECT_EQ(Storage().playedSeconds(), Storage().playedSecondsSession()); }},
        {"PlayTimeSeconds", "<string>lots</string>", "lots",
         [] { EXPECT_EQ(Storage().playedSeconds(), Storage().playedSecondsSession()); }},
        {"PlayTimeSeconds", "<integer>-5</integer>", nullptr,
         [] { EXPECT_EQ(Storage().playedSeconds(), Storage().playedSecondsSession()); }},
        {"InstallDate", "<string>yesterday</string>", "yesterday",
         [] { EXPECT_EQ(Storage().installDate, Storage().startDate); }},
        {"MuteAllAudio", "<date>2026-03-01T12:00:00Z</date>", "2026-03-01T12:00:00",
         [] { EXPECT_FALSE(GameEngineAudio::Instance()->muteAllAudio()); }},
        {"flipCount", "<string>many</string>", "many",
         [] { EXPECT_EQ(CreateAsset<TrickDefinition>("flip").trickUsedCount(), 0); }},
        {"NewsfeedNextShownDate", "<integer>12</integer>", "12",
         [] { EXPECT_EQ(GameEngineNewsfeed::Instance()->nextShowDate, DateTime::Min()); }},
        {"EventCollectionNew_Daily", "<date>2026-03-01T12:00:00Z</date>", "2026-03-01T12:00:00",
         [] {
             // The key ends in the collection's name, so this object reads the date stored under
             // "EventCollectionNew_Daily".
             EventCollection daily;
             daily.Name = "Daily";
             EXPECT_TRUE(daily.IsNew());
         }},
        {"OfflineAccount_Currency_" + coins, "<string>lots</string>", "lots",
         [&] { EXPECT_EQ(Account().GetOfflineCurrency(coins), 100); }},
        // A counter that cannot be added to starts again from the amount.
        {"OfflineAccount_CurrencyUsage_" + coins, "<string>lots</string>", "lots",
         [&] {
             EXPECT_TRUE(Account().OfflineCoinUsage(coins, 30));
             EXPECT_EQ(Storage().plist.getInt("OfflineAccount_CurrencyUsage_" + coins, 0), 30);
         }},
    };
    for (const auto& [key, value, logged, expectRead] : cases) {
        SCOPED_TRACE(key + " holding " + value);
        const std::string named = fmt::format("'{}' holds '", key);
        // Some keys appear in several cases, and an earlier one may have logged a warning for the
        // same key. The -5 for PlayTimeSeconds, for example, follows two values that do warn, so
        // silence is shown by an unchanged count and not by an empty log.
        const int warningsBefore = log.Count(named);
        const GameEnginePropertyList save = RestartWith(key, value);
        PlayOffline();

        for (const auto& [otherKey, saved] : save.Entries()) {
            // Every request for the configuration is dated.
            if (otherKey == key || otherKey == "AppConfigLastDownloadDate") continue;
            const PropertyValue* now = Storage().plist.Find(otherKey);
            ASSERT_NE(now, nullptr) << otherKey;
            // The kind is compared as well as the text, since an integer 5 that came back as the
            // string "5" would have the same text.
            EXPECT_EQ(now->Raw().index(), saved.Raw().index()) << otherKey;
            EXPECT_EQ(now->ToText(), saved.ToText()) << otherKey;
        }
        // This runs after the comparison because a check may change the storage: the last one uses
        // 30 coins.
        expectRead();
        // The text looked for has no closing quote, so a logged date may go on after the seconds
        // and still match.
        if (logged)
            EXPECT_TRUE(log.Contains(named + logged));
        else
            EXPECT_EQ(log.Count(named), warningsBefore);
    }
}

}  // namespace
}  // namespace fw
