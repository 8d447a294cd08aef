#pragma once

// The cards of the game's own goods.

#include "engine/ui/scroll_area.h"
#include "game/services/shop/game_engine_shop_item_purchasable.h"

namespace fw {

class ChatDefinition;
class ChatMessage;
class GameEngineScrollView;

/// A card that the catalog's "Rank" can lock.
class ShopItemPurchasable : public GameEngineShopItemPurchasable {
public:
    Handle<ui::Label> labelInfoPanelHeader, labelInfoPanelText;

    /// Also writes the rank into `labelLockedText`.
    bool IsLocked() override;
    void ShowInfoPanel() override;
};

/// A bike or a rider, with a live preview. Once owned it can be selected.
class ShopItemCharacterBike : public ShopItemPurchasable {
public:
    Required<Node> buttonLocked;
    Required<Node> finger;  // points at the next one to buy
    Required<Node> stampSelected;
    Required<ui::Button> buttonSelect;  // its node carries an image
    Required<ui::Image> characterRawImage, bikeRawImage;
    Sound selectSound;

    void SetStoreItem(StoreItemPtr entry) override;
    /// It reads the buttons as they are, so within SetStoreItem those of the redraw before.
    void UpdateRepresentation() override;
    void OnSelectClicked();

private:
    void OnUpdate() override;
    void ShowSelection();
};

/// The list of a chat pack's phrases.
class PanelInfoChat : public Component {
public:
    Required<GameEngineScrollView> scrollView;
    Required<ui::ScrollArea> scrollRect;
    Required<ui::Label> label;
    Template<ChatMessage> templateChatMessage;

    void Clean();
    void Rebuild(ChatDefinition& chatPack);
};

/// Its info panel carries a PanelInfoChat.
class ShopItemChatPack : public ShopItemPurchasable {
public:
    Required<ui::Label> labelDescriptionChat;

    void SetStoreItem(StoreItemPtr entry) override;
    void ShowInfoPanel() override;
};

/// A pack of coins or cash.
class ShopItemPurchasableCurrency : public ShopItemPurchasable {
public:
    Required<ui::Label> labelBaseCoins, labelFree, labelTotalCoins;
    Handle<ui::Image> imageCurrencyStack;

    void SetStoreItem(StoreItemPtr entry) override;
};

/// The picture and name of a good that an offer brought. Only a look.
class OfferPurchasedNode : public Component {
public:
    Handle<ui::Image> image;
    Handle<ui::Label> label;
};

}  // namespace fw
