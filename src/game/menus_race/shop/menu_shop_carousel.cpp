// The shop's carousels of bikes and riders, and the turntable that shows their current page.

#include "engine/core/lookup.h"
#include "engine/core/random.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/game_engine_snap_scroll_view.h"
#include "game/menus_race/shop/menu_shop.h"
#include "game/menus_race/shop/shop_category_node.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"
#include "game/services/shop/game_engine_shop_panel.h"
#include "game/services/shop/shop_items.h"

namespace fw {
namespace {

// Gives null both for a null item and for one that is not a bike, so selectItem can be passed
// unchecked.
const BikeDefinition* AsBike(const GameEngineItemDefinition* item) {
    return dynamic_cast<const BikeDefinition*>(item);
}

}  // namespace

GameEngineSnapScrollView* MenuShop::Carousel() const {
    // Follows the panel's current scroll area, so the answer changes as soon as
    // ShowCategoryFromNode assigns another one.
    return showPanelItems->scrollRect->GetNode().Get<GameEngineSnapScrollView>();
}

void MenuShop::ActivatePreview(const ShopCategoryNode& node) {
    playerBiker->Activate(node.Lists(shop_category::kCharacter), node.Lists(shop_category::kBike));
    // PreviewBike lifts only when the page differs from lastDrop, so coming back to the same bike
    // needs this lift.
    if (node.Lists(shop_category::kBike)) LiftBike();
}

int MenuShop::StartPage(const ShopCategoryNode& node, const GameEngineItemDefinition* selectItem) const {
    constexpr int kPlayer = PlayerBiker::kLocalPlayerNo;
    const GameProfile& profile = *GameProfile::Instance();
    // For riders the remembered page comes before the profile's selection, and selectItem plays no
    // part.
    if (node.Lists(shop_category::kCharacter))
        return lastSelectedCharacter != kNoPage ? lastSelectedCharacter : profile.selectedCharacter[kPlayer];
    if (lastSelectedBike != kNoPage) return lastSelectedBike;
    // Bike numbers start at 1 and pages at 0: bikeNo 4 is page 3.
    return AsBike(selectItem) ? AsBike(selectItem)->bikeNo - 1 : profile.selectedBike[kPlayer];
}

void MenuShop::JumpToStartPage(GameEngineSnapScrollView& carousel, const GameEngineItemDefinition* selectItem) {
    carousel.RebuildContent();
    const GameEngineShopPanel::Cards& cards = showPanelItems->items;
    // Needs the cards of the new page, so the panel must be rebuilt first. The place among the
    // cards is used because it need not equal bikeNo - 1. A null item, a rider or a bike without a
    // card leaves selectedPage alone.
    const auto wanted = std::ranges::find(cards, selectItem, [](const auto& card) { return &card->Item(); });
    if (AsBike(selectItem) && wanted != cards.end()) carousel.selectedPage = int(wanted - cards.begin());
    carousel.ScrollTo(carousel.selectedPage, true);
}

void MenuShop::OnSnapPageChange(int page, Node* child) {
    auto* card = child ? child->Get<ShopItemCharacterBike>() : nullptr;
    if (!card) return;
    card->UpdateRepresentation();
    LinkCarousel(*card);
    if (selectedCategoryNode->Lists(shop_category::kCharacter)) PreviewCharacter(card->Item(), page);
    if (selectedCategoryNode->Lists(shop_category::kBike)) PreviewBike(card->Item(), page);
}

void MenuShop::LinkCarousel(ShopItemCharacterBike& card) const {
    ui::Button& tab = selectedCategoryNode->button();
    Node& carousel = Carousel()->GetNode();
    auto& focus = carousel.Require<GameEngineFocusable>();
    focus.SetNavigationUp(&tab);
    focus.right = {card.buttonSelect, card.buttonAction};

    // Only the current card's buttons are linked, so this has to run again on each page change. Up
    // leads to the page's button and left back to the carousel.
    for (const ui::Button* button : {card.buttonSelect.Get(), card.buttonAction.Get()}) {
        auto& links = button->GetNode().Require<GameEngineFocusable>();
        links.SetNavigationUp(&tab);
        links.SetNavigationLeft(carousel.Get<ui::Selectable>());
    }
}

void MenuShop::PreviewCharacter(const GameEngineItemDefinition& character, int page) {
    constexpr int kTaunts[] = {3, 4, 5, 6, 7, 8, 9, 11, 12, 14};
    constexpr size_t kRememberedTaunts = 5;
    lastSelectedCharacter = page;
    Stick& rider = *playerBiker->stick;
    rider.SwitchToAnimatedCharacter(character.itemID, true);
    // The rider has been switched and the page remembered by now; a running taunt only keeps a new
    // one from starting.
    if (rider.IsTauntRunning()) return;

    // At most five of the ten taunts are remembered, so at least five are free and the redrawing
    // comes to an end.
    int taunt = GameRandom().Pick(kTaunts);
    while (ListContains(lastTaunts, taunt)) taunt = GameRandom().Pick(kTaunts);
    rider.doTaunt(taunt);
    lastTaunts.push_back(taunt);
    if (lastTaunts.size() > kRememberedTaunts) lastTaunts.erase(lastTaunts.begin());
}

void MenuShop::PreviewBike(const GameEngineItemDefinition& bike, int page) {
    constexpr float kDropYawDegrees = 45;
    playerBiker->bike->SwitchToBike(bike.itemID, true);
    // The same page can be reported both by the carousel's event and by OnPhysicsStep. The
    // exchange stores the page and compares the old one, so a repeat does not drop the bike again.
    if (std::exchange(lastDrop, page) != page) {
        LiftBike();
        playerBiker->bike->GetNode().SetEulerAngles({0, kDropYawDegrees, 0});
    }
    // Kept in the numbering that StartPage uses, not as the carousel's page. The cast throws if
    // the item is not a bike.
    lastSelectedBike = dynamic_cast<const BikeDefinition&>(bike).bikeNo - 1;
}

void MenuShop::LiftBike() const {
    constexpr float kDropMetres = 0.25f;
    Node& bike = playerBiker->bike->GetNode();
    // Sets the height instead of adding to it, so repeated lifts do not pile up.
    bike.SetLocalPosition({bike.LocalPosition().x, kDropMetres, bike.LocalPosition().z});
}

// Slowly through the two side views, and quickly from one to the other.
void MenuShop::TurnBike() const {
    constexpr float kSideYaw = 40, kSlowWithin = 5.1f, kSlowStep = 0.15f, kShareOfDistance = 0.1f;  // degrees
    Node& bike = playerBiker->bike->GetNode();
    const float fromOneSide = std::abs(DeltaAngle(bike.EulerAngles().y, kSideYaw));
    // The side views lie at 40 and 220 degrees, so the distance to the nearer one runs from 0 to
    // 90. At a yaw of 130 it is 90 and the step is 9 degrees; at 45 it is 5 and the step is 0.15.
    // That fixed step carries the bike through a side view, where a share of the distance would
    // shrink to nothing.
    const float distance = std::min(fromOneSide, 180 - fromOneSide);
    bike.Rotate({0, distance < kSlowWithin ? -kSlowStep : -distance * kShareOfDistance, 0});
}

void MenuShop::OnPhysicsStep() {
    TurnBike();
    const GameEngineSnapScrollView* carousel = selectedCategoryNode ? Carousel() : nullptr;
    // Acts only when the page has changed. After a close lastSnapPage is kNoPage, so the first
    // real page is reported again.
    if (!carousel || carousel->CurrentPage() == lastSnapPage) return;
    lastSnapPage = carousel->CurrentPage();
    OnSnapPageChange(lastSnapPage, carousel->GetActiveChild(lastSnapPage));
}

}  // namespace fw
