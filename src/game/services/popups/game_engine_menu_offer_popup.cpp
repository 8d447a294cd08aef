/*
 * Presents an offer, counts down its time and redeems it through the server. ShowOffer sets
 * offerItem, which every handler relies on, and starts the countdown that closes the popup when
 * time is up. The action button asks the server whether the offer is completed; if not, the
 * offer's address is opened, and if so a second request redeems it and the reward popup follows.
 * From the press on, purchaseInProgress keeps the countdown from closing the popup under a pending
 * request.
 */
#include "game/services/popups/game_engine_menu_offer_popup.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_extensions.h"
#include "game/items/game_engine_offer_item.h"
#include "game/menu_framework/menu_manager.h"
#include "game/services/analytics/game_engine_analytics.h"
#include "game/services/popups/menu_reward_popup.h"

namespace fw {
namespace {

using GameEngineDictionaryExtensions::TryGetValue;

constexpr std::string_view kCountdownTimer = "UpdateTime";
constexpr float kCountdownSeconds = 0.5f;
constexpr int kAutoplayPressPercent = 5;
constexpr const char* kOfflineNotice = "You are offline. Connect to the internet to collect this offer.";

// The step comes before the item, so step "Popup" for an item "x1" is counted as "Offer:Popup:x1".
void ReportOffer(std::string_view step, const GameEngineOfferItem& offer) {
    GameEngineAnalytics::Instance()->DesignEvent(fmt::format("Offer:{}:{}", step, offer.itemID));
}

void ApplyLayout(const ButtonDefinition& layout, ui::Image& panel, ui::Label& label) {
    panel.GetBox().SetAnchors(layout.anchorMin, layout.anchorMax).SetPivot(layout.pivot);
    panel.GetBox().SetAnchoredPosition(layout.position);
    panel.color = layout.colorBackground;
    label.color = layout.colorText;
    ui::RebuildLayoutNow(panel.GetNode());
}

}  // namespace

void GameEngineMenuOfferPopup::ShowOffer(GameEngineOfferItem& offer, bool requestedFromOfferButton) {
    // Paging and later showings reuse this popup; a flag left over from an earlier press would
    // keep an expired offer open.
    purchaseInProgress = false;
    offerItem = &offer;
    ReportShown(requestedFromOfferButton);

    imageOffer->sprite = offer.spriteImage;
    // The caption goes in before ApplyLayout, so that the layout rebuild there works with the new
    // text.
    labelButton->SetText(offer.stringButtonTemplate);
    labelTime->GetNode().SetActive(true);
    panelTime->GetNode().SetActive(offer.Expires());
    ApplyLayout(offer.rectTime, *panelTime, *labelTime);
    ApplyLayout(offer.rectButton, *panelButton, *labelButton);

    // With a single offer there is nothing to page to.
    const bool hasOthers = PlayerAccount::Instance()->GetCountOffers(false) > 1;
    buttonPrev->GetNode().SetActive(hasOthers);
    buttonNext->GetNode().SetActive(hasOthers);

    // Last, because an offer that has run out closes the popup, and the queue may fill it anew.
    CancelTimer(kCountdownTimer);
    // The timer is cancelled above this return, or an offer without an end would inherit the
    // countdown of the one shown before it.
    if (!offer.Expires()) return;
    Every(kCountdownTimer, kCountdownSeconds, kCountdownSeconds, [this] { UpdateTime(); });
    // The timer's first tick is half a second away, so the text is filled in now and does not show
    // the last offer's time until then.
    UpdateTime();
}

void GameEngineMenuOfferPopup::ReportShown(bool requestedFromOfferButton) const {
    Json arguments = Json::object();
    GameEngineMenuManager::AddMenuLocationData(arguments);
    arguments["RequestedFromOfferButton"] = requestedFromOfferButton;
    offerItem->OnOfferShow(std::move(arguments));

    // Each showing counts twice: by the way it was opened, and in a total of both ways.
    ReportOffer(requestedFromOfferButton ? "PopupFromButton" : "PopupAutomatically", *offerItem);
    ReportOffer("Popup", *offerItem);
}

void GameEngineMenuOfferPopup::UpdateTime() {
    if (IsClosing) return;  // the timer outlasts the pop by a frame, and must not pop another menu

    labelTime->GetNode().SetActive(!offerItem->hideTimer);
    // ExpireTimeLeft stands first so that it runs, and can fill in timeLeft, during a purchase
    // too. An offer that runs out after the press keeps its popup until the server has answered.
    if (std::string timeLeft; offerItem->ExpireTimeLeft(timeLeft) || purchaseInProgress)
        return labelTime->SetText(ReplaceAll(offerItem->stringTimeTemplate, "#TIME#", timeLeft));

    labelTime->SetText("EXPIRED");
    GameEngineAudio::Instance()->Click();
    menuManager->PopMenu();
}

void GameEngineMenuOfferPopup::OnMenuClose() {
    // The timer's callback works on this popup, so it must not go on ticking after the close.
    CancelTimer(kCountdownTimer);
    Menu::OnMenuClose();
}

void GameEngineMenuOfferPopup::OnBackClicked() {
    // Told before the pop, because popping may let the queue put another offer into offerItem.
    offerItem->OnOfferIgnored();
    GameEngineAudio::Instance()->Click();
    menuManager->PopMenu();
}

void GameEngineMenuOfferPopup::OnNextOfferClicked() {
    PageTo(PlayerAccount::Instance()->GetNextOffer(offerItem));
}

void GameEngineMenuOfferPopup::OnPrevOfferClicked() {
    PageTo(PlayerAccount::Instance()->GetPrevOffer(offerItem));
}

void GameEngineMenuOfferPopup::PageTo(GameEngineOfferItem* offer) {
    // No neighbour means no click sound either.
    if (!offer) return;
    GameEngineAudio::Instance()->Click();
    // Paging is reported as opened from the button. If the list leads back to the offer on show,
    // it is not filled or reported again.
    if (offer != offerItem) ShowOffer(*offer, true);
}

void GameEngineMenuOfferPopup::OnActionClicked() {
    purchaseInProgress = true;
    GameEngineAudio::Instance()->Click();
    // An offer that is not eligible, or has no address to send the player to, closes without a
    // request to the server.
    if (!offerItem->IsEgliable(false) || offerItem->actionURL.empty()) return LeaveQuietly();
    if (!PlayerAccount::Instance()->IsUserLoggedIn()) {
        // Only the server can grant it; closing without a word would look as if it had.
        GetPlatform().ShowToast(kOfflineNotice);
        return LeaveQuietly();
    }

    ShowSpinner();
    LogInfo("IsOfferCompleted");
    // A failed request closes the popup too, which also takes down the spinner.
    const auto onError = [this](const auto&) {
        LogInfo("IsOfferCompleted: error");
        LeaveQuietly();
    };
    PlayerAccount::Instance()->ExecuteCloudScript("IsOfferCompleted", {{"ItemId", offerItem->itemID}},
                                                  Bind(&GameEngineMenuOfferPopup::OnCompletionAnswered), Bind(onError));
}

void GameEngineMenuOfferPopup::OnCompletionAnswered(const Json& answer) {
    // An answer without "Completed" counts as not completed, so nothing is redeemed on an unclear
    // reply.
    const bool isCompleted = TryGetValue<bool>(answer, "Completed").value_or(false);
    LogInfo("IsOfferCompleted: {}", isCompleted);
    if (!isCompleted) {
        // The player does what the offer asks for there, and comes back to press the button again.
        GetPlatform().OpenAddress(GameEngine::MakeAffiliateLink(offerItem->actionURL));
        return LeaveQuietly();
    }

    LogInfo("PerformOffer");
    const auto onError = [this](const auto&) {
        // Reported while the popup is still open and offerItem is surely the offer that failed.
        ReportOffer("RedeemFailed", *offerItem);
        LogInfo("PerformOffer: error");
        LeaveQuietly();
    };
    PlayerAccount::Instance()->ExecuteCloudScript("PerformOffer", {{"ItemId", offerItem->itemID}},
                                                  Bind(&GameEngineMenuOfferPopup::OnPerformAnswered), Bind(onError));
}

void GameEngineMenuOfferPopup::OnPerformAnswered(const Json& answer) {
    // Here a missing "Result" counts as success, the reverse of "Completed": only an explicit
    // false is a failure.
    const bool isRedeemed = TryGetValue<bool>(answer, "Result").value_or(true);
    LogInfo("PerformOffer: {}", FormatBool(isRedeemed));
    ReportOffer(isRedeemed ? "Redeemed" : "RedeemFailed", *offerItem);
    // This has to come before the push below. PopMenu is not told which menu to close, so popping
    // afterwards would hit the reward popup.
    LeaveQuietly();
    if (!isRedeemed) return;

    menuManager->PushMenu(menuManager->menuRewardPopup);
    // offerItem is still the redeemed offer, since the quiet pop lets no next popup follow and
    // refill this one.
    menuManager->menuRewardPopup->ShowPurchasedItem(*offerItem);
    PlayerAccount::Instance()->SpinUpdateConfigurations();
}

void GameEngineMenuOfferPopup::LeaveQuietly() {
    HideSpinner();
    menuManager->PopMenu(true);
}

void GameEngineMenuOfferPopup::UpdateAutoplay() {
    // Autoplay only backs out, so it neither opens an offer's address nor redeems anything.
    if (AutoplayDraws(kAutoplayPressPercent)) OnBackClicked();
}

}  // namespace fw
