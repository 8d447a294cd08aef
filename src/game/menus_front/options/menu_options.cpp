#include "game/menus_front/options/menu_options.h"

#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_quality.h"
#include "game/foundation/game_engine_storage.h"
#include "game/menu_framework/menu_manager.h"

namespace fw {

void MenuOptions::OnMenuOpen() {
    Menu::OnMenuOpen();
    UpdateOptions();
}

void MenuOptions::UpdateOptions() {
    using Level = GameEngineQuality::QualityLevel;
    const auto mark = [this](ui::Image& option, bool isChosen) {
        option.color = isChosen ? colorActiveSettingsButton : colorInactiveSettingsButton;
    };
    const bool isMuted = GameEngineAudio::Instance()->muteAllAudio();
    mark(*imageSoundOn, !isMuted);
    mark(*imageSoundOff, isMuted);

    const Level quality = GameEngineQuality::Instance()->GetQualityLevelEnum();
    mark(*imageQualityLow, quality == Level::Low);
    mark(*imageQualityMedium, quality == Level::Medium);
    mark(*imageQualityHigh, quality == Level::High);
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
    if (menuManager->GetMenuOwner())
        menuManager->PopMenu(false);
    else
        menuManager->BackMenu();
}

void MenuOptions::ResetGameProgress() {
    GameEngineAudio::Instance()->Click();
}

}  // namespace fw
