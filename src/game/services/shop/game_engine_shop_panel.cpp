/*
 * Turns a store's entries into cards inside a scroll area, with headers between categories, and
 * owns the links for moving among them. SelectStore picks the store and Rebuild creates the nodes;
 * UpdateItems later redraws the same cards without creating any. RebuildNavigation is a separate
 * call that nothing here makes after a rebuild. Cards report back through onUpdate and
 * OnInsufficientFunds, and the panel passes the news on to its owner's callbacks.
 */
#include "game/services/shop/game_engine_shop_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/tweens.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_misc.h"
#include "game/items/items.h"
#include "game/services/shop/game_engine_shop_item.h"

namespace fw {
namespace {

using Cards = GameEngineShopPanel::Cards;
using Links = GameEngineNavigatableContent;

constexpr int kGridColumns = 4;

bool HasCard(const GameEngineStoreItem& entry, const std::string& filterCategories) {
    const GameEngineItemDefinition& item = *entry.itemDefinition;
    const bool isListed =
        filterCategories.empty() || GameEngineMisc::CommaSeparatedStringMatches(filterCategories, item.itemCategory);
    // The template is required because AddCard instantiates it without a further check.
    return item.templateNodeItem && isListed && !item.DisabledByFilterRules() && entry.visible;
}

/// The place is clamped to the list.
ui::Selectable* TargetAt(const Cards& cards, int place) {
    // The list must not be empty, or the clamp has no valid range. Rebuild ensures this by adding
    // a card right after each header.
    return cards[size_t(Clamp(place, 0, int(cards.size()) - 1))]->GetFocusable(false);
}

int LastRowStart(const Cards& cards) {
    // Integer division drops the remainder: 6 cards give 5 / 4 * 4 = 4, and 4 cards give 0.
    return (int(cards.size()) - 1) / kGridColumns * kGridColumns;
}

/// The first and the last row lead on to the same column of the grids above and below, where there are such.
void LinkGrid(const Cards& cards, const Cards* above, const Cards* below) {
    for (int i = 0; i < std::ssize(cards); ++i) {
        Node& card = cards[size_t(i)]->GetNode();
        const int column = i % kGridColumns;
        // With 6 cards, places 0 to 3 may lead up out of the grid and places 4 and 5 down out of
        // it.
        const bool leavesUp = above && i < kGridColumns, leavesDown = below && i >= LastRowStart(cards);
        // Clamping covers short rows. From column 3, a grid of 6 above is asked for place 4 + 3 =
        // 7 and answers its last card, 5. With no grid above, place 2 asks for -2 and gets the
        // first card.
        Links::SetNavigationUp(
            card, leavesUp ? TargetAt(*above, LastRowStart(*above) + column) : TargetAt(cards, i - kGridColumns));
        // Place 2 of 6 asks for 6 and lands on 5, so a card over a gap still goes to the last row
        // before leaving the grid.
        Links::SetNavigationDown(card, leavesDown ? TargetAt(*below, column) : TargetAt(cards, i + kGridColumns));
        if (column < kGridColumns - 1) Links::SetNavigationRight(card, TargetAt(cards, i + 1));
        // The first card is linked to itself by the clamp; the first cards of later rows get no
        // left link here.
        if (column > 0 || i == 0) Links::SetNavigationLeft(card, TargetAt(cards, i - 1));
    }
}

}  // namespace

void GameEngineShopCategoryPanel::SetCategoryItem(const GameEngineShopPanelCategory& shown,
                                                  const GameEngineItemDefinition& itemDefinition) {
    category = shown;
    GetNode().Require<ui::Image>().color = itemDefinition.itemNodeColorOverride;
    if (auto* title = GetNode().GetInChildren<ui::Label>()) title->SetText(category.categoryTitle);
}

void GameEngineShopPanel::OnCreate() {
    // Removes whatever children the content already has, so that only cards made by Rebuild
    // remain.
    Clean();
    SelectStore(initialStoreID);
}

void GameEngineShopPanel::SelectStore(const std::string& storeID) {
    // An empty ID leaves no store, and Rebuild then just empties the panel.
    store = storeID.empty() ? nullptr : PlayerAccount::Instance()->GetStore(storeID);
}

void GameEngineShopPanel::Clean() {
    GameEngineMisc::DestroyChildObjects(Content());
    // Both lists hold handles to the nodes destroyed above, so they are emptied together with
    // them.
    categories.clear();
    items.clear();
}

void GameEngineShopPanel::Rebuild(const std::string& filterCategories) {
    Clean();
    // Leaves before the owner's callback and the reset of the reward flag, so neither happens
    // without a store.
    if (!store) return;

    const GameEngineShopPanelCategory* header = nullptr;
    int place = 0;
    for (const StoreItemPtr& entry : store->storeItems) {
        if (!HasCard(*entry, filterCategories)) continue;
        const GameEngineShopPanelCategory* category = FindCategory(entry->itemDefinition->itemCategory);
        // Only the latest header is compared. Entries in the order A, A, B, A get three headers,
        // and an entry of an unlisted category gets none and joins the cards of the header before
        // it.
        if (category && category != header) {
            header = category;
            // Headers and cards share one count, so the fade runs down the list in order.
            FadeIn(AddHeader(*category, *entry->itemDefinition), place++);
        }
        FadeIn(AddCard(entry), place++);
    }

    scrollView->Scroll(GameEngineScrollView::ScrollTo::Top, false);
    Items::Instance()->SetIsNewRewardAvailable(false);
    OnItemsChanged();
}

const GameEngineShopPanelCategory* GameEngineShopPanel::FindCategory(const std::string& name) const {
    const auto found = std::ranges::find(categoriesList, name, &GameEngineShopPanelCategory::categoryName);
    return found == categoriesList.end() ? nullptr : &*found;
}

Node& GameEngineShopPanel::AddHeader(const GameEngineShopPanelCategory& category,
                                     const GameEngineItemDefinition& firstItem) {
    GameEngineShopCategoryPanel& header = category.templateCategoryPanel.Instantiate(&Content());
    header.GetNode().SetActive(true);
    header.SetCategoryItem(category, firstItem);
    categories.emplace_back();
    return header.GetNode();
}

Node& GameEngineShopPanel::AddCard(const StoreItemPtr& entry) {
    const GameEngineItemDefinition& item = *entry->itemDefinition;
    GameEngineShopItem& card = item.templateNodeItem.Instantiate(&Content());
    card.GetNode().name = item.itemCategory + "_" + item.itemName;
    // Cards that come before the first header are kept in items only, so the grid links leave them
    // out.
    if (!categories.empty()) categories.back().emplace_back(card);
    items.emplace_back(card);

    // Must come before SetStoreItem, which may hide the card again.
    card.GetNode().SetActive(true);
    // Set before the first draw, since the card reaches its menu through this handle.
    card.panelItems = this;
    card.SetStoreItem(entry);
    card.onUpdate.Add(this, &GameEngineShopPanel::UpdateItems);
    return card.GetNode();
}

void GameEngineShopPanel::FadeIn(Node& node, int place) const {
    // Returns before the alpha is cleared, so the node stays visible when there is no fade to
    // bring it back.
    if (fadeNodesTime == 0) return;
    auto& group = node.Require<ui::Group>();
    group.alpha = 0;
    // With the default times, place 10 starts after 0.3 s and is fully shown at 0.5 s.
    ui::FadeTo(group, 1, fadeNodesTime, float(place) * fadeNodesDelay);
}

std::vector<GameEngineShopItem*> GameEngineShopPanel::FilledCards() const {
    auto cards = Content().GetAllInChildren<GameEngineShopItem>(Inactive::Include);
    // Item() follows storeItem unchecked, so cards that were never filled are kept from the
    // callers.
    std::erase_if(cards, [](const GameEngineShopItem* card) { return !card->storeItem; });
    return cards;
}

void GameEngineShopPanel::UpdateItems() {
    if (!scrollRect) return;
    for (GameEngineShopItem* card : FilledCards()) card->SetStoreItem(card->storeItem);
    OnItemsChanged();
}

void GameEngineShopPanel::UpdateItemActiveState(const GameEngineStoreItem& storeItem) {
    for (GameEngineShopItem* card : FilledCards())
        if (card->storeItem.get() == &storeItem) card->UpdateActiveState();
}

bool GameEngineShopPanel::PurchaseItem(const StoreItemPtr& storeItem) {
    for (GameEngineShopItem* card : FilledCards()) {
        // Matched by item ID, so a card can buy an entry other than its own. Only the first match
        // buys.
        if (card->Item().itemID != storeItem->itemDefinition->itemID) continue;
        card->PurchaseOverride(storeItem);
        return true;
    }
    return false;
}

void GameEngineShopPanel::RebuildNavigation() {
    if (!isGridLayout) return scrollView->RebuildNavigation();
    // The scroll view's list is refreshed for the grid as well; the links between cards are then
    // set per header, each with its neighbours.
    scrollView->RebuildFocusableNodesList();
    for (size_t i = 0; i < categories.size(); ++i)
        LinkGrid(categories[i], i > 0 ? &categories[i - 1] : nullptr,
                 i + 1 < categories.size() ? &categories[i + 1] : nullptr);
}

void GameEngineShopPanel::OnItemsChanged() const {
    CallIfSet(onItemsChanged);
}

void GameEngineShopPanel::OnInsufficientFunds(GameEngineShopItem& item, const std::string& currency) const {
    CallIfSet(onInsufficientFunds, item, currency);
}

}  // namespace fw
