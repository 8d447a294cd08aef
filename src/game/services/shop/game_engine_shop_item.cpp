/*
 * Draws one store entry as a card: the name, texts, picture and sales badges come from the entry
 * and its item definition. SetStoreItem keeps the entry before anything is drawn, and the other
 * drawing methods read through it, so it has to run first. A finished purchase travels from the
 * card through its panel to the shop menu.
 */
#include "game/services/shop/game_engine_shop_item.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/menus_race/shop/menu_shop.h"
#include "game/services/shop/game_engine_shop_panel.h"

namespace fw {

void GameEngineShopItemPurchasableButton::ShowHint(const std::string& text) {
    labelHint->SetText(text);
    labelHint->GetNode().SetActive(true);
    Show();
}

void GameEngineShopItem::OnCreate() {
    if (panelInfo) panelInfo->SetActive(false);
}

void GameEngineShopItem::SetStoreItem(StoreItemPtr entry) {
    storeItem = std::move(entry);
    UpdateRepresentation();
    // A cloud-enabled item stays hidden until its configuration has arrived; a subclass may decide
    // anew after this call.
    GetNode().SetActive(!Item().itemIsCloudEnabled || Item().configurationReceived);
    UpdateSalesText();
}

void GameEngineShopItem::UpdateRepresentation() {
    const GameEngineItemDefinition& item = Item();
    if (imageBackround) imageBackround->color = item.itemNodeColorOverride;
    if (labelName) labelName->SetText(ToUpper(item.itemName));
    if (labelDescription) {
        labelDescription->SetText(item.itemDescription);
        labelDescription->GetNode().SetActive(!item.itemDescription.empty() && item.showItemDescriptionInShop);
    }
    // Without a sprite the picture keeps what it showed before, while the text over it is hidden
    // below.
    if (imagePreview && item.itemSprite) imagePreview->sprite = item.itemSprite;
    if (labelImageText) {
        labelImageText->SetText(item.itemSpriteText);
        labelImageText->color = item.itemSpriteTextColor;
        labelImageText->GetNode().SetActive(item.itemSprite && !item.itemSpriteText.empty());
    }
}

void GameEngineShopItem::UpdateSalesText() {
    ShowSalesText("SalesText", *panelSalesText, *labelSalesText);
    if (panelSalesText2) ShowSalesText("SalesText2", *panelSalesText2, *labelSalesText2);
}

// The entry's own data wins over the item's. The fallback depends on the key being absent, so an
// entry that has the key with an empty text hides the badge even if the item has a text.
void GameEngineShopItem::ShowSalesText(const char* key, Node& badge, ui::Label& label) const {
    const Json* value = FindMember(storeItem->customData, key);
    if (!value) value = FindMember(Item().itemCustomStoreData, key);
    label.SetText(value ? TextForm(*value) : "");
    badge.SetActive(!label.Text().empty());
}

void GameEngineShopItem::UpdateFocusable() {
    // The base GetFocusable answers null to the active-only question, so the focus moves only for
    // a subclass that answers otherwise.
    if (ui::Selectable* focusable = GetFocusable(true)) GameEngineInput::SetSelectedObject(&focusable->GetNode());
}

void GameEngineShopItem::OnInfoClicked() {
    if (!panelInfo) return;
    GameEngineAudio::Instance()->Click();
    panelInfo->SetActive(!panelInfo->IsActive());
    if (panelInfo->IsActive()) ShowInfoPanel();
}

Menu& GameEngineShopItem::OwnerMenu() const {
    // Both handles are followed unchecked: the panel sets panelItems when it makes the card, and
    // the panel's owner has to have set its menu.
    return *panelItems->menu;
}

void GameEngineShopItem::ShowPurchase() {
    OwnerMenu().GetNode().Require<MenuShop>().OnItemPurchased(*this);
}

std::string GameEngineShopItem::ClockText(int seconds) {
    // Hours are not wrapped at a day, whereas minutes and seconds wrap at 60: 3725 gives 01:02:05.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace fw
