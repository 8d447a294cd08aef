#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/selectable.h"
#include "game/race/player_info.h"

namespace fw {

namespace ui {
class ScrollArea;
}

class ChatMessage;
class ChatMessageHeader;
class Dialog;
class DialogTutor;
class GameEngineItemDefinition;
class GameEngineMenu;
class GameEngineScrollView;
class Global;
class MenuPause;
class MenuPrepare;
class MenuRecord;
class MenuSummary;
class MenuSummaryMultiplayer;
class RewardBubble;
class TutorialText;
struct Chat;

/// What lies over the race: the racers' panels, the buttons, the taunts and the lessons, and the way into the level
/// scene's menus. Call EnsureStarted before using it from a start hook.
class HUD : public Component {
public:
    static constexpr int kGoalCount = 4;
    /// The control hints of the lessons.
    static constexpr int kNoHint = -1, kStickHint = 0, kJumpHint = 1, kPumpHint = 2, kHintCount = 3;

    Handle<Global> global;
    Required<ui::Button> buttonPause, buttonCamera, buttonTaunt, buttonLocalProfile, buttonOpponentProfile;

    Required<MenuPrepare> menuPrepare;
    Required<MenuPause> menuPause;
    Required<MenuSummary> menuSummary;
    Required<MenuSummaryMultiplayer> menuSummaryMultiplayer;
    Required<MenuRecord> menuRecord;
    Handle<GameEngineMenu> menuPlayerProfilePopup;

    Required<PlayerInfo> playerInfoLeft, playerInfoRight;
    Handle<PlayerInfo> playerInfoLocal, playerInfoOpponent;  // from the start on
    bool showingConnectIssues = false;
    bool allowConnectIssue = false;  // while false the indicator cannot be hidden

    Template<RewardBubble> rewardBubbleTemplate;
    Required<Node> rewardBubbleCanvas;
    Handle<RewardBubble> activeRewardBubble;

    Required<Node> panelChat;
    Required<ui::ScrollArea> scrollRectChat;
    Required<GameEngineScrollView> scrollViewChat;
    Template<ChatMessage> templateChatMessage;
    Template<ChatMessageHeader> templateChatMessageHeader;

    Required<Node> panelTutorial;
    Required<Node> panelTutorialContent;  // its children are the goals' rows
    Required<ui::Label> tutorialTitle;
    Required<ui::Image> tutorialJoypadImage;
    /// The hints for touch and keys, then those for a gamepad.
    std::array<Handle<ui::Image>, 2 * kHintCount> tutorialflashImages;
    std::array<SpritePtr, 3> checkboxImages;  // open, reached, failed
    std::array<Handle<TutorialText>, kGoalCount> tutorialTexts;
    Template<DialogTutor> templateDialog;
    Handle<DialogTutor> dialog;

    /// Writes a racer's score line: laps and gates, or in a star challenge the stars. Round 0 clears it.
    void SetCheckpoint(int checkpoints, int round, int playerNo);
    static void SetTime(float time, ui::Label& labelTime, int playerNo);
    void ShowPauseCameraButtons(bool show);
    void ShowOpponentConnectionIssue(bool show);
    void BlinkConnectionIssue();

    void ShowStartMenu();
    void ShowSummary();
    void ShowRecordMenu();
    void HideProfile();
    /// Both ask about the summary of battles and challenges.
    bool IsSummaryOpen() const { return IsMultiplayerSummaryOpen(); }
    bool IsMultiplayerSummaryOpen() const;

    void OnRewardItemUnlocked(GameEngineItemDefinition& rewardItem);
    /// Bubbles show one at a time, in the order of these calls.
    void ShowRewardBubble(const GameEngineItemDefinition& reward);
    /// Before the level scene is left or loaded again.
    void UnregisterCallbacks();

    /// Goals count from 1.
    void ShowTutorInfo(const std::string& title, const std::vector<std::string>& texts);
    void ResetTutorGoal(int entry);
    void SetTutorGoal(int entry, bool success);
    void FlashTutorImage(int inx);
    /// The right button closes the dialog, and the left one leaves for the menus.
    void ShowTutorDialog(const std::string& title, const std::vector<std::string>& texts, bool alreadyShown,
                         const SpritePtr& sprite, const std::string& buttonRightText, bool enableBackToMenuButton);
    void OnOK(Dialog& dialog);
    void OnBackToMenu(Dialog& dialog);

    void OnPauseClicked();
    void OnCameraClicked();
    void OnTauntClicked();
    void OnRecordClicked();
    void OnRestartClicked();
    void OnQualityClicked();
    void OnLeftProfileClicked() {}
    void OnRightProfileClicked() {}
    void ShowDialogButton() {}

    /// Sets time running, lets go of the services and loads the menu scene.
    void LeaveForMenus();

private:
    void OnStart() override;
    void OnUpdate() override;
    int Order(Hook hook) const override { return hook == Hook::Start ? -1 : 0; }

    void ReleaseServices();
    void ShowNextRewardBubble();

    void FillChatPanel();
    void AddChatRow(Chat& chat);
    void OnChatChosen(Chat& chat);

    void PrepareTutorialPanel();
    void BlinkHints();
    Routine ClickNextFrame();

    std::deque<Handle<RewardBubble>> rewardBubbles;  // waiting, oldest first
};

}  // namespace fw
