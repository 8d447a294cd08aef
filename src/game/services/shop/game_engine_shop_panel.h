#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/items/game_engine_store.h"
#include "game/menu_framework/game_engine_scroll_view.h"

namespace fw {

class GameEngineShopCategoryPanel;
class GameEngineShopItem;
class Menu;
class MenuManager;

/// An item category whose cards get a header.
struct GameEngineShopPanelCategory {
    std::string categoryName;
    std::string categoryTitle;
    Template<GameEngineShopCategoryPanel> templateCategoryPanel;
};

/// A header among the cards. Its node carries an image and a group, and has a label below it.
class GameEngineShopCategoryPanel : public Component {
public:
    GameEngineShopPanelCategory category;

    void SetCategoryItem(const GameEngineShopPanelCategory& shown, const GameEngineItemDefinition& itemDefinition);
};

/// Shows a store as cards in a scroll area.
class GameEngineShopPanel : public Component {
public:
    using Cards = std::vector<Handle<GameEngineShopItem>>;

    Required<GameEngineScrollView> scrollView;
    Required<ui::ScrollArea> scrollRect;  // its content holds the cards; the owner may change it
    std::string initialStoreID;
    std::vector<GameEngineShopPanelCategory> categoriesList;
    bool isGridLayout = false;     // links the cards under each header in four columns
    int gridColumns = 4;           // configured, but the grid always has four
    float fadeNodesDelay = 0.03f;  // s from one card to the next
    float fadeNodesTime = 0.2f;    // s; 0 shows all at once

    // Set by the owner.
    Handle<Menu> menu;
    Handle<MenuManager> menuManager;
    std::function<void(GameEngineShopItem&, const std::string& currency)> onInsufficientFunds;
    std::function<void()> onItemsChanged;

    GameEngineStore* store = nullptr;
    Cards items;
    std::vector<Cards> categories;  // the cards under each header

    void SelectStore(const std::string& storeID);
    void Clean();
    /// The filter is a comma-separated list of item categories; an empty one admits all.
    void Rebuild(const std::string& filterCategories = {});
    /// Redraws the cards that there are.
    void UpdateItems();
    void UpdateItemActiveState(const GameEngineStoreItem& storeItem);
    void RebuildNavigation();
    /// Has the card of the same item buy this entry. Answers false when there is no such card.
    bool PurchaseItem(const StoreItemPtr& storeItem);

    void OnItemsChanged() const;
    void OnInsufficientFunds(GameEngineShopItem& item, const std::string& currency) const;

    Node& Content() const { return scrollRect->content->GetNode(); }

private:
    void OnCreate() override;

    /// Hidden ones too.
    std::vector<GameEngineShopItem*> FilledCards() const;
    const GameEngineShopPanelCategory* FindCategory(const std::string& name) const;
    Node& AddHeader(const GameEngineShopPanelCategory& category, const GameEngineItemDefinition& firstItem);
    Node& AddCard(const StoreItemPtr& entry);
    void FadeIn(Node& node, int place) const;
};

}  // namespace fw
