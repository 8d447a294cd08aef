/*
 * Hands the player's choices to the audio and quality services, saves the storage, and colours the
 * options to match. The menu keeps no copy of the settings: UpdateOptions reads them back from the
 * services, so it has to run after a change and each time the menu opens.
 */
#include "game/menus_front/options/menu_options.h"

#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_quality.h"
#include "game/foundation/game_engine_storage.h"
#include "game/menu_framework/menu_manager.h"

namespace fw {

void MenuOptions::OnMenuOpen() {
    Menu::OnMenuOpen();
    UpdateOptions();
    // The focus starts where the choice is, so that a press at once changes nothing.
    if (ui::Image* chosen = ChosenQuality()) initialSelectedObject = chosen->GetNode();
}

void MenuOptions::UpdateOptions() {
    const auto mark = [this](ui::Image& option, bool isChosen) {
        option.color = isChosen ? colorActiveSettingsButton : colorInactiveSettingsButton;
    };
    const bool isMuted = GameEngineAudio::Instance()->muteAllAudio();
    mark(*imageSoundOn, !isMuted);
    mark(*imageSoundOff, isMuted);

    // With a level that matches no option this is null, and all three quality options are drawn
    // inactive.
    const ui::Image* chosen = ChosenQuality();
    mark(*imageQualityLow, imageQualityLow == chosen);
    mark(*imageQualityMedium, imageQualityMedium == chosen);
    mark(*imageQualityHigh, imageQualityHigh == chosen);
}

ui::Image* MenuOptions::ChosenQuality() const {
    using Level = GameEngineQuality::QualityLevel;
    switch (GameEngineQuality::Instance()->GetQualityLevelEnum()) {
        case Level::Low: return imageQualityLow;
        case Level::Medium: return imageQualityMedium;
        case Level::High: return imageQualityHigh;
    }
    return nullptr;
}

void MenuOptions::OnQualityChanged(int quality) {
    GameEngineAudio::Instance()->Click();
    GameEngineQuality::Instance()->SetQualityLevel(quality);
    // A choice the player has seen taken must outlast a crash or a power cut, not only a quit.
    GameEngineStorage::Instance()->Save();
    UpdateOptions();
}

void MenuOptions::OnAudioChanged(bool isOn) {
    GameEngineAudio& audio = *GameEngineAudio::Instance();
    // The click comes before the mute changes, so switching the sound off is still acknowledged
    // under the old setting. The music is started only after the mute has been lifted.
    audio.Click();
    audio.SetMuteAllAudio(!isOn);
    GameEngineStorage::Instance()->Save();
    UpdateOptions();
    if (isOn)
        audio.PlayBackgroundMusic();
    else
        audio.StopBackgroundMusic();
}

void MenuOptions::OnBackClicked() {
    GameEngineAudio::Instance()->Click();
    // With a menu owner this menu is popped from above it; without one the manager goes back to
    // the previous menu.
    if (menuManager->GetMenuOwner())
        menuManager->PopMenu(false);
    else
        menuManager->BackMenu();
}

void MenuOptions::ResetGameProgress() {
    GameEngineAudio::Instance()->Click();
}

}  // namespace fw
