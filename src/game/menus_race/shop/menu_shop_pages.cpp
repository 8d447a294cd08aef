// Changing the shop's page, and the gamepad's links between the pages' buttons and the cards.

#include "game/account/player_account.h"
#include "game/menu_framework/game_engine_snap_scroll_view.h"
#include "game/menus_race/shop/menu_shop.h"
#include "game/menus_race/shop/shop_category_node.h"
#include "game/menus_race/shop/shop_visibility.h"
#include "game/services/shop/game_engine_shop_panel.h"

namespace fw {
namespace {

using Links = GameEngineNavigatableContent;

// Cards fill rows of three, which the upward links rely on.
constexpr size_t kListColumns = 3;

bool IsOpenToPlayer(const ShopCategoryNode& node) {
    // Only the offers page has a least rank, and a player of exactly that rank gets in.
    const PlayerAccount& account = *PlayerAccount::Instance();
    return node.storeID != shop_category::kOffers ||
           account.userProfile->rank() >= account.titleData->GameConfiguration.ShowShopOfferNodeMinRank;
}

}  // namespace

void MenuShop::ShowCategoryFor(const std::string& category, const GameEngineItemDefinition* selectItem,
                               bool showReducedShop, int requiredPrice) {
    // Goes through all the nodes, so buttons hidden by OnlyShowCategoryFor come back. Should
    // several nodes list the category, the last one stays shown.
    for (ShopCategoryNode* node : shopCategoryOverview->shopCategoryNodes) {
        ShowCategoryButtonFromNode(*node, IsOpenToPlayer(*node));
        if (node->Lists(category)) ShowCategoryFromNode(*node, "", selectItem, showReducedShop, requiredPrice);
    }
}

void MenuShop::ShowCurrency(const std::string& currency, const std::optional<std::string>& subHeaderText,
                            bool showReducedShop, int requiredPrice) {
    if (currency == currency::kCoins) ShowCategoryFor(shop_category::kCoins, nullptr, showReducedShop, requiredPrice);
    if (currency == currency::kCash) ShowCategoryFor(shop_category::kCash, nullptr, showReducedShop, requiredPrice);
    // Must follow the page change, which writes the node's own sub-header. It also takes effect
    // when the page was already shown.
    if (subHeaderText) labelHeaderSmall->SetText(*subHeaderText);
}

void MenuShop::OnlyShowCategoryFor(const std::string& category, const std::string& categoryOverride,
                                   const std::optional<std::string>& subHeaderText, bool showReducedShop,
                                   int requiredPrice) {
    for (ShopCategoryNode* node : shopCategoryOverview->shopCategoryNodes) {
        // The matching node's button keeps the visibility it had; only the others are hidden.
        if (node->Lists(category))
            ShowCategoryFromNode(*node, categoryOverride, nullptr, showReducedShop, requiredPrice);
        else
            ShowCategoryButtonFromNode(*node, false);
    }
    if (subHeaderText) labelHeaderSmall->SetText(*subHeaderText);
}

void MenuShop::ShowCategoryButtonFromNode(ShopCategoryNode& node, bool visible) {
    node.GetNode().SetActive(visible);
}

void MenuShop::ShowCategoryFromNode(ShopCategoryNode& node, const std::string& categoryOverride,
                                    const GameEngineItemDefinition* selectItem, bool showReducedShop,
                                    int requiredPrice) {
    if (selectedCategoryNode == &node) return;
    // Sets selectedCategoryNode, which OnSnapPageChange and LinkCarousel use without a null check,
    // so it has to come before the carousel can report a page.
    ShowPageFrame(node);
    ActivatePreview(node);

    GameEngineShopPanel& panel = *node.shopPanel;
    // Carousel() still means the page being left here, and the new one once scrollRect is
    // assigned. Removing the listener later would miss the old carousel, which could then go on
    // changing the preview.
    if (GameEngineSnapScrollView* left = Carousel()) left->onPageChange.Remove(this, &MenuShop::OnSnapPageChange);
    panel.scrollRect = node.scrollRect.Get();
    GameEngineSnapScrollView* carousel = Carousel();
    if (carousel) {
        // A negative start page becomes 0. On a bike page, JumpToStartPage may still replace it
        // with the place of the wanted bike's card.
        carousel->selectedPage = std::max(StartPage(node, selectItem), 0);
        carousel->onPageChange.Add(this, &MenuShop::OnSnapPageChange);
    }

    // The order matters: the store is chosen, its entries are marked visible or not, and only then
    // are the cards built from it.
    panel.SelectStore(node.storeID);
    if (panel.store) UpdateShopVisibility(*panel.store, showReducedShop, requiredPrice);
    panel.Rebuild(categoryOverride.empty() ? node.categories : categoryOverride);
    UpdateCategories();
    // Comes last because it looks for the wanted bike among the cards just built.
    if (carousel) JumpToStartPage(*carousel, selectItem);
}

void MenuShop::ShowPageFrame(ShopCategoryNode& node) {
    // Each scroll area's parent is its page, so this shows the new page and hides the rest.
    for (ui::ScrollArea* area : scrollRects) area->GetNode().Parent()->SetActive(area == node.scrollRect);
    node.shopPanel->GetNode().SetActive(true);
    labelHeader->SetText(node.headerText);
    labelHeaderSmall->SetText(node.headerTextSmall);
    selectedCategoryNode = node;
    initialSelectedObject = node.GetNode();
}

void MenuShop::OnItemsChanged() {
    if (!showPanelItems->IsRunning()) return;
    // Runs before the links to the category button are set, so that those are laid over the
    // panel's own.
    showPanelItems->RebuildNavigation();
    if (selectedCategoryNode) LinkCardsToCategoryButton();
    UpdateCategories();
}

void MenuShop::LinkCardsToCategoryButton() {
    ui::Button& tab = selectedCategoryNode->button();
    const auto cards = showPanelItems->Content().GetAllInChildren<GameEngineFocusable>();
    // The first row leads up to the page's button and later cards to the one three places back:
    // index 4 goes to index 1.
    for (size_t i = 0; i < cards.size(); ++i)
        cards[i]->SetNavigationUp(i < kListColumns ? &tab : cards[i - kListColumns]->selectable.Get());
    Links::SetNavigationDown(buttonBack->GetNode(), &tab);

    // A carousel has no columns: its card must not lead up to one that is off the screen.
    if (const GameEngineSnapScrollView* carousel = Carousel())
        if (Node* card = carousel->GetActiveChild(carousel->selectedPage)) Links::SetNavigationUp(*card, &tab);
}

void MenuShop::UpdateCategories() {
    const GameEngineSnapScrollView* carousel = Carousel();
    // On a list there is no carousel to lead down to, so the buttons get a null target.
    ui::Selectable* below = carousel ? carousel->GetNode().Get<ui::Selectable>() : nullptr;
    for (ShopCategoryNode* node : shopCategoryOverview->shopCategoryNodes) {
        if (node->panelItemsAvailable) node->panelItemsAvailable->SetActive(node->HasItemsAvailable());
        Links::SetNavigationDown(node->GetNode(), below);
    }
}

}  // namespace fw
