/*
 * Leads from a level's intro to the start of the race. Opening fills the HUD's player panels and
 * switches the joypad's controls off. Skipping picks the configuration panels, moves the intro on
 * and fills them with each racer's rider and bike. A click on the start button or the end of the
 * countdown leads to ClosePrepare; the race starts as the menu begins to close, and the controls
 * come back once it has closed.
 */
#include "game/menus_race/race/menu_prepare.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_misc.h"
#include "game/items/flag_image.h"
#include "game/items/game_profile.h"
#include "game/items/rank_status.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_race/race/menu_pause.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/joypad.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"
#include "game/services/analytics/game_engine_analytics.h"
#include "game/services/shop/game_engine_shop_item_panel_attribute.h"

namespace fw {
namespace {

constexpr int kRiderStep = 1;
constexpr float kCountdownSeconds = 10;
constexpr float kStartingSeconds = 1;
constexpr float kJoiningNoticeDelay = 2.5f;  // s
constexpr float kJoiningNoticeSeconds = 1000;
constexpr Vec2 kLeastAttributeSize{150, 30};

Game& Race() {
    return *Global::global()->game;
}
HUD& Hud() {
    return *Global::global()->hud;
}

// Both parents are dereferenced, so an attribute list must lie at least two levels below its
// frame.
Node& FrameOf(const Node& attributes) {
    return *attributes.Parent()->Parent();
}

void ShowOpponent(PlayerInfo& panel) {
    const NetworkPlayerPtr& opponent = NetworkManager::Instance()->opponentPlayer;
    // Without an opponent yet, the panel keeps what it shows.
    if (!opponent) return;
    panel.labelName->SetText(opponent->name);
    panel.rankStatus->SetRank(opponent->rank);
    panel.imageProfile->sprite = opponent->spriteProfilePicture;
    ShowCountryFlag(*panel.imageCountryFlag, opponent->location);
}

void ShowLocalPlayer(PlayerInfo& panel) {
    const PlayerAccount& account = *PlayerAccount::Instance();
    // Offline there is no profile to read, so the rank is set without a value and the flag is
    // hidden. The picture stays as it is.
    if (!account.IsUserLoggedIn()) {
        panel.labelName->SetText("OFFLINE");
        panel.rankStatus->SetRank();
        panel.imageCountryFlag->GetNode().SetActive(false);
        return;
    }
    const PlayerAccountProfile& player = *account.userProfile;
    panel.labelName->SetText(player.userDisplayName);
    panel.rankStatus->SetRank(GameProfile::Instance()->rankDefinition->GetRankInfo(player.xp()));
    panel.imageProfile->sprite = player.userProfilePicture;
    ShowCountryFlag(*panel.imageCountryFlag, player.userCountryCode);
}

}  // namespace

void PanelConfigure::OnCreate() {
    FrameOf(*panelAttributesSkater).SetActive(false);
    FrameOf(*panelAttributesBoard).SetActive(false);
}

void PanelConfigure::Reveal(int step) {
    FrameOf(step == kRiderStep ? *panelAttributesSkater : *panelAttributesBoard).SetActive(true);
}

void PanelConfigure::ShowTestSticker(bool show) {
    if (stickerTest) stickerTest->GetNode().SetActive(show);
}

void MenuPrepare::OnCreate() {
    Menu::OnCreate();
    buttonStart->GetNode().SetActive(false);
    buttonSkip->GetNode().SetActive(true);
}

void MenuPrepare::OnMenuOpen() {
    Menu::OnMenuOpen();
    // Saves the setting while clearing it, and OnMenuClosed writes it back. Each opening needs its
    // closing: a second one in between would save false.
    showControls = std::exchange(Race().joypad->showControls, false);
    skipped = started = countdown = false;

    HUD& hud = Hud();
    // Only a race battle gets a time limit. Elsewhere in multiplayer timeBeforeStart is not set
    // here, and at 0 UpdateCountdown does not run.
    if (Race().isMultiplayer) {
        if (GameProfile::Instance()->selectedLevelDefinition()->levelMode == LevelMode::RaceBattle)
            timeBeforeStart = kCountdownSeconds;
        ShowOpponent(*hud.playerInfoOpponent);
    }
    ShowLocalPlayer(*hud.playerInfoLocal);
    hud.buttonPause->GetNode().SetActive(true);
    hud.buttonTaunt->GetNode().SetActive(false);
    hud.buttonCamera->GetNode().SetActive(false);
}

void MenuPrepare::OnMenuOpened() {
    Menu::OnMenuOpened();
    timeInMenu = 0;
}

void MenuPrepare::OnMenuClose() {
    // The race is started when closing begins, but a pause is lifted only in OnMenuClosed.
    Race().StartRace();
    Menu::OnMenuClose();
}

void MenuPrepare::OnMenuClosed() {
    Race().joypad->showControls = showControls;
    Menu::OnMenuClosed();
    // A pause that began while this menu faded out lasts until the pause menu closes.
    if (!Hud().menuPause->IsOpen()) Global::global()->Resume();
}

// The panels are chosen in OnSkipClicked, so before that a call does nothing.
void MenuPrepare::ShowLeftPanel(int step) {
    if (panelLocalPlayer) panelLocalPlayer->Reveal(step);
}

void MenuPrepare::ShowRightPanel(int step) {
    if (panelOpponentPlayer) panelOpponentPlayer->Reveal(step);
}

void MenuPrepare::ShowStartButton() {
    buttonStart->GetNode().SetActive(true);
    countdown = true;
}

void MenuPrepare::OnSkipClicked() {
    // A second press must not advance the intro by another step.
    if (std::exchange(skipped, true)) return;
    GameEngineAudio::Instance()->Click();
    Game& race = Race();
    // The tutorial has no configuration to show: its intro ends and the menu closes at once.
    if (race.isTutor) {
        race.EndIntro();
        return ClosePrepare();
    }
    // OnUpdate also takes the hidden skip button as the sign that the opponent's bubble may
    // appear.
    buttonSkip->GetNode().SetActive(false);
    panelLocalPlayer = panelConfigureLeft;
    // Alone, the right panel stays null, so ShowRightPanel and the opponent's part of
    // UpdatePanelConfiguration do nothing.
    panelOpponentPlayer = race.isMultiplayer ? panelConfigureRight.Get() : nullptr;
    race.NextIntroStep();
    UpdatePanelConfiguration();
}

// May be called repeatedly, as the attribute bars are rebuilt each time. The opponent is left out
// until both the biker exists and the panel is active.
void MenuPrepare::UpdatePanelConfiguration() {
    if (!panelLocalPlayer) return;
    FillPanel(*panelLocalPlayer, *Race().localPlayerBiker);

    const PlayerBiker* opponent = Race().opponentPlayerBiker;
    if (!opponent || !panelOpponentPlayer || !panelOpponentPlayer->GetNode().IsActive()) return;
    FillPanel(*panelOpponentPlayer, *opponent);
    panelOpponentPlayer->ShowTestSticker(false);
}

void MenuPrepare::FillPanel(PanelConfigure& panel, const PlayerBiker& racer) {
    const GameProfile& profile = *GameProfile::Instance();
    // The indices must lie within the profile's lists. A negative one turns into a huge size_t and
    // is out of range too.
    const CharacterDefinition& rider = *profile.characterDefinitions.at(size_t(racer.stick->bikerIndex));
    const BikeDefinition& bike = *profile.bikeDefinitions.at(size_t(racer.bike->bikeIndex));
    panel.labelSkater->SetText(rider.itemName);
    panel.labelBoard->SetText(bike.BuildBikeName());
    CreateAttributes(*panel.panelAttributesSkater, rider);
    CreateAttributes(*panel.panelAttributesBoard, bike);
}

void MenuPrepare::CreateAttributes(Node& panel, const GameEngineItemDefinition& item) {
    // Old bars go first, or every refresh would add another set below them.
    GameEngineMisc::DestroyChildObjects(panel);
    for (const GameEngineItemAttribute* attribute : item.attributes) {
        if (!attribute->display) continue;
        auto& bar = templatePanelAttribute.Instantiate(&panel);
        bar.GetNode().GetOrAdd<ui::LayoutElement>().SetMinSize(kLeastAttributeSize);
        bar.SetAttribute(*attribute, item);
    }
}

void MenuPrepare::OnUpdate() {
    timeInMenu += Time::Delta();
    if (!Race().isMultiplayer) return;
    if (!buttonSkip->GetNode().IsActive()) UpdateOpponentBubble();
    // The countdown needs time left, a call of ShowStartButton and a visible button. Once the time
    // is used up this test fails, so UpdateCountdown arms its start timer just once.
    if (timeBeforeStart > 0 && countdown && buttonStart->GetNode().IsActive()) UpdateCountdown();
}

// Announces an opponent who has not joined 2.5 s after the menu opened. Once the biker exists the
// bubble is hidden, but only until the start button appears; later bubbles are left alone. The
// long duration keeps the notice up until then, and the IsActive test keeps it from being shown
// anew in each frame.
void MenuPrepare::UpdateOpponentBubble() {
    const PlayerInfo* panel = Hud().playerInfoOpponent;
    if (!panel) return;
    SpeechBubble& bubble = *panel->speechBubble;
    if (Race().opponentPlayerBiker) {
        if (!buttonStart->GetNode().IsActive()) bubble.Hide();
    } else if (timeInMenu > kJoiningNoticeDelay && !bubble.IsActive()) {
        bubble.Show("Joining soon...", kJoiningNoticeSeconds);
    }
}

void MenuPrepare::UpdateCountdown() {
    timeBeforeStart -= Time::Delta();
    if (timeBeforeStart <= 0) {
        labelButtonStart->SetText("STARTING");
        After("StartClicked", kStartingSeconds, [this] { StartClicked(); });
    } else if (!started) {
        // Adding 1 before the cut makes the label count whole seconds begun: 9.4 s left reads 10,
        // and 0.3 s reads 1. After a click the label must stay at "STARTING", hence the test of
        // started.
        labelButtonStart->SetText(fmt::format("START ({})", int(timeBeforeStart + 1)));
    }
}

void MenuPrepare::StartClicked() {
    // Both the button and the countdown's timer can arrive here, and only the first may count.
    if (std::exchange(started, true)) return;
    GameEngineAudio::Instance()->Click(true);
    // No panel is set if the intro was never skipped, and then there are no names to report.
    if (panelLocalPlayer) {
        GameEngineAnalytics& analytics = *GameEngineAnalytics::Instance();
        analytics.DesignEvent("PlayGame:Character:" + panelLocalPlayer->labelSkater->Text());
        // The "#" is taken out of the bike's name for the event, so "Bike #3" would be sent as
        // "Bike 3".
        analytics.DesignEvent("PlayGame:Bike:" + ReplaceAll(panelLocalPlayer->labelBoard->Text(), "#", ""));
    }
    ClosePrepare();
    labelButtonStart->SetText("STARTING");
}

void MenuPrepare::ClosePrepare() {
    // Drops a pending automatic start, which would otherwise fire while the menu is closing.
    CancelAllTimers();
    if (Global::global()->isPaused) menuManager->PopMenu(false);
    menuManager->ShowMenu(nullptr);
}

}  // namespace fw
