/*
 * Runs the lesson side of the race display: a title with up to four goals, the blinking control
 * hints, and a dialog pushed over the race. PrepareTutorialPanel collects the goal rows first,
 * because the goal methods write straight into them. Goals are then set by title and texts, and
 * marked reached or failed one at a time. The dialog's buttons lead through OnOK back to the race
 * or through OnBackToMenu to the menus.
 */
#include "engine/ui/tweens.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/menu_framework/game_engine_menu_manager.h"
#include "game/menus_front/base/dialog_tutor.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/joypad.h"
#include "game/race/tutorial_text.h"

namespace fw {
namespace {

// The order is that of checkboxImages, which these values index.
enum Checkbox { kOpen, kReached, kFailed };

constexpr float kSecondsBetweenGoals = 0.5f;
constexpr Vec3 kCheckboxPunch{3};
constexpr float kCheckboxPunchSeconds = 1.5f;
constexpr float kHintFadesPerSecond = 5;

}  // namespace

void HUD::PrepareTutorialPanel() {
    playerInfoLocal->GetNode().SetActive(false);
    for (int row = 0; row < kGoalCount; ++row)
        tutorialTexts[size_t(row)] = panelTutorialContent->Child(row).Require<TutorialText>();
    ShowTutorInfo("", {});
}

void HUD::ShowTutorInfo(const std::string& title, const std::vector<std::string>& texts) {
    tutorialTitle->SetText(title);
    for (size_t row = 0; row < tutorialTexts.size(); ++row) {
        TutorialText& goal = *tutorialTexts[row];
        // Rows without a text are emptied and lose their checkbox, and texts beyond the fourth are
        // not shown.
        const bool isUsed = row < texts.size();
        goal.labelText->SetText(isUsed ? texts[row] : "");
        goal.backgroundImage->SetEnabled(isUsed);
        goal.backgroundImage->sprite = checkboxImages[kOpen];
        goal.RestartFade();
        // Four goals get delays of 0, 0.5, 1 and 1.5 seconds.
        goal.fadeInDelay = float(row) * kSecondsBetweenGoals;
    }
}

void HUD::ResetTutorGoal(int entry) {
    tutorialTexts.at(size_t(entry - 1))->backgroundImage->sprite = checkboxImages[kOpen];
}

void HUD::SetTutorGoal(int entry, bool success) {
    // Goal 1 is row 0. An entry of 0 or above 4 makes at() throw.
    ui::Image& checkbox = *tutorialTexts.at(size_t(entry - 1))->backgroundImage;
    checkbox.sprite = checkboxImages[success ? kReached : kFailed];
    ui::PunchScale(checkbox.GetNode(), kCheckboxPunch, kCheckboxPunchSeconds);

    const Game& game = *global->game;
    if (success) {
        Game::PlayRecordableAudioClip(game.audioClipCrowdGoal);
        // Twice, to ring out over the crowd.
        Game::PlayRecordableAudioClip(game.audioClipStarCollected);
        Game::PlayRecordableAudioClip(game.audioClipStarCollected);
    } else {
        Game::PlayRecordableAudioClip(game.audioClipCrowdAuuu);
        Game::PlayRecordableAudioClip(game.audioClipHorn);
    }
}

void HUD::FlashTutorImage(int inx) {
    for (ui::Image* hint : tutorialflashImages) hint->SetEnabled(false);
    if (inx == kNoHint) return;
    // The gamepad hints follow the others, so the jump hint is image 1 for touch and keys and 3 +
    // 1 = 4 for a gamepad.
    const int first = GameEngineInput::Instance()->IsControllerConnected() ? kHintCount : 0;
    tutorialflashImages.at(size_t(first) + size_t(inx))->SetEnabled(true);
}

void HUD::BlinkHints() {
    // A triangle wave between 0 and 1: a life of 0 gives 0, 0.1 gives 0.5, 0.2 gives 1 and 0.4
    // gives 0 again.
    const float alpha = 1 - std::abs(std::fmod(global->game->life * kHintFadesPerSecond, 2.0f) - 1);
    for (ui::Image* hint : tutorialflashImages)
        if (hint->IsEnabled()) hint->color.a = alpha;
}

void HUD::ShowTutorDialog(const std::string& title, const std::vector<std::string>& texts, bool alreadyShown,
                          const SpritePtr& sprite, const std::string& buttonRightText, bool enableBackToMenuButton) {
    panelTutorial->SetActive(false);
    dialog = templateDialog.Instantiate();
    dialog->labelButtonLeft->SetText(enableBackToMenuButton ? "CONTINUE" : "");
    dialog->labelButtonRight->SetText(buttonRightText);
    dialog->enableBackToMenuButton = enableBackToMenuButton;
    dialog->alreadyShown = alreadyShown;
    dialog->labelHeader->SetText(title);
    if (dialog->labelTitle) dialog->labelTitle->SetText("");
    dialog->onRightButton = Bind(&HUD::OnOK);
    dialog->onLeftButton = Bind(&HUD::OnBackToMenu);
    dialog->texts = texts;
    dialog->image->sprite = sprite;
    dialog->image->SetEnabled(sprite != nullptr);
    global->menuManager->PushMenu(dialog);
}

void HUD::OnOK(Dialog&) {
    // The sound waits for the next frame, while the controls are released at once.
    StartRoutine(ClickNextFrame());
    global->game->joypad->ReleaseAll();
}

Routine HUD::ClickNextFrame() {
    co_await NextFrame();
    GameEngineAudio::Instance()->Click();
}

void HUD::OnBackToMenu(Dialog&) {
    LeaveForMenus();
}

}  // namespace fw
