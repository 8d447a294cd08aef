#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/selectable.h"

namespace fw {

class GameEngineItemDefinition;
class GameEngineShopPanel;

/// The item categories and store ids that the shop knows by name.
namespace shop_category {
inline constexpr const char* kBike = "Bike";
inline constexpr const char* kCharacter = "Character";
inline constexpr const char* kCoins = "Coins";
inline constexpr const char* kCash = "Cash";
inline constexpr const char* kOffers = "Offers";
}  // namespace shop_category

/// One page of the shop. Its node carries the button that leads there.
class ShopCategoryNode : public Component {
public:
    Handle<Node> panelItemsAvailable;  // shown while something on the page can be bought
    Required<GameEngineShopPanel> shopPanel;
    Required<ui::ScrollArea> scrollRect;
    std::string categories;  // a comma-separated list
    std::string storeID;
    std::string headerText, headerTextSmall;
    std::vector<GameEngineItemDefinition*> itemsForAvailableSign;  // gifts that also show the mark when they are due

    ui::Button& button() const { return GetNode().Require<ui::Button>(); }
    bool Lists(std::string_view category) const;
    bool HasItemsAvailable() const;
};

class ShopCategoryOverview : public Component {
public:
    std::vector<Handle<ShopCategoryNode>> shopCategoryNodes;  // in the order of their buttons
};

}  // namespace fw
