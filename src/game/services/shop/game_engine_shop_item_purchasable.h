#pragma once

#include <vector>

#include "game/services/shop/game_engine_shop_item.h"

namespace fw {

class GameEngineShopItemPanelAttribute;

/// The card of an item that is sold for a virtual currency.
class GameEngineShopItemPurchasable : public GameEngineShopItem {
public:
    Required<GameEngineShopItemPurchasableButton> buttonPurchase;
    Handle<GameEngineShopItemPurchasableButton> buttonConsumable;  // uses left, time left, or the item's hint
    Handle<GameEngineShopItemPurchasableButton> buttonOwn;
    std::vector<Handle<GameEngineShopItemPurchasableButton>> buttons;  // all of them
    Handle<Node> panelAttributes;
    Template<GameEngineShopItemPanelAttribute> templatePanelAttribute;
    Handle<Node> panelLocked;  // shown in place of the price
    Handle<ui::Label> labelLockedText;

    void SetStoreItem(StoreItemPtr entry) override;
    void UpdateButtons();
    void CreateAttributes();
    void UpdateAttributes();
    virtual bool IsLocked() { return false; }
    bool ShowsOwned() const { return buttonOwn && buttonOwn->IsShown(); }

    void OnPurchaseClicked();
    void PurchaseOverride(const StoreItemPtr& overrideStoreItem) override { Purchase(overrideStoreItem); }

private:
    bool CanShowConsumable() const { return buttonConsumable && buttonConsumable->labelHint; }
    void EnableOwningButton();
    void EnablePurchaseButton();
    void ShowPrice();
    void SetUses();
    void SetExpire();
    void UpdateExpireTime();
    void Purchase(const StoreItemPtr& entry);
};

}  // namespace fw
