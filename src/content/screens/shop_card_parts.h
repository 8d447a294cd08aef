#pragma once

// What the shop's cards have in common, and what they share with its screen.

#include "content/kit/kit.h"
#include "game/services/shop/shop_items.h"

namespace fw::content {

/// What the turntable's two cameras draw and every carousel card shows. Reach it through Service.
struct TurntableViews {
    static constexpr glm::ivec2 kPixels{760, 560};

    TexturePtr bike = std::make_shared<Texture>(kPixels.x, kPixels.y);
    TexturePtr rider = std::make_shared<Texture>(kPixels.x, kPixels.y);
};

inline constexpr float kShopCardSpacing = 14;
/// A carousel card's showroom is all of it but this much at the right.
inline constexpr float kShowcaseDetailsWidth = 400;

/// Looks like a button and fills its parent, but leaves the click to the card.
GameEngineShopItemPurchasableButton& ButtonFace(kit::NodeRef parent, std::string name, Color color, float textSize,
                                                std::string caption = {}, std::string_view icon = {});
GameEnginePlayerAccountCurrencyLabelRepresentation& CurrencyLabel(kit::NodeRef parent, float textSize);
/// Fills `slot` with the price and with what stands in its place while the card is locked.
void AddPriceFaces(ShopItemPurchasable& card, kit::NodeRef slot, float textSize);
/// Two badges in a row, which the caller places.
Node& AddSalesBadges(GameEngineShopItem& card, kit::NodeRef parent);

void BuildShowcaseCard(Node& root);

}  // namespace fw::content
