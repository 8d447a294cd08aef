/*
 * Fills the notification popup from a single message. ShowNotification first hides the optional
 * panels, icons and picture, since the popup may still hold the state of an earlier message, and
 * the later steps switch on what this one provides. Pictures are set in rising order of priority,
 * so the last one stands: the item's, the store item's, the original offer's, then the message's
 * own.
 */
#include "game/menus_race/messages/menu_notification_popup.h"

#include "engine/core/lookup.h"
#include "engine/core/text.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_engine_store.h"

namespace fw {
namespace {

/// Shows the icon of that currency, if it is one of the two, and hides the other.
void ShowCurrencyIcon(std::string_view code, const ui::Image& coins, const ui::Image& cash) {
    // An empty code matches neither constant and hides both icons, which is how callers clear a
    // pair.
    coins.GetNode().SetActive(code == currency::kCoins);
    cash.GetNode().SetActive(code == currency::kCash);
}

bool IsCoinsOrCash(std::string_view code) {
    return code == currency::kCoins || code == currency::kCash;
}

/// Null for a name that is empty or not in the list.
template <class Record>
const Record* FindNamed(const std::vector<Record>& records, const std::string& name) {
    // The projection compares names only, and the first match wins where a name is repeated. The
    // result points into the vector, so it lasts only while the vector is unchanged.
    const auto found = std::ranges::find(records, name, &Record::name);
    return name.empty() || found == records.end() ? nullptr : &*found;
}

}  // namespace

void MenuNotificationPopup::OnCreate() {
    Menu::OnCreate();
    // Taken before ShowTexts first alters the padding; read later, it could be an already reduced
    // value.
    layoutContentRectOffset = layoutContent->Padding();
}

void MenuNotificationPopup::ShowNotification(NotificationPtr message) {
    notification = std::move(message);
    notification->MarkRead();

    panelBundle->SetActive(false);
    panelActionDesc->SetActive(false);
    imageActionDescStrikeThrough->GetNode().SetActive(false);
    ShowCurrencyIcon({}, *imageActionDescCoins, *imageActionDescCash);
    image->GetNode().SetActive(false);

    ShowTexts();
    if (notification->ItemDefinition) ShowPicture(notification->ItemDefinition->itemSprite);
    // Runs without a reward too, so that the label and icons of an earlier message are replaced. A
    // store item then overwrites them with its price.
    ShowActionAmount(notification->RewardCurrency, notification->RewardCurrencyValue);
    if (notification->StoreItem) ShowStoreItem();
    if (SpritePtr own = PictureOf(*notification)) ShowPicture(std::move(own));
    if (const MenuTitleNewsSounds* sound = FindNamed(sounds, notification->Sound))
        GameEngineAudio::Instance()->PlayOneShot(sound->audioClip, true, 1);
}

void MenuNotificationPopup::ShowTexts() {
    const bool hasTitle = !notification->Title.empty();
    const bool hasMessage = !notification->Message.empty();
    labelTopHeader->SetText(notification->TopHeader.empty() ? "NOTIFICATION" : notification->TopHeader);
    labelHeader->SetText(notification->Title);
    labelHeader->GetNode().SetActive(hasTitle);
    labelDescription->SetText(notification->Message);
    labelDescription->GetNode().SetActive(hasMessage);

    // Each message starts from the built padding, so cuts don't add up. With 20 above and 30
    // below, a text without a title gets 0 and 0, while a title alone keeps both.
    ui::Margins padding = layoutContentRectOffset;
    if (!hasTitle) padding.top = 0;
    if (hasMessage) padding.bottom = 0;
    layoutContent->SetPadding(padding);
}

void MenuNotificationPopup::ShowActionAmount(const std::string& currency, int amount) {
    labelAction->SetText(notification->ActionLabel + (IsCoinsOrCash(currency) ? " " + FormatGrouped(amount) : ""));
    ShowCurrencyIcon(currency, *imageCoins, *imageCash);
}

void MenuNotificationPopup::ShowStoreItem() {
    const GameEngineStoreItem& entry = *notification->StoreItem;
    const int price = entry.prices.purchasePrice;
    // A price of zero or less passes an empty currency, which leaves the bare action label without
    // a number or an icon.
    ShowActionAmount(price > 0 ? entry.prices.purchaseCurrencyID : "", price);
    ShowPicture(entry.itemDefinition->itemSprite);
    if (notification->ShowOriginalPrice) ShowOriginalPrice();
    if (notification->ShowBundleContents) ShowBundleContents();
}

void MenuNotificationPopup::ShowOriginalPrice() {
    // A written override takes precedence even if it can't be used: unless it is a whole number,
    // one space and the code of coins or cash, no old price appears, and the original store item
    // isn't consulted.
    if (!notification->OriginalPriceOverride.empty()) {
        const std::vector<std::string> parts = Split(notification->OriginalPriceOverride, ' ');
        const std::optional<int> price = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
        if (price && IsCoinsOrCash(parts[1])) ShowOldPrice(std::to_string(*price), parts[1]);
    } else if (const StoreItemPtr& original = notification->StoreItemOriginal) {
        ShowOldPrice(FormatGrouped(original->prices.purchasePrice), original->prices.purchaseCurrencyID);
        ShowPicture(original->itemDefinition->itemSprite);
    }
}

void MenuNotificationPopup::ShowOldPrice(const std::string& price, const std::string& currency) {
    panelActionDesc->SetActive(true);
    labelActionDesc->SetText(price);
    ShowCurrencyIcon(currency, *imageActionDescCoins, *imageActionDescCash);
    imageActionDescStrikeThrough->GetNode().SetActive(true);
}

void MenuNotificationPopup::ShowBundleContents() {
    const StoreItemPtr source =
        notification->StoreItemOriginal ? notification->StoreItemOriginal : notification->StoreItem;
    const online::CurrencyAmounts& bundled = source->itemDefinition->bundledVirtualCurrencies;
    // One currency is shown, and cash wins by being listed at all: 500 coins with 20 cash shows 20
    // and the cash icon. With neither listed, the amount is null and the label stays empty.
    const std::string code = bundled.count(currency::kCash) ? currency::kCash : currency::kCoins;
    const int* amount = FindValue(bundled, code);

    panelBundle->SetActive(!bundled.empty());
    labelBundle->SetText(amount ? FormatGrouped(*amount) : "");
    ShowCurrencyIcon(amount ? code : "", *imageBundleCoins, *imageBundleCash);
}

void MenuNotificationPopup::ShowPicture(SpritePtr sprite) {
    image->sprite = std::move(sprite);
    image->GetNode().SetActive(true);
}

SpritePtr MenuNotificationPopup::PictureOf(const GameEnginePlayerAccountNotification& message) const {
    if (message.texture) return Sprite::FromTexture(message.texture);
    const MenuTitleNewsImages* named = FindNamed(images, message.Image);
    return named ? named->sprite : nullptr;
}

}  // namespace fw
