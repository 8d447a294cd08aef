/*
 * Fills an event's card in the carousel, fades it towards the sides, and passes its buttons on to
 * the menu. SetEventConfiguration writes the texts and pictures once, then calls the methods for
 * the parts that can change later, the video offer and the player's standing. The standing is read
 * from the cached leaderboard, so UpdateLeaderboard fetches the board and redraws it when the
 * answer arrives.
 */
#include "game/menus_race/events/panel_event_node.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_profile.h"
#include "game/menus_race/events/menu_online_challenges.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

constexpr float kFaintestAlpha = 0.3f;

}  // namespace

void PanelEventNode::OnCreate() {
    labelRegion->SetText("");
    labelPlayers->SetText("");
    panelBadge->SetActive(false);
}

void PanelEventNode::OnUpdate() {
    const Rect card = ui::BoxOf(*this).ScreenRect();
    // A card without a width cannot be used as the divisor below, so its alpha stays as it was.
    if (!viewport || card.Size().x <= 0) return;
    const float distance = std::abs(card.Center().x - viewport->ScreenRect().Center().x);
    // The distance is measured in card widths. A card in the middle has alpha 1, one half a width
    // away has 0.5, and from 0.7 widths onwards it stays at 0.3.
    canvasGroup->alpha = std::max(kFaintestAlpha, 1 - distance / card.Size().x);
}

void PanelEventNode::SetEventConfiguration(EventConfigurationPtr event) {
    _eventConfiguration = event;
    const EventDefinition& definition = *event->eventDefinition;
    // An event without a logo keeps the picture the card already has.
    if (definition.spriteLogo) imageLogo->sprite = definition.spriteLogo;
    const GameModeDefinition* mode = GameProfile::Instance()->GetGameModeDefinition(definition.eventGameMode);
    // An unknown game mode gives no badge, and the next line then hides the image instead of
    // leaving an old badge on it.
    imageGameMode->sprite = mode ? mode->gameModeBadge : nullptr;
    imageGameMode->GetNode().SetActive(imageGameMode->sprite != nullptr);

    labelEventName->SetText(definition.eventName);
    labelPrize->SetText(FormatGrouped(event->Prize));
    labelFee->SetText(FormatGrouped(event->Fee));
    labelXPWin->SetText(fmt::format("+{} XP Win", event->XPWin));
    labelXPLose->SetText(fmt::format("+{} XP Lose", event->XPLose));
    panelBadge->SetActive(!event->PromotionText.empty());
    labelBadge->SetText(event->PromotionText);
    labelPlayers->SetText("");
    labelPlayers->GetNode().SetActive(PlayerAccount::Instance()->titleData->Network.ShowPlayerCount);
    labelRankLocked->SetText(fmt::format("Rank {}", event->LockRank));

    ShowHoles();
    UpdateVideoWatch();
    UpdateEventStats();
}

void PanelEventNode::ShowHoles() {
    std::vector<std::string> holes;
    // Tees are stored from 0 but shown from 1, so tees 0 and 4 read "Hole: 1, 5".
    for (const int64_t tee : _eventConfiguration->Tees) holes.push_back(std::to_string(tee + 1));
    panelHole->SetActive(!holes.empty());
    labelHole->SetText("Hole: " + Join(holes, ", "));
}

void PanelEventNode::UpdateVideoWatch() {
    // The offer needs a balance strictly below the fee: with a fee of 100, a player with 99 coins
    // sees it and one with 100 does not. The item must be set before an offer can be shown, as its
    // price is read below.
    const bool isOffered = _eventConfiguration->ShowVideoButton &&
                           PlayerAccount::Instance()->userProfile->coins() < _eventConfiguration->Fee;
    panelWatchVideo->SetActive(isOffered);
    if (isOffered) labelWatchVideoPrice->SetVirtualCurrency(itemFreeCoinsVideo->bundledVirtualCurrencies);
}

void PanelEventNode::UpdateEventStats() {
    if (!_eventConfiguration) return;
    const auto board = PlayerAccount::Instance()->GetCachedLeaderboardEntries(_eventConfiguration->Leaderboard);
    // Empty both when no board is cached yet and when the board has no entry for the player, so
    // the two cases look the same on the card.
    const auto position = board && board->playerEntry ? std::optional(board->playerEntry->position) : std::nullopt;
    const bool hasPrizes = !_eventConfiguration->Prizes.empty();
    panelEventStats->SetActive(position || hasPrizes);
    panelRank->SetActive(position.has_value());
    panelPrize->SetActive(hasPrizes);
    if (position) labelEventRank->SetText(std::to_string(*position));
    if (hasPrizes) ShowPrizeFor(position);
}

void PanelEventNode::ShowPrizeFor(std::optional<int> position) {
    const std::vector<int>& prizes = _eventConfiguration->Prizes;
    // With prizes of 500, 200 and 100, position 2 shows 200. Position 7, or none, shows the first
    // prize of 500 between the words that invite the player to rank up. The list must not be
    // empty, which UpdateEventStats checks before calling.
    const bool isPlaced = position && *position >= 1 && *position <= std::ssize(prizes);
    const int prize = isPlaced ? prizes[size_t(*position - 1)] : prizes.front();
    // A placed player sees the prize even if it is zero. Anyone else sees it only if the first
    // prize is above zero, as there is nothing to invite them to otherwise.
    ShowEventPrizes(isPlaced || prize > 0);
    labelEventPrizeFront->SetText(isPlaced ? "" : "Rank up to win up to");
    labelEventPrizeBack->SetText(isPlaced ? "" : "in this event");
    labelEventPrize->SetVirtualCurrency(currency::kCoins, prize);
}

void PanelEventNode::ShowEventPrizes(bool show) {
    labelEventPrizeFront->GetNode().SetActive(show);
    labelEventPrizeBack->GetNode().SetActive(show);
    labelEventPrize->GetNode().SetActive(show);
}

void PanelEventNode::UpdateLeaderboard(bool scrollToTop) {
    const auto onBoard = [this, scrollToTop](const LeaderboardResultsPtr&) {
        // The menu ignores this for a card that is not selected, while the card's own standing is
        // refreshed in either case.
        menuOnlineChallenges->LeaderboardUpdated(*this, scrollToTop);
        UpdateEventStats();
    };
    PlayerAccount::Instance()->GetLeaderboardEntries(_eventConfiguration->Leaderboard, true, Bind(onBoard));
}

void PanelEventNode::OnNextEventClicked() {
    GameEngineAudio::Instance()->Click();
    menuOnlineChallenges->SelectNextEvent();
}

void PanelEventNode::OnPrevEventClicked() {
    GameEngineAudio::Instance()->Click();
    menuOnlineChallenges->SelectPrevEvent();
}

void PanelEventNode::OnEventStatsClicked() {
    // No click sound here, because the menu's method plays it.
    menuOnlineChallenges->OnEventInfoClicked();
}

void PanelEventNode::OnInfoClicked() {
    GameEngineAudio::Instance()->Click();
}

void PanelEventNode::OnWatchVideoClicke() {
    GameEngineAudio::Instance()->Click();
    // The cards may be rebuilt while the video runs, so nothing of the reward depends on this one.
    const auto onFinished = [menu = menuOnlineChallenges, card = Handle(this), item = itemFreeCoinsVideo] {
        GameEngineAnalytics::Instance()->AddVirtualCurrency(item);
        menu->ShowSpinner();
        // Used for both success and failure, hence the open parameter list. Either way the spinner
        // goes, and a card that still exists checks again whether the player can now pay the fee.
        const auto settle = menu->Bind([menu, card](const auto&... /*error*/) {
            if (card) card->UpdateVideoWatch();
            menu->HideSpinner();
        });
        PlayerAccount::Instance()->GrantItem(*item, settle, settle);
    };
    GameEngineAds::Instance()->ShowRewardedVideo(*menuOnlineChallenges, "Event", onFinished);
}

}  // namespace fw
