/*
 * Fills the bar with the account's data and keeps it current by two routes: account events lead to
 * UpdateHeader and OnOfferChanged, while two timers refresh the badges and the offer's remaining
 * time. The timers start in OnMenuOpen and end in OnMenuClose, unless the next menu has already
 * opened with the same header. The panels' alpha and input are handled apart from this: the fade
 * methods set a target and a flag, and OnUpdate moves the alpha toward it. Whether the player is
 * online decides which figures are shown and which buttons work.
 */
#include "game/menus_front/base/menu_header.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_app_config.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_engine_offer_item.h"
#include "game/items/game_profile.h"
#include "game/items/rank_status.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/effects_random.h"

namespace fw {
namespace {

constexpr std::string_view kAvailabilityTimer = "UpdateAvailability", kOfferTimer = "UpdatePeriodically";
constexpr float kAvailabilityPeriodSeconds = 1, kOfferPeriodSeconds = 0.5f;
constexpr float kFadeRate = 4;  // 1/s
constexpr Color kGrey{0.57f, 0.57f, 0.57f, 1};

PlayerAccount& Account() {
    return *PlayerAccount::Instance();
}

void SetInput(ui::Group& group, bool on) {
    group.interactable = group.blocksPointer = on;
}

// The colours come by value, so the caller's set stays as it was. Normal and disabled get the same
// colour, so the button looks the same in both states. Hidden child buttons are included, so that
// one shown later already has the right state.
void SetUsable(ui::Button& button, ui::ColorSet colors, bool isUsable) {
    colors.normal = colors.disabled = isUsable ? kWhite : kGrey;
    button.colors = colors;
    for (ui::Button* part : button.GetNode().GetAllInChildren<ui::Button>(Inactive::Include))
        part->interactable = isUsable;
}

void ShowAmount(ui::Label& label, const ui::StackLayout& layout, int amount) {
    label.SetText(FormatGrouped(amount));
    // The new text may have another width, so the row is laid out again at once.
    ui::RebuildLayoutNow(layout.GetNode());
}

/// "2d,05:06:07", without the days when there are none.
std::string FormatCountdown(TimeSpan left) {
    // For example, 191167 seconds are 3186 minutes, 53 hours and 2 days, which gives
    // "2d,05:06:07".
    const int64_t seconds = left.WholeSeconds(), minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", hours % 24, minutes % 60, seconds % 60);
    return days > 0 ? fmt::format("{}d,{}", days, clock) : clock;
}

}  // namespace

void MenuHeader::OnCreate() {
    GameEngine::Initialize();
    PlayerAccount::onPlayerLogin.Add(this, &MenuHeader::UpdateHeader);
    PlayerAccount::onAccountInfoUpdated.Add(this, &MenuHeader::UpdateHeader);
    PlayerAccount::onVirtualCurrencyChanged.Add(this, &MenuHeader::UpdateHeader);
    PlayerAccount::onOfferChanged.Add(this, &MenuHeader::OnOfferChanged);
    GameEngineAppConfig::appConfigDownloadedEvent.Add(this, &MenuHeader::UpdateHeader);
    UpdateAvailability();
    OnOfferChanged();
}

void MenuHeader::OnMenuOpen() {
    ShowPanel();
    UpdateAvailability();
    // The previous menu may have left the timers running for this one, so they are cancelled
    // before they are started anew.
    CancelAllTimers();
    Every(kAvailabilityTimer, kAvailabilityPeriodSeconds, kAvailabilityPeriodSeconds, [this] { UpdateAvailability(); });
    Every(kOfferTimer, kOfferPeriodSeconds, kOfferPeriodSeconds, [this] { UpdateOffer(); });
}

void MenuHeader::OnMenuClose() {
    // The menu that follows may have begun to open first.
    const GameEngineMenu* next = MenuManager::Current()->CurrentMenu;
    // In that case its OnMenuOpen has already restarted the timers, and cancelling them here would
    // freeze the badges and the offer's time.
    if (next && next->IsOpen() && next->menuHeader == this) return;
    CancelAllTimers();
}

void MenuHeader::UpdateHeader() {
    UpdateUserData();
    const bool isOnline = Account().IsUserLoggedIn();
    SetInput(*canvasHeaderPanelTop, isOnline);
    canvasHeaderPanelTop->alpha = isOnline ? 1 : kDimmed;
    if (isOnline) buttonOffer->interactable = true;
    SetOnlineButtons(isOnline);
    ui::RebuildLayoutNow(canvasHeaderPanelTop->GetNode());
}

void MenuHeader::SetOnlineButtons(bool isOnline) {
    // One button's colours serve as the pattern for all; SetUsable replaces the normal and
    // disabled ones.
    const ui::ColorSet colors = buttonLeaderboards->colors;
    for (ui::Button* button : buttonsHeaderDisabledOfflineMode) SetUsable(*button, colors, isOnline);
    // Has to follow the loop, which may just have enabled the shop: online, it stays grey until
    // the tutorial reward is unlocked.
    if (isOnline && !rewardPlayedTutorial->unlockedOrOfflineCacheUnlocked()) SetUsable(*buttonShop, colors, false);
}

void MenuHeader::UpdateUserData() {
    const PlayerAccount& account = Account();
    const PlayerAccountProfile& profile = *account.userProfile;
    const bool isOnline = account.IsUserLoggedIn();
    labelUserName->SetText(isOnline ? profile.userDisplayName : "OFFLINE");
    // Offline, the amounts come from the offline currency, while the picture and the experience
    // are still read from the profile.
    SetCoinsLabel(isOnline ? profile.coins() : account.GetOfflineCurrency(currency::kCoins));
    SetCashLabel(isOnline ? profile.cash() : account.GetOfflineCurrency(currency::kCash));
    imageProfilePicture->sprite = profile.userProfilePicture;
    UpdateXP();
}

void MenuHeader::SetCoinsLabel(int coins) {
    ShowAmount(*labelCoins, *layoutCoins, coins);
}

void MenuHeader::SetCashLabel(int cash) {
    ShowAmount(*labelCash, *layoutCash, cash);
}

void MenuHeader::UpdateXP() {
    constexpr float kRims = 4;
    const int xp = forceXPTest != 0 ? forceXPTest : Account().userProfile->xp();
    const RankInfo info = GameProfile::Instance()->rankDefinition->GetRankInfo(xp);
    rankStatus->SetRank(info);
    ui::RebuildLayoutNow(canvasHeaderPanel->GetNode());
    // The rims are taken off before scaling: a frame 204 wide at a share of 0.25 gives a fill of
    // 50. The layout is rebuilt first so that the frame's width is up to date.
    xpBarFill->SetSize(ui::kHorizontal, (xpBarFrame->Width() - kRims) * float(info.xpRequiredForNextRankPercent));
}

void MenuHeader::UpdateTournaments() {
    const auto& tournaments = Account().titleData->Tournaments;
    // The weekly tournament is tried first, so it wins when both may be shown.
    for (const auto& candidate : {tournaments.WeeklyTournament, tournaments.DailyTournament})
        if (!activeTournament && candidate && candidate->ShowInHeader) activeTournament = candidate;

    const std::optional<DateTime> resetTime = activeTournament ? activeTournament->resetTime : std::nullopt;
    // Without a reset time the tournament counts as running, and the time label keeps its text.
    const bool isShown = activeTournament && (!resetTime || *resetTime > DateTime::UtcNow());
    panelTournaments->SetActive(isShown);
    if (!isShown) return;
    labelTournamentName->SetText(activeTournament->ShortName);
    if (resetTime) labelResetTime->SetText(FormatCountdown(*resetTime - DateTime::UtcNow()));
}

void MenuHeader::UpdateAvailability() {
    const PlayerAccount& account = Account();
    const bool isOnline = account.IsUserLoggedIn();
    const auto isDue = [](const GameEngineItemDefinition* offer) { return offer->availableInSeconds() == 0; };
    panelCoinOfferAvailable->SetActive(isOnline && std::ranges::any_of(itemsCoinOffers, isDue));

    int freeSpins = 0, premiumSpins = 0;
    // SpinCanSpin fills in both counts, which the badge adds up: 2 free and 3 premium spins show
    // as 5. Offline it is not called, and all the badges are hidden.
    const bool canSpin = isOnline && account.SpinCanSpin(freeSpins, premiumSpins);
    panelSpinAvailable->SetActive(canSpin);
    if (canSpin) labelSpinAvailable->SetText(std::to_string(freeSpins + premiumSpins));

    panelMessageAvailable->SetActive(isOnline && account.HasUnreadMessageCenterNotifications());
    panelShopItemAvailable->SetActive(isOnline && account.CanPurchaseAnyItemWithCashVirtualCurrency());
}

void MenuHeader::OnOfferChanged() {
    const GameEngineOfferItem* offer = Account().activeOffer;
    buttonOffer->GetNode().SetActive(offer != nullptr);
    if (!offer) return;

    buttonOffer->GetNode().Require<ui::Image>().sprite = offer->spriteButtonImage;
    UpdateOffer();
    // The button's picture belongs to the offer, so the offer also says where on it the time goes
    // and in which colour.
    const ButtonDefinition& place = offer->rectTimeLabel;
    labelOfferTimeLeft->GetBox()
        .SetAnchors(place.anchorMin, place.anchorMax)
        .SetPivot(place.pivot)
        .SetAnchoredPosition(place.position);
    labelOfferTimeLeft->color = place.colorText;
}

void MenuHeader::UpdateOffer() {
    const GameEngineOfferItem* offer = Account().activeOffer;
    // The timer keeps running when there is no offer, so this has to be checked on each call.
    if (!offer) return;
    std::string timeLeft;
    const bool showsTime = offer->ExpireTimeLeft(timeLeft) && !offer->hideButtonTimer;
    labelOfferTimeLeft->GetNode().SetActive(showsTime);
    if (showsTime) labelOfferTimeLeft->SetText(timeLeft);
}

void MenuHeader::AnimateAddMessageCenter() {
    imageMessages->GetNode().Require<Animator>().SetTrigger("ScaleUp");
    GameEngineAudio::Instance()->PlayOneShot(clipMessage, true);
}

void MenuHeader::SetPanelInput(bool on) {
    SetInput(*canvasOffersPanel, on);
    SetInput(*canvasHeaderPanel, on);
    // Offers are collected on the server, so offline the offer button stays off whatever a fade asks.
    buttonOffer->interactable = on && Account().IsUserLoggedIn();
}

void MenuHeader::SetPanelAlpha(float alpha) {
    canvasOffersPanel->alpha = canvasHeaderPanel->alpha = alpha;
}

// Input stops at once, while the alpha starts from its present value and only moves in OnUpdate.
// FadeInPanel likewise takes input from its first, still invisible, frame.
void MenuHeader::FadeOutPanel(float alpha) {
    shouldFadeOut = true;
    shouldFadeIn = false;
    targetAlpha = alpha;
    SetPanelInput(false);
}

void MenuHeader::FadeInPanel(float alpha) {
    shouldFadeIn = true;
    shouldFadeOut = false;
    targetAlpha = alpha;
    SetPanelAlpha(0);
    SetPanelInput(true);
}

void MenuHeader::ShowPanel() {
    // A flag left set would let OnUpdate go on changing the alpha.
    shouldFadeOut = shouldFadeIn = false;
    SetPanelAlpha(targetAlpha = 1);
    SetPanelInput(true);
}

void MenuHeader::HidePanel() {
    shouldFadeOut = shouldFadeIn = false;
    SetPanelAlpha(targetAlpha = 0);
    SetPanelInput(false);
}

void MenuHeader::OnUpdate() {
    if (shouldFadeOut || shouldFadeIn) {
        // Each frame covers a share of the remaining distance, so the fade slows toward its end:
        // with frames of 0.05 s the step is 0.2, and from 0 to 1 the alpha goes 0.2, 0.36, 0.488.
        // The flags stay set after that, which holds the alpha at the target until ShowPanel or
        // HidePanel clears them.
        const float step = kFadeRate * Time::Delta();
        canvasHeaderPanel->alpha = Lerp(canvasHeaderPanel->alpha, targetAlpha, step);
        canvasOffersPanel->alpha = Lerp(canvasOffersPanel->alpha, targetAlpha, step);
    }
    PlayIdleAnimations();
}

void MenuHeader::PlayIdleAnimations() const {
    constexpr int kFramesPerFlare = 400, kFramesPerSpin = 1500;
    Random& random = MenuEffectsRandom();
    // The draw is made once per frame, so the pace follows the frame rate: at 60 frames per second
    // a flare comes about every 7 s and a spin about every 25 s.
    if (flareImage && random.Int(0, kFramesPerFlare) == 0) {
        auto& flare = flareImage->GetNode().Require<Animator>();
        // A flare that is still playing is left alone, since a new place or speed would make it
        // jump.
        if (!flare.IsInState("CoinFlareAnimation")) {
            flare.GetNode().SetLocalPosition({random.Real(-10, 10), random.Real(-3, 3), 0});
            flare.speed = random.Real(1, 1.25f);
            flare.SetTrigger("Flare");
        }
    }
    if (spinImage && random.Int(0, kFramesPerSpin) == 0) {
        auto& spin = spinImage->GetNode().Require<Animator>();
        if (!spin.IsInState("SpinAnimation")) spin.SetTrigger("Spin");
    }
}

}  // namespace fw
