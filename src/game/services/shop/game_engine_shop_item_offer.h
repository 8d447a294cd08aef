#pragma once

#include <vector>

#include "game/services/shop/game_engine_shop_item.h"

namespace fw {

struct GameEnginePlayerAccountError;

/// The card of an item that is earned by a deed, or collected when its time has come. The item's type picks the button.
class GameEngineShopItemOffer : public GameEngineShopItem {
public:
    Required<GameEngineShopItemPurchasableButton> buttonVideo, buttonLikeFacebook, buttonTwitter, buttonRate;
    Required<GameEngineShopItemPurchasableButton> buttonLinkFacebook, buttonGrantable;
    std::vector<Handle<GameEngineShopItemPurchasableButton>> buttons;    // all of them
    Required<GameEnginePlayerAccountCurrencyLabelRepresentation> price;  // what the item brings

    void SetStoreItem(StoreItemPtr entry) override;
    void UpdateRechargeGrantable();
    void UpdateRechargeTime() { UpdateRechargeGrantable(); }

    /// Does the deed of the button that is shown.
    void OnButtonClicked();
    void OnWatchVideo();
    /// These three grant the item at the press, whatever the player does on the page that opens.
    void OnFacebookLike();
    void OnTwitterLike();
    void OnRateApp();
    void OnFacebookLink();
    void OnGrantableItem();
    void OnGranted();
    /// The card stays as it was; the player is not told.
    void OnGrantError(const GameEnginePlayerAccountError& error);

private:
    bool IsOffered() const;
    void ShowButton();
    void Grant();
    void GrantForVisit();
};

}  // namespace fw
