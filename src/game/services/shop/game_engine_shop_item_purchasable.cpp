/*
 * Keeps the card of a purchasable item in step with what the player owns, can afford and has left
 * to use. A redraw hides all buttons and then lets ownership, price, uses and expiry each show
 * theirs, in an order that matters because later steps test or replace what earlier ones showed. A
 * timer repeats the expiry step while time remains and triggers a full button redraw when it runs
 * out. A purchase redraws the card before the shop menu hears of it.
 */
#include "game/services/shop/game_engine_shop_item_purchasable.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "game/account/currency_label_representation.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_misc.h"
#include "game/services/shop/game_engine_shop_item_panel_attribute.h"
#include "game/services/shop/game_engine_shop_panel.h"

namespace fw {
namespace {

constexpr std::string_view kExpireTimer = "UpdateExpireTime";
constexpr float kExpirePeriodSeconds = 0.5f;
constexpr float kUnaffordableAlpha = 0.5f;

std::string WithCount(const std::string& pattern, int count) {
    // A pattern of x#COUNT# with 5 gives x5; an empty pattern gives the bare 5.
    return pattern.empty() ? std::to_string(count) : ReplaceAll(pattern, "#COUNT#", std::to_string(count));
}

std::string DaysText(int days) {
    if (days == 0) return "";
    return days == 1 ? "1 Day, " : fmt::format("{} Days, ", days);
}

}  // namespace

void GameEngineShopItemPurchasable::SetStoreItem(StoreItemPtr entry) {
    GameEngineShopItem::SetStoreItem(std::move(entry));
    // Has to precede UpdateButtons, which switches the panel on again if the item is still locked.
    if (panelLocked) panelLocked->SetActive(false);
    // SetExpire returns early for an item without time left and would leave the timer of the
    // previous draw running.
    CancelTimer(kExpireTimer);
    UpdateButtons();
    CreateAttributes();
    UpdateFocusable();
}

void GameEngineShopItemPurchasable::UpdateButtons() {
    for (GameEngineShopItemPurchasableButton* button : buttons) button->Show(false);
    // Goes before the purchase button, because ShowsOwned reads whether this step made the owning
    // button visible.
    EnableOwningButton();
    if (!ShowsOwned()) EnablePurchaseButton();
    SetUses();
    // Follows SetUses, since both write to the same button and the time left is to replace the
    // uses left.
    SetExpire();
    // The item's own hint is the last resort, used only if neither uses nor time has claimed the
    // button.
    if (CanShowConsumable() && !buttonConsumable->IsShown() && !Item().purchaseHint.empty())
        buttonConsumable->ShowHint(Item().purchaseHint);
}

void GameEngineShopItemPurchasable::EnableOwningButton() {
    if (buttonOwn && !storeItem->CanPurchaseItem() && storeItem->IsMaxiumumOwned()) buttonOwn->ShowHint("YOURS");
}

void GameEngineShopItemPurchasable::EnablePurchaseButton() {
    // An earlier draw may have dimmed the button for lack of funds.
    buttonPurchase->canvasGroup().alpha = 1;
    ShowPrice();
    if (storeItem->CanPurchaseItem()) {
        buttonPurchase->Show();
    } else if (IsLocked()) {
        if (panelLocked) panelLocked->SetActive(true);
    } else if (!storeItem->IsFundable()) {
        buttonPurchase->canvasGroup().alpha = kUnaffordableAlpha;
        buttonPurchase->Show();
    }
}

void GameEngineShopItemPurchasable::ShowPrice() {
    auto* price = buttonPurchase->price.Get();
    const bool showsPrice = price && storeItem->IsPurchasableWithVirtualCurrency();
    if (price) price->GetNode().SetActive(showsPrice);
    if (showsPrice) price->SetVirtualCurrency(storeItem->prices);

    ui::Label* hint = buttonPurchase->labelHint;
    if (!hint) return;
    const std::string& pattern = Item().consumablePurchaseCountTemplate;
    // The count is shown only beside a price, and only if the item has a template for it.
    hint->GetNode().SetActive(showsPrice && !pattern.empty());
    if (hint->GetNode().IsActive()) hint->SetText(WithCount(pattern, Item().GetPurchasableCount()));
}

void GameEngineShopItemPurchasable::SetUses() {
    if (!CanShowConsumable()) return;
    buttonConsumable->Show(false);
    if (buttonConsumable->price) buttonConsumable->price->GetNode().SetActive(false);
    if (const int uses = Item().RemainingUses(); uses > 0)
        buttonConsumable->ShowHint(WithCount(Item().consumableCountTemplate, uses));
}

void GameEngineShopItemPurchasable::SetExpire() {
    if (Item().ExpiresInSeconds() <= 0) return;
    // Draws at once, as the timer's first tick comes half a period later.
    UpdateExpireTime();
    CancelTimer(kExpireTimer);
    Every(kExpireTimer, kExpirePeriodSeconds, kExpirePeriodSeconds, [this] { UpdateExpireTime(); });
}

void GameEngineShopItemPurchasable::UpdateExpireTime() {
    constexpr int kDaySeconds = 24 * 3600;
    if (!CanShowConsumable()) return;
    const int seconds = Item().ExpiresInSeconds();
    // The timer is cancelled first, then everything is redrawn. This does not loop: SetExpire,
    // called from UpdateButtons, returns at once when no time is left.
    if (seconds <= 0) {
        CancelTimer(kExpireTimer);
        return UpdateButtons();
    }
    // 93784 seconds split into 1 day and 7384 seconds, shown as "1 Day, 02:03:04".
    buttonConsumable->ShowHint("EXPIRES IN\n" + DaysText(seconds / kDaySeconds) + ClockText(seconds % kDaySeconds));
    // The time left takes the place of the ownership word. The purchase button does not come back,
    // because UpdateButtons decided on it before this.
    if (buttonOwn && !Item().isStackable) buttonOwn->Show(false);
}

void GameEngineShopItemPurchasable::CreateAttributes() {
    if (!panelAttributes) return;
    // Each SetStoreItem comes through here, so without this the bars would pile up.
    GameEngineMisc::DestroyChildObjects(*panelAttributes);
    // The bars keep the addresses of the attribute and the item, not copies, so both have to live
    // as long as the bars.
    for (const GameEngineItemAttribute* attribute : Item().attributes)
        if (attribute->display) templatePanelAttribute.Instantiate(panelAttributes).SetAttribute(*attribute, Item());
}

void GameEngineShopItemPurchasable::UpdateAttributes() {
    if (!panelAttributes || !storeItem) return;
    for (auto* bar : panelAttributes->GetAllInChildren<GameEngineShopItemPanelAttribute>()) bar->UpdateValue();
}

void GameEngineShopItemPurchasable::OnPurchaseClicked() {
    // The ownership limit also covers an item that does not stack and still has time or uses left.
    if ((panelLocked && panelLocked->IsActive()) || storeItem->IsMaxiumumOwned()) return;
    GameEngineAudio::Instance()->Click();
    Purchase(storeItem);
}

void GameEngineShopItemPurchasable::Purchase(const StoreItemPtr& entry) {
    // Redraws with the card's own entry, which may differ from the one bought when the call came
    // through PurchaseOverride.
    const auto redraw = [this] { SetStoreItem(storeItem); };
    // The entry is captured by value because the reference parameter may be gone by the time of
    // the answer; its currency is the one reported as short.
    const auto onError = [this, entry](const GameEnginePlayerAccountErrorPurchase& error) {
        if (error.insufficientFunds) panelItems->OnInsufficientFunds(*this, entry->prices.purchaseCurrencyID);
    };
    OwnerMenu().ShowPurchasingSpinner();
    PlayerAccount::Instance()->PurchaseItem(entry, RedrawThenAfterSpinner(redraw, [this] { ShowPurchase(); }),
                                            AfterSpinner(onError));
}

}  // namespace fw
