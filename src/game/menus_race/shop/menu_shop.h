#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "game/menu_framework/menu.h"

namespace fw {

class GameEngineItemDefinition;
class GameEngineShopItem;
class GameEngineShopPanel;
class GameEngineSnapScrollView;
class PlayerBiker;
class ShopCategoryNode;
class ShopCategoryOverview;
class ShopItemCharacterBike;

/// The shop: bikes and riders on carousels beside a turntable, and lists of packs and offers. It opens on the bikes;
/// a caller shows it and then chooses another page.
///
/// A reduced page leaves out what would not help the player to pay `requiredPrice`. Asking for the page that is shown
/// changes nothing, unless `selectedCategoryNode` is cleared first.
class MenuShop : public Menu {
public:
    Required<ShopCategoryOverview> shopCategoryOverview;
    Required<GameEngineShopPanel> showPanelItems;
    std::vector<Handle<ui::ScrollArea>> scrollRects;  // each under a parent of its own, which is the page
    Required<Menu> menuMain;
    Required<ui::Label> labelHeader, labelHeaderSmall;
    Required<ui::Button> buttonBack;
    Required<PlayerBiker> playerBiker;  // the preview

    Handle<ShopCategoryNode> selectedCategoryNode;

    /// "Bike", "Character", "Coins", "Cash" or "Offers". `selectItem` is a bike to turn to, or null.
    void ShowCategoryFor(const std::string& category, const GameEngineItemDefinition* selectItem = nullptr,
                         bool showReducedShop = false, int requiredPrice = 0);
    /// The packs of "CN" or "CA". A given text replaces the sub-header.
    void ShowCurrency(const std::string& currency, const std::optional<std::string>& subHeaderText = {},
                      bool showReducedShop = false, int requiredPrice = 0);
    /// Also hides the other pages' buttons. Unless empty, `categoryOverride` names the item categories to list.
    void OnlyShowCategoryFor(const std::string& category, const std::string& categoryOverride,
                             const std::optional<std::string>& subHeaderText, bool showReducedShop, int requiredPrice);
    void ShowCategoryFromNode(ShopCategoryNode& node, const std::string& categoryOverride,
                              const GameEngineItemDefinition* selectItem, bool showReducedShop, int requiredPrice);
    static void ShowCategoryButtonFromNode(ShopCategoryNode& node, bool visible);

    // What the cards and the panel report.
    void OnItemPurchased(GameEngineShopItem& card);
    void OnInsufficientFunds(GameEngineShopItem& card, const std::string& currency);
    void OnItemsChanged();

    /// Refreshes the buttons' availability marks and their links down to the page.
    void UpdateCategories();
    /// Makes the coin store's video entries stand for the reward of the player's rank.
    static void SetVideoReward();
    void OnBackClicked();
    void OnAccountInfoUpdated();
    void OnReLoginRequired();

    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnMenuClose() override;
    void OnMenuClosed() override;

private:
    static constexpr int kNoPage = -1;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void UpdateAutoplay() override;

    void ShowPageFrame(ShopCategoryNode& node);
    void LinkCardsToCategoryButton();

    // The carousels and the preview (menu_shop_carousel.cpp)
    /// Null while a list is shown.
    GameEngineSnapScrollView* Carousel() const;
    void ActivatePreview(const ShopCategoryNode& node);
    int StartPage(const ShopCategoryNode& node, const GameEngineItemDefinition* selectItem) const;
    void JumpToStartPage(GameEngineSnapScrollView& carousel, const GameEngineItemDefinition* selectItem);
    void OnSnapPageChange(int page, Node* child);
    void LinkCarousel(ShopItemCharacterBike& card) const;
    void PreviewCharacter(const GameEngineItemDefinition& character, int page);
    void PreviewBike(const GameEngineItemDefinition& bike, int page);
    void LiftBike() const;
    void TurnBike() const;

    // Carousel pages, forgotten when the menu has closed.
    int lastDrop = kNoPage;  // where the bike was last dropped on to the turntable
    int lastSnapPage = kNoPage;
    int lastSelectedBike = kNoPage;
    int lastSelectedCharacter = kNoPage;
    std::vector<int> lastTaunts;
};

}  // namespace fw
