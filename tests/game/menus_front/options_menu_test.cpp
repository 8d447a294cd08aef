/*
 * Calls the options menu's handlers and checks where a choice must arrive: in the storage file,
 * and in the button that has the focus when the menu opens. The file is read straight after a
 * handler returns, with no time run in between, so a save put off until later would fail.
 */
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_quality.h"
#include "game/foundation/game_engine_storage.h"
#include "game/menus_front/options/menu_options.h"
#include "game/services/at_main_menu_test.h"

namespace fw {
namespace {

class OptionsMenuTest : public AtMainMenuTest {
protected:
    /// What the game would start with if it were killed now.
    GameEnginePropertyList OnDisk() const {
        // Starts from an empty list, so that values held in the running game's memory cannot stand
        // in for saved ones.
        GameEnginePropertyList list;
        EXPECT_EQ(list.LoadFromFile(FilesFolder() / GameEngineStorage::storageFileName,
                                    GameEngine::buildConfiguration().storageKey),
                  GameEnginePropertyList::Intake::Whole);
        return list;
    }
};

TEST_F(OptionsMenuTest, EachChoiceIsOnDiskAsSoonAsItIsTaken) {
    OpenMainMenu();
    auto& options = dynamic_cast<MenuOptions&>(Open(Manager().menuOptions));

    const struct {
        bool soundOn;
        int quality;
    } choices[] = {{false, 0}, {true, 2}, {false, 1}};
    for (auto [soundOn, quality] : choices) {
        options.OnAudioChanged(soundOn);
        // The fallback is the wrong answer on purpose: with sound off, a missing key reads as
        // false where true is expected. The -1 below does the same for quality.
        EXPECT_EQ(OnDisk().getBool("MuteAllAudio", soundOn), !soundOn) << "sound on " << soundOn;
        options.OnQualityChanged(quality);
        EXPECT_EQ(OnDisk().getInt("GraphicsQuality", -1), quality) << "quality " << quality;
    }
}

TEST_F(OptionsMenuTest, TheFocusStartsOnTheQualityInUse) {
    OpenMainMenu();
    const struct {
        int quality;
        const char* button;
    } cases[] = {{2, "High"}, {0, "Low"}, {1, "Medium"}, {0, "Low"}};
    // Neighbouring rows differ, so a focus left over from the previous opening cannot pass.
    for (auto [quality, button] : cases) {
        GameEngineQuality::Instance()->SetQualityLevel(quality);
        auto& options = dynamic_cast<MenuOptions&>(Open(Manager().menuOptions));
        ASSERT_TRUE(GameEngineInput::selectedObject()) << button;
        EXPECT_EQ(GameEngineInput::selectedObject()->name, button);
        options.OnBackClicked();
        RunFor(0.5f);
    }
}

}  // namespace
}  // namespace fw
