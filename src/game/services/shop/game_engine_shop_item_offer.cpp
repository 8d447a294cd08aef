/*
 * Runs the cards whose item is granted for a deed or collected after a wait. Drawing shows the one
 * button that fits the item type, and a press is then dispatched by looking at which button is
 * visible, so the visible button is the card's state. Deeds end in Grant, which asks the account
 * for the item directly; a recharge item goes through PurchaseItem with its store entry instead.
 * Both raise the menu's spinner before the request and leave it to the wrapped answers to lower
 * it.
 */
#include "game/services/shop/game_engine_shop_item_offer.h"

#include "engine/platform/platform.h"
#include "game/account/currency_label_representation.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_device.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/social/menu_login_tarvelle.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

constexpr std::string_view kRechargeTimer = "UpdateRechargeTime";
constexpr float kRechargePeriodSeconds = 0.5f;

void Click() {
    GameEngineAudio::Instance()->Click();
}

bool IsLinkedToFacebook() {
    const PlayerAccount& account = *PlayerAccount::Instance();
    return account.IsUserLoggedIn() && account.userProfile->IsFacebookAccount();
}

}  // namespace

void GameEngineShopItemOffer::SetStoreItem(StoreItemPtr entry) {
    GameEngineShopItem::SetStoreItem(std::move(entry));
    // Replaces the visibility that the base call has just set, so the rules of IsOffered alone
    // decide whether the card is seen.
    GetNode().SetActive(IsOffered());
    ShowButton();

    const online::CurrencyAmounts& bundle = Item().bundledVirtualCurrencies;
    price->SetVirtualCurrency(bundle);
    // An item that brings no currency has no amount to draw, so the price label goes away
    // altogether.
    price->GetNode().SetActive(!bundle.empty());
    UpdateFocusable();
}

bool GameEngineShopItemOffer::IsOffered() const {
    const ItemType type = Item().itemType;
    // Returns before the configuration and availability checks: a recharge item stays in view
    // while it waits, because its button shows the countdown.
    if (type == ItemType::RechargeGrantable) return true;
    const bool opensPage = type == ItemType::FacebookLike || type == ItemType::TwitterLike;
    // Both like types open a web page, so they are withheld where the build has no browser to show
    // it.
    if (opensPage && !GameEngine::buildConfiguration().isWebBrowserSupported()) return false;
    if (type == ItemType::RateApp && GameEngineDevice::Instance()->IsAndroidTV()) return false;
    return Item().configurationReceived && Item().IsAvailable();
}

void GameEngineShopItemOffer::ShowButton() {
    // OnButtonClicked takes the first visible button as the deed, so one left over from an earlier
    // draw would start the wrong action. An item type without a case below leaves them all hidden,
    // and a press then does nothing.
    for (GameEngineShopItemPurchasableButton* button : buttons) button->Show(false);
    switch (Item().itemType) {
        case ItemType::VideoWatch: return buttonVideo->Show();
        case ItemType::FacebookLike: return buttonLikeFacebook->Show();
        case ItemType::TwitterLike: return buttonTwitter->Show();
        case ItemType::RateApp: return buttonRate->Show();
        case ItemType::FacebookAccount: return buttonLinkFacebook->ShowHint(IsLinkedToFacebook() ? "GET" : "LOGIN");
        case ItemType::RechargeGrantable:
            // Every redraw passes here again; the check keeps the one running timer instead of
            // starting another.
            if (!HasTimer(kRechargeTimer))
                Every(kRechargeTimer, kRechargePeriodSeconds, kRechargePeriodSeconds, [this] { UpdateRechargeTime(); });
            return UpdateRechargeGrantable();
        default: return;
    }
}

void GameEngineShopItemOffer::UpdateRechargeGrantable() {
    // Three states share this number: above zero is the wait, zero means ready, and below zero
    // means not to be had. With 3725 the button reads NEXT IN over 01:02:05.
    const int seconds = Item().availableInSeconds();
    if (seconds > 0)
        buttonGrantable->ShowHint("NEXT IN\n" + ClockText(seconds));
    else
        buttonGrantable->ShowHint(seconds == 0 ? "COLLECT" : "NOT AVAILABLE");
}

void GameEngineShopItemOffer::OnButtonClicked() {
    if (buttonVideo->IsShown()) return OnWatchVideo();
    if (buttonLikeFacebook->IsShown()) return OnFacebookLike();
    if (buttonTwitter->IsShown()) return OnTwitterLike();
    if (buttonRate->IsShown()) return OnRateApp();
    if (buttonLinkFacebook->IsShown()) return OnFacebookLink();
    // This button is also visible during the wait, so being shown is not enough here: the press
    // counts only at exactly zero.
    if (buttonGrantable->IsShown() && Item().availableInSeconds() == 0) OnGrantableItem();
}

void GameEngineShopItemOffer::Grant() {
    GameEngineAnalytics::Instance()->AddVirtualCurrency(&Item());
    OwnerMenu().ShowSpinner();
    // Through the menu, so that the spinner goes also when the card is gone by then.
    PlayerAccount::Instance()->GrantItem(
        Item(), AfterSpinner([this] { OnGranted(); }),
        AfterSpinner([this](const GameEnginePlayerAccountError& error) { OnGrantError(error); }));
}

void GameEngineShopItemOffer::OnGranted() {
    OwnerMenu().HideSpinner();
    // Comes last because the shop menu may destroy the card in this call; nothing after it could
    // rely on the members.
    ShowPurchase();
}

void GameEngineShopItemOffer::OnGrantError(const GameEnginePlayerAccountError& /*error*/) {
    OwnerMenu().HideSpinner();
}

void GameEngineShopItemOffer::GrantForVisit() {
    constexpr float kRedrawDelaySeconds = 3;
    Click();
    Grant();
    // The redraw goes through the panel and so reaches all its cards, three seconds after the
    // press rather than when the grant is answered.
    After("UpdateAllItems", kRedrawDelaySeconds, [this] { UpdateAllItems(); });
}

void GameEngineShopItemOffer::OnWatchVideo() {
    Click();
    // The press itself grants nothing: Grant is handed over as the callback of the video.
    GameEngineAds::Instance()->ShowRewardedVideo(OwnerMenu(), "Shop", Bind(&GameEngineShopItemOffer::Grant));
}

void GameEngineShopItemOffer::OnFacebookLike() {
    GrantForVisit();
    GetPlatform().OpenAddress(GameEngine::buildConfiguration().likePageURL);
}

void GameEngineShopItemOffer::OnTwitterLike() {
    GrantForVisit();
    GetPlatform().OpenAddress(GameEngine::buildConfiguration().followPageURL);
}

void GameEngineShopItemOffer::OnRateApp() {
    GrantForVisit();
    GameEngine::Instance()->AskToRateApp(true);
}

void GameEngineShopItemOffer::OnFacebookLink() {
    Click();
    // An unlinked account is only sent to the login here. The callback redraws the cards, which
    // turns LOGIN into GET once the account is linked, and it takes another press to reach the
    // grant.
    if (!IsLinkedToFacebook())
        return OwnerMenu().menuManager->menuLoginTarvelle->PushForSocialLogin(Bind([this] { UpdateAllItems(); }));
    Grant();
    UpdateAllItems();
}

void GameEngineShopItemOffer::OnGrantableItem() {
    Click();
    // The time is read again after the check in OnButtonClicked, as this method is public and can
    // be called without it.
    if (Item().availableInSeconds() != 0) return;
    // Runs while the spinner is still up, so the new countdown is drawn before the menu takes
    // input again. ShowPurchase is passed separately to follow it, since it may destroy the card.
    const auto onCollected = [this] {
        GameEngineAnalytics::Instance()->AddVirtualCurrency(&Item());
        UpdateAllItems();
    };
    const auto onError = [this](const GameEnginePlayerAccountError&) { UpdateAllItems(); };
    OwnerMenu().ShowPurchasingSpinner();
    PlayerAccount::Instance()->PurchaseItem(storeItem, RedrawThenAfterSpinner(onCollected, [this] { ShowPurchase(); }),
                                            AfterSpinner(onError));
}

}  // namespace fw
